/*
 * Builds small canvas and panel trees for the UI tests and logs the events that reach their
 * objects. The handler components append "Name.Event" strings to one log, which a test reads and
 * empties through TakeCalls. That log outlives a single test, so a test that compares events
 * should empty it before it sends its input.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_tests {

// A static local of an inline function is one object for the whole program, so test files that
// include this header share the same log.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> log;
    return log;
}
// The plain auto makes a copy although Calls returns a reference; without it the clear would empty
// the result too.
inline std::vector<std::string> TakeCalls() {
    auto out = Calls();
    Calls().clear();
    return out;
}

// Writes every UI event it gets as "Name.Event".
class Recorder : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler,
                 public engine::ui::IDropHandler {
public:
    // The name is read when the event arrives, so renaming an object changes its later entries. A
    // click on "Icon" is logged as "Icon.Click".
    void Write(const char* what) { Calls().push_back(GetGameObject()->Name() + "." + what); }
    void OnPointerDown(engine::ui::PointerEventData&) override { Write("Down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Write("Up"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { Write("Click"); }
    void OnPointerEnter(engine::ui::PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(engine::ui::PointerEventData&) override { Write("Exit"); }
    void OnBeginDrag(engine::ui::PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(engine::ui::PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(engine::ui::PointerEventData&) override { Write("EndDrag"); }
    void OnDrop(engine::ui::PointerEventData&) override { Write("Drop"); }
};

// Only some handler kinds, to test the nearest-handler rules.
class ClickOnly : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData&) override {
        Calls().push_back(GetGameObject()->Name() + ".Click");
    }
};
class DownOnly : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData&) override {
        Calls().push_back(GetGameObject()->Name() + ".Down");
    }
};
// Takes no begin-drag event, so a drag on it logs Drag and EndDrag entries without a BeginDrag
// before them.
class DragOnly : public engine::Component,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
public:
    void OnDrag(engine::ui::PointerEventData&) override {
        Calls().push_back(GetGameObject()->Name() + ".Drag");
    }
    void OnEndDrag(engine::ui::PointerEventData&) override {
        Calls().push_back(GetGameObject()->Name() + ".EndDrag");
    }
};
class DropOnly : public engine::Component, public engine::ui::IDropHandler {
public:
    void OnDrop(engine::ui::PointerEventData&) override {
        Calls().push_back(GetGameObject()->Name() + ".Drop");
    }
};
class EnterExitOnly : public engine::Component,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler {
public:
    void OnPointerEnter(engine::ui::PointerEventData&) override {
        Calls().push_back(GetGameObject()->Name() + ".Enter");
    }
    void OnPointerExit(engine::ui::PointerEventData&) override {
        Calls().push_back(GetGameObject()->Name() + ".Exit");
    }
};

inline engine::ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* o = engine::GameObject::CreateWith<engine::ui::RectTransform>(name);
    auto* c = o->AddComponent<engine::ui::Canvas>();
    c->SetSortingOrder(sortingOrder);
    // Brings the root rectangle up to date at once, so tests can place, measure and hit panels
    // before the first frame step.
    c->UpdateRootTransform();
    return c;
}

// A panel of the given size whose centre sits at (x, y) in the parent's rectangle, measured
// from the parent's bottom-left corner (for a canvas at scale 1: screen pixels).
inline engine::GameObject* MakePanel(const std::string& name, engine::Transform* parent, float x, float y,
                                     float w, float h, bool image = true) {
    auto* o = engine::GameObject::CreateWith<engine::ui::RectTransform>(name, parent);
    // The cast is unchecked and holds because the object was created with a RectTransform just
    // above.
    auto* rt = static_cast<engine::ui::RectTransform*>(o->GetTransform());
    // With both anchors on the parent's bottom-left corner nothing stretches: the size delta is
    // the full size and the position counts from that corner. A 10 x 10 panel at (20, 20) covers
    // 15 to 25 on both axes.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    // The image is what a pointer can hit; pass false for a plain container that should not take
    // presses itself.
    if (image) {
        o->AddComponent<engine::ui::Image>();
    }
    return o;
}

// Shorthand for objects made with a RectTransform. The cast is not checked, so an object with
// another kind of transform must not be passed.
inline engine::ui::RectTransform* RT(engine::GameObject* o) {
    return static_cast<engine::ui::RectTransform*>(o->GetTransform());
}

} // namespace ui_tests
