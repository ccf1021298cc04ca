/*
 * Brings the shop on screen back in line with the player's run after a shop call whose outcome is
 * unknown. ResyncAfterFailure and CatchUp both go through FetchAndRebuild, which notes what the
 * shop shows, fetches the player data, matches line-up, deck and charms to it, and compares the
 * result with the note. The match steps reuse figures and cards whose pet id is still there, and
 * remove or create the rest. _resyncPending carries an unfinished resync over to the next CatchUp,
 * and _inventoryAtFight lets NeedsCatchUp notice that no new data came after a fight.
 */
#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/battle/PetView.h"
#include "game/net/PlayerManager.h"
#include "game/shop/CharmSlotGamePlay.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopViewController.h"
#include "game/shop/SlotContainer.h"
#include "game/ui/CharmItem.h"
#include "game/ui/ViewManager.h"

// A state-changing shop call whose reply was lost, spoilt or refused may still have been carried out by the
// server. The client then fetches the run and rebuilds the shop from it: staying behind would make every
// later purchase or move send a line-up the server no longer has.
namespace game::shop {

using game::net::Models::PetModel;
using game::ui::ViewManager;

namespace {

// A missing record and a record without an id both give an empty string, which MatchLineUp treats
// as no id. The two overloads below end up here.
std::string IdOf(const std::shared_ptr<PetModel>& record) {
    return record && record->Id ? *record->Id : std::string();
}

std::string IdOf(PetDragController* figure) {
    return figure && figure->PetModel() ? IdOf(figure->PetModel()->PetModelRes()) : std::string();
}

std::string IdOf(PetCardUI* card) {
    return card && card->PetModel() ? IdOf(card->PetModel()->PetModelRes()) : std::string();
}

} // namespace

// Gathers what the player can see, read from the views and the inventory, as a value that can be
// compared. Parts that are missing leave their fields at the default, so two looks taken without a
// deck still compare equal there.
ShopGameManager::ShopLook ShopGameManager::CurrentLook() const {
    ShopLook look;
    if (LineUpShop* lineUp = _lineUpShop.Get()) {
        for (const auto& slot : lineUp->SlotContainers()) {
            if (slot && slot->HasPet()) {
                look.lineUp.emplace_back(slot->Index(), IdOf(slot->MyPet()));
            }
        }
    }
    if (DeckController* deck = _deckController.Get()) {
        for (const auto& card : deck->LstCards()) {
            if (card) {
                look.cards.push_back(IdOf(card.Get()));
            }
        }
        look.frozen = deck->IsFreeze();
    }
    if (ShopViewController* view = _shopViewController.Get(); view && view->CharmBar()) {
        for (const auto& item : view->CharmBar()->CharmItems()) {
            if (item && item->Model() && item->Model()->Activated) {
                look.usedCharms.push_back(item->Model()->Id.value_or(""));
            }
        }
    }
    // Sorted so that mere order does not count as a change: cards b, a and cards a, b give the
    // same look. Line-up entries carry their slot index, so a pet in another slot still counts.
    std::sort(look.lineUp.begin(), look.lineUp.end());
    std::sort(look.cards.begin(), look.cards.end());
    auto player = PlayerData();
    if (player && player->Inventory()) {
        look.mana = player->Inventory()->Mana;
        look.tier = player->Inventory()->RollTier;
    }
    return look;
}

// Shows the waiting state and blocks drags for the whole run, and takes both back on success and
// on a failed fetch. The match steps must follow a successful fetch, since they read PlayerData.
engine::Task<ShopGameManager::ResyncResult> ShopGameManager::FetchAndRebuild() {
    ShowWaiting(true);
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(true); // the pets take no drag meanwhile
    }
    // Must be taken before the fetch and the rebuild, because both can change the data and objects
    // it is read from.
    ShopLook before = CurrentLook();
    bool fetched = co_await GetPlayerData();
    // A failed fetch leaves the flag set, so the next CatchUp tries again; a good one clears it.
    _resyncPending = !fetched;
    // The fight check is settled by this attempt: either new data is here, or _resyncPending
    // already asks for another try.
    _inventoryAtFight = nullptr;
    ResyncResult result = ResyncResult::Failed;
    if (fetched) {
        MatchLineUp();
        MatchDeck();
        MatchCharms();
        co_await ReloadShopView(false);
        result = CurrentLook() == before ? ResyncResult::Same : ResyncResult::Changed;
    } else {
        engine::Log::Warning("The run could not be fetched again after a failed shop call");
    }
    // Looked up again rather than kept from above, since the view manager may have gone during the
    // waits.
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
    }
    ShowWaiting(false);
    co_return result;
}

// Alerts the player in all three outcomes, because the action they tried did fail. CatchUp speaks
// up only when the fetch fails.
engine::Task<void> ShopGameManager::ResyncAfterFailure() {
    ResyncResult result = co_await FetchAndRebuild();
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowAlertText(result == ResyncResult::Failed    ? RefreshFailedTextKey
                             : result == ResyncResult::Changed ? RequestResyncedTextKey
                                                               : RequestFailedTextKey,
                             {}, true);
    }
}

// Not a plain query: it turns the fight check into _resyncPending and clears it. If the inventory
// object is still the very one noted at the fight, no newer player data has replaced it, so a
// resync is due. A second call gives the same answer from the flag.
bool ShopGameManager::NeedsCatchUp() {
    if (_inventoryAtFight) {
        auto player = PlayerData();
        if (player && player->Inventory() == _inventoryAtFight) {
            _resyncPending = true;
        }
        _inventoryAtFight = nullptr;
    }
    return _resyncPending;
}

