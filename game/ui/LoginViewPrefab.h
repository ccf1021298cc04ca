#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class AlertDialog;
class LoginViewController;

// The login screen, "login_view": the title over the background, the blinking tap-to-play text, the browser
// login button, the version label, the waiting overlay and the black frame of the fade. Built inactive.
class LoginViewPrefab {
public:
    static LoginViewController* Build(engine::Transform* parent, AlertDialog* maintenanceDialog = nullptr);
};

} // namespace game::ui
