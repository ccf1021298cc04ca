/*
 * Keeps modules keyed by class, at most one per class.
 */
#include "framework/modules/advertising/AdNetwork.h"

namespace framework::modules::advertising {

void AdNetwork::AddModule(std::shared_ptr<IAdNetworkModule> module) {
    if (!module) {
        return;
    }
    const IAdNetworkModule& instance = *module;
    // try_emplace leaves an existing entry alone, so a second module of the same class is ignored.
    _modules.try_emplace(std::type_index(typeid(instance)), std::move(module));
}

void AdNetwork::RemoveModule(const std::shared_ptr<IAdNetworkModule>& module) {
    if (!module) {
        return;
    }
    const IAdNetworkModule& instance = *module;
    // Erases by class, not by pointer: another instance of the same class removes the stored one.
    _modules.erase(std::type_index(typeid(instance)));
}

std::shared_ptr<IAdNetworkModule> AdNetwork::GetModule(std::type_index moduleClass) const {
    auto it = _modules.find(moduleClass);
    return it == _modules.end() ? nullptr : it->second;
}

} // namespace framework::modules::advertising
