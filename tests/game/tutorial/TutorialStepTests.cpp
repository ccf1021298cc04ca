#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/os/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tutorial/HandDragHintAnim.h"
#include "game/tutorial/HandPointHintAnim.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialArt.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStep5.h"
#include "game/ui/NewButton.h"
#include "game/ui/ShellFixture.h"
#include "game/ui/TextWriterEffect.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

using namespace game::tutorial;
using engine::GameObject;
using game::ui::UiFactory;

namespace {

// A step that counts its activations.
class CountingStep : public TutorialStep {
public:
    int activations = 0;

protected:
    void OnActivated() override {
        TutorialStep::OnActivated();
        ++activations;
    }
};

class TutorialStepTest : public shell_tests::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        WriteEnglish(R"({"page_a": "Alpha", "page_b": "Beta", "page_c": "Gamma"})");
        canvas = UiFactory::CreateCanvas("Canvas", 0);
    }

    // A step under the parent, inactive, with its own panel, writer and text, and one revealed object.
    CountingStep* MakeStep(const char* name, engine::Transform* parent, std::vector<std::string> pages) {
        GameObject* root = UiFactory::CreateStretched(name, parent);
        root->SetActive(false); // it wakes when the test activates it
        auto* group = root->AddComponent<engine::ui::CanvasGroup>();
        auto* writer = root->AddComponent<game::ui::TextWriterEffect>();
        writer->SetTimePerChar(0.05f);
        auto* text = UiFactory::CreateLabel("Text", root->GetTransform(), "", 20, engine::Color::White());
        auto* step = root->AddComponent<CountingStep>();
        step->SetPanel(group, writer, text);
        step->SetContents(std::move(pages));
        GameObject* revealed =
            UiFactory::CreateStretched(std::string(name) + "Reveal", canvas->GetTransform());
        step->SetReveal({revealed});
        reveals.push_back(revealed);
        return step;
    }
    // A tutorial of three steps, the first active; the home button as the preference says.
    Tutorial* MakeTutorial() {
        GameObject* root = UiFactory::CreateStretched("Tutorial", canvas->GetTransform());
        root->SetActive(false);
        auto* tutorial = root->AddComponent<Tutorial>();
        for (const char* name : {"One", "Two", "Three"}) {
            steps.push_back(MakeStep(name, root->GetTransform(), {"page_a"}));
        }
        steps[0]->GetGameObject()->SetActive(true);
        home = UiFactory::CreateButton("Home", root->GetTransform(), "Home", {0, 0}, {100, 50},
                                       engine::Color::White());
        tutorial->SetParts({steps[0], steps[1], steps[2]}, nullptr, home);
        root->SetActive(true);
        return tutorial;
    }
    static std::string Shown(CountingStep* step) { return step->TextComponent()->GetText(); }

    engine::ui::Canvas* canvas = nullptr;
    std::vector<CountingStep*> steps;
    std::vector<GameObject*> reveals;
    game::ui::NewButton* home = nullptr;
};

TEST_F(TutorialStepTest, PagesAreFinishedThenTurnedAndTheLastFullPageAnswersTrue) {
    CountingStep* step = MakeStep("Paged", canvas->GetTransform(), {"page_a", "page_b"});
    step->Initialize(nullptr, nullptr);
    step->GetGameObject()->SetActive(true);
    app->Step(2);
    EXPECT_NE(Shown(step), "Alpha"); // still typing
    EXPECT_FALSE(step->CompleteTextWriter());
    EXPECT_EQ(Shown(step), "Alpha");
    EXPECT_FALSE(step->IsWriterComplete());
    EXPECT_FALSE(step->CompleteTextWriter()); // the next page starts
    EXPECT_FALSE(step->IsWriterComplete());   // the last page is still being typed
    app->RunFor(1);
    EXPECT_EQ(Shown(step), "Beta");
    EXPECT_TRUE(step->IsWriterComplete());
    EXPECT_TRUE(step->CompleteTextWriter());
    EXPECT_TRUE(step->CompleteTextWriter());

    // Without pages the text already in the field is typed: one call shows it, the next answers true.
    CountingStep* bare = MakeStep("Bare", canvas->GetTransform(), {});
    bare->TextComponent()->SetText("Typed already");
    bare->Initialize(nullptr, nullptr);
    bare->GetGameObject()->SetActive(true);
    app->Step();
    EXPECT_FALSE(bare->CompleteTextWriter());
    EXPECT_EQ(Shown(bare), "Typed already");
    EXPECT_TRUE(bare->CompleteTextWriter());
}

