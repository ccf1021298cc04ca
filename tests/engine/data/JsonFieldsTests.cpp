/*
 * Checks how loosely typed JSON turns into C++ values and back. GetOr, GetOptional and TryGet look
 * up one key and convert its value, while ParseWire and ReadWire fill a whole model through its
 * Reflect method and ToWire writes one from the same field list. The models in namespace wire have
 * defaults picked so that a missing key, a null and a converted value lead to different results.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/data/JsonFields.h"

using engine::data::GetOptional;
using engine::data::GetOr;
using engine::data::ParseWire;
using engine::data::ReadWire;
using engine::data::SetOptional;
using engine::data::ToWire;
using engine::data::TryGet;
using nlohmann::json;

namespace wire {

// Shaped like the server's models: member names are the JSON keys.
class Stats : public engine::Reflectable {
public:
    int attack = 0;
    int health = 0;
    void Reflect(engine::Visitor& v) override {
        v.Field("attack", attack);
        v.Field("health", health);
    }
};
MENAGERIE_TYPE(Stats, "wire::Stats")

class Pet : public engine::Reflectable {
public:
    std::string id;
    std::string name;
    // Starts at 1 rather than 0, so a reader that zeroes missing numbers would be noticed.
    int level = 1;
    double exp = 0;
    bool frozen = false;
    std::optional<int> slotInFormation;
    // Starts filled so that a missing key, which leaves "keep", can be told from a null, which
    // empties it.
    std::optional<std::string> nickname = "keep";
    std::shared_ptr<Stats> stats;
    Stats baseStats;
    std::vector<std::string> tags;
    void Reflect(engine::Visitor& v) override {
        v.Field("id", id);
        v.Field("name", name);
        v.Field("level", level);
        v.Field("exp", exp);
        // The string given to Field is the key on the wire. The member may be renamed freely, but
        // changing the string breaks the match with the JSON.
        v.Field("is_frozen", frozen);
        v.Field("slot_in_formation", slotInFormation);
        v.Field("nickname", nickname);
        v.Field("stats", stats);
        v.Field("base_stats", baseStats);
        v.Field("tags", tags);
    }
};
MENAGERIE_TYPE(Pet, "wire::Pet")

class Reply : public engine::Reflectable {
public:
    bool success = false;
    std::string message;
    // Elements are pointers so that a null in the list can keep its slot as nullptr.
    std::vector<std::shared_ptr<Pet>> pets;
    void Reflect(engine::Visitor& v) override {
        v.Field("success", success);
        v.Field("message", message);
        v.Field("pets", pets);
    }
};
MENAGERIE_TYPE(Reply, "wire::Reply")

} // namespace wire

TEST(JsonFieldsTest, GetOrConvertsLenientlyAndFallsBack) {
    json j = json::parse(R"({"int": 5, "intText": "42", "float": 2.5, "whole": 3.0, "text": "abc",
        "numberAsText": 123, "bigAsText": 12345678901234, "floatAsText": 0.5, "flag": true, "null": null,
        "tooBig": 3000000000, "negative": -1, "fraction": 2.7, "object": {"a": 1}, "list": [1, 2]})");
    EXPECT_EQ(GetOr(j, "int", 0), 5);
    EXPECT_EQ(GetOr(j, "intText", 0), 42);
    // 3.0 has no fractional part, so it may become an int; 2.7 further down may not.
    EXPECT_EQ(GetOr(j, "whole", 0), 3);
    EXPECT_EQ(GetOr(j, "float", 0.0f), 2.5f);
    EXPECT_EQ(GetOr(j, "intText", 0.0), 42.0);
    EXPECT_EQ(GetOr(j, "text", "none"), "abc");
    EXPECT_EQ(GetOr(j, "numberAsText", "none"), "123");
    // 12345678901234 does not fit in 32 bits, so its digits come out right only if the number is
    // held in 64 bits on the way to text.
    EXPECT_EQ(GetOr(j, "bigAsText", std::string()), "12345678901234");
    EXPECT_EQ(GetOr(j, "floatAsText", std::string()), "0.5");
    EXPECT_EQ(GetOr(j, "flag", false), true);
    EXPECT_EQ(GetOr(j, "tooBig", int64_t{0}), 3000000000);
    EXPECT_EQ(GetOr(j, "list", json()), json::array({1, 2}));
    // Fallbacks: missing, null, out of range, fractional, wrong kind, not an object at all.
    EXPECT_EQ(GetOr(j, "missing", 7), 7);
    EXPECT_EQ(GetOr(j, "null", 7), 7);
    EXPECT_EQ(GetOr(j, "null", "none"), "none");
    // The same 3000000000 that fits int64_t above exceeds the int maximum of 2147483647. Wrapping
    // would give -1294967296 instead of the fallback.
    EXPECT_EQ(GetOr(j, "tooBig", 7), 7);
    // A plain cast of -1 to uint64_t would give 18446744073709551615, so the sign has to be
    // checked before converting.
    EXPECT_EQ(GetOr(j, "negative", uint64_t{7}), 7u);
    EXPECT_EQ(GetOr(j, "fraction", 7), 7);
    EXPECT_EQ(GetOr(j, "text", 7), 7);
    EXPECT_EQ(GetOr(j, "object", "none"), "none");
    EXPECT_EQ(GetOr(json::array({1}), "int", 7), 7);
    EXPECT_EQ(GetOr(json(), "int", 7), 7);

    EXPECT_EQ(GetOptional<int>(j, "int"), 5);
    EXPECT_EQ(GetOptional<int>(j, "null"), std::nullopt);
    EXPECT_EQ(GetOptional<std::string>(j, "missing"), std::nullopt);
    // 9 is neither zero nor a value in the input, so it shows that a failed TryGet leaves the
    // output untouched.
    int out = 9;
    EXPECT_FALSE(TryGet(j, "text", out));
    EXPECT_EQ(out, 9);

    json written = json::object();
    SetOptional(written, "present", std::optional<int>(3));
    // An empty optional is written as an explicit null; the key is not left out.
    SetOptional(written, "absent", std::optional<std::string>());
    EXPECT_EQ(written, json::parse(R"({"present": 3, "absent": null})"));
}

TEST(JsonFieldsTest, ReadsServerShapedModels) {
    auto reply = ParseWire<wire::Reply>(R"({
        "success": true, "message": "ok", "extra": "ignored",
        "pets": [
            {"id": 1001, "name": "Cat", "level": "3", "exp": 12, "is_frozen": 1,
             "slot_in_formation": 2, "nickname": null,
             "stats": {"attack": 4, "health": 5}, "base_stats": {"attack": 1},
             "tags": ["fast", 7]},
            {"id": "p-2", "name": "Dog", "slot_in_formation": null, "stats": null},
            null
        ]})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->success);
    EXPECT_EQ(reply->message, "ok");
    // The trailing null counts as an element, so positions in the list match those in the JSON.
    ASSERT_EQ(reply->pets.size(), 3u);

    const wire::Pet& cat = *reply->pets[0];
    EXPECT_EQ(cat.id, "1001"); // a number where a text is expected
    EXPECT_EQ(cat.level, 3);   // a numeric text where a number is
    EXPECT_EQ(cat.exp, 12.0);
    EXPECT_TRUE(cat.frozen);
    EXPECT_EQ(cat.slotInFormation, 2);
    EXPECT_EQ(cat.nickname, std::nullopt); // null clears
    ASSERT_TRUE(cat.stats);                // nested model without "$type"
    EXPECT_EQ(cat.stats->attack, 4);
    EXPECT_EQ(cat.stats->health, 5);
    EXPECT_EQ(cat.baseStats.attack, 1);
    // The embedded object lists only attack, so health stays at the default of its own class.
    EXPECT_EQ(cat.baseStats.health, 0);
    // Conversion applies to each list element too: the number 7 becomes the text "7".
    EXPECT_EQ(cat.tags, (std::vector<std::string>{"fast", "7"}));

    const wire::Pet& dog = *reply->pets[1];
    EXPECT_EQ(dog.id, "p-2");
    EXPECT_EQ(dog.level, 1); // missing keeps the default
    EXPECT_FALSE(dog.slotInFormation);
    EXPECT_EQ(dog.nickname, "keep");
    EXPECT_EQ(dog.stats, nullptr);
    EXPECT_EQ(reply->pets[2], nullptr);

    // Text cut off in the middle is a parse error and gives no object, unlike well-formed JSON of
    // the wrong shape below.
    EXPECT_FALSE(ParseWire<wire::Reply>("{\"success\": "));
    // A reply of the wrong shape leaves the defaults.
    auto odd = ParseWire<wire::Reply>(R"({"success": "maybe", "pets": {"id": 1}})");
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->success);
    // A single object is not taken as a list of one element.
    EXPECT_TRUE(odd->pets.empty());
}

TEST(JsonFieldsTest, WritesPlainJsonThatReadsBack) {
    wire::Pet pet;
    pet.id = "p-1";
    pet.level = 4;
    // An optional holding 0 must be written as 0, not mistaken for an empty one.
    pet.slotInFormation = 0;
    pet.nickname.reset();
    pet.stats = std::make_shared<wire::Stats>();
    pet.stats->attack = 6;
    json out = ToWire(pet);
    EXPECT_EQ(out["id"], "p-1");
    EXPECT_EQ(out["slot_in_formation"], 0);
    EXPECT_TRUE(out["nickname"].is_null());
    EXPECT_EQ(out["stats"], json::parse(R"({"attack": 6, "health": 0})")); // no "$type" for the server

    // A fresh Pet has nickname "keep", so the check for an empty nickname below passes only if the
    // null was written and applied.
    wire::Pet back;
    ReadWire(out, back);
    EXPECT_EQ(back.id, "p-1");
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.slotInFormation, 0);
    EXPECT_FALSE(back.nickname);
    EXPECT_EQ(back.stats->attack, 6);

    // A member holding a nested model through GetOr.
    json holder = {{"pet", out}};
    // The fallback Pet has null stats, so reading attack through it would dereference a null
    // pointer; the expected 6 can come only from the nested object.
    EXPECT_EQ(GetOr(holder, "pet", wire::Pet()).stats->attack, 6);
}
