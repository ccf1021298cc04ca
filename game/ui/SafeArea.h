#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace game::ui {

// Keeps its rectangle's anchors inside the screen's safe area, each axis limited further to a fraction of
// the screen (or, with the axis switched off, spanning the whole screen).
class SafeArea : public engine::Component {
public:
    bool Horizontal() const { return isHorizontal; }
    void SetHorizontal(bool on) { isHorizontal = on; }
    engine::Vector2 HorizontalDimension() const { return horizontalDimension; }
    void SetHorizontalDimension(engine::Vector2 d) { horizontalDimension = d; }
    bool IsVertical() const { return isVertical; }
    void SetIsVertical(bool on) { isVertical = on; }
    engine::Vector2 VerticalDimension() const { return verticalDimension; }
    void SetVerticalDimension(engine::Vector2 d) { verticalDimension = d; }

    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    bool isHorizontal = true;
    engine::Vector2 horizontalDimension{0, 1};
    bool isVertical = true;
    engine::Vector2 verticalDimension{0, 1};
    engine::Ref<engine::ui::RectTransform> cachedRectTransform;
    bool hasSetCachedRectTransform = false;
};

MENAGERIE_TYPE(SafeArea, "game::ui::SafeArea", engine::Component)

} // namespace game::ui
