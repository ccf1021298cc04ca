#pragma once

namespace app {

// The build's version as the version check sends it (the server compares the code) and as the login screen
// shows it. Raise the code with every release that the server may have to turn away.
inline constexpr int VersionCode = 1;
inline constexpr const char* VersionDisplay = "1.0.0 (1)";

} // namespace app
