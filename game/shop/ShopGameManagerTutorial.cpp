// The shop's tutorial mode: the operations the scripted tutorial runs with IsTutorial set.
#include "engine/core/Log.h"
#include "game/battle/PetView.h"
#include "game/net/NetworkManager.h"
#include "game/shop/DeckController.h"
#include "game/shop/ITutorial.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/SlotContainer.h"
#include "game/shop/TutorialLevels.h"
#include "game/ui/GameConstant.h"

namespace game::shop {

using game::net::Models::PetModel;

// ManaTutorial is the tutorial's own count, apart from the mana in the player's inventory. Code
// that changes it has to call this for the label to follow.
void ShopGameManager::ShowGoldTutorial() {
    if (engine::ui::Text* label = _goldTxt.Get()) {
        label->SetText(std::to_string(ManaTutorial));
    }
}

void ShopGameManager::SetGoldTutorial(std::int32_t gold) {
    ManaTutorial = gold;
    ShowGoldTutorial();
}

// The step is kept here even when no tutorial object can take it; otherwise the tutorial gets it
// as well.
void ShopGameManager::SetTutorialPendingStep(engine::Object* step) {
    _pendingTutorialStep = step;
    if (auto* tutorial = dynamic_cast<ITutorial*>(_tutorial.Get())) {
        tutorial->SetPendingNextStep(step);
    }
}

void ShopGameManager::PlayNextStepTutorial() {
    if (auto* tutorial = dynamic_cast<ITutorial*>(_tutorial.Get())) {
        // Cleared before the step is played, so that a new step set while it plays is not wiped
        // afterwards.
        _pendingTutorialStep = nullptr;
        tutorial->PlayNextPendingStep();
    }
}

// Fills in the before and after values the fight result lacks in the tutorial, counting cups and
// health in the tutorial's own fields. With CupTutorial at 3, a victory gives 3 before and 4
// after. Each call counts the fight anew, so it must run once per fight.
void ShopGameManager::CheckFightModelTutorial(const std::shared_ptr<game::net::FightModel>& fightModel) {
    if (!fightModel || !fightModel->Battle) {
        return;
    }
    auto& battle = *fightModel->Battle;
    if (battle.Result == std::optional<std::string>("VICTORY")) {
        battle.CupBefore = CupTutorial;
        ++CupTutorial;
        battle.CupAfter = CupTutorial;
    } else if (battle.Result == std::optional<std::string>("DEFEAT")) {
        battle.HealthBefore = HealthTutorial;
        --HealthTutorial;
        battle.HealthAfter = HealthTutorial;
    } else {
        // A draw, another result or none at all: before equals after in both pairs, so nothing is
        // gained or lost.
        battle.CupBefore = battle.CupAfter = CupTutorial;
        battle.HealthBefore = battle.HealthAfter = HealthTutorial;
    }
}

// Fetches the pets the script names for the new tier. It takes no mana and changes no tier, and
// gives null when there is no network manager.
engine::Task<game::net::ModelList<PetModel>>
ShopGameManager::UpgradeTierTutorial(std::int32_t,
                                     game::net::ModelList<game::net::PetNameAndLevel> lstPetResult) {
    game::net::NetworkManager* network = NetworkManager();
    if (!network) {
        co_return nullptr;
    }
    co_return co_await network->GetPetByNamesRequest(std::move(lstPetResult));
}

// Has the server simulate the fight between two given teams. The result comes back as it is;
// CheckFightModelTutorial is what adds the cup and health values.
engine::Task<std::shared_ptr<game::net::FightModel>>
ShopGameManager::FightRoundGenesis(game::net::ModelList<game::net::PetNameAndLevel> player_team,
                                   game::net::ModelList<game::net::PetNameAndLevel> opponentTeams) {
    game::net::NetworkManager* network = NetworkManager();
    if (!network) {
        co_return nullptr;
    }
    co_return co_await network->SimulateTeam(std::move(player_team), std::move(opponentTeams));
}

// Buys without asking the server: the pet is placed, then the price taken. With 10 mana and a
// price of 3 the label shows 7. False means that nothing was changed.
bool ShopGameManager::BuyPetTutorial(SlotContainer* slot, std::shared_ptr<GameplayModel::PetModel> petModel) {
    if (!slot || !petModel || !petModel->PetModelRes()) {
        return false;
    }
    std::shared_ptr<PetModel> record = petModel->PetModelRes();
    PlaceNewPet(slot, petModel, true);
    ManaTutorial -= record->BuyPrice;
    ShowGoldTutorial();
    // Fired last, so a listener finds the pet placed and the mana already paid.
    OnBuyPetInTutorial.Invoke(record->Name.value_or(""));
    return true;
}

// Adds the sell price, tells the listeners, and then frees the slot holding the pet with the same
// id. Listeners therefore run while the pet still stands in its slot. The return value says that a
// record was given, not that a slot was found.
bool ShopGameManager::SellPetTutorial(const std::shared_ptr<PetModel>& sellPetModel) {
    if (!sellPetModel) {
        return false;
    }
    ManaTutorial += sellPetModel->SellPrice;
    ShowGoldTutorial();
    OnSellPetInTutorial.Invoke(sellPetModel->Name.value_or(""));
    if (LineUpShop* lineUp = _lineUpShop.Get()) {
        for (const auto& slot : lineUp->SlotContainers()) {
            if (slot && slot->HasPet() && slot->MyPet()->PetModel()->PetModelRes() &&
                slot->MyPet()->PetModel()->PetModelRes()->Id == sellPetModel->Id) {
                slot->SetPet(nullptr);
                break;
            }
        }
    }
    return true;
}

// Writes the current order into the formation records without a server call. It reports success
// even when there is no line-up to renumber.
bool ShopGameManager::SwapPetInFormationTutorial() {
    if (LineUpShop* lineUp = _lineUpShop.Get()) {
        RenumberFormation(lineUp->GetCurrentFormations());
    }
    return true;
}

// Gives back the fetched pets and leaves showing them to the caller. The list is null when there
// is no network manager.
engine::Task<game::net::ModelList<PetModel>> ShopGameManager::ReRollDeckTutorial() {
    game::net::NetworkManager* network = NetworkManager();
    game::net::ModelList<PetModel> pets;
    if (network) {
        pets = co_await network->RerollInTutorial(TierInTutorial);
    }
    // The tutorial re-roll costs one mana whatever came back.
    --ManaTutorial;
    ShowGoldTutorial();
    co_return pets;
}

// Merges without the server's merge call: it works out the merged level itself, fetches a pet of
// that name and level, and puts it in place of the target's record. Failures once the line-up and
// network are known roll the drag back, unless the line-up disappears during the wait.
engine::Task<bool> ShopGameManager::MergePetTutorial(std::string fromPet, std::string toPet,
                                                     bool isFromShop) {
    LineUpShop* lineUp = _lineUpShop.Get();
    game::net::NetworkManager* network = NetworkManager();
    if (!lineUp || !network) {
        co_return false;
    }
    MergeRecords records = FindMergeRecords(fromPet, toPet, isFromShop);
    std::shared_ptr<PetModel> targetRecord = records.target;
    std::shared_ptr<PetModel> sourceRecord = records.source;
    // Held in a Ref because the figure may be destroyed while the request runs; it is tested again
    // after the wait.
    engine::Ref<PetDragController> target(lineUp->GetPet(toPet));
    if (!targetRecord || !sourceRecord || !target || !target->PetModel()) {
        engine::Log::Error("Cannot merge " + fromPet + " into " + toPet + ": a pet is missing");
        lineUp->RollBack();
        co_return false;
    }
    // A copy by value: the target's record is replaced further down, while its old name and price
    // are still needed for the check, the payment and the event.
    PetModel targetBefore = *target->PetModel()->PetModelRes();
    auto wanted = game::net::MakeList<std::shared_ptr<game::net::PetNameAndLevel>>();
    wanted->push_back(std::make_shared<game::net::PetNameAndLevel>(game::net::PetNameAndLevel{
        targetBefore.Name, TutorialLevels::MergeLevel(targetBefore, *sourceRecord)}));
    auto pets = co_await network->GetPetByNamesRequest(wanted);
    // The line-up is read again after the wait, as the earlier pointer may no longer hold. Without
    // one there is nothing left to roll back.
    if (!(lineUp = _lineUpShop.Get())) {
        co_return false;
    }
    std::shared_ptr<PetModel> merged = pets && !pets->empty() ? pets->front() : nullptr;
    // Another pet than the one asked for would take the merged pet's place: as good as no reply.
    if (!merged || merged->Name != targetBefore.Name || !target || !target->PetModel()) {
        engine::Log::Error("The tutorial merge of " + fromPet + " into " + toPet + " got no pet back");
        lineUp->RollBack();
        ShowRequestFailed();
        co_return false;
    }
    // Level 3 and above is marked as the highest level here, whatever the fetched record says.
    if (merged->Level > 2) {
        merged->IsMaxLevel = true;
    }
    target->PetModel()->ReAsignPetModelRes(merged);
    if (game::battle::PetView* figure = target->PetView()) {
        figure->ReloadView();
        figure->ShowStatusInfo(game::ui::GameConstant::BUFF_EFFECT_ACTIVE, nullptr);
    }
    // A merge from the shop is also a purchase and costs the target's price from before the merge.
    // Merging two pets already in the line-up is free.
    if (isFromShop) {
        ManaTutorial -= targetBefore.BuyPrice;
        ShowGoldTutorial();
    }
    OnMergePetInTutorial.Invoke(targetBefore.Name.value_or(""));
    // A successful merge has no rollback, so the drag flag is lowered here.
    lineUp->IsDragingOther = false;
    co_return true;
}

} // namespace game::shop
