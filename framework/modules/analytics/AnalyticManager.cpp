/*
 * Keeps analytics back ends in an ordered map keyed by their runtime type and forwards log calls
 * to them. Initialize and RegisterAnalyticNetwork fill the map, InitializeAnalyticNetworks starts
 * the back ends, and the Log methods pass a call on, looping over the copy from Networks() and not
 * over the map. Consent is checked in the Log methods but not in InitializeAnalyticNetworks, so
 * the caller of that one has to check it.
 */
#include "framework/modules/analytics/AnalyticManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/core/PrivacyManager.h"

namespace framework::modules::analytics {
namespace {

// Gives the demangled class name for log messages, or the raw name when demangling fails.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // __cxa_demangle allocates its result with malloc; it is released only after the text was
    // copied into name. Freeing null is allowed.
    std::free(readable);
    return name;
}

} // namespace

void AnalyticManager::Initialize(const std::vector<std::shared_ptr<IAnalyticNetwork>>& networks) {
    if (networks.empty()) {
        return;
    }
    // Built aside and moved in at the end, so a refused list leaves the current registry
    // untouched. Null entries are skipped, which means a list of nothing but nulls empties the
    // registry.
    engine::OrderedMap<std::type_index, std::shared_ptr<IAnalyticNetwork>> built;
    for (const auto& network : networks) {
        if (!network) {
            continue;
        }
        if (!built.TryAdd(typeid(*network), network)) {
            engine::Log::Error("AnalyticManager - two analytics networks of one type: " +
                               TypeName(typeid(*network)));
            return;
        }
    }
    _analyticNetworks = std::move(built);
}

void AnalyticManager::InitializeAnalyticNetworks() {
    for (const auto& network : Networks()) {
        network->Initialize();
    }
}

void AnalyticManager::RegisterAnalyticNetwork(std::shared_ptr<IAnalyticNetwork> analyticNetwork) {
    if (!analyticNetwork) {
        return;
    }
    // The key is read before the pointer is moved from; within one call the argument order is
    // unspecified, and typeid could meet an empty pointer.
    std::type_index type = typeid(*analyticNetwork);
    _analyticNetworks.TryAdd(type, std::move(analyticNetwork));
}

void AnalyticManager::RemoveAnalyticNetwork(std::type_index type) {
    _analyticNetworks.Remove(type);
}

std::shared_ptr<IAnalyticNetwork> AnalyticManager::GetAnalyticNetwork(std::type_index type) const {
    const auto* found = _analyticNetworks.TryGet(type);
    return found ? *found : nullptr;
}

void AnalyticManager::LogScreen(const std::string& screenName, const AnalyticArguments& arguments) {
    if (!core::PrivacyManager::IsEnableGDPR()) {
        return;
    }
    for (const auto& network : Networks()) {
        network->LogScreen(screenName, arguments);
    }
}

void AnalyticManager::LogEvent(const std::string& eventName,
                               const std::vector<AnalyticParameter>& paremeters) {
    if (!core::PrivacyManager::IsEnableGDPR()) {
        return;
    }
    for (const auto& network : Networks()) {
        network->LogEvent(eventName, paremeters);
    }
}

void AnalyticManager::LogException(const std::string& exceptionDescription, bool isFatal,
                                   const AnalyticArguments& arguments) {
    if (!core::PrivacyManager::IsEnableGDPR()) {
        return;
    }
    for (const auto& network : Networks()) {
        network->LogException(exceptionDescription, isFatal, arguments);
    }
}

// The copied shared pointers keep a back end alive until the loop ends, so one that is removed
// during a fan-out still receives that call.
std::vector<std::shared_ptr<IAnalyticNetwork>> AnalyticManager::Networks() const {
    std::vector<std::shared_ptr<IAnalyticNetwork>> networks;
    networks.reserve(_analyticNetworks.size());
    for (const auto& [type, network] : _analyticNetworks) {
        networks.push_back(network);
    }
    return networks;
}

} // namespace framework::modules::analytics
