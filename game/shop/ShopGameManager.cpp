/*
 * Runs the shop's actions as coroutines: they send what the player did to the server and bring
 * mana, deck, line-up and effects in step with the reply. Buying, merging, selling, swapping,
 * rerolling, tier-up, freezing and charms first catch up with a run that a fight has changed, and
 * resync after a refused request. Scene objects can go away during a wait, so the Refs are read
 * again afterwards. With IsTutorial set, the first five go to tutorial versions instead. The class
 * also answers the battle's lookups of pets, slots, cards and charms.
 */
#include "game/shop/ShopGameManager.h"

#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/ui/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "engine/world/RaycastHit.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleDevHelper.h"
#include "game/battle/GoldObj.h"
#include "game/battle/PetView.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/net/WireCodec.h"
#include "game/net/responses/SellPetModel.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopViewController.h"
#include "game/shop/SlotContainer.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CharmItem.h"
#include "game/ui/GameConstant.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/ViewManager.h"

namespace game::shop {

using framework::core::ServiceLocator;
using game::net::Models::PetModel;
using game::ui::ViewManager;

// ---- services ----

void ShopGameManager::SetParts(DeckController* deck, LineUpShop* lineUp, ShopViewController* shopView,
                               game::battle::GoldObj* goldObj, game::battle::PetView* petViewTemplate) {
    _deckController = deck;
    _lineUpShop = lineUp;
    _shopViewController = shopView;
    _goldObj = goldObj;
    _petViewTemplate = petViewTemplate;
}

void ShopGameManager::SetTutorialParts(engine::ui::Text* goldTxt, engine::Object* tutorial) {
    _goldTxt = goldTxt;
    _tutorial = tutorial;
}

game::battle::PetView* ShopGameManager::PetViewTemplate() const {
    return _petViewTemplate.Get();
}

game::battle::GoldObj* ShopGameManager::GoldTemplate() const {
    return _goldObj.Get();
}

DeckController* ShopGameManager::GetDeckController() const {
    return _deckController.Get();
}

LineUpShop* ShopGameManager::GetLineUpShop() const {
    return _lineUpShop.Get();
}

ShopViewController* ShopGameManager::GetShopViewController() const {
    return _shopViewController.Get();
}

game::net::PlayerManager* ShopGameManager::PlayerManager() const {
    return ServiceLocator::Get<game::net::PlayerManager>("default");
}

std::shared_ptr<game::net::PlayerData> ShopGameManager::PlayerData() const {
    // Null without a player manager or its player data, so callers test the result before use.
    game::net::PlayerManager* players = PlayerManager();
    return players ? players->PlayerNetwork() : nullptr;
}

game::net::NetworkManager* ShopGameManager::NetworkManager() const {
    return ServiceLocator::Get<game::net::NetworkManager>("default");
}

game::ui::PoolingManager* ShopGameManager::poolingManager() const {
    return ServiceLocator::Get<game::ui::PoolingManager>("default");
}

game::ui::AudioManager* ShopGameManager::audioManager() const {
    return ServiceLocator::Get<game::ui::AudioManager>("default");
}

void ShopGameManager::Awake() {
    SceneInstance::Awake();
    BindInvoke("HideRewindTimeSplashScreen", &ShopGameManager::HideRewindTimeSplashScreen);
}

void ShopGameManager::OnDestroy() {
    SceneInstance::OnDestroy();
}

void ShopGameManager::Start() {
    // The tutorial builds its own shop.
    if (!IsTutorial) {
        // Not awaited, so Start may return before the shop is filled.
        InitAllShopView(false);
    }
}

void ShopGameManager::Update() {
    if (game::battle::BattleDevHelper::IsDeveloperBuild() &&
        engine::ui::Input::GetKeyDown(engine::ui::KeyCode::A)) {
        PlayDeveloperResponse();
    }
}

// Plays the effects of a sale reply read from a file on the desktop, without any request. Only the
// effects are used: the reply's mana is not written.
void ShopGameManager::PlayDeveloperResponse() {
    std::string path = engine::os::Paths::Join(engine::os::Paths::DesktopDir(), FakeResponseFile);
    auto text = engine::os::File::ReadText(path);
    if (!text.ok) {
        engine::Log::Error("Cannot read " + path + ": " + text.error);
        return;
    }
    std::string error;
    auto model = game::net::WireCodec::Decode<game::net::SellPetModel>(text.value, &error);
    if (!model) {
        engine::Log::Error("Cannot decode " + path + ": " + error);
        return;
    }
    PlayEffects(model->Effects);
}

// ---- helpers ----

bool ShopGameManager::EnoughGold(std::int32_t count) const {
    // The tutorial has its own purse; otherwise a missing player or inventory counts as too
    // little. The exact amount suffices: 3 mana pays for 3 but not for 4.
    if (IsTutorial) {
        return ManaTutorial >= count;
    }
    auto player = PlayerData();
    return player && player->Inventory() && player->Inventory()->Mana >= count;
}

void ShopGameManager::SetMana(std::int32_t mana) {
    // Sets the local amount to the total the server sent, not to a difference. The operations
    // follow it with a reload of the shop view.
    auto player = PlayerData();
    if (player && player->Inventory()) {
        player->Inventory()->Mana = mana;
    }
}

// Calls come in pairs around a request: the one with false must run before any return that follows
// the wait, or the waiting view stays up.
void ShopGameManager::ShowWaiting(bool isShow) {
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowWaitingView(isShow);
    }
}

