/*
 * Drives the charm inventory and the charm store from the main menu, against a server whose JSON
 * state the tests write beforehand and read back afterwards. A test sets the state, reaches the
 * menu, opens a screen and waits for its data, then taps and polls with RunUntil until the effect
 * shows. Results are compared in up to three places: the server's state, the client's player data
 * and the text on screen. The last test repeats the server calls of both screens under each fault
 * of the fixture.
 */
#include "MenuScreenFixture.h"

#include <nlohmann/json.hpp>

#include "engine/os/Preferences.h"
#include "game/net/PlayerManager.h"
#include "game/ui/CharmItem.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/InventoryViewController.h"
#include "game/ui/MainMenuShopViewController.h"

namespace road_tests {
namespace {

using nlohmann::json;

// Copies the base charm and replaces only its id, name and rarity. Everything else, such as the
// price, is the same for all charms made from one base, so selling any of them brings in the same
// gold.
json Charm(const json& base, const char* id, const char* rarity) {
    json charm = base;
    charm["id"] = id;
    charm["name"] = std::string("Charm ") + id;
    charm["rarity"] = rarity;
    return charm;
}

class CharmScreensTest : public MenuScreenFixture {
protected:
    // Static, like Store, so the lambdas given to RunUntil can call it without capturing the test.
    // The screen is looked up anew on each call.
    static game::ui::InventoryViewController* Inventory() {
        return View<game::ui::InventoryViewController>("inventory_view");
    }
    static game::ui::MainMenuShopViewController* Store() {
        return View<game::ui::MainMenuShopViewController>("shop_view");
    }
    // A failed ASSERT inside a helper like this one leaves only the helper, and the calling test
    // goes on with its next line.
    void OpenInventory() {
        OpenFromMenu("InventoryButton", "inventory_view");
        // Both conditions are needed: the grid must have received its data and the loading panel
        // must be gone before the screen can be read or tapped.
        ASSERT_TRUE(RunUntil(
            [] { return Inventory()->Grid()->Datas() && !IsShown(Inventory()->LoadingPanel()); }, 5));
        Settle(0.4);
    }
    void OpenStore() {
        OpenFromMenu("ShopButton", "shop_view");
        ASSERT_TRUE(
            RunUntil([] { return Store()->Grid()->Datas() && !IsShown(Store()->LoadingPanel()); }, 5));
        Settle(0.4);
    }
    // The grid's cells as shown: the charm ids, and "spacing" for the spacer cells.
    static std::vector<std::string> Cells(game::ui::CharmGridViewBase* screen) {
        std::vector<std::string> cells;
        engine::ui::GridView* grid = screen->Grid()->GridView();
        for (int i = 0; i < grid->ItemCount(); ++i) {
            engine::ui::ListItem* cell = grid->ShownItem(i);
            auto* icon = cell ? cell->GetGameObject()->GetComponent<game::ui::CharmItem>() : nullptr;
            // A cell that is not shown gets a marker text, so a comparison fails with a readable
            // list instead of a null access. A cell with a CharmItem gives its charm's id, and any
            // other cell its template's name, which is "spacing" for spacers.
            cells.push_back(!cell  ? "<not shown>"
                            : icon ? icon->Model()->Id.value_or("")
                                   : cell->TemplateName());
        }
        return cells;
    }
    // Null for a spacer or a cell that is not shown, so callers that go straight to Model() must
    // pass the index of a visible charm.
    static game::ui::CharmItem* Icon(game::ui::CharmGridViewBase* screen, int index) {
        engine::ui::ListItem* cell = screen->Grid()->GridView()->ShownItem(index);
        return cell ? cell->GetGameObject()->GetComponent<game::ui::CharmItem>() : nullptr;
    }
    static std::string DetailName(game::ui::CharmGridViewBase* screen) {
        // The marker for a hidden panel lets one comparison check both that the detail is visible
        // and which charm it shows.
        return IsShown(screen->Detail()) ? TextOf(screen->Detail()->NameText()) : "<hidden>";
    }
    void AnswerYes() {
        game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
        ASSERT_TRUE(RunUntil([&] { return IsShown(confirm) && confirm->IsShowing(); }, 2));
        Settle(0.5);
        Tap(confirm->YesButton());
    }
    // The gold as the client holds it, which can change before the label on screen does and is
    // separate from the server's own figure.
    static int RunGold() {
        auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
        return players->PlayerNetwork()->Inventory()->Gold;
    }
};

TEST_F(CharmScreensTest, TheInventoryListsByRarityThenSpacersAndASaleRaisesTheGold) {
    engine::os::Preferences::SetInt("setting_type_hint", 1);
    json base = server.State("/charms/0");
    // The charms are given out of order, so only sorting can produce the expected list. "Epic"
    // with a capital must still rank as epic, and "mythic" stands for a rarity outside the known
    // ones. Seven charms and four spacers make eleven cells.
    server.SetState("/charms",
                    json::array({Charm(base, "c-common", "common"), Charm(base, "c-legend", "legendary"),
                                 Charm(base, "c-epic", "Epic"), Charm(base, "c-rare", "rare"),
                                 Charm(base, "c-other", "mythic"), Charm(base, "c-uncommon", "uncommon"),
                                 Charm(base, "c-legend-2", "legendary")}));
    ReachMainMenu();
    OpenInventory();
    EXPECT_TRUE(Logged("inventory_click"));
    // Legendary (in the server's order), rare above epic, uncommon, common, any other rarity, four spacers.
    EXPECT_EQ(Cells(Inventory()),
              (std::vector<std::string>{"c-legend", "c-legend-2", "c-rare", "c-epic", "c-uncommon",
                                        "c-common", "c-other", "spacing", "spacing", "spacing", "spacing"}));
    EXPECT_EQ(DetailName(Inventory()), "Charm c-legend");
    EXPECT_EQ(TextOf(Inventory()->PriceText()), "60");
    EXPECT_EQ(TextOf(Inventory()->Detail()->StackText()), "ACTIVATION: 3");
    ASSERT_FALSE(Inventory()->Detail()->HintItems().empty());
    EXPECT_TRUE(IsShown(Inventory()->Detail()->HintItems()[0].Get()));
    EXPECT_EQ(TextOf(Inventory()->GoldText()), "500");
    Screenshot("charm_inventory");

    // A tap on another charm shows it and moves the selection.
    Tap(Icon(Inventory(), 2));
    EXPECT_EQ(DetailName(Inventory()), "Charm c-rare");
    EXPECT_TRUE(Icon(Inventory(), 2)->Model()->IsSelected);
    EXPECT_FALSE(Icon(Inventory(), 0)->Model()->IsSelected);
    EXPECT_FALSE(IsShown(Child(Icon(Inventory(), 0), "SelectedFrame")));
    EXPECT_TRUE(IsShown(Child(Icon(Inventory(), 2), "SelectedFrame")));

    Settle(0.5);
    Tap(Inventory(), "SellButton");
    AnswerYes();
    // The selected charm's price of 60 is added to the 500 at the start. The client's figure is
    // awaited first, then the label.
    ASSERT_TRUE(RunUntil([] { return RunGold() == 560; }, 3));
    ASSERT_TRUE(RunUntil([] { return TextOf(Inventory()->GoldText()) == "560"; }, 3));
    // Six charms are left beside the four spacers.
    EXPECT_EQ(Cells(Inventory()).size(), 10u);
    EXPECT_EQ(server.State("/player/inventory/gold"), 560);
    EXPECT_EQ(DetailName(Inventory()), "Charm c-legend"); // the reload shows the first charm again

    Settle(0.5);
    Tap(Inventory(), "BackButton");
    ExpectBackOnMenu("inventory_view");
    // Opened a second time to leave with Escape, after the back button was used the first time.
    OpenInventory();
    PressEscape();
    ExpectBackOnMenu("inventory_view");
}

TEST_F(CharmScreensTest, AnEmptyInventoryShowsItsNoticeAndOnlyTheSpacers) {
    server.SetState("/charms", json::array());
    ReachMainMenu();
    OpenInventory();
    EXPECT_TRUE(IsShown(Inventory()->EmptyCharmAlert()));
    // The parentheses select the count constructor: four equal entries, and no charm before them.
    EXPECT_EQ(Cells(Inventory()), (std::vector<std::string>(4, "spacing")));
    EXPECT_EQ(DetailName(Inventory()), "<hidden>");
    Screenshot("charm_inventory_empty");
}

TEST_F(CharmScreensTest, TheBuyButtonGoesWithTheGoldAndAPurchaseTakesIt) {
    server.SetState("/player/inventory/gold", 300);
    ReachMainMenu();
    OpenStore();
    EXPECT_TRUE(Logged("view_item"));
    EXPECT_EQ(Cells(Store()), (std::vector<std::string>{"genesis-crown", "genesis-relic", "genesis-clover",
                                                        "genesis-ember", "genesis-feather", "genesis-shell",
                                                        "spacing", "spacing", "spacing", "spacing"}));
    // The crown costs 500: shown, not interactable. The relic cannot be bought: no button.
    EXPECT_EQ(DetailName(Store()), "Golden Crown");
    EXPECT_TRUE(IsShown(Store()->BuyButton()));
    EXPECT_FALSE(Store()->BuyButton()->Interactable());
    Tap(Icon(Store(), 1));
    EXPECT_FALSE(IsShown(Store()->BuyButton()));
    // The text is compared raw, so the sprite tag in front of the price belongs to the expected
    // value. The relic shows a price even though it has no buy button.
    EXPECT_EQ(TextOf(Child(Icon(Store(), 1), "BuyPrice")->GetComponent<engine::ui::Text>()), "<sprite=8>999");
    // The ember stone costs exactly the 300 the player has; the clover 120.
    Tap(Icon(Store(), 3));
    EXPECT_EQ(TextOf(Store()->PriceText()), "300");
    EXPECT_TRUE(Store()->BuyButton()->Interactable());
    Settle(0.5);
    Screenshot("charm_store");

    // Read before the purchase, since the check below expects exactly one charm more than this.
    const int owned = server.State("/player/total_charms");
    Tap(Store()->BuyButton());
    AnswerYes();
    ASSERT_TRUE(RunUntil([] { return RunGold() == 0; }, 3));
    // The fly-in image is shown only for a while, so it has to be looked for as soon as the gold
    // has changed. Once the label has reached 0, the image must be hidden again.
    EXPECT_TRUE(RunUntil([] { return IsShown(Store()->FlyInImage()); }, 1));
    ASSERT_TRUE(RunUntil([] { return TextOf(Store()->GoldText()) == "0"; }, 3));
    EXPECT_EQ(server.State("/player/total_charms"), owned + 1);
    EXPECT_FALSE(IsShown(Store()->FlyInImage()));
    // Now not even the clover is affordable.
    Tap(Icon(Store(), 2));
    EXPECT_FALSE(Store()->BuyButton()->Interactable());

    Tap(Store()->AddGoldButton());
    ASSERT_TRUE(RunUntil([] { return TextOf(Store()->GoldText()) == "1000"; }, 3));
    // The button may become usable later than the label changes, so this is awaited and not
    // checked at once.
    EXPECT_TRUE(RunUntil([] { return Store()->AddGoldButton()->Interactable(); }, 3));

    PressEscape();
    ExpectBackOnMenu("shop_view");
}

// Every server call of the two screens, failing in each way: the player is told, the screen keeps what it
// showed and the way back stays open.
TEST_F(CharmScreensTest, EachFailedCallIsToldAndLeavesTheScreenUsable) {
    // One server call to break: its method and path, the view that makes it, and the localization
    // key of the alert the player must then see.
    struct Call {
        const char* method;
        const char* path;
        const char* opens;
        const char* text;
    };
    const Call calls[] = {
        {"GET", "/api/v1/charm/charms-in-stock", "inventory_view", "mainmenu_inventory_failed"},
        {"POST", "/api/v1/charm/sell", "inventory_view", "mainmenu_sell_failed"},
        {"GET", "/api/v1/charm/genesis", "shop_view", "mainmenu_store_failed"},
        {"POST", "/api/v1/charm/buy", "shop_view", "mainmenu_buy_failed"},
        {"POST", "/api/v1/player/add-gold", "shop_view", "mainmenu_add_gold_failed"},
    };
    // Enough for repeated purchases at 500 each, so the buy button stays usable even if a
    // timed-out purchase was carried out by the server and took its gold.
    server.SetState("/player/inventory/gold", 5000);
    ReachMainMenu();
    for (const Call& call : calls) {
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(std::string(call.path) + ": " + fault.name);
            const bool inventory = std::string(call.opens) == "inventory_view";
            // The GET calls are made while a screen opens, so their failure must be in place
            // beforehand. The POST calls come from a button, so theirs is added only after the
            // screen has loaded normally. Comparing with a std::string compares the characters and
            // not the pointers.
            const bool loads = call.method == std::string("GET");
            if (loads) {
                server.AddFailure(call.method, call.path, fault.failure);
            }
            if (inventory) {
                OpenFromMenu("InventoryButton", "inventory_view");
            } else {
                OpenFromMenu("ShopButton", "shop_view");
            }
            // One branch is cast to the shared base because pointers to two sibling classes have
            // no common type for the conditional operator.
            game::ui::CharmGridViewBase* screen =
                inventory ? static_cast<game::ui::CharmGridViewBase*>(Inventory()) : Store();
            // Read anew in each round, because an earlier timed-out request may have changed the
            // gold on the server.
            const int gold = server.State("/player/inventory/gold");
            if (!loads) {
                // A visible detail panel means a charm is selected, which gives the sell or buy
                // button something to act on.
                ASSERT_TRUE(RunUntil(
                    [&] { return IsShown(screen->Detail()) && !IsShown(screen->LoadingPanel()); }, 5));
                Settle(0.5);
                server.AddFailure(call.method, call.path, fault.failure);
                if (std::string(call.path).ends_with("add-gold")) {
                    Tap(Store()->AddGoldButton());
                } else {
                    Tap(screen, inventory ? "SellButton" : "BuyButton");
                    AnswerYes();
                }
            }
            // A mere expectation, so one missing alert is reported under its trace and the
            // remaining combinations still run.
            EXPECT_TRUE(WaitAlert(English(call.text))) << call.text;
            DismissAlert();
            EXPECT_TRUE(RunUntil([&] { return !IsShown(screen->LoadingPanel()); }, 5));
            // Cleared before the screen is left, so the fault of this round cannot reach the calls
            // of the next one.
            server.ClearFailures();
            if (!loads && std::string(fault.name) != "time-out") {
                // Nothing was sold or bought (a request that timed out may still have been done by the
                // server).
                EXPECT_EQ(server.State("/player/inventory/gold"), gold);
                if (std::string(call.path).ends_with("add-gold")) {
                    EXPECT_TRUE(RunUntil([] { return Store()->AddGoldButton()->Interactable(); }, 3));
                }
            }
            // Leaving through the back button proves that the failure did not block the screen,
            // and brings the menu back for the next round.
            Tap(screen, "BackButton");
            ExpectBackOnMenu(call.opens);
        }
    }
}

} // namespace
} // namespace road_tests
