#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/CharmItem.h"

namespace game::shop {

// Uses an active charm of the shop's charm bar on a double click, one request at a time, and shows the
// charm's tooltip while the pointer is over it.
class CharmClickToUse : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
public:
    // True for a click inside the double-click window of the last first click.
    bool CheckDoubleClick() const;
    bool IsPending() const { return _isPending; }

    void SetParts(game::ui::CharmItem* charmItem, float thresholdTime) {
        _charmItem = charmItem;
        _thresholdTime = thresholdTime;
    }

    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<void> Click();

    engine::Ref<game::ui::CharmItem> _charmItem;
    float _thresholdTime = 0.4f;
    bool _isPending = false;
    float _firstTimeClick = 0;
    // No first click yet: a click early in the scene is a first click too.
    bool _hasFirstClick = false;
};

MENAGERIE_TYPE(CharmClickToUse, "game::shop::CharmClickToUse", engine::Component)

} // namespace game::shop
