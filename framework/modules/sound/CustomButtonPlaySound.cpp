/*
 * Ties a button on the same object to the sound service. Awake subscribes Play to the click and
 * may play at once, Play chooses between one-shot, loop and cross-fade from the fields, and
 * OnDestroy ends the subscription.
 */
#include "framework/modules/sound/CustomButtonPlaySound.h"

#include "engine/core/GameObject.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/sound/ISoundManager.h"

namespace framework::modules::sound {

void CustomButtonPlaySound::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        _button = button;
        _clickToken = button->OnClick().Subscribe([this] { Play(); });
    }
    if (_playOnWake) {
        Play();
    }
}

void CustomButtonPlaySound::OnDestroy() {
    // The click handler captures this, so it must be removed before the component goes. A button
    // that is already gone needs no unsubscribing.
    if (auto* button = _button.Get(); button && _clickToken) {
        button->OnClick().Unsubscribe(*_clickToken);
    }
    _clickToken.reset();
}

void CustomButtonPlaySound::Play() {
    // Looked up on each play, so a manager registered or replaced after Awake is still found.
    auto* manager = core::ServiceLocator::Get<ISoundManager>("default");
    if (!manager || manager->GetPlaying(_soundId)) {
        return;
    }
    if (!_isLoop) {
        manager->PlayOnce(_soundId);
    } else if (_crossFade) {
        manager->Transition(_fromSoundId, _soundId, _crossFadeDuration);
    } else {
        manager->PlayLoop(_soundId);
    }
}

void CustomButtonPlaySound::Reflect(engine::Visitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("_soundId", _soundId);
    visitor.Field("_fromSoundId", _fromSoundId);
    visitor.Field("_isLoop", _isLoop);
    visitor.Field("_playOnWake", _playOnWake);
    visitor.Field("_crossFade", _crossFade);
    visitor.Field("_crossFadeDuration", _crossFadeDuration);
}

} // namespace framework::modules::sound
