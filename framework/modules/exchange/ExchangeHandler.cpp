/*
 * Runs exchange requests one at a time through a fixed chain of modules. The request at the front
 * of the queue is the running one, and the module index says how far it has come. Each step
 * subscribes to one module, starts it and waits for its report, which moves the value to the next
 * module or ends the request through a callback. Ending a request removes it and starts the next
 * from the first module.
 */
#include "framework/modules/exchange/ExchangeHandler.h"

#include "framework/modules/exchange/ExchangeErrorType.h"
#include "framework/modules/exchange/IExchangeResult.h"

namespace framework::modules::exchange {

ExchangeHandler::~ExchangeHandler() {
    // The subscribed callbacks capture this handler, and a module is shared and may outlive it, so
    // they must be gone before the handler is.
    Unsubscribe();
}

ExchangeHandler& ExchangeHandler::AddModule(std::shared_ptr<IExchangeModule> module) {
    if (module) {
        _modules.push_back(std::move(module));
    }
    return *this;
}

void ExchangeHandler::Process(std::shared_ptr<Seller> seller, std::shared_ptr<Buyer> buyer,
                              ExchangeCustomParams customParams, ExchangeSuccess success,
                              ExchangeFailed failed) {
    _isProcessing = true;
    // Read before the push: a queue that already holds a request has one running, and FinishHead
    // will reach the new one in its turn.
    bool wasEmpty = _exchangeRequestQueue.empty();
    // The parameters are copied rather than moved because the first module is started with them
    // below.
    _exchangeRequestQueue.push_back(ExchangeInfoCache{std::move(seller), std::move(buyer), customParams,
                                                      std::move(success), std::move(failed)});
    if (wasEmpty) {
        _currentProcessModuleIndex = 0;
        ProcessWithModule(nullptr, customParams);
    }
}

void ExchangeHandler::Unsubscribe() {
    if (_subscribed) {
        _subscribed->OnProcessCompleted().Unsubscribe(_completedToken);
        _subscribed->OnProcessTerminated().Unsubscribe(_terminatedToken);
        _subscribed.reset();
    }
}

void ExchangeHandler::ProcessWithModule(const ExchangeValue& passingParams,
                                        const ExchangeCustomParams& customParams) {
    if (_exchangeRequestQueue.empty()) {
        return;
    }
    if (_currentProcessModuleIndex < 0 ||
        _currentProcessModuleIndex >= static_cast<int32_t>(_modules.size())) {
        // The chain ran out without any module ending the request (an empty chain, or a last
        // module that passed it through): it cannot be served, and must not wait forever.
        Fail(static_cast<int32_t>(ExchangeErrorType::NotProcessable),
             "No exchange module could process the request");
        return;
    }
    std::shared_ptr<IExchangeModule> module = _modules[_currentProcessModuleIndex];
    // Kept so that Unsubscribe cancels the tokens on the module that issued them, even after the
    // index has moved on.
    _subscribed = module;
    _completedToken = module->OnProcessCompleted().Subscribe(
        [this](const ExchangeValue& value, const ExchangeCustomParams& params) {
            OnModuleProcessCompleted(value, params);
        });
    _terminatedToken = module->OnProcessTerminated().Subscribe(
        [this](bool isCompleted, int32_t code, const std::string& message, const ExchangeValue& value,
               const ExchangeCustomParams& params) {
            OnModuleProcessTerminated(isCompleted, code, message, value, params);
        });
    // Copies: the module may finish the request, and with it the head, inside this call.
    auto head = _exchangeRequestQueue.front();
    module->Process(head.seller, head.buyer, passingParams, customParams);
}

void ExchangeHandler::OnModuleProcessCompleted(const ExchangeValue& passingParams,
                                               const ExchangeCustomParams& customParams) {
    // Done before anything else starts, since the same module serves later requests and a leftover
    // subscription would handle its reports twice.
    Unsubscribe();
    // With 8 modules a completion at index 6 moves on to 7, and one at index 7 ends the request in
    // success.
    if (_currentProcessModuleIndex + 1 < static_cast<int32_t>(_modules.size())) {
        ++_currentProcessModuleIndex;
        ProcessWithModule(passingParams, customParams);
        return;
    }
    // The callback runs while its request is still the head, so a request made inside it queues
    // behind and starts after it returns.
    if (auto success = _exchangeRequestQueue.front().exchangeSuccess) {
        // The callback gets null when the last module's value is not an IExchangeResult.
        success(std::dynamic_pointer_cast<IExchangeResult>(passingParams));
    }
    FinishHead();
}

void ExchangeHandler::OnModuleProcessTerminated(bool isCompleted, int32_t errorCode,
                                                const std::string& message,
                                                const ExchangeValue& passingParams,
                                                const ExchangeCustomParams& customParams) {
    Unsubscribe();
    if (isCompleted) {
        Fail(errorCode, message);
        return;
    }
    // The index may step past the end here; ProcessWithModule turns that into a failure, so with 8
    // modules a pass-through at index 7 fails as NotProcessable.
    ++_currentProcessModuleIndex;
    ProcessWithModule(passingParams, customParams);
}

void ExchangeHandler::Fail(int32_t errorCode, const std::string& message) {
    if (auto failed = _exchangeRequestQueue.front().exchangeFailed) {
        failed(errorCode, message);
    }
    FinishHead();
}

void ExchangeHandler::FinishHead() {
    // Removed only after its callback has returned, so a request added by that callback is already
    // in the queue and is picked up below.
    _exchangeRequestQueue.pop_front();
    if (_exchangeRequestQueue.empty()) {
        _isProcessing = false;
        return;
    }
    _currentProcessModuleIndex = 0;
    ProcessWithModule(nullptr, _exchangeRequestQueue.front().customParams);
}

} // namespace framework::modules::exchange
