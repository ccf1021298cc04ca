#pragma once

namespace framework::modules::mission {

// An event that moves mission progress; its own type selects the handler.
class IMissionUpdateEvent {
public:
    virtual ~IMissionUpdateEvent() = default;
};

} // namespace framework::modules::mission
