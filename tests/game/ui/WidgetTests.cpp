/*
 * Exercises the small widgets, from buttons and toggles to the typewriter, tooltip and safe area,
 * with scripted pointer input and stepped time. They are built under the transform of a view
 * manager from the prefab, which also supplies the tooltip bubble. Callbacks count into local
 * variables, so a test can check that something did not happen as well as that it did. Many checks
 * depend on elapsed time, and each pushed pointer event itself costs a frame.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/NewButton.h"
#include "game/ui/NewToggle.h"
#include "game/ui/SafeArea.h"
#include "game/ui/TextWriterEffect.h"
#include "game/ui/TooltipDialog.h"
#include "game/ui/TooltipHandler.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "support/InputDriver.h"
#include "tests/game/ui/ShellFixture.h"

namespace shell_tests {
namespace {

using engine::GameObject;
using game::ui::NewButton;
using game::ui::UiFactory;

class WidgetTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        input = std::make_unique<testing_support::InputDriver>(*app);
        viewManager = game::ui::ViewManagerPrefab::Build();
        root = viewManager->GetTransform();
    }
    void TearDown() override {
        input.reset();
        // Some tests change the size or the safe area of the global screen; resetting here also
        // covers a test that stops early on a failed assertion.
        engine::ui::Screen::ResetState();
        ShellFixture::TearDown();
    }

    std::unique_ptr<testing_support::InputDriver> input;
    game::ui::ViewManager* viewManager = nullptr;
    engine::Transform* root = nullptr;
};

TEST_F(WidgetTest, AGuardedButtonTakesOneClickEveryTwoSecondsAndLooksDisabledMeanwhile) {
    NewButton* button =
        UiFactory::CreateButton("Fight", root, "Fight", {0, 0}, {300, 120}, engine::Color::White());
    button->SetCheckSpam(true);
    int clicks = 0;
    button->AddOnClickListener([&] { ++clicks; });
    app->Step();

    input->Tap(button->GetGameObject());
    EXPECT_EQ(clicks, 1);
    app->Step();
    // The guard shows in the button's own state: it is not interactable while the wait lasts.
    EXPECT_FALSE(button->Interactable());
    app->RunFor(1.0);
    input->Tap(button->GetGameObject());
    button->Click(); // ignored too, also when it does not come from the pointer
    EXPECT_EQ(clicks, 1);

    // With the second that has already passed this makes 2.1 seconds since the counted click, just
    // beyond the two-second guard. The ignored attempts in between did not restart the wait.
    app->RunFor(1.1);
    EXPECT_TRUE(button->Interactable());
    input->Tap(button->GetGameObject());
    EXPECT_EQ(clicks, 2);

    // Without the guard every click counts.
    NewButton* plain =
        UiFactory::CreateButton("Plain", root, "Plain", {400, 0}, {200, 100}, engine::Color::White());
    int plainClicks = 0;
    plain->AddOnClickListener([&] { ++plainClicks; });
    plain->Click();
    plain->Click();
    EXPECT_EQ(plainClicks, 2);
    // Switching a button off blocks clicks made from code too, with or without the guard.
    plain->SetInteractable(false);
    plain->Click();
    EXPECT_EQ(plainClicks, 2);
}

TEST_F(WidgetTest, AToggleFlipsItsLookBeforeItsHandlerRuns) {
    engine::ui::Image* image = UiFactory::CreateImage("Auto", root, {0, 0}, {100, 100}, {1, 0, 0, 1});
    auto* toggle = image->GetGameObject()->AddComponent<game::ui::NewToggle>();
    // Only the inactive colour is given; the active one is taken from the image, which is red
    // here.
    toggle->SetDeactiveColor({0, 0, 1, 1});
    int disabled = 0;
    toggle->onDisable().Subscribe([&] { ++disabled; });
    // Starts as true so that the check fails if the handler never runs, and also if it runs before
    // the state has flipped.
    bool seen = true;
    toggle->onClick().Subscribe([&] { seen = toggle->IsActive(); });
    input->Tap(image->GetGameObject());
    EXPECT_FALSE(seen);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(image->GetColor(), engine::Color(0, 0, 1, 1));
    toggle->SetActive(true);
    EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 1)); // the look it had at first use
}

TEST_F(WidgetTest, TheTypewriterRevealsWholeCharactersAndWholeTags) {
    using game::ui::TextWriterEffect;
    struct Case {
        std::string text;
        std::vector<int> steps; // bytes revealed by each step
    };
    // Steps are counted in bytes, and the steps of a text add up to its size. A known tag goes in
    // one step: "<color=#FF0000>" is 15 bytes and "</color>" is 8. A multi-byte UTF-8 character is
    // never split: in the last text the accented letter takes 2 bytes and the Chinese character 3.
    const std::vector<Case> cases = {
        {"a<br>b", {1, 4, 1}},
        {"<color=#FF0000>hi</color>", {15, 1, 1, 8}},
        {"<sprite=2>x", {10, 1}},
        {"a</b>", {1, 4}},
        {"1 < 2", {1, 1, 1, 1, 1}},                             // not a tag
        {"<colour=red>", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, // unknown tags show as text
        {"x<br", {1, 1, 1, 1}},                                 // unfinished tag
        {"ch\xC3\xA0o \xE4\xB8\xAD", {1, 1, 2, 1, 1, 3}},
    };
    for (const Case& c : cases) {
        std::vector<int> steps;
        for (size_t i = 0; i < c.text.size();) {
            int n = TextWriterEffect::StepLength(c.text, i);
            // A step of zero would never advance the index, so the assertion also keeps this loop
            // from running forever.
            ASSERT_GT(n, 0) << c.text;
            steps.push_back(n);
            i += n;
        }
        EXPECT_EQ(steps, c.steps) << c.text;
        // At the end of the text there is nothing left to reveal, and the step is 0.
        EXPECT_EQ(TextWriterEffect::StepLength(c.text, c.text.size()), 0);
    }
}

TEST_F(WidgetTest, TheTypewriterTypesOverFramesAndStopsAtTheEnd) {
    engine::ui::Text* text = UiFactory::CreateLabel("Hint", root, "", 30, engine::Color::White());
    auto* writer = text->GetGameObject()->AddComponent<game::ui::TextWriterEffect>();
    // A writer that was given no text counts as complete.
    EXPECT_TRUE(writer->IsComplete());
    writer->AddWriter(text, "Hi<br>there");
    EXPECT_FALSE(writer->IsComplete());
    app->Step();
    EXPECT_EQ(text->GetText(), "H");
    app->RunFor(0.1);
    EXPECT_EQ(text->GetText(), "Hi");
    // The tag arrives as a whole in the time of one character, so half a tag is never displayed.
    app->RunFor(0.1);
    EXPECT_EQ(text->GetText(), "Hi<br>");
    app->RunFor(2);
    EXPECT_TRUE(writer->IsComplete());
    EXPECT_EQ(text->GetText(), "Hi<br>there");
    // The index counts bytes, tags included: "Hi" is 2, "<br>" is 4 and "there" is 5, which makes
    // 11.
    EXPECT_EQ(writer->CharIndex(), 11);

    // A long frame reveals several characters at once.
    writer->AddWriter(text, "abcdef");
    app->GetApp().Tick(0.35); // the timer carries over from the last text, so three or four
    EXPECT_GE(text->GetText().size(), 3u);
    EXPECT_LE(text->GetText().size(), 4u);
    // Shows the rest at once, without any further frame.
    writer->Complete();
    EXPECT_EQ(text->GetText(), "abcdef");
}

TEST_F(WidgetTest, ShowingAPanelWhileItHidesStopsTheHideForGood) {
    GameObject* panel = UiFactory::CreateRect("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* effect = panel->AddComponent<game::ui::FadeScaleEffectHandler>();
    int shown = 0, hidden = 0;
    effect->Show([&] { ++shown; });
    app->RunFor(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1);

    effect->Hide([&] { ++hidden; });
    // Three frames leave the hide under way, so the next Show has to interrupt it.
    app->Step(3);
    effect->Show();
    app->RunFor(1);
    // One second is long enough for a hide to finish, as the end of this test shows, so zero means
    // that the callback was dropped and not just delayed.
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(panel->ActiveSelf());

    effect->Hide([&] { ++hidden; });
    app->RunFor(1);
    // One and not two: the interrupted hide's callback does not come back with the later hide.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(WidgetTest, AShortPressClicksTheControlAndALongPressShowsTheTooltipInstead) {
    NewButton* button =
        UiFactory::CreateButton("Charm", root, "Charm", {-400, 0}, {200, 200}, engine::Color::White());
    auto* handler = button->GetGameObject()->AddComponent<game::ui::TooltipHandler>();
    handler->SetTooltipContentKey("charm_hint");
    int clicks = 0;
    button->AddOnClickListener([&] { ++clicks; });
    GameObject* bubble = viewManager->GetTooltipDialog()->GetGameObject();
    app->Step();

    input->Press(button->GetGameObject());
    // The hold time decides: 0.1 seconds is still a click, while the 0.4 seconds below bring up
    // the tooltip before the release.
    app->RunFor(0.1);
    input->Release(button->GetGameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(bubble->ActiveSelf());

    input->Press(button->GetGameObject());
    app->RunFor(0.4);
    EXPECT_TRUE(bubble->ActiveSelf());
    input->Release(button->GetGameObject());
    // The release that ends a long press is not counted as a click.
    EXPECT_EQ(clicks, 1);
    // The bubble needs some time after the release before it is gone.
    app->RunFor(0.5);
    EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(WidgetTest, APressInTheMiddleColumnPutsTheTooltipOnTheRightOfItsControl) {
    app->Step();
    auto* tooltip = viewManager->GetTooltipDialog();
    GameObject* control =
        UiFactory::CreateRect("Control", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* target = UiFactory::RT(control);
    // The boundary is half the screen width. A press exactly on it puts the tooltip to the right
    // of the control, and one pixel further puts it to the left. The control stays where it is, so
    // the press point alone decides.
    float half = static_cast<float>(engine::ui::Screen::Width() / 2);
    tooltip->Show("hint", {half, 540, 0}, target);
    app->RunFor(0.5);
    EXPECT_GT(tooltip->GetTransform()->Position().x, target->Position().x);

    // Hidden and given time to close, so that the second showing is placed afresh.
    tooltip->Hide();
    app->RunFor(0.5);
    tooltip->Show("hint", {half + 1, 540, 0}, target);
    app->RunFor(0.5);
    EXPECT_LT(tooltip->GetTransform()->Position().x, target->Position().x);
}

TEST_F(WidgetTest, TheSafeAreaFitsTheScreensSafeRectangleAxisByAxis) {
    engine::ui::Screen::SetSize(1000, 500);
    // Anchors are fractions of the screen: left 50 / 1000 = 0.05, right (50 + 900) / 1000 = 0.95,
    // top 480 / 500 = 0.96.
    engine::ui::Screen::SetSafeArea({50, 0, 900, 480});
    GameObject* o = UiFactory::CreateStretched("Safe", root);
    auto* safe = o->AddComponent<game::ui::SafeArea>();
    app->Step();
    auto* rt = UiFactory::RT(o);
    EXPECT_FLOAT_EQ(rt->AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(rt->AnchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(rt->AnchorMax().y, 0.96f);

    // An axis that is switched off spans the full 0 to 1, while explicit vertical limits replace
    // those of the screen. Both changes are checked after the next frame.
    safe->SetHorizontal(false);
    safe->SetVerticalDimension({0.1f, 0.5f});
    app->Step();
    EXPECT_FLOAT_EQ(rt->AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(rt->AnchorMax().x, 1);
    EXPECT_FLOAT_EQ(rt->AnchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(rt->AnchorMax().y, 0.5f);
}

} // namespace
} // namespace shell_tests
