/*
 * Supplies the sample classes that engine data tests load, save and compare. Each registered class
 * gets a text name through MENAGERIE_TYPE, which is the name stored under "$type", and lists its
 * stored fields in Reflect, so reading and writing follow the same list. Element and PetRecord are
 * assets that refer to each other, the Shape family is for polymorphic pointers, and SaveRecord
 * gathers many field kinds in one object. LoadedOrder and LogCapture let tests see side effects.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reflect.h"

namespace test {

// Order in which OnLoaded ran, by asset name.
inline std::vector<std::string>& LoadedOrder() {
    // One list for the whole test program, created on first use. PetRecord::OnLoaded appends to it
    // and nothing here empties it, so a test that checks the order has to clear it first.
    static std::vector<std::string> order;
    return order;
}

// An enumeration asset: its value is its name.
class Element : public engine::Asset {
public:
    const std::string& Value() const { return Name(); }
};
// The third argument names the registered base class. Classes that derive directly from
// Reflectable leave it out.
MENAGERIE_TYPE(Element, "test::Element", engine::Asset)

class PetRecord : public engine::Asset {
public:
    int attack = 0;
    std::string displayName;
    std::shared_ptr<Element> element;
    std::vector<std::shared_ptr<Element>> weaknesses;
    engine::OrderedMap<std::shared_ptr<Element>, int> bonus;
    // Points to the same class, so records can form chains and may refer to one that is loaded
    // later.
    std::shared_ptr<PetRecord> evolvesTo;
    // Declared as the base class, so the field type alone does not tell which kind of asset is
    // meant.
    std::shared_ptr<engine::Asset> anything;
    // Set in OnLoaded from another asset's field, to show fields are read before any OnLoaded.
    int evolvedAttackSeenOnLoad = -1;
    int onLoadedCalls = 0;

    // The two fields that track loading are left out on purpose: they describe a load and are not
    // data.
    void Reflect(engine::Visitor& v) override {
        v.Field("attack", attack);
        v.Field("displayName", displayName);
        v.Field("element", element);
        v.Field("weaknesses", weaknesses);
        v.Field("bonus", bonus);
        v.Field("evolvesTo", evolvesTo);
        v.Field("anything", anything);
    }
    void OnLoaded() override {
        onLoadedCalls++;
        // If the other record has attack 9, this must become 9; a 0 would mean OnLoaded ran before
        // that record's fields were read. -1 means there is no evolution.
        evolvedAttackSeenOnLoad = evolvesTo ? evolvesTo->attack : -1;
        LoadedOrder().push_back(Name());
    }
};
MENAGERIE_TYPE(PetRecord, "test::PetRecord", engine::Asset)

class AbstractAsset : public engine::Asset {
public:
    // The pure virtual method makes the class impossible to instantiate although its name is
    // registered.
    virtual void Pure() = 0;
};
MENAGERIE_TYPE(AbstractAsset, "test::AbstractAsset", engine::Asset)

class NotAnAsset : public engine::Reflectable {};
// Registered like the others but without Asset as a base, so a lookup by name finds a type that
// must not be treated as an asset.
MENAGERIE_TYPE(NotAnAsset, "test::NotAnAsset")

// A polymorphic family for the serializer.
class Shape : public engine::Reflectable {
public:
    std::string label;
    void Reflect(engine::Visitor& v) override { v.Field("label", label); }
};
MENAGERIE_TYPE(Shape, "test::Shape")

class Circle : public Shape {
public:
    double radius = 0;
    void Reflect(engine::Visitor& v) override {
        // The base fields go first. Without this call the label of a circle would be neither
        // written nor read.
        Shape::Reflect(v);
        v.Field("radius", radius);
    }
};
MENAGERIE_TYPE(Circle, "test::Circle", Shape)

class Square : public Shape {
public:
    float side = 0;
    std::optional<std::string> note;
    // Children are shapes themselves, so reading and writing recurse and each child needs its own
    // concrete type.
    std::vector<std::shared_ptr<Shape>> children;
    void Reflect(engine::Visitor& v) override {
        Shape::Reflect(v);
        v.Field("side", side);
        v.Field("note", note);
        v.Field("children", children);
    }
};
MENAGERIE_TYPE(Square, "test::Square", Shape)

enum class Mood { Calm = 0, Angry = 2 };

// One field for each kind of value the serializer handles: integers, floats, text, enum, types,
// maps, optionals, nested lists and shared objects. The defaults matter, because a rejected or
// missing value leaves them in place.
class SaveRecord : public engine::Reflectable {
public:
    int64_t version = 0;
    int32_t count = 0;
    uint64_t big = 0;
    bool flag = false;
    double ratio = 0;
    float small = 0;
    std::string text;
    Mood mood = Mood::Calm;
    std::vector<std::shared_ptr<Shape>> shapes;
    std::shared_ptr<Shape> single;
    engine::Type kind;
    std::vector<engine::Type> types;
    engine::OrderedMap<engine::Type, std::shared_ptr<Shape>> byType;
    engine::OrderedMap<std::string, int> counters;
    std::optional<int> maybe;
    std::optional<std::string> maybeText;
    std::vector<std::vector<int>> grid;
    std::shared_ptr<PetRecord> favorite;

    // These strings are the keys in the stored tree, and tests that edit the tree use them
    // literally, so rename both together.
    void Reflect(engine::Visitor& v) override {
        v.Field("version", version);
        v.Field("count", count);
        v.Field("big", big);
        v.Field("flag", flag);
        v.Field("ratio", ratio);
        v.Field("small", small);
        v.Field("text", text);
        v.Field("mood", mood);
        v.Field("shapes", shapes);
        v.Field("single", single);
        v.Field("kind", kind);
        v.Field("types", types);
        v.Field("byType", byType);
        v.Field("counters", counters);
        v.Field("maybe", maybe);
        v.Field("maybeText", maybeText);
        v.Field("grid", grid);
        v.Field("favorite", favorite);
    }
};
MENAGERIE_TYPE(SaveRecord, "test::SaveRecord")

// Collects log entries while alive.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps a pointer to this object, so a LogCapture must stay where it was created
        // and not be copied or moved. Both members are constructed before this body runs, so an
        // entry can arrive at once.
        _id = engine::Log::AddSink([this](const engine::LogEntry& e) { _entries.push_back(e); });
    }
    // Without this the log would go on calling into a destroyed object.
    ~LogCapture() { engine::Log::RemoveSink(_id); }
    bool Contains(engine::LogLevel level, const std::string& part) const {
        for (const auto& e : _entries) {
            // The level must match exactly; a more severe entry with the same text does not count.
            if (e.level == level && e.message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    size_t Count(engine::LogLevel level) const {
        size_t n = 0;
        for (const auto& e : _entries) {
            // The comparison adds 1 when it holds and 0 otherwise.
            n += e.level == level;
        }
        return n;
    }

private:
    int _id;
    std::vector<engine::LogEntry> _entries;
};

} // namespace test
