/*
 * Lays out rich text in two passes. The first walks the runs, cuts text into words, measures each
 * through the font cache and appends it to the last line or to a new one, growing that line's
 * width and height. The second needs those finished sizes: it anchors the block vertically and
 * each line horizontally, then moves the pieces into one flat list.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/ui/TextMetrics.h"

namespace engine::render {
namespace {

struct Line {
    std::vector<TextPiece> pieces;
    float width = 0;
    float height = 0;
};

} // namespace

std::vector<TextPiece> TextLayout::Layout(FontCache& fonts, const std::vector<world::TextRun>& runs,
                                          float scale, float wrapWidth, float boxWidth, float boxHeight,
                                          world::TextAnchor anchor, float lineSpacing) {
    std::vector<Line> lines(1);
    auto lineHeightOf = [&](int px, bool b, bool i) {
        return static_cast<float>(fonts.LineHeight(px, b, i));
    };
    for (const world::TextRun& run : runs) {
        // Fonts come in whole pixel sizes: a fractional size draws the nearest one scaled.
        float exact = std::max(0.0f, run.size * scale);
        // With size 13 and scale 1.1, exact is 14.3, px is 14 and k is about 1.02. The floor of 1
        // keeps the division below from dividing by zero.
        int px = std::max(1, static_cast<int>(std::lround(exact)));
        float k = exact / static_cast<float>(px);
        float lh = lineHeightOf(px, run.bold, run.italic) * k * lineSpacing;
        if (run.kind == world::TextRun::Kind::LineBreak) {
            lines.back().height = std::max(lines.back().height, lh);
            lines.emplace_back();
            continue;
        }
        auto place = [&](TextPiece piece) {
            Line* line = &lines.back();
            // The half pixel absorbs rounding: at a wrap width of 100, a line of 80 still takes a
            // 20.5 piece but not a 21 one. A piece too wide for any line stays on an empty one, so
            // no blank line precedes it.
            if (wrapWidth > 0 && line->width > 0 && line->width + piece.width > wrapWidth + 0.5f) {
                // A trailing space does not count against the width.
                if (!(piece.text.size() > 0 && piece.text.find_first_not_of(' ') == std::string::npos)) {
                    lines.emplace_back();
                    line = &lines.back();
                }
            }
            // A space kept past the wrap width is still added here, so it counts in the width used
            // for anchoring.
            piece.x = line->width;
            line->width += piece.width;
            line->height = std::max(line->height, lh);
            line->pieces.push_back(std::move(piece));
        };
        if (run.kind == world::TextRun::Kind::Sprite) {
            TextPiece p;
            p.spriteIndex = run.spriteIndex;
            p.width = p.height = exact;
            p.size = px;
            p.color = run.color;
            place(p);
            continue;
        }
        for (const std::string& word : ui::TextMetrics::Words(run.text)) {
            int w = 0, h = 0;
            fonts.Measure(word, px, run.bold, run.italic, w, h);
            TextPiece p;
            p.text = word;
            p.width = static_cast<float>(w) * k;
            p.height = static_cast<float>(h > 0 ? h : px) * k;
            p.size = px;
            p.bold = run.bold;
            p.italic = run.italic;
            p.color = run.color;
            place(p);
        }
    }
    float total = 0;
    for (Line& l : lines) {
        // Nothing set a height, as on the line after a final break; a regular font of size 16
        // stands in, without lineSpacing.
        if (l.height == 0) {
            l.height = lineHeightOf(std::max(1, static_cast<int>(std::lround(16 * scale))), false, false);
        }
        total += l.height;
    }
    std::vector<TextPiece> out;
    float y = (boxHeight - total) * world::AnchorY(anchor);
    for (Line& l : lines) {
        float x = (boxWidth - l.width) * world::AnchorX(anchor);
        for (TextPiece& p : l.pieces) {
            p.x += x;
            // Pieces of one line share its baseline area; smaller ones sit at the bottom.
            p.y = y + (l.height - p.height);
            out.push_back(std::move(p));
        }
        y += l.height;
    }
    return out;
}

} // namespace engine::render
