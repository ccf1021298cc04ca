/*
 * Clears the shop away, records the tutorial as shown and leaves for the main menu. Activation
 * hands LoadScene to the progress bar as its completion, or calls it directly when there is no
 * bar, and _isLoading lets only the first call through.
 */
#include "game/tutorial/TutorialStep11.h"

#include "engine/core/SceneManager.h"
#include "engine/os/Preferences.h"
#include "framework/core/ServiceLocator.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialShop.h"
#include "game/ui/LoadingProgressBar.h"

namespace game::tutorial {

void TutorialStep11::OnActivated() {
    TutorialStep::OnActivated();
    if (game::shop::LineUpShop* lineUp = TutorialShop::LineUp()) {
        lineUp->Hide();
    }
    if (game::shop::DeckController* deck = TutorialShop::Deck()) {
        deck->GetGameObject()->SetActive(false);
    }
    engine::os::Preferences::SetInt(Tutorial::ShowedPreference, 1);
    engine::Ref<TutorialStep11> self(this);
    if (auto* bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default")) {
        bar->GetGameObject()->SetActive(true);
        // The bar may outlive this step, so the callback tests a Ref first.
        bar->StartRun([self](const std::string& hubId) {
            if (self) {
                self->LoadScene(hubId);
            }
        });
        // The completion is handed over by StartRun before the bar is sent to full.
        bar->SetProgressValue({}, 1);
    } else {
        LoadScene("");
    }
    LogTag("tut_dialogue_end");
}

void TutorialStep11::LoadScene(const std::string&) {
    if (_isLoading) {
        return;
    }
    _isLoading = true;
    engine::SceneManager::LoadScene("MainMenu");
}

} // namespace game::tutorial
