/*
 * Switches the library screen between the missions tab and the pet index, and handles leaving it.
 * One flag drives both tabs and their button backgrounds, and each opening resets it to the
 * missions. Escape is checked every frame but left alone while the index tab shows a pet's detail.
 */
#include "game/ui/LibraryViewController.h"

#include "game/ui/MenuScreenKit.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

void LibraryViewController::SetTabs(IndexTabController* indexTab, MissionTabController* missionTab,
                                    engine::ui::Image* activeMissionBg, engine::ui::Image* activeIndexBg,
                                    engine::GameObject* inactiveMissionBg,
                                    engine::GameObject* inactiveIndexBg) {
    IndexTabController_ = indexTab;
    MissionTabController_ = missionTab;
    _activeMisisionBg = activeMissionBg;
    _activeIndexBg = activeIndexBg;
    _inactiveMisisionBg = inactiveMissionBg;
    _inactiveIndexBg = inactiveIndexBg;
}

// Every part is set from the same flag, so the two tabs cannot both be shown. With true, the
// missions tab and its lit mark go on, and the shade goes onto the index button. Parts that were
// not set are skipped.
void LibraryViewController::ShowTab(bool isMissionTab) {
    if (IndexTabController_) {
        IndexTabController_->GetGameObject()->SetActive(!isMissionTab);
    }
    if (MissionTabController_) {
        MissionTabController_->GetGameObject()->SetActive(isMissionTab);
    }
    if (_activeMisisionBg) {
        _activeMisisionBg->SetEnabled(isMissionTab);
    }
    if (_activeIndexBg) {
        _activeIndexBg->SetEnabled(!isMissionTab);
    }
    if (_inactiveMisisionBg) {
        _inactiveMisisionBg->SetActive(!isMissionTab);
    }
    if (_inactiveIndexBg) {
        _inactiveIndexBg->SetActive(isMissionTab);
    }
}

void LibraryViewController::OnEnable() {
    ViewBase::OnEnable();
    // A reward panel left open when the screen was left would stand over the new opening.
    if (MissionTabController_) {
        if (ClaimRewardPanel* panel = MissionTabController_->RewardPanel()) {
            panel->GetGameObject()->SetActive(false);
        }
    }
    ShowTab(true);
}

void LibraryViewController::Update() {
    // This test has to come before TakeEscape, so that the key press is left for the card.
    if (IndexTabController_ && IndexTabController_->IsShowingPetDetail) {
        return; // the card takes Escape
    }
    if (MenuScreenKit::TakeEscape()) {
        OnBackClick();
    }
}

void LibraryViewController::OnBackClick() {
    MenuScreenKit::CloseToMainMenu(this);
}

void LibraryViewController::ShowMissionContent(std::shared_ptr<game::net::MissionModel> model) {
    // Without a missions tab the model is simply dropped.
    if (MissionTabController_) {
        MissionTabController_->ShowMissionContent(std::move(model));
    }
}

void LibraryViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    // The first two field names lack the trailing underscore of their members, so the strings do
    // not follow the member names exactly.
    visitor.Field("IndexTabController", IndexTabController_);
    visitor.Field("MissionTabController", MissionTabController_);
    visitor.Field("_activeMisisionBg", _activeMisisionBg);
    visitor.Field("_activeIndexBg", _activeIndexBg);
    visitor.Field("_inactiveMisisionBg", _inactiveMisisionBg);
    visitor.Field("_inactiveIndexBg", _inactiveIndexBg);
}

} // namespace game::ui
