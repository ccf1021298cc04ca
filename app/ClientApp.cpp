#include "app/ClientApp.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "app/CharmsEquipmentScene.h"
#include "app/GameplayScene.h"
#include "app/LoadingScene.h"
#include "app/MainMenuScene.h"
#include "app/PlatformServices.h"
#include "app/ServerAddresses.h"
#include "app/TutorialScene.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/os/DataFolderLock.h"
#include "engine/os/DeepLinks.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "game/battle/BattleBindings.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/ShellBindings.h"

namespace app {

void RegisterScenes() {
    game::battle::BattleBindings::Install();
    // Build index order: "Loading" is 0.
    engine::SceneManager::Register("Loading", BuildLoadingScene);
    engine::SceneManager::Register("MainMenu", BuildMainMenuScene);
    engine::SceneManager::Register("Gameplay", BuildGameplayScene);
    engine::SceneManager::Register("CharmsEquipment", BuildCharmsEquipmentScene);
    engine::SceneManager::Register("Tutorial", BuildTutorialScene);
}

void KeepDataPrivate() {
    // The save files hold the session (sealed tokens, the anonymous key): everything the client writes is
    // for its owner only, and the data folder is closed to others, files from older runs included.
    ::umask(0077);
    const std::string folder = engine::os::Paths::DataDir();
    if (engine::os::Paths::EnsureDataDir()) {
        ::chmod(folder.c_str(), S_IRWXU);
    }
}

int RunClient(const CommandLine& options) {
    if (!options.logFile.empty() && !engine::Log::SetFile(options.logFile)) {
        engine::Log::Error("Cannot open the log file " + options.logFile);
        return 1;
    }
    if (!options.dataDir.empty()) {
        engine::os::Paths::SetDataDir(options.dataDir);
    }
    KeepDataPrivate();
    // One client per data folder: a second launch hands its link to the running one, or says why it stops.
    engine::os::DataFolderLock folderLock;
    std::string lockError;
    if (!folderLock.Acquire(engine::os::Paths::DataDir(), &lockError)) {
        if (!options.deeplink.empty() &&
            engine::os::DeepLinks::Forward(engine::os::DeepLinks::DefaultSocketPath(), options.deeplink)) {
            engine::Log::Info("Deep link handed to the running client");
            return 0;
        }
        engine::Log::Error("Cannot start: " + lockError +
                           (options.deeplink.empty() ? "" : ", and it did not take the deep link"));
        return 3;
    }
    // A second launch with a link hands it to the client already running and ends.
    if (engine::os::DeepLinks::ForwardOrListen(options.deeplink)) {
        engine::Log::Info("Deep link handed to the running client");
        return 0;
    }
    if (int removed = engine::os::File::RemoveLeftoverTemporaries(engine::os::Paths::DataDir())) {
        engine::Log::Info("Removed " + std::to_string(removed) + " files left by interrupted writes");
    }
    struct StopListening {
        ~StopListening() { engine::os::DeepLinks::StopListening(); }
    } stopListening;
    engine::App app;
    PlatformServices platform(app, options);
    game::ui::ShellBindings::Install();
    LoadClientData();
    ApplyServerAddresses(options);
    platform.StartReachability(app, ReachabilityProbeUrl());
    RegisterScenes();
    engine::SceneManager::LoadScene("Loading");

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long long ticks = 0;
    while (!app.HasQuit()) {
        if (options.frames && ticks >= *options.frames) {
            break;
        }
        int fps = engine::Application::TargetFrameRate();
        auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A stall (debugger, suspended laptop) must not jump the game clock by minutes.
        platform.BeforeTick();
        app.Tick(std::min(dt, 0.25));
        ++ticks;
        auto next = now + std::chrono::duration_cast<Clock::duration>(frame);
        std::this_thread::sleep_until(next);
    }
    if (!options.screenshot.empty() && !platform.Screenshot(options.screenshot)) {
        return 1;
    }
    return 0;
}

} // namespace app
