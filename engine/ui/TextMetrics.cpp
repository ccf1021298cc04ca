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

Installed& Fonts() {
    static Installed fonts;
    return fonts;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The whole pixel size a font is opened at, and what stretches it to the exact size.
int Pixels(float size, float pixelScale, float& stretch) {
    float exact = std::max(0.0f, size * pixelScale);
    int px = std::max(1, static_cast<int>(std::lround(exact)));
    stretch = exact / static_cast<float>(px);
    return px;
}

float RunWidth(const std::string& text, int px, bool bold, bool italic) {
    if (Fonts().width) {
        return Fonts().width(text, px, bold, italic);
    }
    float chars = 0;
    for (unsigned char c : text) {
        chars += IsContinuation(c) ? 0 : 1;
    }
    return chars * static_cast<float>(px) * 0.5f;
}

} // namespace

void TextMetrics::Install(const void* owner, WidthFunction width, LineHeightFunction lineHeight) {
    if (!Fonts().owner) {
        Fonts() = {owner, std::move(width), std::move(lineHeight)};
    }
}

void TextMetrics::Uninstall(const void* owner) {
    if (Fonts().owner == owner) {
        Fonts() = {};
    }
}

std::vector<std::string> TextMetrics::Words(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        if (text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')) {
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
            if (i < word.size() && IsContinuation(static_cast<unsigned char>(word[i]))) {
                continue;
            }
            out.push_back((before + RunWidth(word.substr(0, i), px, bold, italic)) * k);
        }
        before += RunWidth(word, px, bold, italic);
    }
    return out;
}

} // namespace engine::ui
