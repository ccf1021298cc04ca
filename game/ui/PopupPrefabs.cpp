/*
 * Assembles the shared popups from code: graphics and texts first, then the dialog component,
 * which receives them through SetParts. The alert and confirm dialogs stand on a full-screen
 * Backdrop and hand its canvas group to the dialog, while the tooltip is only a bubble and the
 * loading panel has its own nearly invisible cover. Captions are looked up once, while building.
 * The builders keep no reference to what they make; the caller gets the dialog component.
 */
#include "game/ui/PopupPrefabs.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LoadingNetwork.h"
#include "game/ui/NewButton.h"
#include "game/ui/TooltipDialog.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::Color;
using engine::GameObject;

namespace {

const Color kDim{0, 0, 0, 0.6f};
const Color kBox{0.15f, 0.17f, 0.23f, 1};
// The same green and red as ScreenStyle's Confirm and Cancel, but separate copies: a change to one
// set does not reach the other.
const Color kConfirm{0.22f, 0.56f, 0.32f, 1};
const Color kCancel{0.62f, 0.24f, 0.22f, 1};
// The texts on the dark box: the toolkit's default text colour is a dark grey that does not show on it.
const Color kBoxText{0.96f, 0.96f, 0.98f, 1};

std::string Text(const char* key, const char* fallback) {
    return UiFactory::Localized(key, fallback);
}

// A full-screen dimmed backdrop that takes the taps, with a canvas group for the fades.
GameObject* Backdrop(const char* name, engine::Transform* parent) {
    GameObject* root = UiFactory::CreateStretched(name, parent);
    root->AddComponent<engine::ui::Image>()->SetColor(kDim);
    root->AddComponent<engine::ui::CanvasGroup>();
    return root;
}

} // namespace

AlertDialog* PopupPrefabs::BuildAlertDialog(engine::Transform* parent) {
    GameObject* root = Backdrop("AlertDialog", parent);
    engine::ui::Image* box = UiFactory::CreateImage("Box", root->GetTransform(), {0, 0}, {900, 460}, kBox);
    // Anchored to the upper 70% of the box and then shrunk by the size delta: 460 * 0.7 = 322,
    // less 40, leaves 282 of height, and 900 less 80 leaves 820 of width. The lower 30% is left
    // for the button.
    GameObject* textArea =
        UiFactory::CreateRect("Content", box->GetTransform(), {0, 0.3f}, {1, 1}, {0, 0}, {-80, -40});
    auto* content = textArea->AddComponent<engine::ui::Text>();
    content->SetFontSize(44);
    content->SetColor(kBoxText);
    content->SetAlignment(engine::world::TextAnchor::MiddleCenter);
    content->SetRaycastTarget(false);
    NewButton* ok = UiFactory::CreateButton("ConfirmButton", box->GetTransform(), Text("popup_ok", "OK"),
                                            {0, -150}, {320, 110}, kConfirm);
    // The button starts hidden by itself, so activating the root does not reveal it. The alert is
    // given its game object and can switch it on from there.
    ok->GetGameObject()->SetActive(false);
    auto* alert = root->AddComponent<AlertDialog>();
    alert->SetParts(content, ok->GetGameObject(), box->GetTransform(),
                    root->GetComponent<engine::ui::CanvasGroup>());
    // Connected here because SetParts passes on only the button's game object, not the NewButton.
    // It has to follow AddComponent, as the listener needs the alert to exist.
    ok->AddOnClickListener(alert, &AlertDialog::OnClose);
    root->SetActive(false);
    return alert;
}

// Unlike the alert, this dialog receives the NewButton components themselves, and no click
// listener is added here.
ConfirmDialog* PopupPrefabs::BuildConfirmDialog(engine::Transform* parent) {
    GameObject* root = Backdrop("ConfirmDialog", parent);
    engine::ui::Image* box = UiFactory::CreateImage("Box", root->GetTransform(), {0, 0}, {1000, 560}, kBox);
    GameObject* titleArea =
        UiFactory::CreateRect("Content", box->GetTransform(), {0, 0.6f}, {1, 1}, {0, -10}, {-80, -20});
    auto* title = titleArea->AddComponent<engine::ui::Text>();
    title->SetFontSize(48);
    title->SetColor(kBoxText);
    title->SetAlignment(engine::world::TextAnchor::MiddleCenter);
    title->SetRaycastTarget(false);
    // Title and description meet at the 0.6 anchor, so they share the box without overlapping: the
    // description gets 0.6 - 0.32 = 0.28 of 560, about 157. Moving one anchor means moving the
    // other.
    GameObject* descriptionArea =
        UiFactory::CreateRect("Description", box->GetTransform(), {0, 0.32f}, {1, 0.6f}, {0, 0}, {-80, 0});
    auto* description = descriptionArea->AddComponent<engine::ui::Text>();
    description->SetFontSize(34);
    description->SetAlignment(engine::world::TextAnchor::MiddleCenter);
    description->SetColor({0.8f, 0.82f, 0.88f, 1});
    description->SetRaycastTarget(false);
    NewButton* yes = UiFactory::CreateButton("YesButton", box->GetTransform(), Text("popup_yes", "Yes"),
                                             {-200, -190}, {300, 110}, kConfirm);
    // The button centres are 400 apart and each button is 300 wide, which leaves a gap of 100
    // between them.
    NewButton* no = UiFactory::CreateButton("NoButton", box->GetTransform(), Text("popup_no", "No"),
                                            {200, -190}, {300, 110}, kCancel);
    auto* confirm = root->AddComponent<ConfirmDialog>();
    confirm->SetParts(title, description, yes, no, box->GetTransform(),
                      root->GetComponent<engine::ui::CanvasGroup>());
    root->SetActive(false);
    return confirm;
}

TooltipDialog* PopupPrefabs::BuildTooltipDialog(engine::Transform* parent) {
    engine::ui::Image* bubble = UiFactory::CreateImage("TooltipDialog", parent, {0, 0}, {460, 170}, kBox);
    // A tooltip must not swallow taps meant for the controls beneath it, so its image takes no
    // raycasts.
    bubble->SetRaycastTarget(false);
    engine::ui::Text* text =
        UiFactory::CreateLabel("Content", bubble->GetTransform(), "", 30, Color::White());
    // On a label stretched over the bubble, the negative size delta is a margin: 460 by 170
    // becomes 430 by 150 for the text.
    UiFactory::RT(text->GetGameObject())->SetSizeDelta({-30, -20});
    auto* tooltip = bubble->GetGameObject()->AddComponent<TooltipDialog>();
    // This bubble has no objects for the last two parts, so they are passed as null.
    tooltip->SetParts(bubble, text, nullptr, nullptr);
    bubble->GetGameObject()->SetActive(false);
    return tooltip;
}

LoadingNetwork* PopupPrefabs::BuildLoadingNetwork(engine::Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("LoadingNetwork", parent);
    root->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.01f}); // takes the taps while waiting
    engine::ui::Image* anim =
        UiFactory::CreateImage("Animation", root->GetTransform(), {0, 0}, {420, 140}, {0, 0, 0, 0.7f});
    UiFactory::CreateLabel("Label", anim->GetTransform(), Text("loading_network", "Loading..."), 40,
                           Color::White());
    // Hidden separately from the root: activating only the root blocks taps without showing the
    // panel, which needs a second activation through the object given to SetMainAnim.
    anim->GetGameObject()->SetActive(false);
    auto* spinner = root->AddComponent<LoadingNetwork>();
    spinner->SetMainAnim(anim->GetGameObject());
    root->SetActive(false);
    return spinner;
}

} // namespace game::ui
