/*
 * Runs ExchangeHandler chains made of scripted modules and checks the order of steps, callbacks
 * and failures. The modules of a chain write to one shared log vector, and the buyer's request id
 * in each entry tells which request was being served. A module answers inside Process or, when
 * told to wait, once the test calls Release, so a test decides when a request moves on and needs
 * no clock. The last test puts handlers into an ExchangeManager and checks lookup by process id
 * and the failure codes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/modules/exchange/ExchangeHandler.h"
#include "framework/modules/exchange/ExchangeManager.h"
#include "framework/modules/exchange/ExchangeModule.h"
#include "framework/modules/exchange/ExchangeResult.h"
#include "framework/modules/exchange/TradeHelper.h"

namespace framework::modules::exchange {
namespace {

// A module the test drives: it notes each call and reports now or when told.
class ScriptedModule : public ExchangeModule {
public:
    // The first three report an outcome before Process returns. Wait returns without reporting,
    // which keeps the handler on this step until Release is called.
    enum class Answer { Complete, PassThrough, Fail, Wait };
    // The log is borrowed, not owned, so the test's vector must outlive the module.
    ScriptedModule(std::string name, std::vector<std::string>* log, Answer answer = Answer::Complete)
        : _name(std::move(name)), _log(log), answer(answer) {}

    // The call is logged and its arguments are stored before the answer goes out, so whatever the
    // answer sets off finds them in place.
    void Process(const std::shared_ptr<Seller>&, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passing, const ExchangeCustomParams& custom) override {
        _log->push_back(_name + ":" + buyer->requestId);
        lastCustom = custom;
        lastPassing = passing;
        switch (answer) {
        case Answer::Complete:
            // Without an output of its own the module hands on the value it was given, so a null
            // passing value stays null.
            Complete(output ? output : passing, custom);
            break;
        case Answer::PassThrough:
            PassThrough(passing, custom);
            break;
        case Answer::Fail:
            Fail(ExchangeErrorType::NotEnoughCurrency, "short", nullptr, custom);
            break;
        case Answer::Wait:
            break;
        }
    }
    // Ends a waiting step with the parameters kept from the latest Process call, so it must come
    // after one. Unlike Process it does not fall back to the passing value: a null output is
    // handed on as null.
    void Release() { Complete(output, lastCustom); }

    std::string _name;
    std::vector<std::string>* _log;
    // Read on each Process call, so a test can change it between two requests.
    Answer answer;
    ExchangeValue output;
    ExchangeValue lastPassing;
    ExchangeCustomParams lastCustom;
};

std::shared_ptr<Buyer> BuyerOf(const std::string& id, int total = 1) {
    return std::make_shared<Buyer>(std::any(), id, total, nullptr, true);
}

// Each call makes a new vector. The tests compare the pointers, not the numbers inside, to see
// whose parameters arrived.
ExchangeCustomParams Params(int value) {
    return std::make_shared<std::vector<std::any>>(1, std::any(value));
}

TEST(ExchangeHandlerTest, RequestsQueueBehindAWaitingStepAndKeepTheirOwnParameters) {
    std::vector<std::string> log;
    auto first = std::make_shared<ScriptedModule>("first", &log);
    auto waiting = std::make_shared<ScriptedModule>("pay", &log, ScriptedModule::Answer::Wait);
    auto last = std::make_shared<ScriptedModule>("last", &log);
    // Without this output the chain would end with a null value and the callbacks would report "a
    // null" and "b null".
    last->output = std::make_shared<ExchangeResult>();
    ExchangeHandler handler("default");
    handler.AddModule(first).AddModule(waiting).AddModule(last);

    std::vector<std::string> callbacks;
    auto a = Params(1);
    auto b = Params(2);
    handler.Process(
        nullptr, BuyerOf("a"), a, [&](auto r) { callbacks.push_back(r ? "a ok" : "a null"); }, nullptr);
    handler.Process(
        nullptr, BuyerOf("b"), b, [&](auto r) { callbacks.push_back(r ? "b ok" : "b null"); }, nullptr);
    EXPECT_TRUE(handler.IsProcessing());
    // b is accepted but not started: there is no first:b while a is still held in the pay step.
    EXPECT_EQ(log, (std::vector<std::string>{"first:a", "pay:a"}));
    EXPECT_EQ(waiting->lastCustom, a);

    // Must be changed before Release, because b reaches the pay step inside that call and would be
    // held there by Wait.
    waiting->answer = ScriptedModule::Answer::Complete;
    waiting->Release(); // a ends, and b runs through at once
    EXPECT_EQ(log, (std::vector<std::string>{"first:a", "pay:a", "last:a", "first:b", "pay:b", "last:b"}));
    EXPECT_EQ(callbacks, (std::vector<std::string>{"a ok", "b ok"}));
    EXPECT_EQ(last->lastCustom, b);
    EXPECT_EQ(first->lastPassing, nullptr);
    EXPECT_FALSE(handler.IsProcessing());
}

TEST(ExchangeHandlerTest, ARequestMadeInACallbackStartsAfterItReturns) {
    std::vector<std::string> log;
    ExchangeHandler handler("default");
    handler.AddModule(std::make_shared<ScriptedModule>("only", &log));
    handler.Process(
        nullptr, BuyerOf("a"), nullptr,
        [&](auto result) {
            EXPECT_EQ(result, nullptr); // the last value was not an ExchangeResult
            handler.Process(
                nullptr, BuyerOf("b"), nullptr, [&](auto) { log.push_back("b done"); }, nullptr);
            log.push_back("a callback returns");
        },
        nullptr);
    // Had b started inside the nested Process call, only:b would stand before "a callback
    // returns".
    EXPECT_EQ(log, (std::vector<std::string>{"only:a", "a callback returns", "only:b", "b done"}));
}

TEST(ExchangeHandlerTest, FailuresPassThroughsAndAChainThatRunsOut) {
    std::vector<std::string> log;
    auto pass = std::make_shared<ScriptedModule>("pass", &log, ScriptedModule::Answer::PassThrough);
    auto fail = std::make_shared<ScriptedModule>("fail", &log, ScriptedModule::Answer::Fail);
    auto never = std::make_shared<ScriptedModule>("never", &log);
    ExchangeHandler handler("default");
    handler.AddModule(pass).AddModule(fail).AddModule(never);
    std::vector<std::string> failures;
    auto onFailed = [&](int32_t code, const std::string& message) {
        failures.push_back(std::to_string(code) + " " + message);
    };
    handler.Process(nullptr, BuyerOf("a"), nullptr, nullptr, onFailed);
    // The pass-through lets the next module run, while the failure ends the request, so the third
    // module is not called.
    EXPECT_EQ(log, (std::vector<std::string>{"pass:a", "fail:a"}));
    // 3 is the number of NotEnoughCurrency, and the text is the one the module gave to Fail.
    EXPECT_EQ(failures, (std::vector<std::string>{"3 short"}));

    // A last module that passes the request through must not leave it waiting for ever.
    ExchangeHandler passing("p");
    passing.AddModule(std::make_shared<ScriptedModule>("pass", &log, ScriptedModule::Answer::PassThrough));
    passing.Process(nullptr, BuyerOf("b"), nullptr, nullptr, onFailed);
    ExchangeHandler empty("e");
    empty.Process(nullptr, BuyerOf("c"), nullptr, nullptr, onFailed);
    // One failure from each of the three handlers: the failing step, the chain that ran out and
    // the chain with no modules.
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[1], "1 No exchange module could process the request");
    EXPECT_FALSE(passing.IsProcessing());
    EXPECT_FALSE(empty.IsProcessing());
}

TEST(ExchangeManagerTest, HandlersByProcessId) {
    std::vector<std::string> log;
    auto wait = std::make_shared<ScriptedModule>("wait", &log, ScriptedModule::Answer::Wait);
    auto handler = std::make_shared<ExchangeHandler>("default");
    handler->AddModule(wait);
    auto second = std::make_shared<ExchangeHandler>("default");
    ExchangeManager manager;
    // Both handlers carry the id "default"; the lookup below still gives the one added first.
    manager.AddHandler(handler).AddHandler(second);
    EXPECT_EQ(manager.GetHandler("default"), handler);
    EXPECT_TRUE(manager.CanExchange("default"));
    EXPECT_FALSE(manager.CanExchange("other"));

    auto buyer = BuyerOf("gem", 0);
    manager.Exchange("default", nullptr, buyer);
    EXPECT_EQ(buyer->totalRequest, 1); // asking for 0 is served as 1
    // The wait module has not answered, so the handler is busy. CanExchange is false for that as
    // well as for an unknown id.
    EXPECT_FALSE(manager.CanExchange("default"));

    // An unknown process id answers with a failure instead of never answering.
    std::vector<int32_t> codes;
    manager.Exchange("missing", nullptr, BuyerOf("gem"), nullptr, nullptr,
                     [&](int32_t code, const std::string&) { codes.push_back(code); });
    TradeHelper::StartTrade(nullptr, "gem", true, std::shared_ptr<inventory::IInventory>(), nullptr,
                            [&](int32_t code, const std::string&) { codes.push_back(code); });
    // Both failures arrive before their calls return, so the vector can be checked at once.
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 1}));
}

} // namespace
} // namespace framework::modules::exchange
