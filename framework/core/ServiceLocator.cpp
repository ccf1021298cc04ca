#include "framework/core/ServiceLocator.h"

namespace framework::core {
namespace {

using ServiceMap = std::unordered_map<std::type_index, ServiceLocator::ServiceInfo>;

// Created empty when the registry is first touched.
ServiceMap& GameSystem() {
    static ServiceMap* map = new ServiceMap(); // never destroyed: services may be looked up during exit
    return *map;
}

} // namespace

void ServiceLocator::ServiceInfo::Add(const std::string& systemId, Entry item) {
    if (IsUnique && !Systems.empty()) {
        return; // a unique type keeps its first service
    }
    Systems[systemId] = std::move(item);
}

void* ServiceLocator::ServiceInfo::Get(const std::string& systemId) const {
    auto it = Systems.find(systemId);
    return it == Systems.end() ? nullptr : it->second.Get();
}

bool ServiceLocator::ServiceInfo::Has(const std::string& systemId) const {
    return Systems.contains(systemId);
}

void ServiceLocator::ServiceInfo::Remove(const std::string& systemId) {
    Systems.erase(systemId);
}

void ServiceLocator::AddEntry(std::type_index type, Entry entry, bool isUnique, const std::string& systemId) {
    ServiceInfo& info = GameSystem()[type];
    info.IsUnique = isUnique;
    info.Add(systemId, std::move(entry));
}

void* ServiceLocator::Get(std::type_index type, const std::string& systemId) {
    ServiceInfo* info = Find(type);
    return info ? info->Get(systemId) : nullptr;
}

void* ServiceLocator::Get(engine::Type type, const std::string& systemId) {
    return type ? Get(type.Info()->index, systemId) : nullptr;
}

bool ServiceLocator::Has(std::type_index type, const std::string& systemId) {
    ServiceInfo* info = Find(type);
    return info && info->Has(systemId);
}

void ServiceLocator::RemoveEntry(std::type_index type, const std::string& systemId) {
    auto& map = GameSystem();
    auto it = map.find(type);
    if (it == map.end()) {
        return;
    }
    it->second.Remove(systemId);
    if (it->second.Systems.empty()) {
        map.erase(it); // so its unique flag is forgotten too
    }
}

ServiceLocator::ServiceInfo* ServiceLocator::Find(std::type_index type) {
    auto& map = GameSystem();
    auto it = map.find(type);
    return it == map.end() ? nullptr : &it->second;
}

void ServiceLocator::Clear() {
    // Emptied before the old services are released, so a service's destructor sees a clear registry.
    ServiceMap old;
    old.swap(GameSystem());
}

} // namespace framework::core
