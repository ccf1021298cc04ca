#pragma once

#include <string>
#include <vector>

namespace engine::os {

// The device's unique identifier as sent to the account service: the machine id hashed (keyed BLAKE2b) with
// an application-specific salt, as 32 lower-case hex digits. The raw machine id never leaves this class. A
// machine without a readable machine id gets a random id kept in the data folder ("device_id.txt"), so the
// identifier stays the same across runs. Thread-safe.
class DeviceId {
public:
    static constexpr const char* DefaultSalt = "menagerie.device-id.v1";
    static constexpr const char* FallbackFileName = "device_id.txt";

    // Computed once, then cached.
    static std::string Get();

    // The files tried in order for the machine id (default: /etc/machine-id, /var/lib/dbus/machine-id).
    static void SetMachineIdFiles(std::vector<std::string> files);
    static void SetSalt(std::string salt);
    // Forgets the cached identifier and restores the default files and salt.
    static void Reset();
};

} // namespace engine::os