TEST_F(TutorialStepTest, TheTutorialChainsItsStepsAndTheLastAdvanceEndsIt) {
    Tutorial* tutorial = MakeTutorial();
    app->Step();
    // Every reveal list was hidden, then the first step showed its own.
    EXPECT_TRUE(reveals[0]->ActiveSelf());
    EXPECT_FALSE(reveals[1]->ActiveSelf());
    EXPECT_FALSE(reveals[2]->ActiveSelf());
    EXPECT_FALSE(home->GetGameObject()->ActiveSelf()); // a first run has no way home

    steps[0]->OnNextStep();
    steps[0]->OnNextStep(); // a second tap during the fade changes nothing
    app->RunFor(0.15);
    EXPECT_TRUE(steps[0]->GetGameObject()->ActiveSelf());
    app->RunFor(0.25);
    EXPECT_FALSE(steps[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(steps[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(steps[1]->activations, 1);
    EXPECT_TRUE(reveals[0]->ActiveSelf()); // what a step revealed stays

    // The step the battle screen resumes plays once.
    tutorial->SetPendingNextStep(steps[2]);
    tutorial->PlayNextPendingStep();
    tutorial->PlayNextPendingStep();
    EXPECT_EQ(steps[2]->activations, 1);
    EXPECT_EQ(tutorial->PendingNextStep(), nullptr);

    steps[2]->OnNextStep();
    app->RunFor(0.4);
    EXPECT_FALSE(tutorial->GetGameObject()->ActiveSelf());
}

TEST_F(TutorialStepTest, AReplayShowsTheWayHome) {
    engine::os::Preferences::SetInt(Tutorial::ShowedPreference, 1);
    MakeTutorial();
    app->Step();
    EXPECT_TRUE(home->GetGameObject()->ActiveSelf());
}

TEST_F(TutorialStepTest, TheDragHandRepeatsItsGestureAndKeepsItWhileItPlays) {
    engine::ui::Image* image =
        UiFactory::CreateImage("Hand", canvas->GetTransform(), {0, 0}, {50, 50}, engine::Color::White());
    auto hold = TutorialArt::Hand(TutorialArt::Pose::Hold);
    auto drop = TutorialArt::Hand(TutorialArt::Pose::Drop);
    auto* hand = image->GetGameObject()->AddComponent<HandDragHintAnim>();
    hand->SetParts(image, hold, drop);
    image->GetGameObject()->SetActive(false);
    app->Step();

    hand->PlayAnim({0, 0, 0}, {10, 0, 0}, false);
    hand->PlayAnim({5, 5, 0}, {6, 6, 0}, true); // ignored while playing
    EXPECT_EQ(hand->FromPos(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(image->GetGameObject()->ActiveSelf());
    app->RunFor(1.1);
    EXPECT_NEAR(hand->GetTransform()->Position().x, 10, 1e-3);
    EXPECT_EQ(image->GetSprite(), drop);
    app->RunFor(0.42); // one cycle is 1.5 s: back at the start, holding
    EXPECT_NEAR(hand->GetTransform()->Position().x, 0, 1.0);
    EXPECT_EQ(image->GetSprite(), hold);
    app->RunFor(3); // without end, loop flag or not
    EXPECT_TRUE(hand->IsPlaying());

    hand->StopAnim();
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());
    hand->PlayAnim({5, 5, 0}, {6, 6, 0}, true);
    EXPECT_EQ(hand->FromPos(), (engine::Vector3{5, 5, 0}));
    EXPECT_EQ(hand->GetTransform()->Position(), (engine::Vector3{5, 5, 0}));
}

TEST_F(TutorialStepTest, ThePointingHandStandsRightOfItsTarget) {
    GameObject* target = UiFactory::CreateRect("Target", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {100, 40}, {200, 60});
    GameObject* handObject =
        UiFactory::CreateRect("Point", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto* hand = handObject->AddComponent<HandPointHintAnim>();
    handObject->SetActive(false);
    app->Step();
    hand->Show(target->GetTransform());
    EXPECT_TRUE(handObject->ActiveSelf());
    engine::Vector3 local = target->GetTransform()->InverseTransformPoint(hand->GetTransform()->Position());
    EXPECT_NEAR(local.x, 120, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    hand->Hide();
    EXPECT_FALSE(handObject->ActiveSelf());
}

TEST_F(TutorialStepTest, TheTierUpStepHoldsTheLineUpWhileItShowsAndLetsGoWhenItEnds) {
    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();
    GameObject* root = UiFactory::CreateStretched("Step5", canvas->GetTransform());
    root->SetActive(false);
    auto* writer = root->AddComponent<game::ui::TextWriterEffect>();
    auto* text = UiFactory::CreateLabel("Text", root->GetTransform(), "", 20, engine::Color::White());
    auto* step = root->AddComponent<TutorialStep5>();
    step->SetPanel(root->AddComponent<engine::ui::CanvasGroup>(), writer, text);
    step->SetContents({"page_a"});
    app->Step();

    root->SetActive(true);
    app->Step(2);
    EXPECT_TRUE(views->IsPendingShowView());
    // Whatever clears the flag meanwhile, the watcher sets it again at the end of that frame.
    views->SetPendingShowViewStatus(false);
    app->Step();
    EXPECT_TRUE(views->IsPendingShowView());
    // The step's end must not leave it set: the next step's first drag would be swallowed.
    root->SetActive(false);
    app->Step();
    EXPECT_FALSE(views->IsPendingShowView());
}

} // namespace
