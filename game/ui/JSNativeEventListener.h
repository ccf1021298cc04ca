#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::ui {

// For web builds whose hosting page addresses this component rather than the login screen: it hands the
// page's login token to the network facade, as the login screen's bridge does.
class JSNativeEventListener : public engine::Component {
public:
    void GetMessageLoginSuccess(const std::string& token);
};

MENAGERIE_TYPE(JSNativeEventListener, "game::ui::JSNativeEventListener", engine::Component)

} // namespace game::ui
