#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "framework/core/SceneLoader.h"
#include "game/ui/LoadingProgressBar.h"

namespace game::ui {

// The loader screen of the "Loading" scene: it starts the music and the transition bar and maps the start-up
// loader's progress onto the bar; the bar's completion loads "MainMenu".
class LoadingSceneController : public engine::Component {
public:
    // Browser-login handlers that nothing in the client calls or subscribes.
    void OnOpenBrowser();
    void OnCloseBrowser();
    void OnDeeplinkReceived();
    void OnOreLoginComplete(bool success);
    void FetchComplete();
    void ShowMessageBox(const std::string& message, std::function<void()> callback) {}

    // Scene set-up.
    void SetParts(framework::core::SceneLoader* loader, LoadingProgressBar* bar,
                  engine::GameObject* tapToPlayText, engine::ui::Button* proceedBtn);

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

    static constexpr float LoginTimeoutSeconds = 15;

private:
    void OnLoaderProgress(const std::string& hubId, float progress);
    void OnLoaderCompleted(const std::string& hubId);
    engine::Routine WaitForLoginTimeout();
    static void LogNetworkFlow(const std::string& step);

    engine::Ref<framework::core::SceneLoader> _loader;
    engine::Ref<LoadingProgressBar> _loadingProgressBar;
    engine::Ref<engine::GameObject> _tapToPlayText;
    engine::Ref<engine::ui::Button> _proceedBtn;
    bool _isLogging = false;
    bool _logInComplete = false;
    bool _isBrowsing = false;
    int _progressToken = 0;
    int _completedToken = 0;
};

MENAGERIE_TYPE(LoadingSceneController, "game::ui::LoadingSceneController", engine::Component)

} // namespace game::ui
