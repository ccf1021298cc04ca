#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "framework/core/BaseScriptableConfiguration.h"

namespace game::ui {

// One camera move: where to, how, and after how long.
struct CameraPath {
    engine::Vector3 position;
    engine::Vector3 eulerAngle;
    float fov = 60;
    float changeTime = 0;
    float delay = 0;
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;
};

struct CameraSetting {
    std::string name;
    std::vector<CameraPath> paths;
};

inline void ReflectFields(engine::Visitor& v, CameraPath& p) {
    v.Field("position", p.position);
    v.Field("eulerAngle", p.eulerAngle);
    v.Field("fov", p.fov);
    v.Field("changeTime", p.changeTime);
    v.Field("delay", p.delay);
    engine::tween::Easing::Field(v, "ease", p.ease);
}

inline void ReflectFields(engine::Visitor& v, CameraSetting& s) {
    v.Field("name", s.name);
    v.Field("paths", s.paths);
}

// Named camera paths (a configuration no code reads).
class CameraSettings : public framework::core::BaseScriptableConfiguration {
public:
    std::vector<CameraSetting> settings;

    // Built from the list on first use while empty.
    const std::unordered_map<std::string, const CameraSetting*>& SettingDict();
    const CameraSetting* GetCameraSetting(const std::string& name);

    void Reflect(engine::Visitor& visitor) override;

private:
    std::unordered_map<std::string, const CameraSetting*> _settingDict;
};

MENAGERIE_TYPE(CameraSettings, "game::ui::CameraSettings", framework::core::BaseScriptableConfiguration)

} // namespace game::ui
