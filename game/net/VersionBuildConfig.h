#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::net {

// Writes the build's version and store links into the preference store when its scene object starts, and
// switches the hints on the first time.
class VersionBuildConfig : public engine::Component {
public:
    std::int32_t _versionCode = 0;
    std::string _versionDisplay;
    std::string _androidStore;
    std::string _iosStore;
    // Where the desktop build's new version is found ("DESKTOP_STORE").
    std::string _desktopStore;

    void Start() override;
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(VersionBuildConfig, "game::net::VersionBuildConfig", engine::Component)

} // namespace game::net
