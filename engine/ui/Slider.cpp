/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle. Every
 * change of value by a setter or the pointer goes through Set, which limits it, redraws and then
 * notifies. Pointer input takes the reverse path of the drawing: position to fraction, fraction to
 * value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Slider::SetMinValue(float v) {
    _minValue = v;
    // Set returns early when the value still fits, yet its place in the range has moved, so the
    // visuals are updated separately. With value 0.5 and max 1, changing min from 0 to -1 moves
    // the fraction from 0.5 to 0.75.
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (_maxValue == _minValue) {
        return 0;
    }
    return Mathf::Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(_minValue + (_maxValue - _minValue) * Mathf::Clamp01(v));
}

void Slider::Set(float v, bool notify) {
    // Min may be larger than max, but std::clamp needs its bounds in order.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    if (_wholeNumbers) {
        v = std::round(v);
    }
    if (v == _value) {
        return;
    }
    _value = v;
    // The visuals come before the event, so listeners find the slider already showing the new
    // value.
    UpdateVisuals();
    if (notify) {
        _onValueChanged.Invoke(_value);
    }
}

// Anchors are fractions of the parent's rectangle, so the parts follow its size without another
// update. At a fraction of 0.25 from right to left, the fill spans 0.75 to 1 and the handle sits
// at 0.75.
void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool reverse = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    int axis =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    auto set = [&](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        if (reverse) {
            set(mn, 1 - n);
        } else {
            set(mx, n);
        }
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        set(mn, reverse ? 1 - n : n);
        set(mx, reverse ? 1 - n : n);
        handle->SetAnchors(mn, mx);
    }
}

// Measures against the parent of the handle, or of the fill when there is no handle, because that
// is the rectangle their anchors refer to. The slider's own rectangle is the fallback.
void Slider::SetFromPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    if (RectTransform* r = _handleRect ? _handleRect.Get() : _fillRect.Get()) {
        area = dynamic_cast<RectTransform*>(r->Parent());
    }
    if (!area) {
        area = dynamic_cast<RectTransform*>(GetTransform());
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!area || !canvas) {
        return;
    }
    Vector2 local = area->WorldToLocal(canvas->RootCanvas()->ScreenToWorld(e.position));
    Rect r = area->GetRect();
    bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    float t = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom) {
        t = 1 - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call comes first and unconditionally, so the pressed flag is tracked even while the
    // slider is not interactable.
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left && IsInteractable()) {
        SetFromPointer(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsInteractable()) {
        SetFromPointer(e);
    }
}

void Slider::OnEnable() {
    // Fields filled in through Reflect bypass the setters, so the anchors are brought in line
    // here.
    UpdateVisuals();
}

void Slider::Reflect(Visitor& visitor) {
    Selectable::Reflect(visitor);
    visitor.Field("minValue", _minValue);
    visitor.Field("maxValue", _maxValue);
    visitor.Field("wholeNumbers", _wholeNumbers);
    visitor.Field("value", _value);
    visitor.Field("direction", _direction);
    visitor.Field("fillRect", _fillRect);
    visitor.Field("handleRect", _handleRect);
}

} // namespace engine::ui
