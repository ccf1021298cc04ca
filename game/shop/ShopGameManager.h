#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/services/AnalyticsParameter.h"
#include "engine/ui/Text.h"
#include "engine/world/Physics.h"
#include "framework/core/SceneInstance.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/IShopBoard.h"
#include "game/net/FightModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/PlayerData.h"
#include "game/net/WireTypes.h"
#include "game/net/requestdata/PetNameAndLevel.h"
#include "game/net/responses/StartRoundModel.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::net {
class NetworkManager;
class PlayerManager;
} // namespace game::net
namespace game::ui {
class AudioManager;
class PoolingManager;
} // namespace game::ui
namespace game::battle {
class GoldObj;
class PetView;
} // namespace game::battle

namespace game::shop {

class DeckController;
class LineUpShop;
class SlotContainer;
class ShopViewController;

// The controller of the shop phase: every change the player makes to the run between fights goes through
// it. Each operation sends its request through the network facade, applies what the client keeps of the
// reply (mana, pets, slot numbers), redraws the shop screen and plays the reply's effects. The client
// decides nothing about the outcome beyond the affordability test and the slot bookkeeping.
//
// It is also the shop board the battle's dispatcher looks pets, slots, charms and cards up on outside a
// fight. With IsTutorial set the scripted tutorial drives the shop: mana, cups and health are counted here,
// purchases, sales, merges and moves are made without asking the server for the new state, the server is
// asked only for pets by name and for simulated fights, and each purchase, merge and sale is told to the
// tutorial through its event, raised with the pet's name after the mana has changed.
class ShopGameManager : public framework::core::SceneInstance<ShopGameManager>,
                        public game::battle::IShopBoard {
public:
    using PetNameHandler = std::function<void(const std::string& petName)>;

    // Scene value: this shop runs the tutorial.
    bool IsTutorial = false;
    std::int32_t ManaTutorial = 0;
    std::int32_t CupTutorial = 0;
    std::int32_t HealthTutorial = 0;
    std::int32_t TierInTutorial = 0;
    engine::Event<const std::string&> OnBuyPetInTutorial;
    engine::Event<const std::string&> OnMergePetInTutorial;
    engine::Event<const std::string&> OnSellPetInTutorial;

    DeckController* GetDeckController() const;
    LineUpShop* GetLineUpShop() const;
    ShopViewController* GetShopViewController() const;
    std::shared_ptr<game::net::PlayerData> PlayerData() const;
    game::net::PlayerManager* PlayerManager() const;
    game::net::NetworkManager* NetworkManager() const;
    game::ui::PoolingManager* poolingManager() const;
    game::ui::AudioManager* audioManager() const;

    // Mana at least count (the tutorial's mana in tutorial mode).
    bool EnoughGold(std::int32_t count) const;

    engine::Task<bool> BuyPet(std::int32_t shopSlot, engine::Ref<SlotContainer> slotContainer,
                              std::shared_ptr<GameplayModel::PetModel> petModel);
    engine::Task<bool> MergePet(std::string fromPet, std::string toPet, bool isFromShop,
                                std::int32_t shopSlot);
    engine::Task<bool> SellPet(std::shared_ptr<game::net::Models::PetModel> sellPetModel);
    engine::Task<bool> SwapPetInFormation();
    engine::Task<game::net::ModelList<game::net::Models::PetModel>> ReRollDeck();
    engine::Task<game::net::ModelList<game::net::Models::PetModel>> UpgradeTier();
    engine::Task<bool> FreezeShop(bool isFreeze);
    engine::Task<bool> UseCharmItem(std::string charmId);
    engine::Task<std::shared_ptr<game::net::StartRoundModel>> GetStartRoundAction();
    engine::Task<std::shared_ptr<game::net::FightModel>> FightRound();
    engine::Task<bool> GetPlayerData();
    // The same refresh for the shop's own redraws; a failure is told, as the shop then shows older numbers.
    engine::Task<bool> RefreshPlayerData();
    engine::Task<bool> BuyExp(std::shared_ptr<GameplayModel::PetModel> petModel);
    engine::Task<bool> NewGame();
    // Redraws the shop (after a refresh with isReCall), rebuilds the deck and the line-up from the run and
    // shows "shop_view". Started, not awaited.
    engine::Task<void> InitAllShopView(bool isReCall);
    // Adds the amount to the run's mana and redraws the shop without a refresh.
    void ReceiveGoldAction(engine::Object* sender, std::int32_t amount);

    // The component T of the object the ray from the main camera through the pointer hits first, at most
    // 500 units away on the layers of the mask; none otherwise.
    template <class T> static T* RaycastItem(int layerMask) {
        engine::GameObject* hit = RaycastObject(layerMask);
        return hit ? hit->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* RaycastObject(int layerMask);
    static constexpr float RaycastDistance = 500;

    // Effect dispatch: one effect of a reply, started now.
    void ProcessActionTurn(std::shared_ptr<game::battle::ActionDetail> actionDetail);
    // Every effect of a reply, in list order, in this frame.
    void PlayEffects(const game::net::ModelList<game::net::Models::Turn>& effects);
    void SummonPet(std::shared_ptr<game::net::Models::PetModel> record);
    void HideRewindTimeSplashScreen();
    static constexpr float RewindTimeSplashSeconds = 3;

    // Analytics of the shop phase.
    void TrackBuyPetEvent(const game::net::Models::PetModel& pet);
    void TrackSellPetEvent(const game::net::Models::PetModel& pet);
    void TrackMergePetEvent(const game::net::Models::PetModel& petA, const game::net::Models::PetModel& petB,
                            const game::net::Models::PetModel& petOutPut);
    void TrackBuyExpEvent(const game::net::Models::PetModel& beforeModel,
                          const game::net::Models::PetModel& afterModel);
    void TrackTierUpEvent(std::int32_t newShopTier);
    void TrackReRollEvent();
    void TrackFreezeEvent();
    void TrackCombatPhaseEvent();
    void TrackStartTeamFriendlyEvent(const game::net::ModelList<game::net::Models::PetModel>& formation);
    void TrackStartTeamHostileEvent(const game::net::ModelList<game::net::Models::PetModel>& formation);
    void TrackTurnStartEvent(std::int32_t turnNumber);
    // Level plus the share of the experience filled; the level alone when there is no maximum.
    static double ExperienceOf(const game::net::Models::PetModel& pet);

    // Tutorial mode. The mana and its label.
    void SetGoldTutorial(std::int32_t gold);
    // The tutorial step to resume when the player comes back from the battle screen.
    void SetTutorialPendingStep(engine::Object* step);
    engine::Object* TutorialPendingStep() const { return _pendingTutorialStep.Get(); }
    void PlayNextStepTutorial();
    // The tutorial's cups and health written into the fight, for the result screens.
    void CheckFightModelTutorial(const std::shared_ptr<game::net::FightModel>& fightModel);
    // The pets of the list, asked by name; none when they did not come. The tier is not sent.
    engine::Task<game::net::ModelList<game::net::Models::PetModel>>
    UpgradeTierTutorial(std::int32_t tierToUp, game::net::ModelList<game::net::PetNameAndLevel> lstPetResult);
    // The server's simulation of the two teams; none when it did not come (a refusal shows its message).
    engine::Task<std::shared_ptr<game::net::FightModel>>
    FightRoundGenesis(game::net::ModelList<game::net::PetNameAndLevel> player_team,
                      game::net::ModelList<game::net::PetNameAndLevel> opponentTeams);

    // IShopBoard: the look-ups of the battle's actions outside a fight.
    game::battle::PetView* GetLineUpPet(const std::string& petId) override;
    bool GetSlotPosition(int index, engine::Vector3& position) override;
    game::ui::CharmItem* GetCharmItem(const std::string& charmId) override;
    game::battle::IShopCard* GetPetCard(const std::string& petId) override;

    // Scene set-up.
    void SetParts(DeckController* deck, LineUpShop* lineUp, ShopViewController* shopView,
                  game::battle::GoldObj* goldObj, game::battle::PetView* petViewTemplate);
    void SetTutorialParts(engine::ui::Text* goldTxt, engine::Object* tutorial);
    game::battle::PetView* PetViewTemplate() const;
    game::battle::GoldObj* GoldTemplate() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

    // Developer file the A key plays.
    static constexpr const char* FakeResponseFile = "fake_battle_tamblet-response.json";
    static constexpr const char* RequestFailedTextKey = "shopscreen_request_failed";
    static constexpr const char* RefreshFailedTextKey = "shopscreen_refresh_failed";
    // A failed call after which the run, fetched again, differs from what the shop showed.
    static constexpr const char* RequestResyncedTextKey = "shopscreen_request_resynced";

private:
    // The tutorial-mode branches of the operations.
    bool BuyPetTutorial(SlotContainer* slot, std::shared_ptr<GameplayModel::PetModel> petModel);
    engine::Task<bool> MergePetTutorial(std::string fromPet, std::string toPet, bool isFromShop);
    bool SellPetTutorial(const std::shared_ptr<game::net::Models::PetModel>& sellPetModel);
    bool SwapPetInFormationTutorial();
    engine::Task<game::net::ModelList<game::net::Models::PetModel>> ReRollDeckTutorial();
    void ShowGoldTutorial();
    // The wire records a merge works on: the target line-up pet's, and the source's (a shop card or another
    // line-up pet); none for what cannot be found.
    struct MergeRecords {
        std::shared_ptr<game::net::Models::PetModel> target;
        std::shared_ptr<game::net::Models::PetModel> source;
    };
    MergeRecords FindMergeRecords(const std::string& fromPet, const std::string& toPet,
                                  bool isFromShop) const;

    // Catching up with the server. A state-changing call that failed may still have been carried out: the
    // run is fetched again and the line-up, the deck, the charms and the numbers are rebuilt from it, the
    // pets and cards that are still there kept, behind the waiting view. A failed fetch is told and tried
    // again before the next state-changing call goes out.
    enum class ResyncResult { Failed, Same, Changed };
    struct ShopLook {
        std::vector<std::pair<int, std::string>> lineUp; // slot, pet id
        std::vector<std::string> cards;
        std::vector<std::string> usedCharms;
        std::int32_t mana = -1;
        std::int32_t tier = -1;
        bool frozen = false;
        bool operator==(const ShopLook&) const = default;
    };
    ShopLook CurrentLook() const;
    engine::Task<ResyncResult> FetchAndRebuild();
    // After a failed call, once the shop has put its own look back: the fetch, the rebuild and the message.
    engine::Task<void> ResyncAfterFailure();
    // Before a call: the fetch a failed one left pending; false (told) when it fails again.
    engine::Task<bool> CatchUp();
    // Whether the next call fetches the run first: a fetch failed, or the refresh after a fight did not come.
    bool NeedsCatchUp();
    void MatchLineUp();
    void MatchDeck();
    void MatchCharms();

    engine::Task<void> ReloadShopView(bool recall);
    void StartReloadShopView(bool recall);
    void RenumberFormation(const std::vector<game::net::Text>& formations);
    void PlaceNewPet(SlotContainer* slot, std::shared_ptr<GameplayModel::PetModel> petModel,
                     bool withBuffEffect);
    void ShowWaiting(bool isShow);
    // A shop request the server did not carry out: a short message; the caller has put the view back.
    void ShowRequestFailed();
    void PlaySound(const std::string& clip);
    void SetMana(std::int32_t mana);
    std::vector<engine::services::AnalyticsParameter> CommonParameters() const;
    void PlayDeveloperResponse();
    // The shop effects it plays itself.
    void ReceiveManaEffect(const game::battle::ActionDetail& action);
    void ReduceShopCostEffect(const std::shared_ptr<game::battle::ActionDetail>& action);
    void TimeWarpEffect(const std::shared_ptr<game::battle::ActionDetail>& action);
    void UpdateChargeEffect(const std::shared_ptr<game::battle::ActionDetail>& action);
    void BuffStatEffect(const std::shared_ptr<game::battle::ActionDetail>& action);

    engine::Ref<DeckController> _deckController;
    engine::Ref<LineUpShop> _lineUpShop;
    engine::Ref<ShopViewController> _shopViewController;
    engine::Ref<engine::ui::Text> _goldTxt;
    engine::Ref<engine::Object> _tutorial;
    engine::Ref<game::battle::GoldObj> _goldObj;
    engine::Ref<game::battle::PetView> _petViewTemplate;
    engine::Ref<engine::Object> _pendingTutorialStep;
    bool _resyncPending = false;
    // The run's numbers as they stood when the last fight came back; still the same ones at a shop call
    // means the refresh after the fight did not come.
    std::shared_ptr<game::net::Models::InventoryModel> _inventoryAtFight;
};

MENAGERIE_TYPE(ShopGameManager, "game::shop::ShopGameManager", engine::Component)

} // namespace game::shop
