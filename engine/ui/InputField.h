#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// An editable one-line text. Pressing it focuses it (SDL text input starts); typed text is
// appended up to the character limit (in characters, 0 for none); Backspace removes the last
// character; Return, Escape or a press elsewhere ends the edit (onEndEdit).
class InputField : public Selectable {
public:
    const std::string& GetText() const { return _text; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* t) { _textComponent = t; }
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g) { _placeholder = g; }
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

    // From the event system while this field is selected.
    void ProcessText(const std::string& utf8);
    void ProcessKey(KeyCode key);

    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Visitor& visitor) override;

private:
    void Set(const std::string& text, bool notify);
    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
};

MENAGERIE_TYPE(InputField, "engine::ui::InputField", Selectable)

} // namespace engine::ui
