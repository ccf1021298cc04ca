/*
 * Converts models to and from JSON by walking one member list per model type. The first use of a
 * model's schema runs its Wire() with a Builder, which stores one type-erased field per listed
 * member; later reads and writes share that schema unchanged. ReadWire picks its branch by type at
 * compile time: for a model it pulls keys from the parser, finds each one's field, and the field
 * calls ReadWire again on the member. WriteWire recurses through the same fields into a JSON tree.
 * A failed read returns false up through the levels, and models and vectors add their key or index
 * to the error path.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/net/WireParser.h"
#include "game/net/WireTypes.h"

namespace game::net {

// A wire model lists its members once, in a static template:
//   template <class V> static void Wire(V& v) { v.Key("pet_id", &TurnMember::PetId); v.Client("Min",
//   &ValueModel::Min); }
// Key members are read from and written to their JSON key; Client members are the client's own, never read
// from a reply and written under their member name. The schema built from that list drives both directions.
template <class M> class WireSchema;

template <class M>
concept WireModel = requires(typename WireSchema<M>::Builder& builder) {
    M::Wire(builder);
};

using WireJson = nlohmann::ordered_json;

// Declared ahead because MemberField calls both before their definitions.
template <class T> bool ReadWire(WireParser& parser, T& value);
template <class T> void WriteWire(const T& value, WireJson& out);

template <class M> class WireSchema {
public:
    struct Field {
        virtual ~Field() = default;
        virtual bool Read(M& model, WireParser& parser) const = 0;
        virtual void Write(const M& model, WireJson& out) const = 0;
        // A view, not a copy: the characters passed to Key() or Client() must outlive the schema,
        // as string literals do.
        std::string_view name;
        bool client = false;
    };

    class Builder {
    public:
        explicit Builder(WireSchema& schema) : _schema(schema) {}
        template <class T> void Key(std::string_view key, T M::*member) { Add(key, member, false); }
        template <class T> void Client(std::string_view name, T M::*member) { Add(name, member, true); }

    private:
        template <class T> void Add(std::string_view name, T M::*member, bool client) {
            auto field = std::make_unique<MemberField<T>>(member);
            field->name = name;
            field->client = client;
            _schema._fields.push_back(std::move(field));
        }
        WireSchema& _schema;
    };

    // Built on first use, once even when threads race for it. Building only records member
    // pointers and reads no other schema, so models may refer to themselves or to each other.
    static const WireSchema& Get() {
        static const WireSchema schema;
        return schema;
    }

    // The member read from this key; the search starts after the last hit, since replies keep one key order.
    const Field* Find(std::string_view key, std::size_t& hint) const {
        std::size_t count = _fields.size();
        for (std::size_t n = 0; n < count; ++n) {
            // Wraps round without a modulo: with 4 fields and hint 3, n = 0 gives 3 and n = 1
            // gives 3 + 1 - 4 = 0. This relies on hint staying below count, which the update after
            // a hit keeps.
            std::size_t i = hint + n < count ? hint + n : hint + n - count;
            const Field& field = *_fields[i];
            if (!field.client && field.name.size() == key.size() &&
                std::memcmp(field.name.data(), key.data(), key.size()) == 0) {
                hint = i + 1 < count ? i + 1 : 0;
                return &field;
            }
        }
        // A miss leaves hint alone, so an unknown key in a reply doesn't disturb the search for
        // the next known one.
        return nullptr;
    }

    const std::vector<std::unique_ptr<Field>>& Fields() const { return _fields; }

private:
    // Keeps the member's type T behind the virtual calls, so a list of plain Field pointers still
    // reaches the matching ReadWire and WriteWire.
    template <class T> struct MemberField : Field {
        explicit MemberField(T M::*m) : member(m) {}
        bool Read(M& model, WireParser& parser) const override { return ReadWire(parser, model.*member); }
        void Write(const M& model, WireJson& out) const override { WriteWire(model.*member, out); }
        T M::*member;
    };

    WireSchema() {
        Builder builder(*this);
        M::Wire(builder);
    }

    // In the order Wire() lists them, which sets both the order of written keys and how well
    // Find's hint works.
    std::vector<std::unique_ptr<Field>> _fields;
};

namespace detail {
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
} // namespace detail

// Reads one value into a member. Nulls clear texts, objects and lists; a value of the wrong JSON type fails.
template <class T> bool ReadWire(WireParser& parser, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return parser.ReadBool(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return parser.ReadInt32(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return parser.ReadInt64(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return parser.ReadDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return parser.ReadString(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::int32_t raw = 0;
        if (!parser.ReadInt32(raw)) {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (parser.Peek() == WireParser::Kind::Null) {
            value.reset();
            return parser.ReadNull();
        }
        typename T::value_type inner{};
        if (!ReadWire(parser, inner)) {
            return false;
        }
        value = std::move(inner);
        return true;
    } else if constexpr (detail::IsShared<T>::value) {
        using E = typename T::element_type;
        if (parser.Peek() == WireParser::Kind::Null) {
            value.reset();
            return parser.ReadNull();
        }
        // Decoded into a new object and stored only on success: a failure keeps the old pointer,
        // and others holding the old object never see it change.
        auto fresh = std::make_shared<E>();
        if (!ReadWire(parser, *fresh)) {
            return false;
        }
        value = std::move(fresh);
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!parser.BeginArray()) {
            return false;
        }
        // Cleared only once the array has opened, so a value of another type leaves the old
        // elements, and a key that occurs twice replaces the list instead of appending to it.
        value.clear();
        std::size_t index = 0;
        while (parser.NextElement()) {
            value.emplace_back();
            if (!ReadWire(parser, value.back())) {
                // Added while unwinding, innermost first: if sender fails in the fourth turn,
                // "sender" is recorded, then 3, then "turns", which Error() shows as
                // turns[3].sender.
                parser.AddContext(index);
                return false;
            }
            ++index;
        }
        return !parser.Failed();
    } else if constexpr (WireModel<T>) {
        const WireSchema<T>& schema = WireSchema<T>::Get();
        if (!parser.BeginObject()) {
            return false;
        }
        std::string_view key;
        std::size_t hint = 0;
        while (parser.NextKey(key)) {
            const auto* field = schema.Find(key, hint);
            // Unknown keys and Client names have no field here; their value must still be
            // consumed, or the next NextKey() would start in the middle of it.
            bool ok = field ? field->Read(value, parser) : parser.SkipValue();
            if (!ok) {
                parser.AddContext(key);
                return false;
            }
        }
        // NextKey() returns false both at the closing brace and on a syntax error; only Failed()
        // tells them apart. Members whose key never came keep their earlier values.
        return !parser.Failed();
    } else {
        static_assert(sizeof(T) == 0, "type cannot be read from the wire");
    }
}

// Writes one value; absent texts, objects and lists become null.
template <class T> void WriteWire(const T& value, WireJson& out) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                  std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::int32_t>(value);
    } else if constexpr (detail::IsOptional<T>::value || detail::IsShared<T>::value) {
        if (value) {
            WriteWire(*value, out);
        } else {
            out = nullptr;
        }
    } else if constexpr (detail::IsVector<T>::value) {
        // An empty vector thus becomes [], while a null pointer to one is handled in the branch
        // above and becomes null.
        out = WireJson::array();
        for (const auto& element : value) {
            WireJson item;
            WriteWire(element, item);
            out.push_back(std::move(item));
        }
    } else if constexpr (WireModel<T>) {
        out = WireJson::object();
        for (const auto& field : WireSchema<T>::Get().Fields()) {
            // Indexing creates the member before it is filled, so each field appears even when its
            // value is null. Client members are written too, although Find never matches them on
            // reading.
            field->Write(value, out[std::string(field->name)]);
        }
    } else {
        static_assert(sizeof(T) == 0, "type cannot be written to the wire");
    }
}

} // namespace game::net
