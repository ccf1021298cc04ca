/*
 * Sends requests to a local HTTP server and checks both what went out and what the decoded reply
 * holds. Endpoints builds a table whose rows pair the expected verb, target, body and outcome with
 * a function that creates the request and hands it to Probe. Probe awaits the reply and reduces it
 * to one Outcome, applying the row's own check to the data. The main test resets the server, runs
 * a row, then compares the outcome and the logged request with it. A second test looks at the JSON
 * types of the body.
 */
#include "RequestFixture.h"

#include <functional>

#include "game/net/requests/AddAllCharmRequest.h"
#include "game/net/requests/AddEquipmentCharmRequest.h"
#include "game/net/requests/AddGoldRequest.h"
#include "game/net/requests/BuyCharmRequest.h"
#include "game/net/requests/BuyExpRequest.h"
#include "game/net/requests/BuyPetRequest.h"
#include "game/net/requests/CheckMissionProgressRequest.h"
#include "game/net/requests/CheckStartRound.h"
#include "game/net/requests/ClaimMissionRewardRequest.h"
#include "game/net/requests/ConfirmCharmRequest.h"
#include "game/net/requests/FightRequest.h"
#include "game/net/requests/FreezeShopRequest.h"
#include "game/net/requests/GameConfigRequest.h"
#include "game/net/requests/GetCharmsInShopRequest.h"
#include "game/net/requests/GetCharmsInStockRequest.h"
#include "game/net/requests/GetInventoryItemRequest.h"
#include "game/net/requests/GetListMailRequest.h"
#include "game/net/requests/GetMissionMineRequest.h"
#include "game/net/requests/GetPetDataByNameRequest.h"
#include "game/net/requests/GetPetGenesisRequest.h"
#include "game/net/requests/GetRacerRequest.h"
#include "game/net/requests/LevelUpPetRequest.h"
#include "game/net/requests/RemoveEquipmentCharmRequest.h"
#include "game/net/requests/ResetPlayerInfoRequest.h"
#include "game/net/requests/SellCharmRequest.h"
#include "game/net/requests/SellPetRequest.h"
#include "game/net/requests/SetGameModeRequest.h"
#include "game/net/requests/SetPlayerProfileRequest.h"
#include "game/net/requests/ShopRollRequest.h"
#include "game/net/requests/ShopRollTutorialRequest.h"
#include "game/net/requests/SimulateFightRequest.h"
#include "game/net/requests/SwapEquipmentCharmRequest.h"
#include "game/net/requests/SwapPetRequest.h"
#include "game/net/requests/UpgradeTierRequest.h"
#include "game/net/requests/UseCharmRequest.h"

using namespace game::net;
using nlohmann::json;

