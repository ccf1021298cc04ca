/*
 * Looks up states by name in a plain list, the first match winning; the pointers returned lead
 * into that list and last until it is changed.
 */
#include "engine/world/AnimatorController.h"

namespace engine::world {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& s : states) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
    if (const AnimatorState* s = FindState(defaultState)) {
        return s;
    }
    // Also reached when `defaultState` names no listed state.
    return states.empty() ? nullptr : &states.front();
}

void AnimatorController::Reflect(Visitor& visitor) {
    visitor.Field("states", states);
    visitor.Field("transitions", transitions);
    visitor.Field("defaultState", defaultState);
}

} // namespace engine::world
