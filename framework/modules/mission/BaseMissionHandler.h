#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/Event.h"
#include "framework/modules/mission/IMissionHandler.h"

namespace framework::modules::mission {

class MissionConfig;

// A handler over one event type U, progress type P and config type C; a concrete handler writes
// HandleEvent (and may raise OnUpdated, which the base never does).
template <class U, class P, class C> class BaseMissionHandler : public IMissionHandler {
    static_assert(std::is_base_of_v<IMissionUpdateEvent, U>);
    static_assert(std::is_base_of_v<IUserMissionProgress, P> && std::is_default_constructible_v<P>);

public:
    int SubscribeOnUpdated(UpdatedCallback callback) override {
        return OnUpdated.Subscribe(std::move(callback));
    }
    void UnsubscribeOnUpdated(int token) override { OnUpdated.Unsubscribe(token); }
    std::type_index UserProgressType() const override { return typeid(P); }
    std::type_index UpdateType() const override { return typeid(U); }
    std::type_index ConfigType() const override { return typeid(C); }
    std::shared_ptr<IUserMissionProgress> CreateUserProgress() const override {
        return std::make_shared<P>();
    }

protected:
    engine::Event<IUserMissionProgress&, const IMissionUpdateEvent&> OnUpdated;
};

} // namespace framework::modules::mission
