/*
 * Simulates an asynchronous service start on one static State: a start stores its options, waits a
 * tick, then either throws or marks the services as initialized.
 */
#include "engine/services/RemoteServices.h"

#include <stdexcept>

namespace engine::services {
namespace {

struct State {
    bool initialized = false;
    InitializationOptions lastOptions;
    std::string failure;
};

State& GetState() {
    static State state;
    return state;
}

} // namespace

engine::Task<> RemoteServices::InitializeAsync(InitializationOptions options) {
    GetState().lastOptions = options;
    co_await engine::NextTick();
    // Read after the wait, so a failure set or cleared during it still counts. Throwing leaves the
    // flag alone, so it stays true after an earlier success.
    if (!GetState().failure.empty()) {
        throw std::runtime_error(GetState().failure);
    }
    GetState().initialized = true;
}

bool RemoteServices::IsInitialized() {
    return GetState().initialized;
}

const InitializationOptions& RemoteServices::LastOptions() {
    return GetState().lastOptions;
}

void RemoteServices::SetSimulatedFailure(std::string message) {
    GetState().failure = std::move(message);
}

void RemoteServices::ResetState() {
    GetState() = State{};
}

} // namespace engine::services
