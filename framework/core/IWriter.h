#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/data/ObjectSerializer.h"

namespace framework::core {

// Writes whole objects to files, so the storage never touches a file format itself.
class IWriter {
public:
    virtual ~IWriter() = default;

    // Writes `data` to the file at `path` (a full path), replacing any file there. False when
    // nothing was written; the adapter itself reports nothing, the caller decides.
    template <class T> bool Write(T& data, const std::string& path) {
        WriteRequest request;
        request.encode = [&data](engine::data::ObjectFormat format) {
            return engine::data::ObjectSerializer().Write(data, format);
        };
        request.object = AsReflectable(data);
        return WriteObject(request, path);
    }

protected:
    struct WriteRequest {
        // The object graph in a serializer format; none when it cannot be written.
        std::function<std::optional<std::vector<uint8_t>>(engine::data::ObjectFormat)> encode;
        // The object itself when it is a reflected one (held directly or by pointer), else none.
        engine::Reflectable* object = nullptr;
    };
    virtual bool WriteObject(const WriteRequest& request, const std::string& path) = 0;

private:
    template <class T> static engine::Reflectable* AsReflectable(T& data) {
        if constexpr (std::is_base_of_v<engine::Reflectable, T>) {
            return &data;
        } else if constexpr (requires { typename T::element_type; }) {
            if constexpr (std::is_base_of_v<engine::Reflectable, typename T::element_type>) {
                return data.get();
            }
        }
        return nullptr;
    }
};

} // namespace framework::core
