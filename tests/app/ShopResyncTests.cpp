/*
 * Loses the reply to a shop call after the server has made the change, and checks that the shop
 * ends up showing the server's run. The helpers read both sides in the same form, ServerFormation
 * against Formation and ServerOffer against Offer, and ExpectInStep compares them. Agreement on
 * screen is not enough, so a real purchase and a real move follow, which the server must accept.
 * The parameterized test covers one lost reply per call, and the last test also loses the fetch
 * that should repair it. Each scripted failure must be added before the move that meets it.
 */
#include "GameplayFixture.h"

#include <algorithm>

#include "game/ui/CharmItem.h"

// A state-changing shop call the server carried out while its reply was lost: the client fetches the run and
// shows it, so that the purchases and moves after it go through.
namespace road_tests {
namespace {

using engine::Vector2;

using Action = ShopMove;

// The path leaves out the /api/v1 prefix, which the test adds. The loss is a label for test names,
// traces and screenshots; the failure is what takes effect.
struct Lost {
    const char* path;
    Action action;
    const char* loss;
    Failure failure;
};

// GoogleTest prints the parameter through this operator when a case fails; it is found because it
// shares the namespace of Lost.
std::ostream& operator<<(std::ostream& out, const Lost& lost) {
    return out << lost.path << " (" << lost.loss << ")";
}

class ShopResyncTest : public GameplayFixture {
protected:
    // Pets stand in slots 0 and 2, which leaves 1, 3 and 4 free for a purchase and a move after
    // it. The Scootie on offer matches the one in the line-up, so a merge is possible too.
    void SetUp() override {
        GameplayFixture::SetUp();
        SetRun({"Scootie", "", "Lab Rat"}, {"Eliz", "Scootie"}, 10);
        json charms = server.State("/charms");
        server.SetState("/player/equipment_charms", json::array({charms.at(0)}));
    }

    void Act(Action action) { MakeShopMove(action); }
    // Nothing moves, nothing waits, nothing blocks.
    bool Settled() {
        // The conditions must hold at the same moment. Entries in the card list can be null, so
        // they are tested before use.
        return !Busy() && !IsShown(Alert()) && !LineUp()->IsDragingOther && IsShown(View()) &&
               std::none_of(Deck()->LstCards().begin(), Deck()->LstCards().end(),
                            [](const auto& card) { return card && card->IsMoving(); });
    }
    // The extra 0.6 gives the shop time to come to rest after the first moment at which nothing
    // blocks.
    void WaitSettled() {
        EXPECT_TRUE(RunUntil([&] { return Settled(); }, 10)) << "the shop stays blocked";
        Settle(0.6);
    }

