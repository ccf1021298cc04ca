/*
 * Follows analytics events from the static Analytics entry point, which hands them to one
 * replaceable sink, and separately tests the sink that appends each event to a file as one line of
 * JSON. The installed sink is shared by the whole process, so the test that sets it puts null back
 * at the end. The file tests clear their own temporary paths before and after use.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::services;

namespace {

std::filesystem::path TempFolder(const std::string& tag) {
    // The process id keeps parallel runs apart and the tag keeps the tests of one run apart.
    // Nothing is created here.
    return std::filesystem::temp_directory_path() /
           ("menagerie-analytics-" + std::to_string(::getpid()) + "-" + tag);
}

TEST(AnalyticsTest, JsonLinesKeepOrderAndTypesAcrossSinks) {
    auto folder = TempFolder("lines") / "data";
    // Wiping the parent leaves both levels missing, so the sink has to create the whole path
    // itself.
    std::filesystem::remove_all(folder.parent_path());
    {
        JsonLinesAnalyticsSink first(folder.string());
        first.LogEvent(
            "round_end",
            {{"round_number", 3}, {"player_health", int64_t(1) << 40}, {"ratio", 0.5}, {"source", "shop"}});
    }
    JsonLinesAnalyticsSink second(folder.string()); // appends, never truncates
    // The newline must be escaped in the file; written raw, it would split the record and break
    // the line-by-line parsing below.
    second.LogEvent("network_flow", {{"step", std::string("login \"completed\"\n")}});
    second.LogEvent("autoplay_on", {});

    // The second sink is still alive, so its lines must be readable without waiting for its
    // destructor.
    std::ifstream in(second.FilePath());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "round_end");
    auto& p = lines[0]["parameters"];
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0], (nlohmann::json{{"name", "round_number"}, {"type", "int"}, {"value", 3}}));
    EXPECT_EQ(p[1]["value"].get<int64_t>(), int64_t(1) << 40);
    EXPECT_EQ(p[2]["type"], "double");
    EXPECT_EQ(p[3]["type"], "text");
    EXPECT_EQ(lines[1]["parameters"][0]["value"], "login \"completed\"\n");
    EXPECT_TRUE(lines[2]["parameters"].empty());
    EXPECT_TRUE(lines[2]["time"].get<std::string>().ends_with("Z"));
    std::filesystem::remove_all(folder.parent_path());
}

TEST(AnalyticsTest, AnUnwritableFolderIsReportedOnceAndEventsAreDropped) {
    auto blocker = TempFolder("blocked");
    std::filesystem::remove_all(blocker);
    // A plain file in the folder's place blocks writing even for a user whom permission bits would
    // not stop.
    std::ofstream(blocker.string()) << "a file, not a folder";
    testing_support::LogCapture logs;
    JsonLinesAnalyticsSink sink(blocker.string());
    sink.LogEvent("a", {});
    sink.LogEvent("b", {});
    EXPECT_EQ(logs.CountContaining("Cannot write analytics events"), 1);
    std::filesystem::remove_all(blocker);
}

struct Throwing : AnalyticsSink {
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {
        throw std::runtime_error("sink down");
    }
};

TEST(AnalyticsTest, TheAppSinkRecordsOrDropsAndSurvivesAThrowingSink) {
    Analytics::SetSink(nullptr);
    Analytics::LogEvent("dropped");
    auto recorder = std::make_shared<RecordingAnalyticsSink>();
    Analytics::SetSink(recorder);
    Analytics::LogEvent("shop_phase", {{"round_number", 2}, {"was_frozen", "false"}});
    // One event, not two: what was logged while the sink was null is dropped, not held back for
    // the next sink.
    ASSERT_EQ(recorder->Events().size(), 1u);
    EXPECT_EQ(recorder->Events()[0].name, "shop_phase");
    EXPECT_EQ(recorder->Events()[0].parameters[0], AnalyticsParameter("round_number", 2));
    testing_support::LogCapture logs;
    Analytics::SetSink(std::make_shared<Throwing>());
    // The exception has to end inside LogEvent and become a log entry; if it escaped, the test
    // would fail here.
    Analytics::LogEvent("x");
    EXPECT_TRUE(logs.Contains("sink down"));
    Analytics::SetSink(nullptr);
}

} // namespace
