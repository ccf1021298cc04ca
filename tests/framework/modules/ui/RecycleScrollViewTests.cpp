/*
 * Moves a recycling scroll view over lists of known item sizes and checks that a small pool of
 * items covers the viewport at each offset tried. Build wires the scroll rectangle, viewport,
 * content and template by hand; Init then sets the view up and takes the baseline for later
 * checks. ScrollTo moves the content and runs one frame, after which ExpectCovered walks the pool
 * looking for gaps and wrong order. The data source records the indices it fills, which lets a
 * test spot needless or out-of-range fills.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/modules/ui/RecycleScrollView.h"
#include "support/TestApp.h"

namespace framework::modules::ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

class CountingItem : public RecycleScrollItem {};
MENAGERIE_TYPE(CountingItem, "framework::modules::ui::tests::CountingItem", RecycleScrollItem)

// Item sizes along the scroll axis by index; records every index it is asked to fill.
class ListSource : public IRecycleDataSource {
public:
    // Read afresh on each call, so a test shortens the list just by assigning a new vector.
    std::vector<float> sizes;
    RecycleScrollItem* itemTemplate = nullptr;
    bool vertical = true;
    std::vector<int> filled;

    int GetItemCount() override { return static_cast<int>(sizes.size()); }
    void SetCell(RecycleScrollItem&, int index) override { filled.push_back(index); }
    Vector2 CellSize(int index) override {
        // at() throws for an index past the end, so a view that still asks for an old index after
        // the list has shrunk fails the test.
        float size = sizes.at(static_cast<size_t>(index));
        return vertical ? Vector2(1080, size) : Vector2(size, 1080);
    }
    RecycleScrollItem* GetTemplate(int) override { return itemTemplate; }
};

struct ViewSetup {
    bool vertical = true;
    float viewport = 1080;
    std::vector<float> sizes = std::vector<float>(50, 200.0f);
};

class RecycleScrollViewTest : public ::testing::Test {
protected:
    // Leaves the view wired but not initialised, so a test can still add a layout group or change
    // the scroll directions before calling InitView.
    void Build(const ViewSetup& setup) {
        vertical = setup.vertical;
        viewportLength = setup.viewport;
        GameObject* root = GameObject::CreateWith<RectTransform>("List");
        root->SetActive(false);
        scroll = root->AddComponent<engine::ui::ScrollRect>();
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        view = root->AddComponent<RecycleScrollView>();
        GameObject* viewportObject = GameObject::CreateWith<RectTransform>("Viewport", root->GetTransform());
        viewport = static_cast<RectTransform*>(viewportObject->GetTransform());
        viewport->SetPivot({0, 1});
        viewport->SetSize(vertical ? Vector2(1080, viewportLength) : Vector2(viewportLength, 1080));
        GameObject* contentObject = GameObject::CreateWith<RectTransform>("Content", viewport);
        content = static_cast<RectTransform*>(contentObject->GetTransform());
        content->SetSize(vertical ? Vector2(1080, 0) : Vector2(0, 1080));
        scroll->SetViewport(viewport);
        scroll->SetContent(content);

        GameObject* templateObject = GameObject::CreateWith<RectTransform>("Item template");
        templateObject->SetActive(false);
        source.itemTemplate = templateObject->AddComponent<CountingItem>();
        source.sizes = setup.sizes;
        source.vertical = vertical;
        root->SetActive(true);
        view->SetDataSource(&source);
    }
    void Init() {
        view->InitView();
        // The pool is built a frame after InitView, so these frames must run before the fills are
        // cleared and the objects counted. A count taken earlier would make the pool itself look
        // newly created.
        app.Step(2);
        source.filled.clear();
        objectsAfterSetUp = engine::Runtime::Get().Objects().size();
    }
    // How far the view has scrolled from the content's start.
    float Scrolled() const {
        // Scrolling down moves the content up, so y grows, while scrolling right moves it left, so
        // x goes negative. ScrollTo(900) on a horizontal list sets x to -900 and this returns 900.
        return vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
    }
    void ScrollTo(float offset) {
        content->SetAnchoredPosition(vertical ? Vector2(0, offset) : Vector2(-offset, 0));
        app.Step();
    }
    float ContentLength() const { return vertical ? content->Size().y : content->Size().x; }
    float Start(const RecycleScrollItem& item) const {
        Vector2 p = const_cast<RecycleScrollItem&>(item).Rect()->AnchoredPosition();
        return vertical ? -p.y : p.x;
    }

    // The active items are consecutive indices, each placed after the one before, and together they
    // cover what the viewport shows.
    void ExpectCovered() {
        // Items() is walked in its stored order, so a recycled item must also change its place in
        // the list. Example with items of 200 and a 1080 viewport scrolled to 900: the shown range
        // is 900 to 1980, and items 4 to 9 cover it, from 800 to 2000. With no active item both
        // ends stay 0, and the last check fails if there is content to show.
        float expected = 0;
        int previous = -1;
        float from = 0, to = 0;
        for (const auto& ref : view->Items()) {
            RecycleScrollItem* item = ref.Get();
            ASSERT_NE(item, nullptr);
            if (!item->GetGameObject()->ActiveSelf()) {
                continue;
            }
            float start = Start(*item);
            float size = source.sizes.at(static_cast<size_t>(item->index));
            if (previous >= 0) {
                ASSERT_EQ(item->index, previous + 1);
                ASSERT_NEAR(start, expected, 0.01f) << "item " << item->index;
            } else {
                from = start;
            }
            previous = item->index;
            // No spacing is added, so this check suits lists without a layout group.
            expected = start + size;
            to = start + size;
        }
        // Clamped to the content, because no item can cover an overscrolled edge or the space
        // after a short list: three items of 200 in a 1080 viewport need cover only up to 600.
        float shownFrom = std::max(0.0f, Scrolled());
        float shownTo = std::min(ContentLength(), Scrolled() + viewportLength);
        EXPECT_LE(from, shownFrom + 0.01f) << "gap at the start, scrolled " << Scrolled();
        EXPECT_GE(to, shownTo - 0.01f) << "gap at the end, scrolled " << Scrolled();
    }
    void ExpectNothingCreated() const {
        EXPECT_EQ(engine::Runtime::Get().Objects().size(), objectsAfterSetUp);
    }

    testing_support::TestApp app;
    ListSource source;
    engine::ui::ScrollRect* scroll = nullptr;
    RecycleScrollView* view = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    bool vertical = true;
    float viewportLength = 0;
    size_t objectsAfterSetUp = 0;
};

TEST_F(RecycleScrollViewTest, ThePoolCoversTheViewportAndTheContentHoldsEveryItem) {
    struct Case {
        bool vertical;
        float viewport;
        size_t pool;
    };
    // The pool equals the largest number of items the viewport can touch at once. A 1080 viewport
    // at offset 150 shows 150 to 1230, which reaches items 0 to 6, so seven; a 1000 viewport at
    // offset 100 shows 100 to 1100, items 0 to 5, so six.
    for (Case c : {Case{true, 1080, 7}, Case{false, 1080, 7}, Case{true, 1000, 6}}) {
        ViewSetup setup;
        setup.vertical = c.vertical;
        setup.viewport = c.viewport;
        Build(setup);
        view->InitView();
        EXPECT_TRUE(view->Items().empty()); // built one frame later
        app.Step(2);
        EXPECT_EQ(view->Items().size(), c.pool) << (c.vertical ? "vertical " : "horizontal ") << c.viewport;
        EXPECT_FLOAT_EQ(ContentLength(), 10000.0f);
        for (size_t i = 0; i < view->Items().size(); ++i) {
            EXPECT_EQ(view->Items()[i]->index, static_cast<int>(i));
            EXPECT_FLOAT_EQ(Start(*view->Items()[i].Get()), 200.0f * static_cast<float>(i));
        }
        ExpectCovered();
    }
}

TEST_F(RecycleScrollViewTest, TheContentLayoutGroupGivesSpacingAndPaddingAndIsSwitchedOff) {
    Build({});
    auto* column = content->GetGameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetPadding({5, 7, 20, 30});
    Init();
    EXPECT_FALSE(column->Enabled());
    // Each item brings its spacing, the last one too: 20 + 50 * 210 + 30 is 10550, not 10540.
    EXPECT_FLOAT_EQ(ContentLength(), 20 + 50 * 210.0f + 30);
    EXPECT_FLOAT_EQ(Start(*view->Items()[0].Get()), 20.0f);
    EXPECT_FLOAT_EQ(Start(*view->Items()[1].Get()), 230.0f);
    // The side paddings 5 and 7 come off the width, leaving 1068.
    EXPECT_FLOAT_EQ(view->Items()[0]->Rect()->Size().x, 1080.0f - 12.0f);
}

TEST_F(RecycleScrollViewTest, ScrollingTwoHundredItemsEndToEndRecyclesWithoutCreatingAnything) {
    for (bool isVertical : {true, false}) {
        ViewSetup setup;
        setup.vertical = isVertical;
        setup.sizes.assign(200, 200.0f);
        Build(setup);
        Init();
        float end = ContentLength() - viewportLength;
        for (float at = 0; at <= end; at += 37) {
            ScrollTo(at);
            ExpectCovered();
        }
        // The steps of 37 stop short of the end, since 38920 is not a multiple of 37, so the last
        // position is visited on its own. The way back in steps of 53 needs the same for 0.
        ScrollTo(end);
        ExpectCovered();
        EXPECT_EQ(view->Items().back()->index, 199); // stops at the last index
        for (float at = end; at >= 0; at -= 53) {
            ScrollTo(at);
            ExpectCovered();
        }
        ScrollTo(0);
        EXPECT_EQ(view->Items().front()->index, 0);
        ExpectNothingCreated();
        for (int index : source.filled) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 200);
        }
        engine::Destroy(view->GetGameObject());
        app.Step();
    }
}

TEST_F(RecycleScrollViewTest, AFastFlingIsCoveredInTheSameEvent) {
    ViewSetup setup;
    setup.sizes.assign(200, 200.0f);
    Build(setup);
    Init();
    // The jump from 900 to 30000 is far longer than the pool's 7 * 200 = 1400, so no item can stay
    // where it was and the pool must be placed anew around index 150 within one frame.
    for (float at : {900.0f, 30000.0f, 31000.0f, 12345.0f, 0.0f}) {
        ScrollTo(at);
        ExpectCovered();
    }
    ExpectNothingCreated();
}

TEST_F(RecycleScrollViewTest, ItemsOfDifferentAndLargeSizesStayContiguous) {
    struct Case {
        std::vector<float> sizes;
    };
    std::vector<float> mixed;
    for (int i = 0; i < 120; ++i) {
        mixed.push_back(i % 3 == 0 ? 450.0f : 90.0f);
    }
    for (const auto& sizes : {mixed, std::vector<float>(40, 600.0f)}) {
        ViewSetup setup;
        setup.viewport = 1000;
        setup.sizes = sizes;
        Build(setup);
        Init();
        float end = ContentLength() - viewportLength;
        for (float at = 0; at <= end; at += 71) {
            ScrollTo(at);
            ExpectCovered();
        }
        for (float at = end; at >= 0; at -= 113) {
            ScrollTo(at);
            ExpectCovered();
        }
        ExpectNothingCreated();
        engine::Destroy(view->GetGameObject());
        app.Step();
    }
}

TEST_F(RecycleScrollViewTest, AShorterListKeepsEveryCellInRange) {
    ViewSetup setup;
    setup.sizes.assign(200, 200.0f);
    Build(setup);
    Init();
    ScrollTo(30000);
    // The view stands around index 150 when the list drops to 20 items, 4000 long; the furthest
    // valid offset is then 4000 - 1080 = 2920.
    source.sizes.assign(20, 200.0f);
    source.filled.clear();
    view->RefreshData(false);
    app.Step(2); // the scroll rectangle clamps the content into the shorter list
    ExpectCovered();
    EXPECT_FLOAT_EQ(ContentLength(), 4000.0f);
    for (int index : source.filled) {
        EXPECT_LT(index, 20);
    }

    source.sizes.assign(3, 200.0f); // shorter than the pool, seen by the next scroll event
    source.filled.clear();
    ScrollTo(10);
    app.Step(2);
    for (int index : source.filled) {
        EXPECT_LT(index, 3);
    }
    int shown = 0;
    for (const auto& ref : view->Items()) {
        shown += ref->GetGameObject()->ActiveSelf() ? 1 : 0;
    }
    // With three items left, four of the seven in the pool have to be switched off.
    EXPECT_EQ(shown, 3);
    ExpectNothingCreated();
}

TEST_F(RecycleScrollViewTest, SettingUpAgainSubscribesOnceAndAResizeMovesNothing) {
    Build({});
    Init();
    // The second set-up and the refresh both come before the next frame; anything left from the
    // first set-up would show as an extra subscriber or a larger pool.
    view->InitView();
    view->RefreshData(true);
    app.Step(2);
    EXPECT_EQ(scroll->OnValueChanged().SubscriberCount(), 1u);
    EXPECT_EQ(view->Items().size(), 7u); // rebuilt, not doubled

    source.filled.clear();
    content->SetSizeAlong(0, 900); // the value-changed event fires without any movement
    app.Step();
    EXPECT_TRUE(source.filled.empty());
    EXPECT_EQ(view->Items().front()->index, 0);
}

TEST_F(RecycleScrollViewTest, BothDirectionsOrNoDataSourceLeaveTheViewUninitialised) {
    Build({});
    scroll->SetHorizontal(true);
    view->InitView();
    app.Step(2);
    EXPECT_TRUE(
        app.Logs().Contains("[Recycle Scroll View] - We dont support both direction at the same time!!!"));
    EXPECT_TRUE(view->Items().empty());

    // One direction again, so that only the missing data source can stop the set-up.
    scroll->SetHorizontal(false);
    view->SetDataSource(nullptr);
    view->InitView();
    app.Step(2);
    EXPECT_TRUE(app.Logs().Contains("Not data source found !!!"));
    EXPECT_TRUE(view->Items().empty());
}

} // namespace
} // namespace framework::modules::ui
