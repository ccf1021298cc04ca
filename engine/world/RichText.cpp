/*
 * Turns marked-up text into a flat list of styled runs in a single pass. Plain characters gather
 * in a pending buffer, and each recognised tag first flushes that buffer under the style in force,
 * then changes the style. Thus "a<b>c</b>" yields a plain "a" and a bold "c". StripTags reuses the
 * same parser, so it agrees with Parse on what counts as a tag.
 */
#include "engine/world/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::world {
namespace {

// Each kind of tag has its own stack, so a closing tag ends the last open tag of its own kind
// ("<b>B<color=red>R</b>X</color>" leaves X red and not bold).
struct Styles {
    // Counters, not flags, so nested tags need as many closings as openings.
    int bold = 0, italic = 0; // open <b> and <i> tags, on top of the text's own style
    bool baseBold, baseItalic;
    // Both stacks start with the text's own value at the bottom, which is never popped, so back()
    // is valid throughout.
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Returns -1 for a character that is not a hex digit.
int Hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) {
        return false;
    }
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be consumed, so "12px" and "1.5" are refused. A minus sign is accepted
    // here, and callers check the range themselves.
    return ec == std::errc() && p == s.data() + s.size();
}

} // namespace

bool RichText::ParseColor(const std::string& v, Color& out) {
    if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9)) {
        float c[4] = {1, 1, 1, 1};
        // Each step reads the two digits after position i: "#FF8000" gives 255, 128 and 0, stored
        // at i / 2 = 0, 1 and 2. With six digits alpha keeps its preset 1.
        for (size_t i = 0; i + 1 < v.size(); i += 2) {
            int hi = Hex(v[i + 1]), lo = Hex(v[i + 2]);
            if (hi < 0 || lo < 0) {
                return false;
            }
            c[i / 2] = (hi * 16 + lo) / 255.0f;
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    static const struct {
        const char* name;
        Color color;
    } names[] = {{"white", {1, 1, 1}},      {"black", {0, 0, 0}},         {"red", {1, 0, 0}},
                 {"green", {0, 0.5f, 0}},   {"blue", {0, 0, 1}},          {"yellow", {1, 0.92f, 0.016f}},
                 {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
                 {"cyan", {0, 1, 1}},       {"magenta", {1, 0, 1}},       {"purple", {0.5f, 0, 0.5f}}};
    // Names match exactly, including case. When nothing matches, out is left as it was.
    for (auto& n : names) {
        if (v == n.name) {
            out = n.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> RichText::Parse(const std::string& text, bool rich, float size, const Color& color,
                                     bool bold, bool italic) {
    std::vector<TextRun> runs;
    // The braces round color and size build one-element lists, the bottom entries of the two
    // stacks.
    Styles st{0, 0, bold, italic, {color}, {size}};
    std::string pending;
    auto run = [&](TextRun::Kind kind, std::string content, int sprite) {
        runs.push_back({kind, std::move(content), st.baseBold || st.bold > 0, st.baseItalic || st.italic > 0,
                        st.colors.back(), st.sizes.back(), sprite});
    };
    auto flush = [&] {
        // Skipping empty text avoids blank runs between adjacent tags such as "<b><i>". Flushing
        // has to precede a style change, because run reads the current style.
        if (!pending.empty()) {
            run(TextRun::Kind::Text, std::move(pending), -1);
            pending.clear();
        }
    };
    auto lineBreak = [&] {
        flush();
        run(TextRun::Kind::LineBreak, "", -1);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            lineBreak();
            continue;
        }
        // Dropped so that "\r\n" gives one line break.
        if (c == '\r') {
            continue;
        }
        if (!rich || c != '<') {
            pending += c;
            continue;
        }
        size_t close = text.find('>', i);
        if (close == std::string::npos) {
            pending += c;
            continue;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        std::string name = tag, value;
        if (auto eq = tag.find('='); eq != std::string::npos) {
            name = tag.substr(0, eq);
            value = tag.substr(eq + 1);
            // Quotes are removed only as a matching pair: "red" in quotes becomes red, while a
            // lone leading quote stays and makes the value invalid.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
        }
        bool known = true;
        Color parsedColor;
        int n = 0;
        // An unexpected value, as in "<b=1>", makes the tag unknown, so it is shown as text.
        if (name == "b" && value.empty()) {
            flush();
            ++st.bold;
        } else if (name == "i" && value.empty()) {
            flush();
            ++st.italic;
        } else if (name == "color" && ParseColor(value, parsedColor)) {
            flush();
            st.colors.push_back(parsedColor);
        } else if (name == "size" && ParseInt(value, n) && n > 0) {
            flush();
            st.sizes.push_back(static_cast<float>(n));
        } else if (name == "/b" && value.empty()) {
            flush();
            // Stopping at 0 keeps a stray closing tag from cancelling a later opening one. The
            // text's own bold is held apart and cannot be closed by a tag.
            st.bold = std::max(0, st.bold - 1);
        } else if (name == "/i" && value.empty()) {
            flush();
            st.italic = std::max(0, st.italic - 1);
        } else if (name == "/color" && value.empty()) {
            flush();
            if (st.colors.size() > 1) {
                st.colors.pop_back();
            }
        } else if (name == "/size" && value.empty()) {
            flush();
            if (st.sizes.size() > 1) {
                st.sizes.pop_back();
            }
        } else if ((name == "br" || name == "br/") && value.empty()) {
            lineBreak();
        } else if (int index = 0; name == "sprite" && ParseInt(value, index) && index >= 0) {
            flush();
            run(TextRun::Kind::Sprite, "", index);
        } else {
            known = false;
        }
        if (known) {
            // The loop's increment then steps past the '>'.
            i = close;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it, so a real tag
            // further on still works: "<x<b>" shows "<x" and then turns bold.
            pending += c;
        }
    }
    flush();
    return runs;
}

std::string RichText::StripTags(const std::string& text) {
    std::string out;
    // Size and colour are placeholders here, as only the kind and text of the runs are used.
    for (const TextRun& r : Parse(text, true, 1, Color::White())) {
        if (r.kind == TextRun::Kind::Text) {
            out += r.text;
        } else if (r.kind == TextRun::Kind::LineBreak) {
            out += '\n';
        }
    }
    return out;
}

} // namespace engine::world
