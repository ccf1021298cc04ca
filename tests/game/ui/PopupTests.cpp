/*
 * Drives the alert and the confirmation popup of one view manager with taps, keys and stepped
 * time, then checks which callbacks ran and whether the busy flag is up. Both popups share that
 * flag: an alert raises it, closing lowers it, and a confirmation asked for in between is dropped.
 * Callbacks and the flag are checked right after a close, but ActiveSelf only after time has run,
 * because a closed popup still has to pop out.
 */
#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/NewButton.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "support/InputDriver.h"
#include "tests/game/ui/ShellFixture.h"

namespace shell_tests {
namespace {

using game::ui::AlertDialog;
using game::ui::ConfirmDialog;
using game::ui::ViewManager;

class PopupTest : public ShellFixture {
protected:
    // The base set-up comes first because it creates the app that the input driver is constructed
    // on. The final step gives the freshly built popups a frame before a test touches them.
    void SetUp() override {
        ShellFixture::SetUp();
        WriteEnglish(R"({"net_error": "No connection"})");
        input = std::make_unique<testing_support::InputDriver>(*app);
        viewManager = game::ui::ViewManagerPrefab::Build();
        alert = viewManager->GetAlertDialog();
        confirm = viewManager->GetConfirmDialog();
        app->Step();
    }
    void TearDown() override {
        // The driver steps the app and owns an event system built on it, so it has to go before
        // the base tear-down destroys the app.
        input.reset();
        ShellFixture::TearDown();
    }
    bool AlertShown() const { return alert->GetGameObject()->ActiveSelf(); }

    std::unique_ptr<testing_support::InputDriver> input;
    ViewManager* viewManager = nullptr;
    AlertDialog* alert = nullptr;
    ConfirmDialog* confirm = nullptr;
};

TEST_F(PopupTest, AnAlertTranslatesAKeyAndShowsOtherTextsAsGiven) {
    viewManager->ShowAlertText("net_error");
    EXPECT_EQ(alert->Content(), "No connection");
    // A text that is no key in the table is shown unchanged, and it replaces the content of the
    // alert that is still open.
    viewManager->ShowAlertText("Server says no");
    EXPECT_EQ(alert->Content(), "Server says no");
}

TEST_F(PopupTest, ClosingAnAlertClearsTheBusyFlagThenRunsItsActionOnce) {
    int closed = 0;
    viewManager->ShowAlertText("net_error", [&] {
        // The flag is already down when the action runs, so an action may open the next popup
        // without being refused.
        EXPECT_FALSE(viewManager->IsPendingShowView());
        ++closed;
    });
    ASSERT_TRUE(AlertShown());
    EXPECT_TRUE(viewManager->IsPendingShowView());
    EXPECT_TRUE(alert->ConfirmButton()->ActiveSelf());
    app->RunFor(1);

    input->Tap(alert->GetGameObject()); // a tap anywhere on the popup closes it
    alert->OnClose();                   // a second close while it pops out changes nothing
    app->RunFor(1);
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(viewManager->IsPendingShowView());
}

TEST_F(PopupTest, AnAutoClosingAlertClosesByItselfAndItsConfirmButtonCanCloseItEarly) {
    int closed = 0;
    // This ordinary alert is here to switch the confirm button on; showing an auto-closing one
    // afterwards does not switch it off again.
    viewManager->ShowAlertText("first");
    alert->OnClose();
    app->RunFor(1);

    viewManager->ShowAlertText(
        "second", [&] { ++closed; }, true);
    EXPECT_TRUE(alert->ConfirmButton()->ActiveSelf()); // left on by the first alert
    app->RunFor(0.5);
    input->Tap(alert->ConfirmButton());
    // Three seconds outlast the automatic close, so a close that was still scheduled would have
    // had time to fire.
    app->RunFor(3);
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(closed, 1); // the scheduled close was cancelled

    viewManager->ShowAlertText(
        "third", [&] { ++closed; }, true);
    // The two waits bracket the automatic close: still up after one second, gone after three.
    app->RunFor(1);
    EXPECT_TRUE(AlertShown());
    app->RunFor(2);
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(closed, 2);
}

TEST_F(PopupTest, AnAlertShownWhileTheLastOneClosesKeepsBothActions) {
    std::vector<std::string> calls;
    viewManager->ShowAlertText("one", [&] { calls.push_back("one"); });
    alert->OnClose();
    // The second alert opens during the first one's pop-out, whose end must neither hide it nor
    // lose its action.
    viewManager->ShowAlertText("two", [&] { calls.push_back("two"); });
    EXPECT_EQ(calls, std::vector<std::string>{"one"});
    app->RunFor(1);
    EXPECT_TRUE(AlertShown());
    EXPECT_TRUE(viewManager->IsPendingShowView());
    alert->OnClose();
    app->RunFor(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
}

TEST_F(PopupTest, YesRunsTheActionThenClosesAndRefusesANestedConfirmation) {
    std::vector<std::string> calls;
    viewManager->ShowConfirmtUI(
        "Sell?", "",
        [&] {
            calls.push_back("yes");
            EXPECT_TRUE(confirm->IsShowing());
            // The dialog still counts as showing while its action runs, so this nested request is
            // refused.
            viewManager->ShowConfirmtUI("Again?", "", [&] { calls.push_back("nested"); });
        },
        [&] { calls.push_back("no"); });
    EXPECT_TRUE(viewManager->IsShowingConfirmDialog());
    app->RunFor(1);
    input->Tap(confirm->YesButton()->GetGameObject());
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_FALSE(confirm->IsShowing());
    EXPECT_FALSE(viewManager->IsPendingShowView());
    app->RunFor(1);
    EXPECT_FALSE(confirm->GetGameObject()->ActiveSelf());

    // The next showing hears only its own actions.
    viewManager->ShowConfirmtUI("Freeze?", "", {}, [&] { calls.push_back("second no"); });
    app->RunFor(3);
    // With an empty Yes action the tap just closes the dialog; the "yes" of the earlier showing
    // must not run again.
    input->Tap(confirm->YesButton()->GetGameObject());
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_FALSE(confirm->IsShowing());
}

TEST_F(PopupTest, AConfirmationIsRefusedWhileAnAlertHoldsTheBusyFlag) {
    bool ran = false;
    viewManager->ShowAlertText("net_error");
    viewManager->ShowConfirmtUI(
        "Sell?", "", [&] { ran = true; }, [&] { ran = true; });
    EXPECT_FALSE(confirm->IsShowing());
    EXPECT_FALSE(confirm->GetGameObject()->ActiveSelf());
    // A refusal is silent: not even the No action is called.
    EXPECT_FALSE(ran);
}

TEST_F(PopupTest, EscapeClosesAConfirmationWithoutAnAction) {
    bool ran = false;
    viewManager->ShowConfirmtUI(
        "Quit?", "Progress is kept", [&] { ran = true; }, [&] { ran = true; });
    app->RunFor(0.5);
    input->KeyPress(engine::ui::KeyCode::Escape);
    EXPECT_FALSE(confirm->IsShowing());
    // Both actions set the same variable, so false proves that Escape ran neither of them.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(viewManager->IsPendingShowView());
}

} // namespace
} // namespace shell_tests