// True means the caller may go on, either because nothing was due or because the run was fetched.
// A rebuild that changed the shop also gives true, so callers must read their pets and costs after
// this, not before.
engine::Task<bool> ShopGameManager::CatchUp() {
    if (!NeedsCatchUp()) {
        co_return true;
    }
    ResyncResult result = co_await FetchAndRebuild();
    if (result == ResyncResult::Failed) {
        if (ViewManager* views = ViewManager::Instance()) {
            views->ShowAlertText(RefreshFailedTextKey, {}, true);
        }
        co_return false;
    }
    co_return true;
}

// Works in three passes: collect the standing figures by id, give each fetched record its slot,
// then find free slots for records that could not have theirs. Figures left in the map at the end
// belong to no fetched record and are destroyed.
void ShopGameManager::MatchLineUp() {
    LineUpShop* lineUp = _lineUpShop.Get();
    auto player = PlayerData();
    if (!lineUp || !player) {
        return;
    }
    // Every figure standing in a slot, also one its slot has let go of and one hidden while its call ran.
    std::map<std::string, PetDragController*> figures;
    std::vector<PetDragController*> strays;
    for (const auto& slot : lineUp->SlotContainers()) {
        if (!slot) {
            continue;
        }
        for (PetDragController* figure :
             slot->GetGameObject()->GetComponentsInChildren<PetDragController>(true)) {
            std::string id = IdOf(figure);
            // emplace fails on an id already in the map. With two figures of the same pet the
            // first is kept and the second is cleared away with the strays.
            if (id.empty() || !figures.emplace(id, figure).second) {
                strays.push_back(figure);
            }
        }
        // Slots are emptied before placing, so that MyPet() below tells whether a slot was taken
        // in this run.
        slot->SetPet(nullptr);
    }
    std::vector<std::shared_ptr<PetModel>> unplaced;
    auto place = [&](const std::shared_ptr<PetModel>& model, SlotContainer* slot) {
        auto found = figures.find(IdOf(model));
        if (found == figures.end()) {
            lineUp->CreatePet(std::make_shared<GameplayModel::PetModel>(model, false), slot);
            return;
        }
        PetDragController* figure = found->second;
        // Taken out of the map once placed, which is what leaves the unwanted figures behind for
        // the clean-up.
        figures.erase(found);
        figure->PetModel()->ReAsignPetModelRes(model);
        figure->SetContainer(slot, false);
        if (figure->PetView()) {
            figure->PetView()->ReloadView();
        }
    };
    if (const auto& formations = player->Formations()) {
        for (const auto& model : *formations) {
            if (!model || !model->Id) {
                continue;
            }
            SlotContainer* slot = lineUp->GetSlot(model->SlotInFormation);
            // A slot that is unknown or already taken puts the record off to the second pass. If
            // two records both name slot 2, the first gets it and the second goes to the first
            // free slot, after the pets with valid slots have theirs.
            if (!slot || slot->MyPet()) {
                unplaced.push_back(model);
                continue;
            }
            place(model, slot);
        }
    }
    for (const auto& model : unplaced) {
        SlotContainer* free = nullptr;
        for (const auto& slot : lineUp->SlotContainers()) {
            if (slot && !slot->MyPet()) {
                free = slot.Get();
                break;
            }
        }
        if (!free) {
            engine::Log::Error("No free line-up slot for pet " + IdOf(model));
            continue;
        }
        // The record is changed to the slot the pet really gets, so data and screen agree.
        model->SlotInFormation = free->Index();
        place(model, free);
    }
    // The pets the server no longer has in the line-up (sold, merged away).
    for (const auto& [id, figure] : figures) {
        strays.push_back(figure);
    }
    // Hidden first, so a stray is out of sight whenever its destruction takes effect.
    for (PetDragController* figure : strays) {
        figure->GetGameObject()->SetActive(false);
        engine::Destroy(figure->GetGameObject());
    }
    // A caller that rolls its drag back afterwards puts the pets where they now stand.
    lineUp->CacheDataToRollBack();
}

void ShopGameManager::MatchDeck() {
    DeckController* deck = _deckController.Get();
    auto player = PlayerData();
    if (!deck || !player) {
        return;
    }
    // The cards of pets still offered stay (a card being dragged among them); the others go and the
    // missing ones come, so that InitDeck finds every offered pet's card and only renews their data.
    std::vector<std::string> offered;
    // Without a shop list nothing counts as offered, and the loops below remove the cards that are
    // there.
    if (const auto& shop = player->ShopList()) {
        for (const auto& model : *shop) {
            if (model && model->Id) {
                offered.push_back(*model->Id);
                if (!deck->GetPetCard(*model->Id)) {
                    deck->AddNewCard(model);
                }
            }
        }
    }
    // Collected first and removed afterwards, so the card list does not change while the loop
    // walks it.
    std::vector<PetCardUI*> gone;
    for (const auto& card : deck->LstCards()) {
        if (card && std::find(offered.begin(), offered.end(), IdOf(card.Get())) == offered.end()) {
            gone.push_back(card.Get());
        }
    }
    for (PetCardUI* card : gone) {
        deck->RemoveCard(card);
        card->GetGameObject()->SetActive(false);
        engine::Destroy(card->GetGameObject());
    }
    deck->InitDeck();
}

// Refreshes the data of charms that already have an item in the bar. It adds and removes no items:
// a charm without one is skipped.
void ShopGameManager::MatchCharms() {
    ShopViewController* view = _shopViewController.Get();
    auto player = PlayerData();
    if (!view || !player || !player->EquipmentCharms()) {
        return;
    }
    for (const auto& charm : *player->EquipmentCharms()) {
        if (!charm || !charm->Id) {
            continue;
        }
        if (game::ui::CharmItem* item = view->GetCharmItem(*charm->Id)) {
            item->SetData(charm);
        }
    }
}

} // namespace game::shop
