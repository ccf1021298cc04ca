#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips everything below it to its rectangle, for drawing and for the pointer. Its own graphic
// is drawn unless showMaskGraphic is off.
class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool on) { _showMaskGraphic = on; }
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

private:
    bool _showMaskGraphic = true;
};

MENAGERIE_TYPE(Mask, "engine::ui::Mask", Component)

} // namespace engine::ui
