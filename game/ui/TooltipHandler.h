#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/NewButton.h"
#include "game/ui/NewToggle.h"

namespace game::ui {

// On a control: a press held `_longPressDuration` seconds shows the scene's tooltip bubble with
// `_tooltipContentKey`; a shorter press is forwarded to the control as its click. The control's own click
// handling is switched off while the press lasts, so a release never clicks it twice.
class TooltipHandler : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler {
public:
    void SetTooltipContentKey(std::string key) { _tooltipContentKey = std::move(key); }
    void SetLongPressDuration(float seconds) { _longPressDuration = seconds; }
    bool IsPressing() const { return _isPressing; }
    bool ShownTooltip() const { return _shownTooltip; }

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void SetClickablesEnabled(bool enabled);

    std::string _tooltipContentKey;
    float _longPressDuration = 0.3f;
    float _pressTimer = 0;
    bool _isPressing = false;
    bool _shownTooltip = false;
    engine::Vector3 _pressPosition;
    engine::Ref<engine::ui::Button> _unityButton;
    engine::Ref<NewButton> _customButton;
    engine::Ref<NewToggle> _customToggle;
};

MENAGERIE_TYPE(TooltipHandler, "game::ui::TooltipHandler", engine::Component)

} // namespace game::ui
