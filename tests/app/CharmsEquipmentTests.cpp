#include "MenuScreenFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/CharmEquipSlot.h"
#include "game/ui/CharmItem.h"
#include "game/ui/CharmRemovePanel.h"
#include "game/ui/CharmsEquipDrag.h"
#include "game/ui/CharmsEquipManager.h"
#include "game/ui/InfomationPanelView.h"
#include "game/ui/InventoryViewController.h"

namespace road_tests {
namespace {

using engine::Vector2;
using nlohmann::json;

// The charm equipment scene on the ranked road: main menu, ranked, play, then charms dragged by the pointer.
class CharmsEquipmentTest : public MenuScreenFixture {
protected:
    static game::ui::CharmsEquipManager* Equip() { return View<game::ui::CharmsEquipManager>("charm_view"); }
    static bool SceneIs(const char* name) { return engine::SceneManager::ActiveSceneName() == name; }
    // The screen has built its slots and nothing covers it.
    static bool EquipReady() {
        return SceneIs("CharmsEquipment") && IsShown(Equip()) && !Equip()->Slots().empty() &&
               !IsShown(Equip()->LoadingPanel()) && BarHidden();
    }
    // From the main menu's ranked panel, by its play button.
    void ReachEquipment() {
        ReachMainMenu();
        Tap(Menu(), "RankMatchButton");
        ASSERT_TRUE(RunUntil([] { return IsShown(Menu()->Panel()) && Menu()->Panel()->IsShowing(); }, 2));
        Settle(0.5);
        Tap(Menu()->Panel()->ContinueButton());
        ASSERT_TRUE(RunUntil(EquipReady, 10));
        Settle(0.5);
    }
    // The charm ids of the stock grid, in the order shown.
    static std::vector<std::string> Stock() {
        std::vector<std::string> ids;
        const auto& datas = Equip()->Grid()->Datas();
        for (size_t i = 0; datas && i < datas->size(); ++i) {
            ids.push_back((*datas)[i]->Id.value_or(""));
        }
        return ids;
    }
    // What the slots hold, by slot index: the charm ids, "" for an empty slot.
    static std::vector<std::string> Slots() {
        std::vector<std::string> held;
        for (const auto& slot : Equip()->Slots()) {
            held.push_back(slot && slot->Model() ? slot->Model()->Id.value_or("") : "");
        }
        return held;
    }
    static game::ui::CharmEquipSlot* Slot(int index) { return Equip()->Slots().at(index).Get(); }
    static engine::GameObject* Cell(int index) {
        engine::ui::ListItem* cell = Equip()->Grid()->GridView()->ShownItem(index);
        return cell ? cell->GetGameObject() : nullptr;
    }
    // The charm a shown stock cell's icon holds.
    static std::string CellCharm(int index) {
        engine::GameObject* cell = Cell(index);
        auto* drag = cell ? cell->GetComponent<game::ui::CharmsEquipDrag>() : nullptr;
        auto* icon = drag ? drag->Item() : nullptr;
        return icon && icon->Model() ? icon->Model()->Id.value_or("") : "<none>";
    }
    std::vector<std::string> Equipped() const {
        std::vector<std::string> ids;
        for (const json& charm : server.State("/player/equipment_charms")) {
            ids.push_back(charm.value("id", ""));
        }
        return ids;
    }
    // Press on `from`, drag to `to` and let go there; the drag's request and the fly-back then run.
    void DragTo(engine::GameObject* from, Vector2 to) {
        ASSERT_NE(from, nullptr);
        input.Drag(testing_support::InputDriver::PointOf(from), to, 12);
    }
    void DragTo(engine::GameObject* from, engine::GameObject* to) {
        ASSERT_NE(to, nullptr);
        DragTo(from, testing_support::InputDriver::PointOf(to));
    }
    void SettleRequests() {
        RunUntil([] { return false; }, 0.6);
    }
    int EquipRequests() const { return Requests("POST", "/api/v1/charm/add-equipment"); }
    int RemoveRequests() const { return Requests("POST", "/api/v1/charm/remove-equipment"); }
    // A charm of the scenario as equipped on the server.
    json EquippedCharm(int index, int slot) {
        json charm = server.State("/charms/" + std::to_string(index));
        charm["equipment_slot"] = slot;
        return charm;
    }
};

TEST_F(CharmsEquipmentTest, AStockCharmDraggedOntoASlotIsEquippedAndGoLoadsGameplay) {
    ReachEquipment();
    EXPECT_TRUE(app.Logs().ContainsExact("Scene loaded: CharmsEquipment"));
    EXPECT_EQ(Stock(), (std::vector<std::string>{"charm-crown", "charm-clover", "charm-ember",
                                                 "charm-feather", "charm-shell"}));
    ASSERT_EQ(Slots(), (std::vector<std::string>{"", ""})); // the run's quota is two
    EXPECT_FALSE(IsShown(Equip()->GoButton()));
    EXPECT_FALSE(IsShown(Equip()->AddAllButton()));

    // While a stock charm is dragged the empty slots light up; the one under the pointer is the hover.
    input.Press(Cell(1));
    input.Move(testing_support::InputDriver::PointOf(Cell(1)) + Vector2{40, 0});
    input.Move(Slot(0)->GetGameObject());
    input.Move(Slot(0)->GetGameObject());
    EXPECT_TRUE(Equip()->IsDraggingToEquip());
    EXPECT_TRUE(IsShown(Slot(0)->HoverHighLight()));
    EXPECT_TRUE(IsShown(Slot(1)->HighLight()));
    Screenshot("charms_equipment_drag");
    input.Release(Slot(0)->GetGameObject());
    ASSERT_TRUE(RunUntil([] { return Slots()[0] == "charm-clover"; }, 3));
    EXPECT_FALSE(Equip()->IsDraggingToEquip());
    EXPECT_FALSE(IsShown(Slot(1)->HighLight()));
    EXPECT_EQ(Equipped(), (std::vector<std::string>{"charm-clover"}));
    EXPECT_EQ(Stock(),
              (std::vector<std::string>{"charm-crown", "charm-ember", "charm-feather", "charm-shell"}));
    EXPECT_TRUE(IsShown(Equip()->GoButton()));
    EXPECT_EQ(TextOf(Slot(0)->NameText()), "Lucky Clover");
    SettleRequests();
    // The icon flew back into its cell, which now shows the next charm.
    EXPECT_EQ(CellCharm(1), "charm-ember");

    // Dropped outside every slot, or on the filled one: nothing is sent.
    DragTo(Cell(0), Vector2{960, 1000});
    DragTo(Cell(0), Slot(0)->GetGameObject());
    SettleRequests();
    EXPECT_EQ(EquipRequests(), 1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"charm-clover", ""}));

