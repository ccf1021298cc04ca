/*
 * Connects the settings screen's switches to stored preferences and to the audio manager, and
 * controls how the view opens and closes. InitToggle carries stored values to the switches, and
 * the change handlers carry new values back, logging an analytics event each time. Whether a
 * battle is running is asked through a callback set from outside, which OnClose uses to decide if
 * the battle view should be told to go on.
 */
#include "game/ui/SettingViewController.h"

#include "engine/core/SceneManager.h"
#include "engine/os/Preferences.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Input.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/BaseTweenEffectHandler.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IBattleView.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using engine::os::Preferences;
using framework::core::ServiceLocator;

namespace {

// A function-local static is created on first use, so the query can be set at any point during
// start-up. It is shared by all controllers and outlives each of them.
std::function<bool()>& BattleQuery() {
    static std::function<bool()> query;
    return query;
}

// Looked up on each call instead of being cached. The callers test for null, so a setting is still
// saved when no audio manager is registered.
AudioManager* Audio() {
    return ServiceLocator::Get<AudioManager>("default");
}

void Store(const std::string& key, bool isOn, const char* onEvent, const char* offEvent) {
    engine::services::Analytics::LogEvent(isOn ? onEvent : offEvent);
    // InitToggle reads this back and treats only 1 as on.
    Preferences::SetInt(key, isOn ? 1 : 0);
}

} // namespace

void SettingViewController::SetBattleQuery(std::function<bool()> isInBattle) {
    BattleQuery() = std::move(isInBattle);
}

bool SettingViewController::IsInBattle() {
    // The first test matters because calling an empty std::function throws. With no query set, the
    // answer is false.
    return BattleQuery() && BattleQuery()();
}

void SettingViewController::SetToggles(SettingOnOffToggle* music, SettingOnOffToggle* sound,
                                       SettingOnOffToggle* vibrate, SettingOnOffToggle* hint) {
    _toggleMusic = music;
    _toggleSound = sound;
    _toggleVibrate = vibrate;
    _toggleHint = hint;
}

bool SettingViewController::Initialize() {
    InitToggle();
    return true;
}

void SettingViewController::InitToggle() {
    std::pair<SettingOnOffToggle*, const std::string*> toggles[] = {
        {_toggleMusic.Get(), &GameConstant::SETTING_TYPE_MUSIC},
        {_toggleSound.Get(), &GameConstant::SETTING_TYPE_SOUND},
        {_toggleVibrate.Get(), &GameConstant::SETTING_TYPE_VIBRATE},
        {_toggleHint.Get(), &GameConstant::SETTING_TYPE_HINT},
    };
    for (auto& [toggle, key] : toggles) {
        if (toggle) {
            // A key that was never stored reads as 0, so its switch starts off. SetStatus raises
            // the change event even for an unchanged value, so a handler that is already bound
            // runs here too, saving the value again and logging an event.
            toggle->OnSetValue(Preferences::GetInt(*key, 0) == 1);
        }
    }
}

void SettingViewController::OnSetMusicOnOff(bool isOn) {
    Store(GameConstant::SETTING_TYPE_MUSIC, isOn, "music_on", "music_off");
    if (auto* audio = Audio()) {
        audio->SetMusicOnOff(isOn);
    }
}

void SettingViewController::OnSetSoundOnOff(bool isOn) {
    Store(GameConstant::SETTING_TYPE_SOUND, isOn, "sound_on", "sound_off");
    if (auto* audio = Audio()) {
        audio->SetSoundOnOff(isOn);
    }
}

// Vibration and hint changes are only logged and stored; no other object is informed from here.
void SettingViewController::OnSetVibrateOnOff(bool isOn) {
    Store(GameConstant::SETTING_TYPE_VIBRATE, isOn, "vibrations_on", "vibrations_off");
}

void SettingViewController::OnValueHintChanged(bool isOn) {
    Store(GameConstant::SETTING_TYPE_HINT, isOn, "hint_on", "hint_off");
}

// A tween handler on the same object takes over the showing, and Close makes the same choice. The
// plain ViewBase behaviour applies only without one.
void SettingViewController::Show() {
    if (auto* effect = GetComponent<BaseTweenEffectHandler>()) {
        effect->Show();
    } else {
        ViewBase::Show();
    }
}

void SettingViewController::Close() {
    if (auto* effect = GetComponent<BaseTweenEffectHandler>()) {
        effect->Hide({}, true);
    } else {
        ViewBase::Close();
    }
}

// Clears the pending-view status before closing, and addresses the battle only after Close has
// been called. Without a ViewManager the view still closes, but both of those steps are skipped.
// The battle view may also be absent, hence the second null test.
void SettingViewController::OnClose() {
    ViewManager* views = ViewManager::Instance();
    if (views) {
        views->SetPendingShowViewStatus(false);
    }
    Close();
    if (views && IsInBattle()) {
        if (auto* battle = views->GetViewByName<IBattleView>("battle_view")) {
            battle->OnAutoPlay();
        }
    }
}

void SettingViewController::Update() {
    if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        // Input is reset before closing so that code polling later in the same frame does not
        // react to the same Escape press.
        engine::ui::Input::ResetInputAxes();
        OnClose();
    }
}

// Goes through the loading bar, whereas LoadSceneTutorial loads the same scene directly.
void SettingViewController::ResetTutorial() {
    LoadingProgressBar::LoadSceneThroughBar("Tutorial");
}

void SettingViewController::LoadSceneTutorial(const std::string& hubID) {
    engine::SceneManager::LoadScene("Tutorial");
}

// Only the switches are visited; the battle query is static and has to be set in code.
void SettingViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_toggleMusic", _toggleMusic);
    visitor.Field("_toggleSound", _toggleSound);
    visitor.Field("_toggleVibrate", _toggleVibrate);
    visitor.Field("_toggleHint", _toggleHint);
}

} // namespace game::ui
