#include "GameplayFixture.h"

// Every server call of the shop phase, failing in each way a server or a network fails: the player is told,
// the shop shows what it showed before, and the next try goes through.
namespace road_tests {
namespace {

using engine::Vector2;

using Action = ShopMove;

struct Call {
    const char* method;
    const char* path;
    Action action;
};

std::ostream& operator<<(std::ostream& out, const Call& call) {
    return out << call.method << " " << call.path;
}

class ShopFailureTest : public GameplayFixture, public ::testing::WithParamInterface<Call> {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        SetRun({"Scootie", "", "Lab Rat"}, {"Eliz", "Scootie"}, 10);
        json charms = server.State("/charms");
        server.SetState("/player/equipment_charms", json::array({charms.at(0)}));
    }
    std::string Full() const { return std::string("/api/v1") + GetParam().path; }
    int Sent() const { return Requests(GetParam().method, Full()); }

    // The player's move that makes the call.
    void Act() { MakeShopMove(GetParam().action); }
    // What the shop showed before the call.
    struct Look {
        std::vector<std::string> formation;
        size_t cards;
        int mana;
        std::string manaText;
        bool frozen;
        std::string tier;
        int energy;
    };
    Look Now() const {
        auto* energy = game::net::EnergySystem::Instance();
        return {Formation(),
                Deck()->LstCards().size(),
                Mana(),
                View()->ManaText()->GetText(),
                Deck()->IsFreeze(),
                Deck()->TierText()->GetText(),
                energy ? energy->CurrentEnergy() : -1};
    }
    void ExpectSame(const Look& a, const Look& b) {
        EXPECT_EQ(a.formation, b.formation);
        EXPECT_EQ(a.cards, b.cards);
        EXPECT_EQ(a.mana, b.mana);
        EXPECT_EQ(a.manaText, b.manaText);
        EXPECT_EQ(a.frozen, b.frozen);
        EXPECT_EQ(a.tier, b.tier);
        EXPECT_EQ(a.energy, b.energy);
    }
    // Nothing moves, nothing waits, nothing blocks.
    bool Settled() {
        return !Busy() && !IsShown(Alert()) && !LineUp()->IsDragingOther && IsShown(View()) &&
               std::none_of(Deck()->LstCards().begin(), Deck()->LstCards().end(),
                            [](const auto& card) { return card && card->IsMoving(); });
    }
};

TEST_P(ShopFailureTest, EachFaultLeavesTheShopAsItWasWithAMessageAndAWayOn) {
    EnterShop();
    const Look before = Now();
    const std::string message =
        English(GetParam().action == Action::Fight ? "shopscreen_fight_failed" : "shopscreen_request_failed");
    // Each fault starts again from the run the client shows.
    const json run = server.State("/player");
    std::vector<Fault> faults;
    for (Fault fault : Faults()) {
        if (std::string(fault.name) == "time-out") {
            // A time-out the server did not carry out: the shop stays as it was. One it did carry out
            // brings the shop in step with the server (ShopResyncTests).
            fault.failure = Failure::Refuse("Not now");
            fault.failure.delayMs = 600000;
        }
        // A move and a freeze need only the server's yes: a reply without data is that yes.
        bool flagOnly = GetParam().action == Action::Move || GetParam().action == Action::Freeze;
        if (!(flagOnly && std::string(fault.name) == "missing data")) {
            faults.push_back(fault);
        }
    }
    if (GetParam().action == Action::Buy) {
        // A purchase the server answers without the bought pet.
        faults.push_back({"no line-up pet", Failure::Of(Failure::Kind::Refuse)});
    }
    for (size_t i = 0; i < faults.size(); ++i) {
        const Fault& fault = faults[i];
        SCOPED_TRACE(fault.name);
        bool cannedReply = std::string(fault.name) == "no line-up pet";
        if (cannedReply) {
            server.SetReply("POST", Full(), {{"mana", 3}, {"effects", json::array()}});
        } else {
            server.AddFailure(GetParam().method, Full(), fault.failure);
        }
        int sent = Sent();
        Act();
        ASSERT_TRUE(RunUntil([&] { return Sent() > sent; }, 5));
        if (GetParam().action == Action::GoHome) {
            // A failed refresh on the way home still goes home.
            ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 40));
            return;
        }
        EXPECT_TRUE(RunUntil([&] { return AlertShows(message); }, 40)) << "no message";
        if (IsShown(Alert())) {
            if (GetParam().action == Action::Fight) {
                DismissAlert();
            }
        }
        EXPECT_TRUE(RunUntil([&] { return Settled(); }, 10)) << "the shop stays blocked";
        Settle(0.6);
        ExpectSame(Now(), before);
        if (cannedReply) {
            server.ClearReply("POST", Full());
        } else {
            server.ClearFailures(GetParam().method, Full());
        }
        server.SetState("/player", run);
        Settle(2.1); // the buttons' repeat guard
    }
    // The way on: the same move goes through.
    int sent = Sent();
    Act();
    ASSERT_TRUE(RunUntil([&] { return Sent() > sent; }, 5));
    Idle(1.5);
    if (GetParam().action == Action::Fight) {
        EXPECT_TRUE(RunUntil([] { return game::battle::BattleManager::Instance()->IsInBattle(); }, 6));
    } else {
        EXPECT_FALSE(IsShown(Alert())) << Alert()->Content();
    }
}

