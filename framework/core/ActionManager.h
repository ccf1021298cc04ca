#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "framework/core/IAction.h"

namespace framework::core {

// Keeps the live timed actions by id and updates them every frame through the "[ActionManager]"
// object, which it creates on first use and which survives scene loads. Main thread only.
//
// An action whose Execute or Update throws during the manager's update is logged and dropped,
// so one faulty action neither stops the others nor fails again every frame.
class ActionManager {
public:
    // A new M with this id, not finished, stored under the id (replacing the map's entry; an
    // action already live keeps running). It runs once someone calls its Execute.
    template <class M>
    requires std::is_base_of_v<IAction, M> && std::is_default_constructible_v<M>
    static std::shared_ptr<M> CreateAction(const std::string& actionId) {
        auto action = std::make_shared<M>();
        action->SetId(actionId);
        action->SetIsFinish(false);
        Add(action);
        return action;
    }
    // The action stored under the id, or none.
    static std::shared_ptr<IAction> GetAction(const std::string& actionId);
    // Called every frame by the wrapper with the frame's time step.
    static void Update(float dt);

private:
    static void Add(std::shared_ptr<IAction> action);
};

} // namespace framework::core
