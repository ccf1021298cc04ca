// Date-time texts read back from the preference store and from replies, and stored file times. A text that
// parses writes out as a text that parses to the same moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/os/DateTime.h"

using engine::os::DateTime;
using engine::os::DateTimeKind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Utc}) {
        if (auto device = DateTime::ParseDevice(text, kind)) {
            auto again = DateTime::ParseDevice(device->ToString(), kind);
            if (!again || *again != *device) {
                std::abort();
            }
        }
    }
    if (auto invariant = DateTime::ParseInvariant(text)) {
        // A local result depends on the zone's rules; UTC and unspecified values must come back exactly.
        if (invariant->Kind() != DateTimeKind::Local) {
            auto again = DateTime::ParseInvariant(invariant->ToInvariantString());
            if (!again || *again != *invariant || again->Kind() != invariant->Kind()) {
                std::abort();
            }
        }
    }
    DateTime parsed;
    if (DateTime::TryParse(text, parsed) != DateTime::Parse(text).has_value()) {
        std::abort();
    }
    if (size >= sizeof(int64_t)) {
        int64_t fileTime = 0;
        std::memcpy(&fileTime, data, sizeof fileTime);
        DateTime utc = DateTime::FromFileTimeUtc(fileTime);
        (void)utc.ToFileTimeUtc();
        (void)utc.ToInvariantString();
        DateTime local = DateTime::FromFileTime(fileTime);
        (void)local.ToFileTime();
        (void)local.ToString();
    }
    return 0;
}
