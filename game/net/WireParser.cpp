/*
 * Reads JSON straight from a text view, one value at a time and driven by the caller: Peek tells
 * what comes next, the Read calls take a scalar, and BeginObject with NextKey or BeginArray with
 * NextElement walk a container. They share one position and one failure state; after the first
 * failure later reads return false. After each NextKey or NextElement that returns true, the
 * caller must read or skip exactly one value, since the next call expects a separator or a closing
 * bracket there.
 */
#include "game/net/WireParser.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game::net {
namespace {

// Limits how many objects and arrays may be open at once. SkipValue calls itself for each level,
// so without a limit a deeply nested text could exhaust the stack.
constexpr std::size_t kMaxDepth = 512;

// Length of the well-formed UTF-8 sequence starting at text[at] (a byte of 0x80 or more), or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // A position past the end reads as 0, which fits none of the ranges below, so a sequence cut
    // off by the end of the text gives 0.
    auto byte = [&](std::size_t i) -> unsigned {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    auto cont = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
    unsigned lead = byte(at);
    // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
    // character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return cont(at + 1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        unsigned second = byte(at + 1);
        // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one above
        // 0x9F would encode a surrogate.
        bool ok = lead == 0xE0   ? (second >= 0xA0 && second <= 0xBF)
                  : lead == 0xED ? (second >= 0x80 && second <= 0x9F)
                                 : cont(at + 1);
        return ok && cont(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        unsigned second = byte(at + 1);
        // After 0xF0 a second byte below 0x90 would be overlong, and after 0xF4 one above 0x8F
        // would pass U+10FFFF, the last code point.
        bool ok = lead == 0xF0   ? (second >= 0x90 && second <= 0xBF)
                  : lead == 0xF4 ? (second >= 0x80 && second <= 0x8F)
                                 : cont(at + 1);
        return ok && cont(at + 2) && cont(at + 3) ? 4 : 0;
    }
    return 0;
}

// The first byte carries the length mark and the top bits, and each later byte carries six bits.
// For example 0x20AC becomes E2 82 AC. Surrogates are not checked here; ScanString rejects or
// combines them first.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Control and non-ASCII bytes are shown by number, such as "byte 195", which keeps the error
// message plain ASCII.
std::string Describe(char c) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
        return "byte " + std::to_string(static_cast<unsigned char>(c));
    }
    return std::string("'") + c + "'";
}

} // namespace

// Only a view is kept, so the text must outlive the parser and any key that NextKey returns.
WireParser::WireParser(std::string_view text) : _text(text) {}

// Only the first failure is stored, with its position, so follow-up failures cannot hide the
// cause. The result is always false, which lets callers write return Fail(...).
bool WireParser::Fail(std::string reason) {
    if (!_failed) {
        _failed = true;
        _reason = std::move(reason);
        _failedAt = _at;
    }
    return false;
}

// Parts are added from the inside out as a failure travels up through the callers; Error reverses
// them.
void WireParser::AddContext(std::string_view key) {
    _context.emplace_back(key);
}

void WireParser::AddContext(std::size_t index) {
    _context.push_back("[" + std::to_string(index) + "]");
}

std::string WireParser::Error() const {
    if (!_failed) {
        return {};
    }
    std::string path;
    // Parts "level", "[2]" and "data", added in that order, become data[2].level: an index gets no
    // dot before it.
    for (auto it = _context.rbegin(); it != _context.rend(); ++it) {
        if (!path.empty() && (*it)[0] != '[') {
            path += '.';
        }
        path += *it;
    }
    std::string text = _reason;
    if (!path.empty()) {
        text += " at '" + path + "'";
    }
    return text + " (position " + std::to_string(_failedAt) + ")";
}

const char* WireParser::KindName(Kind kind) {
    switch (kind) {
    case Kind::End:
        return "the end of the text";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "a boolean";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Object:
        return "an object";
    case Kind::Array:
        return "an array";
    case Kind::Invalid:
        return "an invalid character";
    }
    return "?";
}

void WireParser::SkipSpace() {
    while (_at < _text.size()) {
        char c = _text[_at];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            return;
        }
        ++_at;
    }
}

