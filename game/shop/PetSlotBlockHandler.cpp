/*
 * Gives every line-up slot a fake and then switches real slots and fakes against each other.
 * Initialize has to run while the line-up holds its slots, because BlockSlots and UnblockAllSlots
 * pair a slot with its fake by index alone. BlockSlots only hides slots, UnblockAllSlots brings
 * the whole row back, and CleanUp destroys the fakes but leaves the slots as they are.
 */
#include "game/shop/PetSlotBlockHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/SlotContainer.h"

namespace game::shop {

void PetSlotBlockHandler::SetParts(engine::GameObject* fakeSlotTemplate, LineUpShop* lineUp) {
    _fakeSlotTemplate = fakeSlotTemplate;
    _lineUp = lineUp;
}

LineUpShop* PetSlotBlockHandler::LineUp() const {
    // A line-up given through SetParts wins. The scene shop's is looked up anew on each call, so
    // it may appear later than this component.
    if (LineUpShop* lineUp = _lineUp.Get()) {
        return lineUp;
    }
    ShopGameManager* shop = ShopGameManager::Instance();
    return shop ? shop->GetLineUpShop() : nullptr;
}

void PetSlotBlockHandler::Initialize() {
    engine::GameObject* fakeTemplate = _fakeSlotTemplate.Get();
    LineUpShop* lineUp = LineUp();
    if (!fakeTemplate || !lineUp) {
        engine::Log::Warning("The slot blocker has no fake-slot template or no line-up");
        return;
    }
    engine::Transform* parent = fakeTemplate->GetTransform()->Parent();
    for (const auto& slot : lineUp->SlotContainers()) {
        engine::GameObject* fake = engine::Instantiate(fakeTemplate, parent);
        // An empty slot entry still gets a fake, left unmoved, so that later indices keep
        // matching: if slot 1 is gone, fake 2 still belongs to slot 2.
        if (slot) {
            fake->GetTransform()->SetPosition(slot->GetTransform()->Position());
        }
        _fakeSlots.emplace_back(fake);
    }
}

void PetSlotBlockHandler::BlockSlots(const SlotTest& ignoreCondition) {
    LineUpShop* lineUp = LineUp();
    if (!lineUp) {
        return;
    }
    const auto& slots = lineUp->SlotContainers();
    for (size_t i = 0; i < slots.size(); ++i) {
        SlotContainer* slot = slots[i].Get();
        // An empty test leaves no slot open: every live slot is then blocked.
        if (!slot || (ignoreCondition && ignoreCondition(slot))) {
            continue;
        }
        slot->GetGameObject()->SetActive(false);
        // A slot built after the fakes has none: it is hidden all the same, so it takes no drop.
        if (i < _fakeSlots.size() && _fakeSlots[i]) {
            _fakeSlots[i]->SetActive(true);
        }
    }
}

void PetSlotBlockHandler::UnblockAllSlots() {
    LineUpShop* lineUp = LineUp();
    if (!lineUp) {
        return;
    }
    const auto& slots = lineUp->SlotContainers();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (SlotContainer* slot = slots[i].Get()) {
            slot->GetGameObject()->SetActive(true);
        }
        if (i < _fakeSlots.size() && _fakeSlots[i]) {
            _fakeSlots[i]->SetActive(false);
        }
    }
}

void PetSlotBlockHandler::CleanUp() {
    for (const auto& fake : _fakeSlots) {
        if (fake) {
            engine::Destroy(fake.Get());
        }
    }
    _fakeSlots.clear();
}

void PetSlotBlockHandler::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_fakeSlotTemplate", _fakeSlotTemplate);
    visitor.Field("_fakeSlots", _fakeSlots);
}

} // namespace game::shop
