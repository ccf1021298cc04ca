#pragma once

namespace game::ui {

// Connects the network layer to the screen shell: server messages go to the current scene's alert popup,
// and the network start-up step makes the shell's image downloader.
class ShellBindings {
public:
    static void Install();
    static void Uninstall();
};

} // namespace game::ui
