// The match and menu operations of NetworkManager: one request per call, the envelope turned into a model, a
// list, a flag or a refresh of the player's state.
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/net/requests/AddAllCharmRequest.h"
#include "game/net/requests/AddEquipmentCharmRequest.h"
#include "game/net/requests/AddGoldRequest.h"
#include "game/net/requests/BuyCharmRequest.h"
#include "game/net/requests/BuyExpRequest.h"
#include "game/net/requests/BuyPetRequest.h"
#include "game/net/requests/CheckMissionProgressRequest.h"
#include "game/net/requests/CheckStartRound.h"
#include "game/net/requests/ClaimMissionRewardRequest.h"
#include "game/net/requests/ConfirmCharmRequest.h"
#include "game/net/requests/FightRequest.h"
#include "game/net/requests/FreezeShopRequest.h"
#include "game/net/requests/GetCharmsInShopRequest.h"
#include "game/net/requests/GetCharmsInStockRequest.h"
#include "game/net/requests/GetInventoryItemRequest.h"
#include "game/net/requests/GetListMailRequest.h"
#include "game/net/requests/GetMissionMineRequest.h"
#include "game/net/requests/GetPetDataByNameRequest.h"
#include "game/net/requests/GetPetGenesisRequest.h"
#include "game/net/requests/GetRacerRequest.h"
#include "game/net/requests/LevelUpPetRequest.h"
#include "game/net/requests/RemoveEquipmentCharmRequest.h"
#include "game/net/requests/ResetPlayerInfoRequest.h"
#include "game/net/requests/SellCharmRequest.h"
#include "game/net/requests/SellPetRequest.h"
#include "game/net/requests/SetGameModeRequest.h"
#include "game/net/requests/SetPlayerProfileRequest.h"
#include "game/net/requests/ShopRollRequest.h"
#include "game/net/requests/ShopRollTutorialRequest.h"
#include "game/net/requests/SimulateFightRequest.h"
#include "game/net/requests/SwapPetRequest.h"
#include "game/net/requests/UpgradeTierRequest.h"
#include "game/net/requests/UseCharmRequest.h"

