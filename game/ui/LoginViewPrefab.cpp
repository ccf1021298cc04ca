/*
 * Builds the login screen as a tree of objects and passes the pieces that change at run time to
 * the controller through its Parts struct. The waiting overlay and the black frame are created
 * after the other children so that they lie over them. The controller joins the root once all the
 * parts exist, then the listeners are bound to it. The root is switched off last, so the caller
 * receives an inactive screen and decides when to open it.
 */
#include "game/ui/LoginViewPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/LoginViewController.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::world::TextAnchor;

LoginViewController* LoginViewPrefab::Build(engine::Transform* parent, AlertDialog* maintenanceDialog) {
    GameObject* root = UiFactory::CreateStretched("LoginView", parent);
    // The background takes a tap anywhere on the screen.
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Background);
    engine::Transform* area = root->GetTransform();

    engine::ui::Image* band =
        UiFactory::CreateImage("TitleBand", area, {0, 180}, {1920, 300}, ScreenStyle::Panel);
    // The band lies over the background, so it has to let taps through; otherwise a tap on the
    // title would stop here.
    band->SetRaycastTarget(false);
    engine::ui::Text* title = UiFactory::CreateLocalizedLabel("Title", band->GetTransform(), "loading_title",
                                                              130, ScreenStyle::Gold);
    // Anchors are fractions of the band: of its 300 units the title takes the upper 210 and the
    // subtitle the lower 96.
    UiFactory::RT(title->GetGameObject())->SetAnchors({0, 0.3f}, {1, 1});
    engine::ui::Text* subtitle = UiFactory::CreateLocalizedLabel("Subtitle", band->GetTransform(),
                                                                 "login_subtitle", 40, ScreenStyle::SoftText);
    UiFactory::RT(subtitle->GetGameObject())->SetAnchors({0, 0}, {1, 0.32f});

    engine::ui::Text* tap =
        UiFactory::CreateLocalizedLabel("TapToPlay", area, "loading_tap_to_play", 64, ScreenStyle::Text);
    UiFactory::RT(tap->GetGameObject())->SetAnchors({0, 0.22f}, {1, 0.34f});

    NewButton* browser = UiFactory::CreateButton(
        "BrowserLoginButton", area, UiFactory::Localized("login_browser_button", "Log in with your account"),
        {0, -390}, {620, 110}, ScreenStyle::Button);
    // It has the same place and size as the browser button, so the two must not be shown together.
    NewButton* store =
        UiFactory::CreateButton("StoreLoginButton", area, "", {0, -390}, {620, 110}, ScreenStyle::Button);
    store->GetGameObject()->SetActive(false); // no store account on this platform

    engine::ui::Text* version =
        UiFactory::CreateLabel("Version", area, "", 30, ScreenStyle::SoftText, TextAnchor::LowerRight);
    // A negative size delta makes the label 40 narrower and 24 lower than its anchors span, which
    // keeps the text off the screen's edge.
    UiFactory::RT(version->GetGameObject())->SetSizeDelta({-40, -24});

    // Over everything while a login runs: it takes the taps, and during a browser login offers a way out.
    GameObject* waiting = UiFactory::CreateStretched("LoadingWaitingView", area);
    waiting->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim);
    UiFactory::CreateLocalizedLabel("Label", waiting->GetTransform(), "login_logging_in", 56,
                                    ScreenStyle::Text);
    NewButton* cancel = UiFactory::CreateButton("CancelButton", waiting->GetTransform(),
                                                UiFactory::Localized("login_cancel", "Cancel"), {0, -200},
                                                {360, 110}, ScreenStyle::Cancel);
    // The button has its own switch inside the overlay: a login that cannot be cancelled shows the
    // overlay alone.
    cancel->GetGameObject()->SetActive(false);
    waiting->SetActive(false);

    GameObject* black = UiFactory::CreateStretched("BlackFrame", area);
    black->AddComponent<engine::ui::Image>()->SetColor(engine::Color::Black());
    auto* blackGroup = black->AddComponent<engine::ui::CanvasGroup>();
    // Alpha 0 and inactive are two separate states; a fade has to activate the object as well as
    // raise the alpha.
    blackGroup->SetAlpha(0);
    black->SetActive(false);

    auto* login = root->AddComponent<LoginViewController>();
    login->SetViewName("login_view");
    LoginViewController::Parts parts;
    parts.waxButton = browser;
    parts.storeButton = store;
    // These two flags agree with the buttons above: the browser login is on, and the hidden store
    // button gets no listener below.
    parts.waxLogin = true;
    parts.storeLogin = false;
    parts.loadingWattingView = waiting;
    parts.cancelBrowserButton = cancel;
    parts.versionDisplayTxt = version;
    parts.tapToPlayTxt = tap;
    parts.blackFrameCanvas = blackGroup;
    parts.maintenanceDialog = maintenanceDialog;
    login->SetParts(parts);
    browser->AddOnClickListener(login, &LoginViewController::OnPlaformLogin);
    cancel->AddOnClickListener(login, &LoginViewController::OnCancelBrowserLogin);
    root->SetActive(false);
    return login;
}

} // namespace game::ui
