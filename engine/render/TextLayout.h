#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/RichText.h"
#include "engine/world/Sprite.h"
#include "engine/world/TextAnchor.h"

namespace engine::render {

class FontCache;

// Rich-text runs broken into lines that fit a width, each piece placed in pixels from the
// top-left of the text box. A piece's text is drawn at the whole font size `size`, stretched to
// its box (fractional sizes).
struct TextPiece {
    std::string text; // empty for an inline sprite
    int spriteIndex = -1;
    float x = 0, y = 0, width = 0, height = 0;
    int size = 0;
    bool bold = false, italic = false;
    Color color;
};

class TextLayout {
public:
    // scale multiplies every font size (canvas pixels to screen pixels); wrapWidth <= 0 never wraps.
    static std::vector<TextPiece> Layout(FontCache& fonts, const std::vector<world::TextRun>& runs,
                                         float scale, float wrapWidth, float boxWidth, float boxHeight,
                                         world::TextAnchor anchor, float lineSpacing = 1);
};

} // namespace engine::render
