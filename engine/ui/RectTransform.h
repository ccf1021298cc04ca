#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::ui {

// A Transform for UI: the rectangle is placed by anchors in the parent's rectangle (fractions),
// a pivot (fraction of its own rectangle), the pivot's offset from the anchors (anchored
// position) and the size beyond the anchors' span (size delta). The local position follows
// the anchored position; moving the object through the Transform API moves the anchored position.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { SetAnchors(v, _anchorMax); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { SetAnchors(_anchorMin, v); }
    // Both anchors at one point.
    void SetAnchors(Vector2 min, Vector2 max) {
        if (min == _anchorMin && max == _anchorMax) {
            return;
        }
        Sync();
        _anchorMin = min;
        _anchorMax = max;
        Changed();
        Sync();
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) {
        if (v == _pivot) {
            return;
        }
        Sync();
        _pivot = v;
        Changed();
        Sync();
    }
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) {
        if (v == _sizeDelta) {
            return;
        }
        Sync();
        _sizeDelta = v;
        Changed();
        Sync();
    }

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const;
    // Sets the size delta so that the rectangle has this size with the current anchors.
    void SetSize(Vector2 size);
    void SetSizeAlong(int axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    // A world point in this rectangle's local space (z dropped).
    Vector2 WorldToLocal(const Vector3& world) const;

    // Brings the local position in line with the anchors after the parent's rectangle changed.
    void Sync() const;
    // Changes whenever the anchors, pivot, size or anchored position change (a move through the
    // Transform API counts once a sync sees it): layout groups check it to redo only what changed.
    unsigned PlacementVersion() const {
        Sync();
        return _placement;
    }

    void Reflect(Visitor& visitor) override;

protected:
    void OnHierarchyChanged() override {
        _castValid = false;
        ++RectEpoch();
    }

private:
    // Rectangles are kept until any rectangle's anchors, pivot, size or parent change anywhere.
    static unsigned& RectEpoch() {
        static unsigned epoch = 1;
        return epoch;
    }
    void Changed() {
        ++_placement;
        ++RectEpoch();
    }
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition;
    // What Sync last wrote, to tell a move through the Transform API from a parent resize.
    mutable Vector2 _appliedReference;
    mutable Vector2 _appliedLocal;
    mutable bool _castValid = false;
    mutable unsigned _placement = 0;
    mutable unsigned _rectEpoch = 0;
    mutable Rect _rect;
    mutable const Transform* _castParent = nullptr;
    mutable const RectTransform* _rectParent = nullptr;
};

MENAGERIE_TYPE(RectTransform, "engine::ui::RectTransform", Transform)

} // namespace engine::ui
