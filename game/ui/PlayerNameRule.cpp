#include "game/ui/PlayerNameRule.h"

namespace game::ui {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsMark(char c) {
    return c == '\'' || c == ',' || c == '.' || c == ' ' || c == '-';
}

} // namespace

bool PlayerNameRule::IsValid(std::string_view name) {
    // In the head a letter or a space may also be read as the start of the tail; the head accepts
    // everything the tail would, so staying in the head is never wrong until a mark other than a space.
    enum class State { Start, Head, Tail, AfterMark } state = State::Start;
    for (char c : name) {
        switch (state) {
        case State::Start:
        case State::Head:
            if (IsLetter(c) || IsDigit(c) || c == ' ') {
                state = State::Head;
            } else if (state == State::Head && IsMark(c)) {
                state = State::AfterMark;
            } else {
                return false;
            }
            break;
        case State::Tail:
            if (IsLetter(c)) {
                break;
            }
            if (!IsMark(c)) {
                return false;
            }
            state = State::AfterMark;
            break;
        case State::AfterMark:
            if (!IsLetter(c) && c != ' ') {
                return false;
            }
            state = State::Tail;
            break;
        }
    }
    return state == State::Head || state == State::Tail;
}

} // namespace game::ui
