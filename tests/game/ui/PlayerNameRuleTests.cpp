#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "game/ui/PlayerNameRule.h"

using game::ui::PlayerNameRule;

TEST(PlayerNameRuleTests, AcceptsAndRejectsTheNamesOfTheRule) {
    for (const char* name : {"Ann-Marie", "O'Neil", "Jo Jo", "Abc123", "123", "Anna- ", "Ab.c  ", "a", " ",
                             "Mr. Smith", "x,y", "Zed 9 z"}) {
        EXPECT_TRUE(PlayerNameRule::IsValid(name)) << '"' << name << '"';
    }
    for (const char* name :
         {"", "Ann-", "a--b", "a-1", "a_b", "Ren\xC3\xA9", "Ab.c ", "-ab", "a.b1", "a'", "tab\there"}) {
        EXPECT_FALSE(PlayerNameRule::IsValid(name)) << '"' << name << '"';
    }
    EXPECT_FALSE(PlayerNameRule::IsValid(std::string(200, 'a') + "-"));
    EXPECT_TRUE(PlayerNameRule::IsValid(std::string(100000, 'a')));
}

// The state machine against the pattern it replaces, on many short random names (short enough for a
// backtracking matcher), letters compared without regard to case as the screen does.
TEST(PlayerNameRuleTests, AgreesWithThePatternOnRandomShortNames) {
    const std::regex pattern(PlayerNameRule::Pattern, std::regex::icase);
    const std::string alphabet = "aZ09 -.,'_";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 9);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 5000; ++i) {
        std::string name;
        for (int n = length(random); n > 0; --n) {
            name += alphabet[pick(random)];
        }
        EXPECT_EQ(PlayerNameRule::IsValid(name), std::regex_match(name, pattern)) << '"' << name << '"';
    }
}
