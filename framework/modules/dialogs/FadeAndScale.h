#pragma once

#include "engine/tween/Sequence.h"
#include "framework/modules/dialogs/BaseDialogAnimation.h"

namespace framework::modules::dialogs {

// Pops the dialog's panel in from a fifth of its size while fading it in, and shrinks it to nothing
// while fading it out.
class FadeAndScale : public BaseDialogAnimation {
public:
    float scaleInDuration = 0.3f;
    float scaleOutDuration = 0.2f;
    float fadeInDuration = 0.15f;
    float fadeOutDuration = 0.1f;

    void Setup(DialogBase& dialog, bool isShow) override;
    engine::Routine PlayShow(engine::Ref<DialogBase> dialog) override;
    engine::Routine PlayHide(engine::Ref<DialogBase> dialog) override;
    void Stop() override;

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine Play(engine::Ref<DialogBase> dialog, bool show);

    engine::tween::Sequence _seq;
};

MENAGERIE_TYPE(FadeAndScale, "framework::modules::dialogs::FadeAndScale", BaseDialogAnimation)

} // namespace framework::modules::dialogs
