/*
 * Runs the shop's row of pet cards and the buttons around it: roll, tier-up, freeze and the
 * selling panel. Button handlers start coroutines that call ShopGameManager, and a returned offer
 * goes through SpawnCard and then CheckFreezeDeck. Labels and costs are read from the player's
 * inventory. Shared state is the card list, the freeze state and one pending flag per request
 * kind, which is raised before the await and lowered after it.
 */
#include "game/shop/DeckController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/shop/GameManager.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/SellPetPanel.h"
#include "game/shop/ShopBuffPermanent.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/NewButton.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/ViewManager.h"

namespace game::shop {

using game::net::Models::PetModel;
using game::ui::GameConstant;

// Fills by code the same references that Reflect exposes; the two tween values are not among them
// and keep their own settings.
void DeckController::SetParts(const Parts& parts) {
    _cardTemplate = parts.cardTemplate;
    _deckTransform = parts.deckTransform;
    _tierTxt = parts.tierTxt;
    _tierUpCostTxt = parts.tierUpCostTxt;
    _rollCostTxt = parts.rollCostTxt;
    _freezeBtn = parts.freezeBtn;
    _unFreezeBtn = parts.unFreezeBtn;
    _tierUpBtn = parts.tierUpBtn;
    _reRollBtn = parts.reRollBtn;
    _deckBackground = parts.deckBackground;
    _deckFreezeBackground = parts.deckFreezeBackground;
    _layoutGroup = parts.layoutGroup;
    _sellPetPanel = parts.sellPetPanel;
    _shopBuffIconTemplate = parts.shopBuffIconTemplate;
    _shopBuffGroup = parts.shopBuffGroup;
    _nextRoundManaTxt = parts.nextRoundManaTxt;
}

SellPetPanel* DeckController::GetSellPetPanel() const {
    return _sellPetPanel.Get();
}

// Null when no GameManager is registered, so callers check it before reading.
std::shared_ptr<game::net::PlayerData> DeckController::PlayerData() const {
    GameManager* data = GetGameManager();
    return data ? data->PlayerData() : nullptr;
}

GameManager* DeckController::GetGameManager() const {
    return framework::core::ServiceLocator::Get<GameManager>("default");
}

game::ui::PoolingManager* DeckController::PoolingManager() const {
    return framework::core::ServiceLocator::Get<game::ui::PoolingManager>("default");
}

ShopGameManager* DeckController::GetShopGameManager() const {
    return ShopGameManager::Instance();
}

game::ui::AudioManager* DeckController::audioManager() const {
    return framework::core::ServiceLocator::Get<game::ui::AudioManager>("default");
}

void DeckController::Start() {
    GameManager* data = GetGameManager();
    // Copied once at start, so a later change of the cost is not picked up here. Without a
    // GameManager the cost is 0.
    _freezeCost = data ? data->FreezeCost : 0;
}

void DeckController::LateUpdate() {
    // A card turns the row layout off while it moves; a card that went away mid-move cannot turn it back on.
    engine::ui::HorizontalLayoutGroup* layout = _layoutGroup.Get();
    // The card scan is needed only while the layout is off, so the usual frame ends here.
    if (!layout || layout->Enabled()) {
        return;
    }
    for (const auto& card : _lstCards) {
        // One moving card is enough to wait, because the layout would pull it back into the row.
        if (card && card->IsMoving()) {
            return;
        }
    }
    layout->SetEnabled(true);
}

bool DeckController::EnoughGold(int count) const {
    ShopGameManager* shop = GetShopGameManager();
    // Without a shop the answer is false, so buttons are disabled and flows stop early instead of
    // failing later.
    return shop && shop->EnoughGold(count);
}

bool DeckController::IsDragingToSellPet() const {
    SellPetPanel* panel = _sellPetPanel.Get();
    // Dragging is not tracked separately; a visible selling panel stands for it.
    return panel && panel->IsActive();
}

// Order matters: the cards must exist before CheckFreezeDeck, which takes the row's freeze state
// from them.
void DeckController::InitDeck() {
    ReloadView();
    auto player = PlayerData();
    SpawnCard(player ? player->ShopList() : nullptr);
    CheckFreezeDeck();
}

void DeckController::ReloadView() {
    auto player = PlayerData();
    auto inventory = player ? player->Inventory() : nullptr;
    // Without an inventory the labels and buttons keep what they showed before.
    if (!inventory) {
        return;
    }
    if (auto* text = _tierUpCostTxt.Get()) {
        text->SetText(std::to_string(inventory->TierUpCost));
    }
    if (auto* text = _nextRoundManaTxt.Get()) {
        text->SetText(ShopText::Localized("shopscreen_next_round_mana") +
                      std::to_string(inventory->NextRoundTierUpCost));
    }
    if (auto* text = _rollCostTxt.Get()) {
        text->SetText(std::to_string(inventory->RollCost));
    }
    if (auto* text = _tierTxt.Get()) {
        text->SetText(std::to_string(inventory->RollTier));
    }
    // Tier 5 with an allowed upgrade still shows the button; at tier 6 it is hidden whatever the
    // inventory says. The next-round mana label follows the same flag.
    bool showTierUp = inventory->RollTier < 6 && inventory->TierUpgradeable;
    if (game::ui::NewButton* tierUp = _tierUpBtn.Get()) {
        tierUp->SetInteractable(inventory->TierUpgradeable && EnoughGold(inventory->TierUpCost));
        tierUp->GetGameObject()->SetActive(showTierUp);
    }
    if (game::ui::NewButton* reRoll = _reRollBtn.Get()) {
        reRoll->SetInteractable(EnoughGold(inventory->RollCost));
    }
    if (auto* text = _nextRoundManaTxt.Get()) {
        text->GetGameObject()->SetActive(showTierUp);
    }
}

// Gets a card from the pool, or makes a copy of the template when there is no pool, and fills it
// from the model. The model must not be null. Returns null when no card could be had, which
// callers treat as one card fewer.
PetCardUI* DeckController::TakeCard(const std::shared_ptr<PetModel>& model) {
    game::ui::PoolingManager* pools = PoolingManager();
    engine::Transform* row = _deckTransform.Get();
    PetCardUI* card = nullptr;
    // An exception from the pool or the copy is logged and costs at most this card; the rest of
    // the row still gets built.
    try {
        if (pools) {
            card = pools->GetPoolComponent<PetCardUI>(GameConstant::P_PET_CARD, _cardTemplate.Get(),
                                                      engine::Vector3::Zero(), engine::Vector3::Zero(), row);
        } else if (_cardTemplate) {
            card = engine::Instantiate(_cardTemplate.Get(), row);
            card->GetGameObject()->SetActive(true);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    if (!card) {
        return nullptr;
    }
    // A pooled card may still have the scale it had when it was returned.
    card->GetTransform()->SetLocalScale(engine::Vector3::One());
    // The slot decides the place among the row's children, so slot 2 is the third child whatever
    // order the models come in.
    card->GetTransform()->SetSiblingIndex(model->SlotInShop);
    card->InitData(model, model->BuyPrice, model->SlotInShop);
    return card;
}

// Sends the cards back to the pool they came from, or destroys them when there is no pool. The
// list is cleared at the end, so no reference to a returned card stays behind.
void DeckController::ReturnCards() {
    game::ui::PoolingManager* pools = PoolingManager();
    for (const auto& card : _lstCards) {
        if (!card) {
            continue;
        }
        if (pools) {
            pools->PoolComponent(GameConstant::P_PET_CARD, card.Get(), engine::Vector3::Zero());
        } else {
            engine::Destroy(card->GetGameObject());
        }
    }
    _lstCards.clear();
}

// Shows an offer either by refreshing the cards in place or by rebuilding the row. Cards are kept
// if each model already has one: with a and b on the row, an offer of b and a refreshes both,
// while a and c returns both cards and takes two new ones. A null or empty offer clears the row.
void DeckController::SpawnCard(game::net::ModelList<PetModel> datas) {
    std::vector<std::shared_ptr<PetModel>> models;
    if (datas) {
        for (const auto& model : *datas) {
            if (model) {
                models.push_back(model);
            }
        }
    }
    // Dead references go first, so a row whose cards were all destroyed counts as empty.
    std::erase_if(_lstCards, [](const engine::Ref<PetCardUI>& card) { return !card; });
    if (!_lstCards.empty()) {
        bool allFound = !models.empty();
        std::vector<PetCardUI*> matches;
        for (const auto& model : models) {
            PetCardUI* found = GetPetCard(model->Id.value_or(""));
            // A model without an id can't be matched reliably, so it forces a rebuild.
            if (!found || !model->Id) {
                allFound = false;
                break;
            }
            matches.push_back(found);
        }
        // Updates start only after the whole offer has matched, so a failed match never leaves
        // some cards refreshed. Both vectors were filled in step, so index i means the same pet in
        // each.
        if (allFound) {
            for (size_t i = 0; i < models.size(); ++i) {
                matches[i]->PetModel()->ReAsignPetModelRes(models[i]);
                matches[i]->ReloadView(false);
            }
            return;
        }
        ReturnCards();
    }
    _lstCards.clear();
    for (const auto& model : models) {
        if (PetCardUI* card = TakeCard(model)) {
            _lstCards.emplace_back(card);
        }
    }
    // Reached on a rebuild only, since the refresh path has returned. No recall: the player data
    // already held is used.
    CheckBuffPermanent(false);
}

void DeckController::AddNewCard(std::shared_ptr<PetModel> dataRes) {
    if (!dataRes) {
        return;
    }
    if (PetCardUI* card = TakeCard(dataRes)) {
        _lstCards.emplace_back(card);
        // A card that joins later takes on the row's current freeze state, or it would look
        // different from its neighbours.
        card->Freeze(_isFreeze);
    }
}

// Drops the reference only; the card object is neither pooled nor destroyed here. Dead references
// are swept out on the same pass.
void DeckController::RemoveCard(PetCardUI* item) {
    std::erase_if(_lstCards,
                  [item](const engine::Ref<PetCardUI>& card) { return !card || card.Get() == item; });
}

// Looks up by the id in the card's server record and skips cards without one. Returns the first
// match, or null.
PetCardUI* DeckController::GetPetCard(const std::string& petId) const {
    for (const auto& card : _lstCards) {
        if (card && card->PetModel() && card->PetModel()->PetModelRes() &&
            card->PetModel()->PetModelRes()->Id == petId) {
            return card.Get();
        }
    }
    return nullptr;
}

// Switches the buttons, backgrounds and cards at once, before the server has answered. With recall
// the new state is also sent; without it only the look changes, as when the state came from the
// server or is being undone.
void DeckController::FreezeDeck(bool isFreeze, bool recall) {
    _isFreeze = isFreeze;
    if (auto* button = _freezeBtn.Get()) {
        button->GetGameObject()->SetActive(!isFreeze);
    }
    if (auto* button = _unFreezeBtn.Get()) {
        button->GetGameObject()->SetActive(isFreeze);
    }
    if (auto* background = _deckBackground.Get()) {
        background->SetActive(!isFreeze);
    }
    if (auto* background = _deckFreezeBackground.Get()) {
        background->SetActive(isFreeze);
    }
    for (const auto& card : _lstCards) {
        if (card) {
            card->Freeze(isFreeze);
        }
    }
    if (recall) {
        SendFreeze(isFreeze);
    }
}

engine::Task<bool> DeckController::SendFreeze(bool isFreeze) {
    ShopGameManager* shop = GetShopGameManager();
    if (!shop) {
        co_return false;
    }
    // Blocks OnFreezeDeck until the answer is in, so two switches can't overlap.
    _isFreezePending = true;
    bool accepted = co_await shop->FreezeShop(isFreeze);
    _isFreezePending = false;
    if (!accepted) {
        ReleaseGuard(_freezeBtn.Get());
        ReleaseGuard(_unFreezeBtn.Get());
    }
    // A refused freeze puts the look back, unless the player has switched it again meanwhile.
    if (!accepted && _isFreeze == isFreeze) {
        // Refused freeze: isFreeze is true and the row still frozen, so the look goes back to
        // unfrozen. Recall is false, or undoing would send another request.
        FreezeDeck(!isFreeze, false);
    }
    co_return accepted;
}

// The first card with a server record decides for the whole row. If there is none, the freeze
// state stays as it was.
void DeckController::CheckFreezeDeck() {
    for (const auto& card : _lstCards) {
        if (card && card->PetModel() && card->PetModel()->PetModelRes()) {
            FreezeDeck(card->PetModel()->PetModelRes()->Frozen, false);
            return;
        }
    }
}

// Shows one icon per permanent buff, reusing icons by tag and making new ones as needed. Does
// nothing in the tutorial. Callers may leave it unawaited.
engine::Task<void> DeckController::CheckBuffPermanent(bool recall) {
    ShopGameManager* shop = GetShopGameManager();
    if (!shop || shop->IsTutorial) {
        co_return;
    }
    if (recall) {
        co_await shop->RefreshPlayerData();
    }
    // Read after the refresh, so the stats are the updated ones.
    auto player = PlayerData();
    const auto& stats = player ? player->AdditionalStats() : nullptr;
    if (!stats || stats->empty()) {
        co_return;
    }
    // All icons are hidden first and the loop below shows those still in use, so an icon whose
    // buff is gone stays hidden and ready for reuse.
    for (const auto& icon : _lsBuffPermanents) {
        if (icon) {
            icon->GetGameObject()->SetActive(false);
        }
    }
    for (const auto& stat : *stats) {
        if (!stat) {
            continue;
        }
        std::string tag = stat->ToTag.value_or("");
        ShopBuffPermanent* icon = nullptr;
        for (const auto& existing : _lsBuffPermanents) {
            if (existing && existing->IsExact(tag)) {
                icon = existing.Get();
                break;
            }
        }
        if (!icon) {
            // With no template a new tag is skipped, but later stats can still update icons that
            // exist.
            if (!_shopBuffIconTemplate) {
                continue;
            }
            icon = engine::Instantiate(_shopBuffIconTemplate.Get(), _shopBuffGroup.Get());
            _lsBuffPermanents.emplace_back(icon);
        }
        icon->SetData(tag, stat->BuyPrice, stat->PermanentBuffedPower, stat->PermanentBuffedHealth);
        icon->GetGameObject()->SetActive(true);
    }
}

void DeckController::ReloadImageCardAnim() {
    for (const auto& card : _lstCards) {
        if (card) {
            card->LoadingImageAnim();
        }
    }
}

// The row gives way to the selling panel, and HideSellPetPanel reverses it. Both obey cantSellPet,
// so while it is set neither side of the swap happens.
void DeckController::ShowSellPetPanel(int sellPrice) {
    if (cantSellPet) {
        return;
    }
    if (auto* row = _deckTransform.Get()) {
        row->GetGameObject()->SetActive(false);
    }
    if (SellPetPanel* panel = _sellPetPanel.Get()) {
        panel->Show(sellPrice);
    }
}

void DeckController::HideSellPetPanel() {
    if (cantSellPet) {
        return;
    }
    if (SellPetPanel* panel = _sellPetPanel.Get()) {
        panel->Hide();
    }
    if (auto* row = _deckTransform.Get()) {
        row->GetGameObject()->SetActive(true);
    }
}

void DeckController::ReleaseGuard(game::ui::NewButton* button) {
    // A failed request frees its button at once: the player may try again.
    if (button) {
        button->ReleaseGuard();
    }
}

void DeckController::ShowWaiting(bool isShow) {
    if (auto* views = game::ui::ViewManager::Instance()) {
        views->ShowWaitingView(isShow);
    }
}

// ---- buttons ----

void DeckController::OnReRollDeck() {
    ReRollFlow();
}

// Unfreezes if needed, asks for a new offer and shows it. The waiting view and the pending flag
// are raised together, so each exit after that point has to lower both.
engine::Task<void> DeckController::ReRollFlow() {
    auto player = PlayerData();
    auto inventory = player ? player->Inventory() : nullptr;
    if (_isRollPending || !inventory || !EnoughGold(inventory->RollCost)) {
        co_return;
    }
    // One roll per press, from the press on: also while the unfreeze before it is out.
    _isRollPending = true;
    ShowWaiting(true);
    // The unfreeze reaches the server before the roll, which would otherwise keep the frozen offer.
    if (_isFreeze) {
        // Changes the look without sending, because FreezeDeck does not wait for its request;
        // SendFreeze is called directly so that its result can be awaited.
        FreezeDeck(false, false);
        bool unfrozen = co_await SendFreeze(false);
        // Without the unfreeze there is no roll. SendFreeze has already put the frozen look back,
        // so only this flow's own state is undone.
        if (!unfrozen) {
            ShowWaiting(false);
            _isRollPending = false;
            ReleaseGuard(_reRollBtn.Get());
            co_return;
        }
    }
    ReloadImageCardAnim();
    ShopGameManager* shop = GetShopGameManager();
    game::net::ModelList<PetModel> pets;
    if (shop) {
        pets = co_await shop->ReRollDeck();
    }
    ShowWaiting(false);
    _isRollPending = false;
    // A null list means the roll failed or there was no shop: the old cards stay and the button is
    // freed. On success the freeze state is read again from the new cards.
    if (pets) {
        SpawnCard(pets);
        CheckFreezeDeck();
    } else {
        ReleaseGuard(_reRollBtn.Get());
    }
}

void DeckController::OnFreezeDeck(bool isFreeze) {
    // While a freeze or unfreeze is out the row's state is not settled: no other switch.
    if (_isFreezePending || !EnoughGold(_freezeCost)) {
        return;
    }
    // Both buttons get the click time, because FreezeDeck hides the pressed one and shows the
    // other. SendFreeze releases both again if the server refuses.
    for (auto* button : {_freezeBtn.Get(), _unFreezeBtn.Get()}) {
        if (button) {
            button->SetLastTimeClick();
        }
    }
    if (auto* audio = audioManager()) {
        audio->PlayUIAudio(isFreeze ? "shop_button_freeze" : "shop_button_unfreeze");
    }
    FreezeDeck(isFreeze, true);
}

void DeckController::OnTierUp() {
    TierUpFlow();
}

// Works like ReRollFlow but without the unfreeze step: check the cost, send, then replace the row
// or free the button.
engine::Task<void> DeckController::TierUpFlow() {
    auto player = PlayerData();
    auto inventory = player ? player->Inventory() : nullptr;
    if (_isTierUpPending || !inventory || !EnoughGold(inventory->TierUpCost)) {
        co_return;
    }
    // Raised before the await, so a second press while the request is out ends at the check above.
    _isTierUpPending = true;
    ShowWaiting(true);
    ShopGameManager* shop = GetShopGameManager();
    game::net::ModelList<PetModel> pets;
    if (shop) {
        pets = co_await shop->UpgradeTier();
    }
    if (pets) {
        SpawnCard(pets);
        CheckFreezeDeck();
    } else {
        ReleaseGuard(_tierUpBtn.Get());
    }
    ShowWaiting(false);
    _isTierUpPending = false;
    PunchTierText();
}

// Scales the tier label up and back down, changing the number at the peak, so the whole effect
// lasts twice the set duration.
void DeckController::PunchTierText() {
    engine::ui::Text* tier = _tierTxt.Get();
    if (!tier) {
        return;
    }
    engine::Transform* t = tier->GetTransform();
    // A punch still running is stopped and the scale reset, so repeated tier-ups start from normal
    // size and don't build on each other.
    _tierPunch.Kill();
    t->SetLocalScale(engine::Vector3::One());
    // The callback runs later, when the controller or label may be gone; these references can then
    // be tested, which a raw pointer could not.
    engine::Ref<DeckController> self(this);
    engine::Ref<engine::Transform> text(t);
    float duration = _tierUpScaleEffectDuration;
    _tierPunch = engine::tween::Scale(t, _tierUpScaleEffectEndValue, duration);
    _tierPunch.OnComplete([self, text, duration] {
        if (!self || !text) {
            return;
        }
        auto player = self->PlayerData();
        if (player && player->Inventory()) {
            if (auto* label = self->_tierTxt.Get()) {
                label->SetText(std::to_string(player->Inventory()->RollTier));
            }
        }
        // Kept in the same handle, so the Kill at the next punch also stops the way back down.
        self->_tierPunch = engine::tween::Scale(text.Get(), 1.0f, duration);
    });
}

// Exposes the scene references and the two tween values. Runtime state, such as the card list,
// freeze state and pending flags, is left out.
void DeckController::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_cardTemplate", _cardTemplate);
    visitor.Field("_deckTransform", _deckTransform);
    visitor.Field("_tierTxt", _tierTxt);
    visitor.Field("_tierUpScaleEffectEndValue", _tierUpScaleEffectEndValue);
    visitor.Field("_tierUpScaleEffectDuration", _tierUpScaleEffectDuration);
    visitor.Field("_tierUpCostTxt", _tierUpCostTxt);
    visitor.Field("_rollCostTxt", _rollCostTxt);
    visitor.Field("_freezeBtn", _freezeBtn);
    visitor.Field("_unFreezeBtn", _unFreezeBtn);
    visitor.Field("_tierUpBtn", _tierUpBtn);
    visitor.Field("_reRollBtn", _reRollBtn);
    visitor.Field("_deckBackground", _deckBackground);
    visitor.Field("_deckFreezeBackground", _deckFreezeBackground);
    visitor.Field("_layoutGroup", _layoutGroup);
    visitor.Field("_sellPetPanel", _sellPetPanel);
    visitor.Field("_shopBuffIconTemplate", _shopBuffIconTemplate);
    visitor.Field("_shopBuffGroup", _shopBuffGroup);
    visitor.Field("_nextRoundManaTxt", _nextRoundManaTxt);
}

} // namespace game::shop
