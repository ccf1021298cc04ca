#include <gtest/gtest.h>

#include "engine/ui/GridView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/InputDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace ui_tests;

namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        view = MakePanel("View", canvas->GetTransform(), 960, 540, 400, 500);
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        auto* content = GameObject::CreateWith<RectTransform>("Content", view->GetTransform());
        scroll->SetContent(RT(content));
        row = MakePanel("row", canvas->GetTransform(), 0, 0, 400, 100);
        row->AddComponent<ListItem>();
        row->SetActive(false);
    }
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    Canvas* canvas = nullptr;
    GameObject* view = nullptr;
    GameObject* row = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> asked;
    int created = 0;
};

TEST_F(ListViewTest, ShowsOnlyVisibleItemsAndRecyclesViewsWhileScrolling) {
    auto* list = view->AddComponent<ListView>();
    list->AddTemplate(row);
    std::vector<std::string> data;
    for (int i = 0; i < 50; ++i) {
        data.push_back("item " + std::to_string(i));
    }
    list->Initialize(50, [&](ListView& v, int index) -> ListItem* {
        asked.push_back(index);
        if (index >= static_cast<int>(data.size())) {
            return nullptr;
        }
        ListItem* item = v.TakeItem("row");
        if (!item->IsInitialized()) {
            item->SetInitialized(true);
            ++created;
        }
        item->GetGameObject()->SetName(data[static_cast<size_t>(index)]);
        return item;
    });
    // 500 px of 100 px rows: five in sight, content 5000 high.
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(scroll->Content()->Size().y, 5000);
    EXPECT_EQ(list->ShownItem(3)->GetGameObject()->Name(), "item 3");
    EXPECT_EQ(RT(list->ShownItem(1)->GetGameObject())->WorldRect().y, 790 - 200);

    // Dragging up 250 px in steps of 50: the content follows from the step that began the drag,
    // so it moves 200 and shows rows 2 to 6; rows 0 and 1 went back to the pool and came out again.
    asked.clear();
    input.Drag(Vector2(960, 400), Vector2(960, 650), 5);
    app.Step(1);
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, 200);
    std::vector<int> shown;
    for (ListItem* i : list->ShownItems()) {
        shown.push_back(i->Index());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(created, 6); // at most six rows were ever in sight at once; recycled views served the rest
    EXPECT_EQ(list->ShownItem(5)->GetGameObject()->Name(), "item 5");

    // Scrolling past the end clamps at the last row.
    scroll->SetVerticalNormalizedPosition(-1);
    app.Step(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_EQ(list->ShownItems().back()->Index(), 49);

    // New data, same count: the shown rows are asked for again; a new count resets the position.
    data[49] = "changed";
    asked.clear();
    list->RefreshShownItems();
    EXPECT_EQ(list->ShownItem(49)->GetGameObject()->Name(), "changed");
    EXPECT_FALSE(asked.empty());
    data.resize(3);
    list->SetItemCount(3);
    EXPECT_EQ(list->ShownItems().size(), 3u);
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, 0);
    EXPECT_EQ(created, 6);
}

TEST_F(ListViewTest, ItemsOfDifferentSizesStayContiguous) {
    auto* list = view->AddComponent<ListView>();
    list->AddTemplate(row);
    list->SetSpacing(10);
    list->Initialize(10, [&](ListView& v, int index) -> ListItem* {
        ListItem* item = v.TakeItem("row");
        RT(item->GetGameObject())->SetSizeDelta({400, index % 2 == 0 ? 100.0f : 40.0f});
        return item;
    });
    auto top = [&](int i) { return RT(list->ShownItem(i)->GetGameObject())->WorldRect(); };
    EXPECT_EQ(top(0).y + top(0).height, 790);
    EXPECT_EQ(top(1).y + top(1).height, 790 - 110);
    EXPECT_EQ(top(2).y + top(2).height, 790 - 160);
}

TEST_F(ListViewTest, GridAsksByRowAndColumn) {
    auto* grid = view->AddComponent<GridView>();
    RT(row)->SetSizeDelta({100, 100});
    grid->AddTemplate(row);
    grid->SetFixedCount(4);
    std::vector<std::string> cells;
    grid->Initialize(22, [&](GridView& g, int index, int r, int c) -> ListItem* {
        cells.push_back(std::to_string(index) + "@" + std::to_string(r) + "," + std::to_string(c));
        return g.TakeItem("row");
    });
    EXPECT_EQ(cells.size(), 20u); // five rows of four in sight
    EXPECT_EQ(cells[5], "5@1,1");
    EXPECT_EQ(RT(grid->ShownItem(5)->GetGameObject())->WorldRect(), Rect(860, 590, 100, 100));
    EXPECT_EQ(scroll->Content()->Size().y, 600);
}

} // namespace
