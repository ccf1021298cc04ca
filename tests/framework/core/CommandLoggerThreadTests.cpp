/*
 * Checks a command queue, a log that filters by type, the static Logger that forwards to a
 * registered log, and ThreadHelper's random numbers and background work. What the logs write is
 * observed through a LogCapture that is created before the calls it should see. Logger finds its
 * target through the static ServiceLocator, so its test clears that before and after. The thread
 * tests wait for a flag or a log entry and do not assume that the work is over when Run returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "framework/core/CommandManager.h"
#include "framework/core/DummyLog.h"
#include "framework/core/Logger.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/SimpleLog.h"
#include "framework/core/ThreadHelper.h"
#include "support/LogCapture.h"

using namespace framework::core;
using engine::LogLevel;

namespace {

// Does nothing when run; the queue tests tell commands apart by pointer alone.
class NoopCommand : public ICommand {
public:
    std::shared_ptr<IDataHandler> DataHandler() const override { return _data; }
    void SetDataHandler(std::shared_ptr<IDataHandler> data) override { _data = std::move(data); }
    void Initialize() override {}
    void Execute() override {}
    void Undo() override {}
    void Redo() override {}

private:
    std::shared_ptr<IDataHandler> _data;
};

TEST(CommandManagerTest, FirstInFirstOut) {
    CommandManager manager;
    EXPECT_EQ(manager.DequeueCommand(), nullptr);
    auto first = std::make_shared<NoopCommand>();
    auto second = std::make_shared<NoopCommand>();
    manager.AddCommand(first);
    manager.AddCommand(second);
    EXPECT_EQ(manager.GetCommand(-1), nullptr);
    // With two commands the valid indices are 0 and 1; anything outside gives null. Reading by
    // index leaves the command in the queue, only dequeuing removes it.
    EXPECT_EQ(manager.GetCommand(2), nullptr);
    EXPECT_EQ(manager.GetCommand(1), second);
    EXPECT_EQ(manager.DequeueCommand(), first);
    EXPECT_EQ(manager.CommandList().size(), 1u);
    manager.Clear();
    EXPECT_EQ(manager.DequeueCommand(), nullptr);
}

TEST(SimpleLogTest, WritesNothingUntilEnabled) {
    testing_support::LogCapture logs;
    SimpleLog log;
    log.Log("plain");
    log.LogError("error");
    EXPECT_TRUE(logs.Entries().empty());
    log.SetLogEnabled(true);
    log.Log("tag", "tagged");
    log.LogWarning("tag", "careful");
    // With two arguments the first is a tag, written in brackets before the message; warnings use
    // the same form.
    EXPECT_TRUE(logs.ContainsExact("[tag] - tagged"));
    EXPECT_TRUE(logs.ContainsExact("[tag] - careful"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
}

TEST(SimpleLogTest, FiltersAndLevels) {
    struct Case {
        const char* name;
        LogType filter;
        // How many of the calls below should reach the capture at each level.
        int info, warning, error, exception;
    };
    // Each case writes the same eight calls; the default filter is warnings, errors and exceptions.
    const Case cases[] = {
        {"default filter", LogType::Warning | LogType::Error | LogType::Exception, 3, 2, 2, 1},
        {"filter 0", LogType::Log, 3, 0, 0, 0},
        {"errors only", LogType::Error, 3, 0, 2, 0},
    };
    for (const auto& test : cases) {
        // A new capture for each case starts the counts at zero.
        testing_support::LogCapture logs;
        SimpleLog log;
        log.SetLogEnabled(true);
        log.SetFilterLogType(test.filter);
        log.Log(LogType::Log, "typed info");
        log.Log("untyped info");
        log.Log("tag", "tagged info");
        log.Log(LogType::Warning, "typed warning");
        log.LogWarning("warning");
        log.Log(LogType::Error, "tag", "typed error");
        log.LogError("error");
        log.Log(LogType::Exception, "never written"); // exceptions go through LogException
        log.LogException(std::runtime_error("exception"));
        // Plain messages pass whatever the filter holds, so the typed, untyped and tagged calls
        // give 3 in each row. Exceptions do obey it: the row for errors only expects none.
        EXPECT_EQ(logs.Count(LogLevel::Info), test.info) << test.name;
        EXPECT_EQ(logs.Count(LogLevel::Warning), test.warning) << test.name;
        EXPECT_EQ(logs.Count(LogLevel::Error), test.error) << test.name;
        EXPECT_EQ(logs.Count(LogLevel::Exception), test.exception) << test.name;
        EXPECT_FALSE(logs.Contains("never written")) << test.name;
    }
    SimpleLog log;
    EXPECT_TRUE(log.IsLogTypeAllow(LogType::Log));
    EXPECT_TRUE(log.IsLogTypeAllow(LogType::Warning | LogType::Error));
    log.SetFilterLogType(LogType::Warning);
    // A combined type is allowed only if the filter holds all of its flags; warnings alone do not
    // cover warnings and errors together.
    EXPECT_FALSE(log.IsLogTypeAllow(LogType::Warning | LogType::Error));
}

TEST(LoggerTest, ForwardsToTheRegisteredLoggerOrDoesNothing) {
    ServiceLocator::Clear();
    testing_support::LogCapture logs;
    // With no logger registered the message is dropped, not kept for the one that comes later.
    Logger::Log("before any logger");
    auto log = std::make_shared<SimpleLog>();
    log->SetLogEnabled(true);
    Logger::EnableLogger(log);
    // Had the second logger taken over, the two messages below would not reach the capture.
    Logger::EnableLogger(std::make_shared<DummyLog>()); // the first logger stays
    Logger::Log("tag", "through the facade");
    Logger::LogError("bad");
    EXPECT_FALSE(logs.Contains("before any logger"));
    EXPECT_TRUE(logs.ContainsExact("[tag] - through the facade"));
    EXPECT_TRUE(logs.ContainsExact("bad"));
    // Drops the registered log so that later tests do not write through it.
    ServiceLocator::Clear();

    DummyLog dummy;
    EXPECT_TRUE(dummy.IsLogTypeAllow(LogType::Exception));
}

TEST(ThreadHelperTest, RandomRanges) {
    // The upper bound is normally excluded, but equal bounds return that value instead of failing;
    // only reversed bounds throw.
    EXPECT_EQ(ThreadHelper::Random(5, 5), 5);
    EXPECT_THROW(ThreadHelper::Random(6, 5), std::invalid_argument);
    // The draws are random, so only the range is checked: whole numbers from -2 to 2, and
    // fractions from 1.0 up to but not including 1.5.
    for (int i = 0; i < 200; ++i) {
        int whole = ThreadHelper::Random(-2, 3);
        EXPECT_GE(whole, -2);
        EXPECT_LT(whole, 3);
        float f = ThreadHelper::Random(1.0f, 1.5f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LT(f, 1.5f);
    }
    EXPECT_EQ(ThreadHelper::Random(2.0f, 2.0f), 2.0f);
}

TEST(ThreadHelperTest, RunCallsTheMethodOnAnotherThreadAndContainsItsFailure) {
    testing_support::LogCapture logs;
    std::atomic<bool> done{false};
    std::atomic<bool> otherThread{false};
    auto caller = std::this_thread::get_id();
    ThreadHelper::Run([&] {
        // Stored before done, so the result is in place once the loop below sees done.
        otherThread = std::this_thread::get_id() != caller;
        done = true;
    });
    while (!done) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(otherThread);

    std::atomic<bool> failed{false};
    // An exception leaving a thread's function would end the whole process, so Run has to catch
    // it; the log entry shows that it did.
    ThreadHelper::Run([&] {
        failed = true;
        throw std::runtime_error("worker failed");
    });
    // The flag is set before the throw, so it must be true by the time the message appears.
    while (!logs.Contains("worker failed")) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(failed);
}

} // namespace
