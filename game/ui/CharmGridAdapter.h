#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/net/CharmModel.h"
#include "game/ui/CharmItem.h"

namespace game::ui {

class CharmGridViewBase;

// Connects a charm icon of a grid to its screen (the inventory or the store): a tap shows the charm in the
// screen's detail panel, and the icon clears its selection when the screen picks another charm.
class CharmGridAdapter : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void ShowDetail();
    // The adapter's selection frame follows the charm's selected flag (for a recycled cell).
    void OnDataSet();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    void SetParts(CharmItem* charmItem, CharmGridViewBase* manager, engine::GameObject* selectedFrame);
    CharmItem* Item() const { return _charmItem.Get(); }

    void Reflect(engine::Visitor& visitor) override;

protected:
    // Runs after every SetData of the icon (the store's cells also show the price).
    virtual void OnIconData() { OnDataSet(); }
    void OnCharmSelected(std::shared_ptr<game::net::CharmModel> chosen);

    engine::Ref<CharmItem> _charmItem;
    engine::Ref<CharmGridViewBase> _manager;
    engine::Ref<engine::GameObject> _selectedFrame;
    engine::Ref<CharmGridViewBase> _subscribedTo;
};

MENAGERIE_TYPE(CharmGridAdapter, "game::ui::CharmGridAdapter", engine::Component)

} // namespace game::ui
