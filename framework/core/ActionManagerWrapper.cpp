/*
 * Passes each frame's time step to the action manager and keeps its own object alive when scenes
 * change.
 */
#include "framework/core/ActionManagerWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/ActionManager.h"

namespace framework::core {

void ActionManagerWrapper::Awake() {
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void ActionManagerWrapper::Update() {
    ActionManager::Update(engine::Time::DeltaTime());
}

} // namespace framework::core
