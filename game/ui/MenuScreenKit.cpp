/*
 * Builds the shared pieces of menu screens and carries the steps for leaving a screen, taking
 * Escape and reporting a failed request. The builders return objects already placed under their
 * parent, and the caller adds handlers and content. On the way out, HideThen plays a panel's
 * effect and then calls a function of the same shape as CloseToMainMenu, which closes the screen
 * and asks the ViewManager for the main menu. Nothing is kept here between calls.
 */
#include "game/ui/MenuScreenKit.h"

#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseTweenEffectHandler.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using engine::GameObject;

GameObject* MenuScreenKit::CreateScreenRoot(const std::string& name, engine::Transform* parent) {
    GameObject* root = UiFactory::CreateStretched(name, parent);
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Background);
    return root;
}

NewButton* MenuScreenKit::CreateHeader(engine::Transform* root, const char* titleKey) {
    // Anchored along the parent's whole top edge. The -80 is half of the 160 height, so with a
    // centred pivot the bar's upper side meets that edge; change the two together.
    GameObject* bar = UiFactory::CreateRect("Header", root, {0, 1}, {1, 1}, {0, -80}, {0, 160});
    bar->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.25f});
    UiFactory::CreateLocalizedLabel("Title", bar->GetTransform(), titleKey, 64, ScreenStyle::Gold);
    // A point of no size, 170 in from the bar's left end and halfway up. Centred on it, the
    // 260-wide button runs from 40 to 300.
    GameObject* left =
        UiFactory::CreateRect("BackAnchor", bar->GetTransform(), {0, 0.5f}, {0, 0.5f}, {170, 0}, {0, 0});
    return UiFactory::CreateButton("BackButton", left->GetTransform(),
                                   UiFactory::Localized("mainmenu_back", "Back"), {0, 0}, {260, 100},
                                   ScreenStyle::Button);
}

GameObject* MenuScreenKit::CreateLoadingPanel(engine::Transform* parent) {
    GameObject* panel = UiFactory::CreateStretched("LoadingPanel", parent);
    panel->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim);
    UiFactory::CreateLocalizedLabel("Label", panel->GetTransform(), "loading_network", 48, ScreenStyle::Text);
    panel->SetActive(false);
    return panel;
}

engine::ui::Text* MenuScreenKit::CreateTextArea(const std::string& name, engine::Transform* parent,
                                                engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                                int fontSize, engine::Color color,
                                                engine::world::TextAnchor alignment, bool wrap) {
    engine::ui::Text* text = UiFactory::CreateLabel(name, parent, "", fontSize, color, alignment);
    engine::ui::RectTransform* rect = UiFactory::RT(text->GetGameObject());
    rect->SetAnchors(anchorMin, anchorMax);
    // Negative sizes shrink the label inside its anchors: a 600 by 200 span leaves 560 by 190. The
    // anchors must therefore lie apart on both axes.
    rect->SetSizeDelta({-40, -10});
    text->SetWrap(wrap);
    text->SetRichText(true);
    return text;
}

GameObject* MenuScreenKit::CreateScrollRect(const std::string& name, engine::Transform* parent,
                                            engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                            engine::Vector2 position, engine::Vector2 size, bool horizontal) {
    GameObject* area = UiFactory::CreateRect(name, parent, anchorMin, anchorMax, position, size);
    // Clear but a raycast target: a drag anywhere in the area scrolls it.
    area->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
    area->AddComponent<engine::ui::Mask>();
    auto* scroll = area->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    // The content is attached before CreateScrollArea adds its view component, so that component
    // meets a complete scroll rect.
    GameObject* content = GameObject::CreateWith<engine::ui::RectTransform>("Content", area->GetTransform());
    scroll->SetContent(UiFactory::RT(content));
    return area;
}

void MenuScreenKit::CloseToMainMenu(ViewBase* screen) {
    if (!screen || !screen->GetGameObject()->ActiveSelf()) {
        return;
    }
    // Closing comes first and does not depend on the view manager: without one the screen still
    // closes, but no menu is shown.
    screen->Close();
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowViewByName("main_menu_view");
    }
}

void MenuScreenKit::HideThen(BaseTweenEffectHandler* panel, ViewBase* screen, void (*then)(ViewBase*)) {
    // On this path `then` runs before HideThen returns and gets `screen` unchecked, so it must
    // accept null, as CloseToMainMenu does.
    if (!panel || !panel->GetGameObject()->ActiveSelf()) {
        then(screen);
        return;
    }
    // The callback runs later, when the screen may be gone. The Ref is tested at that moment and
    // `then` is skipped if it is empty.
    engine::Ref<ViewBase> target(screen);
    panel->Hide([target, then] {
        if (target) {
            then(target.Get());
        }
    });
}

// A true result uses up the press, so call it only when ready to act on it.
bool MenuScreenKit::TakeEscape() {
    if (!engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        return false;
    }
    engine::ui::Input::ResetInputAxes();
    return true;
}

void MenuScreenKit::TellFailure(const engine::Component* screen, const char* key) {
    // Tests the whole hierarchy, so a screen under an inactive parent also counts as left.
    if (!screen || !screen->GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowAlertText(key, {}, true);
    }
}

} // namespace game::ui
