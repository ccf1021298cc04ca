#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net::Models {

// A glossary hint of a pet effect: localization keys of its text and title.
struct HintDescription {
    Text Key;
    Text Tittle;

    template <class V> static void Wire(V& v) {
        v.Key("key", &HintDescription::Key);
        v.Key("tittle", &HintDescription::Tittle);
    }
};

} // namespace game::net::Models
