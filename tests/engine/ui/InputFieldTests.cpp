#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/ui/Clipboard.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SdlInput.h"
#include "engine/ui/TextMetrics.h"
#include "support/InputDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace ui_tests;
using Lines = std::vector<std::string>;

namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* o = MakePanel("Name", canvas->GetTransform(), 500, 500, 400, 60);
        field = o->AddComponent<InputField>();
        auto* t = GameObject::CreateWith<RectTransform>("Text", o->GetTransform());
        RT(t)->SetAnchors({0, 0}, {1, 1});
        RT(t)->SetSizeDelta({0, 0});
        label = t->AddComponent<Text>();
        label->SetFontSize(20);
        field->SetTextComponent(label);
        field->OnValueChanged().Subscribe([this](const std::string& s) { events.push_back("change " + s); });
        field->OnSubmit().Subscribe([this](const std::string& s) { events.push_back("submit " + s); });
        field->OnEndEdit().Subscribe([this](const std::string& s) { events.push_back("end " + s); });
    }
    void Focus() {
        input.Tap(field->GetGameObject());
        events.clear();
    }
    // A key pressed while a modifier is held.
    void Chord(KeyCode modifier, KeyCode key) {
        input.KeyDown(modifier);
        input.KeyPress(key);
        input.KeyUp(modifier);
    }
    Lines events; // outlives the app, whose end still ends the edit
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    Canvas* canvas = MakeCanvas();
    InputField* field = nullptr;
    Text* label = nullptr;
};

TEST_F(InputFieldTest, CaretAndSelectionMoveWithKeysAndEditsReplaceTheSelection) {
    Focus();
    input.Type("héllo world");
    EXPECT_EQ(field->CaretPosition(), 11); // characters, not bytes
    input.KeyPress(KeyCode::Home);
    input.KeyPress(KeyCode::RightArrow);
    input.KeyDown(KeyCode::LeftShift);
    input.KeyPress(KeyCode::RightArrow);
    input.KeyPress(KeyCode::RightArrow);
    input.KeyUp(KeyCode::LeftShift);
    EXPECT_EQ(field->SelectedText(), "él");
    input.Type("a"); // typing replaces the selection
    EXPECT_EQ(field->GetText(), "halo world");
    EXPECT_EQ(field->CaretPosition(), 2);
    input.KeyPress(KeyCode::Delete);
    input.KeyPress(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "ho world");
    input.KeyDown(KeyCode::LeftShift);
    input.KeyPress(KeyCode::End);
    input.KeyUp(KeyCode::LeftShift);
    input.KeyPress(KeyCode::Backspace); // a selection goes as a whole
    EXPECT_EQ(field->GetText(), "h");
    // Arrows stop at the ends; with a selection and no Shift they collapse it to its side.
    input.KeyPress(KeyCode::LeftArrow);
    input.KeyPress(KeyCode::LeftArrow);
    EXPECT_EQ(field->CaretPosition(), 0);
    input.KeyPress(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "h");
    field->SetSelection(0, 1);
    input.KeyPress(KeyCode::RightArrow);
    EXPECT_FALSE(field->HasSelection());
    EXPECT_EQ(field->CaretPosition(), 1);
    EXPECT_EQ(events.back(), "change h");
}

TEST_F(InputFieldTest, CopyCutAndPasteGoThroughTheClipboardWithinTheLimit) {
    field->SetCharacterLimit(8);
    Focus();
    input.Type("abcdef");
    Chord(KeyCode::LeftControl, KeyCode::A);
    Chord(KeyCode::LeftControl, KeyCode::C);
    EXPECT_EQ(Clipboard::GetText(), "abcdef");
    input.KeyPress(KeyCode::End);
    Chord(KeyCode::RightControl, KeyCode::V); // only two of the six fit
    EXPECT_EQ(field->GetText(), "abcdefab");
    // A pasted line break does not end up in a one-line field.
    field->SetText("");
    Clipboard::SetText("one\r\ntwo\tthree");
    Chord(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->GetText(), "onetwoth");
    field->SetSelection(3, 6);
    Chord(KeyCode::LeftCommand, KeyCode::X); // the command keys stand for control
    EXPECT_EQ(Clipboard::GetText(), "two");
    EXPECT_EQ(field->GetText(), "oneth");
    // Without the modifier the letter keys do nothing (their text comes as text input).
    input.KeyPress(KeyCode::V);
    EXPECT_EQ(field->GetText(), "oneth");
    // A field that is not interactable still copies but never changes.
    field->SetInteractable(false);
    field->SelectAll();
    Chord(KeyCode::LeftControl, KeyCode::X);
    Chord(KeyCode::LeftControl, KeyCode::V);
    input.Type("zz");
    EXPECT_EQ(field->GetText(), "oneth");
    EXPECT_EQ(Clipboard::GetText(), "oneth");
}