// Skips white space but consumes nothing of the value, so repeated calls give the same answer. The
// kind rests on the first character alone: "nope" counts as Null here and fails later in Expect.
WireParser::Kind WireParser::Peek() {
    if (_failed) {
        return Kind::Invalid;
    }
    SkipSpace();
    if (_at >= _text.size()) {
        return Kind::End;
    }
    switch (_text[_at]) {
    case 'n':
        return Kind::Null;
    case 't':
    case 'f':
        return Kind::Boolean;
    case '"':
        return Kind::String;
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return Kind::Number;
    default:
        return Kind::Invalid;
    }
}

bool WireParser::AtEnd() {
    SkipSpace();
    return !_failed && _at >= _text.size();
}

// A character that can start no value is reported as a syntax error; otherwise the message names
// both kinds, as in "Expected a string, found a number". After an earlier failure the first reason
// stays.
bool WireParser::Mismatch(const char* expected) {
    Kind found = Peek();
    if (found == Kind::Invalid && !_failed && _at < _text.size()) {
        return Fail("Invalid JSON: unexpected " + Describe(_text[_at]));
    }
    if (_failed) {
        return false;
    }
    return Fail(std::string("Expected ") + expected + ", found " + KindName(found));
}

// Compares just the literal's length, so in "nullx" the x is left for the next read to reject. On
// a mismatch the message shows the first character of the value, not the one that differs.
bool WireParser::Expect(const char* literal, std::size_t length) {
    if (_text.substr(_at, length) != std::string_view(literal, length)) {
        return Fail("Invalid JSON: unexpected " +
                    (_at < _text.size() ? Describe(_text[_at]) : "end of text"));
    }
    _at += length;
    return true;
}

bool WireParser::ReadNull() {
    if (Peek() != Kind::Null) {
        return Mismatch("null");
    }
    return Expect("null", 4);
}

bool WireParser::ReadBool(bool& value) {
    if (Peek() != Kind::Boolean) {
        return Mismatch("a boolean");
    }
    if (_text[_at] == 't') {
        value = true;
        return Expect("true", 4);
    }
    value = false;
    return Expect("false", 5);
}

// Checks the JSON number grammar before any conversion, because from_chars has different rules.
// The position moves only on success, so a malformed number is reported at its start.
bool WireParser::ScanNumber(std::string_view& token, bool& integral) {
    std::size_t start = _at;
    auto digit = [&](std::size_t i) { return i < _text.size() && _text[i] >= '0' && _text[i] <= '9'; };
    std::size_t i = _at;
    if (i < _text.size() && _text[i] == '-') {
        ++i;
    }
    if (!digit(i)) {
        return Fail("Invalid JSON: malformed number");
    }
    // A leading zero stands alone: for "012" the token is "0", and the 1 is left to fail as
    // unexpected text.
    if (_text[i] == '0') {
        ++i;
    } else {
        while (digit(i)) {
            ++i;
        }
    }
    integral = true;
    if (i < _text.size() && _text[i] == '.') {
        ++i;
        if (!digit(i)) {
            return Fail("Invalid JSON: malformed number");
        }
        while (digit(i)) {
            ++i;
        }
        integral = false;
    }
    if (i < _text.size() && (_text[i] == 'e' || _text[i] == 'E')) {
        ++i;
        if (i < _text.size() && (_text[i] == '+' || _text[i] == '-')) {
            ++i;
        }
        if (!digit(i)) {
            return Fail("Invalid JSON: malformed number");
        }
        while (digit(i)) {
            ++i;
        }
        integral = false;
    }
    token = _text.substr(start, i - start);
    _at = i;
    return true;
}

bool WireParser::ReadInt64(std::int64_t& value) {
    if (Peek() != Kind::Number) {
        return Mismatch("an integer");
    }
    std::string_view token;
    bool integral = false;
    if (!ScanNumber(token, integral)) {
        return false;
    }
    if (integral) {
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || end != token.data() + token.size()) {
            return Fail("The number " + std::string(token) + " is out of range");
        }
        return true;
    }
    // A fraction or exponent is accepted when the value is whole: 1e3 gives 1000 and 2.0 gives 2,
    // but 1.5 fails. This path goes through double, so above 2^53 such a spelling can lose its
    // last digits.
    double number = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), number);
    // The upper bound is exclusive because 2^63 itself does not fit, and casting a double outside
    // the range is undefined behaviour.
    if (ec != std::errc() || !std::isfinite(number) || std::floor(number) != number ||
        number < -9.2233720368547758e18 || number >= 9.2233720368547758e18) {
        return Fail("Expected an integer, found " + std::string(token));
    }
    value = static_cast<std::int64_t>(number);
    return true;
}

