#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

// Text measurement for the UI's own use (where a caret goes, what a press points at), matching how
// the renderer lays text out: word by word, at whole pixel sizes scaled to fractional ones. The
// renderer installs its fonts; without them (headless) every character is half its size wide.
class TextMetrics {
public:
    // Width and line height in pixels of one run at a whole pixel size.
    using WidthFunction = std::function<float(const std::string& text, int px, bool bold, bool italic)>;
    using LineHeightFunction = std::function<float(int px, bool bold, bool italic)>;
    // The first owner to install stays until it uninstalls (a second renderer changes nothing).
    static void Install(const void* owner, WidthFunction width, LineHeightFunction lineHeight);
    static void Uninstall(const void* owner);

    // Splits text into words with their trailing spaces: lines wrap between them. Each Chinese or
    // Japanese character is a word of its own (closing marks stay with the one before).
    static std::vector<std::string> Words(const std::string& text);

    // The code point of UTF-8 text starting at byte `i`, and its length in bytes; a broken sequence
    // reads as its first byte alone.
    static char32_t CodePointAt(const std::string& text, size_t i, size_t& length);

    // In local units of a text drawn at `pixelScale` screen pixels per unit.
    static float Width(const std::string& text, float size, bool bold, bool italic, float pixelScale = 1);
    static float LineHeight(float size, bool bold, bool italic, float pixelScale = 1);
    // The distance from the line's start of every character boundary: one more entry than the
    // text has characters (UTF-8 sequences count once).
    static std::vector<float> CaretOffsets(const std::string& text, float size, bool bold, bool italic,
                                           float pixelScale = 1);
};

} // namespace engine::ui
