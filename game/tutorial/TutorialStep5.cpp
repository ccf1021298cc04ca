/*
 * Refills the gold, offers the tier-up button and carries a press of it through to new shop cards.
 * OnActivated resets the texts and calls OfferTierUp, which binds the button. A press goes through
 * OnTierUp into the coroutine TierUpFlow, which changes the display at once, awaits the server,
 * and then either deals the cards or restores the offer. Advance is reached from the flow or from
 * a click, and needs both a true result from CompleteTextWriter and a finished tier-up.
 */
#include "game/tutorial/TutorialStep5.h"

#include "engine/tween/TransformTweens.h"
#include "game/shop/DeckController.h"
#include "game/shop/ShopGameManager.h"
#include "game/tutorial/HandPointHintAnim.h"
#include "game/tutorial/TutorialShop.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/ViewManager.h"

namespace game::tutorial {

void TutorialStep5::SetParts(const Parts& parts) {
    tierTxt = parts.tierTxt;
    tierUpCostTxt = parts.tierUpCostTxt;
    nextRoundCostTxt = parts.nextRoundCostTxt;
    _buttonUpTier = parts.buttonUpTier;
    _shadowBlack = parts.shadowBlack;
    _contentShare = parts.contentShare;
    _pointHint = parts.pointHint;
}

void TutorialStep5::SetTierText(int tier) {
    if (auto* text = tierTxt.Get()) {
        text->SetText(std::to_string(tier));
    }
}

void TutorialStep5::OnActivated() {
    TutorialStep::OnActivated();
    TutorialShop::SetGold(10);
    if (game::shop::ShopGameManager* shop = TutorialShop::Shop()) {
        shop->TierInTutorial = 1;
    }
    SetTierText(1);
    if (auto* text = tierUpCostTxt.Get()) {
        text->SetText(std::to_string(TierUpCost));
    }
    if (auto* text = nextRoundCostTxt.Get()) {
        text->SetText(game::ui::LanguageManager::GetResourceByKey("shopscreen_next_round_mana") +
                      std::to_string(NextRoundCost));
    }
    OfferTierUp();
    StartRoutine(DisableHoverMouse());
}

void TutorialStep5::OfferTierUp() {
    if (auto* shadow = _shadowBlack.Get()) {
        shadow->SetActive(true);
    }
    if (game::ui::NewButton* button = _buttonUpTier.Get()) {
        button->GetGameObject()->SetActive(true);
        // Removing the stored token first keeps a single binding, since this method runs on
        // activation and again after a failed request.
        button->RemoveOnClickListener(_tierUpToken);
        _tierUpToken = button->AddOnClickListener(this, &TutorialStep5::OnTierUp);
        if (HandPointHintAnim* hint = _pointHint.Get()) {
            hint->Show(button->GetTransform());
        }
    }
    if (auto* text = nextRoundCostTxt.Get()) {
        text->GetGameObject()->SetActive(true);
    }
}

engine::Routine TutorialStep5::DisableHoverMouse() {
    // The line-up ignores the pointer while this step teaches the tier-up.
    SetBusy(true);
    // Waits for at least one end of frame, then stops as soon as there is no view manager or it
    // reports no view waiting to be shown.
    while (true) {
        co_await engine::EndOfFrame();
        game::ui::ViewManager* views = game::ui::ViewManager::Instance();
        if (!views || !views->IsPendingShowView()) {
            break;
        }
    }
    SetBusy(true);
}

void TutorialStep5::OnTierUp() {
    if (_isRequesting || _isTierUpDone || IsLeaving()) {
        return;
    }
    TierUpFlow();
}

// The display moves to tier 2 before the request goes out, so the failure branch below has to take
// the tier, the text scale and the hidden button back.
engine::Task<> TutorialStep5::TierUpFlow() {
    _isRequesting = true;
    if (HandPointHintAnim* hint = _pointHint.Get()) {
        hint->Hide();
    }
    PlayUIAudio("shop_tierup");
    SetBusy(false);
    if (auto* shadow = _shadowBlack.Get()) {
        shadow->SetActive(false);
    }
    game::shop::ShopGameManager* shop = TutorialShop::Shop();
    if (shop) {
        shop->TierInTutorial = 2;
    }
    // Taken before the suspension because the step can be destroyed while the request is out; the
    // check after the co_await then leaves without touching a member.
    engine::Ref<TutorialStep5> self(this);
    if (auto* text = tierTxt.Get()) {
        engine::Transform* t = text->GetTransform();
        engine::Ref<engine::Transform> target(t);
        float duration = _tierUpScaleEffectDuration;
        // The text grows to the end value, changes its number at the peak and shrinks back to 1.
        // With the default values that is 0.25 s up to scale 3 and 0.25 s back, 0.5 s in all.
        _tierPunch.Kill();
        _tierPunch = engine::tween::Scale(t, _tierUpScaleEffectEndValue, duration);
        _tierPunch.OnComplete([self, target, duration] {
            if (!self || !target) {
                return;
            }
            int tier = TutorialShop::Shop() ? TutorialShop::Shop()->TierInTutorial : 2;
            self->SetTierText(tier);
            self->_tierPunch = engine::tween::Scale(target.Get(), 1.0f, duration);
        });
    }
    if (game::ui::NewButton* button = _buttonUpTier.Get()) {
        button->RemoveOnClickListener(_tierUpToken);
        _tierUpToken = 0;
        button->GetGameObject()->SetActive(false);
    }
    if (auto* text = nextRoundCostTxt.Get()) {
        text->GetGameObject()->SetActive(false);
    }
    auto wanted = game::net::MakeList<std::shared_ptr<game::net::PetNameAndLevel>>();
    // TutorialStep6 looks these spellings up again, Scootie and Woofle Squire in the slots and
    // Eliz among the cards, so a renamed pet has to change in both places.
    for (const char* name : {"Scootie", "Woofle Squire", "Woofle Squire", "Eliz"}) {
        wanted->push_back(
            std::make_shared<game::net::PetNameAndLevel>(game::net::PetNameAndLevel{name, 1.0}));
    }
    game::net::ModelList<game::net::Models::PetModel> pets;
    if (shop) {
        pets = co_await shop->UpgradeTierTutorial(2, wanted);
    }
    if (!self) {
        co_return;
    }
    // Cleared before the reply is judged, so that a failed one leaves OnTierUp open to the next
    // press; after a success _isTierUpDone keeps it shut.
    _isRequesting = false;
    game::shop::DeckController* deck = TutorialShop::Deck();
    // The next steps find their cards by these names: a reply without one of them is a failed one.
    if (!TutorialShop::HoldsEveryPetAsked(pets, wanted) || !deck) {
        // Back to where the press found it, so it can be pressed again.
        if (game::shop::ShopGameManager* again = TutorialShop::Shop()) {
            again->TierInTutorial = 1;
        }
        // A quick failure can arrive while the text is still enlarged. The tween is stopped before
        // the scale and number are reset, or it would go on changing them.
        _tierPunch.Kill();
        if (auto* text = tierTxt.Get()) {
            text->GetTransform()->SetLocalScale(engine::Vector3::One());
        }
        SetTierText(1);
        OfferTierUp();
        TellFailure("tutorial_request_failed");
        co_return;
    }
    deck->SpawnCard(pets);
    TutorialShop::SetGold(ManaAfterTierUp);
    // Locking follows the deal so that it covers the new cards. TutorialStep6 opens Eliz after a
    // sale, and TutorialStep9 unlocks the cards as a whole.
    TutorialShop::SetCardsInteractable(false);
    _isTierUpDone = true;
    // On a false result the step stays up, and a later click reaches Advance through
    // OnPointerClick.
    if (CompleteTextWriter()) {
        Advance();
    }
}

void TutorialStep5::Advance() {
    OnNextStep();
    LogTag("tut_dialogue_2_1");
}

void TutorialStep5::OnPointerClick(engine::ui::PointerEventData&) {
    if (IsLeaving()) {
        return;
    }
    // CompleteTextWriter stands first so that a click finishes the text even while the tier-up is
    // outstanding; in the other order the short circuit would skip it.
    if (CompleteTextWriter() && _isTierUpDone) {
        if (auto* share = _contentShare.Get()) {
            share->SetActive(false);
        }
        Advance();
    }
}

void TutorialStep5::OnDeactivated() {
    if (game::ui::NewButton* button = _buttonUpTier.Get()) {
        // After a successful tier-up the token is already 0; this covers a step that ends with the
        // button still bound.
        button->RemoveOnClickListener(_tierUpToken);
        _tierUpToken = 0;
    }
    // The hover watcher set the busy flag again when it ended; the next step's first drag must get through.
    SetBusy(false);
}

void TutorialStep5::Reflect(engine::Visitor& visitor) {
    TutorialStep::Reflect(visitor);
    visitor.Field("tierTxt", tierTxt);
    visitor.Field("tierUpCostTxt", tierUpCostTxt);
    visitor.Field("nextRoundCostTxt", nextRoundCostTxt);
    visitor.Field("_tierUpScaleEffectEndValue", _tierUpScaleEffectEndValue);
    visitor.Field("_tierUpScaleEffectDuration", _tierUpScaleEffectDuration);
    visitor.Field("_buttonUpTier", _buttonUpTier);
    visitor.Field("_shadowBlack", _shadowBlack);
    visitor.Field("_contentShare", _contentShare);
    visitor.Field("_pointHint", _pointHint);
}

} // namespace game::tutorial
