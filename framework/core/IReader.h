#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/Reflect.h"
#include "engine/data/ObjectSerializer.h"

namespace framework::core {

// Reads whole objects from files. Each reader implements either the typed or the untyped read
// and throws std::logic_error("not implemented") from the other.
class IReader {
public:
    virtual ~IReader() = default;

    // The file's object as an M, or nothing (missing file, read or decode error, another shape).
    // For a pointer type M a null result also counts as nothing.
    template <class M> std::optional<M> Read(const std::string& path) {
        std::optional<M> result;
        ReadRequest request = [&result](std::span<const uint8_t> bytes, engine::data::ObjectFormat format) {
            M value{};
            if (!engine::data::ObjectSerializer().Read(bytes, format, value)) {
                return false;
            }
            if constexpr (requires { typename M::element_type; }) {
                if (!value) {
                    return false;
                }
            }
            result = std::move(value);
            return true;
        };
        if (!ReadObject(request, path)) {
            return std::nullopt;
        }
        return result;
    }

    // The file's object, or none.
    virtual std::shared_ptr<engine::Reflectable> Read(const std::string& path) = 0;

protected:
    // Decodes the file's bytes in the given format; false when they are not an M.
    using ReadRequest = std::function<bool(std::span<const uint8_t>, engine::data::ObjectFormat)>;
    virtual bool ReadObject(const ReadRequest& request, const std::string& path) = 0;
};

} // namespace framework::core
