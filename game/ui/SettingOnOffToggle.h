#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"

namespace game::ui {

// An on/off switch of the settings screen: one object shown per state and two captions, the one of the
// current state in the active colour. Setting it raises its change event first, whatever the value was.
class SettingOnOffToggle : public engine::Component {
public:
    void SetStatus(bool isOn);
    void OnSetValue(bool isOn) { SetStatus(isOn); }
    // Bound to the switch's button: flips it.
    void OnChangeValue() { SetStatus(!_currentValue); }
    bool CurrentValue() const { return _currentValue; }
    engine::Event<bool>& OnValueChange() { return _onValueChange; }

    // Scene set-up.
    void SetParts(engine::GameObject* onActiveState, engine::GameObject* offActiveState,
                  engine::ui::Text* onTxt, engine::ui::Text* offTxt, engine::Color inactiveTxtColor,
                  engine::Color activeTextColor);

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::GameObject> _onActiveState;
    engine::Ref<engine::GameObject> _offActiveState;
    engine::Ref<engine::ui::Text> _onTxt;
    engine::Ref<engine::ui::Text> _offTxt;
    engine::Color _inactiveTxtColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color _activeTextColor = engine::Color::White();
    engine::Event<bool> _onValueChange;
    bool _currentValue = false;
};

MENAGERIE_TYPE(SettingOnOffToggle, "game::ui::SettingOnOffToggle", engine::Component)

} // namespace game::ui
