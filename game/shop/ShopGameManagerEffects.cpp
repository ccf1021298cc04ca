// The shop's effect dispatch: the effects of a shop reply, played in the shop. The four shop-only effects and
// the summons are played here; every other effect goes to the battle's dispatcher, which outside a fight
// finds its pets and charms on the shop board.
#include "engine/core/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GoldObj.h"
#include "game/battle/PetView.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopViewController.h"
#include "game/shop/SlotContainer.h"
#include "game/ui/CharmItem.h"
#include "game/ui/GameConstant.h"
#include "game/ui/PoolingManager.h"

namespace game::shop {

using game::battle::ActionDetail;
using game::battle::BattleManager;

// Plays the turns in list order without waiting between them. Each turn gets an ActionDetail of
// its own, shared so that an effect can keep it after this loop has moved on. A null list or a
// null entry is passed over without a log line.
void ShopGameManager::PlayEffects(const game::net::ModelList<game::net::Models::Turn>& effects) {
    if (!effects) {
        return;
    }
    for (const auto& turn : *effects) {
        if (turn) {
            ProcessActionTurn(std::make_shared<ActionDetail>(*turn));
        }
    }
}

// Picks the effect by the exact text of ActionType. A standard exception is caught and logged
// here, so one broken turn does not stop the turns that PlayEffects still has to play.
void ShopGameManager::ProcessActionTurn(std::shared_ptr<ActionDetail> action) {
    if (!action) {
        return;
    }
    try {
        const std::string& name = action->ActionType;
        if (name == "ReceiveMana") {
            ReceiveManaEffect(*action);
        } else if (name == "BuffStat") {
            BuffStatEffect(action);
        } else if (name == "Summon") {
            // One Summon can bring several pets, one per recipient. A recipient without a pet is
            // logged and skipped, and the others are still summoned.
            if (action->Recipients) {
                for (const auto& recipient : *action->Recipients) {
                    if (!recipient || !recipient->SummonPet) {
                        engine::Log::Error("Summon without a pet to summon");
                        continue;
                    }
                    SummonPet(recipient->SummonPet);
                }
            }
        } else if (name == "ReduceShopCost") {
            ReduceShopCostEffect(action);
        } else if (name == "TimeWarp") {
            TimeWarpEffect(action);
        } else if (name == "UpdateCharge") {
            UpdateChargeEffect(action);
        } else if (BattleManager* battle = BattleManager::Instance()) {
            // Reached by names that match nothing above. Without a battle manager such an effect
            // is dropped silently.
            battle->FollowControl(action);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

// Shows the received mana as a gold effect at the sender's line-up slot. FormationOrder picks the
// slot and ReceivedAmount is the number shown. The player's mana itself is not changed here.
void ShopGameManager::ReceiveManaEffect(const ActionDetail& action) {
    if (!action.Sender) {
        engine::Log::Error("ReceiveMana without a sender");
        return;
    }
    LineUpShop* lineUp = _lineUpShop.Get();
    SlotContainer* slot = lineUp ? lineUp->GetSlot(action.Sender->FormationOrder) : nullptr;
    game::ui::PoolingManager* pools = poolingManager();
    if (!slot || !pools || !_goldObj) {
        engine::Log::Error("ReceiveMana: no line-up slot " + std::to_string(action.Sender->FormationOrder));
        return;
    }
    auto* gold = pools->GetPoolComponent<game::battle::GoldObj>(
        game::ui::GameConstant::P_GOLD_EFFECT, _goldObj.Get(), slot->GetTransform()->Position(),
        engine::Vector3::Zero());
    if (gold) {
        gold->SetValue(nullptr, action.Sender->ReceivedAmount);
    }
}

// The battle's dispatcher plays the buff first, then the deck looks at the permanent buffs. The
// tutorial skips the second step.
void ShopGameManager::BuffStatEffect(const std::shared_ptr<ActionDetail>& action) {
    if (BattleManager* battle = BattleManager::Instance()) {
        battle->FollowControl(action);
    }
    if (!IsTutorial) {
        if (DeckController* deck = _deckController.Get()) {
            deck->CheckBuffPermanent(true);
        }
    }
}

// The sender's PetId serves as the charm's id here. Without a sender the item stays null, so the
// check below also covers that case, and the later uses of action->Sender need no check of their
// own.
void ShopGameManager::ReduceShopCostEffect(const std::shared_ptr<ActionDetail>& action) {
    std::string charmId = action->Sender ? action->Sender->PetId.value_or("") : std::string();
    game::ui::CharmItem* item = action->Sender ? GetCharmItem(charmId) : nullptr;
    auto first = action->FirstRecipient();
    if (!item || !item->Model() || !first) {
        engine::Log::Error("ReduceShopCost: no charm " + charmId + " in the charm bar or no recipient");
        return;
    }
    auto model = item->Model();
    // The two flags come from different ends of the action: Activated from the sender, Unusable
    // from the first recipient.
    model->Activated = action->Sender->Activated;
    model->Unusable = first->Unusable;
    item->SetData(model);
    if (BattleManager* battle = BattleManager::Instance()) {
        battle->ShakeScaleSender(action, 0);
    }
    auto player = PlayerData();
    if (player && player->Inventory()) {
        // The reply carries the new costs, not a discount, so they replace the old ones. With a
        // roll cost of 2 and a received 1, the cost becomes 1, and playing the effect again leaves
        // it at 1.
        player->Inventory()->TierUpCost = first->TierUpCost;
        player->Inventory()->RollCost = first->RollCost;
    }
    // Comes after the costs are stored, so that a redraw reading them finds the new ones.
    if (DeckController* deck = _deckController.Get()) {
        deck->ReloadView();
    }
}

// Puts the splash up before the shop is rebuilt, so it is asked for ahead of the change beneath
// it, and takes it down after a fixed time.
void ShopGameManager::TimeWarpEffect(const std::shared_ptr<ActionDetail>& action) {
    if (BattleManager* battle = BattleManager::Instance()) {
        battle->ShakeScaleSender(action, 0);
    }
    if (ShopViewController* view = _shopViewController.Get()) {
        view->ShowRewindTimeView();
    }
    InitAllShopView(true);
    // The method is called by its name as text. Renaming HideRewindTimeSplashScreen means changing
    // this string too, and the compiler will not point it out.
    Invoke("HideRewindTimeSplashScreen", RewindTimeSplashSeconds);
}

// Finds the charm the same way as ReduceShopCostEffect. The charge values are set to those
// received, not counted up or down from the old ones.
void ShopGameManager::UpdateChargeEffect(const std::shared_ptr<ActionDetail>& action) {
    std::string charmId = action->Sender ? action->Sender->PetId.value_or("") : std::string();
    game::ui::CharmItem* item = action->Sender ? GetCharmItem(charmId) : nullptr;
    auto first = action->FirstRecipient();
    if (!item || !item->Model() || !first) {
        engine::Log::Error("UpdateCharge: no charm " + charmId + " in the charm bar or no recipient");
        return;
    }
    auto model = item->Model();
    model->Activated = action->Sender->Activated;
    model->CurrentCharge = first->CurrentCharge;
    model->MaxCharge = first->MaxCharge;
    item->SetData(model);
    if (BattleManager* battle = BattleManager::Instance()) {
        battle->ShakeScaleSender(action, 0);
    }
}

// Puts a new figure for the record in the slot named by SlotInFormation. A missing line-up, record
// or slot ends in one log line, where -1 stands for a missing record.
void ShopGameManager::SummonPet(std::shared_ptr<game::net::Models::PetModel> record) {
    LineUpShop* lineUp = _lineUpShop.Get();
    SlotContainer* slot = lineUp && record ? lineUp->GetSlot(record->SlotInFormation) : nullptr;
    if (!slot) {
        engine::Log::Error("Summon: no line-up slot " +
                           std::to_string(record ? record->SlotInFormation : -1));
        return;
    }
    PetDragController* pet =
        lineUp->CreatePet(std::make_shared<GameplayModel::PetModel>(record, false), slot);
    if (pet) {
        pet->BackToSlot(true);
    }
}

void ShopGameManager::HideRewindTimeSplashScreen() {
    if (ShopViewController* view = _shopViewController.Get()) {
        view->HideRewindTimeView();
    }
}

} // namespace game::shop
