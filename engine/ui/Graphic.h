#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Something drawn in a canvas over its RectTransform; a raycast target is hit by the pointer.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // Tint a selectable applies for its state (normal, hovered, pressed, disabled).
    const Color& StateTint() const { return _stateTint; }
    void SetStateTint(const Color& c) { _stateTint = c; }
    Color DrawColor() const {
        return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b,
                _color.a * _stateTint.a};
    }

    RectTransform* GetRectTransform() const;
    // The root canvas this graphic is drawn in; none outside a canvas.
    Canvas* GetCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

private:
    Color _color;
    bool _raycastTarget = true;
    Color _stateTint;
};

MENAGERIE_TYPE(Graphic, "engine::ui::Graphic", Component)

} // namespace engine::ui
