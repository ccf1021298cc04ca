#pragma once

namespace game::net {

// Wipes the stored data and restarts the app from the start scene.
class LogoutCommand {
public:
    void ProcessLogout();
};

} // namespace game::net
