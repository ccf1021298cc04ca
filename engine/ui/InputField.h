#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// An editable one-line text. Pressing it focuses it (the platform's text input starts) and puts
// the caret under the pointer; dragging selects. Typed and pasted text replaces the selection at
// the caret, up to the character limit (in characters, 0 for none); line breaks and other control
// characters are dropped. Text an input method is composing shows at the caret, underlined, until
// it is committed. Keys: arrows, Home and End move the caret (with Shift they select); Backspace
// and Delete; Ctrl (or Command) with A, C, X, V selects all, copies, cuts, pastes. Return submits
// (onSubmit, then the edit ends); Escape or a press elsewhere ends the edit (onEndEdit).
// Positions are character indices.
class InputField : public Selectable, public IDragHandler {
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

    // The caret is the selection's moving end; the anchor is where the selection started.
    int CaretPosition() const { return _focus; }
    void SetCaretPosition(int position);
    int SelectionAnchorPosition() const { return _anchor; }
    int SelectionFocusPosition() const { return _focus; }
    void SetSelection(int anchor, int focus);
    void SelectAll();
    bool HasSelection() const { return _anchor != _focus; }
    std::string SelectedText() const;
    // What an input method is composing at the caret, not yet part of the text.
    const std::string& CompositionString() const { return _composition; }

    // Blinks per second (0: always shown) and the colours of the caret and the selection.
    float CaretBlinkRate() const { return _caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { _caretBlinkRate = rate < 0 ? 0 : rate; }
    float CaretWidth() const { return _caretWidth; }
    void SetCaretWidth(float width) { _caretWidth = width; }
    Color caretColor{0.196f, 0.196f, 0.196f, 1};
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }
    Event<const std::string&>& OnSubmit() { return _onSubmit; }

    // From the event system while this field is selected.
    void ProcessText(const std::string& utf8);
    void ProcessComposition(const std::string& utf8, int cursor);
    void ProcessKey(KeyCode key);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Visitor& visitor) override;

private:
    void Set(const std::string& text, bool notify);
    int Length() const;
    // Replaces the selection with text (already cleaned), within the limit.
    void Insert(const std::string& text);
    void DeleteSelection();
    void MoveCaret(int position, bool select);
    int IndexAt(Vector2 screen) const;
    float PixelScale() const;
    void UpdateView();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
    int _anchor = 0;
    int _focus = 0;
    std::string _composition;
    int _compositionCursor = 0;
    float _caretBlinkRate = 0.85f;
    float _caretWidth = 2;
    double _blinkStart = 0;
    long long _focusFrame = -1;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
    Event<const std::string&> _onSubmit;
};

MENAGERIE_TYPE(InputField, "engine::ui::InputField", Selectable)

} // namespace engine::ui
