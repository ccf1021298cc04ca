#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* ScrollRect::Viewport() const {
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
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 a = vp->WorldToLocal(corners[0]), b = vp->WorldToLocal(corners[2]);
    content = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Rect v, c;
    Bounds(v, c);
    if (c.width <= v.width) {
        return v.x > c.x ? 1.0f : 0.0f;
    }
    return (v.x - c.x) / (c.width - v.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
    Rect v, c;
    Bounds(v, c);
    if (c.height <= v.height) {
        return v.y > c.y ? 1.0f : 0.0f;
    }
    return (v.y - c.y) / (c.height - v.height);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = _content.Get();
    RectTransform* vp = Viewport();
    if (!c || !vp) {
        return;
    }
    Rect v, b;
    Bounds(v, b);
    float viewMin = axis == 0 ? v.x : v.y, viewSize = axis == 0 ? v.width : v.height;
    float contentMin = axis == 0 ? b.x : b.y, contentSize = axis == 0 ? b.width : b.height;
    float wantedMin = viewMin - value * (contentSize - viewSize);
    float shift = wantedMin - contentMin;
    // Viewport-local units to the content's parent space.
    Vector3 p0 = vp->TransformPoint({0, 0, 0}),
            p1 = vp->TransformPoint({axis == 0 ? shift : 0, axis == 1 ? shift : 0, 0});
    Vector3 q0 = c->Parent() ? c->Parent()->InverseTransformPoint(p0) : p0;
    Vector3 q1 = c->Parent() ? c->Parent()->InverseTransformPoint(p1) : p1;
    Vector2 pos = c->AnchoredPosition();
    c->SetAnchoredPosition({pos.x + (q1.x - q0.x), pos.y + (q1.y - q0.y)});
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

void ScrollRect::Clamp() {
    if (_movementType != MovementType::Clamped || !_content) {
        return;
    }
    Rect v, c;
    Bounds(v, c);
    // Content smaller than the viewport rests at the top (vertical) and the left (horizontal).
    float h = HorizontalNormalizedPosition(), vert = VerticalNormalizedPosition();
    if (!_horizontal) {
    } else if (c.width <= v.width) {
        if (c.x != v.x) {
            SetNormalized(0, 0);
        }
    } else if (h < 0 || h > 1) {
        SetNormalized(0, std::clamp(h, 0.0f, 1.0f));
    }
    if (!_vertical) {
    } else if (c.height <= v.height) {
        if (c.y + c.height != v.y + v.height) {
            SetNormalized(1, 1);
        }
    } else if (vert < 0 || vert > 1) {
        SetNormalized(1, std::clamp(vert, 0.0f, 1.0f));
    }
}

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
    _pointerStart = PointerInContentParent(e);
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !_content) {
        return;
    }
    Vector2 now = PointerInContentParent(e);
    Vector2 pos = _content->AnchoredPosition();
    if (_horizontal) {
        pos.x = _contentStart.x + (now.x - _pointerStart.x);
    }
    if (_vertical) {
        pos.y = _contentStart.y + (now.y - _pointerStart.y);
    }
    _content->SetAnchoredPosition(pos);
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!_content) {
        return;
    }
    Vector2 pos = _content->AnchoredPosition();
    if (_vertical) {
        pos.y -= e.scrollDelta.y * _scrollSensitivity;
    } else if (_horizontal) {
        pos.x += e.scrollDelta.y * _scrollSensitivity;
    }
    if (_horizontal && _vertical) {
        pos.x += e.scrollDelta.x * _scrollSensitivity;
    }
    _content->SetAnchoredPosition(pos);
    Clamp();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = _content.Get();
    if (!c) {
        return;
    }
    if (!_dragging) {
        Clamp();
    }
    Vector2 pos = c->AnchoredPosition(), size = c->Size();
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
    visitor.Field("scrollSensitivity", _scrollSensitivity);
}

} // namespace engine::ui
