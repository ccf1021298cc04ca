#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetReferenceHooks.h"

namespace engine::data {

// The three encodings of a serialized object graph, by their stored numbers.
enum class ObjectFormat : int32_t { Binary = 0, Json = 1, Nodes = 2 };

// Writes an object graph and reads back what it wrote. The graph goes through Reflect into a JSON
// tree, wrapped as {"version": 1, "type": root type, "data": tree}, and is then encoded as CBOR
// (Binary), UTF-8 JSON text (Json) or MessagePack (Nodes).
//
// Every object held through a std::shared_ptr carries its concrete type's full name, and reading
// constructs only registered types that derive from the declared one: an unknown name reads as
// none (a closed registry; the bytes never choose what gets built). Type values are stored by full
// name. A shared object reached twice is written twice and read back as two objects. Asset
// references go by name through the asset database (see AssetReferenceHooks).
//
// Damaged or foreign bytes give a failed read, never an exception: input is depth-checked before
// it is decoded, and a root whose stored type differs from the target's is refused.
class ObjectSerializer {
public:
    static constexpr int Version = 1;
    // Deeper input is refused before decoding (the decoders recurse per level).
    static constexpr int MaxDepth = 256;

    explicit ObjectSerializer(const AssetDatabase* assets = &AssetDatabase::Shared()) : _assets(assets) {}

    // The encoded bytes; none when the value could not be written.
    template <class T> std::optional<std::vector<uint8_t>> Write(T& value, ObjectFormat format) const {
        try {
            AssetReferenceHooks hooks(_assets);
            engine::JsonWriter writer(&hooks);
            engine::Visit(writer, value);
            return Encode(MakeEnvelope(RootTypeName(value), writer.Take()), format);
        } catch (const std::exception& error) {
            engine::Log::Exception(error);
            return std::nullopt;
        }
    }

    // Reads into `out`; false (with `out` possibly half filled) when the bytes are not a graph of
    // this shape in this format.
    template <class T> bool Read(std::span<const uint8_t> bytes, ObjectFormat format, T& out) const {
        try {
            std::optional<nlohmann::json> envelope = Decode(bytes, format);
            if (!envelope) {
                return false;
            }
            const nlohmann::json* data = OpenEnvelope(*envelope, RootTypeName(out));
            if (!data || !ShapeFits<T>(*data)) {
                return false;
            }
            AssetReferenceHooks hooks(_assets);
            engine::JsonReader reader(*data, &hooks);
            engine::Visit(reader, out);
            return true;
        } catch (const std::exception& error) {
            engine::Log::Exception(error);
            return false;
        }
    }

    // A polymorphic root: none when the bytes are unreadable or name a type that is unknown or not a T.
    template <class T>
    std::shared_ptr<T> ReadShared(std::span<const uint8_t> bytes, ObjectFormat format) const {
        std::shared_ptr<T> result;
        return Read(bytes, format, result) ? result : nullptr;
    }

    // The encoding steps on their own.
    static std::optional<std::vector<uint8_t>> Encode(const nlohmann::json& tree, ObjectFormat format);
    static std::optional<nlohmann::json> Decode(std::span<const uint8_t> bytes, ObjectFormat format);

private:
    template <class T> static std::string RootTypeName(T& value) {
        if constexpr (std::is_base_of_v<engine::Reflectable, T>) {
            return engine::Type::FromObject(value).FullName();
        } else {
            return {};
        }
    }

    // Catches a file of one kind read as another (a number where a text is expected, ...).
    template <class T> static bool ShapeFits(const nlohmann::json& data) {
        if constexpr (std::is_same_v<T, std::string>) {
            return data.is_string();
        } else if constexpr (std::is_same_v<T, bool>) {
            return data.is_boolean();
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return data.is_number();
        } else if constexpr (std::is_base_of_v<engine::Reflectable, T>) {
            return data.is_object() || data.is_null();
        } else {
            return true;
        }
    }

    static nlohmann::json MakeEnvelope(const std::string& rootType, nlohmann::json data);
    static const nlohmann::json* OpenEnvelope(const nlohmann::json& envelope, const std::string& rootType);

    const AssetDatabase* _assets;
};

} // namespace engine::data