void ShopGameManager::ShowRequestFailed() {
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowAlertText(RequestFailedTextKey, {}, true);
    }
}

void ShopGameManager::PlaySound(const std::string& clip) {
    if (game::ui::AudioManager* audio = audioManager()) {
        audio->PlayAudio(clip, false, false);
    }
}

engine::Task<void> ShopGameManager::ReloadShopView(bool recall) {
    if (ViewManager* views = ViewManager::Instance()) {
        co_await views->ReloadShopView(recall);
    }
}

// The same reload as ReloadShopView, but the caller goes on without waiting and cannot count on
// the view being up to date.
void ShopGameManager::StartReloadShopView(bool recall) {
    if (ViewManager* views = ViewManager::Instance()) {
        views->ReloadShopView(recall);
    }
}

// Writes each pet's position in the list into its record, since SellPet and BuyExp later send that
// number to name the pet. With {a, empty, b}, a gets 0 and b gets 2: an empty entry is passed over
// without closing the gap.
void ShopGameManager::RenumberFormation(const std::vector<game::net::Text>& formations) {
    LineUpShop* lineUp = _lineUpShop.Get();
    if (!lineUp) {
        return;
    }
    for (size_t i = 0; i < formations.size(); ++i) {
        if (!formations[i]) {
            continue;
        }
        PetDragController* pet = lineUp->GetPet(*formations[i]);
        if (pet && pet->PetModel() && pet->PetModel()->PetModelRes()) {
            pet->PetModel()->PetModelRes()->SlotInFormation = static_cast<std::int32_t>(i);
        }
    }
}

void ShopGameManager::PlaceNewPet(SlotContainer* slot, std::shared_ptr<GameplayModel::PetModel> petModel,
                                  bool withBuffEffect) {
    LineUpShop* lineUp = _lineUpShop.Get();
    if (!lineUp || !slot) {
        engine::Log::Error("The shop cannot place a pet: no line-up or slot");
        return;
    }
    PetDragController* pet = lineUp->CreatePet(std::move(petModel), slot);
    if (!pet) {
        return;
    }
    // The figure has to exist before the effect can play on its view; BackToSlot then settles it
    // in the slot with a shake.
    if (withBuffEffect && pet->PetView()) {
        pet->PetView()->ShowStatusInfo(game::ui::GameConstant::BUFF_EFFECT_ACTIVE, nullptr);
    }
    pet->BackToSlot(true);
}

// Gives the object under the mouse on the layers of the mask, or null when there is no main
// camera, no hit within RaycastDistance, or a hit without a collider.
engine::GameObject* ShopGameManager::RaycastObject(int layerMask) {
    engine::world::Camera* camera = engine::world::Camera::Main();
    if (!camera) {
        return nullptr;
    }
    engine::world::RaycastHit hit;
    if (!engine::world::Physics::Raycast(camera->ScreenPointToRay(engine::ui::Input::MousePosition()), hit,
                                         RaycastDistance, layerMask) ||
        !hit.collider) {
        return nullptr;
    }
    return hit.collider->GetGameObject();
}

// ---- operations ----

