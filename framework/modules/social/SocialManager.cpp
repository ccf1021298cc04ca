/*
 * Keeps one social network per concrete class, together with the setting that holds the rate
 * links. Networks are keyed by the typeid of the object itself, so a lookup must name that class
 * and not a base or interface of it. Initialize can replace the whole registry,
 * RegisterSocialNetwork adds to it, and InitializeSocialNetworks starts what it holds at that
 * moment.
 */
#include "framework/modules/social/SocialManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace framework::modules::social {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its text with malloc, so the text is copied into name before it is
    // freed. On failure the raw type name is used, and free accepts null.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

} // namespace

std::string SocialManager::RateUrl() const {
    if (!_socialSetting) {
        return "";
    }
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::Android:
        return _socialSetting->androidRateUrl;
    case engine::RuntimePlatform::IPhone:
        return _socialSetting->iosRateUrl;
    default:
        return "";
    }
}

void SocialManager::Initialize(std::shared_ptr<SocialSetting> setting,
                               const std::vector<std::shared_ptr<ISocialNetwork>>& socialNetworks) {
    if (!socialNetworks.empty()) {
        // Filled aside, so that a refused list leaves the current registry as it was. Null entries
        // are passed over.
        engine::OrderedMap<std::type_index, std::shared_ptr<ISocialNetwork>> built;
        for (const auto& network : socialNetworks) {
            if (network && !built.TryAdd(typeid(*network), network)) {
                engine::Log::Error("SocialManager - two social networks of one type: " +
                                   TypeName(typeid(*network)));
                return;
            }
        }
        _socialNetworkds = std::move(built);
    }
    _socialSetting = std::move(setting);
}

void SocialManager::InitializeSocialNetworks() {
    // A copy, so that a network may register or remove others from its own Initialize without
    // upsetting the loop. One added meanwhile is not initialized in this pass.
    std::vector<std::shared_ptr<ISocialNetwork>> networks;
    for (const auto& [type, network] : _socialNetworkds) {
        networks.push_back(network);
    }
    for (const auto& network : networks) {
        network->Initialize();
    }
}

void SocialManager::RegisterSocialNetwork(std::shared_ptr<ISocialNetwork> socialNetwork) {
    if (!socialNetwork) {
        return;
    }
    // Read first, because the move below leaves socialNetwork empty.
    std::type_index type = typeid(*socialNetwork);
    _socialNetworkds.TryAdd(type, std::move(socialNetwork));
}

std::shared_ptr<ISocialNetwork> SocialManager::GetSocialNetwork(std::type_index type) const {
    const auto* found = _socialNetworkds.TryGet(type);
    return found ? *found : nullptr;
}

} // namespace framework::modules::social
