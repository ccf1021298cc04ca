/*
 * Moves a content rectangle behind a viewport by drag, wheel, glide or normalized position. The
 * input handlers and LateUpdate propose a content position, CalculateOffset gives the correction
 * that brings it back within the ends, and Move writes the result on the enabled axes. Distances
 * are taken in the space of the content's parent, where the anchored position moves. LateUpdate
 * also samples the drag speed for the glide after release and reports changes at most once a
 * frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// All four corners count, because the rectangle may be rotated relative to the space; the first
// one seeds the bounds. A null space means world space.
Rect BoundsIn(const Transform* space, const RectTransform* rt) {
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = space ? space->InverseTransformPoint(corners[i]) : corners[i];
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// The part of a pull past an end that shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result stays below the view size: a pull of 100 over a view of 200 gives (1 - 1 / 1.275)
    // * 200, about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards the target that ends there in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a positive step, so a long frame cannot
    // blow up the spring.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step passed the target from either side; it then lands there and stops instead
    // of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

} // namespace

RectTransform* ScrollRect::Viewport() const {
    // The object's own rectangle serves when no viewport is set.
    if (RectTransform* v = _viewport.Get()) {
        return v;
    }
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::Bounds(Rect& view, Rect& content) const {
    RectTransform* vp = Viewport();
    RectTransform* c = _content.Get();
    view = vp ? vp->GetRect() : Rect();
    content = view;
    if (!vp || !c) {
        return;
    }
    view = BoundsIn(c->Parent(), vp);
    content = BoundsIn(c->Parent(), c);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Rect v, c;
    Bounds(v, c);
    // Content that fits leaves no range to divide by, so it reads as one end or the other.
    if (c.width <= v.width) {
        return v.x > c.x ? 1.0f : 0.0f;
    }
    // Content 1000 wide starting 200 left of a view 200 wide gives 200 / 800 = 0.25.
    return (v.x - c.x) / (c.width - v.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
    Rect v, c;
    Bounds(v, c);
    if (c.height <= v.height) {
        return v.y > c.y ? 1.0f : 0.0f;
    }
    // 0 is the bottom and 1 the top, because y grows upwards.
    return (v.y - c.y) / (c.height - v.height);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = _content.Get();
    if (!c || !Viewport()) {
        return;
    }
    Rect v, b;
    Bounds(v, b);
    float viewMin = axis == 0 ? v.x : v.y, viewSize = axis == 0 ? v.width : v.height;
    float contentMin = axis == 0 ? b.x : b.y, contentSize = axis == 0 ? b.width : b.height;
    // Reverses the normalized formula: with a view of 200 from 0 and content of 1000, 0.25 wants
    // the content to start at -200. The value is not clamped, and the axis is moved even if
    // scrolling on it is off.
    float shift = viewMin - value * (contentSize - viewSize) - contentMin;
    Vector2 pos = c->AnchoredPosition();
    (axis == 0 ? pos.x : pos.y) += shift;
    c->SetAnchoredPosition(pos);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalized(0, v);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalized(1, v);
}
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
}

// Gives the correction that would bring the content back to its ends after a move by delta,
// without moving it. Content 1000 wide that would start at 30 in a view from 0 to 200 gets x =
// -30. Disabled axes and unrestricted movement get no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !_content) {
        return offset;
    }
    Rect v, c;
    Bounds(v, c);
    c.x += delta.x;
    c.y += delta.y;
    if (_horizontal) {
        if (c.width <= v.width) {
            offset.x = v.x - c.x; // smaller content rests at the left
        } else if (c.x > v.x) {
            offset.x = v.x - c.x;
        } else if (c.x + c.width < v.x + v.width) {
            offset.x = v.x + v.width - (c.x + c.width);
        }
    }
    if (_vertical) {
        float top = c.y + c.height, viewTop = v.y + v.height;
        if (c.height <= v.height) {
            offset.y = viewTop - top; // and at the top
        } else if (top < viewTop) {
            offset.y = viewTop - top;
        } else if (c.y > v.y) {
            offset.y = v.y - c.y;
        }
    }
    return offset;
}

// Callers must have checked that there is content. Skipping an unchanged position avoids a
// needless write to the transform.
void ScrollRect::Move(Vector2 position) {
    RectTransform* c = _content.Get();
    Vector2 now = c->AnchoredPosition();
    if (!_horizontal) {
        position.x = now.x;
    }
    if (!_vertical) {
        position.y = now.y;
    }
    if (position.x != now.x || position.y != now.y) {
        c->SetAnchoredPosition(position);
    }
}

// The parent's space holds still during a drag, while the content's own would move along under the
// pointer. Without content or a canvas the screen position is returned as it is.
Vector2 ScrollRect::PointerInContentParent(const PointerEventData& e) const {
    RectTransform* c = _content.Get();
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!c || !canvas) {
        return e.position;
    }
    Vector3 world = canvas->RootCanvas()->ScreenToWorld(e.position);
    Vector3 local = c->Parent() ? c->Parent()->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !_content) {
        return;
    }
    _dragging = true;
    _velocity = {};
    // Each drag step is worked out from these two start points, so the resistance past an end does
    // not add up from step to step.
    _pointerStart = PointerInContentParent(e);
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !_content) {
        return;
    }
    Vector2 now = PointerInContentParent(e);
    Vector2 position = _contentStart + (now - _pointerStart);
    Vector2 current = _content->AnchoredPosition();
    Vector2 offset = CalculateOffset(position - current);
    // This puts the content exactly at the end it passed; elastic movement then gives back a part.
    // Pulled 100 too far right in a view of 200, the offset is -100, and subtracting about -43
    // leaves the content 43 past the end.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // Past an end the content follows the pointer less and less.
        Rect v, c;
        Bounds(v, c);
        if (offset.x != 0) {
            position.x -= RubberDelta(offset.x, v.width);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, v.height);
        }
    }
    Move(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!_content) {
        return;
    }
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y; // a wheel turned up moves the view up, the content down
    // With horizontal scrolling alone, the stronger wheel direction drives x. The vertical part is
    // negated again, so a wheel turned up moves the content right, towards its start.
    if (_vertical && !_horizontal) {
        delta.x = 0;
    } else if (_horizontal && !_vertical) {
        // One axis: the wheel scrolls along it, as before.
        delta = {std::fabs(delta.x) > std::fabs(delta.y) ? delta.x : -delta.y, 0};
    }
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may pass the end here; LateUpdate springs it back.
    if (_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - _content->AnchoredPosition());
    }
    Move(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c) {
        return;
    }
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && dt > 0 && (offset.x != 0 || offset.y != 0 || _velocity.x != 0 || _velocity.y != 0)) {
        Vector2 position = c->AnchoredPosition();
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&_velocity.x, &_velocity.y};
        const float off[2] = {offset.x, offset.y};
        const bool axes[2] = {_horizontal, _vertical};
        // The order of the cases matters: an elastic axis past its end springs back even without
        // inertia, and the glide applies only otherwise. The glide's rate is the share of speed
        // kept per second, whatever the frame rate: a rate of 0.25 over half a second turns 400
        // into 200. Speeds below 1 are cut to 0 so that the motion ends.
        for (int axis = 0; axis < 2; ++axis) {
            if (!axes[axis]) {
                *vel[axis] = 0;
            } else if (_movementType == MovementType::Elastic && off[axis] != 0) {
                *pos[axis] = SmoothDamp(*pos[axis], *pos[axis] + off[axis], *vel[axis], _elasticity, dt);
                if (std::fabs(*vel[axis]) < 1) {
                    *vel[axis] = 0;
                }
            } else if (_inertia) {
                *vel[axis] *= std::pow(_decelerationRate, dt);
                if (std::fabs(*vel[axis]) < 1) {
                    *vel[axis] = 0;
                }
                *pos[axis] += *vel[axis] * dt;
            } else {
                *vel[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            Vector2 back = CalculateOffset(position - c->AnchoredPosition());
            position += back;
            // Stopped by an end: nothing left to glide.
            if (back.x != 0) {
                _velocity.x = 0;
            }
            if (back.y != 0) {
                _velocity.y = 0;
            }
        }
        Move(position);
    }
    Vector2 pos = c->AnchoredPosition(), size = c->Size();
    // A previous position is needed, or the first frame would yield a false speed. The newest
    // sample weighs dt * 10, so from 0.1 seconds up it replaces the old speed entirely.
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        // The speed the content would keep on release, smoothed over the last frames.
        Vector2 now = (pos - _previous) / dt;
        _velocity = Vector2::Lerp(_velocity, now, std::min(1.0f, dt * 10));
    }
    _hasPrevious = true;
    _previous = pos;
    // The first frame only records the state. Later the new values are stored before the listeners
    // run, so a move made by a listener is noticed on the next frame.
    if (_hasLast && (pos.x != _lastPosition.x || pos.y != _lastPosition.y || size.x != _lastSize.x ||
                     size.y != _lastSize.y)) {
        _lastPosition = pos;
        _lastSize = size;
        _onValueChanged.Invoke(NormalizedPosition());
        return;
    }
    _hasLast = true;
    _lastPosition = pos;
    _lastSize = size;
}

void ScrollRect::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("content", _content);
    visitor.Field("viewport", _viewport);
    visitor.Field("horizontal", _horizontal);
    visitor.Field("vertical", _vertical);
    visitor.Field("movementType", _movementType);
    visitor.Field("elasticity", _elasticity);
    visitor.Field("inertia", _inertia);
    visitor.Field("decelerationRate", _decelerationRate);
    visitor.Field("scrollSensitivity", _scrollSensitivity);
}

} // namespace engine::ui