    DragTo(Cell(0), Slot(1)->GetGameObject());
    ASSERT_TRUE(RunUntil([] { return Slots()[1] == "charm-crown"; }, 3));
    SettleRequests();
    Screenshot("charms_equipment");

    Tap(Equip()->GoButton());
    ASSERT_TRUE(RunUntil([] { return SceneIs("Gameplay"); }, 10));
    EXPECT_TRUE(app.Logs().ContainsExact("Scene loaded: Gameplay"));
    EXPECT_EQ(Requests("POST", "/api/v1/charm/confirm"), 1);
    EXPECT_EQ(server.State("/player/inventory/charm_confirmed"), true);
}

TEST_F(CharmsEquipmentTest, EquippedCharmsFillTheSlotsInListOrderAndComeOffOnTheRemovePanel) {
    server.SetState("/player/inventory/charm_slot_quota", 3);
    server.SetState("/player/equipment_charms", json::array({EquippedCharm(2, 1), EquippedCharm(0, 0)}));
    ReachEquipment();
    ASSERT_EQ(Slots(), (std::vector<std::string>{"charm-crown", "charm-clover", ""}));
    EXPECT_TRUE(IsShown(Equip()->GoButton()));
    EXPECT_EQ(Stock(), (std::vector<std::string>{"charm-ember", "charm-feather", "charm-shell"}));
    EXPECT_FALSE(IsShown(Equip()->RemovePanel()));

    // The remove panel shows only while an equipped charm is dragged; dropped anywhere else, nothing is sent.
    input.Press(Slot(1)->GetGameObject());
    input.Move(testing_support::InputDriver::PointOf(Slot(1)->GetGameObject()) + Vector2{-40, 0});
    input.Move(Vector2{1500, 1000});
    EXPECT_TRUE(IsShown(Equip()->RemovePanel()));
    input.Release(Vector2{1500, 1000});
    SettleRequests();
    EXPECT_FALSE(IsShown(Equip()->RemovePanel()));
    EXPECT_EQ(RemoveRequests(), 0);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"charm-crown", "charm-clover", ""}));

    input.Press(Slot(1)->GetGameObject());
    input.Move(testing_support::InputDriver::PointOf(Slot(1)->GetGameObject()) + Vector2{-40, 0});
    input.Move(Equip()->RemovePanel()->GetGameObject());
    input.Move(Equip()->RemovePanel()->GetGameObject());
    EXPECT_TRUE(Equip()->RemovePanel()->IsHover());
    EXPECT_TRUE(IsShown(Equip()->RemovePanel()->Highlight()));
    Screenshot("charms_equipment_remove");
    input.Release(Equip()->RemovePanel()->GetGameObject());
    ASSERT_TRUE(RunUntil([] { return Slots()[1].empty(); }, 3));
    EXPECT_EQ(Equipped(), (std::vector<std::string>{"charm-crown"}));
    EXPECT_EQ(Stock(),
              (std::vector<std::string>{"charm-clover", "charm-ember", "charm-feather", "charm-shell"}));
    EXPECT_TRUE(IsShown(Equip()->GoButton()));
    SettleRequests();
    EXPECT_FALSE(IsShown(Equip()->RemovePanel()));

    // Taking off the last one hides the go button.
    DragTo(Slot(0)->GetGameObject(), Equip()->RemovePanel()->GetGameObject());
    ASSERT_TRUE(RunUntil([] { return Slots()[0].empty(); }, 3));
    EXPECT_FALSE(IsShown(Equip()->GoButton()));
    EXPECT_TRUE(Equipped().empty());
}

