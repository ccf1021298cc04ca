#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/net/CharmModel.h"

namespace game::ui {

class CharmsEquipManager;

// The drop zone of the charm equipment screen for taking a charm off: lit while the pointer is on it.
class CharmRemovePanel : public engine::Component,
                         public engine::ui::IPointerEnterHandler,
                         public engine::ui::IPointerExitHandler {
public:
    bool IsHover() const { return _isHover; }
    void ClearHover() { _isHover = false; }
    // Shown with the highlight off, or hidden with the hover cleared.
    void Show();
    void Hide();

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    void SetHighlight(engine::GameObject* highlight) { _highlightObj = highlight; }
    engine::GameObject* Highlight() const { return _highlightObj.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::GameObject> _highlightObj;
    std::shared_ptr<game::net::CharmModel> _model;
    engine::Ref<CharmsEquipManager> _manager;
    bool _isHover = false;
};

MENAGERIE_TYPE(CharmRemovePanel, "game::ui::CharmRemovePanel", engine::Component)

} // namespace game::ui