namespace {

// What came back: no envelope, a refusal, or an accepted envelope whose data passed (or failed) the check.
enum class Outcome { None, Refused, NoData, Checked, CheckFailed };

// Takes the request and the check by value, so both live in the coroutine's frame until the reply
// arrives; callers pass temporaries that are gone before then. The conditions go from the outside
// in, each guarding the dereference that follows it.
template <class R, class F> engine::Task<Outcome> Probe(R request, F check) {
    auto sending = request.Request();
    auto envelope = co_await sending;
    if (!envelope) {
        co_return Outcome::None;
    }
    // A refusal ends here, before the data is looked at, so a row that expects Refused can pass
    // Any: its check is not reached.
    if (!envelope->success) {
        co_return Outcome::Refused;
    }
    if (!envelope->data) {
        co_return Outcome::NoData;
    }
    co_return check(*envelope->data) ? Outcome::Checked : Outcome::CheckFailed;
}

// Generic over the model type, so one object serves requests with different reply types. With it,
// Checked means only that the reply succeeded and carried data.
auto Any = [](const auto&) { return true; };

// Each pair becomes its own shared object, in the order given. An empty vector gives an empty
// list, not a null one, and the second test expects to see that as an array.
ModelList<PetNameAndLevel> Team(std::vector<std::pair<const char*, double>> pets) {
    auto list = MakeList<std::shared_ptr<PetNameAndLevel>>();
    for (auto [name, level] : pets) {
        list->push_back(std::make_shared<PetNameAndLevel>(PetNameAndLevel{name, level}));
    }
    return list;
}

struct Endpoint {
    const char* name;
    const char* method;
    std::string target; // path and query below the base URL
    const char* body;   // JSON, or "" for none
    Outcome outcome;
    // Gets the base URL when the row is run. The functions stored here are not coroutines
    // themselves but return Probe's task, so their captures are needed while the request is built
    // and not across a suspension.
    std::function<engine::Task<Outcome>(const std::string& base)> send;
};

// Builds the rows afresh on each call. The expected outcomes start from the state right after
// ResetServer, not from what earlier rows did, so the order of the rows does not matter.
std::vector<Endpoint> Endpoints() {
    // Slot 0 holds an id and the other four are empty. The BuyPet row expects
    // ["shop-1",null,null,null,null], so empty slots must be written and not left out.
    const std::vector<Text> five = {"shop-1", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // Parentheses make five empty elements, which SwapPet expects as five nulls and not as an
    // empty array.
    const std::vector<Text> none(5);
    return {
        {"UpgradeTier", "POST", "/api/v1/player/upgrade-tier", "", Outcome::Checked,
         [](auto b) { return Probe(UpgradeTierRequest(b), [](auto& m) { return m.Pets != nullptr; }); }},
        {"ShopRoll", "POST", "/api/v1/shop/roll", "", Outcome::Checked,
         [](auto b) {
             return Probe(ShopRollRequest(b), [](auto& m) { return !m.Pets->empty() && m.Mana >= 0; });
         }},
        {"ShopRollTutorial", "POST", "/api/v1/pet/roll-in-tutorial", R"({"tier":2})", Outcome::Checked,
         [](auto b) {
             return Probe(ShopRollTutorialRequest(b, 2), [](auto& m) { return !m.Pets->empty(); });
         }},
        {"FreezeShop", "POST", "/api/v1/shop/freeze-pet", R"({"is_frozen":true})", Outcome::Checked,
         [](auto b) { return Probe(FreezeShopRequest(b, true), Any); }},
        {"BuyPet", "POST", "/api/v1/shop/buy-pet",
         R"({"shop_slot":0,"formation_pets":["shop-1",null,null,null,null]})", Outcome::Checked,
         [five](auto b) {
             // The reply must place shop-1 and leave 7 Mana. The SwapPet row, which also runs
             // right after a reset, sees 10, so this purchase takes 3.
             return Probe(BuyPetRequest(b, 0, five),
                          [](auto& m) { return m.FormationPet->Id == "shop-1" && m.Mana == 7; });
         }},
        {"LevelUpPet", "POST", "/api/v1/shop/level-up-pet",
         R"({"is_from_shop":true,"from_pet":"shop-2","to_pet":"pet-9","shop_slot":1})", Outcome::Refused,
         [](auto b) { return Probe(LevelUpPetRequest(b, true, "shop-2", "pet-9", 1), Any); }},
        {"SellPet", "POST", "/api/v1/formation/sell-pet", R"({"formation_slot":3})", Outcome::Refused,
         [](auto b) { return Probe(SellPetRequest(b, 3), Any); }},
        {"SwapPet", "POST", "/api/v1/formation/swap-position",
         R"({"formation_pets":[null,null,null,null,null]})", Outcome::Checked,
         [none](auto b) { return Probe(SwapPetRequest(b, none), [](auto& m) { return m.Mana == 10; }); }},
        {"BuyExp", "POST", "/api/v1/formation/buy-exp", R"({"formation_slot":0})", Outcome::Refused,
         [](auto b) { return Probe(BuyExpRequest(b, 0), Any); }},
        {"CheckStartRound", "POST", "/api/v1/player/check-start-round", "", Outcome::Checked,
         [](auto b) { return Probe(CheckStartRound(b), Any); }},
        {"Fight", "POST", "/api/v1/battle/fight", "", Outcome::Checked,
         [](auto b) {
             return Probe(FightRequest(b),
                          [](auto& m) { return m.Player && m.Opponent && !m.Battle->Turns->empty(); });
         }},
        {"SimulateFight", "POST", "/api/v1/battle/simulate-fight",
         R"({"team1":[{"name":"Scootie","level":1.0}],"team2":[{"name":"Lab Rat","level":2.5}]})",
         Outcome::Checked,
         [](auto b) {
             // The teams differ in name and level, so exchanging the two arguments would show in
             // the body comparison. The 2.5 also shows that a fractional level is not cut to a
             // whole number.
             return Probe(SimulateFightRequest(b, Team({{"Scootie", 1.0}}), Team({{"Lab Rat", 2.5}})),
                          [](auto& m) { return m.Battle != nullptr; });
         }},
        {"ResetPlayerInfo", "POST", "/api/v1/player/reset", "", Outcome::Checked,
         [](auto b) {
             return Probe(ResetPlayerInfoRequest(b), [](auto& m) { return m.Inventory != nullptr; });
         }},
        {"AddGold", "POST", "/api/v1/player/add-gold", "", Outcome::Checked,
         [](auto b) { return Probe(AddGoldRequest(b), [](auto& m) { return m.Inventory->Gold > 500; }); }},
        {"GetPetGenesis", "GET", "/api/v1/pet/genesis", "", Outcome::Checked,
         [](auto b) {
             return Probe(GetPetGenesisRequest(b), [](auto& m) { return m.PetGenesis->size() >= 5; });
         }},
        {"GetPetDataByName", "POST", "/api/v1/pet/genesis-by-name",
         R"({"pet_genesis":[{"name":"Eliz","level":2.0}]})", Outcome::Checked,
         [](auto b) {
             auto data = std::make_shared<GetPetByNameData>();
             data->Datas = Team({{"Eliz", 2.0}});
             // The size is tested before at(0), so a reply with no pets gives CheckFailed instead
             // of an out-of-range exception.
             return Probe(GetPetDataByNameRequest(b, data),
                          [](auto& m) { return m.Datas->size() == 1 && m.Datas->at(0)->Name == "Eliz"; });
         }},
        {"GetInventoryItem", "GET", "/api/v1/item/mine?limit=10&offset=0&sort_field=name&sort_direction=ASC",
         "", Outcome::Checked,
         [](auto b) {
             // The arguments cover limit and offset; sort_field=name and sort_direction=ASC in the
             // expected target are added without the caller naming them.
             return Probe(GetInventoryItemRequest(b, GetInventoryItemRequest::MakeQuery(10, 0)), Any);
         }},
        {"GameConfig", "GET", "/api/v1/game-config", "", Outcome::Checked,
         [](auto b) {
             return Probe(GameConfigRequest(b), [](auto& m) { return m.BattleStepDetails != nullptr; });
         }},
        {"SetPlayerProfile", "POST", "/api/v1/player/set-player-profile",
         R"({"player_name":"Zed","avatar":"Eliz"})", Outcome::Checked,
         [](auto b) {
             auto data = std::make_shared<SetPlayerProfileRequestData>();
             data->PlayerName = "Zed";
             data->Avatar = "Eliz";
             return Probe(SetPlayerProfileRequest(b, data),
                          [](auto& m) { return m.PlayerName == "Zed" && m.Avartar == "Eliz"; });
         }},
        {"SetGameMode", "POST", "/api/v1/player/set-game-mode", R"({"game_mode":"ARENA"})", Outcome::Checked,
         [](auto b) {
             return Probe(SetGameModeRequest(b, std::string("ARENA")),
                          [](auto& m) { return m.Inventory->GameMode == "ARENA"; });
         }},
        {"GetCharmsInStock", "GET", "/api/v1/charm/charms-in-stock?is_full=true", "", Outcome::Checked,
         [](auto b) {
             return Probe(GetCharmsInStockRequest(b, GetCharmsInStockRequest::MakeQuery(true)),
                          [](auto& m) { return m.Charms->size() >= 2; });
         }},
        {"GetCharmsInShop", "GET", "/api/v1/charm/genesis?limit=2&offset=0", "", Outcome::Checked,
         [](auto b) {
             return Probe(GetCharmsInShopRequest(b, GetCharmsInShopRequest::MakeQuery(2, 0)),
                          [](auto& m) { return m.Charms->size() == 2; });
         }},
        {"AddEquipmentCharm", "POST", "/api/v1/charm/add-equipment", R"({"charm_id":"charm-clover"})",
         Outcome::Checked,
         [](auto b) {
             return Probe(AddEquipmentCharmRequest(b, std::string("charm-clover")),
                          [](auto& m) { return m.Charm->IsExact("CHARM-CLOVER"); });
         }},
        {"RemoveEquipmentCharm", "POST", "/api/v1/charm/remove-equipment", R"({"charm_id":"charm-shell"})",
         Outcome::Refused,
         [](auto b) { return Probe(RemoveEquipmentCharmRequest(b, std::string("charm-shell")), Any); }},
        {"SwapEquipmentCharm", "POST", "/api/v1/charm/swap-equipment",
         R"({"equip_charm_id":"charm-clover","target_charm_id":"charm-shell"})", Outcome::Refused,
         [](auto b) {
             // The first argument goes out as equip_charm_id and the second as target_charm_id.
             // The ids differ, so a swapped order would be seen.
             return Probe(
                 SwapEquipmentCharmRequest(b, std::string("charm-clover"), std::string("charm-shell")), Any);
         }},
        {"UseCharm", "POST", "/api/v1/charm/use", R"({"charm_id":null})", Outcome::Refused,
         [](auto b) { return Probe(UseCharmRequest(b, std::nullopt), Any); }},
        {"AddAllCharm", "POST", "/api/v1/charm/add-all-to-inventory", "", Outcome::Checked,
         [](auto b) { return Probe(AddAllCharmRequest(b), Any); }},
        {"ConfirmCharm", "POST", "/api/v1/charm/confirm", "", Outcome::Checked,
         [](auto b) { return Probe(ConfirmCharmRequest(b), Any); }},
        {"SellCharm", "POST", "/api/v1/charm/sell", R"({"genesis_charm_id":"charm-shell"})", Outcome::Checked,
         [](auto b) {
             return Probe(SellCharmRequest(b, std::string("charm-shell")),
                          [](auto& m) { return m.Gold > 500; });
         }},
        {"BuyCharm", "POST", "/api/v1/charm/buy", R"({"genesis_charm_id":"genesis-shell"})", Outcome::Checked,
         [](auto b) {
             return Probe(BuyCharmRequest(b, std::string("genesis-shell")),
                          [](auto& m) { return m.Gold == 440; });
         }},
        {"GetMissionMine", "GET", "/api/v1/story-mission/mine", "", Outcome::Checked,
         [](auto b) {
             // The text has a leading space and lower case, while the claim row uses
             // MISSION_FIRST_WIN, so this leans on IsExact ignoring both differences.
             return Probe(GetMissionMineRequest(b),
                          [](auto& m) { return m.Missions->at(0)->IsExact(" mission_first_win"); });
         }},
        {"ClaimMissionReward", "POST", "/api/v1/story-mission/claim-reward",
         R"({"mission_id":"MISSION_FIRST_WIN"})", Outcome::Checked,
         [](auto b) {
             return Probe(ClaimMissionRewardRequest(b, std::string("MISSION_FIRST_WIN")),
                          [](auto& m) { return m.Mission->Id == "MISSION_FIRST_WIN"; });
         }},
        {"CheckMissionProgress", "POST", "/api/v1/story-mission/check-mission-progress", "", Outcome::Checked,
         [](auto b) { return Probe(CheckMissionProgressRequest(b), Any); }},
        {"GetRacer", "GET", "/api/v1/leaderboard/mine", "", Outcome::Checked,
         [](auto b) { return Probe(GetRacerRequest(b), [](auto& m) { return m.Recers != nullptr; }); }},
        {"GetListMail", "GET", "/api/v1/notifications/mails?limit=10&offset=0", "", Outcome::Checked,
         [](auto b) {
             return Probe(GetListMailRequest(b, GetListMailRequest::MakeQuery(10, 0)),
                          [](auto& m) { return m.Messages != nullptr; });
         }},
    };
}

// Adds nothing of its own: it gives these tests their suite name, and the server, token and
// waiting helpers come from the base.
class EndpointTest : public game_net_tests::RequestFixture {};

TEST_F(EndpointTest, EveryEndpointSendsItsVerbPathQueryAndBodyAndDecodesTheReply) {
    for (const Endpoint& e : Endpoints()) {
        SCOPED_TRACE(e.name);
        // Clears what the previous row left. Otherwise the log would hold more than one request,
        // and state such as the Mana spent by BuyPet would reach later rows.
        ResetServer();
        auto task = e.send(server.BaseUrl());
        EXPECT_EQ(Await(task), e.outcome);
        auto log = server.Requests();
        // An assertion and not an expectation, since log[0] is read next. It ends the whole test,
        // so the remaining rows do not run after it fails.
        ASSERT_EQ(log.size(), 1u);
        const auto& sent = log[0];
        EXPECT_EQ(sent.method, e.method);
        EXPECT_EQ(sent.target, e.target);
        EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=UTF-8");
        EXPECT_EQ(sent.Header("Authorization"), std::string("Bearer ") + kToken);
        if (std::string(e.body).empty()) {
            EXPECT_EQ(sent.body, "");
            // A POST without a body must still declare a length of 0, while a GET must give no
            // value for this header. The std::string makes this a comparison of text and not of
            // pointers.
            EXPECT_EQ(sent.Header("Content-Length"), e.method == std::string("GET") ? "" : "0");
        } else {
            // Parsed values are compared, so key order and spacing do not matter. nlohmann::json
            // also treats 1 and 1.0 as equal, which is why the number type needs a test of its
            // own.
            EXPECT_EQ(json::parse(sent.body), json::parse(e.body)) << sent.body;
            EXPECT_EQ(sent.body.find('\n'), std::string::npos); // written without indentation
        }
    }
}

TEST_F(EndpointTest, PetLevelsAreWrittenAsJsonNumbers) {
    auto task = Probe(SimulateFightRequest(server.BaseUrl(), Team({{"Scootie", 3.0}}), Team({})), Any);
    // The outcome is dropped, because the body that was sent is all that matters here.
    Await(task);
    json body = json::parse(server.Requests().at(0).body);
    // 3.0 has no fraction, so a writer could emit it as 3, which would parse as an integer and
    // fail here. The json object is not const, so a missing key reads as null and fails the
    // expectation instead of throwing.
    EXPECT_TRUE(body["team1"][0]["level"].is_number_float());
    EXPECT_TRUE(body["team2"].is_array());
}

} // namespace
