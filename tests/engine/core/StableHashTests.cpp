#include <gtest/gtest.h>

#include "engine/core/StableHash.h"

namespace {

// Published FNV-1a test vectors, so a change of algorithm (which would orphan every cached file)
// cannot pass unnoticed.
TEST(StableHashTest, MatchesTheDocumentedAlgorithmAndKeepsTheSign) {
    struct Case {
        std::string_view text;
        uint32_t expected;
    };
    for (Case c : {Case{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}}) {
        EXPECT_EQ(static_cast<uint32_t>(engine::StableHash32(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(engine::StableHash32("a"), -468965076);
    EXPECT_EQ(std::to_string(engine::StableHash32("foobar")), "-1080231576");
    // Bytes above 0x7f hash as unsigned bytes, whatever the signedness of char.
    EXPECT_EQ(static_cast<uint32_t>(engine::StableHash32("\xc3\xa9")),
              ((0x811c9dc5u ^ 0xc3u) * 16777619u ^ 0xa9u) * 16777619u);
    static_assert(engine::StableHash32("a") == engine::StableHash32(std::string_view("ab", 1)));
}

} // namespace
