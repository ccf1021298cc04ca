/*
 * Runs the card between a fight and the shop as one timed sequence. Prepare puts the texts,
 * hearts, alpha and position back to their starting values, PlayEffect animates away from them,
 * and the sequence's end calls Close, which hides the card, clears the view manager's pending
 * status and asks for the start-of-round effects. Prepare must come before PlayEffect, because a
 * finished run leaves the card opaque, its content shifted and its title enlarged and transparent.
 * Disabling the object kills the sequence.
 */
#include "game/shop/TransactionScreen.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/shop/GameManager.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopText.h"
#include "game/ui/ViewManager.h"

namespace game::shop {

void TransactionScreen::SetParts(const Parts& parts, const Tuning& tuning) {
    _heartGroup = parts.heartGroup;
    _moveContentTarget = parts.moveContentTarget;
    _heartObject = parts.heartObject;
    _currentRoundTxt = parts.currentRoundTxt;
    _shopPhaseTxt = parts.shopPhaseTxt;
    _mainCanvasGroup = parts.mainCanvasGroup;
    _timeDipToBlack = tuning.timeDipToBlack;
    _timeMoveTarget = tuning.timeMoveTarget;
    _timeScaleShopPhaseTxt = tuning.timeScaleShopPhaseTxt;
    _offsetYToMove = tuning.offsetYToMove;
    _offsetScaleShopPhase = tuning.offsetScaleShopPhase;
    _shopPhaseScaleOrigin = tuning.shopPhaseScaleOrigin;
}

void TransactionScreen::OnEnable() {
    Prepare();
    PlayEffect();
}

void TransactionScreen::OnDisable() {
    _sequence.Kill();
}

void TransactionScreen::Show() {
    Prepare();
    PlayEffect();
    // Where this activation runs OnEnable, the card is prepared and started a second time;
    // PlayEffect kills the sequence begun above, so the two do not run together. On a card that is
    // already active, the calls above are what restart it.
    GetGameObject()->SetActive(true);
}

void TransactionScreen::Prepare() {
    auto* data = framework::core::ServiceLocator::Get<GameManager>("default");
    auto player = data ? data->PlayerData() : nullptr;
    auto inventory = player ? player->Inventory() : nullptr;
    if (auto* round = _currentRoundTxt.Get()) {
        round->SetText(ShopText::Localized("shopscreen_current_round") + " " +
                       std::to_string(inventory ? inventory->Round : 0));
    }
    if (auto* group = _mainCanvasGroup.Get()) {
        group->SetAlpha(0);
    }
    if (auto* content = _moveContentTarget.Get()) {
        content->SetLocalPosition({0, 0, 0});
    }
    if (auto* title = _shopPhaseTxt.Get()) {
        title->SetColor({1, 1, 1, 1});
        title->SetFontSize(_shopPhaseScaleOrigin);
    }
    engine::Transform* hearts = _heartGroup.Get();
    // Leaving here keeps the heart flag unset, so a later call that does have health data still
    // builds the icons.
    if (!hearts || !inventory || !inventory->Health) {
        return;
    }
    if (!_isInitedHeartIcon) {
        if (engine::GameObject* heart = _heartObject.Get()) {
            // Children already in the group count toward the maximum: with one present and a Max
            // of 5, four copies are added.
            while (static_cast<int>(hearts->Children().size()) < inventory->Health->Max) {
                engine::Instantiate(heart, hearts)->SetActive(true);
            }
        }
        _isInitedHeartIcon = true;
    }
    int i = 0;
    for (engine::Transform* child : hearts->Children()) {
        // With Current at 3 and five icons, children 0 to 2 show and 3 and 4 are hidden.
        child->GetGameObject()->SetActive(i < inventory->Health->Current);
        ++i;
    }
}

void TransactionScreen::PlayEffect() {
    _sequence.Kill();
    _sequence = engine::tween::Sequence::Create();
    if (auto* group = _mainCanvasGroup.Get()) {
        _sequence.Append(engine::tween::Fade(group, 1, _timeDipToBlack));
    }
    if (auto* content = _moveContentTarget.Get()) {
        _sequence.Append(engine::tween::LocalMoveY(content, _offsetYToMove, _timeMoveTarget));
    }
    if (auto* title = _shopPhaseTxt.Get()) {
        // With the default tuning the font grows from 72 to 115.2. The fade is joined to the
        // growth rather than appended, so the whole sequence lasts 0.35 + 0.45 + 0.6 = 1.4.
        _sequence.Append(engine::tween::FontSize(title, _shopPhaseScaleOrigin * _offsetScaleShopPhase,
                                                 _timeScaleShopPhaseTxt));
        _sequence.Join(engine::tween::Fade(title, 0, _timeScaleShopPhaseTxt));
    }
    // The callback holds a checked reference instead of a bare this, in case the screen is gone
    // when the sequence completes.
    engine::Ref<TransactionScreen> self(this);
    _sequence.OnComplete([self] {
        if (self) {
            self->Close();
        }
    });
}

void TransactionScreen::Close() {
    GetGameObject()->SetActive(false);
    if (auto* views = game::ui::ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
    }
    CheckStartRoundAction();
}

engine::Task<void> TransactionScreen::CheckStartRoundAction() {
    ShopGameManager* shop = ShopGameManager::Instance();
    if (!shop) {
        co_return;
    }
    auto reply = co_await shop->GetStartRoundAction();
    if (reply && reply->Effects && !reply->Effects->empty()) {
        // The shop may have gone away during the wait, so the instance is looked up again. Nothing
        // after the wait touches this screen, which is already hidden when Close starts the
        // request.
        if ((shop = ShopGameManager::Instance())) {
            shop->PlayEffects(reply->Effects);
        }
    }
}

void TransactionScreen::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_heartGroup", _heartGroup);
    visitor.Field("_moveContentTarget", _moveContentTarget);
    visitor.Field("_heartObject", _heartObject);
    visitor.Field("_currentRoundTxt", _currentRoundTxt);
    visitor.Field("_shopPhaseTxt", _shopPhaseTxt);
    visitor.Field("_mainCanvasGroup", _mainCanvasGroup);
    visitor.Field("_timeDipToBlack", _timeDipToBlack);
    visitor.Field("_timeMoveTarget", _timeMoveTarget);
    visitor.Field("_timeScaleShopPhaseTxt", _timeScaleShopPhaseTxt);
    visitor.Field("_offsetYToMove", _offsetYToMove);
    visitor.Field("_offsetScaleShopPhase", _offsetScaleShopPhase);
    visitor.Field("_shopPhaseScaleOrigin", _shopPhaseScaleOrigin);
}

} // namespace game::shop
