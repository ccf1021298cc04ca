#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/services/InitializationOptions.h"

namespace engine::services {

// The platform's remote-services start, which the in-app purchase service needs first. There is
// no remote back end here: the start completes on the next tick, or fails with the message set by
// SetSimulatedFailure.
class RemoteServices {
public:
    // Completes a tick later; throws std::runtime_error when a failure is simulated.
    static engine::Task<> InitializeAsync(InitializationOptions options);

    static bool IsInitialized();
    // The options of the last start.
    static const InitializationOptions& LastOptions();
    // An empty message lets the start succeed again.
    static void SetSimulatedFailure(std::string message);
    static void ResetState();
};

} // namespace engine::services