engine::Task<bool> ShopGameManager::BuyPet(std::int32_t shopSlot, engine::Ref<SlotContainer> slotContainer,
                                           std::shared_ptr<GameplayModel::PetModel> petModel) {
    // The line-up and slot are held here as plain pointers, good only until the first wait; later
    // they are read again through their Refs.
    LineUpShop* lineUp = _lineUpShop.Get();
    game::net::NetworkManager* network = NetworkManager();
    SlotContainer* slot = slotContainer.Get();
    if (IsTutorial) {
        co_return BuyPetTutorial(slot, std::move(petModel));
    }
    if (!lineUp || !network || !slot || !petModel || !petModel->PetModelRes()) {
        co_return false;
    }
    // Taken before the catch-up, because the rebuilt line-up is searched by number when the old
    // slot may be gone.
    int index = slot->Index();
    if (NeedsCatchUp()) {
        std::string petId = petModel->PetModelRes()->Id.value_or("");
        if (!co_await CatchUp()) {
            co_return false;
        }
        // The shop was rebuilt from the run: the purchase still goes out while its card is offered and its
        // slot free.
        DeckController* deck = _deckController.Get();
        PetCardUI* card = deck ? deck->GetPetCard(petId) : nullptr;
        lineUp = _lineUpShop.Get();
        slot = lineUp ? lineUp->GetSlot(index) : nullptr;
        // The card must carry the very model object the caller holds, not just the same id, since
        // that object is updated and placed further down.
        if (!card || card->PetModel() != petModel || !petModel->PetModelRes() || !slot || slot->HasPet()) {
            ShowRequestFailed();
            co_return false;
        }
        // The rebuild may have changed the card's place, so the number passed in gives way to the
        // one in the record.
        shopSlot = petModel->PetModelRes()->SlotInShop;
        slotContainer = slot;
    }
    // The server gets the line-up as it will be after the purchase: for index 2, the new pet's id
    // goes into entry 2 and the other entries stay as they stand now. The range check keeps that
    // write inside FormationSize.
    std::vector<game::net::Text> formations = lineUp->GetCurrentFormations();
    if (index < 0 || index >= LineUpShop::FormationSize) {
        engine::Log::Error("Cannot buy into line-up slot " + std::to_string(index));
        co_return false;
    }
    formations[index] = petModel->PetModelRes()->Id;
    ShowWaiting(true);
    auto reply = co_await network->BuyPet(shopSlot, formations);
    ShowWaiting(false);
    // Without the bought pet there is nothing to place: the purchase counts as failed, though the server may
    // have made it.
    if (reply && !reply->FormationPet) {
        engine::Log::Error("The purchase reply holds no line-up pet");
    }
    if (!reply || !reply->FormationPet) {
        // The pets the card pushed aside go back before the run is compared.
        if ((lineUp = _lineUpShop.Get())) {
            lineUp->RollBack();
        }
        co_await ResyncAfterFailure();
        co_return false;
    }
    SetMana(reply->Mana);
    // The caller's model stays the same object; only its record changes, from the shop pet to the
    // line-up pet the server returned.
    petModel->ReAsignPetModelRes(reply->FormationPet);
    if (reply->ShopPet) {
        if (DeckController* deck = _deckController.Get()) {
            deck->AddNewCard(reply->ShopPet);
        }
    }
    co_await ReloadShopView(false);
    // The reload is a wait too, so the slot and the line-up may be gone by now.
    if (!(slot = slotContainer.Get()) || !(lineUp = _lineUpShop.Get())) {
        co_return false;
    }
    PlaceNewPet(slot, petModel, true);
    // Follows the placement so that the list includes the new pet and its record gets the number
    // of its slot.
    RenumberFormation(lineUp->GetCurrentFormations());
    PlayEffects(reply->Effects);
    PlaySound("card_buy_merge");
    TrackBuyPetEvent(*reply->FormationPet);
    co_return true;
}

// Looks both pets up by id: the target in the line-up, the source in the deck or the line-up as
// isFromShop says. A record stays null when its pet or model is missing, and MergePet then gives
// up before sending anything.
ShopGameManager::MergeRecords ShopGameManager::FindMergeRecords(const std::string& fromPet,
                                                                const std::string& toPet,
                                                                bool isFromShop) const {
    MergeRecords records;
    LineUpShop* lineUp = _lineUpShop.Get();
    if (!lineUp) {
        return records;
    }
    PetDragController* target = lineUp->GetPetFromCache(toPet);
    records.target = target && target->PetModel() ? target->PetModel()->PetModelRes() : nullptr;
    if (isFromShop) {
        PetCardUI* card = _deckController ? _deckController->GetPetCard(fromPet) : nullptr;
        records.source = card && card->PetModel() ? card->PetModel()->PetModelRes() : nullptr;
    } else if (PetDragController* source = lineUp->GetPetFromCache(fromPet)) {
        records.source = source->PetModel() ? source->PetModel()->PetModelRes() : nullptr;
    }
    return records;
}

