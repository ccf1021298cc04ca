/*
 * Publishes the build's settings through the preference store when the component starts.
 */
#include "game/net/VersionBuildConfig.h"

#include "engine/os/Preferences.h"

namespace game::net {

void VersionBuildConfig::Start() {
    using engine::os::Preferences;
    // These values are overwritten at every start, so a new build replaces what the previous one
    // left.
    Preferences::SetInt("VERSION_CODE", _versionCode);
    Preferences::SetString("VERSION_CODE_DISPLAY", _versionDisplay);
    Preferences::SetString("ANDROID_STORE", _androidStore);
    Preferences::SetString("IOS_STORE", _iosStore);
    Preferences::SetString("DESKTOP_STORE", _desktopStore);
    // Written only while the key is missing, so a value stored earlier survives later starts.
    if (!Preferences::HasKey("setting_type_hint")) {
        Preferences::SetInt("setting_type_hint", 1);
    }
}

void VersionBuildConfig::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_versionCode", _versionCode);
    visitor.Field("_versionDisplay", _versionDisplay);
    visitor.Field("_androidStore", _androidStore);
    visitor.Field("_iosStore", _iosStore);
    visitor.Field("_desktopStore", _desktopStore);
}

} // namespace game::net
