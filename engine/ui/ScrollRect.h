#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Clamped };

// A content rectangle dragged (or wheel-scrolled) inside a viewport, along the enabled axes.
// Normalized positions run 0 to 1: horizontal 0 is the left end, vertical 1 is the top end.
// onValueChanged fires after Update when the content moved.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport; its own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType m) { _movementType = m; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float s) { _scrollSensitivity = s; }
    bool IsDragging() const { return _dragging; }

    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);

    Event<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void Reflect(Visitor& visitor) override;

private:
    // Content and viewport bounds in the viewport's local space.
    void Bounds(Rect& view, Rect& content) const;
    void SetNormalized(int axis, float v);
    void Clamp();
    Vector2 PointerInContentParent(const PointerEventData& e) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    float _scrollSensitivity = 30;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    bool _hasLast = false;
    Vector2 _lastPosition;
    Vector2 _lastSize;
    Event<Vector2> _onValueChanged;
};

MENAGERIE_TYPE(ScrollRect, "engine::ui::ScrollRect", Component)

} // namespace engine::ui
