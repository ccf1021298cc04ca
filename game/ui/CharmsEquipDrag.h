#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/ui/CharmDragBody.h"
#include "game/ui/CharmItem.h"

namespace game::ui {

class CharmsEquipManager;

// The drag of a stock charm on the charm equipment screen: its icon is lifted and dragged onto an empty equip
// slot to equip it, then flies back to its cell. While the pointer rests on a cell (and nothing is dragged),
// the charm's tooltip shows.
class CharmsEquipDrag : public engine::Component,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
public:
    void BackToLocation();
    bool IsDragging() const { return _body.isDragging; }

    void OnEnable() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    void SetParts(CharmItem* charmItem, engine::ui::RawImage* maskedImg, engine::Transform* dragTarget,
                  engine::ui::Canvas* mainCanvas, float scaleMul = 1.5f, float timeScaleUp = 0.2f);
    CharmItem* Item() const { return _charmItem.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    void BeginDrag();
    engine::Task<void> EndDrag();

    engine::Ref<CharmItem> _charmItem;
    CharmDragBody _body;
    engine::Ref<CharmsEquipManager> _manager;
};

MENAGERIE_TYPE(CharmsEquipDrag, "game::ui::CharmsEquipDrag", engine::Component)

} // namespace game::ui
