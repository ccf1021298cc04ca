/*
 * Runs the charm equipment screen: enabling it fetches the stock, fills the grid and rebuilds the
 * equip slots from the player's run data. Equipping and taking off are server requests, and the
 * grid and the go button change only after the reply. The slot list is the shared state: the go
 * button depends on how many slots are filled, and the search for a drop target passes over slots
 * with a running request. Go and home share one leaving flag, so while either waits for the
 * server, a press on both is ignored.
 */
#include "game/ui/CharmsEquipManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/os/Random.h"
#include "engine/ui/Input.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

namespace {
game::net::NetworkManager* Network() {
    return framework::core::ServiceLocator::Get<game::net::NetworkManager>("default");
}
// May be null, so BuildSlots tests the result before it reads the quota or the equipped charms.
std::shared_ptr<game::net::PlayerData> Run() {
    auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
    return players ? players->PlayerNetwork() : nullptr;
}
} // namespace

void CharmsEquipManager::SetParts(const Parts& parts) {
    _inventoryScrollView = parts.inventoryScrollView;
    _charmSlotGroup = parts.charmSlotGroup;
    _charmEquipSlotTemplate = parts.charmEquipSlotTemplate;
    _goGameBtn = parts.goGameBtn;
    _removePanel = parts.removePanel;
    _addAllCharmBtn = parts.addAllCharmBtn;
    _confirmDialog = parts.confirmDialog;
    _loadingPanel = parts.loadingPanel;
}

// The fill is started and not awaited, so the screen is already enabled while the stock is on its
// way. Each new enabling fetches the stock and builds the slots again.
void CharmsEquipManager::OnEnable() {
    ViewBase::OnEnable();
    Fill();
}

void CharmsEquipManager::ShowLoading(bool show) {
    if (_loadingPanel) {
        _loadingPanel->SetActive(show);
    }
}

engine::Task<void> CharmsEquipManager::Fill() {
    ShowLoading(true);
    // Stays null when there is no network manager, which the code below treats just like a failed
    // request.
    game::net::ModelList<game::net::CharmModel> stock;
    if (auto* network = Network()) {
        engine::Task<game::net::ModelList<game::net::CharmModel>> request = network->GetCharmInStock(false);
        stock = co_await request;
    }
    ShowLoading(false);
    if (!stock) {
        // The slots still come, with an empty grid: the equipped charms can be taken off and the run started.
        MenuScreenKit::TellFailure(this, "mainmenu_charm_stock_failed");
    }
    if (_inventoryScrollView) {
        _inventoryScrollView->SetData(stock);
    }
    BuildSlots();
    if (_addAllCharmBtn) {
        _addAllCharmBtn->GetGameObject()->SetActive(false);
    }
    // Must follow BuildSlots, since the count is taken from the slots just built.
    UpdateGoButton(1);
}

// Replaces the whole row. With a quota of 3 and 2 equipped charms, slots 0 and 1 get the charms
// and slot 2 is set to null, the empty state; equipped charms beyond the quota get no slot.
void CharmsEquipManager::BuildSlots() {
    for (auto& slot : _slots) {
        if (slot) {
            engine::Destroy(slot->GetGameObject());
        }
    }
    // Cleared before the early return below, so a missing run or template leaves an empty list and
    // not references to destroyed slots.
    _slots.clear();
    std::shared_ptr<game::net::PlayerData> run = Run();
    CharmEquipSlot* source = _charmEquipSlotTemplate.Get();
    if (!run || !run->Inventory() || !source || !_charmSlotGroup) {
        return;
    }
    const game::net::ModelList<game::net::CharmModel>& equipped = run->EquipmentCharms();
    for (int i = 0; i < run->Inventory()->CharmSlotQuota; ++i) {
        CharmEquipSlot* slot = engine::Instantiate(source, _charmSlotGroup.Get());
        // The template is kept inactive, so its copy has to be switched on.
        slot->GetGameObject()->SetActive(true);
        // The index given here is what AddEquipment later searches for, so it has to stay unique
        // within the row.
        slot->SetManager(this, i);
        _slots.emplace_back(slot);
        if (equipped && i < static_cast<int>(equipped->size())) {
            slot->SetCharm((*equipped)[i]);
        } else {
            slot->SetCharm(nullptr);
        }
    }
}

// Slots that no longer exist count as empty; each filled one adds 1.
int CharmsEquipManager::FilledSlots() const {
    int filled = 0;
    for (const auto& slot : _slots) {
        filled += slot && slot->HasItem();
    }
    return filled;
}

