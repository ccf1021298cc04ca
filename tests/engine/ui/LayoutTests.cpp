/*
 * Builds small UI trees, applies settings and compares the resulting screen rectangles with
 * figures worked out by hand. Panels are placed by their centre, measured from the parent's lower
 * left corner with y growing upward, so a 400 x 200 panel at (500, 500) covers x 300 to 700 and y
 * 400 to 600. Layout groups move their children in a layout pass, so the tests call
 * UiTree::UpdateLayout, or the group's own UpdateIfChanged, between a change and the reading of
 * its effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/Camera.h"
#include "support/InputDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace ui_tests;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    // Members are built in this order: the driver takes a reference to the app, so the app has to
    // come first.
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    Canvas* canvas = MakeCanvas();
};

// Screen rectangle of an object (canvas at scale 1: world = screen).
Rect Screen(GameObject* o) {
    return RT(o)->WorldRect();
}

TEST_F(LayoutTest, RectTransformFollowsAnchorsWhenTheParentResizes) {
    auto* parent = MakePanel("Parent", canvas->GetTransform(), 500, 500, 400, 200);
    auto* child = GameObject::CreateWith<RectTransform>("Child", parent->GetTransform());
    RT(child)->SetAnchors({1, 1}, {1, 1}); // top-right corner
    RT(child)->SetPivot({1, 1});
    RT(child)->SetSizeDelta({50, 20});
    RT(child)->SetAnchoredPosition({-10, -10});
    // The parent's top-right corner is (700, 600). The child's pivot, its own top-right corner,
    // sits 10 inside that at (690, 590), and its size puts the lower left corner at (640, 570).
    EXPECT_EQ(Screen(child), Rect(640, 570, 50, 20));
    // The parent grows about its centre, so its top-right corner moves to (800, 650) and the child
    // follows by 100 and 50.
    RT(parent)->SetSizeDelta({600, 300});
    EXPECT_EQ(Screen(child), Rect(740, 620, 50, 20));
    // Stretched anchors: the size follows the parent.
    RT(child)->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size: 600 - 20 and 300 - 20.
    RT(child)->SetSizeDelta({-20, -20});
    EXPECT_EQ(RT(child)->Size(), Vector2(580, 280));
    // Moving through the Transform API moves the anchored position.
    RT(child)->SetLocalPosition(RT(child)->LocalPosition() + Vector3(5, 0, 0));
    EXPECT_EQ(RT(child)->AnchoredPosition().x, -5);
}

TEST_F(LayoutTest, CanvasScalerFitsTheReferenceResolution) {
    canvas->GetGameObject()->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    // This second driver brings the screen to 960 x 540. No frame runs afterwards, so the root
    // transform is updated by hand before the scale is read: 540 / 1080 = 0.5.
    testing_support::InputDriver small(app, 960, 540);
    canvas->UpdateRootTransform();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(RT(canvas->GetGameObject())->Size(), Vector2(1920, 1080));
    auto* corner = MakePanel("Corner", canvas->GetTransform(), 100, 100, 200, 200);
    // Reference pixels halve on the smaller screen.
    EXPECT_EQ(Screen(corner), Rect(0, 0, 100, 100));
    // The pointer is given in screen pixels, not reference units: the panel's centre (100, 100) is
    // at (50, 50) on this screen.
    EXPECT_EQ(small.Events().RaycastUI({50, 50}), corner);
}

TEST_F(LayoutTest, HorizontalGroupPadsSpacesAlignsAndCanBeSwitchedOff) {
    auto* row = MakePanel("Row", canvas->GetTransform(), 500, 500, 500, 100, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    group->SetChildAlignment(world::TextAnchor::MiddleCenter);
    std::vector<GameObject*> cards;
    for (int i = 0; i < 3; ++i) {
        cards.push_back(MakePanel("Card" + std::to_string(i), row->GetTransform(), 0, 0, 100, 50));
    }
    UiTree::UpdateLayout();
    // 3 x 100 + 2 x 20 = 340 of 480 inner: 70 spare on each side.
    EXPECT_EQ(Screen(cards[0]), Rect(250 + 10 + 70, 475, 100, 50));
    EXPECT_EQ(Screen(cards[2]), Rect(250 + 10 + 70 + 240, 475, 100, 50));
    // An inactive child or one that ignores layout takes no room.
    cards[1]->SetActive(false);
    UiTree::UpdateLayout();
    // Two cards take 2 x 100 + 20 = 220 of the 480, leaving 130 on each side; the last card starts
    // one card and one gap (120) after the first.
    EXPECT_EQ(Screen(cards[2]).x, 250 + 10 + 130 + 120);
    cards[1]->SetActive(true);
    // The card is active again, so only the ignore flag can keep it out, and the result must equal
    // that of the inactive card.
    cards[1]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    UiTree::UpdateLayout();
    EXPECT_EQ(Screen(cards[2]).x, 250 + 10 + 130 + 120);
    // Switched off, it leaves a dragged card where the drag put it.
    group->SetEnabled(false);
    RT(cards[0])->SetAnchoredPosition({0, 0});
    // A whole frame runs here, so the card must stay put through the regular per-frame work too,
    // not just until the next explicit layout call.
    app.Step(1);
    EXPECT_EQ(RT(cards[0])->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(LayoutTest, VerticalGroupControlsAndExpandsChildSizes) {
    auto* column = MakePanel("Column", canvas->GetTransform(), 500, 500, 200, 400, false);
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildControlHeight(true);
    auto* a = MakePanel("A", column->GetTransform(), 0, 0, 50, 50);
    auto* b = MakePanel("B", column->GetTransform(), 0, 0, 50, 50);
    // This preferred height replaces B's own 50, while A, without a LayoutElement, keeps its 50.
    // B's lower edge is then 700 - 50 - 10 - 80 = 560.
    b->AddComponent<LayoutElement>()->SetPreferredHeight(80);
    UiTree::UpdateLayout();
    EXPECT_EQ(Screen(a), Rect(400, 650, 200, 50)); // full width, from the top
    EXPECT_EQ(Screen(b), Rect(400, 560, 200, 80));
    group->SetChildForceExpandHeight(true);
    UiTree::UpdateLayout();
    // 400 - 10 spacing - 130 = 260 spare, 130 each.
    EXPECT_EQ(Screen(a).height, 180);
    EXPECT_EQ(Screen(b).height, 210);
}

TEST_F(LayoutTest, GroupsLayOutAgainOnlyWhenSomethingTheyDependOnChanged) {
    auto* row = MakePanel("Row", canvas->GetTransform(), 500, 500, 400, 100, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    auto* a = MakePanel("A", row->GetTransform(), 0, 0, 50, 50);
    auto* b = MakePanel("B", row->GetTransform(), 0, 0, 50, 50);
    // The result tells whether the group laid out. The false from the second call also shows that
    // the positions the group itself gives its children do not count as changes.
    EXPECT_TRUE(group->UpdateIfChanged());
    EXPECT_FALSE(group->UpdateIfChanged()); // a steady screen costs no layout
    const Rect placedB = Screen(b);
    // Each of these is seen, and a moved or resized child is put back.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes are applied in order to the same row and add up: A stays off from its case
    // onward and C stays in the row. When B is moved to the front it already leads the active
    // children, yet the new sibling order must still be noticed.
    const Change changes[] = {
        {"child moved",
         [&] {
             RT(b)->SetAnchoredPosition({300, 0});
         }},
        {"child moved through its transform",
         [&] {
             b->GetTransform()->SetLocalPosition({7, 7, 0});
         }},
        {"child resized",
         [&] {
             RT(a)->SetSizeDelta({80, 50});
         }},
        {"setting", [&] { group->SetSpacing(group->Spacing() + 5); }},
        {"group resized",
         [&] {
             RT(row)->SetSizeDelta({500, 100});
         }},
        {"child switched off", [&] { a->SetActive(!a->ActiveSelf()); }},
        {"child added", [&] { MakePanel("C", row->GetTransform(), 0, 0, 10, 10); }},
        {"preferred size", [&] { b->AddComponent<LayoutElement>()->SetPreferredWidth(70); }},
        {"sibling order", [&] { b->GetTransform()->SetAsFirstSibling(); }},
    };
    for (const Change& c : changes) {
        // Names the change in the failure output, as the checks below are shared by all cases.
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_TRUE(group->UpdateIfChanged());
        EXPECT_FALSE(group->UpdateIfChanged());
    }
    // The sizes came back to what the group decides.
    RT(b)->SetAnchoredPosition({300, 0});
    UiTree::UpdateLayout();
    EXPECT_EQ(Screen(b).y, placedB.y);
    EXPECT_EQ(Screen(b).x, Screen(row).x); // first in the row now, at its left edge
}

TEST_F(LayoutTest, GridGroupFillsRowsWithAFixedColumnCount) {
    auto* grid = MakePanel("Grid", canvas->GetTransform(), 500, 500, 400, 400, false);
    auto* group = grid->AddComponent<GridLayoutGroup>();
    group->SetCellSize({100, 50});
    group->SetSpacing({10, 20});
    group->SetConstraint(GridConstraint::FixedColumnCount);
    group->SetConstraintCount(3);
    // The first value pads the left and the third the top: the first cell starts at 300 + 5 = 305
    // and its lower edge is 700 - 5 - 50 = 645. The second row lies one cell and one gap lower,
    // 645 - 70 = 575.
    group->SetPadding({5, 0, 5, 0});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(MakePanel("C" + std::to_string(i), grid->GetTransform(), 0, 0, 10, 10));
    }
    UiTree::UpdateLayout();
    EXPECT_EQ(Screen(cells[0]), Rect(305, 645, 100, 50));
    EXPECT_EQ(Screen(cells[2]), Rect(525, 645, 100, 50));
    EXPECT_EQ(Screen(cells[3]), Rect(305, 575, 100, 50)); // second row
    // Flexible: as many columns as fit (400 - 5 padding: three of 110).
    group->SetConstraint(GridConstraint::Flexible);
    int columns = 0, rows = 0;
    // Four columns would need 4 x 100 + 3 x 10 = 430 of the 395 left, three need 320. Five cells
    // in three columns round up to two rows.
    group->GridShape(5, columns, rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 2);
}

TEST_F(LayoutTest, CameraCanvasStandsInFrontOfItsCameraInWorldUnits) {
    auto* camObject = GameObject::Create("Camera");
    camObject->GetTransform()->SetPosition({2, 1, -10});
    auto* cam = camObject->AddComponent<world::Camera>();
    cam->SetOrthographicSize(5.4f);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    auto* panel = MakePanel("Panel", canvas->GetTransform(), 960 + 100, 540, 200, 100);
    UiTree::UpdateLayout();
    // 1080 px show 10.8 units: 100 px are 1 unit; the panel's centre is 1 unit right of the camera.
    Vector3 c[4];
    RT(panel)->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre: x is the camera's 2
    // plus 1, y the camera's 1, since 540 is half the screen height.
    Vector3 centre = (c[0] + c[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 3, 1e-3);
    EXPECT_NEAR(centre.y, 1, 1e-3);
    EXPECT_NEAR(c[2].x - c[0].x, 2, 1e-3);
    // Raycasts still take screen pixels, although the canvas now stands in world units.
    EXPECT_EQ(input.Events().RaycastUI({1060, 540}), panel);
}

} // namespace
