#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Scales a canvas so that a layout made for the reference resolution (1920x1080 landscape)
// fits the screen: the factor blends the width and height ratios (0 width, 1 height) geometrically.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m; }
    float ScaleFactor() const;
    void Reflect(Visitor& visitor) override;

private:
    Vector2 _referenceResolution{1920, 1080};
    float _match = 0.5f;
};

MENAGERIE_TYPE(CanvasScaler, "engine::ui::CanvasScaler", Component)

} // namespace engine::ui
