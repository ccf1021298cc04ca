/*
 * Tests that Instantiate copies component fields with the same result as writing them through
 * Reflect and reading them back. The first test fills a component holding many field types, copies
 * it, and checks both its JSON and which objects its pointers and references name. The second uses
 * a component whose reading and writing sides disagree on order, type and presence, which shows
 * that values are matched by name and then converted or left alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

using namespace engine;

namespace copy_tests {

// Angry has an explicit 7, so its value is not its position in the list.
enum class Mood { Calm, Angry = 7 };

struct Shape : Reflectable {
    std::string label;
    void Reflect(Visitor& v) override { v.Field("label", label); }
};
MENAGERIE_TYPE(Shape, "copy_tests::Shape")
struct Circle : Shape {
    float radius = 0;
    // The base fields go first through Shape::Reflect; without that call a copied Circle would
    // lose its label.
    void Reflect(Visitor& v) override {
        Shape::Reflect(v);
        v.Field("radius", radius);
    }
};
MENAGERIE_TYPE(Circle, "copy_tests::Circle", Shape)

struct Palette : Asset {
    std::string hue;
    void Reflect(Visitor& v) override { v.Field("hue", hue); }
};
MENAGERIE_TYPE(Palette, "copy_tests::Palette")

struct Slot : Reflectable {
    int32_t count = 0;
    Ref<GameObject> owner;
    void Reflect(Visitor& v) override {
        v.Field("count", count);
        v.Field("owner", owner);
    }
};

// Every kind of field a component can hold.
class Holder : public Component {
public:
    bool flag = false;
    int32_t small = 0;
    int64_t big = 0;
    uint64_t huge = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Mood mood = Mood::Calm;
    std::vector<bool> bits;
    std::vector<Slot> slots;
    std::optional<int32_t> some;
    // Starts with a value so that copying an empty optional has to clear it; with an empty default
    // a skipped field would pass unnoticed.
    std::optional<int32_t> none = 4;
    OrderedMap<std::string, int32_t> counts;
    std::map<int32_t, std::string> names;
    std::shared_ptr<Shape> shape;
    // Non-null by default for the same reason: a copied null has to replace this object.
    std::shared_ptr<Shape> noShape = std::make_shared<Shape>();
    std::vector<Type> types;
    std::vector<std::vector<int32_t>> grid;
    std::shared_ptr<Palette> palette;
    Ref<Component> peer;
    Ref<GameObject> gone;

    void Reflect(Visitor& v) override {
        Component::Reflect(v);
        v.Field("flag", flag);
        v.Field("small", small);
        v.Field("big", big);
        v.Field("huge", huge);
        v.Field("f", f);
        v.Field("d", d);
        v.Field("text", text);
        v.Field("mood", mood);
        v.Field("bits", bits);
        v.Field("slots", slots);
        v.Field("some", some);
        v.Field("none", none);
        v.Field("counts", counts);
        v.Field("names", names);
        v.Field("shape", shape);
        v.Field("noShape", noShape);
        v.Field("types", types);
        v.Field("grid", grid);
        v.Field("palette", palette);
        v.Field("peer", peer);
        v.Field("gone", gone);
    }
};
MENAGERIE_TYPE(Holder, "copy_tests::Holder", engine::Component)

struct XY : Reflectable {
    int32_t x = 0, y = 0;
    void Reflect(Visitor& v) override {
        v.Field("x", x);
        v.Field("y", y);
    }
};
struct YZ : Reflectable {
    int32_t y = 0, z = 0;
    void Reflect(Visitor& v) override {
        v.Field("y", y);
        v.Field("z", z);
    }
};

// Reads its fields in another order, and as other types, than it writes them.
class Odd : public Component {
public:
    int32_t a = 0, b = 0;
    int32_t narrow = 5;
    int32_t fromReal = 0;
    int32_t fromText = 9;
    bool fromNumber = false;
    int32_t missing = 3;
    XY first;
    YZ second;

    void Reflect(Visitor& v) override {
        Component::Reflect(v);
        // Reading asks for b before a, so a copier that relied on write order would swap them.
        if (v.IsReading()) {
            v.Field("b", b);
            v.Field("a", a);
            v.Field("wide", narrow);
            v.Field("real", fromReal);
            v.Field("text", fromText);
            v.Field("number", fromNumber);
            v.Field("absent", missing);
        } else {
            v.Field("a", a);
            v.Field("b", b);
            // 2^40 does not fit the int32_t that reads it back.
            int64_t wide = int64_t{1} << 40;
            v.Field("wide", wide);
            float real = 2.75f;
            v.Field("real", real);
            std::string text = "x";
            v.Field("text", text);
            int32_t number = 2;
            v.Field("number", number);
        }
        // One name written twice: as in a JSON object, the second write carries on from the first.
        v.Field("part", first);
        // Both parts have a y. The second write replaces it and adds z, giving x 10, y 30, z 40 in
        // the test; reading then fills both structs from that one merged object.
        v.Field("part", second);
    }
};
MENAGERIE_TYPE(Odd, "copy_tests::Odd", engine::Component)

class InstantiateCopyTest : public ::testing::Test {
protected:
    testing_support::TestApp app;
};

TEST_F(InstantiateCopyTest, EveryKindOfFieldCopiesAsTheSerializerRoundTripsIt) {
    auto* root = GameObject::Create("Root");
    root->SetLayer(5);
    root->SetTag("Player");
    auto* child = GameObject::Create("Child", root->GetTransform());
    auto* outside = GameObject::Create("Outside");
    auto* doomed = GameObject::Create("Doomed");
    auto* h = root->AddComponent<Holder>();
    auto* childHolder = child->AddComponent<Holder>();
    h->flag = true;
    h->small = -7;
    h->big = -(int64_t{1} << 50);
    // The largest uint64_t, which neither int64_t nor double can hold exactly.
    h->huge = UINT64_MAX;
    h->f = 1.5f;
    h->d = 1e300;
    h->text = "a longer text than fits in place";
    h->mood = Mood::Angry;
    h->bits = {true, false, true};
    h->slots.resize(2);
    h->slots[0].count = 2;
    h->slots[0].owner = child;
    h->slots[1].count = 3;
    h->slots[1].owner = outside;
    h->some = 11;
    h->none.reset();
    // Appended out of alphabetical order, so a copy that sorted the keys would be noticed.
    h->counts.Append("z", 1);
    h->counts.Append("a", 2);
    h->names = {{2, "two"}, {1, "one"}};
    auto circle = std::make_shared<Circle>();
    circle->label = "c";
    circle->radius = 2.5f;
    h->shape = circle;
    h->noShape = nullptr;
    h->types = {Type::Of<Circle>(), Type()};
    h->grid = {{1, 2}, {}, {3}};
    h->palette = std::make_shared<Palette>();
    h->palette->hue = "red";
    h->peer = childHolder;
    h->gone = doomed;
    // Destroyed before the copy, so gone refers to an object that no longer exists and must read
    // as null in the copy.
    DestroyImmediate(doomed);

    // Copying a component copies its whole object with its children and returns the matching
    // component on the new object.
    auto* copy = Instantiate(h);
    ASSERT_NE(copy, nullptr);
    GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();

    // The plain fields, compared through the serializer's own writer.
    EXPECT_EQ(ToJson(*copy).dump(), ToJson(*h).dump());
    EXPECT_EQ(copy->GetGameObject()->Layer(), 5);
    EXPECT_EQ(copy->GetGameObject()->Tag(), "Player");
    EXPECT_EQ(copy->counts.begin()->first, "z");
    // Objects owned by value are copied; assets are shared; references are remapped into the copy.
    ASSERT_NE(copy->shape, nullptr);
    EXPECT_NE(copy->shape, h->shape);
    // Behind the Shape pointer the copy must still be a Circle, not just its base part.
    EXPECT_NE(dynamic_cast<Circle*>(copy->shape.get()), nullptr);
    EXPECT_EQ(copy->noShape, nullptr);
    EXPECT_EQ(copy->palette, h->palette);
    // peer named the child's Holder inside the copied tree, so it must now name the new child's
    // Holder; outside lies beyond the tree and stays the same object.
    EXPECT_EQ(copy->peer.Get(), copiedChild->GetComponent<Holder>());
    EXPECT_EQ(copy->slots[0].owner.Get(), copiedChild);
    EXPECT_EQ(copy->slots[1].owner.Get(), outside);
    EXPECT_EQ(copy->gone.Get(), nullptr);
}

TEST_F(InstantiateCopyTest, FieldsAreFoundByNameAndReadAsTheSerializerReadsThem) {
    auto* original = GameObject::Create("Odd")->AddComponent<Odd>();
    original->a = 1;
    original->b = 2;
    original->first.x = 10;
    original->first.y = 20;
    original->second.y = 30;
    original->second.z = 40;

    testing_support::LogCapture log;
    auto* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->a, 1);
    EXPECT_EQ(copy->b, 2);
    EXPECT_EQ(copy->narrow, 5); // out of range: keeps its value, and says so
    EXPECT_TRUE(log.Contains("out of range for its field"));
    // 2.75 loses its fraction and becomes 2. Below, the text x is no number, so 9 stays; 2 read as
    // a bool is true; absent was never written, so 3 stays.
    EXPECT_EQ(copy->fromReal, 2);
    EXPECT_EQ(copy->fromText, 9);
    EXPECT_TRUE(copy->fromNumber);
    EXPECT_EQ(copy->missing, 3);
    EXPECT_EQ(copy->first.x, 10);
    EXPECT_EQ(copy->first.y, 30);
    EXPECT_EQ(copy->second.y, 30);
    EXPECT_EQ(copy->second.z, 40);
}

} // namespace copy_tests
