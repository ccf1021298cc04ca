#pragma once

#include "RoadFixture.h"

#include <string>

#include "engine/ui/KeyCode.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/RecyclingView.h"

namespace road_tests {

// The menu screens that the main menu's buttons open, driven like the road: through the main menu, by input
// events, against the local server.
class MenuScreenFixture : public RoadFixture {
protected:
    // From the main menu, a tap on its button until the named screen is shown and the menu closed.
    void OpenFromMenu(const char* button, const char* viewName) {
        ASSERT_TRUE(IsShown(Menu()));
        Tap(Menu(), button);
        ASSERT_TRUE(
            RunUntil([&] { return IsShown(Views()->GetViewByName(viewName)) && !IsShown(Menu()); }, 2))
            << viewName;
    }
    // Back on the main menu and the screen gone, with no quit question (the screen took the Escape).
    void ExpectBackOnMenu(const char* viewName) {
        ASSERT_TRUE(
            RunUntil([&] { return IsShown(Menu()) && !IsShown(Views()->GetViewByName(viewName)); }, 3))
            << viewName;
        Settle(0.2);
        EXPECT_FALSE(IsShown(Views()->GetConfirmDialog()));
    }
    void PressEscape() { input.KeyPress(engine::ui::KeyCode::Escape); }
    bool WaitAlert(const std::string& text, double limit = 10) {
        return RunUntil([&] { return AlertShows(text); }, limit);
    }
    // The shown item views of a list or grid, by data index.
    template <class T> static T* Shown(engine::ui::RecyclingView* view, int index) {
        return view ? dynamic_cast<T*>(view->ShownItem(index)) : nullptr;
    }
    static std::string TextOf(engine::ui::Text* text) { return text ? text->GetText() : "<none>"; }
    static std::string TextOf(engine::Component* root, const std::string& name) {
        engine::GameObject* object = Child(root, name);
        auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

} // namespace road_tests
