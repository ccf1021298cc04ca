#pragma once

#include <string_view>

namespace game::ui {

// The rule a player name must follow: a non-empty head of ASCII letters, digits and spaces, then a tail of
// units, each one ASCII letter or one of the marks ' , . - and space followed by one ASCII letter or a
// space. So digits come only before the first ' , . or -, and each mark is followed by a letter or a space.
// Checked by a three-state machine in one pass: time linear in the length whatever the text, where a
// backtracking pattern matcher takes exponential time on names such as many letters and a final hyphen.
class PlayerNameRule {
public:
    static bool IsValid(std::string_view name);

    // The same rule as a pattern, as the rule is usually written; for documentation and the tests.
    static constexpr const char* Pattern = "^[a-zA-Z0-9 ]+(([',. -][a-zA-Z ])?[a-zA-Z]*)*$";
};

} // namespace game::ui
