/*
 * Delays a spinner's animation with a routine held in one handle, so showing again, hiding or
 * resetting cancels a pending reveal.
 */
#include "game/ui/LoadingNetwork.h"

namespace game::ui {

void LoadingNetwork::SetAnimActive(bool active) {
    if (auto* anim = _mainAnim.Get()) {
        anim->SetActive(active);
    }
}

void LoadingNetwork::Show() {
    // Comes first, since an inactive object could not run the delay routine.
    GetGameObject()->SetActive(true);
    // A repeated call restarts the wait; otherwise the earlier routine could reveal the animation
    // too soon.
    StopRoutine(_delay);
    SetAnimActive(false);
    _delay = StartRoutine(ShowAnimationLater(_delayTime));
}

void LoadingNetwork::Hide() {
    StopRoutine(_delay);
    SetAnimActive(false);
    GetGameObject()->SetActive(false);
}

// Unlike Hide, leaves the game object active.
void LoadingNetwork::ResetStatus() {
    StopRoutine(_delay);
    SetAnimActive(false);
}

engine::Routine LoadingNetwork::ShowAnimationLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetAnimActive(true);
}

void LoadingNetwork::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainAnim", _mainAnim);
    visitor.Field("_delayTime", _delayTime);
}

} // namespace game::ui
