#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/ui/SettingOnOffToggle.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "settings_view": switches for music, sound effects, vibration and gameplay hints, kept in the preference
// store, and a button that replays the tutorial. Shown over the current screen; every showing sets each
// switch from its stored value (which runs its handler once). Closing clears the busy flag and, during a
// battle, hands auto-play back to the battle screen.
class SettingViewController : public ViewBase {
public:
    bool Initialize() override;
    void Show() override;
    void Close() override;

    void InitToggle();
    void OnSetMusicOnOff(bool isOn);
    void OnSetSoundOnOff(bool isOn);
    void OnSetVibrateOnOff(bool isOn);
    void OnValueHintChanged(bool isOn);
    // The close button; Escape does the same whatever the busy test says.
    void OnClose();
    // The replay button: "Tutorial" loads when the transition bar is full.
    void ResetTutorial();
    void LoadSceneTutorial(const std::string& hubID);

    // Whether the current scene's battle controller is in a battle. The battle module installs the test (the
    // screen shell cannot see it); without one no scene is in a battle.
    static void SetBattleQuery(std::function<bool()> isInBattle);

    // Scene set-up; every switch is optional. The scene wires each switch's change event to its handler.
    void SetToggles(SettingOnOffToggle* music, SettingOnOffToggle* sound, SettingOnOffToggle* vibrate,
                    SettingOnOffToggle* hint);

    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    static bool IsInBattle();

    engine::Ref<SettingOnOffToggle> _toggleMusic;
    engine::Ref<SettingOnOffToggle> _toggleSound;
    engine::Ref<SettingOnOffToggle> _toggleVibrate;
    engine::Ref<SettingOnOffToggle> _toggleHint;
};

MENAGERIE_TYPE(SettingViewController, "game::ui::SettingViewController", ViewBase)

} // namespace game::ui
