/*
 * Checks how the view manager finds, shows and closes screens, when it counts as busy and how a
 * new scene replaces it. Screens that count their calls are added as inactive children of a
 * manager built from the prefab. Showing by name sets the current screen, or clears it when the
 * name is unknown, while settings and the first screen open without touching it. The first screen
 * and the clean-up of overlays wait for the first frame, so those tests step the app before they
 * check.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "tests/game/ui/ShellFixture.h"

namespace shell_tests {
namespace {

using engine::GameObject;
using game::ui::ViewBase;
using game::ui::ViewManager;

// Counts the two hooks that tell showings apart: the fill is expected at each showing, the
// subscription once for the life of the screen.
class CountingView : public ViewBase {
public:
    bool Initialize() override {
        ++initializes;
        return true;
    }
    void AddListener() override { ++listens; }
    int initializes = 0;
    int listens = 0;
};

class ViewManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        viewManager = game::ui::ViewManagerPrefab::Build();
    }

    // The object's name can differ from the screen's name, so a test can add two screens under one
    // name and still tell their objects apart.
    CountingView* AddView(const std::string& name, const std::string& objectName = "") {
        GameObject* o = game::ui::UiFactory::CreateStretched(objectName.empty() ? name : objectName,
                                                             viewManager->GetTransform());
        // Switched off before the component is added, so the screen becomes active only when
        // something shows it.
        o->SetActive(false);
        auto* view = o->AddComponent<CountingView>();
        view->SetViewName(name);
        viewManager->AddView(view);
        return view;
    }

    ViewManager* viewManager = nullptr;
};

TEST_F(ViewManagerTest, FindsTheFirstScreenOfAnExactName) {
    CountingView* first = AddView("main_menu_view", "first");
    AddView("main_menu_view", "second");
    EXPECT_EQ(viewManager->GetViewByName("main_menu_view"), first);
    // The lookup is case-sensitive, and a miss gives null. Of two screens with the same name, the
    // one added first wins.
    EXPECT_EQ(viewManager->GetViewByName("Main_Menu_View"), nullptr);
    EXPECT_EQ(ViewManager::Instance(), viewManager);
}

TEST_F(ViewManagerTest, ShowingAScreenRefillsItEachTimeAndSubscribesOnce) {
    CountingView* menu = AddView("main_menu_view");
    viewManager->ShowViewByName("main_menu_view");
    EXPECT_EQ(viewManager->CurrentView(), menu);
    app->Step();
    menu->Close();
    menu->Show();
    app->Step();
    EXPECT_EQ(menu->initializes, 2);
    // Two showings fill the screen twice but subscribe once, so closing it must leave the
    // subscription in place.
    EXPECT_EQ(menu->listens, 1);

    // An unknown name clears the current screen without closing the one on display. The menu
    // therefore stays active, and the close that follows has nothing to act on.
    viewManager->ShowViewByName("no_such_view");
    EXPECT_EQ(viewManager->CurrentView(), nullptr);
    viewManager->CloseCurrentView(); // nothing current: nothing happens
    EXPECT_TRUE(menu->GetGameObject()->ActiveSelf());
}

TEST_F(ViewManagerTest, SettingsOpenOverTheCurrentScreenWithoutBecomingCurrent) {
    CountingView* menu = AddView("main_menu_view");
    CountingView* settings = AddView("settings_view");
    viewManager->ShowViewByName("main_menu_view");
    viewManager->ShowSettingView();
    EXPECT_TRUE(settings->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(viewManager->IsPendingShowView());
    // The menu is still the current screen, so it is the one that closes, underneath the open
    // settings.
    viewManager->CloseCurrentView();
    EXPECT_FALSE(menu->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(settings->GetGameObject()->ActiveSelf());
}

TEST_F(ViewManagerTest, TheFirstScreenShowsBeforeTheFirstFrameWithoutBecomingCurrent) {
    CountingView* login = AddView("login_view");
    // Must be called before the first step, because that is when the manager acts on the name.
    viewManager->SetFirstActiveView("login_view");
    app->Step();
    EXPECT_TRUE(login->GetGameObject()->ActiveSelf());
    EXPECT_EQ(viewManager->CurrentView(), nullptr);
}

TEST_F(ViewManagerTest, AFirstScreenNameThatMatchesNothingShowsNothing) {
    CountingView* login = AddView("login_view");
    // Differs from the real name by the underscore alone: there is no fallback to a similar name
    // or to the only screen.
    viewManager->SetFirstActiveView("loginview");
    app->Step();
    EXPECT_FALSE(login->GetGameObject()->ActiveSelf());
}

TEST_F(ViewManagerTest, TheBusyTestIsOneFlagOrAnyOverlayActiveInItself) {
    GameObject* hiddenParent = game::ui::UiFactory::CreateStretched("hidden", viewManager->GetTransform());
    GameObject* overlay = game::ui::UiFactory::CreateStretched("overlay", hiddenParent->GetTransform());
    // Switched off before it is registered, because an overlay that is active in itself would
    // already make the manager busy.
    overlay->SetActive(false);
    viewManager->AddOverlayUI(overlay);
    GameObject* doomed = game::ui::UiFactory::CreateStretched("doomed", viewManager->GetTransform());
    viewManager->AddOverlayUI(doomed);
    // Leaves the manager with an entry whose object is gone; after the first step one of the two
    // entries remains.
    engine::DestroyImmediate(doomed);
    hiddenParent->SetActive(false);
    app->Step();
    EXPECT_EQ(viewManager->OverlayCount(), 1u); // missing entries are dropped before the first frame
    EXPECT_FALSE(viewManager->IsPendingShowView());

    // Active in itself blocks, whatever its parents.
    overlay->SetActive(true);
    // The parent is still inactive here, so the overlay is not visible and blocks all the same.
    EXPECT_TRUE(viewManager->IsPendingShowView());
    overlay->SetActive(false);

    // An alert sets the flag; another writer clearing it lets input through while the alert is still up.
    viewManager->ShowAlertText("hello");
    EXPECT_TRUE(viewManager->IsPendingShowView());
    // The busy state is a single flag and not a count, so one clear undoes it whoever raised it.
    viewManager->SetPendingShowViewStatus(false);
    EXPECT_FALSE(viewManager->IsPendingShowView());
    EXPECT_TRUE(viewManager->GetAlertDialog()->GetGameObject()->ActiveSelf());
}

TEST_F(ViewManagerTest, OperationsOnScreensTheSceneLacksDoNothing) {
    AddView("shop_view"); // the menu's store: not a shop-phase screen
    auto reload = viewManager->ReloadShopView(true);
    // The operation comes back already finished, so code that waits for it does not hang. The
    // calls below have no result to check and pass by returning.
    EXPECT_TRUE(reload.IsDone());
    viewManager->ReloadBattleView(false);
    viewManager->SetNextStepSprite(true);
    viewManager->ShowBattleResult(nullptr);
    viewManager->SetUnRaycastMask(true, true);
    viewManager->ShowTransactionScreen();
    viewManager->HidePetDetail();
    viewManager->HideSellPetUI(true);
}

TEST_F(ViewManagerTest, TheNextScenesViewManagerTakesOver) {
    engine::SceneManager::Register("A", [] { game::ui::ViewManagerPrefab::Build(); });
    engine::SceneManager::Register("B", [] { game::ui::ViewManagerPrefab::Build(); });
    app->LoadScene("A");
    ViewManager* first = ViewManager::Instance();
    ASSERT_NE(first, nullptr);
    // After a scene load the older pointers may refer to destroyed managers, so they are compared
    // but not followed.
    ASSERT_NE(first, viewManager);
    app->LoadScene("B");
    EXPECT_NE(ViewManager::Instance(), nullptr);
    EXPECT_NE(ViewManager::Instance(), first);

    // A second one in the same scene removes itself.
    engine::Ref<ViewManager> duplicate(GameObject::Create("duplicate")->AddComponent<ViewManager>());
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    app->Step();
    EXPECT_FALSE(duplicate);
    EXPECT_NE(ViewManager::Instance(), nullptr);
    // Scene registrations outlive the test, so they are removed here.
    engine::SceneManager::ClearRegistrations();
}

} // namespace
} // namespace shell_tests
