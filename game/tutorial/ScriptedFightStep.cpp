/*
 * Takes the player's line-up through a simulated fight to the battle screen. OnFight starts
 * PlayLoadingView, which gathers both teams, awaits the simulation and stores the result in
 * _fightModel; filling the bar then leads to Fight, which is called directly when there is no bar.
 * A missing or unplayable result goes to GiveShopBack instead, which brings the line-up back and
 * lets the button work again. _isFighting is set at the press and cleared at the end of either
 * path.
 */
#include "game/tutorial/ScriptedFightStep.h"

#include "engine/core/Log.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleManager.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/SlotContainer.h"
#include "game/shop/TutorialLevels.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/ViewManager.h"

namespace game::tutorial {

using game::net::PetNameAndLevel;
using game::shop::ShopGameManager;
using game::ui::LoadingProgressBar;
using game::ui::ViewManager;

namespace {

LoadingProgressBar* Bar() {
    return framework::core::ServiceLocator::Get<LoadingProgressBar>("default");
}

} // namespace

void ScriptedFightStep::SetFight(std::vector<std::string> opponents, std::string fightTag) {
    _opponentTeam = std::move(opponents);
    _fightTag = std::move(fightTag);
}

void ScriptedFightStep::OnFight() {
    if (_isFighting || IsLeaving()) {
        return;
    }
    // Set before the hook and the loading task run, so a further press is refused while they are
    // under way.
    _isFighting = true;
    PlayUIAudio("shop_button_go");
    OnFightPressed();
    PlayLoadingView();
}

game::net::ModelList<PetNameAndLevel> ScriptedFightStep::PlayerTeam() {
    auto team = game::net::MakeList<std::shared_ptr<PetNameAndLevel>>();
    ShopGameManager* shop = ShopGameManager::Instance();
    game::shop::LineUpShop* lineUp = shop ? shop->GetLineUpShop() : nullptr;
    if (!lineUp) {
        return team;
    }
    for (const auto& slot : lineUp->SlotContainers()) {
        // HasPet also vouches for the pet model that is dereferenced below, so a slot whose pet
        // has no model is left out.
        if (!slot || !slot->HasPet()) {
            continue;
        }
        const auto& record = slot->MyPet()->PetModel()->PetModelRes();
        // A pet of level 2 with half its experience filled is sent as 2.5.
        team->push_back(std::make_shared<PetNameAndLevel>(
            PetNameAndLevel{record->Name, game::shop::TutorialLevels::FightLevel(*record)}));
    }
    return team;
}

engine::Task<> ScriptedFightStep::PlayLoadingView() {
    ShopGameManager* shop = ShopGameManager::Instance();
    if (ViewManager* views = ViewManager::Instance()) {
        views->HidePetDetail();
    }
    if (shop && shop->GetLineUpShop()) {
        shop->GetLineUpShop()->Hide();
    }
    engine::Ref<ScriptedFightStep> self(this);
    if (LoadingProgressBar* bar = Bar()) {
        bar->GetGameObject()->SetActive(true);
        // The completion is handed over before the progress is raised. It holds a checked
        // reference because the bar is a separate object and may finish after the step is gone.
        bar->StartRun([self](const std::string& hubId) {
            if (self) {
                self->Fight(hubId);
            }
        });
        bar->SetProgressValue({}, SimulationProgress);
    }
    auto playerTeam = PlayerTeam();
    auto opponentTeam = game::net::MakeList<std::shared_ptr<PetNameAndLevel>>();
    for (const std::string& name : _opponentTeam) {
        opponentTeam->push_back(std::make_shared<PetNameAndLevel>(PetNameAndLevel{name, 1.0}));
    }
    std::shared_ptr<game::net::FightModel> fight;
    if (shop) {
        fight = co_await shop->FightRoundGenesis(playerTeam, opponentTeam);
    }
    // The step can be destroyed during the wait, so its members must not be touched before this
    // check.
    if (!self) {
        co_return;
    }
    if (!fight) {
        GiveShopBack("tutorial_fight_failed");
        co_return;
    }
    if (!game::battle::BattleManager::CanPlayToItsEnd(*fight)) {
        // Its playback would stop short of the result, and the tutorial would wait for it for good.
        engine::Log::Warning("The scripted fight has no round's end; the shop is given back");
        GiveShopBack("tutorial_fight_unfinished");
        co_return;
    }
    // Stored before the bar is filled, because Fight reads it from here and returns at once when
    // it is empty.
    _fightModel = fight;
    if (LoadingProgressBar* bar = Bar()) {
        bar->SetProgressValue({}, 1);
    } else {
        Fight("");
    }
}

void ScriptedFightStep::GiveShopBack(const char* textKey) {
    _isFighting = false;
    // Read before this method raises a message of its own: with an alert already up, no second one
    // is shown.
    bool told = IsAlertShowing();
    // The bar would wait at half for a fight that is not coming, holding every tap.
    if (LoadingProgressBar* bar = Bar()) {
        bar->GetGameObject()->SetActive(false);
    }
    if (ShopGameManager* shop = ShopGameManager::Instance(); shop && shop->GetLineUpShop()) {
        shop->GetLineUpShop()->Show();
    }
    OnFightFailed();
    // The bar's busy flag goes with it; an alert that is up keeps its own until it closes.
    if (!told) {
        SetBusy(false);
        TellFailure(textKey);
    }
}

// The bar's id is not used; the fight comes from _fightModel, which is why the path without a bar
// can pass an empty string.
void ScriptedFightStep::Fight(const std::string&) {
    std::shared_ptr<game::net::FightModel> fight = _fightModel;
    if (!fight) {
        return;
    }
    ShopGameManager* shop = ShopGameManager::Instance();
    OnFightStarting();
    if (shop) {
        shop->CheckFightModelTutorial(fight);
        // The next step is handed over as pending instead of being activated here, since the
        // battle has to play first.
        shop->SetTutorialPendingStep(NextStep());
    }
    if (game::battle::BattleManager* battle = game::battle::BattleManager::Instance()) {
        // The battle gets its data before its view is shown and reloaded below.
        battle->InitBattleData(fight);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        if (game::ui::ViewBase* shopView = views->GetViewByName("shop_view")) {
            shopView->Close();
        }
        views->ShowViewByName("battle_view");
        views->ReloadBattleView(false);
    }
    HideHint();
    LogTag(_fightTag);
    _isFighting = false;
    GetGameObject()->SetActive(false);
}

void ScriptedFightStep::Reflect(engine::Visitor& visitor) {
    TutorialStep::Reflect(visitor);
    visitor.Field("_opponentTeam", _opponentTeam);
    visitor.Field("_fightTag", _fightTag);
}

} // namespace game::tutorial
