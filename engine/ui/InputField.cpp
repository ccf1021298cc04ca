#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t CountChars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        n += !IsContinuation(c);
    }
    return n;
}

// The first `limit` characters, never splitting one.
std::string Cut(const std::string& s, int limit) {
    if (limit <= 0) {
        return s;
    }
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            if (chars == static_cast<size_t>(limit)) {
                return s.substr(0, i);
            }
            ++chars;
        }
    }
    return s;
}

} // namespace

void InputField::SetText(const std::string& text) {
    Set(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Set(text, false);
}

void InputField::Set(const std::string& text, bool notify) {
    std::string cut = Cut(text, _characterLimit);
    if (cut == _text) {
        return;
    }
    _text = std::move(cut);
    if (notify) {
        _onValueChanged.Invoke(_text);
    }
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    Set(_text, true);
}

void InputField::ProcessText(const std::string& utf8) {
    if (!_focused || !IsInteractable()) {
        return;
    }
    std::string clean;
    for (unsigned char c : utf8) {
        if (c >= 0x20 && c != 0x7F) {
            clean += static_cast<char>(c);
        }
    }
    if (clean.empty() || (_characterLimit > 0 && CountChars(_text) >= static_cast<size_t>(_characterLimit))) {
        return;
    }
    Set(_text + clean, true);
}

void InputField::ProcessKey(KeyCode key) {
    if (!_focused) {
        return;
    }
    if (key == KeyCode::Backspace && !_text.empty() && IsInteractable()) {
        size_t i = _text.size() - 1;
        while (i > 0 && IsContinuation(static_cast<unsigned char>(_text[i]))) {
            --i;
        }
        Set(_text.substr(0, i), true);
    } else if (key == KeyCode::Return || key == KeyCode::KeypadEnter || key == KeyCode::Escape) {
        if (EventSystem* es = EventSystem::Current(); es && es->Selected() == GetGameObject()) {
            es->SetSelected(nullptr);
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) {
        return;
    }
    _focused = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
    }
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    _focused = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StopTextInput();
    }
    _onEndEdit.Invoke(_text);
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Text* t = _textComponent.Get()) {
        t->SetRichText(false); // what the player types is shown as typed
        t->SetText(_text);
    }
    if (Graphic* p = _placeholder.Get()) {
        p->SetEnabled(_text.empty());
    }
}

void InputField::Reflect(Visitor& visitor) {
    Selectable::Reflect(visitor);
    visitor.Field("text", _text);
    visitor.Field("characterLimit", _characterLimit);
    visitor.Field("textComponent", _textComponent);
    visitor.Field("placeholder", _placeholder);
}

} // namespace engine::ui
