#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick for a click on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& e) override;

private:
    Event<> _onClick;
};

MENAGERIE_TYPE(Button, "engine::ui::Button", Selectable)

} // namespace engine::ui
