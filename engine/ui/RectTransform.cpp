/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the anchored position and the
 * Transform's local position in agreement. Sizes come down from the parent through GetRect, cached
 * under an epoch that all rectangles share. Sync settles positions: it compares the local position
 * with the one last applied to tell an outside move from a changed anchor reference.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

Rect RectTransform::ParentRect() const {
    // The cast is remembered per parent: rectangles are asked for many times a frame.
    if (!_castValid || Parent() != _castParent) {
        _castValid = true;
        _castParent = Parent();
        _rectParent = dynamic_cast<const RectTransform*>(_castParent);
    }
    // Under a parent that is no RectTransform, the anchors work on a default Rect.
    return _rectParent ? _rectParent->GetRect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    // The pivot picks the point within the anchors' span: a parent starting at x = -200 with width
    // 400, anchors 0 and 1 and pivot 0.25 give -100.
    return {p.x + p.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            p.y + p.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

void RectTransform::Sync() const {
    Vector2 ref = AnchorReference();
    Vector3 lp = LocalPosition();
    // An outside move is measured from the old reference, since the parent may have changed too.
    // With reference 50 and applied 60, a move to 70 makes the anchored position 20; a new
    // reference of 100 then puts the object at 120.
    if (lp.x != _appliedLocal.x || lp.y != _appliedLocal.y) {
        _anchoredPosition = {lp.x - _appliedReference.x, lp.y - _appliedReference.y};
        ++_placement; // moved through the Transform API
    }
    _appliedReference = ref;
    _appliedLocal = ref + _anchoredPosition;
    if (lp.x != _appliedLocal.x || lp.y != _appliedLocal.y) {
        const_cast<RectTransform*>(this)->SetLocalPosition({_appliedLocal.x, _appliedLocal.y, lp.z});
    }
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    if (!(v == _anchoredPosition)) {
        ++_placement;
    }
    _anchoredPosition = v;
    Vector2 ref = AnchorReference();
    _appliedReference = ref;
    _appliedLocal = ref + v;
    SetLocalPosition({_appliedLocal.x, _appliedLocal.y, LocalPosition().z});
}

Rect RectTransform::GetRect() const {
    // The stored epoch starts at 0 and the shared one at 1, so the first call computes.
    if (_rectEpoch == RectEpoch()) {
        return _rect;
    }
    Rect p = ParentRect();
    // A parent width of 400, anchors 0 and 1 and a size delta of -20 give 380; with pivot 0.5 the
    // rectangle starts at -190.
    float w = p.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = p.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    _rect = Rect(-_pivot.x * w, -_pivot.y * h, w, h);
    _rectEpoch = RectEpoch();
    return _rect;
}

Vector2 RectTransform::Size() const {
    Rect r = GetRect();
    return {r.width, r.height};
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeAlong(0, size.x);
    SetSizeAlong(1, size.y);
}

// Solves GetRect's formula for the size delta; an axis other than 0 means height.
void RectTransform::SetSizeAlong(int axis, float size) {
    Sync();
    Rect p = ParentRect();
    if (axis == 0) {
        _sizeDelta.x = size - p.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - p.height * (_anchorMax.y - _anchorMin.y);
    }
    Changed();
    Sync();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Sync();
    Rect r = GetRect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    bool rotated = false;
    // One rotated ancestor is enough to tilt the rectangle, so the walk climbs until it finds one
    // or passes the root.
    for (const Transform* t = this; t && !rotated; t = t->Parent()) {
        const Vector3& e = t->LocalEulerAngles();
        rotated = e.x != 0 || e.y != 0 || e.z != 0;
    }
    if (!rotated) {
        // Without rotation the rectangle stays axis-aligned: two corners give the other two.
        out[1] = {out[0].x, out[2].y, out[0].z};
        out[3] = {out[2].x, out[0].y, out[0].z};
        return;
    }
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Vector2 RectTransform::WorldToLocal(const Vector3& world) const {
    Sync();
    Vector3 p = InverseTransformPoint(world);
    return {p.x, p.y};
}

void RectTransform::Reflect(Visitor& visitor) {
    Transform::Reflect(visitor);
    visitor.Field("anchorMin", _anchorMin);
    visitor.Field("anchorMax", _anchorMax);
    visitor.Field("pivot", _pivot);
    visitor.Field("sizeDelta", _sizeDelta);
    visitor.Field("anchoredPosition", _anchoredPosition);
    // Reading fills the fields without the setters, so the cached rectangles must be dropped here.
    if (visitor.IsReading()) {
        Changed();
        // The stored local position and anchored position agree; keep them so on the next sync.
        Vector3 lp = LocalPosition();
        _appliedLocal = {lp.x, lp.y};
        _appliedReference = _appliedLocal - _anchoredPosition;
    }
}

} // namespace engine::ui
