/*
 * Looks events up in one process-wide map from name to callback object. Find leaves an unknown
 * name out of the map, while FindOrCreate stores a new event for it, which fixes the name's
 * argument types until Clear.
 */
#include "framework/core/EventMessenger.h"

#include <unordered_map>

namespace framework::core {
namespace {

using EventMap = std::unordered_map<std::string, std::shared_ptr<CallbackBase>>;

EventMap& _eventMap() {
    // Allocated once and never deleted, so the map can still be used while other static objects
    // are being destroyed.
    static EventMap* map = new EventMap();
    return *map;
}

} // namespace

std::shared_ptr<CallbackBase> EventMessenger::Find(const std::string& eventName) {
    auto& map = _eventMap();
    auto it = map.find(eventName);
    return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<CallbackBase> EventMessenger::FindOrCreate(const std::string& eventName, KindFactory make) {
    // For a new name operator[] inserts a null pointer, which the check below fills.
    auto& slot = _eventMap()[eventName];
    if (!slot) {
        slot = make();
    }
    return slot;
}

void EventMessenger::UnsubscribeAll(const std::string& eventName) {
    if (auto event = Find(eventName)) {
        event->RemoveAllListeners();
    }
}

void EventMessenger::Clear() {
    EventMap old;
    old.swap(_eventMap()); // an event being sent stays alive through its sender's hold
}

} // namespace framework::core