INSTANTIATE_TEST_SUITE_P(TheShop, ShopFailureTest,
                         ::testing::Values(Call{"POST", "/shop/buy-pet", Action::Buy},
                                           Call{"POST", "/shop/level-up-pet", Action::Merge},
                                           Call{"POST", "/formation/sell-pet", Action::Sell},
                                           Call{"POST", "/formation/swap-position", Action::Move},
                                           Call{"POST", "/shop/roll", Action::Roll},
                                           Call{"POST", "/player/upgrade-tier", Action::TierUp},
                                           Call{"POST", "/shop/freeze-pet", Action::Freeze},
                                           Call{"POST", "/charm/use", Action::UseCharm},
                                           Call{"POST", "/battle/fight", Action::Fight},
                                           Call{"GET", "/player/me", Action::GoHome}),
                         [](const ::testing::TestParamInfo<Call>& info) {
                             std::string name = info.param.path;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace road_tests

namespace road_tests {
namespace {

using ShopRefreshFailureTest = GameplayFixture;

// The tier-up went through; only the refresh that brings its new tier and costs failed.
TEST_F(ShopRefreshFailureTest, AFailedRefreshAfterATierUpIsToldAndTheNextOneBringsTheTier) {
    SetRun({"Scootie"}, {"Eliz"}, 10);
    EnterShop();
    const json run = server.State("/player");
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        server.AddFailure("GET", "/api/v1/player/me", fault.failure);
        int sent = Requests("GET", "/api/v1/player/me");
        Tap(Deck()->TierUpButton());
        ASSERT_TRUE(RunUntil([&] { return Requests("GET", "/api/v1/player/me") > sent; }, 5));
        EXPECT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_refresh_failed")); }, 40));
        EXPECT_EQ(Deck()->TierText()->GetText(), "1"); // what the shop last knew
        EXPECT_TRUE(RunUntil([] { return !IsShown(Alert()) && !Busy(); }, 10)) << "the shop stays blocked";
        server.ClearFailures();
        server.SetState("/player", run);
        Settle(2.1); // the buttons' repeat guard
    }
    Tap(Deck()->TierUpButton());
    ASSERT_TRUE(RunUntil([] { return Deck()->TierText()->GetText() == "2"; }, 5));
    EXPECT_EQ(View()->ManaText()->GetText(), "5");
    EXPECT_FALSE(IsShown(Alert()));
}

} // namespace
} // namespace road_tests
