#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "engine/ui/Slider.h"

namespace game::ui {

class ViewManager;

// The transition bar shown across scene changes and long server waits. It climbs 0.02 every 0.02 s while it
// is not above its target, never goes back, and when full runs its completion, hides half a second later
// and clears the busy flag. Registered as LoadingProgressBar "default" when it first wakes; it survives
// scene loads.
class LoadingProgressBar : public engine::Component {
public:
    using LoadingCompleted = std::function<void(const std::string& hubId)>;

    // Sets the busy flag, starts from 0 and climbs toward the target.
    void StartRun(LoadingCompleted onLoadingComplete);
    // Raises the target; a value not above the current progress is ignored.
    void SetProgressValue(const std::string& hubID, float value);
    // The bar of the registry shown and run straight to full, then the scene loads; without a bar the scene
    // loads at once.
    static void LoadSceneThroughBar(std::string sceneName);

    float CurrentProcess() const { return _currentProcess; }
    float NextProcess() const { return _nextProcess; }

    // Scene set-up.
    void SetParts(engine::ui::Slider* mainSlider, engine::GameObject* mainLogo, engine::GameObject* mask);
    engine::ui::Slider* MainSlider() const { return _mainSlider.Get(); }

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

    static constexpr float Step = 0.02f;
    static constexpr float StepSeconds = 0.02f;
    static constexpr float IdleCheckSeconds = 0.01f;
    static constexpr float HideDelaySeconds = 0.5f;

private:
    engine::Routine Crawl();
    void SetSlider(float value);

    engine::Ref<engine::ui::Slider> _mainSlider;
    engine::Ref<engine::GameObject> _mainLogo;
    engine::Ref<engine::GameObject> _mask;
    float _currentProcess = 0;
    float _nextProcess = 0;
    LoadingCompleted _onLoadingCompleted;
    engine::RoutineHandle _crawl;
    // The view manager whose busy flag the current run set; none when no scene had one.
    engine::Ref<ViewManager> _busySetOn;
};

MENAGERIE_TYPE(LoadingProgressBar, "game::ui::LoadingProgressBar", engine::Component)

} // namespace game::ui