// The reply to the first drop on a slot comes late: a second drop on that slot meanwhile sends nothing, and
// the slot shows the first charm.
TEST_F(CharmsEquipmentTest, ASlotWhoseRequestIsPendingTakesNoOtherDrop) {
    ReachEquipment();
    server.AddFailure("POST", "/api/v1/charm/add-equipment", Failure::Delay(200).Times(1));
    DragTo(Cell(0), Slot(0)->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return EquipRequests() == 1; }, 2));
    EXPECT_TRUE(Slot(0)->IsPendingRequest());
    DragTo(Cell(1), Slot(0)->GetGameObject());
    EXPECT_EQ(EquipRequests(), 1);
    ASSERT_TRUE(RunUntil([] { return Slots()[0] == "charm-crown"; }, 5));
    SettleRequests();
    EXPECT_EQ(EquipRequests(), 1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"charm-crown", ""}));
    EXPECT_EQ(Equipped(), (std::vector<std::string>{"charm-crown"}));
    EXPECT_FALSE(Slot(0)->IsPendingRequest());
}

// While a drop's request runs, its body waits away from its place: a second drag of the same cell or slot
// lifts nothing, sends nothing, and the body comes back to its place at its size.
TEST_F(CharmsEquipmentTest, ABodyWaitingForItsRequestIsNotDraggedAgain) {
    server.SetState("/player/equipment_charms", json::array({EquippedCharm(2, 0)}));
    ReachEquipment();
    auto* drag = Cell(0)->GetComponent<game::ui::CharmsEquipDrag>();
    engine::Transform* icon = drag->Item()->GetTransform();
    engine::Transform* body = Slot(0)->Body();
    engine::Transform* bodyPlace = body->Parent();
    const engine::Vector3 iconScale = icon->LocalScale(), iconAt = icon->LocalPosition();
    const engine::Vector3 bodyScale = body->LocalScale(), bodyAt = body->LocalPosition();

    server.AddFailure("POST", "/api/v1/charm/add-equipment", Failure::Delay(200).Times(1));
    server.AddFailure("POST", "/api/v1/charm/remove-equipment", Failure::Delay(200).Times(1));
    DragTo(Cell(0), Slot(1)->GetGameObject());
    DragTo(Slot(0)->GetGameObject(), Equip()->RemovePanel()->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return EquipRequests() == 1 && RemoveRequests() == 1; }, 2));
    DragTo(Cell(0), Slot(1)->GetGameObject());
    DragTo(Slot(0)->GetGameObject(), Equip()->RemovePanel()->GetGameObject());
    ASSERT_TRUE(RunUntil([] { return Slots()[0].empty() && !Slots()[1].empty(); }, 5));
    SettleRequests();
    EXPECT_EQ(EquipRequests(), 1);
    EXPECT_EQ(RemoveRequests(), 1);
    EXPECT_EQ(icon->Parent(), drag->GetTransform());
    EXPECT_EQ(icon->LocalScale(), iconScale);
    EXPECT_EQ(icon->LocalPosition(), iconAt);
    EXPECT_EQ(body->Parent(), bodyPlace);
    EXPECT_EQ(body->LocalScale(), bodyScale);
    EXPECT_EQ(body->LocalPosition(), bodyAt);
    EXPECT_FALSE(IsShown(Equip()->RemovePanel()));
}

