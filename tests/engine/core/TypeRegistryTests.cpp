/*
 * Covers what the type registry records about a class: its abstract and interface flags, direct
 * base, module, fields and methods. The vehicle classes form a chain from an interface down to
 * SportsCar, and the toolbox classes list methods with attributes. Registration happens through
 * the macro after each class, and the order of those lines matters, since some tests compare
 * positions in the registered list. Field access and JSON both go through the same Reflect
 * methods.
 */
#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/FieldValue.h"
#include "engine/core/JsonVisitor.h"
#include "engine/core/Type.h"

using namespace engine;

namespace registry_tests {

class IVehicle {
public:
    virtual ~IVehicle() = default;
};
// Registered as an interface, which sets IsInterface and leaves IsAbstract false, although the
// class here has no pure virtual method.
MENAGERIE_INTERFACE(IVehicle, "registry_tests::IVehicle")

class Vehicle : public Reflectable, public IVehicle {
public:
    // Pure virtual, so Vehicle is abstract: the registry flags it and Create returns null for it.
    virtual int Wheels() const = 0;
};
MENAGERIE_TYPE(Vehicle, "registry_tests::Vehicle", IVehicle)

class Car : public Vehicle {
public:
    int wheels = 4;
    std::string plate = "AB-12";
    std::vector<int> service = {2019, 2023};
    int Wheels() const override { return wheels; }
    // The names given here are the ones FieldValue looks up, and the ones JSON uses.
    void Reflect(Visitor& v) override {
        v.Field("wheels", wheels);
        v.Field("plate", plate);
        v.Field("service", service);
    }
};
MENAGERIE_TYPE(Car, "registry_tests::Car", Vehicle)

class SportsCar : public Car {};
MENAGERIE_TYPE(SportsCar, "registry_tests::SportsCar", Car)

TEST(TypeRegistryTest, AbstractAndInterfaceFlagsAndTheDirectBaseClass) {
    struct Case {
        Type type;
        bool isAbstract, isInterface;
        Type base;
    };
    // BaseType gives the direct base class only: SportsCar answers Car, not Vehicle, and an
    // interface does not count as a base.
    for (const Case& c : {Case{Type::Of<IVehicle>(), false, true, Type()},
                          Case{Type::Of<Vehicle>(), true, false, Type()}, // its only base is an interface
                          Case{Type::Of<Car>(), false, false, Type::Of<Vehicle>()},
                          Case{Type::Of<SportsCar>(), false, false, Type::Of<Car>()}}) {
        EXPECT_EQ(c.type.IsAbstract(), c.isAbstract) << c.type.FullName();
        EXPECT_EQ(c.type.IsInterface(), c.isInterface) << c.type.FullName();
        EXPECT_EQ(c.type.BaseType(), c.base) << c.type.FullName();
    }
    EXPECT_EQ(Type::Of<Vehicle>().Create(), nullptr);
    // A null type can be asked too and answers false.
    EXPECT_FALSE(Type().IsAbstract());
}

TEST(TypeRegistryTest, EachTypeReportsTheLibraryThatRegisteredItInRegistrationOrder) {
    EXPECT_EQ(Type::Of<Car>().Module(), "engine_core_tests");
    // Also registered from this program's copy of the header: the library's registration stands.
    EXPECT_EQ(Type::Of<Component>().Module(), "engine_core");
    auto modules = Type::Modules();
    auto core = std::find(modules.begin(), modules.end(), "engine_core");
    auto tests = std::find(modules.begin(), modules.end(), "engine_core_tests");
    ASSERT_NE(core, modules.end());
    ASSERT_NE(tests, modules.end());
    EXPECT_LT(core, tests); // a library before the code that uses it

    auto mine = Type::TypesOfModule("engine_core_tests");
    // Gives a type's position in the module's list. A type that is not found gives the list's
    // size, which is why SportsCar is also checked to be below that size.
    auto at = [&](Type t) { return std::find(mine.begin(), mine.end(), t) - mine.begin(); };
    EXPECT_LT(at(Type::Of<IVehicle>()), at(Type::Of<Vehicle>()));
    EXPECT_LT(at(Type::Of<Car>()), at(Type::Of<SportsCar>()));
    EXPECT_LT(at(Type::Of<SportsCar>()), static_cast<long>(mine.size()));
    for (Type t : mine) {
        EXPECT_EQ(t.Module(), "engine_core_tests");
    }
    EXPECT_TRUE(Type::TypesOfModule("no_such_module").empty());
}

// A header belongs to its folder's module even when another library includes it first (or only).
TEST(TypeRegistryTest, TheModuleComesFromTheFolderOfTheRegisteringFile) {
    struct Case {
        std::string file;
        const char* module;
    };
    const std::string root = MENAGERIE_SOURCE_DIR;
    // Covers absolute paths under the source root, a relative path, and a path in no known folder,
    // which gives the fallback. The Recorder.h path also contains "engine/core", so the longer
    // match "tests/engine/core" has to win.
    for (const Case& c :
         {Case{root + "/engine/core/Component.h", "engine_core"},
          Case{root + "/framework/modules/actor/WeaponItem.h", "framework_actor"},
          Case{root + "/framework/core/IData.h", "framework_core"},
          Case{root + "/tests/engine/core/Recorder.h", "engine_core_tests"}, // the longer folder
          Case{"../game/shop/Deck.h", "game_shop"}, Case{"/somewhere/else/Thing.h", "fallback"}}) {
        EXPECT_EQ(detail::ModuleOfFile(c.file, "fallback"), c.module) << c.file;
    }
}

TEST(TypeRegistryTest, FieldValueByNameThroughReflect) {
    // SportsCar declares no Reflect of its own, so its fields are found through the one inherited
    // from Car.
    SportsCar car;
    car.wheels = 3;
    EXPECT_EQ(FieldValue(car, "wheels"), nlohmann::json(3));
    EXPECT_EQ(FieldValue(car, "service"), nlohmann::json({2019, 2023}));
    EXPECT_EQ(FieldValueAs<std::string>(car, "plate"), "AB-12");
    EXPECT_EQ(FieldValueAs<std::vector<int>>(car, "service"), (std::vector<int>{2019, 2023}));
    // An unknown field and a value of the wrong kind both give an empty optional rather than an
    // exception or a default value.
    EXPECT_EQ(FieldValue(car, "colour"), std::nullopt);
    EXPECT_EQ(FieldValueAs<int>(car, "colour"), std::nullopt);
    EXPECT_EQ(FieldValueAs<int>(car, "plate"), std::nullopt); // text does not read as a number
}

// A map or list of types read from data where names no longer resolve keeps one slot per name,
// and writes the names back.
struct TypeKeyed : Reflectable {
    // One map needs an ordering and the other a hash and equality for Type, so unresolved names
    // must stay distinct under both.
    std::map<Type, int> ordered;
    std::unordered_map<Type, int> hashed;
    std::vector<Type> list;
    void Reflect(Visitor& v) override {
        v.Field("ordered", ordered);
        v.Field("hashed", hashed);
        v.Field("list", list);
    }
};

TEST(TypeRegistryTest, NamesThatNoLongerResolveKeepDistinctSlotsInMapsAndLists) {
    // Two unknown names and one known. If unknown names all became the same null type, the maps
    // would end up with two entries instead of three.
    nlohmann::json entries = nlohmann::json::array({{{"key", "gone::A"}, {"value", 1}},
                                                    {{"key", "gone::B"}, {"value", 2}},
                                                    {{"key", "registry_tests::Car"}, {"value", 3}}});
    nlohmann::json data = {
        {"ordered", entries}, {"hashed", entries}, {"list", {"gone::A", "gone::B", "gone::A"}}};
    TypeKeyed read;
    FromJson(data, read);
    ASSERT_EQ(read.ordered.size(), 3u);
    ASSERT_EQ(read.hashed.size(), 3u);
    EXPECT_EQ(read.ordered.at(Type::Of<Car>()), 3);
    EXPECT_EQ(read.hashed.at(Type::Of<Car>()), 3);
    ASSERT_EQ(read.list.size(), 3u);
    EXPECT_TRUE(read.list[0].IsNull());
    // Unresolved types compare by the name they were read from: entries 0 and 2 both hold gone::A
    // and are equal, while entry 1 holds gone::B.
    EXPECT_NE(read.list[0], read.list[1]);
    EXPECT_EQ(read.list[0], read.list[2]);
    EXPECT_NE(read.list[0], Type()); // unlike a type never set
    EXPECT_EQ(read.list[1].UnresolvedName(), "gone::B");
    // A type read in one field finds the entry read in another, so hash and equality depend on the
    // name and not on where it was read.
    EXPECT_EQ(read.hashed.at(read.list[1]), 2);

    nlohmann::json written = ToJson(read);
    // The unknown names are written back as they were, so saving data does not lose types that
    // this program does not know.
    EXPECT_EQ(written["list"], data["list"]);
    TypeKeyed again;
    FromJson(written, again);
    EXPECT_EQ(again.ordered, read.ordered);
    EXPECT_EQ(again.hashed, read.hashed);
}

class Toolbox : public Reflectable {
public:
    std::vector<std::string> calls;
    inline static int staticCalls = 0;

