/*
 * Drives the dialog manager through its public calls in a small running app. Show looks up the
 * record for a dialog class, builds its prefab on the canvas registered under the record's name,
 * or reuses an instance it already has, and plays the show animation over the following frames.
 * Hide plays the other way and then deactivates or destroys the instance. DialogStack lists the
 * instances the manager knows, hidden ones included. Results therefore depend on how many frames
 * have run, which the tests step by hand.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Animator.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/dialogs/DialogAnimationControl.h"
#include "framework/modules/dialogs/DialogCanvasAlias.h"
#include "framework/modules/dialogs/DialogInitializer.h"
#include "framework/modules/dialogs/DialogManager.h"
#include "framework/modules/dialogs/FadeAndScale.h"
#include "support/TestApp.h"

namespace dialog_tests {

using namespace framework::modules::dialogs;

// Writes down each hook as it is called, so tests can check both the order of the transition and
// the data Setup received.
class ConfirmDialog : public DialogBase {
public:
    std::vector<std::string> calls;
    void Setup(const std::any& data) override {
        // The data must be a std::string when present, since any_cast throws for another type. A
        // call without data is noted as "Setup:".
        calls.push_back("Setup:" + (data.has_value() ? std::any_cast<std::string>(data) : std::string()));
    }
    void BeginTransitionIn() override { calls.push_back("In"); }
    void TransitionInCompleted() override { calls.push_back("InDone"); }
    void BeginTransitionOut() override { calls.push_back("Out"); }
    void TransitionOutCompleted() override { calls.push_back("OutDone"); }
};

// Overrides nothing, and its record gets no animations in the fixture, so it shows and hides
// within a few frames.
class NoticeDialog : public DialogBase {};

// Dialog records refer to a class by its full name in lower case, so the ids added in SetUp must
// match the names given here.
MENAGERIE_TYPE(ConfirmDialog, "dialog_tests::ConfirmDialog", DialogBase)
MENAGERIE_TYPE(NoticeDialog, "dialog_tests::NoticeDialog", DialogBase)

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::ui::RectTransform;
using framework::core::ServiceLocator;

// Builds the smallest usable dialog. The dialog must be given its CanvasGroup, because the fade
// animation works on that group's alpha.
template <class D> GameObject* BuildDialog(const std::string& name, engine::Transform* parent) {
    GameObject* root = GameObject::CreateWith<RectTransform>(name, parent);
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    auto* dialog = root->AddComponent<D>();
    dialog->SetCanvasGroup(group);
    return root;
}

GameObject* BuildCanvas(const std::string& alias, bool active = true) {
    GameObject* object = GameObject::CreateWith<RectTransform>("Canvas " + alias);
    // Set before the components are added, so that with active false the alias does not wake and
    // register its name until a test activates the object.
    object->SetActive(active);
    object->AddComponent<engine::ui::Canvas>();
    object->AddComponent<DialogCanvasAlias>()->canvasName = alias;
    return object;
}

// Sets up a manager with two records: confirm, which animates both ways, and notice, which does
// not. Tests change these records after setup to try other options.
class DialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name has to equal the record's templateName, as that is how the manager finds the
        // prefab to build.
        engine::Prefab::Register(engine::Prefab("ConfirmDialog", [](engine::Transform* parent) {
            return BuildDialog<ConfirmDialog>("ConfirmDialog", parent);
        }));
        engine::Prefab::Register(engine::Prefab("NoticeDialog", [](engine::Transform* parent) {
            return BuildDialog<NoticeDialog>("NoticeDialog", parent);
        }));
        manifest->AddTable(table);
        // The manifest must be registered before the initializer runs below, since the manager
        // takes its dialog records from it.
        ServiceLocator::Add<framework::core::IManifest>(
            std::static_pointer_cast<framework::core::IManifest>(manifest), true, "default");
        confirm = AddRecord("dialog_tests::confirmdialog", "ConfirmDialog");
        confirm->showAnimation = std::make_shared<FadeAndScale>();
        confirm->hideAnimation = std::make_shared<FadeAndScale>();
        notice = AddRecord("dialog_tests::noticedialog", "NoticeDialog");

        auto step = std::make_shared<DialogInitializer>();
        step->RunRoutine(step->Initialize());
        // A borrowed pointer, good until TearDown clears the locator.
        manager = ServiceLocator::Get<IDialogManager>("default");
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the services go while the app is still alive.
        ServiceLocator::Clear();
        // Scene registrations are shared between tests, and one of them captures a test's local
        // variable by reference, so none may outlive its test.
        SceneManager::ClearRegistrations();
    }

    // The table keeps the same object that is returned, so a later change to the record is seen at
    // the next Show or scene load.
    std::shared_ptr<DialogSetting> AddRecord(const std::string& id, const std::string& templateName) {
        auto record = std::make_shared<DialogSetting>();
        record->id = id;
        record->templateName = templateName;
        table->AddRecord(record);
        return record;
    }
    // True includes inactive instances, so despite its name this also returns a dialog that is
    // hidden or preloaded.
    ConfirmDialog* ShownConfirm() { return manager->Find<ConfirmDialog>(true); }
    int LiveEntries() const {
        int live = 0;
        // An entry tests false once its object has been destroyed, so this counts living dialogs
        // rather than the length of the list.
        for (const auto& entry : manager->DialogStack()) {
            live += entry ? 1 : 0;
        }
        return live;
    }

    // Declared first and so destroyed last, after the manifest, the table and the records.
    testing_support::TestApp app;
    std::shared_ptr<framework::core::BaseScriptableManifest> manifest =
        std::make_shared<framework::core::BaseScriptableManifest>();
    std::shared_ptr<DialogSettingDatabase> table = std::make_shared<DialogSettingDatabase>();
    std::shared_ptr<DialogSetting> confirm;
    std::shared_ptr<DialogSetting> notice;
    IDialogManager* manager = nullptr;
};

TEST_F(DialogManagerTest, InitializerRegistersTheManagerOnItsOwnSurvivingObject) {
    ASSERT_NE(manager, nullptr);
    auto* component = dynamic_cast<DialogManager*>(manager);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetGameObject()->Name(), "[framework::modules::dialogs::DialogManager]");
    // Loading a scene destroys ordinary objects, and the manager has to last across scenes.
    EXPECT_TRUE(component->GetGameObject()->SurvivesSceneLoads());
}

TEST_F(DialogManagerTest, ShowAnimatesInAndHideAnimatesOutThenTheInstanceIsReused) {
    GameObject* canvas = BuildCanvas("mainCanvas");
    // Something must already be on the canvas for the sibling index of 1 below to prove that the
    // dialog goes on top.
    BuildDialog<NoticeDialog>("Sibling", canvas->GetTransform());
    std::vector<std::string> heard;
    // Handlers can be added after Show returns, because the show finishes in a later frame.
    manager->Show<ConfirmDialog>(std::string("hello"))
        ->AddEventOnShow(
            [&](const std::any& d) { heard.push_back("shown:" + std::any_cast<std::string>(d)); })
        .AddEventOnHide(
            [&](const std::any& d) { heard.push_back("hidden:" + std::any_cast<std::string>(d)); });

    ConfirmDialog* dialog = ShownConfirm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_EQ(dialog->GetTransform()->GetSiblingIndex(), 1); // drawn above what the canvas held
    // Setup runs inside Show itself; the transition hooks follow once the animation plays.
    EXPECT_EQ(dialog->calls, (std::vector<std::string>{"Setup:hello"}));
    // The show starts small and faint, one frame before it plays.
    EXPECT_FLOAT_EQ(dialog->Rect()->LocalScale().x, 0.2f);
    EXPECT_FLOAT_EQ(dialog->CanvasGroup()->Alpha(), 0.3f);

    app.RunFor(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"shown:hello"}));
    EXPECT_FLOAT_EQ(dialog->Rect()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(dialog->CanvasGroup()->Alpha(), 1.0f);

    // False asks for a plain hide without disposal, so the instance stays for the next Show.
    manager->Hide<ConfirmDialog>(std::string("bye"), false);
    app.RunFor(0.5);
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
    // Each handler gets the data of its own call: "hello" from Show and "bye" from Hide.
    EXPECT_EQ(heard, (std::vector<std::string>{"shown:hello", "hidden:bye"}));
    EXPECT_EQ(dialog->calls, (std::vector<std::string>{"Setup:hello", "In", "InDone", "Out", "OutDone"}));
    // With false, Find skips inactive instances, so a hidden dialog is not found.
    EXPECT_EQ(manager->Find<ConfirmDialog>(false), nullptr);

    // A second show finds the hidden instance; it stands in the list once however often it is shown.
    manager->Show<ConfirmDialog>(std::string("again"));
    manager->Show<ConfirmDialog>(std::string("and again"));
    EXPECT_EQ(ShownConfirm(), dialog);
    EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->DialogStack().size(), 1u);
}

TEST_F(DialogManagerTest, HideDuringTheShowStartsFromFullSizeAndFades) {
    BuildCanvas("mainCanvas");
    manager->Show<ConfirmDialog>();
    // Three frames leave the show unfinished, with scale and alpha still on their way up.
    app.Step(3);
    manager->Hide<ConfirmDialog>();
    ConfirmDialog* dialog = ShownConfirm();
    // The hide sets its own starting values at once instead of going on from where the show had
    // got to.
    EXPECT_FLOAT_EQ(dialog->Rect()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(dialog->CanvasGroup()->Alpha(), 1.0f);
    app.Step(4);
    EXPECT_LT(dialog->CanvasGroup()->Alpha(), 1.0f);
    app.RunFor(0.3);
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(dialog->CanvasGroup()->Alpha(), 0.0f);
}

TEST_F(DialogManagerTest, ForcedCreationMakesASecondInstanceAndHideTakesTheFirst) {
    BuildCanvas("mainCanvas");
    manager->Show<NoticeDialog>();
    // No data, and true forces a new instance although one is already showing.
    manager->Show<NoticeDialog>({}, true);
    ASSERT_EQ(manager->DialogStack().size(), 2u);
    DialogBase* first = manager->DialogStack()[0].Get();
    DialogBase* second = manager->DialogStack()[1].Get();
    EXPECT_NE(first, second);

    // Hide goes by class and takes the first match in the list, so the second dialog stays up.
    manager->Hide<NoticeDialog>();
    app.Step(2);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
}

TEST_F(DialogManagerTest, CloseFromInsideDisposesUnlessTheRecordKeepsItInMemory) {
    BuildCanvas("mainCanvas");
    manager->Show<NoticeDialog>();
    app.Step(2);
    manager->Find<NoticeDialog>()->Close();
    app.Step(3);
    EXPECT_EQ(LiveEntries(), 0);
    EXPECT_TRUE(manager->DialogStack().empty());
    // The search includes inactive objects, so null means the dialog was destroyed and not just
    // hidden.
    EXPECT_EQ(engine::FindObjectOfType<NoticeDialog>(true), nullptr);

    // From here Close should only deactivate the dialog, and the next Show must return the same
    // instance.
    notice->keepInMemory = true;
    manager->Show<NoticeDialog>();
    app.Step(2);
    NoticeDialog* kept = manager->Find<NoticeDialog>();
    kept->Close();
    app.Step(3);
    EXPECT_FALSE(kept->GetGameObject()->ActiveSelf());
    manager->Show<NoticeDialog>();
    EXPECT_EQ(manager->Find<NoticeDialog>(), kept);
}

TEST_F(DialogManagerTest, AShowDuringADisposingHideKeepsTheDialogAndItCanBeHiddenAgain) {
    BuildCanvas("mainCanvas");
    manager->Show<ConfirmDialog>();
    app.RunFor(0.5);
    // True asks for the dialog to be destroyed when the hide ends; two frames later the hide is
    // still playing.
    manager->Hide<ConfirmDialog>({}, true);
    app.Step(2);
    manager->Show<ConfirmDialog>();
    ConfirmDialog* dialog = ShownConfirm();
    // Show must withdraw the disposal; a flag left set would mark a visible dialog as on its way
    // out.
    EXPECT_FALSE(dialog->IsDisposing);
    app.RunFor(0.5);
    ASSERT_TRUE(dialog->GetGameObject()->ActiveSelf()); // the cut-short hide did not end it

    // Cleared so that the check for the warning below covers just the second hide.
    app.Logs().Clear();
    bool hidden = false;
    manager->Hide<ConfirmDialog>({}, true)->AddEventOnHide([&](const std::any&) { hidden = true; });
    app.RunFor(0.5);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(app.Logs().Contains("Can't find Dialog"));
    EXPECT_EQ(LiveEntries(), 0);
}

TEST_F(DialogManagerTest, MissingRecordsCanvasesAndDialogsAreReportedAndAnswerAnEmptyHandler) {
    BuildCanvas("mainCanvas");
    // Changing the shared record after setup is enough, as the lookup takes place at each Show.
    notice->id = "dialog_tests::NoticeDialog"; // capitals never match the lower-case class name
    auto handler = manager->Show<NoticeDialog>();
    // A failed Show still answers a handler, so callers can chain AddEventOnShow without a null
    // check.
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(manager->DialogStack().empty());
    EXPECT_TRUE(app.Logs().Contains("No dialog record for dialog_tests::NoticeDialog"));

    confirm->canvasId = "popupCanvas";
    manager->Show<ConfirmDialog>();
    EXPECT_TRUE(manager->DialogStack().empty());
    EXPECT_TRUE(app.Logs().Contains("No canvas is registered under \"popupCanvas\""));

    // Neither Show above created a dialog, so there is nothing to hide. The handler is there but
    // has no hide callback set.
    auto hidden = manager->Hide<ConfirmDialog>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->onHide);
    // This message gives the class name without its namespace, unlike the one for a missing
    // record.
    EXPECT_TRUE(app.Logs().ContainsExact("Can't find Dialog of Type ConfirmDialog"));
}

TEST_F(DialogManagerTest, ScenesPreloadTheirDialogsOnePerFrameAndUnloadingClearsTheList) {
    confirm->isPreload = true;
    confirm->preloadSceneNames = {"Menu"};
    notice->isPreload = true;
    notice->preloadSceneNames = {"Menu", "Shop"};
    GameObject* lateCanvas = nullptr;
    SceneManager::Register("Menu", [] { BuildCanvas("mainCanvas"); });
    // Built inactive, so the shop loads while no "mainCanvas" is available; the pointer lets the
    // test wake it later.
    SceneManager::Register("Shop", [&] { lateCanvas = BuildCanvas("mainCanvas", false); });

    app.LoadScene("Menu");
    EXPECT_EQ(manager->DialogStack().size(), 1u); // the first at once, the next a frame later
    app.Step();
    ASSERT_EQ(manager->DialogStack().size(), 2u);
    ConfirmDialog* preloaded = manager->Find<ConfirmDialog>(true);
    ASSERT_NE(preloaded, nullptr);
    // Preloading creates the instance but leaves it inactive until a Show.
    EXPECT_FALSE(preloaded->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->Find<ConfirmDialog>(false), nullptr);
    manager->Show<ConfirmDialog>();
    EXPECT_EQ(manager->Find<ConfirmDialog>(false), preloaded); // shown from the preloaded instance

    // The shop's canvas wakes late: its preload waits for it, and the menu's dialogs are forgotten.
    app.LoadScene("Shop");
    EXPECT_TRUE(manager->DialogStack().empty());
    app.Step(3);
    // Three frames without a canvas: the preload keeps waiting and neither gives up nor creates
    // the dialog elsewhere.
    EXPECT_TRUE(manager->DialogStack().empty());
    lateCanvas->SetActive(true);
    app.Step(2);
    // One entry and not two, because only notice lists "Shop" among its scenes.
    ASSERT_EQ(manager->DialogStack().size(), 1u);
    EXPECT_NE(manager->Find<NoticeDialog>(true), nullptr);
}

// The animator, not a tween, sets the duration here: the show counts as finished when the entered
// state has run its length.
TEST_F(DialogManagerTest, StateMachineAnimationWaitsForTheLengthOfTheStateItEnters) {
    auto controller = std::make_shared<engine::world::AnimatorController>();
    engine::world::AnimatorState idle, in;
    idle.name = "Idle";
    idle.loop = true;
    in.name = "In";
    in.length = 0.5f;
    controller->states = {idle, in};
    engine::world::AnimatorTransition toIn;
    // Idle loops and never leaves by itself, so this trigger is the only way into the "In" state.
    toIn.trigger = "FadeIn";
    toIn.to = "In";
    controller->transitions = {toIn};
    // Takes the place of the fixture's prefab of the same name, adding the animator that
    // DialogAnimationControl drives.
    engine::Prefab::Register(engine::Prefab("NoticeDialog", [controller](engine::Transform* parent) {
        GameObject* root = BuildDialog<NoticeDialog>("NoticeDialog", parent);
        root->AddComponent<engine::world::Animator>()->SetController(controller);
        return root;
    }));
    notice->showAnimation = std::make_shared<DialogAnimationControl>();
    BuildCanvas("mainCanvas");

    bool shown = false;
    manager->Show<NoticeDialog>()->AddEventOnShow([&](const std::any&) { shown = true; });
    // 0.4 seconds is short of the 0.5 the state lasts, while the 0.6 reached below is past it, so
    // the callback must fall between the two checks.
    app.RunFor(0.4);
    EXPECT_FALSE(shown);
    app.RunFor(0.2);
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace dialog_tests
