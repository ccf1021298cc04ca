#include "RoadFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/RectTransform.h"

namespace road_tests {
namespace {

// The popups' texts are drawn on their dark panel: each must show light, or the player sees Yes and No
// without the question.
class DialogTextTest : public RoadFixture {
protected:
    // Pixels clearly lighter than the panel inside the text's rectangle of the screenshot.
    static int LightPixelsOver(const std::string& shot, engine::GameObject* text) {
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(text->GetTransform());
        auto* canvas = text->GetComponentInParent<engine::ui::Canvas>();
        if (!rect || !canvas) {
            return -1;
        }
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        engine::Vector2 low = canvas->RootCanvas()->WorldToScreen(corners[0]);
        engine::Vector2 high = canvas->RootCanvas()->WorldToScreen(corners[2]);
        const int height = engine::ui::Screen::Height();
        return app_tests::CountPixels(shot, static_cast<int>(low.x), height - static_cast<int>(high.y),
                                      static_cast<int>(high.x), height - static_cast<int>(low.y),
                                      [](SDL_Color c) { return c.r > 170 && c.g > 170 && c.b > 170; });
    }
    void ExpectLegible(const std::string& name, engine::Component* dialog) {
        Settle(1.0);
        std::string shot = Screenshot(name);
        engine::GameObject* text = Child(dialog, "Content");
        ASSERT_NE(text, nullptr);
        // A line of text of this size lights a few hundred pixels at least.
        EXPECT_GT(LightPixelsOver(shot, text), 200) << name << ": " << shot;
    }
};

TEST_F(DialogTextTest, TheQuitQuestionOfTheMenuIsLegible) {
    ReachMainMenu();
    Settle(0.5);
    input.KeyPress(engine::ui::KeyCode::Escape);
    game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
    ASSERT_TRUE(RunUntil([&] { return IsShown(confirm); }, 1));
    ExpectLegible("quit_question_text", confirm);
}

// Every question and message the game puts in its two popups, in the texts the screens give them.
TEST_F(DialogTextTest, EveryQuestionAndMessageIsLegible) {
    ReachMainMenu();
    Settle(0.5);
    struct Question {
        const char* name;
        const char* content;
        const char* description;
    };
    const Question questions[] = {
        {"leave_match_question", "shopscreen_quit_game_confirm_tittle", ""},
        {"quit_game_question", "mainmenu_quit_game_confirm_tittle", ""},
        {"mana_left_question", "shopscreen_confirm_excess_gold_content",
         "shopscreen_confirm_excess_gold_des"},
        {"buy_charm_question", "mainmenu_store_confirm_buy_content", "mainmenu_store_confirm_buy_des"},
    };
    game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
    for (const Question& q : questions) {
        std::string content = English(q.content);
        if (size_t at = content.find("{0}"); at != std::string::npos) {
            content.replace(at, 3, "3"); // the mana left, as the shop fills it in
        }
        Views()->ShowConfirmtUI(content, *q.description ? English(q.description) : "", {}, {});
        ASSERT_TRUE(RunUntil([&] { return IsShown(confirm); }, 1)) << q.name;
        ExpectLegible(q.name, confirm);
        confirm->Close();
        ASSERT_TRUE(RunUntil([&] { return !IsShown(confirm); }, 2)) << q.name;
    }
    for (const char* key : {"shopscreen_pause_battle", "shopscreen_fight_failed"}) {
        Views()->ShowAlertText(English(key));
        ASSERT_TRUE(RunUntil([&] { return AlertShows(English(key)); }, 1)) << key;
        ExpectLegible(std::string(key) + "_alert", Alert());
        DismissAlert();
    }
}

} // namespace
} // namespace road_tests
