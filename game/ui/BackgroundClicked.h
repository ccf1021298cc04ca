#pragma once

#include "engine/core/Component.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"

namespace game::ui {

// A background that swallows presses; nothing reacts to them.
class BackgroundClicked : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData&) override {}
    void HideSellPetUI() {}
};

MENAGERIE_TYPE(BackgroundClicked, "game::ui::BackgroundClicked", engine::Component)

} // namespace game::ui
