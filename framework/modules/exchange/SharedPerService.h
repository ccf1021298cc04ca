#pragma once

#include <memory>
#include <unordered_map>

namespace framework::modules::exchange {

// The one object of type T that stands for a service, made on first use and shared by everyone
// who asks while any of them holds it.
template <class T, class Service> std::shared_ptr<T> SharedPerService(Service* service) {
    static std::unordered_map<Service*, std::weak_ptr<T>> objects;
    std::erase_if(objects, [](const auto& entry) { return entry.second.expired(); });
    auto& slot = objects[service];
    auto object = slot.lock();
    if (!object) {
        object = std::make_shared<T>(service);
        slot = object;
    }
    return object;
}

} // namespace framework::modules::exchange
