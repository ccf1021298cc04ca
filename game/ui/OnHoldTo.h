/*
 * Forwards pointer enter and exit callbacks to two events that other code can subscribe to. No
 * press or timer is involved: onHoldEvent is raised as soon as the pointer enters.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"

namespace game::ui {

// Relays the pointer entering and leaving its object to its two events.
class OnHoldTo : public engine::Component,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler {
public:
    engine::Event<>& onHoldEvent() { return _onHoldEvent; }
    engine::Event<>& onExitEvent() { return _onExitEvent; }
    void OnPointerEnter(engine::ui::PointerEventData&) override { _onHoldEvent.Invoke(); }
    // No state is kept, so an exit is forwarded without checking for an earlier enter.
    void OnPointerExit(engine::ui::PointerEventData&) override { _onExitEvent.Invoke(); }

private:
    engine::Event<> _onHoldEvent;
    engine::Event<> _onExitEvent;
};

MENAGERIE_TYPE(OnHoldTo, "game::ui::OnHoldTo", engine::Component)

} // namespace game::ui