TEST_F(InputFieldTest, SystemClipboardIsUsedOnceTheVideoPartRuns) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Clipboard::SetText("from the system");
    char* held = SDL_GetClipboardText();
    EXPECT_STREQ(held, "from the system");
    SDL_free(held);
    Focus();
    Chord(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->GetText(), "from the system");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
    Focus();
    input.Type("ab");
    input.KeyPress(KeyCode::LeftArrow);
    // The platform's composition events arrive through the SDL translation.
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::snprintf(e.edit.text, sizeof e.edit.text, "%s", "ni");
    e.edit.start = 2;
    EXPECT_TRUE(SdlInput::Translate(e));
    app.Step(1);
    EXPECT_EQ(field->CompositionString(), "ni");
    EXPECT_EQ(field->GetText(), "ab"); // not part of the text yet
    EXPECT_EQ(label->GetText(), "anib");
    // The input method's own keys do not submit or delete while it composes.
    input.KeyPress(KeyCode::Return);
    input.KeyPress(KeyCode::Backspace);
    EXPECT_TRUE(field->IsFocused());
    // Its underline sits under the composed characters.
    const auto& marks = label->Highlights();
    ASSERT_FALSE(marks.empty());
    float x0 = TextMetrics::Width("a", 20, false, false), x1 = TextMetrics::Width("ani", 20, false, false);
    EXPECT_NEAR(marks[0].rect.width, x1 - x0, 0.01f);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "你");
    SdlInput::Translate(e);
    app.Step(1);
    EXPECT_EQ(field->GetText(), "a你b");
    EXPECT_EQ(field->CompositionString(), "");
    EXPECT_EQ(field->CaretPosition(), 2);
    // A composition that is given up leaves the text as it was.
    Input::PushComposition("zh", 2);
    app.Step(1);
    Input::PushComposition("", 0);
    app.Step(1);
    EXPECT_EQ(label->GetText(), "a你b");
    EXPECT_EQ(events, (Lines{"change ab", "change a你b"}));
}

TEST_F(InputFieldTest, ReturnSubmitsEscapeOnlyEndsAndTheCaretBlinksWherePressed) {
    Focus();
    input.Type("pet");
    input.KeyPress(KeyCode::Return);
    EXPECT_EQ(events, (Lines{"change pet", "submit pet", "end pet"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(label->Highlights().empty());
    events.clear();
    // Focusing again selects the whole text; a second press puts the caret under the pointer.
    input.Tap(field->GetGameObject());
    EXPECT_EQ(field->SelectedText(), "pet");
    // The text sits at the left of the field (x 300): its "p" ends half its width in.
    float pEnd = TextMetrics::Width("p", 20, false, false);
    input.Tap(Vector2(300 + pEnd + 1, 500));
    EXPECT_FALSE(field->HasSelection());
    EXPECT_EQ(field->CaretPosition(), 1);
    // Dragging selects from the press to the pointer.
    input.Drag(Vector2(300, 500), Vector2(300 + TextMetrics::Width("pe", 20, false, false), 500), 2);
    EXPECT_EQ(field->SelectedText(), "pe");
    // The caret is over the text at its position and blinks on unscaled time.
    field->SetCaretPosition(1);
    app.Step(1);
    auto caret = [&]() -> const TextHighlight* {
        for (const auto& m : label->Highlights()) {
            if (m.overText) {
                return &m;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(caret());
    EXPECT_NEAR(caret()->rect.x + caret()->rect.width / 2, -200 + pEnd, 0.01f);
    app.RunFor(0.65); // past half a blink
    EXPECT_FALSE(caret());
    app.RunFor(0.6);
    EXPECT_TRUE(caret());
    input.KeyPress(KeyCode::Escape);
    EXPECT_EQ(events, (Lines{"end pet"}));
}

} // namespace
