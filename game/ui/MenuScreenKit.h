#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

class BaseTweenEffectHandler;
class NewButton;
class ViewBase;

// What the menu screens opened from the main menu share: their prefab pieces (the screen's root, the title
// bar with its back button, the waiting panel, a scrolling area) and two runtime rules (Escape taken once, a
// failed request told to the player).
class MenuScreenKit {
public:
    // A full-screen root with the menus' background; it takes the taps meant for what lies below.
    static engine::GameObject* CreateScreenRoot(const std::string& name, engine::Transform* parent);
    // The top bar: the localized title and a "BackButton" on its left.
    static NewButton* CreateHeader(engine::Transform* root, const char* titleKey);
    // "LoadingPanel", inactive: dims its parent and says that it is loading, taking the taps meant for what
    // it covers. Screens put it over their content, not over their back button, so the way back stays open
    // while a request runs.
    static engine::GameObject* CreateLoadingPanel(engine::Transform* parent);
    // A scrolling area placed by anchors (a mask, a scroll rect and its content) with the view component V
    // added to it: a list or grid view, scrolling vertically unless `horizontal`.
    template <class V>
    static V* CreateScrollArea(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size,
                               bool horizontal = false) {
        engine::GameObject* area =
            CreateScrollRect(name, parent, anchorMin, anchorMax, position, size, horizontal);
        return area->AddComponent<V>();
    }

    // A label filling the given anchors of its parent (with a margin), wrapping when `wrap`.
    static engine::ui::Text* CreateTextArea(const std::string& name, engine::Transform* parent,
                                            engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                            int fontSize, engine::Color color,
                                            engine::world::TextAnchor alignment, bool wrap = true);
    // A row (or column) that places its children by their own sizes, `spacing` apart.
    template <class Layout>
    static Layout* AddLine(engine::GameObject* object, float spacing, engine::world::TextAnchor alignment) {
        auto* layout = object->AddComponent<Layout>();
        layout->SetSpacing(spacing);
        layout->SetChildAlignment(alignment);
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        return layout;
    }

    // Shows `count` items in a list or grid view: the first time it is set up with the item callback, later
    // the count is set with the scroll position reset and the shown items are asked for again.
    template <class View, class Callback> static void ShowItems(View* view, int count, Callback&& provide) {
        if (!view) {
            return;
        }
        if (view->IsInitialized()) {
            view->SetItemCount(count, true);
            view->RefreshShownItems();
        } else {
            view->Initialize(count, std::forward<Callback>(provide));
        }
    }

    // Closes the screen and shows the main menu; nothing when the screen is closed already (a second back
    // press, or one that lands while the screen's hide effect runs).
    static void CloseToMainMenu(ViewBase* screen);
    // Plays the panel's hide effect, which deactivates it, then runs `then`; runs it at once when the panel
    // is not shown (a panel whose data never came).
    static void HideThen(BaseTweenEffectHandler* panel, ViewBase* screen, void (*then)(ViewBase*));

    // Escape was pressed this frame; it is then hidden from the handlers that run after this one (the screen
    // opened in its place must not see the same press).
    static bool TakeEscape();
    // Tells the player that the screen's request failed, with the text of the key, unless the screen was left
    // meanwhile. The alert closes by itself or by a tap.
    static void TellFailure(const engine::Component* screen, const char* key);

private:
    static engine::GameObject* CreateScrollRect(const std::string& name, engine::Transform* parent,
                                                engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                                engine::Vector2 position, engine::Vector2 size,
                                                bool horizontal);
};

} // namespace game::ui
