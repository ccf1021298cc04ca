/*
 * Connects the reflection walk to nlohmann JSON: one visitor turns Visitor calls into writes on a
 * JSON tree, the other answers the same calls from an existing tree. Both keep a stack of node
 * pointers whose last entry is the value being visited, so Begin and End calls must stay paired.
 * Optional hooks decide how engine references and shared assets are stored. ToJson and FromJson
 * wrap this up: they build a visitor, run Visit over the value and, when writing, move the
 * finished tree out.
 */
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"

namespace engine {

class Object;

// How references to engine objects and assets become JSON and back. The default writes none.
class JsonReferenceHooks {
public:
    virtual ~JsonReferenceHooks() = default;
    // The nullptr converts to a JSON null, not to an empty object.
    virtual nlohmann::json WriteReference(Object* object) { return nullptr; }
    virtual Object* ReadReference(const nlohmann::json& stored) { return nullptr; }
    // Returns false to store the asset inline.
    virtual bool WriteAsset(const std::shared_ptr<Asset>& asset, nlohmann::json& out) { return false; }
    virtual bool ReadAsset(const nlohmann::json& stored, Type expected, std::shared_ptr<Asset>& out) {
        return false;
    }
};

// Writes a reflected object into a JSON tree; polymorphic objects carry "$type".
class JsonWriter : public Visitor {
public:
    explicit JsonWriter(JsonReferenceHooks* hooks = nullptr);
    const nlohmann::json& Result() const { return _root; }
    // Leaves _root moved-from, so Result() no longer shows the written data; call this last.
    nlohmann::json Take() { return std::move(_root); }

    bool IsReading() const override { return false; }
    bool BeginField(std::string_view name) override;
    void EndField() override;
    void BeginObject() override;
    void EndObject() override {}
    size_t BeginList(size_t count) override;
    void EndList() override {}
    void BeginElement(size_t index) override;
    void EndElement() override;
    bool Present(bool present) override;
    // Assigning through Top() replaces the whole node, and the JSON type follows the C++ type: an
    // int32_t 3 is stored as an integer, a float 3 as a floating-point number.
    void Value(bool& value) override { *Top() = value; }
    void Value(int32_t& value) override { *Top() = value; }
    void Value(int64_t& value) override { *Top() = value; }
    void Value(uint64_t& value) override { *Top() = value; }
    void Value(float& value) override { *Top() = value; }
    void Value(double& value) override { *Top() = value; }
    void Value(std::string& value) override { *Top() = value; }
    std::string TypeName(const std::string& name) override;
    void Reference(RefBase& ref) override;
    bool AssetReference(std::shared_ptr<Asset>& asset, Type expected) override;

private:
    nlohmann::json* Top() { return _stack.back(); }
    nlohmann::json _root;
    // Raw pointers into the tree under _root. Growing a JSON array may move its elements, so a
    // pointer to an element must not be kept while its siblings are being added.
    std::vector<nlohmann::json*> _stack;
    JsonReferenceHooks* _hooks;
};

// Reads a JSON tree into a reflected object. Absent or mistyped fields keep their values.
class JsonReader : public Visitor {
public:
    // The reader holds pointers and no tree of its own, so root must outlive it; a temporary would
    // leave the stack dangling.
    explicit JsonReader(const nlohmann::json& root, JsonReferenceHooks* hooks = nullptr);

    bool IsReading() const override { return true; }
    bool BeginField(std::string_view name) override;
    void EndField() override;
    void BeginObject() override {}
    void EndObject() override {}
    size_t BeginList(size_t count) override;
    void EndList() override {}
    void BeginElement(size_t index) override;
    void EndElement() override;
    bool Present(bool present) override;
    void Value(bool& value) override;
    void Value(int32_t& value) override;
    void Value(int64_t& value) override;
    void Value(uint64_t& value) override;
    void Value(float& value) override;
    void Value(double& value) override;
    void Value(std::string& value) override;
    std::string TypeName(const std::string& name) override;
    void Reference(RefBase& ref) override;
    bool AssetReference(std::shared_ptr<Asset>& asset, Type expected) override;

private:
    const nlohmann::json* Top() const { return _stack.back(); }
    std::vector<const nlohmann::json*> _stack;
    JsonReferenceHooks* _hooks;
};

// Whole-object helpers.
template <class T> nlohmann::json ToJson(T& value, JsonReferenceHooks* hooks = nullptr) {
    JsonWriter writer(hooks);
    // Visit takes a mutable reference even when writing, because one walk serves both directions.
    Visit(writer, value);
    return writer.Take();
}
template <class T> void FromJson(const nlohmann::json& json, T& value, JsonReferenceHooks* hooks = nullptr) {
    JsonReader reader(json, hooks);
    Visit(reader, value);
}

} // namespace engine
