/*
 * Runs the operations of NetworkManager against the local server and checks what a caller gets
 * back, what goes over the wire, when the player sees an alert and what ends up in the player
 * state. ShapeOf wraps an operation's task and reduces its typed result to one small int, which
 * lets a single table drive operations of very different types. Tests script replies and failures
 * on the server, run a task to its end with Run, then look at the server's recorded requests and
 * state, at the alerts and at the players object. Failures scripted without a count are cleared
 * before a step that must not meet them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "SessionFixture.h"

using namespace game::net;
using localserver::Failure;
using nlohmann::json;
using session_tests::SessionFixture;

namespace {

// What an operation gave: none or false, a value or true, or an empty list.
enum Shape { Nothing = 0, Something = 1, EmptyList = 2 };

// Tells vectors from other results at compile time, whatever their element type. A result in
// another container would count as a plain model, and an empty one would then show as Something.
template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<std::vector<T>> : std::true_type {};

// Null becomes Nothing; for a list, an empty one is kept apart from a filled one, because some
// operations answer a failure with an empty list and not with null. The task is taken by value so
// that it lives in the coroutine's own frame and not in a temporary of the caller.
template <class T> engine::Task<int> ShapeOf(engine::Task<std::shared_ptr<T>> task) {
    auto value = co_await task;
    // The choice has to be made at compile time: a model type need not have empty(), and an
    // ordinary if would still have to compile that call.
    if constexpr (IsList<T>::value) {
        co_return value ? (value->empty() ? EmptyList : Something) : Nothing;
    } else {
        co_return value ? Something : Nothing;
    }
}
// For operations that answer only yes or no. False maps to Nothing, the same value as a null
// model, so one expectation in the table covers both kinds of failure.
engine::Task<int> ShapeOf(engine::Task<bool> task) {
    co_return (co_await task) ? Something : Nothing;
}

// Selects the expected results of the failure runs in the table test. Only Flag and Inventory
// change an expectation there; Model, List and Refresh all expect Nothing from each failure and
// differ just as a note to the reader.
enum class Form { Model, List, Flag, Refresh, Inventory };

// Adds a logged-in player and a record of the alerts to the session fixture.
class OperationsTests : public SessionFixture {
protected:
    static constexpr const char* kToken = "ops-token";

    // The base set-up goes first, since the steps after it use the server and the players. The
    // same token is given to both sides: the server accepts it and the player carries it, so calls
    // are not turned away for lack of a login.
    void SetUp() override {
        SessionFixture::SetUp();
        server.SetState("/auth/access_tokens", json::array({kToken}));
        players->Player()->accessToken = kToken;
        alerts.clear();
        // Alerts are collected and not shown. The check on the last argument sits inside the
        // handler, so it holds for each alert raised in a test of this fixture, even where the
        // test looks only at the texts.
        NetworkManager::SetAlertTextHandler(
            [this](const std::string& message, std::function<void()>, bool autoClose) {
                alerts.push_back(message);
                EXPECT_TRUE(autoClose);
            });
    }
    // Takes the task by value so that tests can hand over the temporary returned by ShapeOf.
    int Run(engine::Task<int> task) { return Await(task); }
    // Walks the whole request record and keeps overwriting the copy, so the last match wins; null
    // means no request had that path. The path is compared without its query string. The result
    // points to a static copy: it stays valid after the return, but the next call that finds a
    // match replaces what an earlier pointer shows.
    const localserver::HttpRequest* Last(const std::string& path) const {
        static localserver::HttpRequest found;
        bool any = false;
        for (const auto& request : server.Requests()) {
            if (request.path == path) {
                found = request;
                any = true;
            }
        }
        return any ? &found : nullptr;
    }

    // Message texts in the order they were raised; tests clear it to start counting afresh.
    std::vector<std::string> alerts;
};

PetNameAndLevel Pet(const char* name, double level) {
    return PetNameAndLevel{name, level};
}

// Copies each pet into an object of its own, because the list holds shared pointers while the
// elements of the initializer list are gone once the calling expression ends.
ModelList<PetNameAndLevel> Team(std::initializer_list<PetNameAndLevel> pets) {
    auto list = MakeList<std::shared_ptr<PetNameAndLevel>>();
    for (const auto& pet : pets) {
        list->push_back(std::make_shared<PetNameAndLevel>(pet));
    }
    return list;
}

} // namespace

// Takes each operation through four runs in a row: success, refusal, success without data, and a
// connection closed without an answer. An operation is covered by adding one row; its form then
// fixes what the failure runs must give.
TEST_F(OperationsTests, EveryOperationTurnsTheEnvelopeIntoItsForm) {
    using Call = std::function<engine::Task<int>(NetworkManager&)>;
    // The method and path are the key under which the reply and the failures are scripted, so they
    // must match what the call really sends; otherwise the refusal would miss the request and the
    // run would still succeed. The call is a function and not a task because each row needs a new
    // task for each of its four runs.
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        Form form;
        json reply; // canned data for the success run; null: the server's own answer
        Call call;
    };
    // The vector argument of SwapPetInFormation and BuyPet: five entries, all none. The two rows
    // capture a copy of it.
    auto five = std::vector<Text>{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // Canned lists hold one empty object, since the success run expects Something: shop_pets with
    // [{}] gives a list of one element, while [] would give EmptyList. An empty object as the
    // reply is not null, so SwapPetInFormation and ClaimMissionRewardRequest do get canned data.
    const std::vector<Case> cases = {
        {"UpgradeTier", "POST", "/api/v1/player/upgrade-tier", Form::List,
         json{{"shop_pets", json::array({json::object()})}},
         [](NetworkManager& n) { return ShapeOf(n.UpgradeTier()); }},
        {"Reroll", "POST", "/api/v1/shop/roll", Form::Model, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.Reroll()); }},
        {"RerollInTutorial", "POST", "/api/v1/pet/roll-in-tutorial", Form::List,
         json{{"pet_genesis", json::array({json::object()})}},
         [](NetworkManager& n) { return ShapeOf(n.RerollInTutorial(1)); }},
        {"FreezeShop", "POST", "/api/v1/shop/freeze-pet", Form::Flag, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.FreezeShop(true)); }},
        {"SellPetInFormation", "POST", "/api/v1/formation/sell-pet", Form::Model, json{{"mana", 4}},
         [](NetworkManager& n) { return ShapeOf(n.SellPetInFormation(0)); }},
        {"SwapPetInFormation", "POST", "/api/v1/formation/swap-position", Form::Flag, json::object(),
         [five](NetworkManager& n) { return ShapeOf(n.SwapPetInFormation(five)); }},
        {"BuyPet", "POST", "/api/v1/shop/buy-pet", Form::Model, json{{"mana", 7}},
         [five](NetworkManager& n) { return ShapeOf(n.BuyPet(0, five)); }},
        {"BuyExp", "POST", "/api/v1/formation/buy-exp", Form::Model, json{{"mana", 8}},
         [](NetworkManager& n) { return ShapeOf(n.BuyExp(3)); }},
        {"MergePet", "POST", "/api/v1/shop/level-up-pet", Form::Model, json{{"mana", 8}},
         [](NetworkManager& n) { return ShapeOf(n.MergePet("a", "b", true, 1)); }},
        {"GetStartRoundAction", "POST", "/api/v1/player/check-start-round", Form::Model, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetStartRoundAction()); }},
        {"FightRound", "POST", "/api/v1/battle/fight", Form::Model, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.FightRound()); }},
        {"GetPetGenesis", "GET", "/api/v1/pet/genesis", Form::List, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetPetGenesis()); }},
        {"GetPetByNamesRequest", "POST", "/api/v1/pet/genesis-by-name", Form::List, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetPetByNamesRequest(Team({Pet("Scootie", 1)}))); }},
        {"GetInventoryItem", "GET", "/api/v1/item/mine", Form::Inventory,
         json{{"items", json::array({json::object()})}},
         [](NetworkManager& n) { return ShapeOf(n.GetInventoryItem(50, 0)); }},
        {"ResetPlayerInfo", "POST", "/api/v1/player/reset", Form::Refresh, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.ResetPlayerInfo()); }},
        {"GetPlayerData", "GET", "/api/v1/player/me", Form::Refresh, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetPlayerData()); }},
        {"AddGoldToPlayer", "POST", "/api/v1/player/add-gold", Form::Refresh, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.AddGoldToPlayer()); }},
        {"SetGameModeRequest", "POST", "/api/v1/player/set-game-mode", Form::Refresh, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.SetGameModeRequest("ARENA")); }},
        {"GetCharmInStock", "GET", "/api/v1/charm/charms-in-stock", Form::List, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetCharmInStock(true)); }},
        {"AddEquipmentRequest", "POST", "/api/v1/charm/add-equipment", Form::List,
         json{{"charm", json::object()}},
         [](NetworkManager& n) { return ShapeOf(n.AddEquipmentRequest("charm-clover")); }},
        {"RemoveEquipmentRequest", "POST", "/api/v1/charm/remove-equipment", Form::List,
         json{{"charm", json::object()}},
         [](NetworkManager& n) { return ShapeOf(n.RemoveEquipmentRequest("charm-clover")); }},
        {"UseCharmRequest", "POST", "/api/v1/charm/use", Form::Model, json{{"mana", 3}},
         [](NetworkManager& n) { return ShapeOf(n.UseCharmRequest("charm-clover")); }},
        {"AddAllCharmRequest", "POST", "/api/v1/charm/add-all-to-inventory", Form::Flag, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.AddAllCharmRequest()); }},
        {"ConfirmCharmRequest", "POST", "/api/v1/charm/confirm", Form::Flag, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.ConfirmCharmRequest()); }},
        {"SellCharmRequest", "POST", "/api/v1/charm/sell", Form::Refresh, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.SellCharmRequest("charm-clover")); }},
        {"BuyCharmRequest", "POST", "/api/v1/charm/buy", Form::Refresh, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.BuyCharmRequest("genesis-clover")); }},
        {"GetCharmInShop", "GET", "/api/v1/charm/genesis", Form::List, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetCharmInShop(50, 0)); }},
        {"GetMissionMine", "GET", "/api/v1/story-mission/mine", Form::List, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetMissionMine()); }},
        {"ClaimMissionRewardRequest", "POST", "/api/v1/story-mission/claim-reward", Form::Flag,
         json::object(),
         [](NetworkManager& n) { return ShapeOf(n.ClaimMissionRewardRequest("MISSION_FIRST_WIN")); }},
        {"CheckMissionProgressRequest", "POST", "/api/v1/story-mission/check-mission-progress", Form::Model,
         nullptr, [](NetworkManager& n) { return ShapeOf(n.CheckMissionProgressRequest()); }},
        {"GetRacerDataRequest", "GET", "/api/v1/leaderboard/mine", Form::Model, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetRacerDataRequest()); }},
        {"GetListMailRequest", "GET", "/api/v1/notifications/mails", Form::List, nullptr,
         [](NetworkManager& n) { return ShapeOf(n.GetListMailRequest(50, 0)); }},
    };
    for (const Case& c : cases) {
        // All rows fail on the same few expectations, so the name in the trace is what tells them
        // apart.
        SCOPED_TRACE(c.name);
        // The previous row ends with its closing failure still scripted.
        server.ClearFailures();
        if (!c.reply.is_null()) {
            server.SetReply(c.method, c.path, c.reply);
        }
        EXPECT_EQ(Run(c.call(*network)), Something);

        // A canned reply is still set for the path at this point, so the failure has to take
        // precedence over it in this run and the two after it.
        server.AddFailure(c.method, c.path, Failure::Refuse("refused"));
        // GetInventoryItem answers a failure with an empty list, so its caller gets a list to walk
        // in either case; the other operations give none or false.
        EXPECT_EQ(Run(c.call(*network)), c.form == Form::Inventory ? EmptyList : Nothing);

        // "success" true without data: only the flag form and the model form pass it (the latter as none).
        server.ClearFailures();
        server.AddFailure(c.method, c.path, Failure::Of(Failure::Kind::NoData));
        // For example FreezeShop stays Something, because its flag follows the envelope alone;
        // GetInventoryItem gives EmptyList; Reroll has no model to hand out and gives Nothing.
        int expected = c.form == Form::Flag ? Something : (c.form == Form::Inventory ? EmptyList : Nothing);
        EXPECT_EQ(Run(c.call(*network)), expected);

        // Cleared first, so that only one failure applies to the path in the next run.
        server.ClearFailures();
        server.AddFailure(c.method, c.path, Failure::Of(Failure::Kind::Close));
        // Without any envelope the flag form fails as well, unlike in the run before.
        EXPECT_EQ(Run(c.call(*network)), c.form == Form::Inventory ? EmptyList : Nothing);
        server.ClearReply(c.method, c.path);
    }
    EXPECT_TRUE(alerts.empty()); // none of these tells the player anything itself
}

// Checks the requests as the server recorded them. The results of the operations are dropped, as
// the forms are covered by the table test.
TEST_F(OperationsTests, RequestsCarryTheirArgumentsAsTheServerExpects) {
    Run(ShapeOf(network->FightRound()));
    // Last gives null when nothing reached the path; stopping here keeps the next two checks from
    // using a null pointer.
    ASSERT_TRUE(Last("/api/v1/battle/fight"));
    EXPECT_EQ(Last("/api/v1/battle/fight")->method, "POST");
    EXPECT_EQ(Last("/api/v1/battle/fight")->body, "");

    Run(ShapeOf(network->GetInventoryItem(50, 0)));
    // The target is the path together with the query, so this pins the order of the parameters
    // too.
    EXPECT_EQ(Last("/api/v1/item/mine")->target,
              "/api/v1/item/mine?limit=50&offset=0&sort_field=name&sort_direction=ASC");
    // Both values are tried, because the flag must travel as the word true or false and not as 1
    // or 0.
    for (bool isFull : {true, false}) {
        Run(ShapeOf(network->GetCharmInStock(isFull)));
        EXPECT_EQ(Last("/api/v1/charm/charms-in-stock")->query, isFull ? "is_full=true" : "is_full=false");
    }
    server.SetReply("POST", "/api/v1/formation/buy-exp", json{{"mana", 1}});
    Run(ShapeOf(network->BuyExp(3)));
    // Compares with a JSON number, so a slot sent as the text "3" would fail. A missing member
    // reads as null and fails as well.
    EXPECT_EQ(json::parse(Last("/api/v1/formation/buy-exp")->body)["formation_slot"], 3);
    Run(ShapeOf(network->SetGameModeRequest("ARENA")));
    EXPECT_EQ(json::parse(Last("/api/v1/player/set-game-mode")->body)["game_mode"], "ARENA");
    // The token was only put into the player's profile by SetUp, so this also shows where the
    // header gets it from.
    EXPECT_EQ(Last("/api/v1/player/set-game-mode")->Header("Authorization"), std::string("Bearer ") + kToken);
}

// A refusal is shown to the player in the server's own words, while a closed connection gives
// Nothing without an alert. The other operations are checked for silence at the end of the table
// test.
TEST_F(OperationsTests, OnlyTheSimulatedFightAndTheProfileChangeShowARefusal) {
    // Builds a new task on each call, since the simulation is run three times.
    auto simulate = [&] {
        return ShapeOf(network->SimulateTeam(Team({Pet("Scootie", 1)}), Team({Pet("Woofle Squire", 2)})));
    };
    EXPECT_EQ(Run(simulate()), Something);
    server.AddFailure("POST", "/api/v1/battle/simulate-fight", Failure::Refuse("Line-up is empty"));
    EXPECT_EQ(Run(simulate()), Nothing);
    EXPECT_EQ(alerts, std::vector<std::string>{"Line-up is empty"});
    server.ClearFailures();
    server.AddFailure("POST", "/api/v1/battle/simulate-fight", Failure::Of(Failure::Kind::Close));
    EXPECT_EQ(Run(simulate()), Nothing);
    // Still the one alert of the refusal: the closed connection added none.
    EXPECT_EQ(alerts.size(), 1u);

    // The second half counts its own alerts from zero.
    alerts.clear();
    server.AddFailure("POST", "/api/v1/player/set-player-profile", Failure::Refuse("Name taken"));
    EXPECT_EQ(Run(ShapeOf(network->SetPlayerProfile("Bob", "Scootie"))), Nothing);
    EXPECT_EQ(alerts, std::vector<std::string>{"Name taken"});
    server.ClearFailures();
    server.AddFailure("POST", "/api/v1/player/set-player-profile", Failure::Of(Failure::Kind::Close));
    EXPECT_EQ(Run(ShapeOf(network->SetPlayerProfile("Bob", "Scootie"))), Nothing);
    server.ClearFailures();
    EXPECT_EQ(Run(ShapeOf(network->SetPlayerProfile("Bob", "Scootie"))), Something);
    // One alert from three calls: the refusal raised it, and neither the closed connection nor the
    // success added another.
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(OperationsTests, RefreshesWriteThePlayerStateOnlyOnSuccess) {
    ASSERT_EQ(Run(ShapeOf(network->GetPlayerData())), Something);
    // Kept for comparison by identity: after the failed refresh the same object must still be in
    // place, after the reset another one.
    auto inventory = players->PlayerNetwork()->Inventory();
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->Gold, 500);
    EXPECT_EQ(players->Player()->playerName, "Tester");

    // A failed refresh leaves the profile, the run state and the saved record as they were.
    std::string savedBefore = SavedText();
    // Changed on the server before the failing call, so that a refresh which wrote in spite of the
    // failure would show up as a new name.
    server.SetState("/player/player_name", "Changed");
    server.AddFailure("GET", "/api/v1/player/me", Failure::Refuse("no"));
    EXPECT_EQ(Run(ShapeOf(network->GetPlayerData())), Nothing);
    EXPECT_EQ(players->Player()->playerName, "Tester");
    EXPECT_EQ(players->PlayerNetwork()->Inventory(), inventory);
    EXPECT_EQ(SavedText(), savedBefore);
    server.ClearFailures();

    // The gold grant refreshes and saves the profile; the reset replaces the run state without saving.
    EXPECT_EQ(Run(ShapeOf(network->AddGoldToPlayer())), Something);
    // Asks for the inventory again, since the pointer taken earlier need not be the current object
    // after a successful refresh.
    EXPECT_EQ(players->PlayerNetwork()->Inventory()->Gold, 1500);
    EXPECT_EQ(players->Player()->playerName, "Changed");
    // The refresh overwrites the profile but must leave the credentials, or the next request would
    // go out without its token.
    EXPECT_EQ(players->Player()->accessToken, kToken);
    std::string savedAfterGold = SavedText();
    EXPECT_NE(savedAfterGold, savedBefore);
    // Another new name on the server: the profile still reading Changed after the reset shows that
    // the reset left it alone.
    server.SetState("/player/player_name", "Reset");
    EXPECT_EQ(Run(ShapeOf(network->ResetPlayerInfo())), Something);
    EXPECT_NE(players->PlayerNetwork()->Inventory(), inventory);
    EXPECT_EQ(players->Player()->playerName, "Changed");
    EXPECT_EQ(SavedText(), savedAfterGold);
}

TEST_F(OperationsTests, CharmSaleAndPurchaseWriteGoldAndCount) {
    ASSERT_EQ(Run(ShapeOf(network->GetPlayerData())), Something);
    // The purchase and the sale are expected to write into this very object, so the pointer taken
    // before them is read after each one.
    auto inventory = players->PlayerNetwork()->Inventory();
    int charms = players->Player()->totalCharms;

    // A purchase answered with status 201 counts as failed: nothing changes.
    server.AddFailure("POST", "/api/v1/charm/buy", Failure::Of(Failure::Kind::Status201));
    // The envelope itself says success here; it is the status other than 200 that makes the
    // purchase fail.
    EXPECT_EQ(Run(ShapeOf(network->BuyCharmRequest("genesis-clover"))), Nothing);
    EXPECT_EQ(inventory->Gold, 500);
    EXPECT_EQ(players->Player()->totalCharms, charms);
    server.ClearFailures();

    EXPECT_EQ(Run(ShapeOf(network->BuyCharmRequest("genesis-clover"))), Something);
    // The expected gold and count are read from the server and not written as numbers, so the test
    // does not depend on the price of the charm.
    int goldAfterBuy = server.State("/player/inventory/gold").get<int>();
    EXPECT_EQ(inventory->Gold, goldAfterBuy);
    int serverCount = server.State("/player/total_charms").get<int>();
    EXPECT_GT(serverCount, charms);
    EXPECT_EQ(players->Player()->totalCharms, serverCount);

    EXPECT_EQ(Run(ShapeOf(network->SellCharmRequest("charm-clover"))), Something);
    EXPECT_EQ(inventory->Gold, server.State("/player/inventory/gold").get<int>());
    EXPECT_EQ(players->Player()->totalCharms, serverCount); // the sale leaves the count alone
}

// The server drops the kept-alive connection just as the purchase goes out on it: the purchase reaches it
// once and fails; it is never silently bought twice.
TEST_F(OperationsTests, ACharmPurchaseOnAConnectionClosedUnansweredIsSentOnce) {
    ASSERT_EQ(Run(ShapeOf(network->GetPlayerData())), Something); // the connection the purchase reuses
    int gold = server.State("/player/inventory/gold").get<int>();
    // The failure applies once only. A silent second attempt would therefore go through, and would
    // show below as two requests and less gold.
    server.AddFailure("POST", "/api/v1/charm/buy", Failure::Of(Failure::Kind::CloseReused).Times(1));
    EXPECT_EQ(Run(ShapeOf(network->BuyCharmRequest("genesis-clover"))), Nothing);
    // Adds one for each recorded purchase request; the comparison counts as 1 or 0.
    int sent = 0;
    for (const auto& request : server.Requests()) {
        sent += request.path == "/api/v1/charm/buy";
    }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(server.State("/player/inventory/gold").get<int>(), gold);

    // No failure has to be cleared before this, as the single one has been used up.
    EXPECT_EQ(Run(ShapeOf(network->BuyCharmRequest("genesis-clover"))), Something); // the player tries again
    EXPECT_LT(server.State("/player/inventory/gold").get<int>(), gold);
}
