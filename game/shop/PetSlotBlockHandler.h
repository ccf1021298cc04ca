#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace game::shop {

class LineUpShop;
class SlotContainer;

// Lets the tutorial restrict where a pet may be dropped: one inert copy of the fake-slot look stands over
// each line-up slot, and blocking a slot hides the real one and shows its fake, so the row looks unchanged
// while only the open slots take a drop. Index i of the fakes belongs to slot i of the line-up.
class PetSlotBlockHandler : public engine::Component {
public:
    using SlotTest = std::function<bool(SlotContainer* slot)>;

    // One fake per slot the line-up has now, at the slot's world position, under the template's parent.
    void Initialize();
    // Blocks every slot the test does not leave open. Calls add up until UnblockAllSlots.
    void BlockSlots(const SlotTest& ignoreCondition);
    void UnblockAllSlots();
    void CleanUp();

    const std::vector<engine::Ref<engine::GameObject>>& FakeSlots() const { return _fakeSlots; }

    // Scene set-up: the line-up is the scene shop's unless one is given.
    void SetParts(engine::GameObject* fakeSlotTemplate, LineUpShop* lineUp = nullptr);

    void Reflect(engine::Visitor& visitor) override;

private:
    LineUpShop* LineUp() const;

    engine::Ref<engine::GameObject> _fakeSlotTemplate;
    engine::Ref<LineUpShop> _lineUp;
    std::vector<engine::Ref<engine::GameObject>> _fakeSlots;
};

MENAGERIE_TYPE(PetSlotBlockHandler, "game::shop::PetSlotBlockHandler", engine::Component)

} // namespace game::shop
