#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/world/AnimatorController.h"

namespace engine::world {

// Plays the states of a controller: triggers move between states, each state's clip runs for
// its length. Triggers are taken and time advances after Update, so a trigger set during a frame
// has moved the state by the end of that frame. A trigger no transition takes stays set.
class Animator : public Component {
public:
    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) > 0; }
    // Enters a state at once; false when the controller has no such state.
    bool Play(const std::string& state);

    const std::string& CurrentStateName() const { return _state; }
    bool IsInState(const std::string& state) const { return _state == state; }
    // Length in seconds of the current state's clip, 0 without a state.
    float CurrentStateLength() const;
    float CurrentStateTime() const { return _time; }
    float CurrentStateNormalizedTime() const;

    // Raised with the state's name each time its clip reaches its end (every loop of a looping clip).
    Event<const std::string&>& ClipEnded() { return _clipEnded; }

    void Awake() override;
    void LateUpdate() override;
    void Reflect(Visitor& visitor) override;

private:
    void Enter(const std::string& state);
    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    std::string _state;
    float _time = 0;
    bool _enteredThisFrame = false;
    std::set<std::string> _triggers;
    Event<const std::string&> _clipEnded;
};

MENAGERIE_TYPE(Animator, "engine::world::Animator", Component)

} // namespace engine::world
