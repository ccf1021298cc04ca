#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::ui {

// Lets scene buttons play an interface sound by name.
class PlayUIAudioByName : public engine::Component {
public:
    void Play(const std::string& audioName);
};

MENAGERIE_TYPE(PlayUIAudioByName, "game::ui::PlayUIAudioByName", engine::Component)

} // namespace game::ui
