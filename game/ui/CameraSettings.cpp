/*
 * Finds a camera setting by name through a map built on first use, which points into the settings
 * list.
 */
#include "game/ui/CameraSettings.h"

namespace game::ui {

const std::unordered_map<std::string, const CameraSetting*>& CameraSettings::SettingDict() {
    if (_settingDict.empty()) {
        for (const CameraSetting& setting : settings) {
            // Of two settings with one name the first wins.
            _settingDict.emplace(setting.name, &setting);
        }
    }
    return _settingDict;
}

const CameraSetting* CameraSettings::GetCameraSetting(const std::string& name) {
    const auto& dict = SettingDict();
    auto it = dict.find(name);
    // An unknown name gives null, so callers must test the result.
    return it == dict.end() ? nullptr : it->second;
}

void CameraSettings::Reflect(engine::Visitor& visitor) {
    BaseScriptableConfiguration::Reflect(visitor);
    visitor.Field("settings", settings);
    if (visitor.IsReading()) {
        _settingDict.clear(); // it points into the list just replaced
    }
}

} // namespace game::ui
