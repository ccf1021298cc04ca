/*
 * Reveals a text over time by giving the text component a longer and longer prefix of it.
 * AddWriter stores the text and rewinds, Update turns elapsed time into steps, and Step moves
 * _charIndex by the length StepLength reports. _charIndex counts bytes, not characters. Complete
 * jumps to the end, and _complete stops further stepping.
 */
#include "game/ui/TextWriterEffect.h"

#include <charconv>

#include "engine/core/Time.h"
#include "engine/world/RichText.h"

namespace game::ui {

namespace {

// The whole string must be consumed: "12" and "-5" pass, while "12px" and numbers too large for
// int fail.
bool IsWholeNumber(const std::string& value) {
    int n = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    return !value.empty() && ec == std::errc() && ptr == value.data() + value.size();
}

// The same tags the text renderer draws as markup; anything else it shows as text.
bool IsMarkupTag(const std::string& tag) {
    std::string name = tag, value;
    if (auto eq = tag.find('='); eq != std::string::npos) {
        name = tag.substr(0, eq);
        value = tag.substr(eq + 1);
        // Strips one pair of matching quotes, so color="red" is tested as red. The size test keeps
        // a lone quote from counting as a pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
    }
    // Without a value the name alone decides, so "color=" is treated as ordinary text.
    if (value.empty()) {
        return name == "b" || name == "i" || name == "/b" || name == "/i" || name == "/color" ||
               name == "/size" || name == "br" || name == "br/";
    }
    engine::Color color;
    return (name == "color" && engine::world::RichText::ParseColor(value, color)) ||
           ((name == "size" || name == "sprite") && IsWholeNumber(value));
}

// Reads the sequence length from the lead byte: 0xC3 gives 2. A stray continuation byte gives 1,
// so malformed text still moves forward.
int Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

// In "a<b>c" index 1 gives 3, the whole tag. A '<' that opens no known tag counts as one
// character. The result is 0 only at or past the end, so stepping cannot stall earlier.
int TextWriterEffect::StepLength(const std::string& text, size_t index) {
    if (index >= text.size()) {
        return 0;
    }
    if (text[index] == '<') {
        size_t close = text.find('>', index);
        if (close != std::string::npos && IsMarkupTag(text.substr(index + 1, close - index - 1))) {
            return static_cast<int>(close - index + 1);
        }
    }
    // Limited to the bytes left, in case the text ends inside a sequence.
    size_t n = std::min<size_t>(Utf8Length(static_cast<unsigned char>(text[index])), text.size() - index);
    return static_cast<int>(n);
}

// The component keeps showing its old text until the first step.
void TextWriterEffect::AddWriter(engine::ui::Text* textComponent, std::string textToWrite) {
    _mainTextComponent = textComponent;
    _textToWrite = std::move(textToWrite);
    _complete = false;
    _charIndex = 0;
}

void TextWriterEffect::Complete() {
    if (auto* text = _mainTextComponent.Get()) {
        text->SetText(_textToWrite);
    }
    _charIndex = static_cast<int>(_textToWrite.size());
    _complete = true;
}

// If the flag is set through SetComplete, stepping stops and the text stays as far as it got.
void TextWriterEffect::Update() {
    if (_complete || _textToWrite.empty()) {
        return;
    }
    _timer -= engine::Time::DeltaTime();
    // Catches up after a long frame: with 0.1 s per character, a timer at 0 and a frame of 0.25 s,
    // three steps run and 0.05 s remains. The _complete test ends the loop at the end of the text,
    // even when the time per character is 0.
    while (_timer <= 0 && !_complete) {
        _timer += _timePerChar;
        Step();
    }
}

void TextWriterEffect::Step() {
    // Whole tags and whole characters only, and never past the end: a cut tag or a cut UTF-8 sequence
    // would show as garbage.
    _charIndex += StepLength(_textToWrite, static_cast<size_t>(_charIndex));
    // The index advances even if the component is gone, so the writer still reaches completion.
    auto* text = _mainTextComponent.Get();
    if (static_cast<size_t>(_charIndex) >= _textToWrite.size()) {
        _charIndex = static_cast<int>(_textToWrite.size());
        if (text) {
            text->SetText(_textToWrite);
        }
        _complete = true;
        return;
    }
    if (text) {
        text->SetText(_textToWrite.substr(0, static_cast<size_t>(_charIndex)));
    }
}

void TextWriterEffect::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timePerChar", _timePerChar);
    visitor.Field("_mainTextComponent", _mainTextComponent);
}

} // namespace game::ui
