/*
 * Checks Guid's text form and parser, and the ranges and repeatability of Random. Guids are
 * generated, printed and parsed back, while Random is seeded with fixed numbers so that each run
 * draws the same values. Integer ranges leave out their upper bound, whereas float ranges include
 * both ends.
 */
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/os/Guid.h"
#include "engine/os/Random.h"

using engine::os::Guid;
using engine::os::Random;

TEST(GuidTest, NewGuidsAreVersionFourAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        Guid g = Guid::NewGuid();
        std::string text = g.ToString();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[8], '-');
        EXPECT_EQ(text[13], '-');
        // Character 14 is the version digit. Character 19 carries the variant in its top two bits,
        // binary 10, which leaves only 8, 9, a or b.
        EXPECT_EQ(text[14], '4');
        EXPECT_EQ(text[18], '-');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
        EXPECT_EQ(text[23], '-');
        EXPECT_EQ(g.Version(), 4);
        EXPECT_EQ(Guid::Parse(text), g);
        seen.insert(text);
    }
    // A set drops duplicates, so a size of 1000 after 1000 inserts means no guid came up twice.
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(GuidTest, ParseAcceptsItsFormsAndRejectsOthers) {
    const std::string canonical = "0123abcd-4567-89ef-0123-456789abcdef";
    for (const char* text : {"0123abcd-4567-89ef-0123-456789abcdef", "0123ABCD-4567-89EF-0123-456789ABCDEF",
                             "{0123abcd-4567-89ef-0123-456789abcdef}", "0123abcd456789ef0123456789abcdef"}) {
        SCOPED_TRACE(text);
        auto g = Guid::Parse(text);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->ToString(), canonical);
    }
    // Bytes are kept in the order of the text: the leading "01" is byte 0, with no swapping of the
    // first groups.
    EXPECT_EQ(Guid::Parse(canonical)->Bytes()[0], 0x01);
    // In order: empty, one digit short, a non-hex letter, dashes in the wrong places at the right
    // length, spaces for dashes, an unclosed brace, one digit too many.
    for (const char* text :
         {"", "0123abcd-4567-89ef-0123-456789abcde", "0123abcd-4567-89ef-0123-456789abcdeg",
          "0123abcd-456789ef-0123-4567-89abcdef", "0123abcd 4567 89ef 0123 456789abcdef",
          "{0123abcd-4567-89ef-0123-456789abcdef", "0123abcd-4567-89ef-0123-456789abcdef0"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::Parse(text));
    }
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.NextUInt64();
        EXPECT_EQ(x, b.NextUInt64());
        differs |= x != c.NextUInt64();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(RandomTest, IntRangeExcludesTheUpperBound) {
    Random random(1);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        counts[v]++;
    }
    for (int count : counts) {
        // 3000 draws over three values average 1000 each, so 800 leaves room for chance.
        EXPECT_GT(count, 800); // roughly even, for this seed
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so a plain signed subtraction
        // would overflow.
        int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        ASSERT_EQ(random.Range(-5, -4), -5);
    }
    // An empty or reversed range has no value to draw and gives back its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 4), 5);
}

TEST(RandomTest, FloatsIncludeBothEnds) {
    // The draw's extreme steps map to exactly 0 and 1, so both ends can come out.
    EXPECT_EQ(Random::UnitFromStep(0), 0.0f);
    EXPECT_EQ(Random::UnitFromStep(Random::UnitSteps), 1.0f);
    // Steps past the last one are clamped to 1 rather than exceeding it.
    EXPECT_EQ(Random::UnitFromStep(Random::UnitSteps + 5), 1.0f);
    EXPECT_LT(Random::UnitFromStep(Random::UnitSteps - 1), 1.0f);
    EXPECT_GT(Random::UnitFromStep(1), 0.0f);

    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = random.Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        // Float bounds may come in either order, unlike the integer version, which returns the
        // first bound.
        float reversed = random.Range(4.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 4.0f);
        double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}
