#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Values are stored as numbers: new kinds go at the end.
enum class MovementType { Unrestricted, Clamped, Elastic };

// A content rectangle dragged (or wheel-scrolled) inside a viewport, along the enabled axes.
// Normalized positions run 0 to 1: horizontal 0 is the left end, vertical 1 is the top end;
// content smaller than the viewport rests at the left and the top.
// Movement: unrestricted goes anywhere; clamped stops at the ends; elastic lets a drag pull past
// an end against a growing resistance and springs back (in about `elasticity` seconds) on release.
// With inertia, released content glides on at the drag's speed, which decays by the deceleration
// rate (the fraction of speed left after one second). Scroll sensitivity is pixels per wheel step.
// Motion runs on unscaled time; onValueChanged fires after LateUpdate when the content moved.
// Defaults: clamped, no inertia (deceleration 0.135 once on), elasticity 0.1 s, 30 pixels a step.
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
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds < 0 ? 0 : seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate < 0 ? 0 : (rate > 1 ? 1 : rate); }
    bool IsDragging() const { return _dragging; }
    // Content units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }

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
    // Content and viewport bounds in the space of the content's anchored position.
    void Bounds(Rect& view, Rect& content) const;
    void SetNormalized(int axis, float v);
    // How far the content, moved by delta, must go back to rest within the viewport's ends.
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 PointerInContentParent(const PointerEventData& e) const;
    void Move(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    float _scrollSensitivity = 30;
    float _elasticity = 0.1f;
    bool _inertia = false;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
    Vector2 _velocity;
    bool _hasPrevious = false;
    Vector2 _previous;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    bool _hasLast = false;
    Vector2 _lastPosition;
    Vector2 _lastSize;
    Event<Vector2> _onValueChanged;
};

MENAGERIE_TYPE(ScrollRect, "engine::ui::ScrollRect", Component)

} // namespace engine::ui
