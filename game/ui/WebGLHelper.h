#pragma once

#include <string>

namespace game::ui {

// Saving a file from the web build's page; this client has no page to save from.
class WebGLHelper {
public:
    static void DownloadToFile(const std::string& content, const std::string& filename) {}
};

} // namespace game::ui
