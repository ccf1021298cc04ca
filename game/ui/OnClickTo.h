#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"

namespace game::ui {

// Relays a click on its object (or Click()) to its event.
class OnClickTo : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Event<>& onClick() { return _onClick; }
    void Click() { _onClick.Invoke(); }
    void OnPointerClick(engine::ui::PointerEventData&) override { Click(); }

private:
    engine::Event<> _onClick;
};

MENAGERIE_TYPE(OnClickTo, "game::ui::OnClickTo", engine::Component)

} // namespace game::ui
