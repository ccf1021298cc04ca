#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"

namespace engine {

class Visitor;
class RefBase;
class Asset;

// Anything whose fields can be visited: components, data assets, records, saved data.
class Reflectable {
public:
    virtual ~Reflectable() = default;
    // Visits every persistent field with visitor.Field("name", field). Bases call their base first.
    virtual void Reflect(Visitor& visitor) {}
};

// One walk over an object's fields, either reading into them or writing them out.
// Data loading, Instantiate and the serializer all go through this.
class Visitor {
public:
    virtual ~Visitor() = default;
    virtual bool IsReading() const = 0;

    // Reading: false when the field is absent, so the field keeps its value.
    virtual bool BeginField(std::string_view name) = 0;
    virtual void EndField() = 0;
    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    // Writing passes the element count; reading returns the stored one.
    virtual size_t BeginList(size_t count) = 0;
    virtual void EndList() = 0;
    // Each list element is visited between these.
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    // Optional values and pointers: writing passes presence, reading returns it.
    virtual bool Present(bool present) = 0;

    virtual void Value(bool& value) = 0;
    virtual void Value(int32_t& value) = 0;
    virtual void Value(int64_t& value) = 0;
    virtual void Value(uint64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;

    // The concrete type of a polymorphic object, inside its BeginObject. Reading returns the stored name.
    virtual std::string TypeName(const std::string& name) = 0;
    // A weak reference to an engine object. Visitors that cannot express it write none.
    virtual void Reference(RefBase& ref) = 0;
    // A reference to a shared data asset by its name. Returns false to have it stored inline instead.
    virtual bool AssetReference(std::shared_ptr<Asset>& asset, Type expected) { return false; }

    template <class T> void Field(std::string_view name, T& value);
};

template <class T> void Visit(Visitor& v, T& value);

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T> struct IsOrderedMap : std::false_type {};
template <class K, class V> struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

template <class M> void VisitMap(Visitor& v, M& map) {
    using K = std::remove_const_t<typename M::value_type::first_type>;
    using V = typename M::value_type::second_type;
    if (v.IsReading()) {
        size_t n = v.BeginList(0);
        map.clear();
        for (size_t i = 0; i < n; ++i) {
            K key{};
            V value{};
            v.BeginElement(i);
            v.BeginObject();
            v.Field("key", key);
            v.Field("value", value);
            v.EndObject();
            v.EndElement();
            if constexpr (IsOrderedMap<M>::value) {
                map.Append(std::move(key), std::move(value));
            } else {
                map.emplace(std::move(key), std::move(value));
            }
        }
    } else {
        v.BeginList(map.size());
        size_t i = 0;
        for (auto& [key, value] : map) {
            K k = key;
            v.BeginElement(i++);
            v.BeginObject();
            v.Field("key", k);
            v.Field("value", value);
            v.EndObject();
            v.EndElement();
        }
    }
    v.EndList();
}

std::shared_ptr<Reflectable> CreateShared(Type type);

} // namespace detail

void VisitType(Visitor& v, Type& type);

template <class T> void Visit(Visitor& v, T& value) {
    using D = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int32_t> || std::is_same_v<D, int64_t> ||
                  std::is_same_v<D, uint64_t> || std::is_same_v<D, float> || std::is_same_v<D, double> ||
                  std::is_same_v<D, std::string>) {
        v.Value(value);
    } else if constexpr (std::is_enum_v<D>) {
        int32_t raw = static_cast<int32_t>(value);
        v.Value(raw);
        value = static_cast<D>(raw);
    } else if constexpr (std::is_same_v<D, Type>) {
        VisitType(v, value);
    } else if constexpr (std::is_base_of_v<RefBase, D>) {
        v.Reference(value);
    } else if constexpr (detail::IsVector<D>::value) {
        size_t n = v.BeginList(value.size());
        if (v.IsReading()) {
            value.clear();
            value.resize(n);
        }
        for (size_t i = 0; i < value.size(); ++i) {
            v.BeginElement(i);
            if constexpr (std::is_same_v<typename D::value_type, bool>) {
                bool b = value[i];
                Visit(v, b);
                value[i] = b;
            } else {
                Visit(v, value[i]);
            }
            v.EndElement();
        }
        v.EndList();
    } else if constexpr (detail::IsOptional<D>::value) {
        if (v.Present(value.has_value())) {
            if (!value) {
                value.emplace();
            }
            Visit(v, *value);
        } else {
            value.reset();
        }
    } else if constexpr (detail::IsMap<D>::value || detail::IsOrderedMap<D>::value) {
        detail::VisitMap(v, value);
    } else if constexpr (detail::IsSharedPtr<D>::value) {
        using E = typename D::element_type;
        if constexpr (std::is_base_of_v<Asset, E>) {
            std::shared_ptr<Asset> asset = std::static_pointer_cast<Asset>(value);
            if (v.AssetReference(asset, Type::Of<E>())) {
                value = std::dynamic_pointer_cast<E>(asset);
                return;
            }
        }
        if (!v.Present(value != nullptr)) {
            value.reset();
            return;
        }
        v.BeginObject();
        if (v.IsReading()) {
            // Data without a type name (a server's reply) gets the declared type; a named type must
            // derive from it (any registered type will do for a plain Reflectable).
            std::string stored = v.TypeName("");
            Type type = stored.empty() ? Type::Of<E>() : Type::FromName(stored);
            value.reset();
            if (type && (std::is_same_v<E, Reflectable> || type.IsA(Type::Of<E>()))) {
                value = std::dynamic_pointer_cast<E>(detail::CreateShared(type));
            }
            if (value) {
                value->Reflect(v); // an unknown type reads as none and its fields are skipped
            }
        } else {
            v.TypeName(Type::FromObject(*value).FullName());
            value->Reflect(v);
        }
        v.EndObject();
    } else if constexpr (std::is_base_of_v<Reflectable, D>) {
        v.BeginObject();
        value.Reflect(v);
        v.EndObject();
    } else if constexpr (requires(Visitor& vv, D& d) { ReflectFields(vv, d); }) {
        // Plain value types (vectors, colours) reflect through a free function found by lookup.
        v.BeginObject();
        ReflectFields(v, value);
        v.EndObject();
    } else {
        static_assert(sizeof(D) == 0, "type cannot be reflected");
    }
}

template <class T> void Visitor::Field(std::string_view name, T& value) {
    if (BeginField(name)) {
        Visit(*this, value);
        EndField();
    }
}

} // namespace engine
