/*
 * Measures text for layout and carets, using installed font functions or a rough estimate when
 * there are none. Sizes are turned into whole pixels, measured there, then stretched and divided
 * back into the caller's units. Width and CaretOffsets both split the text with Words and add up
 * the words, so the last caret offset agrees with the width apart from rounding. The installed
 * functions are shared by the whole program and held under an owner.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

struct Installed {
    const void* owner = nullptr;
    TextMetrics::WidthFunction width;
    TextMetrics::LineHeightFunction lineHeight;
};

// A local static is built on first use, so fonts can be installed even while other globals are
// still being constructed.
Installed& Fonts() {
    static Installed fonts;
    return fonts;
}

// UTF-8 bytes of the form 10xxxxxx continue a character rather than start one.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The whole pixel size a font is opened at, and what stretches it to the exact size.
int Pixels(float size, float pixelScale, float& stretch) {
    // A size of 14.5 at scale 1 opens at 15 pixels with a stretch of about 0.967. Size 0 still
    // opens at 1 pixel, but its stretch of 0 makes the measures 0.
    float exact = std::max(0.0f, size * pixelScale);
    int px = std::max(1, static_cast<int>(std::lround(exact)));
    stretch = exact / static_cast<float>(px);
    return px;
}

float RunWidth(const std::string& text, int px, bool bold, bool italic) {
    if (Fonts().width) {
        return Fonts().width(text, px, bold, italic);
    }
    // The estimate is half the pixel size per character, counting lead bytes only: "abc" at 20
    // pixels is 30 wide.
    float chars = 0;
    for (unsigned char c : text) {
        chars += IsContinuation(c) ? 0 : 1;
    }
    return chars * static_cast<float>(px) * 0.5f;
}

} // namespace

// The first owner stays until it uninstalls; installs made meanwhile are ignored.
void TextMetrics::Install(const void* owner, WidthFunction width, LineHeightFunction lineHeight) {
    if (!Fonts().owner) {
        Fonts() = {owner, std::move(width), std::move(lineHeight)};
    }
}

void TextMetrics::Uninstall(const void* owner) {
    // An owner whose install was ignored cannot remove the functions of the one in place.
    if (Fonts().owner == owner) {
        Fonts() = {};
    }
}

namespace {

// Chinese and Japanese write no spaces: a line may break beside any of their characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Closing marks stay with the character before them rather than start a line.
bool ClosesText(char32_t cp) {
    switch (cp) {
    case 0x3001:
    case 0x3002:
    case 0x3009:
    case 0x300B:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0xFF01:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
        return true;
    default:
        return false;
    }
}

} // namespace

// Needs i to be inside the text. A broken or cut-off sequence yields its first byte with length 1,
// so callers still advance. For the bytes E4 B8 AD, the lead gives 4 and the others add six bits
// each, making 0x4E2D.
char32_t TextMetrics::CodePointAt(const std::string& text, size_t i, size_t& length) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) {
        n = 1;
    }
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(d)) {
            length = 1;
            return c;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    length = n;
    return cp;
}

// Splits at the places where a line may break, losing nothing: the words joined together give the
// text back. Spaces stay at the end of the word before them, so "ab  cd" becomes "ab  " and "cd".
std::vector<std::string> TextMetrics::Words(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        char32_t cp = TextMetrics::CodePointAt(text, i, length);
        bool wide = BreaksAnywhere(cp);
        // Ends a run such as Latin letters just before a wide character; a closing mark is instead
        // added to that run.
        if (wide && !ClosesText(cp) && !current.empty()) {
            out.push_back(current);
            current.clear();
        }
        current.append(text, i, length);
        i += length;
        bool spaceEnds = cp == ' ' && (i == text.size() || text[i] != ' ');
        bool wideEnds = wide && (i == text.size() || text[i] != ' ');
        if (wideEnds && i < text.size()) {
            size_t nextLength = 1;
            if (ClosesText(TextMetrics::CodePointAt(text, i, nextLength))) {
                wideEnds = false; // the closing mark joins this word first
            }
        }
        if (spaceEnds || wideEnds) {
            out.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) {
        out.push_back(current);
    }
    return out;
}

float TextMetrics::Width(const std::string& text, float size, bool bold, bool italic, float pixelScale) {
    if (pixelScale <= 0) {
        return 0;
    }
    float stretch = 1;
    int px = Pixels(size, pixelScale, stretch);
    float w = 0;
    for (const std::string& word : Words(text)) {
        w += RunWidth(word, px, bold, italic);
    }
    // With the estimate, "abcd" at size 10 and scale 2 measures 40 at 20 pixels, which comes back
    // as 20.
    return w * stretch / pixelScale;
}

float TextMetrics::LineHeight(float size, bool bold, bool italic, float pixelScale) {
    if (pixelScale <= 0) {
        return 0;
    }
    float stretch = 1;
    int px = Pixels(size, pixelScale, stretch);
    float h = Fonts().lineHeight ? Fonts().lineHeight(px, bold, italic) : static_cast<float>(px) * 1.2f;
    return h * stretch / pixelScale;
}

// Gives one offset before the text and one after each character, so empty text yields just 0.
std::vector<float> TextMetrics::CaretOffsets(const std::string& text, float size, bool bold, bool italic,
                                             float pixelScale) {
    std::vector<float> out{0};
    if (pixelScale <= 0) {
        return out;
    }
    float stretch = 1;
    int px = Pixels(size, pixelScale, stretch);
    float k = stretch / pixelScale;
    float before = 0; // the words already passed
    for (const std::string& word : Words(text)) {
        for (size_t i = 1; i <= word.size(); ++i) {
            // Skips positions inside a multi-byte character, where no caret can stand.
            if (i < word.size() && IsContinuation(static_cast<unsigned char>(word[i]))) {
                continue;
            }
            // Measures the whole prefix instead of adding up single characters, so spacing that
            // depends on neighbouring letters is included.
            out.push_back((before + RunWidth(word.substr(0, i), px, bold, italic)) * k);
        }
        before += RunWidth(word, px, bold, italic);
    }
    return out;
}

} // namespace engine::ui
