/*
 * Opens the leaderboard from the main menu against state set on the test server, then reads the
 * rows and panels back from the view. One test follows a good reply and leaves once by the button
 * and once by Escape; the other goes through opening, alert and leaving for each fault. Every pass
 * has to end on the menu, because Open starts from a menu button.
 */
#include "MenuScreenFixture.h"

#include <nlohmann/json.hpp>

#include "game/ui/LeaderBoardViewController.h"
#include "game/ui/RacerItem.h"

namespace road_tests {
namespace {

class LeaderboardScreenTest : public MenuScreenFixture {
protected:
    static game::ui::LeaderBoardViewController* Board() {
        return View<game::ui::LeaderBoardViewController>("leader_board_view");
    }
    void Open() { OpenFromMenu("LeaderboardButton", "leader_board_view"); }
};

TEST_F(LeaderboardScreenTest, ListsTheRacersByRankWithThePlayerApartAndLeavesByBackAndEscape) {
    // Given out of rank order (3, 1, 2, 4), so the rows can match the names below only if they are
    // sorted by rank_index on the way.
    server.SetState("/leaderboard/racers", nlohmann::json::parse(R"([
        {"player_name": "Third", "rank_index": 3, "rank_point": 900, "win_rate": 40},
        {"player_name": "First", "rank_index": 1, "rank_point": 1400, "win_rate": 57},
        {"player_name": "Second", "rank_index": 2, "rank_point": 1200, "win_rate": 50},
        {"player_name": "Tester", "rank_index": 4, "rank_point": 800, "win_rate": 33}])"));
    server.SetState("/leaderboard/player",
                    nlohmann::json::parse(
                        R"({"player_name": "Tester", "rank_index": 4, "rank_point": 810, "win_rate": 34})"));
    ReachMainMenu();
    Open();
    EXPECT_TRUE(Logged("leader_board_click"));
    // The view can be up before its board is, so the rows are read only after this wait.
    ASSERT_TRUE(RunUntil([] { return IsShown(Board()->Board()); }, 5));
    EXPECT_FALSE(IsShown(Board()->LoadingPanel()));

    engine::ui::ListView* list = Board()->ScrollView()->ListView();
    const char* names[] = {"First", "Second", "Third", "Tester"};
    for (int i = 0; i < 4; ++i) {
        auto* row = Shown<game::ui::RacerItem>(list, i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(TextOf(row->StandingText()), std::to_string(i + 1));
        EXPECT_EQ(TextOf(row->PlayerNameText()), names[i]);
        // Rows alternate: the first, third... row has the odd look.
        EXPECT_EQ(row->TemplateName(), i % 2 == 0 ? "racer_item_template_odd" : "racer_item_template_even");
    }
    EXPECT_EQ(TextOf(Shown<game::ui::RacerItem>(list, 0)->WinRateText()), "57%");
    // The player's own row is the reply's own record, not the list's.
    EXPECT_EQ(TextOf(Board()->YourRanking()->RankPointText()), "810");
    EXPECT_EQ(TextOf(Board()->YourRanking()->WinRateText()), "34%");
    Settle(0.5);
    Screenshot("leaderboard");

    Tap(Board(), "BackButton");
    ExpectBackOnMenu("leader_board_view");

    Open();
    ASSERT_TRUE(RunUntil([] { return IsShown(Board()->Board()); }, 5));
    EXPECT_EQ(Requests("GET", "/api/v1/leaderboard/mine"), 2); // every opening asks again
    PressEscape();
    ExpectBackOnMenu("leader_board_view");
}

TEST_F(LeaderboardScreenTest, AFailedRequestIsToldAndTheWayBackStaysOpen) {
    ReachMainMenu();
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        server.AddFailure("GET", "/api/v1/leaderboard/mine", fault.failure);
        Open();
        EXPECT_TRUE(WaitAlert(English("mainmenu_leaderboard_failed")));
        // A failed reply must end the loading as well: neither an empty board nor a loading panel
        // may stay up behind the alert.
        EXPECT_FALSE(IsShown(Board()->Board()));
        EXPECT_FALSE(IsShown(Board()->LoadingPanel()));
        DismissAlert();
        Tap(Board(), "BackButton");
        ExpectBackOnMenu("leader_board_view");
        // Drops this fault before the next one is added, so each pass meets only its own.
        server.ClearFailures();
        Settle(0.5);
    }
}

} // namespace
} // namespace road_tests
