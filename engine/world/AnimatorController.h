#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::world {

// One named state and the length of its clip; a clip that does not loop may lead on to `next`.
struct AnimatorState : Reflectable {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;
    void Reflect(Visitor& v) override {
        v.Field("name", name);
        v.Field("length", length);
        v.Field("loop", loop);
        v.Field("next", next);
    }
};

// A trigger that moves from one state (or from any, when `from` is empty) to another.
struct AnimatorTransition : Reflectable {
    std::string trigger;
    std::string from;
    std::string to;
    void Reflect(Visitor& v) override {
        v.Field("trigger", trigger);
        v.Field("from", from);
        v.Field("to", to);
    }
};

// The state machine of an Animator, authored as data.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // The state entered first; the first listed state when empty.
    std::string defaultState;

    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorState* DefaultState() const;
    void Reflect(Visitor& visitor) override;
};

MENAGERIE_TYPE(AnimatorController, "engine::world::AnimatorController", Asset)

} // namespace engine::world
