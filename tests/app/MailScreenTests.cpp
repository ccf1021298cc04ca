/*
 * Opens the mail screen from the main menu against the local server and checks the order of the
 * list, the read marks, the message view and the way back, also when the request fails. The server
 * supplies the mails, while the read mark lives in this device's preferences under a key built
 * from the mail's id, so the two meet only when a row is filled. The mails or the failure must be
 * set before the screen opens, because opening it sends the request. Date formatting is tested
 * apart, without a client.
 */
#include "MenuScreenFixture.h"

#include <nlohmann/json.hpp>

#include "engine/os/DateTime.h"
#include "engine/os/Preferences.h"
#include "engine/services/Localization.h"
#include "game/ui/MailCenterViewController.h"
#include "game/ui/MailDate.h"
#include "game/ui/MessageListViewItem.h"

namespace road_tests {
namespace {

using nlohmann::json;

class MailScreenTest : public MenuScreenFixture {
protected:
    static game::ui::MailCenterViewController* Mail() {
        return View<game::ui::MailCenterViewController>("mail_center");
    }
    // Waits twice: first for the screen, then for its panel, which stays hidden when the request
    // fails. A failed assertion in here ends this helper but not the test that called it.
    void Open() {
        OpenFromMenu("MailButton", "mail_center");
        ASSERT_TRUE(RunUntil([] { return IsShown(Mail()->Panel()); }, 5));
        Settle(0.4);
    }
    // Null when no such row is on screen. Rows are looked up anew at each use, since a recycling
    // list may give a view to other data.
    static game::ui::MessageListViewItem* Row(int index) {
        return Shown<game::ui::MessageListViewItem>(Mail()->ScrollView()->ListView(), index);
    }
};

TEST_F(MailScreenTest, MailComesInTheServersOrderAndAReadMarkSurvivesARestart) {
    // The order b, a, c follows neither the ids (a, b, c) nor the dates (oldest first a, c, b;
    // newest first b, c, a), so only the server's own order passes. One time has milliseconds and
    // two have none, which covers both forms.
    server.SetState("/mails", json::parse(R"([
        {"id": "m-b", "title": "Second by date", "type": "EVENT", "message": "Body b", "created_at": "2024-06-01T12:00:00.000Z"},
        {"id": "m-a", "title": "First by date", "type": "SYSTEM", "message": "Body a", "created_at": "2024-03-14T12:00:00Z"},
        {"id": "m-c", "title": "Third", "type": "SYSTEM", "message": "Body c", "created_at": "2024-05-22T12:00:00Z"}])"));
    ReachMainMenu();
    Open();
    EXPECT_TRUE(Logged("mail_center_click"));
    const char* ids[] = {"m-b", "m-a", "m-c"};
    const char* dates[] = {"June 01st,2024", "March 14th,2024", "May 22nd,2024"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Row(i), nullptr) << i;
        EXPECT_EQ(Row(i)->Model()->id, ids[i]);
        EXPECT_EQ(TextOf(Row(i)->DateText()), dates[i]);
        EXPECT_FALSE(Row(i)->IsRead());
        EXPECT_EQ(Row(i)->StatusImage()->GetSprite(), Row(i)->UnReadSprite());
    }
    Screenshot("mail_list");

    // Opening a mail marks it read on this device and slides it in.
    Tap(Row(1));
    EXPECT_TRUE(Mail()->IsShowingMessageContent());
    EXPECT_EQ(TextOf(Mail()->Content()->TitleText()), "First by date");
    EXPECT_EQ(TextOf(Mail()->Content()->BodyText()), "Body a");
    EXPECT_EQ(TextOf(Mail()->Content()->DateText()), "March 14th,2024");
    // The key is a fixed prefix plus the mail's id, so the mark follows the mail and not its row.
    EXPECT_EQ(engine::os::Preferences::GetString("MAIL_CENTER_MSG_m-a"), "Read");
    EXPECT_EQ(Row(1)->StatusImage()->GetSprite(), Row(1)->ReadSprite());
    Settle(0.5);
    Screenshot("mail_message");
    // Escape goes back to the list; a second one leaves the screen.
    PressEscape();
    EXPECT_FALSE(Mail()->IsShowingMessageContent());
    EXPECT_TRUE(IsShown(Mail()));
    // Lets the message slide out before the second Escape, which is meant for the list.
    Settle(0.5);
    PressEscape();
    ExpectBackOnMenu("mail_center");

