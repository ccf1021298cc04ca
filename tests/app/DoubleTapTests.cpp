#include "GameplayFixture.h"
#include "MenuScreenFixture.h"

#include "engine/core/Time.h"
#include "game/net/PlayerManager.h"
#include "game/ui/CharmsEquipManager.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/MainMenuShopViewController.h"

// The paid and state-changing buttons take one press per request, however fast they are tapped: a double
// tap (two taps a few frames apart) sends one request and charges once.
namespace road_tests {
namespace {

using engine::Vector2;

// What both kinds of screen need: a finger tapping the same point twice, a few frames apart (the button
// under it may have changed meanwhile, as freeze gives way to unfreeze), and the yes to a confirmation.
template <class Base> class DoubleTapFixture : public Base {
protected:
    void DoubleTap(Vector2 at) {
        this->input.Tap(at);
        this->app.Step(2);
        this->input.Tap(at);
    }
    // The confirmation, when one comes up within that time: answered yes once it has shown.
    bool AnswerYesIfAsked(double within) {
        game::ui::ConfirmDialog* confirm = this->Views()->GetConfirmDialog();
        if (!this->RunUntil([&] { return this->IsShown(confirm) && confirm->IsShowing(); }, within)) {
            return false;
        }
        this->Settle(0.4);
        this->Tap(confirm->YesButton());
        return true;
    }
    // The confirmation has gone (while it hides it still takes the taps).
    bool ConfirmGone() {
        game::ui::ConfirmDialog* confirm = this->Views()->GetConfirmDialog();
        return this->RunUntil([&] { return !this->IsShown(confirm); }, 1);
    }
    static Vector2 PointOf(engine::Component* button) { return PointOf(button->GetGameObject()); }
    static Vector2 PointOf(engine::GameObject* object) {
        return testing_support::InputDriver::PointOf(object);
    }
};

class ShopDoubleTapTest : public DoubleTapFixture<GameplayFixture> {
protected:
    Vector2 FightPoint() { return PointOf(Child(View(), "FightButton")); }
    int ShopPosts(const std::string& path) const { return Requests("POST", "/api/v1" + path); }
    // The shop's waiting panel, which takes the taps while a deck request is out.
    static bool Waiting() { return IsShown(Views()->GetLoadingNetwork()); }
    // A tap, and the second one right after the request's reply.
    void TapTwiceAroundTheReply(Vector2 at, const std::string& path) {
        input.Tap(at);
        ASSERT_TRUE(RunUntil([&] { return ShopPosts(path) == 1 && !Waiting(); }, 3));
        input.Tap(at);
    }
    static game::net::EnergySystem* Energy() { return game::net::EnergySystem::Instance(); }
    // The fight was handed to playback; a second fight, had one started, has had its time to be sent.
    bool FoughtAndSettled() {
        bool fought = RunUntil([] { return game::battle::BattleManager::Instance()->IsInBattle(); }, 8);
        Settle(1.5);
        return fought;
    }
};

TEST_F(ShopDoubleTapTest, FightWithNoManaLeftFightsOnceForOneEnergy) {
    SetRun({"Scootie"}, {"Eliz"}, 0);
    EnterShop();
    ASSERT_NE(Energy(), nullptr);
    const int energy = Energy()->CurrentEnergy();
    ASSERT_GT(energy, 1);
    DoubleTap(FightPoint());
    ASSERT_TRUE(FoughtAndSettled());
    EXPECT_EQ(ShopPosts("/battle/fight"), 1);
    EXPECT_EQ(Energy()->CurrentEnergy(), energy - 1);
}

// With mana left the fight asks first; a second tap on fight after the yes asks nothing and sends nothing.
TEST_F(ShopDoubleTapTest, FightThroughItsConfirmationFightsOnceForOneEnergy) {
    SetRun({"Scootie"}, {"Eliz"}, 4);
    EnterShop();
    const int energy = Energy()->CurrentEnergy();
    ASSERT_GT(energy, 1);
    const Vector2 fight = FightPoint();
    input.Tap(fight);
    ASSERT_TRUE(AnswerYesIfAsked(2));
    ASSERT_TRUE(ConfirmGone());
    input.Tap(fight);
    EXPECT_FALSE(AnswerYesIfAsked(0.3));
    ASSERT_TRUE(FoughtAndSettled());
    EXPECT_EQ(ShopPosts("/battle/fight"), 1);
    EXPECT_EQ(Energy()->CurrentEnergy(), energy - 1);
}

// An open row: the second tap right after the roll's reply (while the roll is out the waiting panel takes
// the taps). A frozen row is unfrozen first: the second tap while that unfreeze is out (held a moment).
class ReRollDoubleTapTest : public ShopDoubleTapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReRollDoubleTapTest, ReRollRollsOnceForOneCost) {
    const bool frozen = GetParam();
    SetRun({"Scootie"}, {"Eliz", "Lab Rat"}, 10);
    EnterShop();
    if (frozen) {
        Tap(Deck()->FreezeButton());
        ASSERT_TRUE(RunUntil([&] { return ShopPosts("/shop/freeze-pet") == 1; }, 3));
        Settle(2.1); // the repeat guard of the freeze
        ASSERT_TRUE(Deck()->IsFreeze());
        server.ClearRequests();
    }
    const Vector2 button = PointOf(Deck()->ReRollButton());
    if (frozen) {
        server.AddFailure("POST", "/api/v1/shop/freeze-pet", Failure::Delay(150).Times(1));
        DoubleTap(button);
    } else {
        TapTwiceAroundTheReply(button, "/shop/roll");
    }
    ASSERT_TRUE(RunUntil([&] { return ShopPosts("/shop/roll") >= 1; }, 5));
    Idle(1.5);
    EXPECT_EQ(ShopPosts("/shop/roll"), 1);
    EXPECT_EQ(ShopPosts("/shop/freeze-pet"), frozen ? 1 : 0); // the unfreeze before the roll
    EXPECT_EQ(Mana(), 9);
    EXPECT_EQ(server.State("/player/inventory/mana"), 9);
    EXPECT_FALSE(Deck()->IsFreeze());
    EXPECT_EQ(Deck()->LstCards().size(), 3u); // the offer the one roll brought
    EXPECT_FALSE(Busy());
    if (frozen) {
        Screenshot("double_tap_reroll_frozen");
    }
}

INSTANTIATE_TEST_SUITE_P(OpenAndFrozenRow, ReRollDoubleTapTest, ::testing::Bool());

TEST_F(ShopDoubleTapTest, FreezeSendsOneRequestAndStaysFrozen) {
    SetRun({"Scootie"}, {"Eliz", "Lab Rat"}, 10);
    EnterShop();
    DoubleTap(PointOf(Deck()->FreezeButton()));
    ASSERT_TRUE(RunUntil([&] { return ShopPosts("/shop/freeze-pet") >= 1; }, 3));
    Idle(1.0);
    ASSERT_EQ(ShopPosts("/shop/freeze-pet"), 1);
    EXPECT_EQ(Bodies("/shop/freeze-pet")[0], json({{"is_frozen", true}}));
    EXPECT_TRUE(Deck()->IsFreeze());
    EXPECT_TRUE(IsShown(Deck()->UnFreezeButton()));
    EXPECT_EQ(Mana(), 10);
}

// The second tap right after the reply (the waiting panel takes the taps while it is out).
TEST_F(ShopDoubleTapTest, TierUpUpgradesOnceForOneCost) {
    SetRun({"Scootie"}, {"Eliz"}, 20); // enough for two tier-ups
    EnterShop();
    TapTwiceAroundTheReply(PointOf(Deck()->TierUpButton()), "/player/upgrade-tier");
    Idle(1.5);
    EXPECT_EQ(ShopPosts("/player/upgrade-tier"), 1);
    EXPECT_EQ(server.State("/player/inventory/mana"), 15);
    EXPECT_EQ(Mana(), 15);
    EXPECT_EQ(Deck()->TierText()->GetText(), "2");
    EXPECT_FALSE(Busy());
}

// A request that outlasts the two seconds of the repeat guard still takes no second press; when it fails
// (here it times out) the button is free again and the next press is sent.
TEST_F(ShopDoubleTapTest, AFreezeOutlastingTheRepeatGuardTakesNoSecondPressAndItsFailureFreesIt) {
    SetRun({"Scootie"}, {"Eliz"}, 10);
    EnterShop();
    server.AddFailure("POST", "/api/v1/shop/freeze-pet", Failure::Delay(60000).Times(1));
    const Vector2 button = PointOf(Deck()->FreezeButton());
    input.Tap(button);
    app.RunFor(2.2); // no reply comes in this time
    ASSERT_EQ(ShopPosts("/shop/freeze-pet"), 1);
    input.Tap(button); // the unfreeze button now
    app.Step(3);
    EXPECT_EQ(ShopPosts("/shop/freeze-pet"), 1);
    // The server froze the row before its reply was held back: after the time-out the shop fetches the run,
    // shows the row frozen as the server has it, and tells it.
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()); }, 5));
    EXPECT_TRUE(Deck()->IsFreeze());
    EXPECT_TRUE(server.State("/player/shop_pets/0/frozen").get<bool>());
    ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()) && !Busy(); }, 5));
    EXPECT_EQ(ShopPosts("/shop/freeze-pet"), 1);
    input.Tap(button); // freed by the failure: the unfreeze goes out at once
    ASSERT_TRUE(RunUntil([&] { return ShopPosts("/shop/freeze-pet") == 2; }, 3));
    Idle(1.0);
    EXPECT_FALSE(Deck()->IsFreeze());
    EXPECT_EQ(Bodies("/shop/freeze-pet")[1], json({{"is_frozen", false}}));
}

