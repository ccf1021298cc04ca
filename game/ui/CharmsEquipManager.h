#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "game/net/CharmModel.h"
#include "game/ui/CharmEquipSlot.h"
#include "game/ui/CharmRemovePanel.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/InventoryCharmsScrollView.h"
#include "game/ui/NewButton.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "charm_view" of the "CharmsEquipment" scene, before a ranked run: the charms in stock in a charm grid and a
// row of equip slots, as many as the run's quota. A stock charm dragged onto an empty slot is equipped, an
// equipped one dragged onto the remove panel is taken off; each move is a server request. Go confirms the
// charms and loads "Gameplay"; home (Escape after a question) returns to "MainMenu".
class CharmsEquipManager : public ViewBase {
public:
    void OnEnable() override;
    void Update() override;

    engine::Task<bool> AddEquipment(std::shared_ptr<game::net::CharmModel> charmModel, int slotIndex);
    engine::Task<bool> RemoveEquipment(std::shared_ptr<game::net::CharmModel> charmModel);
    void OnGoGamePlayScene();
    void OnGoHome();
    void OnShowSettingDialog();
    void OnAddAllCharmToInventory();
    void SetDraggingCharmStatus(bool isDragging);
    // The first empty slot under the pointer that has no request pending, or none.
    CharmEquipSlot* GetHoverCharmSlot() const;
    void SetRemovePanelActive(bool isActive);

    bool IsDraggingToEquip() const { return _isDraggingToEquip; }
    CharmRemovePanel* RemovePanel() const { return _removePanel.Get(); }
    const std::vector<engine::Ref<CharmEquipSlot>>& Slots() const { return _slots; }
    InventoryCharmsScrollView* Grid() const { return _inventoryScrollView.Get(); }
    engine::GameObject* GoButton() const { return _goGameBtn.Get(); }
    NewButton* AddAllButton() const { return _addAllCharmBtn.Get(); }
    ConfirmDialog* Confirm() const { return _confirmDialog.Get(); }
    engine::GameObject* LoadingPanel() const { return _loadingPanel.Get(); }

    // Scene set-up.
    struct Parts {
        InventoryCharmsScrollView* inventoryScrollView = nullptr;
        engine::Transform* charmSlotGroup = nullptr;
        CharmEquipSlot* charmEquipSlotTemplate = nullptr;
        engine::GameObject* goGameBtn = nullptr;
        CharmRemovePanel* removePanel = nullptr;
        NewButton* addAllCharmBtn = nullptr;
        ConfirmDialog* confirmDialog = nullptr;
        engine::GameObject* loadingPanel = nullptr;
    };
    void SetParts(const Parts& parts);

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<void> Fill();
    engine::Task<void> GoGamePlay();
    engine::Task<void> GoHome();
    engine::Task<void> AddAll();
    void BuildSlots();
    void UpdateGoButton(int needed);
    int FilledSlots() const;
    void ShowLoading(bool show);

    engine::Ref<InventoryCharmsScrollView> _inventoryScrollView;
    engine::Ref<engine::Transform> _charmSlotGroup;
    engine::Ref<CharmEquipSlot> _charmEquipSlotTemplate;
    engine::Ref<engine::GameObject> _goGameBtn;
    engine::Ref<CharmRemovePanel> _removePanel;
    engine::Ref<NewButton> _addAllCharmBtn;
    engine::Ref<ConfirmDialog> _confirmDialog;
    engine::Ref<engine::GameObject> _loadingPanel;
    bool _isDraggingToEquip = false;
    std::vector<engine::Ref<CharmEquipSlot>> _slots;
    bool _isLeaving = false;
};

MENAGERIE_TYPE(CharmsEquipManager, "game::ui::CharmsEquipManager", ViewBase)

} // namespace game::ui
