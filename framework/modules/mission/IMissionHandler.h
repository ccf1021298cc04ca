#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Event.h"
#include "framework/modules/mission/IMissionUpdateEvent.h"
#include "framework/modules/mission/IUserMissionProgress.h"

namespace framework::modules::mission {

// The rules of one kind of mission: how an event of its type changes a progress.
class IMissionHandler {
public:
    using UpdatedCallback =
        std::function<void(IUserMissionProgress& progress, const IMissionUpdateEvent& event)>;

    virtual ~IMissionHandler() = default;
    virtual int SubscribeOnUpdated(UpdatedCallback callback) = 0;
    virtual void UnsubscribeOnUpdated(int token) = 0;
    // The progress type it creates, the event type it consumes and the config type it serves.
    virtual std::type_index UserProgressType() const = 0;
    virtual std::type_index UpdateType() const = 0;
    virtual std::type_index ConfigType() const = 0;
    virtual std::shared_ptr<IUserMissionProgress> CreateUserProgress() const = 0;
    virtual void HandleEvent(const IMissionUpdateEvent& updateEvent, IUserMissionProgress& progress) = 0;
};

} // namespace framework::modules::mission
