#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"

namespace game::ui {

// Reveals a text character by character, `_timePerChar` seconds each. Rich-text tags appear whole.
class TextWriterEffect : public engine::Component {
public:
    void AddWriter(engine::ui::Text* textComponent, std::string textToWrite);
    // Shows the whole text at once.
    void Complete();
    bool IsComplete() const { return _complete; }
    // The tutorial steps drive the flag directly.
    void SetComplete(bool complete) { _complete = complete; }
    void SetTimePerChar(float seconds) { _timePerChar = seconds; }
    int CharIndex() const { return _charIndex; }

    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

    // How many bytes from `index` one step reveals: a whole rich-text tag, or one UTF-8 character.
    static int StepLength(const std::string& text, size_t index);

private:
    void Step();

    float _timePerChar = 0.1f;
    std::string _textToWrite;
    engine::Ref<engine::ui::Text> _mainTextComponent;
    int _charIndex = 0;
    float _timer = 0;
    bool _complete = true;
};

MENAGERIE_TYPE(TextWriterEffect, "game::ui::TextWriterEffect", engine::Component)

} // namespace game::ui