    static void RegisterMethods(MethodTable<Toolbox>& methods) {
        // The number is the priority: lower comes first. Reset and Count share 20, so their order
        // in the result depends on the order of these lines.
        methods.Add("Reset", &Toolbox::Reset).Attribute("ContextMenu", "Reset", 20);
        methods.Add("Fill", &Toolbox::Fill).Attribute("ContextMenu", "Fill", 5).Attribute("Hotkey", "F");
        methods.Add("Count", &Toolbox::Count).Attribute("ContextMenu", "Count", 20);
        methods.Add("Resize", &Toolbox::Resize).Attribute("ContextMenu", "Resize", 1);
        methods.Add("Global", &Toolbox::Global).Attribute("ContextMenu", "Global", 0);
        methods.Add("Plain", &Toolbox::Plain);
    }

private: // registered from inside the class, so private methods can be listed too
    void Reset() { calls.push_back("Reset"); }
    void Fill() { calls.push_back("Fill"); }
    // Returns a value and adds nothing to calls, so running it leaves no trace in the list checked
    // at the end.
    int Count() const { return static_cast<int>(calls.size()); }
    // Takes a parameter, so it is listed with its attribute but has no invoke function.
    void Resize(int) {}
    static void Global() { ++staticCalls; }
    void Plain() {}
};
MENAGERIE_TYPE(Toolbox, "registry_tests::Toolbox")

class BigToolbox : public Toolbox {
public:
    static void RegisterMethods(MethodTable<BigToolbox>& methods) {
        // Has the same priority as Reset and Count in the base, to show which side wins a tie.
        methods.Add("Sort", &BigToolbox::Sort).Attribute("ContextMenu", "Sort", 20);
    }
    void Sort() { calls.push_back("Sort"); }
};
MENAGERIE_TYPE(BigToolbox, "registry_tests::BigToolbox", Toolbox)

class PlainBox : public Toolbox {}; // registers no methods of its own
// The RegisterMethods it inherits takes the table of Toolbox, not one for PlainBox, so its own
// list stays empty.
MENAGERIE_TYPE(PlainBox, "registry_tests::PlainBox", Toolbox)

std::vector<std::string> Names(const std::vector<AttributedMethod>& list) {
    std::vector<std::string> names;
    for (const AttributedMethod& m : list) {
        names.push_back(m.method->name);
    }
    return names;
}

TEST(TypeRegistryTest, MethodsWithAnAttributeComeInPriorityOrderOverTheTypeAndItsBases) {
    Type toolbox = Type::Of<Toolbox>();
    // Methods come in the order they were added, and the indexes below rely on it: 1 is Fill, 3
    // Resize, 4 Global and 5 Plain. Adding a method in between shifts them.
    ASSERT_EQ(toolbox.Methods().size(), 6u);
    const MethodInfo& resize = toolbox.Methods()[3];
    EXPECT_EQ(resize.parameterCount, 1);
    EXPECT_FALSE(resize.invoke); // only methods without parameters can be called from here
    EXPECT_TRUE(toolbox.Methods()[4].isStatic);
    EXPECT_EQ(toolbox.Methods()[1].FindAttribute("Hotkey")->text, "F");
    EXPECT_EQ(toolbox.Methods()[5].FindAttribute("ContextMenu"), nullptr);

    // Priorities 0, 1, 5, 20, 20 give this order. Plain has no such attribute and is left out.
    EXPECT_EQ(Names(toolbox.MethodsWithAttribute("ContextMenu")),
              (std::vector<std::string>{"Global", "Resize", "Fill", "Reset", "Count"}));
    // The derived type's own method comes first among equal priorities; the base's are not copied
    // into its own list, and a type without RegisterMethods of its own registers none.
    EXPECT_EQ(Names(Type::Of<BigToolbox>().MethodsWithAttribute("ContextMenu")),
              (std::vector<std::string>{"Global", "Resize", "Fill", "Sort", "Reset", "Count"}));
    EXPECT_EQ(Type::Of<BigToolbox>().Methods().size(), 1u);
    EXPECT_TRUE(Type::Of<PlainBox>().Methods().empty());
    // All five attributed methods of Toolbox are still found through the base; Plain is the sixth
    // and does not count.
    EXPECT_EQ(Type::Of<PlainBox>().MethodsWithAttribute("ContextMenu").size(), 5u);
    EXPECT_TRUE(toolbox.MethodsWithAttribute("Nothing").empty());

    BigToolbox box;
    for (const AttributedMethod& m : Type::Of<BigToolbox>().MethodsWithAttribute("ContextMenu")) {
        // Skips Resize, whose invoke is empty; calling it would throw std::bad_function_call if it
        // is a std::function.
        if (m.method->invoke) {
            EXPECT_TRUE(m.method->invoke(&box)) << m.method->name;
        }
    }
    // Five methods run, but Global only raises the static counter and Count only reads, so three
    // entries remain, in priority order.
    EXPECT_EQ(box.calls, (std::vector<std::string>{"Fill", "Sort", "Reset"}));
    EXPECT_EQ(Toolbox::staticCalls, 1);
    Car car;
    EXPECT_FALSE(toolbox.Methods()[0].invoke(&car)); // not a Toolbox: nothing is called
}

} // namespace registry_tests