namespace game::net {
namespace {

// Flag form: an envelope whose "success" is true.
template <class E> bool Succeeded(const std::shared_ptr<E>& envelope) {
    // A missing envelope, meaning no usable reply came back, counts as failure just like a
    // refusal. The pointer is tested first because the success field can't be read without it.
    return envelope && envelope->success;
}
// List and refresh forms: that, and data.
template <class E> bool HasData(const std::shared_ptr<E>& envelope) {
    // Callers dereference envelope->data right after this returns true, so the test of data must
    // stay part of it. A successful reply without data counts as failure here, while Succeeded
    // accepts it.
    return envelope && envelope->success && envelope->data;
}
// Model form: the data of a successful envelope (none when it has none).
template <class E> auto ModelOf(const std::shared_ptr<E>& envelope) -> decltype(envelope->data) {
    // The return type is copied from the data field, so nullptr converts to that same pointer
    // type. No envelope, a refusal and a success without data all give null, and the caller can't
    // tell the three apart.
    return Succeeded(envelope) ? envelope->data : nullptr;
}

PlayerManager* Players() {
    // Looked up again on each call, and after the co_await in the operations that use it, so no
    // raw pointer is held while a request is in flight. The result can be null and is tested
    // before use.
    return framework::core::ServiceLocator::Get<PlayerManager>("default");
}

} // namespace

// ---- match operations ----

engine::Task<ModelList<Models::PetModel>> NetworkManager::UpgradeTier() {
    // The local lives in the coroutine frame, so the manager outlasts the wait even if its owner
    // lets go meanwhile. Every operation here takes this hold first, before it reads a member or
    // suspends.
    auto keep = KeepAlive();
    // The request object is a temporary, yet it lives until the whole co_await expression ends, so
    // it is still there when the reply arrives.
    auto envelope = co_await ::game::net::UpgradeTierRequest(_gameplayUrl).Request();
    // Null stands for failure, so callers have to test the list before walking it. HasData must
    // come first in the condition, since the other branch reads through data.
    co_return HasData(envelope) ? envelope->data->Pets : nullptr;
}

engine::Task<std::shared_ptr<RollModel>> NetworkManager::Reroll() {
    auto keep = KeepAlive();
    // Gives back the roll as the server sent it and leaves the stored shop list alone, so showing
    // or storing the new offer is up to the caller.
    co_return ModelOf(co_await ::game::net::ShopRollRequest(_gameplayUrl).Request());
}

engine::Task<ModelList<Models::PetModel>> NetworkManager::RerollInTutorial(std::int32_t tier) {
    auto keep = KeepAlive();
    // The tier goes out unchecked and unchanged; whether it is acceptable is left to the server.
    auto envelope = co_await ::game::net::ShopRollTutorialRequest(_gameplayUrl, tier).Request();
    co_return HasData(envelope) ? envelope->data->Pets : nullptr;
}

engine::Task<bool> NetworkManager::FreezeShop(bool isFrozen) {
    auto keep = KeepAlive();
    // True says the server accepted the change, not that the shop is frozen: FreezeShop(false)
    // answered with success also returns true.
    co_return Succeeded(co_await ::game::net::FreezeShopRequest(_gameplayUrl, isFrozen).Request());
}

engine::Task<std::shared_ptr<SellPetModel>> NetworkManager::SellPetInFormation(std::int32_t slot) {
    auto keep = KeepAlive();
    // Unlike SellCharmRequest, this writes nothing into the stored inventory; the caller gets the
    // model and has to apply it.
    co_return ModelOf(co_await ::game::net::SellPetRequest(_gameplayUrl, slot).Request());
}

engine::Task<bool> NetworkManager::SwapPetInFormation(std::vector<Text> formations) {
    auto keep = KeepAlive();
    // The formation is taken by value so that the coroutine frame owns it; a reference could
    // dangle once the call suspends. It is then moved on, as nothing reads it afterwards.
    co_return Succeeded(co_await ::game::net::SwapPetRequest(_gameplayUrl, std::move(formations)).Request());
}

engine::Task<std::shared_ptr<BuyPetModel>> NetworkManager::BuyPet(std::int32_t shopSlot,
                                                                  std::vector<Text> formations) {
    auto keep = KeepAlive();
    co_return ModelOf(
        co_await ::game::net::BuyPetRequest(_gameplayUrl, shopSlot, std::move(formations)).Request());
}

engine::Task<std::shared_ptr<BuyExpModel>> NetworkManager::BuyExp(std::int32_t shopSlot) {
    auto keep = KeepAlive();
    co_return ModelOf(co_await ::game::net::BuyExpRequest(_gameplayUrl, shopSlot).Request());
}

engine::Task<std::shared_ptr<LevelUpPetModel>>
NetworkManager::MergePet(Text fromPet, Text toPet, bool isFromShop, std::int32_t shopSlot) {
    auto keep = KeepAlive();
    // The request wants isFromShop first and the slot last, unlike this method's own parameter
    // order. A bool and an integer convert to each other silently, so swapping those two would
    // still compile. The slot is sent even when isFromShop is false.
    co_return ModelOf(co_await ::game::net::LevelUpPetRequest(_gameplayUrl, isFromShop, std::move(fromPet),
                                                              std::move(toPet), shopSlot)
                          .Request());
}

engine::Task<std::shared_ptr<StartRoundModel>> NetworkManager::GetStartRoundAction() {
    auto keep = KeepAlive();
    co_return ModelOf(co_await ::game::net::CheckStartRound(_gameplayUrl).Request());
}

engine::Task<std::shared_ptr<FightModel>> NetworkManager::FightRound() {
    auto keep = KeepAlive();
    // Cleared before the wait, so a refusal from an earlier fight is not still reported while this
    // one is under way.
    _lastFightRefused = false;
    auto envelope = co_await ::game::net::FightRequest(_gameplayUrl).Request();
    // No envelope leaves the flag false, an envelope with success false sets it, and a success
    // clears it. A null result with the flag false therefore means a lost reply or a success
    // without data. The next FightRound overwrites the flag, so read it before starting one.
    _lastFightRefused = envelope && !envelope->success;
    co_return ModelOf(envelope);
}

engine::Task<std::shared_ptr<FightModel>> NetworkManager::SimulateTeam(ModelList<PetNameAndLevel> team1,
                                                                       ModelList<PetNameAndLevel> team2) {
    auto keep = KeepAlive();
    auto envelope =
        co_await ::game::net::SimulateFightRequest(_gameplayUrl, std::move(team1), std::move(team2))
            .Request();
    // Only an explicit refusal raises the alert. A missing envelope skips this block and ends as a
    // silent null from ModelOf.
    if (envelope && !envelope->success) {
        // The message is optional, so value_or supplies a text where reading an absent one would
        // fail.
        ShowAlertText(envelope->message.value_or(""));
        co_return nullptr;
    }
    co_return ModelOf(envelope);
}

engine::Task<ModelList<Models::PetModel>>
NetworkManager::GetPetByNamesRequest(ModelList<PetNameAndLevel> lstDatas) {
    auto keep = KeepAlive();
    // The request takes one body object rather than a bare list, so the names and levels are
    // wrapped first. The reply is wrapped the same way and is unpacked from its own Datas.
    auto data = std::make_shared<GetPetByNameData>();
    data->Datas = std::move(lstDatas);
    auto envelope = co_await ::game::net::GetPetDataByNameRequest(_gameplayUrl, std::move(data)).Request();
    co_return HasData(envelope) ? envelope->data->Datas : nullptr;
}

engine::Task<bool> NetworkManager::ResetPlayerInfo() {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::ResetPlayerInfoRequest(_gameplayUrl).Request();
    auto* players = Players();
    // A missing player manager also gives false, because the new state could not be stored. False
    // can thus follow a reset that the server did carry out.
    if (!HasData(envelope) || !players) {
        co_return false;
    }
    // Hands the fresh state to the player manager but does not call Save, unlike AddGoldToPlayer.
    players->SetPlayerNetwork(*envelope->data);
    co_return true;
}

engine::Task<ModelList<Models::PetGenesisModel>> NetworkManager::GetPetGenesis() {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::GetPetGenesisRequest(_gameplayUrl).Request();
    co_return HasData(envelope) ? envelope->data->PetGenesis : nullptr;
}

engine::Task<ModelList<Models::InventoryItem>> NetworkManager::GetInventoryItem(std::int32_t limit,
                                                                                std::int32_t offset) {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::GetInventoryItemRequest(
                        _gameplayUrl, ::game::net::GetInventoryItemRequest::MakeQuery(limit, offset))
                        .Request();
    // Failure gives an empty list here, where the other list operations give null, so callers can
    // loop without a test. The price is that a failed request looks the same as a page with no
    // items.
    if (HasData(envelope) && envelope->data->Items) {
        co_return envelope->data->Items;
    }
    co_return MakeList<std::shared_ptr<Models::InventoryItem>>();
}

engine::Task<bool> NetworkManager::AddGoldToPlayer() {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::AddGoldRequest(_gameplayUrl).Request();
    auto* players = Players();
    if (!HasData(envelope) || !players) {
        co_return false;
    }
    // The one reply feeds both the player model and the run's state. Save comes last, so that it
    // runs after both updates and not between them.
    PlayerModel::ToModel(*envelope->data, players->Player());
    players->SetPlayerNetwork(*envelope->data);
    players->Save();
    co_return true;
}

// ---- menu operations ----

engine::Task<std::shared_ptr<SetPlayerProfileModel>> NetworkManager::SetPlayerProfile(Text name,
                                                                                      Text avatarName) {
    auto keep = KeepAlive();
    // Name and avatar travel together in one body object, so both are sent on each call; there is
    // no branch for changing just one.
    auto data = std::make_shared<SetPlayerProfileRequestData>();
    data->PlayerName = std::move(name);
    data->Avatar = std::move(avatarName);
    auto envelope = co_await ::game::net::SetPlayerProfileRequest(_gameplayUrl, std::move(data)).Request();
    // Handles a refusal as SimulateTeam does: the player sees the server's message and the caller
    // gets null. The stored player is not changed on success either, so the caller works from the
    // returned model.
    if (envelope && !envelope->success) {
        ShowAlertText(envelope->message.value_or(""));
        co_return nullptr;
    }
    co_return ModelOf(envelope);
}

engine::Task<bool> NetworkManager::SetGameModeRequest(Text gameMode) {
    auto keep = KeepAlive();
    // The full qualification is required: inside this member function the bare name finds the
    // method itself, not the request class. The same holds for the other operations that share a
    // name with their request, such as UseCharmRequest and GetListMailRequest.
    auto envelope = co_await ::game::net::SetGameModeRequest(_gameplayUrl, std::move(gameMode)).Request();
    auto* players = Players();
    // True promises that the reply also reached the player manager, so without a manager the
    // result is false even if the server switched the mode.
    if (!HasData(envelope) || !players) {
        co_return false;
    }
    players->SetPlayerNetwork(*envelope->data);
    co_return true;
}

engine::Task<ModelList<CharmModel>> NetworkManager::GetCharmInStock(bool isFull) {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::GetCharmsInStockRequest(
                        _gameplayUrl, ::game::net::GetCharmsInStockRequest::MakeQuery(isFull))
                        .Request();
    // Null means the request failed or carried no list, unlike GetInventoryItem, which never
    // returns null for a failure.
    co_return HasData(envelope) ? envelope->data->Charms : nullptr;
}

engine::Task<std::shared_ptr<CharmModel>> NetworkManager::AddEquipmentRequest(Text charmId) {
    auto keep = KeepAlive();
    auto envelope =
        co_await ::game::net::AddEquipmentCharmRequest(_gameplayUrl, std::move(charmId)).Request();
    // Returns the charm from the reply and leaves the stored equipment list untouched;
    // RemoveEquipmentRequest does likewise.
    co_return HasData(envelope) ? envelope->data->Charm : nullptr;
}

engine::Task<std::shared_ptr<CharmModel>> NetworkManager::RemoveEquipmentRequest(Text charmId) {
    auto keep = KeepAlive();
    auto envelope =
        co_await ::game::net::RemoveEquipmentCharmRequest(_gameplayUrl, std::move(charmId)).Request();
    co_return HasData(envelope) ? envelope->data->Charm : nullptr;
}

engine::Task<std::shared_ptr<UseCharmModel>> NetworkManager::UseCharmRequest(Text charmId) {
    auto keep = KeepAlive();
    co_return ModelOf(co_await ::game::net::UseCharmRequest(_gameplayUrl, std::move(charmId)).Request());
}

engine::Task<bool> NetworkManager::AddAllCharmRequest() {
    auto keep = KeepAlive();
    co_return Succeeded(co_await ::game::net::AddAllCharmRequest(_gameplayUrl).Request());
}

engine::Task<bool> NetworkManager::ConfirmCharmRequest() {
    auto keep = KeepAlive();
    co_return Succeeded(co_await ::game::net::ConfirmCharmRequest(_gameplayUrl).Request());
}

engine::Task<bool> NetworkManager::SellCharmRequest(Text charmId) {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::SellCharmRequest(_gameplayUrl, std::move(charmId)).Request();
    // The result is settled by the reply alone. With no player manager or inventory the sale still
    // counts as done and only the local gold update is skipped, in contrast to SetGameModeRequest.
    if (!HasData(envelope)) {
        co_return false;
    }
    auto* players = Players();
    if (players && players->PlayerNetwork()->Inventory()) {
        // The reply carries the resulting amount, not a difference: with 7 gold stored and 12 in
        // the reply, the inventory ends at 12, not 19.
        players->PlayerNetwork()->Inventory()->Gold = envelope->data->Gold;
    }
    co_return true;
}

engine::Task<bool> NetworkManager::BuyCharmRequest(Text charmId) {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::BuyCharmRequest(_gameplayUrl, std::move(charmId)).Request();
    // This envelope is asked through IsSuccess() instead of its success field, so HasData is not
    // used. The test of data is still needed for the reads below.
    if (!envelope || !envelope->IsSuccess() || !envelope->data) {
        co_return false;
    }
    if (auto* players = Players()) {
        // Without an inventory only the gold is skipped; the charm total belongs to the player
        // model and is set regardless. Both are assigned as totals from the reply, not added up.
        if (players->PlayerNetwork()->Inventory()) {
            players->PlayerNetwork()->Inventory()->Gold = envelope->data->Gold;
        }
        players->Player()->totalCharms = envelope->data->TotalCharms;
    }
    co_return true;
}

engine::Task<ModelList<CharmModel>> NetworkManager::GetCharmInShop(std::int32_t limit, std::int32_t offset) {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::GetCharmsInShopRequest(
                        _gameplayUrl, ::game::net::GetCharmsInShopRequest::MakeQuery(limit, offset))
                        .Request();
    co_return HasData(envelope) ? envelope->data->Charms : nullptr;
}

engine::Task<ModelList<MissionModel>> NetworkManager::GetMissionMine() {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::GetMissionMineRequest(_gameplayUrl).Request();
    co_return HasData(envelope) ? envelope->data->Missions : nullptr;
}

engine::Task<bool> NetworkManager::ClaimMissionRewardRequest(Text missionId) {
    auto keep = KeepAlive();
    // Only the acceptance is reported. Nothing stored locally changes, so a claimed reward does
    // not show until the player's state is refreshed by other means.
    co_return Succeeded(
        co_await ::game::net::ClaimMissionRewardRequest(_gameplayUrl, std::move(missionId)).Request());
}

engine::Task<std::shared_ptr<CheckMissionProgressModel>> NetworkManager::CheckMissionProgressRequest() {
    auto keep = KeepAlive();
    // Null here means no progress data was obtained, which is not the same as a model reporting no
    // progress.
    co_return ModelOf(co_await ::game::net::CheckMissionProgressRequest(_gameplayUrl).Request());
}

engine::Task<std::shared_ptr<RacerResponseModel>> NetworkManager::GetRacerDataRequest() {
    auto keep = KeepAlive();
    co_return ModelOf(co_await ::game::net::GetRacerRequest(_gameplayUrl).Request());
}

engine::Task<ModelList<Models::MessageModel>> NetworkManager::GetListMailRequest(std::int32_t limit,
                                                                                 std::int32_t offset) {
    auto keep = KeepAlive();
    // MakeQuery needs the qualified class name too, because the bare name would again find this
    // method. Limit and offset are passed on without a range check.
    auto envelope = co_await ::game::net::GetListMailRequest(
                        _gameplayUrl, ::game::net::GetListMailRequest::MakeQuery(limit, offset))
                        .Request();
    co_return HasData(envelope) ? envelope->data->Messages : nullptr;
}

} // namespace game::net
