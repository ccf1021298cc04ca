#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/battle/SimulateTeam.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/ui/ViewBase.h"

namespace game::battle {

// "simulate_team": two teams of pet slots filled from the pet list. Its fight button does nothing; nothing
// in the game opens it.
class SimulateTeamViewController : public game::ui::ViewBase {
public:
    bool Initialize() override;
    void SetSortPanelActive(bool isActive);
    void OnSortButtonClick();
    void OnBackClick();
    // Into the first selected slot, looked for in the first team, then the second.
    void SelectPet(std::shared_ptr<game::net::Models::PetGenesisModel> model);
    void OnRemovePet();
    void OnFight() {}
    void OnShowPickView();
    bool IsShowSortPanel() const { return _isShowSortPanel; }

    // Scene set-up.
    void SetParts(engine::GameObject* sortPanel, SimulateTeam* team1, SimulateTeam* team2,
                  engine::GameObject* mainView, engine::GameObject* battleView);
    engine::GameObject* SortPanel() const { return _sortPanel.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    SimulateTeamSlot* SelectedSlot() const;

    engine::Ref<engine::GameObject> _sortPanel;
    bool _isShowSortPanel = false;
    engine::Ref<SimulateTeam> _team1;
    engine::Ref<SimulateTeam> _team2;
    engine::Ref<engine::GameObject> _mainView;
    engine::Ref<engine::GameObject> _battleView;
};

MENAGERIE_TYPE(SimulateTeamViewController, "game::battle::SimulateTeamViewController", game::ui::ViewBase)

} // namespace game::battle