TEST_F(CharmsEquipmentTest, EscapeAsksOnceAndYesOrHomeReturnsToTheMainMenu) {
    ReachEquipment();
    game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
    // Over the settings, Escape closes them and asks nothing.
    Tap(Equip(), "SettingsButton");
    ASSERT_TRUE(RunUntil([] { return IsShown(Settings()); }, 2));
    Settle(0.5);
    PressEscape();
    ASSERT_TRUE(RunUntil([] { return !IsShown(Settings()); }, 2));
    Settle(0.5);
    EXPECT_FALSE(IsShown(confirm));

    PressEscape();
    ASSERT_TRUE(RunUntil([&] { return IsShown(confirm) && confirm->IsShowing(); }, 2));
    EXPECT_EQ(confirm->GetGameObject()->GetComponentInChildren<engine::ui::Text>()->GetText(),
              English("mainmenu_quit_game_confirm_tittle"));
    Settle(0.5);
    // A second Escape closes the question instead of opening another one.
    PressEscape();
    ASSERT_TRUE(RunUntil([&] { return !IsShown(confirm); }, 2));
    Settle(0.3);
    EXPECT_FALSE(IsShown(confirm));

    PressEscape();
    ASSERT_TRUE(RunUntil([&] { return IsShown(confirm) && confirm->IsShowing(); }, 2));
    Settle(0.5);
    Tap(confirm->YesButton());
    ASSERT_TRUE(RunUntil([] { return SceneIs("MainMenu"); }, 10));
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()) && BarHidden(); }, 5));
    Settle(0.5);

    // The home button takes the same way.
    Tap(Menu(), "RankMatchButton");
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()->Panel()) && Menu()->Panel()->IsShowing(); }, 2));
    Settle(0.5);
    Tap(Menu()->Panel()->ContinueButton());
    ASSERT_TRUE(RunUntil(EquipReady, 10));
    Settle(0.5);
    Tap(Equip(), "HomeButton");
    ASSERT_TRUE(RunUntil([] { return SceneIs("MainMenu"); }, 10));
}

