#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::modules::dialogs {

class DialogBase;

// How a dialog comes in or goes out. The manager plays a fresh copy of the configured asset for each
// show and each hide, so every running animation has state of its own.
class BaseDialogAnimation : public core::VorlaneAsset {
public:
    // Puts the dialog into the start state of the show (isShow) or of the hide.
    virtual void Setup(DialogBase& dialog, bool isShow) = 0;
    // Plays the show; the routine ends when it is over, or at once when the dialog is gone.
    virtual engine::Routine PlayShow(engine::Ref<DialogBase> dialog) = 0;
    virtual engine::Routine PlayHide(engine::Ref<DialogBase> dialog) = 0;
    // Ends a running animation at once.
    virtual void Stop() = 0;
};

MENAGERIE_TYPE(BaseDialogAnimation, "framework::modules::dialogs::BaseDialogAnimation", core::VorlaneAsset)

} // namespace framework::modules::dialogs