// A request that fails frees its button at once: the next press is sent, inside the repeat guard's time.
TEST_F(ShopDoubleTapTest, AFailedRequestFreesItsButtonAtOnce) {
    struct Case {
        const char* path;
        game::ui::NewButton* (*button)();
    };
    const Case cases[] = {
        {"/shop/freeze-pet", [] { return Deck()->FreezeButton(); }},
        {"/shop/roll", [] { return Deck()->ReRollButton(); }},
        {"/player/upgrade-tier", [] { return Deck()->TierUpButton(); }},
    };
    SetRun({"Scootie"}, {"Eliz", "Lab Rat"}, 20);
    EnterShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.AddFailure("POST", std::string("/api/v1") + c.path,
                          Failure::Of(Failure::Kind::ServerError).Times(1));
        const float pressed = engine::Time::GetTime();
        Tap(c.button());
        ASSERT_TRUE(RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, 3));
        EXPECT_EQ(Alert()->Content(), English("shopscreen_request_failed"));
        DismissAlert();
        ASSERT_LT(engine::Time::GetTime() - pressed, 2.0f); // the retry comes inside the guard's time
        const int sent = ShopPosts(c.path);
        Tap(c.button());
        EXPECT_TRUE(RunUntil([&] { return ShopPosts(c.path) == sent + 1; }, 3));
        Idle(2.1); // its reply, and the guard of this successful press
        EXPECT_FALSE(Busy());
    }
    // Each failed press cost nothing; the roll and the tier-up once each.
    EXPECT_EQ(server.State("/player/inventory/mana"), 14);
    EXPECT_EQ(Deck()->TierText()->GetText(), "2");
}