bool WireParser::ReadInt32(std::int32_t& value) {
    std::int64_t wide = 0;
    if (!ReadInt64(wide)) {
        return false;
    }
    // 3000000000 passes the 64-bit read and fails here, leaving value unchanged.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
        return Fail("The number " + std::to_string(wide) + " does not fit a 32-bit integer");
    }
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool WireParser::ReadDouble(double& value) {
    if (Peek() != Kind::Number) {
        return Mismatch("a number");
    }
    std::string_view token;
    bool integral = false;
    if (!ScanNumber(token, integral)) {
        return false;
    }
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) {
        return Fail("The number " + std::string(token) + " is out of range");
    }
    return true;
}

// Starts at the opening quote. The text goes to out, or to view, which needs viewBuffer as well;
// with all three null the string is only checked. Without escapes, view points into the source
// text and nothing is copied.
bool WireParser::ScanString(std::string* out, std::string_view* view, std::string* viewBuffer) {
    ++_at; // opening quote
    std::size_t start = _at;
    bool escaped = false;
    std::string* target = out;
    std::string scratch;
    while (true) {
        if (_at >= _text.size()) {
            return Fail("Invalid JSON: unterminated string");
        }
        unsigned char c = static_cast<unsigned char>(_text[_at]);
        if (c == '"') {
            if (!escaped) {
                if (view) {
                    *view = _text.substr(start, _at - start);
                }
                if (out) {
                    out->assign(_text.data() + start, _at - start);
                }
            } else if (view) {
                *view = *target;
            }
            ++_at;
            return true;
        }
        if (c < 0x20) {
            return Fail("Invalid JSON: control character in a string");
        }
        if (c == '\\') {
            // The first escape switches to building a copy: the plain part so far is taken over,
            // and later characters are appended one by one.
            if (!escaped) {
                escaped = true;
                if (!target) {
                    target = view ? viewBuffer : &scratch;
                }
                target->assign(_text.data() + start, _at - start);
            }
            if (_at + 1 >= _text.size()) {
                return Fail("Invalid JSON: unterminated string");
            }
            char e = _text[_at + 1];
            _at += 2;
            switch (e) {
            case '"':
                *target += '"';
                break;
            case '\\':
                *target += '\\';
                break;
            case '/':
                *target += '/';
                break;
            case 'b':
                *target += '\b';
                break;
            case 'f':
                *target += '\f';
                break;
            case 'n':
                *target += '\n';
                break;
            case 'r':
                *target += '\r';
                break;
            case 't':
                *target += '\t';
                break;
            case 'u': {
                auto hex4 = [&](std::uint32_t& code) {
                    if (_at + 4 > _text.size()) {
                        return false;
                    }
                    code = 0;
                    for (int k = 0; k < 4; ++k) {
                        int d = HexDigit(_text[_at + k]);
                        if (d < 0) {
                            return false;
                        }
                        code = code << 4 | static_cast<std::uint32_t>(d);
                    }
                    _at += 4;
                    return true;
                };
                std::uint32_t code = 0;
                if (!hex4(code)) {
                    return Fail("Invalid JSON: malformed \\u escape");
                }
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (_text.substr(_at, 2) != "\\u" || (_at += 2, !hex4(low)) || low < 0xDC00 ||
                        low > 0xDFFF) {
                        return Fail("Invalid JSON: unpaired surrogate in a \\u escape");
                    }
                    // Each half gives ten bits: D83D and DE00 become 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return Fail("Invalid JSON: unpaired surrogate in a \\u escape");
                }
                AppendUtf8(*target, code);
                break;
            }
            default:
                return Fail("Invalid JSON: unknown escape in a string");
            }
            continue;
        }
        std::size_t length = 1;
        if (c >= 0x80) {
            length = Utf8Length(_text, _at);
            if (length == 0) {
                return Fail("Invalid JSON: malformed UTF-8 in a string");
            }
        }
        // Before the first escape there is nothing to append, as the text is later taken from the
        // source in one piece.
        if (escaped) {
            target->append(_text.data() + _at, length);
        }
        _at += length;
    }
}

