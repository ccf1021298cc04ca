#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace game::ui {

// Which camera a scene opens with when it is entered from another scene; no code reads it.
struct SceneToSceneSetting {
    std::string previousSceneName;
    int cameraId = 0;
};

inline void ReflectFields(engine::Visitor& v, SceneToSceneSetting& s) {
    v.Field("previousSceneName", s.previousSceneName);
    v.Field("cameraId", s.cameraId);
}

} // namespace game::ui
