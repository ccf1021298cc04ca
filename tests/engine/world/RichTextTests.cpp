#include <gtest/gtest.h>

#include "engine/world/RichText.h"

using namespace engine;
using engine::world::RichText;
using engine::world::TextRun;

namespace {

// One run per piece as "text:b|i|colour-red-byte|size", so interleaved tags read in one line.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        out += r.text + ":" + (r.bold ? "b" : "") + (r.italic ? "i" : "") + "|" +
               std::to_string(static_cast<int>(r.color.r * 255 + 0.5f)) + "|" +
               std::to_string(static_cast<int>(r.size)) + " ";
    }
    return out;
}

TEST(RichTextTest, AClosingTagClosesTheLastOpenTagOfItsOwnKind) {
    struct Case {
        const char* markup;
        const char* runs;
    } cases[] = {
        {"<b>B<color=#ff0000>R</b>X</color>Y", "B:b|0|20 R:b|255|20 X:|255|20 Y:|0|20 "},
        {"<size=40><i>I</size>J</i>K", "I:i|0|40 J:i|0|20 K:|0|20 "},
        {"<color=#ff0000><color=#800000>D</color>R</color>", "D:|128|20 R:|255|20 "},
        {"<b><b>2</b>1</b>0", "2:b|0|20 1:b|0|20 0:|0|20 "},
        // A closing tag with nothing of its kind open changes nothing and is not shown.
        {"<b>B</i>B</color></size>B</b>", "B:b|0|20 B:b|0|20 B:b|0|20 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(RichText::Parse(c.markup, true, 20, Color::Black())), c.runs) << c.markup;
    }
    // The text's own style stays under every tag.
    EXPECT_EQ(Describe(RichText::Parse("<b>x</b>y", true, 20, Color::Black(), true)), "x:b|0|20 y:b|0|20 ");
}

} // namespace
