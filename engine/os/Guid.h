#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::os {

// A 128-bit identifier. The text form is the 16 bytes in order as lower-case hex,
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
class Guid {
public:
    constexpr Guid() = default;
    constexpr explicit Guid(const std::array<uint8_t, 16>& bytes) : _bytes(bytes) {}

    // A random (version 4) identifier from the system's secure random source.
    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }
    // Accepts the 36-character form (any letter case, optionally in braces) and 32 bare hex digits.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid(); }
    const std::array<uint8_t, 16>& Bytes() const { return _bytes; }
    int Version() const { return _bytes[6] >> 4; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

} // namespace engine::os

template <> struct std::hash<engine::os::Guid> {
    size_t operator()(const engine::os::Guid& g) const noexcept {
        uint64_t h = 1469598103934665603ull;
        for (uint8_t b : g.Bytes()) {
            h = (h ^ b) * 1099511628211ull;
        }
        return static_cast<size_t>(h);
    }
};
