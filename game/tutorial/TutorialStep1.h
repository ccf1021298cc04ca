#pragma once

#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/tutorial/TutorialStep.h"

namespace game::tutorial {

// The welcome: intro pages over a hidden line-up of two slots; each tap finishes or turns a page.
class TutorialStep1 : public TutorialStep, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& e) override;

protected:
    void OnActivated() override;
};

MENAGERIE_TYPE(TutorialStep1, "game::tutorial::TutorialStep1", TutorialStep)

} // namespace game::tutorial
