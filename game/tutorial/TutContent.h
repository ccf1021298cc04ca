#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace game::tutorial {

// One dialogue page of a tutorial step: the localization term of its text.
struct TutContent {
    std::string contentKey;
};

inline void ReflectFields(engine::Visitor& visitor, TutContent& content) {
    visitor.Field("contentKey", content.contentKey);
}

} // namespace game::tutorial