engine::Task<bool> ShopGameManager::MergePet(std::string fromPet, std::string toPet, bool isFromShop,
                                             std::int32_t shopSlot) {
    if (IsTutorial) {
        co_return co_await MergePetTutorial(std::move(fromPet), std::move(toPet), isFromShop);
    }
    LineUpShop* lineUp = _lineUpShop.Get();
    game::net::NetworkManager* network = NetworkManager();
    if (!lineUp || !network) {
        co_return false;
    }
    // Unlike BuyPet, this needs no NeedsCatchUp test: the records are looked up by id after this
    // point in either case. On failure the pets moved by the drag go back.
    if (!co_await CatchUp()) {
        if ((lineUp = _lineUpShop.Get())) {
            lineUp->RollBack();
        }
        co_return false;
    }
    if (!(lineUp = _lineUpShop.Get())) {
        co_return false;
    }
    MergeRecords records = FindMergeRecords(fromPet, toPet, isFromShop);
    std::shared_ptr<PetModel> targetRecord = records.target;
    std::shared_ptr<PetModel> sourceRecord = records.source;
    if (!targetRecord || !sourceRecord) {
        engine::Log::Error("Cannot merge " + fromPet + " into " + toPet + ": a pet is missing");
        lineUp->RollBack();
        co_return false;
    }
    // Copied by value, because the shared records may change during the request, while tracking
    // and the level check need the state before the merge.
    PetModel targetBefore = *targetRecord;
    PetModel sourceBefore = *sourceRecord;
    ShowWaiting(true);
    auto reply = co_await network->MergePet(fromPet, toPet, isFromShop, shopSlot);
    ShowWaiting(false);
    if (!(lineUp = _lineUpShop.Get())) {
        co_return false;
    }
    if (!reply) {
        lineUp->RollBack();
        co_await ResyncAfterFailure();
        co_return false;
    }
    // The merged pet keeps the target's id, so the result is searched under toPet. A reply without
    // it is handled like no reply at all: roll back, then resync.
    std::shared_ptr<PetModel> output;
    if (reply->FormationPets) {
        for (const auto& pet : *reply->FormationPets) {
            if (pet && pet->Id == toPet) {
                output = pet;
                break;
            }
        }
    }
    if (!output) {
        engine::Log::Error("The merge reply holds no pet " + toPet);
        lineUp->RollBack();
        co_await ResyncAfterFailure();
        co_return false;
    }
    // A standard exception from tracking or the buff effect is logged and goes no further, so
    // mana, deck and figures are still updated below.
    try {
        TrackMergePetEvent(sourceBefore, targetBefore, *output);
        if (PetDragController* figure = lineUp->GetPetFromCache(toPet); figure && figure->PetView()) {
            figure->PetView()->ShowStatusInfo(game::ui::GameConstant::BUFF_EFFECT_ACTIVE, nullptr);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    // A rise in level has its own sound: a target going from 1 to 2 plays card_level_up, one that
    // stays at 1 plays card_buy_merge.
    PlaySound(output->Level > targetBefore.Level ? "card_level_up" : "card_buy_merge");
    SetMana(reply->Mana);
    if (game::net::PlayerManager* players = PlayerManager()) {
        players->Save();
    }
    StartReloadShopView(false);
    if (reply->ShopPet) {
        if (DeckController* deck = _deckController.Get()) {
            deck->AddNewCard(reply->ShopPet);
        }
    }
    PlayEffects(reply->Effects);
    // Takes over every line-up pet in the reply, not just the merged one, so changes to its
    // neighbours arrive as well. Entries without an id or a figure are skipped.
    if (reply->FormationPets) {
        for (const auto& pet : *reply->FormationPets) {
            if (!pet || !pet->Id) {
                continue;
            }
            PetDragController* figure = lineUp->GetPet(*pet->Id);
            if (!figure || !figure->PetModel()) {
                continue;
            }
            figure->PetModel()->ReAsignPetModelRes(pet);
            // Setting the slot the figure already has places it anew with its new record, here
            // without the shake.
            figure->SetContainer(lineUp->GetSlot(figure->SlotIndex()), false);
        }
    }
    co_return true;
}

engine::Task<bool> ShopGameManager::SellPet(std::shared_ptr<PetModel> sellPetModel) {
    if (IsTutorial) {
        co_return SellPetTutorial(sellPetModel);
    }
    game::net::NetworkManager* network = NetworkManager();
    if (!network || !sellPetModel) {
        co_return false;
    }
    // Only a catch-up rebuilds the line-up, so only then is the record passed in exchanged for the
    // one found under the same id.
    if (NeedsCatchUp()) {
        std::string petId = sellPetModel->Id.value_or("");
        if (!co_await CatchUp()) {
            co_return false;
        }
        // The line-up was rebuilt from the run: the pet is sold from the slot it has there, if it is still in
        // it.
        LineUpShop* lineUp = _lineUpShop.Get();
        PetDragController* figure = lineUp ? lineUp->GetPet(petId) : nullptr;
        if (!figure || !figure->PetModel() || !figure->PetModel()->PetModelRes()) {
            ShowRequestFailed();
            co_return false;
        }
        // The request names a slot and not an id, so the fresh record matters: a pet that stood in
        // slot 3 and now stands in slot 1 must be sold as 1.
        sellPetModel = figure->PetModel()->PetModelRes();
    }
    auto reply = co_await network->SellPetInFormation(sellPetModel->SlotInFormation);
    if (!reply) {
        co_await ResyncAfterFailure();
        co_return false;
    }
    SetMana(reply->Mana);
    co_await ReloadShopView(false);
    // The shared pointer keeps the record readable here even if the reload has dropped the figure
    // it came from.
    TrackSellPetEvent(*sellPetModel);
    // The slot that holds the sold pet, found by its id: after a refused move the slot numbers may lag.
    if (LineUpShop* lineUp = _lineUpShop.Get()) {
        for (const auto& slot : lineUp->SlotContainers()) {
            if (slot && slot->HasPet() && slot->MyPet()->PetModel()->PetModelRes() &&
                slot->MyPet()->PetModel()->PetModelRes()->Id == sellPetModel->Id) {
                // The slot is emptied before its sale effect plays, and the search ends at the
                // first match.
                slot->SetPet(nullptr);
                slot->PlaySellPetEffect();
                break;
            }
        }
    }
    PlayEffects(reply->Effects);
    co_return true;
}

// Takes no pets or slots: the order on the board is itself the request. The caller therefore moves
// the figures first, and a refusal rolls them back.
engine::Task<bool> ShopGameManager::SwapPetInFormation() {
    if (IsTutorial) {
        co_return SwapPetInFormationTutorial();
    }
    LineUpShop* lineUp = _lineUpShop.Get();
    game::net::NetworkManager* network = NetworkManager();
    if (!lineUp || !network) {
        co_return false;
    }
    // After a catch-up the line-up stands as the run has it, and that is what goes out.
    if (!co_await CatchUp() || !(lineUp = _lineUpShop.Get())) {
        co_return false;
    }
    // Kept for the renumbering below, so the records get the order the server accepted even if
    // pets were moved during the wait.
    std::vector<game::net::Text> snapshot = lineUp->GetCurrentFormations();
    ShowWaiting(true);
    bool moved = co_await network->SwapPetInFormation(snapshot);
    ShowWaiting(false);
    if (!moved) {
        if ((lineUp = _lineUpShop.Get())) {
            lineUp->RollBack();
        }
        co_await ResyncAfterFailure();
        co_return false;
    }
    RenumberFormation(snapshot);
    co_return true;
}

// Hands the rolled pets to the caller and adds no cards to the deck here. A failed reroll gives
// null, so the caller must test for it.
engine::Task<game::net::ModelList<PetModel>> ShopGameManager::ReRollDeck() {
    if (IsTutorial) {
        co_return co_await ReRollDeckTutorial();
    }
    game::net::NetworkManager* network = NetworkManager();
    if (!network || !co_await CatchUp()) {
        co_return nullptr;
    }
    auto reply = co_await network->Reroll();
    if (!reply) {
        co_await ResyncAfterFailure();
        co_return nullptr;
    }
    SetMana(reply->Mana);
    TrackReRollEvent();
    StartReloadShopView(false);
    PlayEffects(reply->Effects);
    co_return reply->Pets;
}

engine::Task<game::net::ModelList<PetModel>> ShopGameManager::UpgradeTier() {
    game::net::NetworkManager* network = NetworkManager();
    if (!network || !co_await CatchUp()) {
        co_return nullptr;
    }
    auto pets = co_await network->UpgradeTier();
    if (!pets) {
        co_await ResyncAfterFailure();
        co_return nullptr;
    }
    // The reply is just the pet list, so no mana is written from it. This reload passes true for
    // recall, where the buying, selling and reroll paths pass false.
    StartReloadShopView(true);
    auto player = PlayerData();
    // The tier comes from the local player data, read after the request; 0 stands for a missing
    // player or inventory.
    TrackTierUpEvent(player && player->Inventory() ? player->Inventory()->RollTier : 0);
    co_return pets;
}

engine::Task<bool> ShopGameManager::FreezeShop(bool isFreeze) {
    game::net::NetworkManager* network = NetworkManager();
    if (!network || !co_await CatchUp()) {
        co_return false;
    }
    bool accepted = co_await network->FreezeShop(isFreeze);
    if (isFreeze) {
        TrackFreezeEvent();
    }
    if (!accepted) {
        // The deck shows the switch already; it goes back to what the server had before the rebuild.
        DeckController* deck = _deckController.Get();
        // Undone only while the deck still shows the refused state. A refused freeze with the deck
        // frozen calls FreezeDeck(false, false); a deck that has been switched back meanwhile is
        // left alone.
        if (deck && deck->IsFreeze() == isFreeze) {
            deck->FreezeDeck(!isFreeze, false);
        }
        co_await ResyncAfterFailure();
        // Carried out after all: the caller keeps the look the run now gives.
        co_return (deck = _deckController.Get()) && deck->IsFreeze() == isFreeze;
    }
    co_return accepted;
}

engine::Task<bool> ShopGameManager::UseCharmItem(std::string charmId) {
    game::net::NetworkManager* network = NetworkManager();
    if (!network || !co_await CatchUp()) {
        co_return false;
    }
    auto reply = co_await network->UseCharmRequest(charmId);
    if (!reply) {
        co_await ResyncAfterFailure();
        co_return false;
    }
    SetMana(reply->Mana);
    co_await ReloadShopView(false);
    // A charm's effects come as Turns in the reply, and they are played only after the awaited
    // reload has finished.
    PlayEffects(reply->Turns);
    co_return true;
}

engine::Task<std::shared_ptr<game::net::StartRoundModel>> ShopGameManager::GetStartRoundAction() {
    game::net::NetworkManager* network = NetworkManager();
    // Without a network service the result is null, the same answer a caller must expect from a
    // failed request.
    if (!network) {
        co_return nullptr;
    }
    co_return co_await network->GetStartRoundAction();
}

engine::Task<std::shared_ptr<game::net::FightModel>> ShopGameManager::FightRound() {
    game::net::NetworkManager* network = NetworkManager();
    if (!network) {
        co_return nullptr;
    }
    auto fight = co_await network->FightRound();
    // The fight changes the run on the server; until a fetch brings the new round, the next shop call
    // fetches it first. A failed fight may have been played all the same.
    auto player = PlayerData();
    // Read after the reply, and for a failed fight as well, so both outcomes leave a mark of the
    // inventory the fight was played with.
    _inventoryAtFight = player ? player->Inventory() : nullptr;
    if (!fight) {
        _resyncPending = true;
    }
    if (fight) {
        TrackCombatPhaseEvent();
        TrackStartTeamFriendlyEvent(fight->Player ? fight->Player->Formations : nullptr);
        TrackStartTeamHostileEvent(fight->Opponent ? fight->Opponent->Formations : nullptr);
        // A fight without a battle or a turn list is tracked with 0 turns.
        TrackTurnStartEvent(fight->Battle && fight->Battle->Turns
                                ? static_cast<std::int32_t>(fight->Battle->Turns->size())
                                : 0);
    }
    co_return fight;
}

engine::Task<bool> ShopGameManager::GetPlayerData() {
    game::net::NetworkManager* network = NetworkManager();
    if (!network) {
        co_return false;
    }
    co_return co_await network->GetPlayerData();
}

// Adds an alert to GetPlayerData when the fetch fails and passes the result on unchanged.
engine::Task<bool> ShopGameManager::RefreshPlayerData() {
    bool refreshed = co_await GetPlayerData();
    if (!refreshed) {
        if (ViewManager* views = ViewManager::Instance()) {
            views->ShowAlertText(RefreshFailedTextKey, {}, true);
        }
    }
    co_return refreshed;
}

engine::Task<bool> ShopGameManager::BuyExp(std::shared_ptr<GameplayModel::PetModel> petModel) {
    game::net::NetworkManager* network = NetworkManager();
    if (!network || !petModel || !petModel->PetModelRes()) {
        co_return false;
    }
    // A copy of the old record, since the model is given a new one below and tracking takes both
    // states.
    PetModel before = *petModel->PetModelRes();
    auto reply = co_await network->BuyExp(before.SlotInFormation);
    if (!reply) {
        co_return false;
    }
    SetMana(reply->Mana);
    StartReloadShopView(false);
    // Without a line-up pet in the reply the model keeps its old record, but the purchase still
    // counts as done.
    if (reply->FormationPet) {
        TrackBuyExpEvent(before, *reply->FormationPet);
        petModel->ReAsignPetModelRes(reply->FormationPet);
    }
    co_return true;
}

engine::Task<bool> ShopGameManager::NewGame() {
    game::net::NetworkManager* network = NetworkManager();
    if (!network) {
        co_return false;
    }
    co_return co_await network->ResetPlayerInfo();
}

// The reload is awaited before the player data is read, so deck and line-up are built from what is
// there afterwards. The view opens last, when both have been set up. Without a player the line-up
// gets a null formation list.
engine::Task<void> ShopGameManager::InitAllShopView(bool isReCall) {
    co_await ReloadShopView(isReCall);
    auto player = PlayerData();
    if (DeckController* deck = _deckController.Get()) {
        deck->InitDeck();
    }
    if (LineUpShop* lineUp = _lineUpShop.Get()) {
        lineUp->InitData(player ? player->Formations() : nullptr, 0);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowViewByName("shop_view");
    }
}

// Adds to the mana where SetMana replaces it: 3 with an amount of 2 becomes 5. The first argument
// is not used.
void ShopGameManager::ReceiveGoldAction(engine::Object*, std::int32_t amount) {
    auto player = PlayerData();
    if (player && player->Inventory()) {
        player->Inventory()->Mana += amount;
    }
    StartReloadShopView(false);
}

// ---- the shop board of the battle's actions ----

game::battle::PetView* ShopGameManager::GetLineUpPet(const std::string& petId) {
    LineUpShop* lineUp = _lineUpShop.Get();
    PetDragController* pet = lineUp ? lineUp->GetPet(petId) : nullptr;
    return pet ? pet->PetView() : nullptr;
}

// On false the position is left as it was, so the caller must test the result before using it.
bool ShopGameManager::GetSlotPosition(int index, engine::Vector3& position) {
    LineUpShop* lineUp = _lineUpShop.Get();
    SlotContainer* slot = lineUp ? lineUp->GetSlot(index) : nullptr;
    if (!slot) {
        return false;
    }
    position = slot->GetTransform()->Position();
    return true;
}

game::ui::CharmItem* ShopGameManager::GetCharmItem(const std::string& charmId) {
    ShopViewController* view = _shopViewController.Get();
    return view ? view->GetCharmItem(charmId) : nullptr;
}

game::battle::IShopCard* ShopGameManager::GetPetCard(const std::string& petId) {
    // The deck's card is handed out through the battle's card interface; the result is null
    // without a deck.
    DeckController* deck = _deckController.Get();
    return deck ? deck->GetPetCard(petId) : nullptr;
}

void ShopGameManager::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_deckController", _deckController);
    visitor.Field("_lineUpShop", _lineUpShop);
    visitor.Field("_shopViewController", _shopViewController);
    visitor.Field("IsTutorial", IsTutorial);
    visitor.Field("_goldTxt", _goldTxt);
    visitor.Field("_goldObj", _goldObj);
    visitor.Field("_petViewTemplate", _petViewTemplate);
    visitor.Field("CupTutorial", CupTutorial);
    visitor.Field("HealthTutorial", HealthTutorial);
}

} // namespace game::shop