    // The mark is on the disk: read back after a restart, the list shows it again.
    engine::os::Preferences::Reload();
    Open();
    EXPECT_TRUE(Row(1)->IsRead());
    // The neighbour is still unread: the mark came back for one id, not for the whole list.
    EXPECT_FALSE(Row(0)->IsRead());
    // One request per opening. The list is fetched again, and the mark is added to it from the
    // preferences.
    EXPECT_EQ(Requests("GET", "/api/v1/notifications/mails"), 2);
    Tap(Mail(), "BackButton");
    ExpectBackOnMenu("mail_center");
}

TEST(MailDateTest, EnglishOrdinalsAndTheOtherLanguagesPatterns) {
    engine::services::Localization::Reset();
    // Days 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 23 and 31 go by their last
    // digit again. Single-digit days are padded to two.
    struct Case {
        const char* text;
        const char* english;
    } cases[] = {{"2024-03-01T12:00:00Z", "March 01st,2024"}, {"2024-03-02T12:00:00Z", "March 02nd,2024"},
                 {"2024-03-03T12:00:00Z", "March 03rd,2024"}, {"2024-03-11T12:00:00Z", "March 11th,2024"},
                 {"2024-03-12T12:00:00Z", "March 12th,2024"}, {"2024-03-13T12:00:00Z", "March 13th,2024"},
                 {"2024-03-21T12:00:00Z", "March 21st,2024"}, {"2024-03-23T12:00:00Z", "March 23rd,2024"},
                 {"2024-03-31T12:00:00Z", "March 31st,2024"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::ui::MailDate::ParseToFormatDate(c.text), c.english) << c.text;
    }
    // The language is shared by the whole process, hence the resets before and after. Chinese pads
    // neither month nor day, Vietnamese pads only the day.
    ASSERT_TRUE(engine::services::Localization::SetLanguage("Chinese"));
    EXPECT_EQ(game::ui::MailDate::ParseToFormatDate("2024-06-01T12:00:00Z"), "2024年6月1日");
    ASSERT_TRUE(engine::services::Localization::SetLanguage("Vietnamese"));
    EXPECT_EQ(game::ui::MailDate::ParseToFormatDate("2024-06-01T12:00:00Z"), "Ngày 01 tháng 6 năm 2024");
    engine::services::Localization::Reset();
    // A text that is no date shows today's, and says so in the log.
    testing_support::LogCapture logs;
    // Month and day are enough to compare, as the ordinal and the year follow them: on the first
    // of March this is "March 01", the start of "March 01st,".
    std::string today = engine::os::DateTime::Now().ToString("MMMM dd");
    EXPECT_EQ(game::ui::MailDate::ParseToFormatDate("yesterday").rfind(today, 0), 0u);
    EXPECT_TRUE(logs.Contains("yesterday"));
}

TEST_F(MailScreenTest, AFailedRequestIsToldAndTheWayBackStaysOpen) {
    ReachMainMenu();
    // The faults run one after another in the same client, so each pass must end on the menu, with
    // the alert closed and the failure removed, or the next would start from the wrong screen.
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        server.AddFailure("GET", "/api/v1/notifications/mails", fault.failure);
        OpenFromMenu("MailButton", "mail_center");
        EXPECT_TRUE(WaitAlert(English("mainmenu_mail_failed")));
        EXPECT_FALSE(IsShown(Mail()->Panel()));
        // The loading panel has to go as well, or the player would look at an endless wait behind
        // the alert.
        EXPECT_FALSE(IsShown(Mail()->LoadingPanel()));
        PressEscape(); // the way back works with the alert still up
        ExpectBackOnMenu("mail_center");
        DismissAlert();
        server.ClearFailures();
    }
}

} // namespace
} // namespace road_tests