// Charms whose effect description is missing, or has no text key, show without a description wherever they
// appear: the stock cell and its tooltip, the equip slot, and the inventory's detail panel.
TEST_F(CharmsEquipmentTest, ACharmWithoutItsEffectDescriptionShowsWithoutOne) {
    json bare = server.State("/charms/0");
    bare.erase("effect_description");
    bare["id"] = "charm-bare";
    bare["rarity"] = "legendary";
    json keyless = server.State("/charms/1");
    keyless["effect_description"].erase("description_key");
    keyless["id"] = "charm-keyless";
    keyless["rarity"] = "legendary";
    server.SetState("/charms", json::array({bare, keyless}));
    ReachEquipment();
    ASSERT_EQ(Stock(), (std::vector<std::string>{"charm-bare", "charm-keyless"}));

    input.Move(Cell(0));
    input.Move(Cell(0));
    game::ui::CharmDetailUI* tooltip = nullptr;
    for (auto* panel : engine::FindObjectsOfType<game::ui::CharmDetailUI>()) {
        tooltip = panel->GetGameObject()->Name() == "CharmTooltip" ? panel : tooltip;
    }
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(TextOf(tooltip->NameText()), "Lucky Clover");
    EXPECT_EQ(TextOf(tooltip->DescriptionText()), "");

    for (int i = 0; i < 2; ++i) {
        DragTo(Cell(0), Slot(i)->GetGameObject());
        ASSERT_TRUE(RunUntil([&] { return !Slots()[i].empty(); }, 3));
        SettleRequests();
        EXPECT_EQ(TextOf(Slot(i), "CharmDescription"), "");
    }
    EXPECT_EQ(Slots(), (std::vector<std::string>{"charm-bare", "charm-keyless"}));

    Tap(Equip(), "HomeButton");
    ASSERT_TRUE(RunUntil([] { return SceneIs("MainMenu"); }, 10));
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()) && BarHidden(); }, 5));
    Settle(0.5);
    OpenFromMenu("InventoryButton", "inventory_view");
    auto* inventory = View<game::ui::InventoryViewController>("inventory_view");
    ASSERT_TRUE(
        RunUntil([&] { return IsShown(inventory->Detail()) && !IsShown(inventory->LoadingPanel()); }, 5));
    EXPECT_EQ(TextOf(inventory->Detail()->NameText()), "Lucky Clover");
    EXPECT_EQ(TextOf(inventory->Detail()->DescriptionText()), "");
}

// Every server call of the screen, failing in each way: the player is told, the screen keeps what it showed
// and still takes the drags, the go button and the home button.
enum class Call { Stock, Equip, Unequip, GoRefresh, HomeRefresh };

class CharmsEquipmentFailureTest : public CharmsEquipmentTest, public ::testing::WithParamInterface<Call> {};