class MenuDoubleTapTest : public DoubleTapFixture<MenuScreenFixture> {
protected:
    static game::ui::MainMenuShopViewController* Store() {
        return View<game::ui::MainMenuShopViewController>("shop_view");
    }
    static game::ui::CharmsEquipManager* Equip() { return View<game::ui::CharmsEquipManager>("charm_view"); }
    static int RunGold() {
        auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
        return players->PlayerNetwork()->Inventory()->Gold;
    }
    static bool SceneIs(const char* name) { return engine::SceneManager::ActiveSceneName() == name; }
};

// Buy, yes, and a second tap on buy while the purchase is under way: no second question, no second purchase.
// The button then shows what the gold left allows, also once its repeat guard has ended.
TEST_F(MenuDoubleTapTest, TheCharmStoresBuyBuysOnceForOnePrice) {
    server.SetState("/player/inventory/gold", 300);
    ReachMainMenu();
    OpenFromMenu("ShopButton", "shop_view");
    ASSERT_TRUE(RunUntil([] { return Store()->Grid()->Datas() && !IsShown(Store()->LoadingPanel()); }, 5));
    Settle(0.4);
    // The clover, for 120.
    engine::ui::ListItem* clover = Store()->Grid()->GridView()->ShownItem(2);
    ASSERT_NE(clover, nullptr);
    Tap(clover->GetGameObject());
    ASSERT_EQ(TextOf(Store()->PriceText()), "120");
    Settle(0.5);
    const int owned = server.State("/player/total_charms");
    const Vector2 buy = PointOf(Store()->BuyButton());
    input.Tap(buy);
    ASSERT_TRUE(AnswerYesIfAsked(2));
    ASSERT_TRUE(ConfirmGone());
    input.Tap(buy);
    EXPECT_FALSE(AnswerYesIfAsked(0.3));
    ASSERT_TRUE(RunUntil([] { return RunGold() < 300; }, 3));
    Settle(1.5); // the fly-in and the reload
    EXPECT_EQ(Requests("POST", "/api/v1/charm/buy"), 1);
    EXPECT_EQ(RunGold(), 180);
    EXPECT_EQ(server.State("/player/inventory/gold"), 180);
    EXPECT_EQ(server.State("/player/total_charms"), owned + 1);
    EXPECT_EQ(TextOf(Store()->GoldText()), "180");
    // The reload shows the crown, for 500: out of reach, and so it stays when the guard ends.
    Settle(1.0);
    EXPECT_EQ(TextOf(Store()->PriceText()), "500");
    EXPECT_FALSE(Store()->BuyButton()->Interactable());
    Screenshot("double_tap_charm_store");
}

