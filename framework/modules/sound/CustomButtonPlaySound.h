#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace framework::modules::sound {

// Plays a sound id of the sound service when its button is clicked, or when it wakes. A sound of the id
// still in the playing list is not started again.
class CustomButtonPlaySound : public engine::Component {
public:
    std::string _soundId;
    // Looped sounds only: cross-fade from this id.
    std::string _fromSoundId;
    bool _isLoop = false;
    bool _playOnWake = false;
    bool _crossFade = false;
    float _crossFadeDuration = 0.25f;

    void Play();

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Button> _button;
    std::optional<int> _clickToken;
};

MENAGERIE_TYPE(CustomButtonPlaySound, "framework::modules::sound::CustomButtonPlaySound", engine::Component)

} // namespace framework::modules::sound
