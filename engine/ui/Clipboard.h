#pragma once

#include <string>

namespace engine::ui {

// The system clipboard through SDL once its video part runs; before that (headless runs) a
// clipboard of this process only.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& utf8);
};

} // namespace engine::ui
