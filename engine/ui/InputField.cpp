/*
 * Edits one line of UTF-8 text with a caret, a selection and input method composition, and draws
 * the result through a separate Text component. Typed text, pastes and deletions go through
 * Insert, which builds the new string and hands it to Set, where cleaning, the character limit and
 * the change event are applied. Positions are character indices and become byte offsets only when
 * the string is cut. Focus gates the Process functions, and activation and deactivation switch it
 * together with SDL's text input. LateUpdate then rebuilds the shown string and its highlights
 * from that state.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {
namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx. Any other byte starts a character.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Counts code points: "é" stored as C3 A9 gives 1, while a letter followed by a combining accent
// gives 2. Caret steps and the limit use the same unit.
int CountChars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) {
        n += !IsContinuation(c);
    }
    return n;
}

// The byte where character `index` starts (the end for an index past it).
size_t ByteOf(const std::string& s, int index) {
    int chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            if (chars == index) {
                return i;
            }
            ++chars;
        }
    }
    return s.size();
}

// The first `limit` characters, never splitting one.
std::string Cut(const std::string& s, int limit) {
    // A limit of 0 or less means no limit here, so a caller that has no room left must not pass 0
    // to get an empty string.
    return limit <= 0 ? s : s.substr(0, ByteOf(s, limit));
}

// A single line: control characters (line breaks included) are dropped.
std::string Clean(const std::string& utf8) {
    std::string clean;
    // Read as unsigned so that the bytes of multi-byte characters, 0x80 and up, pass the test; as
    // signed values they would be negative and dropped.
    for (unsigned char c : utf8) {
        if (c >= 0x20 && c != 0x7F) {
            clean += static_cast<char>(c);
        }
    }
    return clean;
}

bool Held(KeyCode a, KeyCode b) {
    return Input::GetKey(a) || Input::GetKey(b);
}

} // namespace

void InputField::SetText(const std::string& text) {
    Set(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Set(text, false);
}

// The selection is clamped before the text is compared or the event raised, so a handler sees
// indices that fit the new text. With the caret at 5 in "hello", setting "hi" moves it to 2.
// Setting an equal text raises nothing.
void InputField::Set(const std::string& text, bool notify) {
    std::string cut = Cut(Clean(text), _characterLimit);
    int length = CountChars(cut);
    _anchor = std::min(_anchor, length);
    _focus = std::min(_focus, length);
    if (cut == _text) {
        return;
    }
    _text = std::move(cut);
    if (notify) {
        _onValueChanged.Invoke(_text);
    }
}

int InputField::Length() const {
    return CountChars(_text);
}

// Passing the current text through Set again trims it at once: a limit of 3 turns "hello" into
// "hel" and raises onValueChanged. A negative limit is stored as 0, no limit.
void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    Set(_text, true);
}

void InputField::SetCaretPosition(int position) {
    SetSelection(position, position);
}

// Out-of-range positions are clamped, not rejected. Restarting the blink keeps the caret visible
// right after it moves.
void InputField::SetSelection(int anchor, int focus) {
    int length = Length();
    _anchor = std::clamp(anchor, 0, length);
    _focus = std::clamp(focus, 0, length);
    _blinkStart = Time::GetUnscaledTime();
}

void InputField::SelectAll() {
    SetSelection(0, Length());
}

// The anchor may lie on either side of the focus, so the two are ordered before they become byte
// offsets.
std::string InputField::SelectedText() const {
    size_t a = ByteOf(_text, std::min(_anchor, _focus)), b = ByteOf(_text, std::max(_anchor, _focus));
    return _text.substr(a, b - a);
}

// Keeping the anchor extends or shrinks the selection; otherwise both ends meet at the new
// position.
void InputField::MoveCaret(int position, bool select) {
    SetSelection(select ? _anchor : position, position);
}

void InputField::Insert(const std::string& text) {
    int from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
    std::string piece = text;
    if (_characterLimit > 0) {
        // The selected characters are about to go, so they count as free room. With a limit of 5,
        // "hello" and two characters selected, room is 5 - (5 - 2) = 3 - 1 if only one is
        // selected, and so on down to 0, where the piece becomes empty.
        int room = _characterLimit - (Length() - (to - from));
        piece = room > 0 ? Cut(piece, room) : std::string();
    }
    // An empty piece with a selection still goes on, since that is how DeleteSelection works.
    if (piece.empty() && from == to) {
        return;
    }
    size_t a = ByteOf(_text, from), b = ByteOf(_text, to);
    std::string next = _text.substr(0, a) + piece + _text.substr(b);
    int caret = from + CountChars(piece);
    _anchor = _focus = 0; // kept inside the new text by Set
    Set(next, true);
    // Placed after Set because the caret counts in the new text. A change handler may have altered
    // the text again, and the clamp in SetSelection covers that.
    SetCaretPosition(caret);
}

void InputField::DeleteSelection() {
    Insert("");
}

void InputField::ProcessText(const std::string& utf8) {
    if (!_focused || !IsInteractable()) {
        return;
    }
    _composition.clear(); // committed text replaces what was being composed
    std::string clean = Clean(utf8);
    if (!clean.empty()) {
        Insert(clean);
    }
}

// An empty string ends the composition, and the clamp then brings its cursor to 0. The field's own
// text is not touched, so onValueChanged is not raised.
void InputField::ProcessComposition(const std::string& utf8, int cursor) {
    if (!_focused || !IsInteractable()) {
        return;
    }
    _composition = Clean(utf8);
    _compositionCursor = std::clamp(cursor, 0, CountChars(_composition));
    _blinkStart = Time::GetUnscaledTime();
}

// Moving, selecting and copying need only focus, while changes to the text also need the field to
// be interactable. Modifiers are read from Input's held keys at the time of the call, as the key
// itself does not carry them.
void InputField::ProcessKey(KeyCode key) {
    if (!_focused) {
        return;
    }
    bool edit = IsInteractable();
    bool shift = Held(KeyCode::LeftShift, KeyCode::RightShift);
    // Control on most keyboards, the command keys on others.
    bool command = Held(KeyCode::LeftControl, KeyCode::RightControl) ||
                   Held(KeyCode::LeftCommand, KeyCode::RightCommand);
    int from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
    switch (key) {
    case KeyCode::Backspace:
    case KeyCode::Delete:
        // While something is being composed, these keys belong to the input method.
        if (!edit || !_composition.empty()) {
            break;
        }
        // Without a selection, the neighbouring character is selected first and then deleted. In
        // "abc" with the caret at 3, Backspace selects 3 to 2 and leaves "ab"; at 0 the target is
        // -1 and nothing happens.
        if (from == to) {
            int at = key == KeyCode::Backspace ? _focus - 1 : _focus + 1;
            if (at < 0 || at > Length()) {
                break;
            }
            SetSelection(_focus, at);
        }
        DeleteSelection();
        break;
    case KeyCode::LeftArrow:
        // Without Shift, an arrow collapses a selection to its edge instead of stepping: with 2 to
        // 5 selected, left goes to 2 and right to 5.
        MoveCaret(from != to && !shift ? from : std::max(0, _focus - 1), shift);
        break;
    case KeyCode::RightArrow:
        MoveCaret(from != to && !shift ? to : std::min(Length(), _focus + 1), shift);
        break;
    case KeyCode::Home:
    case KeyCode::UpArrow:
        MoveCaret(0, shift);
        break;
    case KeyCode::End:
    case KeyCode::DownArrow:
        MoveCaret(Length(), shift);
        break;
    case KeyCode::A:
        if (command) {
            SelectAll();
        }
        break;
    case KeyCode::C:
    case KeyCode::X:
        if (command && from != to) {
            Clipboard::SetText(SelectedText());
            // On a field that is not interactable, cutting only copies.
            if (key == KeyCode::X && edit) {
                DeleteSelection();
            }
        }
        break;
    case KeyCode::V:
        if (command && edit) {
            std::string pasted = Clean(Clipboard::GetText());
            // A clipboard holding nothing usable leaves the selection in place, as inserting an
            // empty string would delete it.
            if (!pasted.empty()) {
                Insert(pasted);
            }
        }
        break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
    case KeyCode::Escape: {
        if (!_composition.empty()) {
            break; // the input method's own keys
        }
        if (key != KeyCode::Escape) {
            _onSubmit.Invoke(_text);
        }
        // The selection is looked up after onSubmit, since a handler may have moved it elsewhere.
        if (EventSystem* es = EventSystem::Current(); es && es->Selected() == GetGameObject()) {
            es->SetSelected(nullptr);
        } else {
            DeactivateInputField();
        }
        break;
    }
    default:
        break;
    }
}

// Measures how many screen pixels one local unit of the text covers, by projecting two points one
// unit apart vertically. If they land 2 pixels apart the scale is 2. Without a text or canvas it
// is 1.
float InputField::PixelScale() const {
    Text* t = _textComponent.Get();
    Canvas* canvas = t ? t->GetCanvas() : nullptr;
    if (!canvas) {
        return 1;
    }
    Vector2 a = canvas->WorldToScreen(t->GetTransform()->TransformPoint({0, 0, 0}));
    Vector2 b = canvas->WorldToScreen(t->GetTransform()->TransformPoint({0, 1, 0}));
    return Vector2::Distance(a, b);
}

// Picks the gap between characters nearest to the pointer; a tie goes to the earlier one. Without
// a rectangle or canvas to measure against, it answers the end of the text.
int InputField::IndexAt(Vector2 screen) const {
    Text* t = _textComponent.Get();
    RectTransform* rt = t ? t->GetRectTransform() : nullptr;
    Canvas* canvas = t ? t->GetCanvas() : nullptr;
    if (!rt || !canvas) {
        return Length();
    }
    Vector2 local = rt->WorldToLocal(canvas->ScreenToWorld(screen));
    Rect r = rt->GetRect();
    std::vector<float> offsets =
        TextMetrics::CaretOffsets(_text, t->FontSize(), t->Bold(), t->Italic(), PixelScale());
    float x0 = r.x + (r.width - offsets.back()) * world::AnchorX(t->Alignment());
    int best = 0;
    for (int i = 1; i < static_cast<int>(offsets.size()); ++i) {
        if (std::fabs(x0 + offsets[i] - local.x) < std::fabs(x0 + offsets[best] - local.x)) {
            best = i;
        }
    }
    return best;
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The press that focuses the field keeps the whole text selected; later ones place the caret.
    if (!_focused || e.button != PointerButton::Left || _focusFrame == Time::FrameCount()) {
        return;
    }
    int at = IndexAt(e.position);
    MoveCaret(at, Held(KeyCode::LeftShift, KeyCode::RightShift));
}

void InputField::OnDrag(PointerEventData& e) {
    if (_focused && e.button == PointerButton::Left) {
        // The anchor stays where the press put it, and only the moving end follows the pointer.
        MoveCaret(IndexAt(e.position), true);
    }
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) {
        return;
    }
    _focused = true;
    _focusFrame = Time::FrameCount();
    _composition.clear();
    SelectAll();
    // Without SDL's video subsystem the field still gains focus and can be driven through the
    // Process functions.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
        // Where the input method shows its candidates: just below the field.
        if (Canvas* canvas = GetComponentInParent<Canvas>()) {
            if (auto* rt = dynamic_cast<RectTransform*>(GetTransform())) {
                Vector3 c[4];
                rt->GetWorldCorners(c);
                Vector2 a = canvas->RootCanvas()->WorldToScreen(c[0]),
                        b = canvas->RootCanvas()->WorldToScreen(c[2]);
                int w = 0, h = 0;
                if (SDL_Window* window = SDL_GetKeyboardFocus()) {
                    SDL_GetWindowSize(window, &w, &h);
                }
                // SDL measures y downwards from the window's top, while these points measure it
                // upwards. In a window 600 high, corners at 100 and 140 give a top of 600 - 140 =
                // 460 and a height of 40.
                SDL_Rect area{static_cast<int>(std::min(a.x, b.x)), h - static_cast<int>(std::max(a.y, b.y)),
                              static_cast<int>(std::fabs(b.x - a.x)), static_cast<int>(std::fabs(b.y - a.y))};
                SDL_SetTextInputRect(&area);
            }
        }
    }
}

// Focus is dropped first, so a nested call returns at once, and onEndEdit is raised last, when its
// handler finds the field already unfocused. Repeated calls raise it only once per activation.
void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    _focused = false;
    _composition.clear();
    if (Text* t = _textComponent.Get()) {
        t->SetHighlights({});
    }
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

// The composition is spliced in at the caret for display only; _text stays as committed. Caret and
// mark positions are therefore measured on the shown string.
void InputField::UpdateView() {
    Text* t = _textComponent.Get();
    if (!t) {
        return;
    }
    size_t at = ByteOf(_text, _focus);
    std::string shown = _composition.empty() ? _text : _text.substr(0, at) + _composition + _text.substr(at);
    t->SetRichText(false); // what the player types is shown as typed
    t->SetWrap(false);
    t->SetText(shown);
    if (!_focused) {
        t->SetHighlights({});
        return;
    }
    RectTransform* rt = t->GetRectTransform();
    if (!rt) {
        return;
    }
    float scale = PixelScale();
    Rect r = rt->GetRect();
    std::vector<float> offsets =
        TextMetrics::CaretOffsets(shown, t->FontSize(), t->Bold(), t->Italic(), scale);
    float lineHeight = TextMetrics::LineHeight(t->FontSize(), t->Bold(), t->Italic(), scale);
    float x0 = r.x + (r.width - offsets.back()) * world::AnchorX(t->Alignment());
    // Local y grows upwards, so the alignment moves the line down from the top edge. With a height
    // of 40, a line of 20 and a factor of 0.5, the line runs from 30 down to 10 above r.y.
    float top = r.y + r.height - (r.height - lineHeight) * world::AnchorY(t->Alignment());
    float bottom = top - lineHeight;
    // Accepts its two indices in either order, as a selection made backwards has its anchor after
    // its focus.
    auto span = [&](int a, int b, float y, float h) {
        float xa = x0 + offsets[static_cast<size_t>(a)], xb = x0 + offsets[static_cast<size_t>(b)];
        return Rect(std::min(xa, xb), y, std::fabs(xb - xa), h);
    };
    std::vector<TextHighlight> marks;
    int caret = _focus;
    if (!_composition.empty()) {
        int n = CountChars(_composition);
        // The underline grows with the font but never gets thinner than 1 unit: a line height of
        // 50 gives 3.
        float thickness = std::max(1.0f, lineHeight * 0.06f);
        marks.push_back({span(_focus, _focus + n, bottom, thickness), caretColor, true});
        caret = _focus + _compositionCursor;
    } else if (_anchor != _focus) {
        marks.push_back({span(_anchor, _focus, bottom, lineHeight), selectionColor, false});
    }
    // The caret shows during the first half of each blink cycle. At 0.85 blinks per second a cycle
    // lasts about 1.18 seconds, the first 0.59 of them visible.
    double phase = (Time::GetUnscaledTime() - _blinkStart) * _caretBlinkRate;
    if (_caretBlinkRate <= 0 || phase - std::floor(phase) < 0.5) {
        // The width is given in screen pixels, so it is divided by the scale: 2 pixels at scale 2
        // make 1 local unit.
        float w = _caretWidth / (scale > 0 ? scale : 1);
        float x = x0 + offsets[static_cast<size_t>(caret)];
        marks.push_back({Rect(x - w / 2, bottom, w, lineHeight), caretColor, true});
    }
    t->SetHighlights(std::move(marks));
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    UpdateView();
    if (Graphic* p = _placeholder.Get()) {
        // The placeholder also hides during composition, when _text may still be empty.
        p->SetEnabled(_text.empty() && _composition.empty());
    }
}

// Focus, selection and composition are passing state and are not listed here.
void InputField::Reflect(Visitor& visitor) {
    Selectable::Reflect(visitor);
    visitor.Field("text", _text);
    visitor.Field("characterLimit", _characterLimit);
    visitor.Field("textComponent", _textComponent);
    visitor.Field("placeholder", _placeholder);
    visitor.Field("caretBlinkRate", _caretBlinkRate);
    visitor.Field("caretWidth", _caretWidth);
    visitor.Field("caretColor", caretColor);
    visitor.Field("selectionColor", selectionColor);
}

} // namespace engine::ui