// Shows the go button when at least `needed` slots are filled. The usual value is 1;
// RemoveEquipment passes 2 because the slot being emptied still counts. With two filled slots, 2
// >= 2 keeps the button; with one, 1 >= 2 is false and it disappears.
void CharmsEquipManager::UpdateGoButton(int needed) {
    if (_goGameBtn) {
        _goGameBtn->SetActive(FilledSlots() >= needed);
    }
}

// Returns true only when the server accepted the charm and the slot was still there to show it.
// The slot is passed as an index and not as a pointer, so it can be looked up again after the
// wait.
engine::Task<bool> CharmsEquipManager::AddEquipment(std::shared_ptr<game::net::CharmModel> charmModel,
                                                    int slotIndex) {
    if (!charmModel) {
        co_return false;
    }
    CharmEquipSlot* target = nullptr;
    for (const auto& slot : _slots) {
        if (slot && slot->SlotIndex() == slotIndex) {
            target = slot.Get();
        }
    }
    // Set before the request goes out, so GetHoverCharmSlot does not offer this slot for a second
    // charm while the reply is pending.
    if (target) {
        target->SetPendingRequest(true);
    }
    std::shared_ptr<game::net::CharmModel> equipped;
    if (auto* network = Network()) {
        engine::Task<std::shared_ptr<game::net::CharmModel>> request =
            network->AddEquipmentRequest(charmModel->Id.value_or(""));
        equipped = co_await request;
    }
    // The slot may have gone with its scene meanwhile.
    target = nullptr;
    for (const auto& slot : _slots) {
        if (slot && slot->SlotIndex() == slotIndex) {
            target = slot.Get();
        }
    }
    // Released before the result is examined, so a failed request leaves the slot open for another
    // try.
    if (target) {
        target->SetPendingRequest(false);
    }
    if (!equipped) {
        MenuScreenKit::TellFailure(this, "mainmenu_equip_failed");
        co_return false;
    }
    if (!target) {
        co_return false;
    }
    // The grid loses the charm by the id that was sent, while the slot shows the model from the
    // reply.
    if (_inventoryScrollView) {
        _inventoryScrollView->RemoveCharm(charmModel->Id.value_or(""));
    }
    target->SetCharm(equipped);
    UpdateGoButton(1);
    co_return true;
}

// Moves the charm back into the grid once the server has confirmed it. On false nothing on the
// screen has changed, so the caller must empty its slot only on true.
engine::Task<bool> CharmsEquipManager::RemoveEquipment(std::shared_ptr<game::net::CharmModel> charmModel) {
    if (!charmModel) {
        co_return false;
    }
    std::shared_ptr<game::net::CharmModel> removed;
    if (auto* network = Network()) {
        engine::Task<std::shared_ptr<game::net::CharmModel>> request =
            network->RemoveEquipmentRequest(charmModel->Id.value_or(""));
        removed = co_await request;
    }
    if (!removed) {
        MenuScreenKit::TellFailure(this, "mainmenu_unequip_failed");
        co_return false;
    }
    if (_inventoryScrollView) {
        _inventoryScrollView->AddCharm(removed);
    }
    // The slot being emptied still holds its charm here; its caller clears it right after.
    UpdateGoButton(2);
    co_return true;
}

void CharmsEquipManager::OnGoGamePlayScene() {
    if (_isLeaving) {
        return;
    }
    GoGamePlay();
}

engine::Task<void> CharmsEquipManager::GoGamePlay() {
    // Raised before the first wait, so a second press during the requests is turned away by the
    // handlers' check.
    _isLeaving = true;
    ShowLoading(true);
    bool refreshed = false;
    if (auto* network = Network()) {
        // The confirmation's reply is not looked at: the refreshed player data decides.
        engine::Task<bool> confirm = network->ConfirmCharmRequest();
        co_await confirm;
        engine::Task<bool> refresh = network->GetPlayerData();
        refreshed = co_await refresh;
    }
    ShowLoading(false);
    if (!refreshed) {
        _isLeaving = false; // the player may try again, at once
        // The button's own guard against repeated presses is separate from the leaving flag, so
        // both have to be released before a retry can work.
        if (auto* go = _goGameBtn ? _goGameBtn->GetComponent<NewButton>() : nullptr) {
            go->ReleaseGuard();
        }
        MenuScreenKit::TellFailure(this, "mainmenu_charm_go_failed");
        co_return;
    }
    // Still leaving: the scene goes, and no press may confirm again meanwhile.
    LoadingProgressBar::LoadSceneThroughBar("Gameplay");
}

void CharmsEquipManager::OnGoHome() {
    if (_isLeaving) {
        return;
    }
    GoHome();
}

