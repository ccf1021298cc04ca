#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "game/tutorial/TutorialStep.h"

namespace game::tutorial {

class HandDragHintAnim;

// Selling: selling opens, one line-up pet is pinned, and the hint drags the other onto the sell place. A sale
// that brings the mana above 2 moves on.
class TutorialStep6 : public TutorialStep {
public:
    void OnSellPet(const std::string& petName);

    void SetParts(engine::Transform* dragTarget, HandDragHintAnim* handDragAnim);
    void Reflect(engine::Visitor& visitor) override;

    static constexpr int AdvanceAboveMana = 2;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static void SetScootieDraggable(bool draggable);

    engine::Ref<engine::Transform> _dragTarget;
    engine::Ref<HandDragHintAnim> _handDragAnim;
};

MENAGERIE_TYPE(TutorialStep6, "game::tutorial::TutorialStep6", TutorialStep)

} // namespace game::tutorial
