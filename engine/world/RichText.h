#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::world {

// One stretch of text with one style, an inline sprite or a forced line break.
struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color;
    float size = 0; // in pixels; may be fractional
    int spriteIndex = -1;
};

// Splits marked-up text into runs. Tags: <b>, <i>, <color=#RRGGBB[AA]|name>, <size=N>, their
// closing tags, <br> and <sprite=N>. A tag it does not know, or an unfinished one, is shown as text.
class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, bool rich, float size, const Color& color,
                                      bool bold = false, bool italic = false);
    // "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
    static bool ParseColor(const std::string& value, Color& out);
    // The text without its tags (what a reader sees, inline sprites left out).
    static std::string StripTags(const std::string& text);
};

} // namespace engine::world
