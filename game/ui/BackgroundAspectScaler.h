#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace game::ui {

// Fits the background to the screen's shape once, when it wakes: wider screens than the base ratio widen
// it, narrower ones stretch it upward; a tablet-shaped screen (ratio at most 1.7) sets the game data
// holder's tablet flag.
class BackgroundAspectScaler : public engine::Component {
public:
    void SetBase(float baseRatio, float baseScale) {
        _baseRatio = baseRatio;
        _baseScale = baseScale;
    }
    // The scale for a screen of that aspect ratio.
    engine::Vector3 ScaleFor(float ratio) const;
    void CheckCurrentDevice() {}

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

    static constexpr float TabletRatio = 1.7f;

private:
    float _baseRatio = 2.333f;
    float _baseScale = 1.35f;
};

MENAGERIE_TYPE(BackgroundAspectScaler, "game::ui::BackgroundAspectScaler", engine::Component)

} // namespace game::ui
