#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"

namespace game::ui {

// The pet index's swipe area: while dragged it reports how far the pointer is from where the drag was
// pressed, and at the drag's end which way it went (no minimum distance).
class PetTagDragSwipe : public engine::Component,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    engine::Event<> _onDragRight;
    engine::Event<> _onDragLeft;
    // Press x minus the pointer's x, every frame while dragging.
    engine::Event<float> _onDragging;

    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    float _startX = 0;
    bool _isDragging = false;
    float _difference = 0;
};

MENAGERIE_TYPE(PetTagDragSwipe, "game::ui::PetTagDragSwipe", engine::Component)

} // namespace game::ui