bool WireParser::ReadString(std::string& value) {
    if (Peek() != Kind::String) {
        return Mismatch("a string");
    }
    return ScanString(&value, nullptr, nullptr);
}

bool WireParser::BeginObject() {
    if (Peek() != Kind::Object) {
        return Mismatch("an object");
    }
    if (_started.size() >= kMaxDepth) {
        return Fail("The JSON is nested too deeply");
    }
    ++_at;
    // The new entry says that no member has been read yet, so NextKey expects no comma.
    _started.push_back(false);
    return true;
}

// Returns false both at the closing brace and on a failure, so callers must check Failed after the
// loop.
bool WireParser::NextKey(std::string_view& key) {
    if (_failed) {
        return false;
    }
    SkipSpace();
    if (_at < _text.size() && _text[_at] == '}') {
        ++_at;
        _started.pop_back();
        return false;
    }
    if (_started.back()) {
        if (_at >= _text.size() || _text[_at] != ',') {
            return Fail("Invalid JSON: expected ',' or '}' in an object");
        }
        ++_at;
        SkipSpace();
    }
    // This also rejects a trailing comma, since '}' is not a quote.
    if (_at >= _text.size() || _text[_at] != '"') {
        return Fail("Invalid JSON: expected a member name");
    }
    // Each level has its own buffer for names with escapes, so an inner object does not write into
    // its parent's. Arrays count as levels too: an object inside an array inside an object uses
    // buffers 0 and 2.
    std::size_t depth = _started.size() - 1;
    if (_keyBuffers.size() <= depth) {
        _keyBuffers.resize(depth + 1);
    }
    if (!ScanString(nullptr, &key, &_keyBuffers[depth])) {
        return false;
    }
    SkipSpace();
    if (_at >= _text.size() || _text[_at] != ':') {
        return Fail("Invalid JSON: expected ':' after a member name");
    }
    ++_at;
    _started.back() = true;
    return true;
}

bool WireParser::BeginArray() {
    if (Peek() != Kind::Array) {
        return Mismatch("an array");
    }
    if (_started.size() >= kMaxDepth) {
        return Fail("The JSON is nested too deeply");
    }
    ++_at;
    _started.push_back(false);
    return true;
}

// Handles only the separators and the closing bracket, leaving the position at the element. As
// with NextKey, false can mean the end or a failure.
bool WireParser::NextElement() {
    if (_failed) {
        return false;
    }
    SkipSpace();
    if (_at < _text.size() && _text[_at] == ']') {
        ++_at;
        _started.pop_back();
        return false;
    }
    if (_started.back()) {
        if (_at >= _text.size() || _text[_at] != ',') {
            return Fail("Invalid JSON: expected ',' or ']' in an array");
        }
        ++_at;
        SkipSpace();
        if (_at < _text.size() && _text[_at] == ']') {
            return Fail("Invalid JSON: trailing ',' in an array");
        }
    }
    _started.back() = true;
    return true;
}

// Skipped values are still checked in full, so bad syntax inside an unwanted member fails the
// parse.
bool WireParser::SkipValue() {
    switch (Peek()) {
    case Kind::Null:
        return ReadNull();
    case Kind::Boolean: {
        bool ignored = false;
        return ReadBool(ignored);
    }
    case Kind::Number: {
        std::string_view token;
        bool integral = false;
        return ScanNumber(token, integral);
    }
    case Kind::String:
        return ScanString(nullptr, nullptr, nullptr);
    case Kind::Object: {
        // The result can be ignored: if the depth limit refuses the object, NextKey returns false
        // at once and _failed decides the outcome.
        BeginObject();
        std::string_view key;
        while (NextKey(key)) {
            if (!SkipValue()) {
                return false;
            }
        }
        return !_failed;
    }
    case Kind::Array: {
        BeginArray();
        while (NextElement()) {
            if (!SkipValue()) {
                return false;
            }
        }
        return !_failed;
    }
    case Kind::End:
        return Fail("Invalid JSON: unexpected end of text");
    case Kind::Invalid:
        return Mismatch("a value");
    }
    return false;
}

} // namespace game::net
