#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace game::net {

// A strict pull parser over one JSON text, for decoding server replies straight into wire models without an
// intermediate tree. The first failure wins; every later call then fails at once. Failures carry the
// position, and AddContext() lets the decoders unwinding from a failure record the member path.
class WireParser {
public:
    enum class Kind { End, Null, Boolean, Number, String, Object, Array, Invalid };

    explicit WireParser(std::string_view text);

    bool Failed() const { return _failed; }
    // "<reason> at 'data.battle.turns[3].sender'" once something failed.
    std::string Error() const;
    bool Fail(std::string reason);
    // Called by a decoder that an inner value failed in: a member key, or an element index.
    void AddContext(std::string_view key);
    void AddContext(std::size_t index);

    // The kind of the next value, after white space.
    Kind Peek();
    // Only white space remains.
    bool AtEnd();

    bool ReadNull();
    bool ReadBool(bool& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadInt64(std::int64_t& value);
    bool ReadDouble(double& value);
    bool ReadString(std::string& value);

    // Objects: BeginObject(), then NextKey() before each member's value until it returns false at the end.
    bool BeginObject();
    bool NextKey(std::string_view& key);
    // Arrays: BeginArray(), then NextElement() before each element until it returns false at the end.
    bool BeginArray();
    bool NextElement();

    // Consumes one value of any kind, checking it.
    bool SkipValue();

    static const char* KindName(Kind kind);

private:
    void SkipSpace();
    bool Expect(const char* literal, std::size_t length);
    // A text returned as a view that holds escapes is built in viewBuffer, which the view must not outlive.
    bool ScanString(std::string* out, std::string_view* view, std::string* viewBuffer);
    bool ScanNumber(std::string_view& token, bool& integral);
    bool Mismatch(const char* expected);

    std::string_view _text;
    std::size_t _at = 0;
    bool _failed = false;
    std::string _reason;
    std::size_t _failedAt = 0;
    std::vector<std::string> _context; // innermost first
    // Escaped member names, one buffer per open object: a name stays valid while its value is read, however
    // many names the objects inside that value unescape (a deque never moves its elements).
    std::deque<std::string> _keyBuffers;
    // Per open object or array: whether a member or element has been read yet.
    std::vector<bool> _started;
};

} // namespace game::net
