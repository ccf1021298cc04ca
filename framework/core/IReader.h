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

// Why a read gave nothing, so a caller can tell a damaged file (set it aside) from one that could
// not be read this time (leave it where it is).
enum class ReadStatus {
    Read,    // the object was read
    Missing, // there is no file at the path
    Damaged, // the file was read but does not hold the expected object
    Failed   // the file is there but could not be read (permissions, an I/O error, not a file)
};

// Reads whole objects from files. Each reader implements either the typed or the untyped read
// and throws std::logic_error("not implemented") from the other.
class IReader {
public:
    virtual ~IReader() = default;

    // The file's object as an M, or nothing (missing file, read or decode error, another shape).
    // For a pointer type M a null result also counts as nothing. `status`, when given, says which.
    template <class M> std::optional<M> Read(const std::string& path, ReadStatus* status = nullptr) {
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
        ReadStatus outcome = ReadObject(request, path);
        if (outcome == ReadStatus::Read && !result) {
            outcome = ReadStatus::Damaged;
        }
        if (status) {
            *status = outcome;
        }
        if (outcome != ReadStatus::Read) {
            return std::nullopt;
        }
        return result;
    }

    // The file's object, or none.
    virtual std::shared_ptr<engine::Reflectable> Read(const std::string& path) = 0;

protected:
    // Decodes the file's bytes in the given format; false when they are not an M.
    using ReadRequest = std::function<bool(std::span<const uint8_t>, engine::data::ObjectFormat)>;
    // Reads the file's bytes and hands them to the request: Read when it took them, Damaged when it
    // refused them, Missing or Failed when there were no bytes to hand over.
    virtual ReadStatus ReadObject(const ReadRequest& request, const std::string& path) = 0;
};

} // namespace framework::core