    // What the server keeps of the run, as the shop shows it.
    std::vector<std::string> ServerFormation() const {
        // A free slot stays an empty string, as in Formation, so the two lists compare directly. A
        // slot number outside 0 to 4 makes at() throw and fails the test.
        std::vector<std::string> ids(5);
        for (const json& pet : server.State("/player/formation_pets")) {
            ids.at(pet.value("formation_slot", 0)) = pet.value("id", "");
        }
        return ids;
    }
    // Sorted like Offer below, because the comparison is about which pets are on sale, not where
    // their cards lie.
    std::vector<std::string> ServerOffer() const {
        std::vector<std::string> ids;
        for (const json& pet : server.State("/player/shop_pets")) {
            ids.push_back(pet.value("id", ""));
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<std::string> Offer() {
        std::vector<std::string> ids;
        for (const auto& card : Deck()->LstCards()) {
            if (card) {
                ids.push_back(card->PetModel()->PetModelRes()->Id.value_or(""));
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::string ServerMana() const {
        return std::to_string(server.State("/player/inventory/mana").get<int>());
    }
    // An ASSERT in this helper leaves the helper, not the test that called it.
    void ExpectInStep() {
        EXPECT_EQ(Formation(), ServerFormation());
        EXPECT_EQ(Offer(), ServerOffer());
        // The label and the number behind it are checked separately, since one could be updated
        // without the other.
        EXPECT_EQ(View()->ManaText()->GetText(), ServerMana());
        EXPECT_EQ(std::to_string(Mana()), ServerMana());
        EXPECT_EQ(Deck()->TierText()->GetText(),
                  std::to_string(server.State("/player/inventory/unlocked_pet_tier").get<int>()));
        json offer = server.State("/player/shop_pets");
        // The freeze is read from the first pet on offer, so with an empty offer there is nothing
        // to compare it with.
        if (!offer.empty()) {
            EXPECT_EQ(Deck()->IsFreeze(), offer.at(0).value("frozen", false));
        }
        for (const json& charm : server.State("/player/equipment_charms")) {
            game::ui::CharmItem* item = View()->GetCharmItem(charm.value("id", ""));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Model()->Activated, charm.value("activated", false));
        }
    }
    // Looks strictly to the right of the given slot, in the server's line-up. With pets in 0 and
    // 2, FreeSlot() gives 1 and FreeSlot(1) gives 3; with nothing free further right it gives -1.
    int FreeSlot(int after = -1) const {
        std::vector<std::string> ids = ServerFormation();
        for (int i = after + 1; i < 5; ++i) {
            if (ids[i].empty()) {
                return i;
            }
        }
        return -1;
    }
    // Picks the lowest deck index, not the first list entry, and gives -1 when no card is left.
    static int FirstCard() {
        int first = -1;
        for (const auto& card : Deck()->LstCards()) {
            if (card && (first < 0 || card->IndexInDeck() < first)) {
                first = card->IndexInDeck();
            }
        }
        return first;
    }
    // A purchase of the first card into a free slot and a move of that pet to the next free slot: the server
    // takes both, and the shop shows the server's numbers.
    void ExpectBuyAndMoveGoThrough() {
        if (Deck()->IsFreeze()) {
            // A frozen card does not leave the deck: the unfreeze goes first.
            int freezes = Requests("POST", "/api/v1/shop/freeze-pet");
            Tap(Deck()->UnFreezeButton());
            ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/v1/shop/freeze-pet") > freezes; }, 5));
            Idle(1.5);
            EXPECT_FALSE(IsShown(Alert())) << Alert()->Content();
            // The default of true makes a missing field fail the check instead of passing as
            // unfrozen.
            EXPECT_FALSE(server.State("/player/shop_pets").at(0).value("frozen", true));
        }
        int card = FirstCard();
        int slot = FreeSlot();
        ASSERT_GE(card, 0);
        ASSERT_GE(slot, 0);
        // Kept before the drag, because a bought pet keeps its shop id and the server must hold
        // that id in the slot afterwards.
        std::string id = Card(card)->PetModel()->PetModelRes()->Id.value_or("");
        // Counted first, so that the wait is for a new request; earlier purchases in the same test
        // would satisfy a fixed number.
        int buys = Requests("POST", "/api/v1/shop/buy-pet");
        DragTo(CardPoint(card), SlotPoint(slot));
        ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/v1/shop/buy-pet") > buys; }, 5));
        Idle(1.5);
        EXPECT_FALSE(IsShown(Alert())) << Alert()->Content();
        ASSERT_EQ(ServerFormation().at(slot), id) << "the purchase was refused";
        Settle(2.1); // the pet settles and the drag guard has passed
        ExpectMoveGoesThrough(slot);
    }
    // The target is a free slot to the right of the pet, so a call for a pet in slot 4, or with
    // the slots after it full, stops at the ASSERT.
    void ExpectMoveGoesThrough(int slot) {
        std::string id = ServerFormation().at(slot);
        int to = FreeSlot(slot);
        ASSERT_GE(to, 0);
        int moves = Requests("POST", "/api/v1/formation/swap-position");
        DragTo(SlotPoint(slot), SlotPoint(to));
        ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/v1/formation/swap-position") > moves; }, 5));
        Idle(1.5);
        EXPECT_FALSE(IsShown(Alert())) << Alert()->Content();
        EXPECT_EQ(ServerFormation().at(to), id) << "the move was refused";
        ExpectInStep();
    }
};

// Kept apart from ShopResyncTest so that the plain TEST_F below can use the same helpers without a
// parameter.
class LostReplyTest : public ShopResyncTest, public ::testing::WithParamInterface<Lost> {};

TEST_P(LostReplyTest, TheShopFetchesTheRunAndTheNextCallsGoThrough) {
    const Lost& lost = GetParam();
    EnterShop();
    const std::vector<std::string> formation = Formation();
    const std::vector<std::string> offer = Offer();
    // A copy of the server's run before the call. That it differs afterwards proves the server
    // made the change, without which this would be an ordinary refusal.
    const json before = server.State("/player");
    const std::string path = std::string("/api/v1") + lost.path;
    // One failure only, so the fetch and the calls after it get real replies.
    server.AddFailure("POST", path, lost.failure.Times(1));
    Act(lost.action);
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", path) == 1; }, 5));
    // The long limit is for the timeout cases, where the client has to give up by itself on a
    // reply that is ten minutes away.
    EXPECT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_request_resynced")); }, 40))
        << "no message";
    EXPECT_NE(server.State("/player"), before) << "the fault did not let the change through";
    EXPECT_GE(Requests("GET", "/api/v1/player/me"), 1);
    WaitSettled();
    ExpectInStep();
    Screenshot(std::string("resync_") + lost.loss);
    Settle(2.1); // the buttons' repeat guard
    ExpectBuyAndMoveGoThrough();
}

// Four kinds of loss, each met by two calls. AfterApply makes the server carry out the change
// before the reply is spoiled; the delayed reply needs no such mark.
INSTANTIATE_TEST_SUITE_P(
    TheShop, LostReplyTest,
    ::testing::Values(
        Lost{"/shop/buy-pet", Action::Buy, "closed", Failure::Of(Failure::Kind::Close).AfterApply()},
        Lost{"/shop/level-up-pet", Action::Merge, "timeout", Failure::Delay(600000)},
        Lost{"/formation/sell-pet", Action::Sell, "html", Failure::Of(Failure::Kind::Html).AfterApply()},
        Lost{"/formation/swap-position", Action::Move, "empty",
             Failure::Of(Failure::Kind::EmptyBody).AfterApply()},
        Lost{"/shop/roll", Action::Roll, "closed", Failure::Of(Failure::Kind::Close).AfterApply()},
        Lost{"/player/upgrade-tier", Action::TierUp, "timeout", Failure::Delay(600000)},
        Lost{"/shop/freeze-pet", Action::Freeze, "html", Failure::Of(Failure::Kind::Html).AfterApply()},
        Lost{"/charm/use", Action::UseCharm, "empty", Failure::Of(Failure::Kind::EmptyBody).AfterApply()}),
    [](const ::testing::TestParamInfo<Lost>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so /shop/buy-pet with
        // closed becomes _shop_buy_pet_closed.
        std::string name = std::string(info.param.path) + "_" + info.param.loss;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// The purchase went through, its reply was lost and so was the fetch after it: the player is told, and the
// next purchase fetches the run first and then goes out with the server's line-up.
TEST_F(ShopResyncTest, AFailedFetchIsToldAndTheNextCallFetchesFirst) {
    EnterShop();
    // The purchase loses one reply, while the fetch keeps failing until ClearFailures, so a
    // repeated fetch in between would not repair the shop early.
    server.AddFailure("POST", "/api/v1/shop/buy-pet",
                      Failure::Of(Failure::Kind::Close).AfterApply().Times(1));
    server.AddFailure("GET", "/api/v1/player/me", Failure::Of(Failure::Kind::Html));
    DragTo(CardPoint(0), SlotPoint(1));
    EXPECT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_refresh_failed")); }, 40))
        << "no message";
    server.ClearFailures();
    WaitSettled();
    EXPECT_EQ(ServerFormation().at(1), "shop-0"); // bought, though the shop does not show it yet
    EXPECT_EQ(IdIn(1), "");
    Settle(2.1);

    // Forgets the first purchase, so that the count of one and the first call in the list belong
    // to the second.
    server.ClearRequests();
    // Slot 3 is free on both sides. Slot 1 still looks free in the shop, but the server already
    // has shop-0 there.
    DragTo(CardPoint(1), SlotPoint(3));
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/v1/shop/buy-pet") == 1; }, 10));
    Idle(1.5);
    std::vector<std::string> calls;
    for (const auto& request : server.Requests()) {
        // Keeps the game's own calls and cuts the seven characters of /api/v1, so
        // /api/v1/player/me is listed as /player/me.
        if (request.path.rfind("/api/v1/", 0) == 0) {
            calls.push_back(request.method + " " + request.path.substr(7));
        }
    }
    ASSERT_FALSE(calls.empty());
    // The order is the point: a purchase sent before the fetch would carry a line-up without
    // shop-0.
    EXPECT_EQ(calls.front(), "GET /player/me");
    EXPECT_EQ(calls.back(), "POST /shop/buy-pet");
    EXPECT_FALSE(IsShown(Alert())) << Alert()->Content();
    EXPECT_EQ(ServerFormation(), (std::vector<std::string>{"own-0", "shop-0", "own-2", "shop-1", ""}));
    ExpectInStep();
    Settle(2.1);
    // From slot 3 the move goes to slot 4, the last one free.
    ExpectMoveGoesThrough(3);
}

} // namespace
} // namespace road_tests
