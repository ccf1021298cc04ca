/*
 * Plays a dialog's transition by firing a trigger on the animator that sits on the dialog, then
 * holding the routine until the length of the animator's state has run down.
 */
#include "framework/modules/dialogs/DialogAnimationControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/world/Animator.h"
#include "framework/modules/dialogs/DialogBase.h"

namespace framework::modules::dialogs {

engine::Routine DialogAnimationControl::PlayShow(engine::Ref<DialogBase> dialog) {
    return Play(dialog, "FadeIn");
}

engine::Routine DialogAnimationControl::PlayHide(engine::Ref<DialogBase> dialog) {
    return Play(dialog, "FadeOut");
}

engine::Routine DialogAnimationControl::Play(engine::Ref<DialogBase> dialog, std::string trigger) {
    engine::world::Animator* animator = dialog ? dialog->GetComponent<engine::world::Animator>() : nullptr;
    if (!animator) {
        engine::Log::Warning("[Dialog] The dialog has no animator for its \"" + trigger + "\" animation");
        co_return;
    }
    // The ref turns empty if the animator is destroyed during the wait, which the raw pointer
    // could not show; the length then counts as zero and the routine ends.
    engine::Ref<engine::world::Animator> held(animator);
    animator->SetTrigger(trigger);
    co_await engine::EndOfFrame();
    float remaining = held ? held->CurrentStateLength() : 0.0f;
    // A length of 0.5 with frames of 0.2 leaves 0.3, 0.1 and -0.1, so the routine waits three
    // frames.
    while (remaining > 0) {
        remaining -= engine::Time::DeltaTime();
        co_await engine::EndOfFrame();
    }
}

} // namespace framework::modules::dialogs
