/*
 * Animates a dialog's scale and opacity together. Setup puts the dialog in its starting pose, Play
 * builds a sequence towards the end pose and waits for it, and Stop ends whatever runs. A dialog
 * without a canvas group only scales.
 */
#include "framework/modules/dialogs/FadeAndScale.h"

#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/modules/dialogs/DialogBase.h"

namespace framework::modules::dialogs {

void FadeAndScale::Setup(DialogBase& dialog, bool isShow) {
    if (auto* rect = dialog.Rect()) {
        rect->SetLocalScale(isShow ? engine::Vector3(0.2f, 0.2f, 0.2f) : dialog.OriginalScale());
    }
    if (auto* group = dialog.CanvasGroup()) {
        group->SetAlpha(isShow ? 0.3f : 1.0f);
    }
}

engine::Routine FadeAndScale::PlayShow(engine::Ref<DialogBase> dialog) {
    return Play(dialog, true);
}

engine::Routine FadeAndScale::PlayHide(engine::Ref<DialogBase> dialog) {
    return Play(dialog, false);
}

engine::Routine FadeAndScale::Play(engine::Ref<DialogBase> dialog, bool show) {
    // A sequence left from an earlier play would pull the same values in another direction.
    Stop();
    if (!dialog) {
        co_return;
    }
    auto seq = engine::tween::Sequence::Create();
    if (auto* rect = dialog->Rect()) {
        // The target is the remembered scale, not the current one, which is zero after a finished
        // hide.
        engine::Vector3 scale = show ? dialog->OriginalScale() : engine::Vector3::Zero();
        // The tweens are joined, so the longer one sets the duration: with the defaults, 0.3 for a
        // show and 0.2 for a hide.
        seq.Join(engine::tween::Scale(rect, scale, show ? scaleInDuration : scaleOutDuration)
                     .SetEase(show ? engine::tween::Ease::OutBack : engine::tween::Ease::InBack));
    }
    if (auto* group = dialog->CanvasGroup()) {
        seq.Join(engine::tween::Fade(group, show ? 1.0f : 0.0f, show ? fadeInDuration : fadeOutDuration));
    }
    _seq = seq;
    // The lambda keeps its own copy of the sequence, so the wait follows this play even after Stop
    // has replaced _seq. Killing the sequence ends the wait as well.
    auto over = [seq] { return !seq.IsActive(); };
    co_await engine::WaitUntil(over);
}

void FadeAndScale::Stop() {
    if (_seq.IsActive()) {
        _seq.Kill(false);
    }
    _seq = engine::tween::Sequence();
}

void FadeAndScale::Reflect(engine::Visitor& visitor) {
    BaseDialogAnimation::Reflect(visitor);
    visitor.Field("scaleInDuration", scaleInDuration);
    visitor.Field("scaleOutDuration", scaleOutDuration);
    visitor.Field("fadeInDuration", fadeInDuration);
    visitor.Field("fadeOutDuration", fadeOutDuration);
}

} // namespace framework::modules::dialogs
