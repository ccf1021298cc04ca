#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net {

// A glossary hint of a charm effect: localization keys of its text and title.
struct CharmHint {
    Text Key;
    Text Tittle;

    template <class V> static void Wire(V& v) {
        v.Key("key", &CharmHint::Key);
        v.Key("tittle", &CharmHint::Tittle);
    }
};

} // namespace game::net