// Refreshes the player data before the main menu loads. Unlike GoGamePlay, it sends no
// confirmation, and a failure keeps the player on this screen.
engine::Task<void> CharmsEquipManager::GoHome() {
    _isLeaving = true;
    ShowLoading(true);
    bool refreshed = false;
    if (auto* network = Network()) {
        engine::Task<bool> refresh = network->GetPlayerData();
        refreshed = co_await refresh;
    }
    ShowLoading(false);
    _isLeaving = false;
    if (!refreshed) {
        MenuScreenKit::TellFailure(this, "mainmenu_request_failed");
        co_return;
    }
    if (auto* audio = framework::core::ServiceLocator::Get<AudioManager>("default")) {
        audio->SetBackgroundAudio("bgm_mainmenu_return_" +
                                  std::to_string(engine::os::Random::Shared().Range(1, 4)));
    }
    LoadingProgressBar::LoadSceneThroughBar("MainMenu");
}

void CharmsEquipManager::OnShowSettingDialog() {
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowSettingView();
    }
}

void CharmsEquipManager::OnAddAllCharmToInventory() {
    AddAll();
}

// Asks the server to add the charms, then fetches the stock anew, because the first reply is only
// a yes or no. The grid is replaced and the button hidden only when both steps succeed; after a
// failure the old grid stays.
engine::Task<void> CharmsEquipManager::AddAll() {
    auto* network = Network();
    if (!network) {
        co_return;
    }
    engine::Task<bool> request = network->AddAllCharmRequest();
    if (!co_await request) {
        MenuScreenKit::TellFailure(this, "mainmenu_request_failed");
        co_return;
    }
    engine::Task<game::net::ModelList<game::net::CharmModel>> stock = network->GetCharmInStock(false);
    game::net::ModelList<game::net::CharmModel> charms = co_await stock;
    if (!charms) {
        MenuScreenKit::TellFailure(this, "mainmenu_charm_stock_failed");
        co_return;
    }
    if (_inventoryScrollView) {
        _inventoryScrollView->SetData(charms);
    }
    if (_addAllCharmBtn) {
        _addAllCharmBtn->GetGameObject()->SetActive(false);
    }
}

// Lights or dims each live slot, including filled ones; whether a slot can take the charm is
// decided by GetHoverCharmSlot.
void CharmsEquipManager::SetDraggingCharmStatus(bool isDragging) {
    _isDraggingToEquip = isDragging;
    for (const auto& slot : _slots) {
        if (slot) {
            slot->SetHighLight(isDragging);
        }
    }
}

CharmEquipSlot* CharmsEquipManager::GetHoverCharmSlot() const {
    for (const auto& slot : _slots) {
        if (slot && slot->IsHover() && !slot->HasItem() && !slot->IsPendingRequest()) {
            return slot.Get();
        }
    }
    return nullptr;
}

void CharmsEquipManager::SetRemovePanelActive(bool isActive) {
    if (CharmRemovePanel* panel = _removePanel.Get()) {
        if (isActive) {
            panel->Show();
        } else {
            panel->Hide();
        }
    }
}

// Turns Escape into the question whether to leave. Without a dialog the key does nothing here;
// without a view manager the question still appears.
void CharmsEquipManager::Update() {
    if (!engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) {
        return;
    }
    ConfirmDialog* dialog = _confirmDialog.Get();
    ViewManager* views = ViewManager::Instance();
    // Not over a drag, the settings or a popup: those take the Escape themselves.
    if (!dialog || dialog->IsShowing() || (views && views->IsPendingShowView())) {
        return;
    }
    // Done before the dialog opens, so the same key press is not read again as an answer to it.
    engine::ui::Input::ResetInputAxes();
    // Marks a view as pending, which makes the check above refuse another Escape while the mark
    // stands.
    if (views) {
        views->SetPendingShowViewStatus(true);
    }
    // The callback may run after this screen has been destroyed, so it holds a checked reference
    // instead of a bare pointer.
    engine::Ref<CharmsEquipManager> self(this);
    dialog->Show(LanguageManager::GetResourceByKey("mainmenu_quit_game_confirm_tittle"), "",
                 [self] {
                     if (self) {
                         self->OnGoHome();
                     }
                 },
                 {});
}

void CharmsEquipManager::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_inventoryScrollView", _inventoryScrollView);
    visitor.Field("_charmSlotGroup", _charmSlotGroup);
    visitor.Field("_charmEquipSlotTemplate", _charmEquipSlotTemplate);
    visitor.Field("_goGameBtn", _goGameBtn);
    visitor.Field("_removePanel", _removePanel);
    visitor.Field("_addAllCharmBtn", _addAllCharmBtn);
    visitor.Field("_confirmDialog", _confirmDialog);
}

} // namespace game::ui
