#pragma once

#include <string>

#include "framework/modules/dialogs/BaseDialogAnimation.h"

namespace framework::modules::dialogs {

// Hands the dialog's own state machine the trigger "FadeIn" or "FadeOut" and waits, on frame times,
// for the length of the state it moved to.
class DialogAnimationControl : public BaseDialogAnimation {
public:
    void Setup(DialogBase& dialog, bool isShow) override {}
    engine::Routine PlayShow(engine::Ref<DialogBase> dialog) override;
    engine::Routine PlayHide(engine::Ref<DialogBase> dialog) override;
    void Stop() override {}

private:
    static engine::Routine Play(engine::Ref<DialogBase> dialog, std::string trigger);
};

MENAGERIE_TYPE(DialogAnimationControl, "framework::modules::dialogs::DialogAnimationControl",
               BaseDialogAnimation)

} // namespace framework::modules::dialogs
