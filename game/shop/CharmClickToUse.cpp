/*
 * Turns two quick clicks on a charm icon into one use request to the shop, and passes pointer
 * enter and exit on to the icon. Click handles both presses: the first records its time, the
 * second sends the request.
 */
#include "game/shop/CharmClickToUse.h"

#include "engine/core/Time.h"
#include "game/shop/ShopGameManager.h"
#include "game/ui/GameConstant.h"

namespace game::shop {

bool CharmClickToUse::CheckDoubleClick() const {
    return _hasFirstClick && engine::Time::GetTime() - _firstTimeClick <= _thresholdTime;
}

void CharmClickToUse::OnPointerClick(engine::ui::PointerEventData&) {
    Click();
}

engine::Task<void> CharmClickToUse::Click() {
    game::ui::CharmItem* item = _charmItem.Get();
    auto model = item ? item->Model() : nullptr;
    if (!model || !model->CharmEffect || model->CharmEffect->Class != game::ui::GameConstant::ACTIVE ||
        model->Activated || model->Unusable || _isPending) {
        co_return;
    }
    // With the default 0.4 s threshold, clicks at 10.0 and 10.3 make a pair; a second click at
    // 10.5 is too late and becomes a new first click.
    if (!CheckDoubleClick()) {
        _firstTimeClick = engine::Time::GetTime();
        _hasFirstClick = true;
        co_return;
    }
    ShopGameManager* shop = ShopGameManager::Instance();
    if (!shop) {
        co_return;
    }
    // Set before the await, so clicks that arrive while the request is out end at the check above.
    _isPending = true;
    item->PlayBigEffect();
    co_await shop->UseCharmItem(model->Id.value_or(""));
    _isPending = false;
}

void CharmClickToUse::OnPointerEnter(engine::ui::PointerEventData&) {
    if (game::ui::CharmItem* item = _charmItem.Get()) {
        item->OnHoldEnter();
    }
}

void CharmClickToUse::OnPointerExit(engine::ui::PointerEventData&) {
    if (game::ui::CharmItem* item = _charmItem.Get()) {
        item->OnHoldExit();
    }
}

void CharmClickToUse::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_charmItem", _charmItem);
    visitor.Field("_thresholdTime", _thresholdTime);
}

} // namespace game::shop
