/*
 * Pins down how JSON text becomes model objects and how models are written back as JSON. The
 * Decode helper passes the text to WireCodec, which returns a null pointer both for rejected text
 * and for empty or null text; only the error string tells the two apart. The tests move from a
 * nested fight reply through absent and null lists, rejected texts, escapes and numbers to request
 * bodies and round trips. The last two check how charm ids are matched and effect parameters are
 * split.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/net/CharmModel.h"
#include "game/net/ErrorData.h"
#include "game/net/FightModel.h"
#include "game/net/RequestResult.h"
#include "game/net/RequestResults.h"
#include "game/net/UserModel.h"
#include "game/net/WireCodec.h"
#include "game/net/requestdata/BuyPetData.h"
#include "game/net/requestdata/LevelUpPetData.h"
#include "game/net/requestdata/SimulateFightData.h"
#include "game/net/responses/GetPetGenesisModel.h"
#include "game/net/responses/InventoryItemModel.h"
#include "game/net/responses/MissionClaimModel.h"
#include "game/net/responses/RollInTutorialModel.h"
#include "game/net/responses/RollModel.h"
#include "game/net/responses/UpgradeTierModel.h"

using namespace game::net;
using nlohmann::json;

namespace {

// When the caller passes no error string, the reason for a failure goes into a local one and is
// lost. Tests that care about the reason pass their own.
template <class T> std::shared_ptr<T> Decode(const std::string& text, std::string* error = nullptr) {
    std::string ignored;
    return WireCodec::Decode<T>(text, error ? error : &ignored);
}

TEST(WireModelTest, AFightDecodesWithItsNestingAndTurnOrder) {
    std::string text =
        R"({"success":true,"message":"","statusCode":200,"extra":{"deep":[1,{"x":null}]},"data":{
        "player":{"id":"p1","player_name":"Ann\u00e9","formation_pets":[{"id":"a","name":"ant","tier":1,
            "effect_description":{"description_key":"k","hints":[{"key":"h","tittle":"t"}],"params":"1,2"},
            "exp":{"current":1,"max":3}}],"equipment_charms":[{"id":"c1","effect_description":{"class":"ACTIVE"}}]},
        "opponent":{"id":"p2"},
        "battle":{"cup_after":3,"health_before":5,"health_after":4,"is_champion":false,"result":"DEFEAT",
            "reward_charm":null,"turns":[
              {"action_type":"Attack","sender":{"pet_id":"a","team_index":0},"recipients":[{"pet_id":"b","damage_taken":2,"is_dead":true}]},
              {"action_type":"Summon","sender":{"pet_id":"b","summoner":{"id":"s","name":"bee"}}},
              {"action_type":"EndRound","recipients":[]}]}}})";
    auto envelope = Decode<RequestResult<FightModel>>(text);
    ASSERT_TRUE(envelope);
    EXPECT_TRUE(envelope->IsSuccess());
    const FightModel& fight = *envelope->data;
    EXPECT_EQ(fight.Player->PlayerName, "Ann\xC3\xA9");
    const auto& pet = *fight.Player->Formations->at(0);
    EXPECT_EQ(pet.Description->Hints->at(0)->Tittle, "t");
    EXPECT_EQ(pet.Experience->Max, 3);
    // The text gives "current" and "max" but no minimum, so the field keeps its default of 0.
    EXPECT_EQ(pet.Experience->Min, 0);
    EXPECT_EQ(fight.Player->Charms->at(0)->CharmEffect->Class, "ACTIVE");
    // The opponent carries only an id, so its list is a null pointer and not an empty list.
    // Callers have to check before walking it.
    EXPECT_EQ(fight.Opponent->Formations, nullptr);
    const auto& battle = *fight.Battle;
    EXPECT_EQ(battle.CupAfter, 3);
    EXPECT_EQ(battle.HealthAfter, 4);
    EXPECT_EQ(battle.Result, "DEFEAT");
    // An explicit null and a member that was left out both end as "no value": the charm is sent as
    // null here, the arena id below is not sent at all.
    EXPECT_EQ(battle.RewardCharm, nullptr);
    EXPECT_FALSE(battle.ArenaId.has_value());
    ASSERT_EQ(battle.Turns->size(), 3u);
    EXPECT_EQ(battle.Turns->at(0)->Recipients->at(0)->DamageTaken, 2);
    EXPECT_TRUE(battle.Turns->at(0)->Recipients->at(0)->IsDead);
    EXPECT_EQ(battle.Turns->at(1)->Sender->SummonPet->Name, "bee");
    // Without "recipients" the list is absent; with an empty array it is empty.
    EXPECT_EQ(battle.Turns->at(1)->Recipients, nullptr);
    ASSERT_NE(battle.Turns->at(2)->Recipients, nullptr);
    EXPECT_TRUE(battle.Turns->at(2)->Recipients->empty());
    EXPECT_EQ(battle.Turns->at(2)->Sender, nullptr);
}

// A missing member leaves the field as the model's constructor made it: Pets of a RollModel starts
// as an empty list, Effects as a null pointer. An explicit null is different, because it replaces
// even a list that was created empty.
TEST(WireModelTest, ListsCreatedEmptyStayEmptyWhenLeftOutOthersStayAbsent) {
    EXPECT_TRUE(Decode<RollModel>("{}")->Pets->empty());
    EXPECT_EQ(Decode<RollModel>("{}")->Effects, nullptr);
    EXPECT_TRUE(Decode<RollInTutorialModel>("{}")->Pets->empty());
    EXPECT_TRUE(Decode<GetPetGenesisModel>("{}")->PetGenesis->empty());
    EXPECT_TRUE(Decode<InventoryItemModel>("{}")->Items->empty());
    EXPECT_EQ(Decode<UpgradeTierModel>("{}")->Pets, nullptr);
    EXPECT_EQ(Decode<RollModel>(R"({"pets":null})")->Pets, nullptr);
    // A null inside an array keeps its position as a null pointer, so the list has two entries and
    // code that walks it must check each one.
    EXPECT_EQ(Decode<RollModel>(R"({"pets":[{"id":"x"},null]})")->Pets->at(1), nullptr);
    // A pet without "effect_description" has none; the claimed mission is one object under a plural key.
    EXPECT_EQ(Decode<Models::PetModel>(R"({"id":"a"})")->Description, nullptr);
    EXPECT_EQ(Decode<MissionClaimModel>(R"({"missions":{"mission_id":"M1"}})")->Mission->Id, "M1");
    EXPECT_TRUE(Decode<RequestResults<CharmModel>>(R"({"success":true})")->data->empty());
    EXPECT_EQ(Decode<RequestResults<CharmModel>>(R"({"data":[{"id":"c"}]})")->data->at(0)->Id, "c");
    EXPECT_EQ(Decode<ErrorData>(R"({"message":"m","errorCode":7})")->errorCode, 7);
}

// Each case holds a bad text and a fragment that the error must contain. Where a value has the
// wrong type, the message names the expected kind, what was found and the path to it, so changing
// the wording or the path format breaks this test.
TEST(WireModelTest, TextsThatAreNotJsonOrDoNotFitFailWithWhereAndWhy) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"<!DOCTYPE html><html></html>", "Invalid JSON: unexpected '<' (position 0)"},
        {R"({"statusCode":"200"})", "Expected an integer, found a string at 'statusCode'"},
        {R"({"statusCode":null})", "Expected an integer, found null at 'statusCode'"},
        {R"({"statusCode":2.5})", "Expected an integer, found 2.5 at 'statusCode'"},
        {R"({"statusCode":4294967296})", "does not fit a 32-bit integer at 'statusCode'"},
        {R"({"success":1})", "Expected a boolean, found a number at 'success'"},
        {R"({"message":5})", "Expected a string, found a number at 'message'"},
        {R"({"data":{"battle":{"turns":[{},{"sender":{"team_index":true}}]}}})",
         "Expected an integer, found a boolean at 'data.battle.turns[1].sender.team_index'"},
        {R"({"data":{"battle":{"turns":{}}}})", "Expected an array, found an object at 'data.battle.turns'"},
        {R"({"data":[]})", "Expected an object, found an array at 'data'"},
        {R"([])", "Expected an object, found an array"},
        {R"({"success":true,})", "expected a member name"},
        {R"({"success":true} x)", "unexpected text after the value"},
        {R"({"message":"a\qb"})", "unknown escape"},
        {"{\"message\":\"\xC3\"}", "malformed UTF-8"},
        {R"({"message":"\ud800"})", "unpaired surrogate"},
        {R"({"success":true)", "expected ',' or '}'"},
        // An escaped member name stays whole while the names inside its value are unescaped.
        {R"({"d\u0061ta":{"\u0061aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa":1,"x":tru}})", "at 'data.x'"},
        {R"({"\u0065xtra_member_with_a_long_name":{"\u0061aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa":[tru]}})",
         "at 'extra_member_with_a_long_name'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Decode<RequestResult<FightModel>>(c.text, &error), nullptr) << c.text;
        // Only a fragment is searched for, as the full message may add a position or a path around
        // it. The text and the actual error are printed on failure.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // A parser that recursed once per bracket without a limit could run out of stack on 100,000 of
    // them. The codec has to stop early and report it as an ordinary error.
    std::string deep(100000, '[');
    std::string error;
    EXPECT_EQ(Decode<RequestResult<FightModel>>(R"({"x":)" + deep, &error), nullptr);
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// Text made only of white space counts as empty. A caller therefore can't treat a null result as a
// failure without also looking at the error string.
TEST(WireModelTest, EmptyTextAndNullAreNoModelWithoutAnError) {
    for (const char* text : {"", "  \n", "null", " null "}) {
        std::string error;
        EXPECT_EQ(Decode<RequestResult<FightModel>>(text, &error), nullptr) << text;
        EXPECT_TRUE(error.empty()) << text;
    }
}

TEST(WireModelTest, EscapesAndNumbersReadAsJsonSaysTheyShould) {
    auto pet = Decode<Models::PetModel>(
        R"({"name":"a\"b\\c\/\n\u00e9\ud83d\ude00","power":-2147483648,"health":1e3,"unknown":[1.5e-3,"x",{"y":[]}]})");
    ASSERT_TRUE(pet);
    EXPECT_EQ(*pet->Name, "a\"b\\c/\n\xC3\xA9\xF0\x9F\x98\x80");
    // This is the lowest 32-bit integer. Its positive counterpart does not fit, so reading the
    // digits first and negating afterwards needs a wider type.
    EXPECT_EQ(pet->AttackPower, -2147483648);
    // 1e3 is written with an exponent but is a whole number, so an integer field takes it as 1000,
    // whereas 2.5 is refused.
    EXPECT_EQ(pet->Health, 1000);
}

// The bodies are compared as whole strings, so the member order and the lack of spaces are part of
// the expectation.
TEST(WireModelTest, BodiesWriteAbsentValuesAsNullAndClientMembersUnderTheirNames) {
    BuyPetData buy;
    buy.ShopSlot = 2;
    // All five positions must survive: a missing entry is written as null and an empty string as
    // "", so neither is dropped and the later entries don't move up.
    buy.Formations =
        std::make_shared<std::vector<Text>>(std::vector<Text>{"a", std::nullopt, "c", std::nullopt, ""});
    EXPECT_EQ(WireCodec::Encode(buy), R"({"shop_slot":2,"formation_pets":["a",null,"c",null,""]})");

    LevelUpPetData merge;
    merge.ToPet = "b";
    // Members that were never set are still written: false and 0 as they are, the missing id as
    // null.
    EXPECT_EQ(WireCodec::Encode(merge),
              R"({"is_from_shop":false,"from_pet":null,"to_pet":"b","shop_slot":0})");

    SimulateFightData fight;
    fight.Team1 = MakeList<std::shared_ptr<PetNameAndLevel>>();
    fight.Team1->push_back(std::make_shared<PetNameAndLevel>(PetNameAndLevel{"ant", 2.0}));
    fight.Team1->push_back(std::make_shared<PetNameAndLevel>(PetNameAndLevel{"bee", 1.5}));
    // Parsed again instead of compared as text, because 2.0 could be written as either 2 or 2.0.
    // The test only needs the level to be a number.
    json body = json::parse(WireCodec::Encode(fight));
    EXPECT_TRUE(body["team1"][0]["level"].is_number());
    EXPECT_EQ(body["team1"][1]["level"], 1.5);
    // The second team was never created, which must show as null and not as an empty array.
    EXPECT_TRUE(body["team2"].is_null());

    Models::ValueModel value;
    value.Current = 1;
    value.Min = 4;
    // "Min" is written under its own capitalised name, while "max" appears with its default of 0.
    EXPECT_EQ(WireCodec::Encode(value), R"({"current":1,"max":0,"Min":4})");
    // A client member is never read from a reply.
    EXPECT_EQ(Decode<Models::ValueModel>(R"({"Min":9})")->Min, 0);
    EXPECT_FALSE(Decode<CharmModel>(R"({"IsSelected":true})")->IsSelected);
}

TEST(WireModelTest, DecodedModelsWriteBackToWhatWasRead) {
    std::string text =
        R"({"id":"u","player_name":"P","wallet_address":null,"level":3,"mmr":0,"immr":0,"diff_mmr":-4,)"
        R"("total_charms":1,"avatar":"ant","inventory":{"mana":10,"gold":0,"health":{"current":5,"max":5,)"
        R"("Min":0}},"formation_pets":[],"shop_pets":null,"equipment_charms":null,"additional_stats":[]})";
    auto user = Decode<UserModel>(text);
    ASSERT_TRUE(user);
    json written = WireCodec::ToJson(*user);
    EXPECT_EQ(written["inventory"]["health"]["current"], 5);
    EXPECT_EQ(written["diff_mmr"], -4);
    EXPECT_TRUE(written["wallet_address"].is_null());
    EXPECT_TRUE(written["formation_pets"].is_array());
    // Compares two encodings instead of the original text, since that text may leave out members
    // which the codec writes anyway. If the second encoding equals the first, decoding lost
    // nothing that encoding had written.
    auto again = Decode<UserModel>(WireCodec::Encode(*user));
    ASSERT_TRUE(again);
    EXPECT_EQ(WireCodec::Encode(*again), WireCodec::Encode(*user));
}

TEST(WireModelTest, CharmIdsMatchTrimmedAndUpperCased) {
    CharmModel charm;
    charm.Id = "CHARM_7";
    EXPECT_TRUE(charm.IsExact("  charm_7\t"));
    EXPECT_FALSE(charm.IsExact("charm_8"));
    CharmModel blank;
    blank.Id = "  Ab ";
    // The stored id is trimmed and upper-cased as well as the argument: "  Ab " and "AB" both
    // become "AB".
    EXPECT_TRUE(blank.IsExact("AB"));
}

// There is one piece more than there are commas, so "a,,b" gives three pieces with an empty one in
// the middle, and "3," gives "3" and an empty one. Spaces are kept. Absent and empty parameters
// both give one empty string, so the result has a first element in all these cases.
TEST(WireModelTest, EffectParamsSplitAtEveryComma) {
    struct Case {
        Text params;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{std::nullopt, {""}}, Case{"", {""}}, Case{"5", {"5"}}, Case{"1,2", {"1", "2"}},
          Case{"a,,b", {"a", "", "b"}}, Case{" x , y", {" x ", " y"}}, Case{"3,", {"3", ""}}}) {
        Models::EffectDescription effect;
        effect.Params = c.params;
        EXPECT_EQ(effect.GetArrayParams(), c.expected) << c.params.value_or("<none>");
    }
}

} // namespace
