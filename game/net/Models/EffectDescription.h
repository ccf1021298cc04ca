#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/Models/HintDescription.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// The effect text of one pet level: a localization key whose format text takes the comma-separated Params.
struct EffectDescription {
    Text Key;
    ModelList<::game::net::Models::HintDescription> Hints;
    Text Trigger;
    Text HintKey;
    Text Params;

    // The format arguments: Params split at every comma, empty pieces kept; one empty text without Params.
    std::vector<std::string> GetArrayParams() const;

    template <class V> static void Wire(V& v) {
        v.Key("description_key", &EffectDescription::Key);
        v.Key("hints", &EffectDescription::Hints);
        v.Key("trigger", &EffectDescription::Trigger);
        v.Key("hint_key", &EffectDescription::HintKey);
        v.Key("params", &EffectDescription::Params);
    }
};

} // namespace game::net::Models
