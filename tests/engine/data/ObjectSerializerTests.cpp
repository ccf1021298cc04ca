/*
 * Checks that an object graph survives being written to bytes and read back in the Binary, Json
 * and Nodes formats. MakeRecord builds one record full of edge values, RoundTrip writes and
 * rereads it, and Edit decodes stored bytes to a JSON tree, changes them and encodes them again to
 * imitate old or odd files. The SerializerFormatTest cases run once per format on a serializer
 * without an asset database. The plain ObjectSerializerTest cases cover format mix-ups, nesting
 * depth and asset references, the last with a database.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/data/ObjectSerializer.h"
#include "engine/os/Random.h"
#include "support/LogCapture.h"

using engine::Type;
using engine::data::AssetDatabase;
using engine::data::ObjectFormat;
using engine::data::ObjectSerializer;
using nlohmann::json;
using test::Circle;
using test::SaveRecord;
using test::Shape;
using test::Square;

namespace {

// Returns a Circle by its concrete type; storing it in a Shape pointer is what makes the
// serializer record which class it is.
std::shared_ptr<Circle> MakeCircle(double radius, std::string label = "") {
    auto c = std::make_shared<Circle>();
    c->radius = radius;
    c->label = std::move(label);
    return c;
}

// Fills a record with values that a careless encoder would damage. The favorite field stays null
// because the format tests run without an asset database.
SaveRecord MakeRecord() {
    SaveRecord r;
    // -1099511627776, which needs more than 32 bits and a sign.
    r.version = -(int64_t{1} << 40);
    r.count = 2147483647;
    // Larger than the int64_t maximum, so passing it through a signed integer would lose it.
    r.big = UINT64_MAX;
    r.flag = true;
    // 0.1 has no exact binary form, so the exact comparison after reading fails if a text format
    // writes too few digits.
    r.ratio = 0.1;
    r.small = 1.25f;
    // Holds a two-byte UTF-8 letter, quotes and a line break, the last two of which JSON text has
    // to escape.
    r.text = "h\xC3\xA9llo \"world\"\n";
    r.mood = test::Mood::Angry;
    auto square = std::make_shared<Square>();
    square->side = 2.5f;
    square->note = "noted";
    // Shapes inside a shape, one of them null, so that type names and nulls are also tested below
    // the top level.
    square->children = {MakeCircle(1), nullptr};
    r.shapes = {MakeCircle(3, "big"), nullptr, square};
    r.single = MakeCircle(7);
    r.kind = Type::Of<Circle>();
    r.types = {Type::Of<Square>(), Type(), Type::Of<SaveRecord>()};
    // Square goes in before Circle, and the tests rely on that order when they look at the first
    // entry.
    r.byType[Type::Of<Square>()] = MakeCircle(4);
    r.byType[Type::Of<Circle>()] = nullptr;
    // Inserted against alphabetical order, so a map that sorts its keys on the way would be
    // caught.
    r.counters["zeta"] = 1;
    r.counters["alpha"] = 2;
    // Set, but to zero, while maybeText stays unset; a reader must not confuse the two.
    r.maybe = 0;
    // The empty middle row must come back as an empty row, not vanish.
    r.grid = {{1, 2}, {}, {3}};
    return r;
}

// Writes, then reads into a fresh object.
SaveRecord RoundTrip(SaveRecord& original, ObjectFormat format, const ObjectSerializer& serializer) {
    // Write returns an optional-like result. The span passed to Read only points into it, so bytes
    // has to live until Read returns.
    auto bytes = serializer.Write(original, format);
    EXPECT_TRUE(bytes);
    SaveRecord back;
    EXPECT_TRUE(serializer.Read(std::span<const uint8_t>(*bytes), format, back));
    return back;
}

// Edits the stored tree of some bytes and encodes it again in the same format.
std::vector<uint8_t> Edit(const std::vector<uint8_t>& bytes, ObjectFormat format,
                          const std::function<void(json&)>& edit) {
    // Works on the decoded tree because the three formats share it, so one edit written against
    // JSON keys serves them all.
    auto tree = ObjectSerializer::Decode(bytes, format);
    EXPECT_TRUE(tree);
    edit(*tree);
    return *ObjectSerializer::Encode(*tree, format);
}

// Runs each TEST_P below once for every format listed in the INSTANTIATE_TEST_SUITE_P call.
class SerializerFormatTest : public ::testing::TestWithParam<ObjectFormat> {
protected:
    // A null database means there are no assets to look up by name.
    ObjectSerializer serializer{nullptr};
};

} // namespace

TEST_P(SerializerFormatTest, RoundTripsAGraphWithConcreteTypes) {
    SaveRecord original = MakeRecord();
    SaveRecord back = RoundTrip(original, GetParam(), serializer);

    EXPECT_EQ(back.version, original.version);
    EXPECT_EQ(back.count, original.count);
    EXPECT_EQ(back.big, original.big);
    EXPECT_TRUE(back.flag);
    // Compared with == on purpose: the double must come back bit for bit, not just close.
    EXPECT_EQ(back.ratio, 0.1);
    EXPECT_EQ(back.small, 1.25f);
    EXPECT_EQ(back.text, original.text);
    EXPECT_EQ(back.mood, test::Mood::Angry);

    ASSERT_EQ(back.shapes.size(), 3u);
    // The field is declared as a pointer to Shape, so this cast succeeds only if the stored type
    // name was used to create a Circle.
    auto circle = std::dynamic_pointer_cast<Circle>(back.shapes[0]);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->radius, 3);
    EXPECT_EQ(circle->label, "big");
    EXPECT_EQ(back.shapes[1], nullptr);
    auto square = std::dynamic_pointer_cast<Square>(back.shapes[2]);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->side, 2.5f);
    EXPECT_EQ(square->note, "noted");
    ASSERT_EQ(square->children.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(square->children[0]));
    EXPECT_EQ(square->children[1], nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Circle>(back.single)->radius, 7);

    EXPECT_EQ(back.kind, Type::Of<Circle>());
    EXPECT_EQ(back.types, original.types);
    ASSERT_EQ(back.byType.size(), 2u);
    EXPECT_EQ(back.byType.begin()->first, Type::Of<Square>());
    EXPECT_EQ(std::dynamic_pointer_cast<Circle>(*back.byType.TryGet(Type::Of<Square>()))->radius, 4);
    // TryGet returns a pointer to the stored value, so this tells a key that is present with a
    // null shape from a missing key, which the dereference could not survive.
    EXPECT_EQ(*back.byType.TryGet(Type::Of<Circle>()), nullptr);
    EXPECT_EQ(back.counters, original.counters); // order kept: zeta before alpha
    EXPECT_EQ(back.maybe, 0);
    EXPECT_FALSE(back.maybeText);
    EXPECT_EQ(back.grid, original.grid);
}

TEST_P(SerializerFormatTest, UnknownOrForeignTypeNamesReadAsNone) {
    SaveRecord original = MakeRecord();
    auto bytes = *serializer.Write(original, GetParam());
    // Each edit breaks one type name in a different place: list element, single field, type value
    // and map key. The third shape, at index 2, names a real class of the wrong family.
    auto edited = Edit(bytes, GetParam(), [](json& tree) {
        json& data = tree["data"];
        data["shapes"][0]["$type"] = "test::Gone";       // no longer exists
        data["shapes"][2]["$type"] = "test::SaveRecord"; // exists, but is not a Shape
        data["single"]["$type"] = "test::Element";       // an asset, not a Shape
        data["types"][0] = "test::Removed";              // a type value that no longer resolves
        // The map is stored as a list of entries with a key member, so index 0 is the Square entry
        // inserted first.
        data["byType"][0]["key"] = "test::Removed";
    });
    SaveRecord back;
    ASSERT_TRUE(serializer.Read(std::span<const uint8_t>(edited), GetParam(), back));
    ASSERT_EQ(back.shapes.size(), 3u); // slots are kept
    EXPECT_EQ(back.shapes[0], nullptr);
    EXPECT_EQ(back.shapes[2], nullptr);
    EXPECT_EQ(back.single, nullptr);
    ASSERT_EQ(back.types.size(), 3u);
    EXPECT_TRUE(back.types[0].IsNull());
    EXPECT_EQ(back.types[2], Type::Of<SaveRecord>());
    // The entry whose key no longer resolves is kept under a null type, still in first place,
    // instead of being dropped.
    ASSERT_EQ(back.byType.size(), 2u);
    EXPECT_TRUE(back.byType.begin()->first.IsNull());
    EXPECT_EQ(back.count, original.count); // the rest still reads
}

TEST_P(SerializerFormatTest, PolymorphicAndPlainRoots) {
    std::shared_ptr<Shape> shape = MakeCircle(2, "root");
    // Writing through a shared_ptr to Shape records the concrete class, which ReadShared then
    // checks against the type asked for.
    auto bytes = *serializer.Write(shape, GetParam());
    std::span<const uint8_t> view(bytes);
    auto back = serializer.ReadShared<Shape>(view, GetParam());
    ASSERT_TRUE(std::dynamic_pointer_cast<Circle>(back));
    EXPECT_EQ(std::dynamic_pointer_cast<Circle>(back)->radius, 2);
    EXPECT_TRUE(serializer.ReadShared<Circle>(view, GetParam()));
    EXPECT_FALSE(serializer.ReadShared<Square>(view, GetParam()));             // not a Square
    EXPECT_TRUE(serializer.ReadShared<engine::Reflectable>(view, GetParam())); // any registered type

    // A plain root records its own type: another class does not read it.
    Circle circle;
    circle.radius = 5;
    auto circleBytes = *serializer.Write(circle, GetParam());
    SaveRecord record;
    EXPECT_FALSE(serializer.Read(std::span<const uint8_t>(circleBytes), GetParam(), record));
    Circle circleBack;
    EXPECT_TRUE(serializer.Read(std::span<const uint8_t>(circleBytes), GetParam(), circleBack));
    EXPECT_EQ(circleBack.radius, 5);

    // Texts and numbers as whole files (a profile name, say).
    std::string name = "Default";
    auto nameBytes = *serializer.Write(name, GetParam());
    std::string nameBack;
    EXPECT_TRUE(serializer.Read(std::span<const uint8_t>(nameBytes), GetParam(), nameBack));
    EXPECT_EQ(nameBack, "Default");
    int number = 0;
    // The stored root is a text, so asking for a number must fail rather than leave 0 and report
    // success.
    EXPECT_FALSE(serializer.Read(std::span<const uint8_t>(nameBytes), GetParam(), number));
}

TEST_P(SerializerFormatTest, CorruptInputFailsWithoutCrashing) {
    SaveRecord original = MakeRecord();
    auto bytes = *serializer.Write(original, GetParam());
    SaveRecord sink;
    // Every cut short version fails.
    for (size_t size = 0; size < bytes.size(); ++size) {
        // Stops at the first length that is accepted and prints it. The loop ends one short of the
        // full size, because the complete bytes are valid.
        ASSERT_FALSE(serializer.Read(std::span<const uint8_t>(bytes.data(), size), GetParam(), sink)) << size;
    }
    // Damaged bytes either fail or read something; they never crash or throw.
    engine::os::Random random(11);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> damaged = bytes;
        for (int flips = 0; flips < 3; ++flips) {
            // The result is used as an index, so the upper bound of Range must be exclusive;
            // likewise 256 gives bytes from 0 to 255.
            damaged[random.Range(0, static_cast<int>(damaged.size()))] =
                static_cast<uint8_t>(random.Range(0, 256));
        }
        SaveRecord target;
        // The result is ignored because a changed byte may fall inside a text or number, or equal
        // the old one, and leave the data readable.
        serializer.Read(std::span<const uint8_t>(damaged), GetParam(), target);
        auto shape = serializer.ReadShared<Shape>(std::span<const uint8_t>(damaged), GetParam());
        (void)shape;
    }
    std::vector<uint8_t> noise(512);
    for (uint8_t& b : noise) {
        b = static_cast<uint8_t>(random.Range(0, 256));
    }
    EXPECT_FALSE(serializer.Read(std::span<const uint8_t>(noise), GetParam(), sink));
    // Valid encodings that are not one of our files.
    for (const json& foreign : {json(42), json::array({1, 2}), json{{"version", 2}, {"data", {}}},
                                json{{"data", {}}}, json{{"version", 1}}}) {
        // The five trees are a bare number, a list, a different version, no version and no data.
        // They are encoded correctly, so it is the check of the outer structure that has to refuse
        // them.
        auto encoded = *ObjectSerializer::Encode(foreign, GetParam());
        EXPECT_FALSE(serializer.Read(std::span<const uint8_t>(encoded), GetParam(), sink)) << foreign.dump();
    }
}

TEST_P(SerializerFormatTest, NumbersOutOfRangeKeepTheFieldsValue) {
    SaveRecord original = MakeRecord();
    auto bytes = Edit(*serializer.Write(original, GetParam()), GetParam(), [](json& tree) {
        json& data = tree["data"];
        // Cutting this to 32 bits would give 705032704, a plausible but false count.
        data["count"] = 5000000000LL;
        data["big"] = -1;
        // Reinterpreted as int64_t this would be -1.
        data["version"] = UINT64_MAX;
        // Far above the float maximum of about 3.4e38, so a plain cast could give infinity.
        data["small"] = 1e300;
        // This is 2 to the power 32, plus 2. Cut to 32 bits it becomes 2, which is Mood::Angry, so
        // the check for Calm exposes a reader that truncates.
        data["mood"] = 4294967298LL;
        data["grid"] = json::array({json::array({1, -5000000000LL})});
    });
    SaveRecord back;
    // Must exist before Read so that it catches the messages logged during it.
    testing_support::LogCapture logs;
    ASSERT_TRUE(serializer.Read(std::span<const uint8_t>(bytes), GetParam(), back));
    EXPECT_EQ(back.count, 0);
    EXPECT_EQ(back.big, 0u);
    EXPECT_EQ(back.version, 0);
    EXPECT_EQ(back.small, 0.0f);
    EXPECT_EQ(back.mood, test::Mood::Calm);
    // The bad element still takes its place in the row, with the int default 0.
    EXPECT_EQ(back.grid, (std::vector<std::vector<int>>{{1, 0}}));
    EXPECT_EQ(back.ratio, 0.1); // the rest of the file is read
    // One message per rejected number: count, big, version, small, mood and the single grid
    // element.
    EXPECT_EQ(logs.CountContaining("is out of range for its field"), 6);
}

INSTANTIATE_TEST_SUITE_P(AllFormats, SerializerFormatTest,
                         ::testing::Values(ObjectFormat::Binary, ObjectFormat::Json, ObjectFormat::Nodes),
                         [](const auto& info) {
                             // The returned text becomes the end of the test name, so it must be
                             // unique per format and made of letters, digits or underscores.
                             switch (info.param) {
                             case ObjectFormat::Binary:
                                 return std::string("Binary");
                             case ObjectFormat::Json:
                                 return std::string("Json");
                             case ObjectFormat::Nodes:
                                 return std::string("Nodes");
                             }
                             return std::string("Unknown");
                         });

TEST(ObjectSerializerTest, FormatsDoNotReadEachOther) {
    ObjectSerializer serializer(nullptr);
    SaveRecord original = MakeRecord();
    const ObjectFormat formats[] = {ObjectFormat::Binary, ObjectFormat::Json, ObjectFormat::Nodes};
    for (ObjectFormat written : formats) {
        auto bytes = *serializer.Write(original, written);
        for (ObjectFormat read : formats) {
            SaveRecord back;
            // Of the nine pairs only the three with equal formats may succeed, so a file opened in
            // the wrong format is reported, not half read.
            EXPECT_EQ(serializer.Read(std::span<const uint8_t>(bytes), read, back), read == written)
                << static_cast<int>(written) << " read as " << static_cast<int>(read);
        }
        SaveRecord back;
        // A cast can produce an ObjectFormat other than the three used here, and Read has to
        // report failure for it.
        EXPECT_FALSE(serializer.Read(std::span<const uint8_t>(bytes), static_cast<ObjectFormat>(7), back));
    }
    auto json = *serializer.Write(original, ObjectFormat::Json);
    EXPECT_EQ(json.front(), '{'); // text, readable in an editor
}

TEST(ObjectSerializerTest, DeepNestingIsRefused) {
    ObjectSerializer serializer(nullptr);
    SaveRecord sink;
    // The brackets are balanced and the version is right, so the depth is the reason for the
    // refusal. A recursive parser without a limit could exhaust the stack here.
    std::string deepText =
        "{\"version\":1,\"data\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::vector<uint8_t> deepJson(deepText.begin(), deepText.end());
    EXPECT_FALSE(serializer.Read(std::span<const uint8_t>(deepJson), ObjectFormat::Json, sink));
    // CBOR and MessagePack arrays of one element, nested 100000 times.
    std::vector<uint8_t> deepCbor(100000, 0x81);
    // The integer 0 is the innermost element. Without it the bytes would be incomplete and would
    // fail for that reason, proving nothing about depth.
    deepCbor.push_back(0x00);
    EXPECT_FALSE(ObjectSerializer::Decode(deepCbor, ObjectFormat::Binary));
    std::vector<uint8_t> deepPack(100000, 0x91);
    deepPack.push_back(0x00);
    EXPECT_FALSE(ObjectSerializer::Decode(deepPack, ObjectFormat::Nodes));
    // Nesting within the limit is fine.
    std::vector<uint8_t> shallow(ObjectSerializer::MaxDepth - 1, 0x81);
    shallow.push_back(0x00);
    EXPECT_TRUE(ObjectSerializer::Decode(shallow, ObjectFormat::Binary));
}

TEST(ObjectSerializerTest, AssetReferencesGoByName) {
    AssetDatabase db;
    db.LoadText(R"({"$type": "test::PetRecord", "name": "Cat", "attack": 5})", "pets.json");
    ObjectSerializer serializer(&db);
    SaveRecord record;
    record.favorite = db.Get<test::PetRecord>("Cat");
    for (ObjectFormat format : {ObjectFormat::Binary, ObjectFormat::Json, ObjectFormat::Nodes}) {
        SaveRecord back = RoundTrip(record, format, serializer);
        // Compares pointers, so an equal copy of the asset would not pass.
        EXPECT_EQ(back.favorite, record.favorite); // the shared asset itself
    }
    auto tree = ObjectSerializer::Decode(*serializer.Write(record, ObjectFormat::Json), ObjectFormat::Json);
    // The tree holds just the asset name, so the asset's own fields are not duplicated in the
    // saved file.
    EXPECT_EQ((*tree)["data"]["favorite"], "Cat");

    // An asset that is not in the database is stored whole and reads back as a copy.
    auto loose = std::make_shared<test::PetRecord>();
    // Made directly and not loaded into db, so there is no name to find it by.
    loose->attack = 8;
    record.favorite = loose;
    SaveRecord back = RoundTrip(record, ObjectFormat::Binary, serializer);
    ASSERT_TRUE(back.favorite);
    EXPECT_NE(back.favorite, loose);
    EXPECT_EQ(back.favorite->attack, 8);

    // A name the database does not know reads as none.
    record.favorite = db.Get<test::PetRecord>("Cat");
    auto bytes = *serializer.Write(record, ObjectFormat::Nodes);
    AssetDatabase empty;
    SaveRecord none;
    test::LogCapture log;
    // An unresolved reference costs only that field: Read still succeeds and logs a warning that
    // names the asset.
    EXPECT_TRUE(ObjectSerializer(&empty).Read(std::span<const uint8_t>(bytes), ObjectFormat::Nodes, none));
    EXPECT_EQ(none.favorite, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cat"));
}
