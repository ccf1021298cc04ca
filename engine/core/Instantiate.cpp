/*
 * Copies a game object with its whole subtree. Instantiate numbers every original object and
 * component, builds empty counterparts under the same numbers, then moves the fields across by
 * reflecting each original into a TapeWriter and its copy out of a TapeReader. The two visitors
 * share one CopyTape, which each new writer clears, so a copy must be read before the next
 * original is written. References can be redirected only because all copies exist before the first
 * field is read. Everything from the first new object to the last field happens between BeginBuild
 * and EndBuild.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// A copy's fields, kept in memory between walking the original and walking the copy. It behaves as the
// JSON tree the serializer writes (fields found by name, a field written twice keeps the last write, absent
// or mistyped fields leave the copy's value alone) without its per-field maps and allocations: one flat list
// of nodes, depth first, each node's subtree ending at `end`.
struct TapeNode {
    // RefIn holds a place in the copies list, RefOut a place in the external list; String and
    // Asset likewise hold places in their own lists, all through v.index.
    enum Kind : uint8_t { Null, Bool, Int, UInt, Float, String, Object, Array, RefIn, RefOut, Asset };
    Kind kind = Null;
    bool dead = false; // overwritten by a later field of the same name
    uint32_t nameAt = 0;
    uint32_t nameSize = 0;
    // Index just past the last descendant, so nodes[i].end is also the next sibling. A leaf at 5
    // has end 6; a node at 5 with three leaf children has end 9.
    uint32_t end = 0;
    union {
        bool b;
        int64_t i;
        uint64_t u;
        double d;
        size_t index;
    } v{};
};

struct CopyTape {
    std::vector<TapeNode> nodes;
    // All field names run together. Nodes keep an offset and a length instead of a pointer,
    // because the buffer may move as it grows.
    std::string names;
    std::vector<std::string> strings;
    // Anchors of referenced objects outside the copied subtree; the reader takes the object from
    // the anchor only when it fills the copy's reference.
    std::vector<std::shared_ptr<detail::ObjectAnchor>> external;
    std::vector<std::shared_ptr<Asset>> assets;
    // References into the copied subtree point at the copies; others stay on the originals.
    const std::unordered_map<Object*, size_t>* originalIndex = nullptr;
    const std::vector<Object*>* copies = nullptr;

    // Empties the contents but leaves originalIndex and copies set, as they serve every pair in
    // one Instantiate call.
    void Clear() {
        nodes.clear();
        names.clear();
        strings.clear();
        external.clear();
        assets.clear();
    }
    std::string_view Name(const TapeNode& n) const { return {names.data() + n.nameAt, n.nameSize}; }
};

class TapeWriter : public Visitor {
public:
    // Node 0 is the root value and stays open for the whole walk; its end is provisional until
    // Finish.
    TapeWriter(CopyTape& tape, bool references) : _tape(tape), _references(references) {
        _tape.Clear();
        _tape.nodes.emplace_back().end = 1;
        _open.push_back({0, 0, 0});
    }
    // Closes the root once the walk is done.
    void Finish() { _tape.nodes[0].end = static_cast<uint32_t>(_tape.nodes.size()); }

    bool IsReading() const override { return false; }
    // Opens a field under the current node, turning that node into an object first if it is
    // something else, which drops what it held. A new name appends a node at the tape's end; a
    // repeated name goes through Duplicate.
    bool BeginField(std::string_view name) override {
        if (TopNode().kind != TapeNode::Object) {
            Reset(TapeNode::Object);
        }
        Open& top = _open.back();
        const uint64_t bit = NameBit(name);
        uint32_t previous = UINT32_MAX;
        // A clear bit proves the name has not been used in this object, so the scan is skipped. A
        // set bit may come from another name with the same hash, so the names themselves are still
        // compared.
        if (top.names & bit) {
            auto& nodes = _tape.nodes;
            for (uint32_t i = top.node + 1; i < nodes.size(); i = nodes[i].end) {
                if (!nodes[i].dead && _tape.Name(nodes[i]) == name) {
                    previous = i;
                    break;
                }
            }
        }
        top.names |= bit;
        if (previous != UINT32_MAX) {
            // Carry on from the earlier value, as a JSON object's existing member would.
            Duplicate(previous);
            return true;
        }
        uint32_t at = Append();
        TapeNode& n = _tape.nodes[at];
        n.nameAt = static_cast<uint32_t>(_tape.names.size());
        n.nameSize = static_cast<uint32_t>(name.size());
        _tape.names.append(name);
        _open.push_back({at, 0, 0});
        return true;
    }
    void EndField() override { Close(); }
    void BeginObject() override {
        if (TopNode().kind != TapeNode::Object) {
            Reset(TapeNode::Object);
        }
    }
    void EndObject() override {}
    // The count is remembered so that EndList can fill up with null nodes: a list of 3 in which
    // only element 0 was visited still ends with three elements.
    size_t BeginList(size_t count) override {
        Reset(TapeNode::Array);
        _open.back().count = count;
        return count;
    }
    void EndList() override { PadElements(_open.back().count); }
    void BeginElement(size_t index) override {
        if (TopNode().kind != TapeNode::Array) {
            Reset(TapeNode::Array);
        }
        // Lists are written in order; a skipped element stays null.
        PadElements(index);
        ++_open.back().elements;
        _open.push_back({Append(), 0, 0});
    }
    void EndElement() override { Close(); }
    bool Present(bool present) override {
        if (!present) {
            Reset(TapeNode::Null);
        }
        return present;
    }
    // Each Value overload replaces whatever the open node held. Narrow types are widened, int32 to
    // int64 and float to double, which loses nothing; the reader checks the range on the way back.
    void Value(bool& value) override { Reset(TapeNode::Bool).v.b = value; }
    void Value(int32_t& value) override { Reset(TapeNode::Int).v.i = value; }
    void Value(int64_t& value) override { Reset(TapeNode::Int).v.i = value; }
    void Value(uint64_t& value) override { Reset(TapeNode::UInt).v.u = value; }
    void Value(float& value) override { Reset(TapeNode::Float).v.d = value; }
    void Value(double& value) override { Reset(TapeNode::Float).v.d = value; }
    void Value(std::string& value) override {
        Reset(TapeNode::String).v.index = _tape.strings.size();
        _tape.strings.push_back(value);
    }
    // Stored as an ordinary field, so TapeReader::TypeName finds it by the same name search. The
    // local copy is needed because Value takes a non-const reference.
    std::string TypeName(const std::string& name) override {
        BeginField("$type");
        std::string stored = name;
        Value(stored);
        EndField();
        return name;
    }
    // With references on, the tape's originalIndex must be set before the walk. With them off,
    // every reference is written as null.
    void Reference(RefBase& ref) override {
        Object* object = _references ? ref.GetObject() : nullptr;
        if (!object) {
            Reset(TapeNode::Null);
            return;
        }
        if (auto it = _tape.originalIndex->find(object); it != _tape.originalIndex->end()) {
            Reset(TapeNode::RefIn).v.index = it->second;
            return;
        }
        Reset(TapeNode::RefOut).v.index = _tape.external.size();
        _tape.external.push_back(object->Anchor());
    }
    // Assets are shared, never copied.
    bool AssetReference(std::shared_ptr<Asset>& asset, Type) override {
        if (!_references) {
            return false;
        }
        Reset(TapeNode::Asset).v.index = _tape.assets.size();
        _tape.assets.push_back(asset);
        return true;
    }

private:
    struct Open {
        uint32_t node;
        uint64_t names; // a bit per field name hash, to skip the search for an earlier same-named field
        size_t count;   // a list's element count as written, or its elements so far
        size_t elements = 0;
    };
    // Mixes length, first and last character into one of 64 bits. For "tag" that is 93 + 116 + 721
    // = 930, and 930 & 63 gives bit 34; "layer" gives bit 37 and "activeSelf" bit 33, so these
    // three never trigger a search among themselves.
    static uint64_t NameBit(std::string_view name) {
        size_t h = name.size() * 31;
        if (!name.empty()) {
            h += static_cast<unsigned char>(name.front()) + static_cast<unsigned char>(name.back()) * 7u;
        }
        return uint64_t{1} << (h & 63);
    }
    TapeNode& TopNode() { return _tape.nodes[_open.back().node]; }
    uint32_t Append() {
        auto at = static_cast<uint32_t>(_tape.nodes.size());
        _tape.nodes.emplace_back().end = at + 1;
        return at;
    }
    // The open node becomes a fresh value of the kind: what it held (all nodes after it) goes.
    TapeNode& Reset(TapeNode::Kind kind) {
        Open& top = _open.back();
        // Cutting the tape here is right only because the open node's subtree is the last thing on
        // it. Strings, anchors and assets that the removed nodes pointed to stay in their lists,
        // unreferenced, until Clear. The node keeps its name.
        _tape.nodes.resize(top.node + 1);
        top.names = 0;
        top.elements = 0;
        TapeNode& n = _tape.nodes[top.node];
        n.kind = kind;
        n.v = {};
        return n;
    }
    void PadElements(size_t count) {
        for (size_t& e = _open.back().elements; e < count; ++e) {
            Append();
        }
    }
    // Only now is the subtree's extent known, since its descendants were appended after it. Until
    // then the end of an open node must not be used for stepping.
    void Close() {
        uint32_t at = _open.back().node;
        _tape.nodes[at].end = static_cast<uint32_t>(_tape.nodes.size());
        _open.pop_back();
    }
    // Reopens an earlier field as a copy of its value at the end, the earlier one left dead.
    void Duplicate(uint32_t previous) {
        auto& nodes = _tape.nodes;
        const uint32_t from = previous;
        const uint32_t to = nodes[previous].end;
        const auto at = static_cast<uint32_t>(nodes.size());
        const uint32_t shift = at - from;
        for (uint32_t i = from; i < to; ++i) {
            TapeNode copy = nodes[i];
            copy.end += shift;
            nodes.push_back(copy);
        }
        // Marking the top node is enough: scans step from sibling to sibling by end, so they pass
        // over its descendants too.
        nodes[previous].dead = true;
        Open open{at, 0, 0};
        // Rebuilds the name bits and element count from the direct children, so later fields or
        // elements continue the copied value instead of missing its existing members.
        for (uint32_t i = at + 1; i < nodes.size(); i = nodes[i].end) {
            open.names |= NameBit(_tape.Name(nodes[i]));
            ++open.elements;
        }
        _open.push_back(open);
    }

    CopyTape& _tape;
    bool _references;
    std::vector<Open> _open;
};

class TapeReader : public Visitor {
public:
    TapeReader(const CopyTape& tape, bool references) : _tape(tape), _references(references) {
        _open.push_back({0, 1});
    }

    bool IsReading() const override { return true; }
    // Looks the name up among the open object's live children. On false nothing is pushed, so
    // EndField may follow only a true result.
    bool BeginField(std::string_view name) override {
        Open& top = _open.back();
        if (top.node == None || Node(top.node).kind != TapeNode::Object) {
            return false;
        }
        // Fields are mostly read in the order they were written: look from the last one found on.
        const uint32_t first = top.node + 1;
        const uint32_t end = Node(top.node).end;
        // Searches from the hint to the end, then from the first child up to the hint. Fields at
        // nodes 1, 2 and 3 read in that order are each found at the first probe. The hint always
        // sits on a sibling boundary, so both scans stay aligned.
        uint32_t found = Find(name, top.hint, end);
        if (found == None) {
            found = Find(name, first, top.hint);
        }
        if (found == None) {
            return false;
        }
        top.hint = Node(found).end;
        _open.push_back({found, found + 1});
        return true;
    }
    void EndField() override { _open.pop_back(); }
    void BeginObject() override {}
    void EndObject() override {}
    // Returns the number of live elements, or 0 when the stored value is not a list, and sets the
    // cursor to element 0.
    size_t BeginList(size_t) override {
        Open& top = _open.back();
        if (top.node == None || Node(top.node).kind != TapeNode::Array) {
            return 0;
        }
        size_t n = 0;
        for (uint32_t i = top.node + 1; i < Node(top.node).end; i = Node(i).end) {
            n += Node(i).dead ? 0 : 1;
        }
        top.hint = top.node + 1;
        top.element = 0;
        return n;
    }
    void EndList() override {}
    // Walks on from the last element found, so reading in order takes one step per element instead
    // of a walk from the start. Asking for an earlier index restarts at the first child.
    void BeginElement(size_t index) override {
        Open& top = _open.back();
        uint32_t at = None;
        if (top.node != None && Node(top.node).kind == TapeNode::Array) {
            const uint32_t end = Node(top.node).end;
            uint32_t i = top.hint;
            size_t k = top.element;
            if (index < k) {
                i = top.node + 1;
                k = 0;
            }
            for (; i < end; i = Node(i).end) {
                if (Node(i).dead) {
                    continue;
                }
                if (k == index) {
                    at = i;
                    break;
                }
                ++k;
            }
            if (at != None) {
                top.hint = at;
                top.element = index;
            }
        }
        // A missing element is pushed as None, which keeps EndElement's pop balanced; Top then
        // yields a null node and plain values stay as they are.
        _open.push_back({at, at == None ? None : at + 1});
    }
    void EndElement() override { _open.pop_back(); }
    bool Present(bool) override { return Top().kind != TapeNode::Null; }

    void Value(bool& value) override {
        const TapeNode& n = Top();
        if (n.kind == TapeNode::Bool) {
            value = n.v.b;
        } else {
            Fallback(n, value);
        }
    }
    // The writer stores 32-bit and 64-bit integers under the same kind, hence the range test. A
    // stored 3000000000 fails it and goes to Fallback, where JsonReader logs a warning and keeps
    // the field's value.
    void Value(int32_t& value) override {
        const TapeNode& n = Top();
        if (n.kind == TapeNode::Int && n.v.i >= std::numeric_limits<int32_t>::min() &&
            n.v.i <= std::numeric_limits<int32_t>::max()) {
            value = static_cast<int32_t>(n.v.i);
        } else {
            Fallback(n, value);
        }
    }
    void Value(int64_t& value) override {
        const TapeNode& n = Top();
        if (n.kind == TapeNode::Int) {
            value = n.v.i;
        } else {
            Fallback(n, value);
        }
    }
    void Value(uint64_t& value) override {
        const TapeNode& n = Top();
        if (n.kind == TapeNode::UInt) {
            value = n.v.u;
        } else {
            Fallback(n, value);
        }
    }
    // Infinities and NaN pass straight through; a finite value beyond the float range, such as
    // 1e39, goes to Fallback and leaves the field unchanged.
    void Value(float& value) override {
        const TapeNode& n = Top();
        if (n.kind == TapeNode::Float &&
            (!std::isfinite(n.v.d) ||
             std::fabs(n.v.d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
            value = static_cast<float>(n.v.d);
        } else {
            Fallback(n, value);
        }
    }
    void Value(double& value) override {
        const TapeNode& n = Top();
        if (n.kind == TapeNode::Float) {
            value = n.v.d;
        } else {
            Fallback(n, value);
        }
    }
    // No conversion from other kinds, matching JsonReader, which also accepts only strings here.
    void Value(std::string& value) override {
        const TapeNode& n = Top();
        if (n.kind == TapeNode::String) {
            value = _tape.strings[n.v.index];
        }
    }
    std::string TypeName(const std::string&) override {
        const Open& top = _open.back();
        if (top.node != None && Node(top.node).kind == TapeNode::Object) {
            uint32_t at = Find("$type", top.node + 1, Node(top.node).end);
            if (at != None && Node(at).kind == TapeNode::String) {
                return _tape.strings[Node(at).v.index];
            }
        }
        return {};
    }
    // Unlike numbers, a reference is overwritten whatever the node holds. It becomes none for
    // null, for another kind, and for a component that could not be recreated, whose entry in
    // copies is still null.
    void Reference(RefBase& ref) override {
        const TapeNode& n = Top();
        Object* object = nullptr;
        if (_references && n.kind == TapeNode::RefIn) {
            object = n.v.index < _tape.copies->size() ? (*_tape.copies)[n.v.index] : nullptr;
        } else if (_references && n.kind == TapeNode::RefOut) {
            object = _tape.external[n.v.index]->object;
        }
        ref.Reset(object);
    }
    bool AssetReference(std::shared_ptr<Asset>& asset, Type) override {
        if (!_references) {
            return false;
        }
        const TapeNode& n = Top();
        asset = n.kind == TapeNode::Asset ? _tape.assets[n.v.index] : nullptr;
        return true;
    }

private:
    static constexpr uint32_t None = UINT32_MAX;
    struct Open {
        uint32_t node;
        uint32_t hint;      // where to look for the next field or element
        size_t element = 0; // the element at hint
    };
    const TapeNode& Node(uint32_t at) const { return _tape.nodes[at]; }
    const TapeNode& Top() const {
        static const TapeNode none;
        uint32_t at = _open.back().node;
        return at == None ? none : _tape.nodes[at];
    }
    uint32_t Find(std::string_view name, uint32_t from, uint32_t to) const {
        for (uint32_t i = from; i < to; i = Node(i).end) {
            const TapeNode& n = Node(i);
            if (!n.dead && n.nameSize == name.size() && _tape.Name(n) == name) {
                return i;
            }
        }
        return None;
    }
    // A stored value of another kind reads as the serializer's reader would read it.
    template <class T> void Fallback(const TapeNode& n, T& value) {
        nlohmann::json stored;
        switch (n.kind) {
        case TapeNode::Bool:
            stored = n.v.b;
            break;
        case TapeNode::Int:
            stored = n.v.i;
            break;
        case TapeNode::UInt:
            stored = n.v.u;
            break;
        case TapeNode::Float:
            stored = n.v.d;
            break;
        case TapeNode::String:
            stored = _tape.strings[n.v.index];
            break;
        default:
            return; // null, objects, lists and references hold no number
        }
        JsonReader reader(stored);
        reader.Value(value);
    }

    const CopyTape& _tape;
    bool _references;
    std::vector<Open> _open;
};

// Lists parents before their children, with the starting object first. Instantiate relies on both:
// a child's parent copy must already exist, and copies[0] must be the clone's root.
void Collect(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->GetTransform()->Children()) {
        Collect(c->GetGameObject(), out);
    }
}

} // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original || original->IsDestroyed()) {
        Log::Error("Instantiate: the original object is none or destroyed");
        return nullptr;
    }
    Runtime& rt = Runtime::Get();
    // The list is complete before anything is created, so a parent that lies inside the original's
    // own subtree does not make the copy include itself.
    std::vector<GameObject*> sources;
    Collect(original, sources);

    // Every original object and component by its place; the copies take the same places.
    std::unordered_map<Object*, size_t> originalIndex;
    std::vector<Object*> copies;
    size_t count = 0;
    for (GameObject* o : sources) {
        count += 1 + o->Components().size();
    }
    originalIndex.reserve(count);
    for (GameObject* o : sources) {
        // The size is read before the insertion, so it is the next free place. A root with two
        // components takes 0, 1 and 2, and the next object gets 3.
        originalIndex.emplace(o, originalIndex.size());
        for (auto& c : o->Components()) {
            originalIndex.emplace(c.get(), originalIndex.size());
        }
    }
    copies.assign(count, nullptr);

    // Objects created outside a build wake at once; inside one they wait, so no copy wakes with
    // its fields still unset.
    rt.BeginBuild();
    // Build the copied tree with the same components, then copy fields once every copy exists.
    std::vector<std::pair<Component*, Component*>> pairs;
    pairs.reserve(count - sources.size());
    for (GameObject* src : sources) {
        Transform* copyParent =
            src == original ? parent
                            : static_cast<GameObject*>(copies[originalIndex[src->Parent()]])->GetTransform();
        // Recreates the original's own Transform type so that a subtype is kept; a plain Transform
        // is used when the factory gives none.
        std::unique_ptr<Transform> t(
            dynamic_cast<Transform*>(Type::FromObject(*src->GetTransform()).Create()));
        if (!t) {
            t = std::make_unique<Transform>();
        }
        GameObject* dst =
            rt.NewObject(src == original ? src->Name() + "(Clone)" : src->Name(), copyParent, std::move(t));
        copies[originalIndex[src]] = dst;
        pairs.emplace_back(src->GetTransform(), dst->GetTransform());
        copies[originalIndex[src->GetTransform()]] = dst->GetTransform();
        for (auto& c : src->Components()) {
            // The new object already received its Transform from NewObject and was paired above;
            // adding it here would give it a second one.
            if (c.get() == src->GetTransform()) {
                continue;
            }
            Type type = Type::FromObject(*c);
            Component* made = type ? dst->AddComponent(type) : nullptr;
            if (!made) {
                Log::Error("Instantiate: component '" + std::string(typeid(*c).name()) +
                           "' is not a registered type with a factory; it is left out of the copy");
                continue;
            }
            copies[originalIndex[c.get()]] = made;
            pairs.emplace_back(c.get(), made);
        }
    }
    CopyTape tape;
    tape.originalIndex = &originalIndex;
    tape.copies = &copies;
    for (auto& [src, dst] : pairs) {
        TapeWriter writer(tape, true);
        writer.BeginObject();
        src->Reflect(writer);
        writer.Finish();
        // Reads while the tape still holds this original's fields; the next TapeWriter wipes them.
        TapeReader reader(tape, true);
        dst->Reflect(reader);
    }
    // The objects' own fields (active flag, layer, tag) go in a separate pass without references.
    // The mark for surviving scene loads is not reflected, so this pass does not carry it over.
    for (GameObject* src : sources) {
        auto* dst = static_cast<GameObject*>(copies[originalIndex[src]]);
        TapeWriter writer(tape, false);
        Visit(writer, *src);
        writer.Finish();
        TapeReader reader(tape, false);
        Visit(reader, *dst);
        dst->SetName(src == original ? src->Name() + "(Clone)" : src->Name());
    }
    rt.EndBuild();
    return static_cast<GameObject*>(copies[0]);
}

} // namespace engine