TEST_P(CharmsEquipmentFailureTest, IsToldAndLeavesTheScreenUsable) {
    const Call call = GetParam();
    server.SetState("/player/equipment_charms", json::array({EquippedCharm(2, 0)}));
    const json equipped = server.State("/player/equipment_charms");
    ReachEquipment();
    const std::vector<std::string> stock = Stock();
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        switch (call) {
        case Call::Stock:
            server.AddFailure("GET", "/api/v1/charm/charms-in-stock", fault.failure);
            app.LoadScene("CharmsEquipment");
            ASSERT_TRUE(WaitAlert(English("mainmenu_charm_stock_failed")));
            // The slots come with an empty grid, and the way on stays.
            EXPECT_EQ(Slots(), (std::vector<std::string>{"charm-crown", ""}));
            EXPECT_TRUE(Stock().empty());
            EXPECT_EQ(CellCharm(0), "<none>"); // the spacer cells only
            EXPECT_TRUE(IsShown(Equip()->GoButton()));
            break;
        case Call::Equip:
            server.AddFailure("POST", "/api/v1/charm/add-equipment", fault.failure);
            DragTo(Cell(0), Slot(1)->GetGameObject());
            ASSERT_TRUE(WaitAlert(English("mainmenu_equip_failed")));
            break;
        case Call::Unequip:
            server.AddFailure("POST", "/api/v1/charm/remove-equipment", fault.failure);
            DragTo(Slot(0)->GetGameObject(), Equip()->RemovePanel()->GetGameObject());
            ASSERT_TRUE(WaitAlert(English("mainmenu_unequip_failed")));
            break;
        case Call::GoRefresh:
            server.AddFailure("GET", "/api/v1/player/me", fault.failure);
            Tap(Equip()->GoButton());
            ASSERT_TRUE(WaitAlert(English("mainmenu_charm_go_failed")));
            break;
        case Call::HomeRefresh:
            server.AddFailure("GET", "/api/v1/player/me", fault.failure);
            Tap(Equip(), "HomeButton");
            ASSERT_TRUE(WaitAlert(English("mainmenu_request_failed")));
            break;
        }
        DismissAlert();
        server.ClearFailures();
        // A request that timed out may still have been done by the server.
        server.SetState("/player/equipment_charms", equipped);
        ASSERT_TRUE(RunUntil(EquipReady, 5));
        Settle(0.4);
        EXPECT_TRUE(SceneIs("CharmsEquipment"));
        if (call != Call::Stock) {
            EXPECT_EQ(Slots(), (std::vector<std::string>{"charm-crown", ""}));
            EXPECT_EQ(Stock(), stock);
            EXPECT_EQ(CellCharm(0), stock[0]);
        }
        EXPECT_FALSE(Equip()->IsDraggingToEquip());
        EXPECT_FALSE(IsShown(Equip()->RemovePanel()));
    }
    if (call == Call::Stock) {
        Screenshot("charms_equipment_stock_failed");
    }
    // Healed, the same moves go through.
    switch (call) {
    case Call::Stock:
    case Call::Unequip:
        DragTo(Slot(0)->GetGameObject(), Equip()->RemovePanel()->GetGameObject());
        EXPECT_TRUE(RunUntil([] { return Slots()[0].empty(); }, 3));
        break;
    case Call::Equip:
        DragTo(Cell(0), Slot(1)->GetGameObject());
        EXPECT_TRUE(RunUntil([&] { return Slots()[1] == stock[0]; }, 3));
        break;
    case Call::GoRefresh:
        Tap(Equip()->GoButton());
        EXPECT_TRUE(RunUntil([] { return SceneIs("Gameplay"); }, 10));
        break;
    case Call::HomeRefresh:
        Tap(Equip(), "HomeButton");
        EXPECT_TRUE(RunUntil([] { return SceneIs("MainMenu"); }, 10));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EachCall, CharmsEquipmentFailureTest,
                         ::testing::Values(Call::Stock, Call::Equip, Call::Unequip, Call::GoRefresh,
                                           Call::HomeRefresh));

// The confirmation's own reply is not looked at: the refreshed player data lets the run start.
TEST_F(CharmsEquipmentTest, AFailedConfirmationStillStartsTheRunOnFreshPlayerData) {
    server.SetState("/player/equipment_charms", json::array({EquippedCharm(2, 0)}));
    ReachEquipment();
    server.AddFailure("POST", "/api/v1/charm/confirm", Failure::Of(Failure::Kind::ServerError));
    Tap(Equip()->GoButton());
    ASSERT_TRUE(RunUntil([] { return SceneIs("Gameplay"); }, 10));
    EXPECT_EQ(Requests("GET", "/api/v1/player/me"), 2); // the login's and the go's
}

} // namespace
} // namespace road_tests
