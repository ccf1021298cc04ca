/*
 * Builds the mission toast and its progress bars by hand from plain interface parts, feeds them
 * progress data and reads back what is shown. The first test drives a single bar directly; the
 * second goes through the whole chain from toast to list view to row to bars. Templates and parts
 * have to be wired up before data is set, and the list is given frames to run before its rows are
 * read.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/MissionNotification.h"
#include "game/ui/MissionNotificationItem.h"
#include "game/ui/MissionProgressBar.h"
#include "game/ui/UiFactory.h"

using namespace game::ui;
using game::net::MissionProgress;
using game::net::MissionProgressModel;

namespace {

class MissionToastTest : public shell_tests::ShellFixture {
protected:
    // Puts together a bar from two labels and a fill image under the given parent. The child names
    // "Name" and "Value" matter, because a test finds the labels through them.
    MissionProgressBar* Bar(engine::Transform* parent) {
        engine::GameObject* o =
            UiFactory::CreateRect("Bar", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 30});
        auto* name = UiFactory::CreateLabel("Name", o->GetTransform(), "", 20, engine::Color::White());
        auto* value = UiFactory::CreateLabel("Value", o->GetTransform(), "", 20, engine::Color::White());
        auto* fill =
            UiFactory::CreateImage("Fill", o->GetTransform(), {0, 0}, {100, 10}, engine::Color::White());
        auto* bar = o->AddComponent<MissionProgressBar>();
        bar->SetParts(name, value, fill);
        return bar;
    }
    // Turns each {current, max} pair into one requirement, in the order given; all share the same
    // requirement key.
    static game::net::ModelList<MissionProgress> Progress(std::vector<std::pair<int, int>> values) {
        auto list = game::net::MakeList<std::shared_ptr<MissionProgress>>();
        for (auto [current, max] : values) {
            auto p = std::make_shared<MissionProgress>();
            p->Current = current;
            p->Max = max;
            p->Requirement = "mission_requirement_win";
            list->push_back(p);
        }
        return list;
    }
};

TEST_F(MissionToastTest, ARequirementShowsItsShareAndAMaximumOfZeroShowsAnEmptyBar) {
    // The table is written before the bar gets any data, because the last check expects the
    // translated text "Wins" and not the key.
    WriteEnglish(R"({"mission_requirement_win": "Wins"})");
    auto* canvas = UiFactory::CreateCanvas("Canvas", 0);
    MissionProgressBar* bar = Bar(canvas->GetTransform());
    struct Case {
        int current, max;
        float fill;
        const char* value;
    };
    // One bar goes through all the cases, so each SetData has to overwrite the one before. 1 of 4
    // fills 0.25; after the full bar of 3/3, the maximum of 0 has to bring the fill back to 0
    // without a division, while the label still shows the raw "2/0".
    for (const Case& c : {Case{1, 4, 0.25f, "1/4"}, Case{3, 3, 1.0f, "3/3"}, Case{2, 0, 0.0f, "2/0"}}) {
        MissionProgress p;
        p.Current = c.current;
        p.Max = c.max;
        p.Requirement = "mission_requirement_win";
        bar->SetData(p);
        EXPECT_FLOAT_EQ(bar->FillImage()->FillAmount(), c.fill) << c.value;
        EXPECT_EQ(bar->GetGameObject()
                      ->GetTransform()
                      ->Find("Value")
                      ->GetGameObject()
                      ->GetComponent<engine::ui::Text>()
                      ->GetText(),
                  c.value);
    }
    EXPECT_EQ(bar->GetGameObject()
                  ->GetTransform()
                  ->Find("Name")
                  ->GetGameObject()
                  ->GetComponent<engine::ui::Text>()
                  ->GetText(),
              "Wins");
}

TEST_F(MissionToastTest, RowsReuseTheirBarsAndAnEmptyReportDoesNotHideTheNextList) {
    auto* canvas = UiFactory::CreateCanvas("Canvas", 0);
    // Takes the row's name from the toast's own constant, so the test does not repeat the string.
    engine::GameObject* row = UiFactory::CreateRect(MissionNotification::ItemTemplate, canvas->GetTransform(),
                                                    {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* name = UiFactory::CreateLabel("MissionName", row->GetTransform(), "", 20, engine::Color::White());
    engine::GameObject* group = UiFactory::CreateStretched("Group", row->GetTransform());
    MissionProgressBar* barTemplate = Bar(row->GetTransform());
    // The model bar, and further down the model row, are switched off so that neither is visible
    // on the canvas itself.
    barTemplate->GetGameObject()->SetActive(false);
    auto* item = row->AddComponent<MissionNotificationItem>();
    item->SetParts(name, group->GetTransform(), barTemplate);
    row->SetActive(false);

    engine::GameObject* list =
        UiFactory::CreateRect("List", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->SetContent(UiFactory::RT(
        engine::GameObject::CreateWith<engine::ui::RectTransform>("Content", list->GetTransform())));
    auto* view = list->AddComponent<engine::ui::ListView>();
    view->AddTemplate(row);
    engine::GameObject* title = UiFactory::CreateStretched("Title", canvas->GetTransform());
    auto* toast = canvas->GetGameObject()->AddComponent<MissionNotification>();
    toast->SetParts(title, list, view, nullptr);
    // Runs a frame with everything wired up before the first data arrives.
    app->Step();

    auto missions = game::net::MakeList<std::shared_ptr<MissionProgressModel>>();
    auto mission = std::make_shared<MissionProgressModel>();
    mission->Name = "mission_first_win_name";
    // Two requirements, so the row needs two bars.
    mission->Progress = Progress({{1, 2}, {0, 3}});
    missions->push_back(mission);

    // An empty report shows the title in place of the list and, with true as second argument,
    // marks the toast as unread. The next call has to undo the swap, or the missions would stay
    // hidden.
    toast->SetData(game::net::MakeList<std::shared_ptr<MissionProgressModel>>(), true);
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_TRUE(toast->HasUnreadNotification());
    toast->SetData(missions, false);
    app->Step(2);
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_TRUE(list->ActiveSelf());
    // The cast gives null when there is no row or one of another type, and the assertion below
    // stops the test before it is used.
    auto* shown = dynamic_cast<MissionNotificationItem*>(view->ShownItem(0));
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->ProgressBars().size(), 2u);

    // Fewer requirements next time: the spare bar hides, none is made.
    mission->Progress = Progress({{2, 2}});
    toast->SetData(missions, false);
    app->Step(2);
    // The row is fetched again, since the refresh may have put another item in this place.
    shown = dynamic_cast<MissionNotificationItem*>(view->ShownItem(0));
    ASSERT_NE(shown, nullptr);
    // Still two bars for one requirement: the first is in use and the second is kept, inactive,
    // for a later report.
    ASSERT_EQ(shown->ProgressBars().size(), 2u);
    EXPECT_TRUE(shown->ProgressBars()[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(shown->ProgressBars()[1]->GetGameObject()->ActiveSelf());
}

} // namespace
