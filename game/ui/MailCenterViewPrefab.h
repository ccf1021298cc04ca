#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class MailCenterViewController;

// "mail_center": the title bar with the back button and the mail panel (hidden until the list comes) in which
// the list and the opened mail slide side by side. Built inactive.
class MailCenterViewPrefab {
public:
    static MailCenterViewController* Build(engine::Transform* parent);
};

} // namespace game::ui
