/*
 * Handles the clicks of the team simulation screen: it toggles the sort panel, puts pets into
 * slots or takes them out, and switches between the main and battle views. Picking and removing
 * both go through SelectedSlot, which asks the teams for their selection at each call, so the
 * controller stores no selection itself. SetParts has to supply the references first; a part that
 * is absent is skipped.
 */
#include "game/battle/SimulateTeamViewController.h"

#include "game/battle/BattleManager.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

void SimulateTeamViewController::SetParts(engine::GameObject* sortPanel, SimulateTeam* team1,
                                          SimulateTeam* team2, engine::GameObject* mainView,
                                          engine::GameObject* battleView) {
    _sortPanel = sortPanel;
    _team1 = team1;
    _team2 = team2;
    _mainView = mainView;
    _battleView = battleView;
}

bool SimulateTeamViewController::Initialize() {
    // Goes through the setter so that the flag and the panel start out in agreement.
    SetSortPanelActive(false);
    return true;
}

void SimulateTeamViewController::SetSortPanelActive(bool isActive) {
    // The flag is updated even without a panel, because OnSortButtonClick derives the next state
    // from it and not from the panel.
    _isShowSortPanel = isActive;
    if (auto* panel = _sortPanel.Get()) {
        panel->SetActive(isActive);
    }
}

void SimulateTeamViewController::OnSortButtonClick() {
    SetSortPanelActive(!_isShowSortPanel);
}

void SimulateTeamViewController::OnBackClick() {
    Close();
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->ShowViewByName("main_menu_view");
    }
}

SimulateTeamSlot* SimulateTeamViewController::SelectedSlot() const {
    for (const auto& team : {_team1, _team2}) {
        if (SimulateTeamSlot* slot = team ? team->GetSlotSelected() : nullptr) {
            return slot;
        }
    }
    return nullptr;
}

void SimulateTeamViewController::SelectPet(std::shared_ptr<game::net::Models::PetGenesisModel> model) {
    // With no slot selected in either team the picked pet is dropped and nothing changes.
    if (SimulateTeamSlot* slot = SelectedSlot()) {
        slot->SetPet(std::move(model));
    }
}

void SimulateTeamViewController::OnRemovePet() {
    if (SimulateTeamSlot* slot = SelectedSlot()) {
        slot->RemovePet();
    }
}

void SimulateTeamViewController::OnShowPickView() {
    // The main menu, where this screen lives, has no battle controller; asking the accessor would make one.
    if (BattleManager* battle = BattleManager::FindInScene()) {
        battle->ResetBattleData();
    }
    if (auto* view = _mainView.Get()) {
        view->SetActive(true);
    }
    if (auto* view = _battleView.Get()) {
        view->SetActive(false);
    }
}

void SimulateTeamViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_sortPanel", _sortPanel);
    visitor.Field("_isShowSortPanel", _isShowSortPanel);
    visitor.Field("_team1", _team1);
    visitor.Field("_team2", _team2);
    visitor.Field("_mainView", _mainView);
    visitor.Field("_battleView", _battleView);
}

} // namespace game::battle
