#include "game/battle/ResultViewController.h"

#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

void ResultViewController::SetDataResult(std::shared_ptr<game::net::FightModel> fightModel) {
    _fightModel = std::move(fightModel);
    if (auto* viewManager = game::ui::ViewManager::Instance()) {
        viewManager->SetPendingShowViewStatus(true);
        viewManager->HidePetDetail();
    }
    if (!_fightModel || !_fightModel->Battle) {
        return;
    }
    bool won = _fightModel->Battle->HealthBefore == _fightModel->Battle->HealthAfter;
    if (auto* audio = framework::core::ServiceLocator::Get<game::ui::AudioManager>("default")) {
        audio->PlayAudio(won ? "combat_win" : "combat_lose");
    }
}

} // namespace game::battle
