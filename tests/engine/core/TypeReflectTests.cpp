/*
 * Checks type lookup by name and base, and the round trip of reflected objects through JSON. A
 * type is registered under a full name, which is also what the "$type" entry holds; reading looks
 * that name up to decide which class to make. Holder gathers the field kinds under test: shared
 * pointers to a base class, an optional, an ordered map and a list of types.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

using namespace engine;

namespace reflect_tests {

class IShape {
public:
    virtual ~IShape() = default;
};
class Shape : public Reflectable, public IShape {
public:
    std::string label;
    void Reflect(Visitor& v) override { v.Field("label", label); }
};
MENAGERIE_TYPE(IShape, "reflect_tests::IShape")
MENAGERIE_TYPE(Shape, "reflect_tests::Shape", IShape)
class Circle : public Shape {
public:
    float radius = 0;
    void Reflect(Visitor& v) override {
        // The base's fields go first; without this call a Circle would lose its label in both
        // directions.
        Shape::Reflect(v);
        v.Field("radius", radius);
    }
};
MENAGERIE_TYPE(Circle, "reflect_tests::Circle", Shape)

struct Holder : Reflectable {
    std::vector<std::shared_ptr<Shape>> shapes;
    std::optional<int> maybe;
    OrderedMap<std::string, int> counts;
    std::vector<Type> types;
    void Reflect(Visitor& v) override {
        v.Field("shapes", shapes);
        v.Field("maybe", maybe);
        v.Field("counts", counts);
        v.Field("types", types);
    }
};

TEST(TypeTest, NamesBasesAndDerivedTypes) {
    Type circle = Type::Of<Circle>();
    EXPECT_EQ(circle.FullName(), "reflect_tests::Circle");
    EXPECT_EQ(circle.ShortName(), "Circle");
    EXPECT_TRUE(circle.IsA<IShape>()); // through a base class's interface
    EXPECT_FALSE(Type::Of<Shape>().IsA<Circle>());
    auto derived = Type::Of<IShape>().DerivedTypes();
    // The list includes the type itself and also reaches Circle, which derives from IShape only
    // through Shape.
    EXPECT_EQ(derived, (std::vector<Type>{Type::Of<IShape>(), Type::Of<Shape>(), circle}));
    EXPECT_EQ(Type::FromName("reflect_tests::Circle"), circle);
    EXPECT_TRUE(Type::FromName("nothing::Here").IsNull());
    EXPECT_EQ(Type::Of<IShape>().Create(), nullptr); // no factory for interfaces
}

TEST(ReflectTest, PolymorphicValuesOrderedMapsAndTypesRoundTripThroughJson) {
    Holder h;
    auto c = std::make_shared<Circle>();
    c->label = "c";
    c->radius = 2.5f;
    // The pointers are to Shape but one object is a Circle, so only the written type name can
    // bring radius back. The null checks that an empty slot survives.
    h.shapes = {c, nullptr};
    h.maybe = 7;
    // Added in reverse alphabetical order, so a map sorted by key would put "a" first and fail the
    // check below.
    h.counts["z"] = 1;
    h.counts["a"] = 2;
    h.types = {Type::Of<Circle>(), Type()};
    nlohmann::json j = ToJson(h);
    EXPECT_EQ(j["shapes"][0]["$type"], "reflect_tests::Circle");

    Holder back;
    FromJson(j, back);
    ASSERT_EQ(back.shapes.size(), 2u);
    auto* circle = dynamic_cast<Circle*>(back.shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius, 2.5f);
    EXPECT_EQ(back.shapes[1], nullptr);
    EXPECT_EQ(back.maybe, 7);
    EXPECT_EQ(back.counts.begin()->first, "z"); // insertion order kept
    EXPECT_EQ(back.types, h.types);
}

TEST(ReflectTest, UnknownOrForeignTypeNamesReadAsNothing) {
    // The first name is not registered; the second is, but names an interface that cannot be
    // created. Both become null pointers in their own slots, so the list keeps its size of two.
    nlohmann::json j = {{"shapes", {{{"$type", "evil::Thing"}, {"label", "x"}}, {{"$type", "reflect_tests::IShape"}}}},
                        {"types", {"gone::Type"}}};
    Holder back;
    FromJson(j, back);
    ASSERT_EQ(back.shapes.size(), 2u);
    EXPECT_EQ(back.shapes[0], nullptr);
    EXPECT_EQ(back.shapes[1], nullptr);
    ASSERT_EQ(back.types.size(), 1u); // the slot stays, as a null type
    EXPECT_TRUE(back.types[0].IsNull());
}

} // namespace reflect_tests