// Go confirms the charms and fetches the run, then loads the shop behind the transition bar.
TEST_F(MenuDoubleTapTest, TheCharmEquipmentsGoConfirmsOnce) {
    json charm = server.State("/charms/2");
    charm["equipment_slot"] = 0;
    server.SetState("/player/equipment_charms", json::array({charm}));
    ReachMainMenu();
    Tap(Menu(), "RankMatchButton");
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()->Panel()) && Menu()->Panel()->IsShowing(); }, 2));
    Settle(0.5);
    Tap(Menu()->Panel()->ContinueButton());
    ASSERT_TRUE(RunUntil(
        [] {
            return SceneIs("CharmsEquipment") && IsShown(Equip()) && !Equip()->Slots().empty() &&
                   !IsShown(Equip()->LoadingPanel()) && BarHidden();
        },
        10));
    Settle(0.5);
    ASSERT_TRUE(IsShown(Equip()->GoButton()));
    server.ClearRequests();
    // The second tap once the run's data has come and the transition bar has begun.
    const Vector2 go = PointOf(Equip()->GoButton());
    input.Tap(go);
    ASSERT_TRUE(RunUntil([] { return !BarHidden(); }, 3));
    input.Tap(go);
    ASSERT_TRUE(RunUntil([] { return SceneIs("Gameplay"); }, 10));
    Settle(1.0);
    EXPECT_EQ(Requests("POST", "/api/v1/charm/confirm"), 1);
    EXPECT_EQ(Requests("GET", "/api/v1/player/me"), 1);
}

} // namespace
} // namespace road_tests
