#pragma once

namespace app {

// The start-up container asset that the "Loading" scene runs.
inline constexpr const char* StartupLoaderName = "StartupLoader";

// Loads the data assets of the content folder (assets/data/) into the shared asset database,
// replacing what it held; false when a file could not be read (each is logged).
bool LoadClientData();

// Builds the "Loading" scene: the run-long services, the object carrying the SceneLoader with the
// start-up container, and the splash, loader screen and transition bar.
void BuildLoadingScene();

} // namespace app
