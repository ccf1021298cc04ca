#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/net/Models/PetModel.h"
#include "game/net/PlayerData.h"
#include "game/net/WireTypes.h"
#include "game/ui/NewButton.h"

namespace game::ui {
class AudioManager;
class NewButton;
class PoolingManager;
} // namespace game::ui

namespace game::shop {

class GameManager;
class PetCardUI;
class SellPetPanel;
class ShopBuffPermanent;
class ShopGameManager;

// The lower half of the shop screen: the row of shop cards, the shop tier with its tier-up button and cost,
// the next round's tier-up cost, the re-roll and freeze buttons with the row's frozen look, the icons of the
// permanent stat buffs, and the sell panel that takes the row's place while a line-up pet is dragged. It
// checks affordability before each paid button, asks the shop controller for the request and rebuilds the
// cards from the reply. Cards come from the pool "P_PET_CARD".
class DeckController : public engine::Component {
public:
    void InitDeck();
    // Costs, tier and the buttons' states.
    void ReloadView();
    void SpawnCard(game::net::ModelList<game::net::Models::PetModel> datas);
    void AddNewCard(std::shared_ptr<game::net::Models::PetModel> dataRes);
    void RemoveCard(PetCardUI* item);
    PetCardUI* GetPetCard(const std::string& petId) const;
    void FreezeDeck(bool isFreeze, bool recall);
    void CheckFreezeDeck();
    engine::Task<void> CheckBuffPermanent(bool recall);
    void ReloadImageCardAnim();
    void ShowSellPetPanel(int sellPrice);
    void HideSellPetPanel();
    bool EnoughGold(int count) const;

    // The scene's buttons.
    void OnReRollDeck();
    void OnFreezeDeck(bool isFreeze);
    void OnTierUp();

    const std::vector<engine::Ref<PetCardUI>>& LstCards() const { return _lstCards; }
    engine::ui::HorizontalLayoutGroup* HorizontalGroup() const { return _layoutGroup.Get(); }
    bool IsDragingToSellPet() const;
    bool IsFreeze() const { return _isFreeze; }
    const std::vector<engine::Ref<ShopBuffPermanent>>& BuffPermanents() const { return _lsBuffPermanents; }
    std::shared_ptr<game::net::PlayerData> PlayerData() const;
    GameManager* GetGameManager() const;
    game::ui::PoolingManager* PoolingManager() const;
    ShopGameManager* GetShopGameManager() const;
    game::ui::AudioManager* audioManager() const;

    // Set by the tutorial: no sell panel while true.
    bool cantSellPet = false;

    // Scene set-up.
    struct Parts {
        PetCardUI* cardTemplate = nullptr;
        engine::Transform* deckTransform = nullptr;
        engine::ui::Text* tierTxt = nullptr;
        engine::ui::Text* tierUpCostTxt = nullptr;
        engine::ui::Text* rollCostTxt = nullptr;
        game::ui::NewButton* freezeBtn = nullptr;
        game::ui::NewButton* unFreezeBtn = nullptr;
        game::ui::NewButton* tierUpBtn = nullptr;
        game::ui::NewButton* reRollBtn = nullptr;
        engine::GameObject* deckBackground = nullptr;
        engine::GameObject* deckFreezeBackground = nullptr;
        engine::ui::HorizontalLayoutGroup* layoutGroup = nullptr;
        SellPetPanel* sellPetPanel = nullptr;
        ShopBuffPermanent* shopBuffIconTemplate = nullptr;
        engine::Transform* shopBuffGroup = nullptr;
        engine::ui::Text* nextRoundManaTxt = nullptr;
    };
    void SetParts(const Parts& parts);
    SellPetPanel* GetSellPetPanel() const;
    game::ui::NewButton* FreezeButton() const { return _freezeBtn.Get(); }
    game::ui::NewButton* UnFreezeButton() const { return _unFreezeBtn.Get(); }
    game::ui::NewButton* TierUpButton() const { return _tierUpBtn.Get(); }
    game::ui::NewButton* ReRollButton() const { return _reRollBtn.Get(); }
    engine::ui::Text* TierText() const { return _tierTxt.Get(); }
    engine::ui::Text* NextRoundManaText() const { return _nextRoundManaTxt.Get(); }
    engine::ui::Text* TierUpCostText() const { return _tierUpCostTxt.Get(); }
    engine::ui::Text* RollCostText() const { return _rollCostTxt.Get(); }

    static constexpr float TierUpScaleEffectEndValue = 3;
    static constexpr float TierUpScaleEffectDuration = 0.25f;

    void Start() override;
    void LateUpdate() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    PetCardUI* TakeCard(const std::shared_ptr<game::net::Models::PetModel>& model);
    void ReturnCards();
    engine::Task<void> ReRollFlow();
    engine::Task<bool> SendFreeze(bool isFreeze);
    engine::Task<void> TierUpFlow();
    void PunchTierText();
    void ShowWaiting(bool isShow);
    static void ReleaseGuard(game::ui::NewButton* button);

    engine::Ref<PetCardUI> _cardTemplate;
    engine::Ref<engine::Transform> _deckTransform;
    engine::Ref<engine::ui::Text> _tierTxt;
    float _tierUpScaleEffectEndValue = TierUpScaleEffectEndValue;
    float _tierUpScaleEffectDuration = TierUpScaleEffectDuration;
    engine::Ref<engine::ui::Text> _tierUpCostTxt;
    engine::Ref<engine::ui::Text> _rollCostTxt;
    engine::Ref<game::ui::NewButton> _freezeBtn;
    engine::Ref<game::ui::NewButton> _unFreezeBtn;
    engine::Ref<game::ui::NewButton> _tierUpBtn;
    engine::Ref<game::ui::NewButton> _reRollBtn;
    engine::Ref<engine::GameObject> _deckBackground;
    engine::Ref<engine::GameObject> _deckFreezeBackground;
    engine::Ref<engine::ui::HorizontalLayoutGroup> _layoutGroup;
    engine::Ref<SellPetPanel> _sellPetPanel;
    engine::Ref<ShopBuffPermanent> _shopBuffIconTemplate;
    engine::Ref<engine::Transform> _shopBuffGroup;
    engine::Ref<engine::ui::Text> _nextRoundManaTxt;
    std::vector<engine::Ref<PetCardUI>> _lstCards;
    bool _isFreeze = false;
    // A request of the button is out: its further presses send nothing.
    bool _isRollPending = false;
    bool _isFreezePending = false;
    bool _isTierUpPending = false;
    int _freezeCost = 0;
    std::vector<engine::Ref<ShopBuffPermanent>> _lsBuffPermanents;
    engine::tween::Tween _tierPunch;
};

MENAGERIE_TYPE(DeckController, "game::shop::DeckController", engine::Component)

} // namespace game::shop
