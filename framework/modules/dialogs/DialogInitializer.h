#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::dialogs {

// Initializes the dialog manager and registers it as the dialog service; needs no other step.
class DialogInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
};

MENAGERIE_TYPE(DialogInitializer, "framework::modules::dialogs::DialogInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::dialogs
