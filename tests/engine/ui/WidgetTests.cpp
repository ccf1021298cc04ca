/*
 * Drives toggles, a slider and an input field with simulated taps, drags and keys, then checks
 * both their state and the change events they raise. The widget tests share a fixture that
 * supplies the app, the input driver and a canvas, and each builds its own panels on it. The rich
 * text parser is tested without the fixture, as it needs no scene. The last test checks that a
 * cloned widget refers to its own children.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/world/RichText.h"
#include "support/InputDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace ui_tests;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    // Members are initialised in this order: the app exists before the driver that refers to it
    // and before the canvas is made.
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    Canvas* canvas = MakeCanvas();
};

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    auto* groupObject = MakePanel("Tabs", canvas->GetTransform(), 500, 500, 600, 100, false);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Tab centres fall at 100, 300 and 500 in the 600 wide group; at 150 wide they leave gaps
        // of 50, so a tap meets one tab.
        auto* o =
            MakePanel("Tab" + std::to_string(i), groupObject->GetTransform(), 100 + i * 200, 50, 150, 80);
        auto* t = o->AddComponent<Toggle>();
        // The state is set before the subscription below, so the setup adds nothing to changes.
        t->SetIsOn(i == 0);
        t->SetGroup(group);
        t->OnValueChanged().Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    input.Tap(tabs[2]->GetGameObject());
    EXPECT_TRUE(tabs[2]->IsOn());
    EXPECT_FALSE(tabs[0]->IsOn());
    // The tab that goes off reports before the one that comes on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    input.Tap(tabs[2]->GetGameObject()); // the one on stays on
    EXPECT_TRUE(tabs[2]->IsOn());
    group->SetAllowSwitchOff(true);
    input.Tap(tabs[2]->GetGameObject());
    EXPECT_FALSE(group->AnyTogglesOn());

    // The checkmark shows exactly while on; without notify nothing is raised.
    auto* check = MakePanel("Check", tabs[1]->GetTransform(), 10, 10, 10, 10);
    // Tab 1 is off at this point, so handing over the graphic must hide it at once, without
    // waiting for a change.
    tabs[1]->SetCheckGraphic(check->GetComponent<Image>());
    EXPECT_FALSE(check->GetComponent<Image>()->Enabled());
    changes.clear();
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->GetComponent<Image>()->Enabled());
    EXPECT_TRUE(changes.empty());
}

TEST_F(WidgetTest, SliderTakesItsValueFromThePointerAndClamps) {
    auto* o = MakePanel("Slider", canvas->GetTransform(), 500, 500, 400, 40);
    auto* slider = o->AddComponent<Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    auto* fill = GameObject::CreateWith<RectTransform>("Fill", o->GetTransform());
    slider->SetFillRect(RT(fill));
    std::vector<float> values;
    slider->OnValueChanged().Subscribe([&](float v) { values.push_back(v); });
    // The slider spans x 300 to 700, so 400 gives (400 - 300) / 400 = 0.25, which is 2.5 on the
    // range 0 to 10.
    input.Tap(Vector2(400, 500)); // a quarter along
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_FLOAT_EQ(RT(fill)->AnchorMax().x, 0.25f);
    slider->SetWholeNumbers(true);
    input.Drag(Vector2(400, 500), Vector2(1000, 500), 3); // past the end
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_EQ(values.back(), 10);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    slider->SetInteractable(false);
    // This point is three quarters along; the value staying 0 shows that the tap was ignored.
    input.Tap(Vector2(600, 500));
    EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(WidgetTest, InputFieldEditsWhileFocusedAndKeepsToItsLimit) {
    auto* o = MakePanel("Name", canvas->GetTransform(), 500, 500, 400, 60);
    auto* field = o->AddComponent<InputField>();
    auto* label = GameObject::CreateWith<RectTransform>("Text", o->GetTransform())->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(6);
    std::vector<std::string> ended;
    field->OnEndEdit().Subscribe([&](const std::string& t) { ended.push_back(t); });

    input.Type("ignored"); // not focused yet
    EXPECT_EQ(field->GetText(), "");
    input.Tap(o);
    EXPECT_TRUE(field->IsFocused());
    input.Type("Zoë<b>");
    // The field is already full, so neither the letters nor the control character gets in.
    input.Type("xyz\x01");
    EXPECT_EQ(field->GetText(), "Zoë<b>"); // six characters, the ë counting once
    input.KeyPress(KeyCode::Backspace);
    input.KeyPress(KeyCode::Backspace);
    input.KeyPress(KeyCode::Backspace);
    // The fourth backspace has to remove the whole ë, which is more than one byte in UTF-8.
    input.KeyPress(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "Zo");
    EXPECT_EQ(label->GetText(), "Zo");
    // Rich text must be off on the label so that typed markup shows as typed.
    EXPECT_FALSE(label->RichText());
    input.KeyPress(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo"}));
    // A press elsewhere also ends the edit.
    input.Tap(o);
    // Well outside the field, which covers x 300 to 700. The end is raised again although the text
    // did not change.
    input.Tap(Vector2(1500, 100));
    EXPECT_EQ(ended.size(), 2u);
}

TEST(RichTextTest, TagsBecomeStyledRunsAndUnknownMarkupStaysText) {
    using world::TextRun;
    auto runs =
        world::RichText::Parse("a<b>b<i>c</i></b><color=#FF000080>d</color><size=50>e</size><br><sprite=2>"
                               "<x>f<color=nope>g",
                               true, 20, Color::White());
    // The checks below index up to 7, so a wrong count has to stop the test here.
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic && runs[2].text == "c");
    EXPECT_EQ(runs[3].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(runs[4].size, 50);
    EXPECT_EQ(runs[5].kind, TextRun::Kind::LineBreak);
    EXPECT_EQ(runs[6].kind, TextRun::Kind::Sprite);
    EXPECT_EQ(runs[6].spriteIndex, 2);
    // An unknown tag and a colour that cannot be read join the letters around them in one run
    // instead of splitting it.
    EXPECT_EQ(runs[7].text, "<x>f<color=nope>g");
    // Stripping turns a line break tag into a newline, while style tags vanish.
    EXPECT_EQ(world::RichText::StripTags("<b>5</b> gold<br>now"), "5 gold\nnow");
    // With rich text off, tags are plain text; a cut-off tag is shown as typed.
    EXPECT_EQ(world::RichText::Parse("<b>x", false, 20, Color::White())[0].text, "<b>x");
    EXPECT_EQ(world::RichText::Parse("ab<co", true, 20, Color::White())[0].text, "ab<co");
}

TEST_F(WidgetTest, InstantiatedUiKeepsItsLayoutAndPointsAtItsOwnParts) {
    auto* o = MakePanel("Toggle", canvas->GetTransform(), 300, 300, 100, 50);
    auto* check = MakePanel("Check", o->GetTransform(), 20, 20, 10, 10);
    auto* toggle = o->AddComponent<Toggle>();
    toggle->SetCheckGraphic(check->GetComponent<Image>());
    auto* copy = Instantiate(o, canvas->GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(RT(copy)->WorldRect(), RT(o)->WorldRect());
    auto* copiedToggle = copy->GetComponent<Toggle>();
    ASSERT_TRUE(copiedToggle);
    // The reference must be moved to the clone's own checkmark; left as it was, the copy would
    // switch the original's.
    EXPECT_EQ(copiedToggle->CheckGraphic()->GetGameObject()->Parent(), copy);
    RT(copy)->SetAnchoredPosition({900, 300});
    // The copy's bottom-left corner is now (850, 275); the checkmark's centre lies 20 in from it
    // at (870, 295), so its own corner is (865, 290).
    EXPECT_EQ(RT(copy->GetTransform()->GetChild(0)->GetGameObject())->WorldRect(), Rect(865, 290, 10, 10));
}

} // namespace
