#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/IWorldPointerHandler.h"
#include "support/InputDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace ui_tests;
using Lines = std::vector<std::string>;

namespace {

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        canvas = MakeCanvas();
    }
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    Canvas* canvas = nullptr;
};

TEST_F(EventSystemTest, TopMostTargetIsHitAndDisabledOrNonTargetGraphicsAreNot) {
    auto* below = MakePanel("Below", canvas->GetTransform(), 500, 500, 200, 200);
    auto* above = MakePanel("Above", canvas->GetTransform(), 500, 500, 100, 100);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), above);
    EXPECT_EQ(input.Events().RaycastUI({590, 590}), below); // outside the small one
    above->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), below);
    above->GetComponent<Image>()->SetRaycastTarget(true);
    above->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), below);
    above->GetComponent<Image>()->SetEnabled(true);
    above->SetActive(false);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), below);

    // A later canvas of higher sort order covers an earlier one whatever the hierarchy.
    Canvas* top = MakeCanvas("Top", 5);
    auto* cover = MakePanel("Cover", top->GetTransform(), 500, 500, 50, 50);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), cover);
    top->SetSortingOrder(-1);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), below);
    top->SetSortingOrder(5);
    top->SetBlocksRaycasts(false);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), below);
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsAndMasksLetThePointerThrough) {
    auto* below = MakePanel("Below", canvas->GetTransform(), 500, 500, 400, 400);
    auto* group = MakePanel("Group", canvas->GetTransform(), 500, 500, 100, 100, false);
    auto* inside = MakePanel("Inside", group->GetTransform(), 50, 50, 300, 300);
    group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(input.Events().RaycastUI({500, 500}), below);
    group->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    EXPECT_EQ(input.Events().RaycastUI({620, 500}), inside); // outside the group's own rectangle
    group->AddComponent<Mask>()->SetShowMaskGraphic(false);
    EXPECT_EQ(input.Events().RaycastUI({620, 500}), below); // clipped away by the mask
    EXPECT_EQ(input.Events().RaycastUI({540, 500}), inside);
}

TEST_F(EventSystemTest, PressBubblesToNearestDownHandlerAndClickGoesToTheFixedReceiver) {
    auto* card = MakePanel("Card", canvas->GetTransform(), 500, 500, 200, 200);
    card->AddComponent<ClickOnly>();
    auto* icon = MakePanel("Icon", card->GetTransform(), 100, 100, 50, 50);
    auto* inner = MakePanel("Inner", icon->GetTransform(), 25, 25, 20, 20);
    icon->AddComponent<DownOnly>();

    input.Tap(inner);
    // Down reached the icon (the nearest down handler), the click the card (the nearest click handler).
    EXPECT_EQ(TakeCalls(), (Lines{"Icon.Down", "Card.Click"}));

    // Releasing over another object whose nearest click handler differs gives no click.
    auto* other = MakePanel("Other", canvas->GetTransform(), 1000, 500, 100, 100);
    other->AddComponent<ClickOnly>();
    input.Press(inner);
    input.Move(other);
    input.Release(other);
    EXPECT_EQ(TakeCalls(), (Lines{"Icon.Down"}));

    // Releasing elsewhere on the same receiver still clicks it.
    input.Press(inner);
    input.Release(Vector2(420, 420));
    EXPECT_EQ(TakeCalls(), (Lines{"Icon.Down", "Card.Click"}));
}

// Turns the click handler next to it off when pressed.
class DisablesClickOnDown : public Component, public IPointerDownHandler {
public:
    ClickOnly* target = nullptr;
    void OnPointerDown(PointerEventData&) override { target->SetEnabled(false); }
};

TEST_F(EventSystemTest, ReceiversAreFixedAfterTheDownHandlersRanAndDisabledHandlersGetNothing) {
    auto* parent = MakePanel("Parent", canvas->GetTransform(), 500, 500, 300, 300);
    parent->AddComponent<ClickOnly>();
    auto* child = MakePanel("Child", parent->GetTransform(), 150, 150, 100, 100);
    auto* click = child->AddComponent<ClickOnly>();
    child->AddComponent<DisablesClickOnDown>()->target = click;

    input.Tap(child);
    // The child's click handler was off by the time the receivers were fixed: the parent clicks.
    EXPECT_EQ(TakeCalls(), (Lines{"Parent.Click"}));

    // A handler re-enabled at release is the nearest under the pointer again, but not the receiver.
    child->GetComponent<DisablesClickOnDown>()->SetEnabled(false);
    input.Press(child);
    click->SetEnabled(true);
    input.Release(child);
    EXPECT_EQ(TakeCalls(), (Lines{}));

    // Inactive object: no events at all, the pointer passes to what is below.
    child->SetActive(false);
    input.Tap(Vector2(500, 500));
    EXPECT_EQ(TakeCalls(), (Lines{"Parent.Click"}));
}

TEST_F(EventSystemTest, NonInteractableGroupBlocksItsSubtreesHandlers) {
    auto* outer = MakePanel("Outer", canvas->GetTransform(), 500, 500, 400, 400);
    outer->AddComponent<Recorder>();
    auto* panel = MakePanel("Panel", outer->GetTransform(), 200, 200, 200, 200);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* button = MakePanel("Button", panel->GetTransform(), 100, 100, 100, 100);
    button->AddComponent<Recorder>();
    group->SetInteractable(false);

    input.Tap(button);
    // The button's handlers are blocked; the graphic still takes the hit, so the events go to Outer.
    EXPECT_EQ(TakeCalls(), (Lines{"Outer.Enter", "Outer.Down", "Outer.Up", "Outer.Click"}));
    group->SetInteractable(true);
    input.Tap(button);
    // The button was hovered all along (its enter was blocked then), so only the press events come.
    EXPECT_EQ(TakeCalls(), (Lines{"Button.Down", "Button.Up", "Button.Click"}));
}

TEST_F(EventSystemTest, DragStartsAfterTheThresholdAndTheDraggedObjectKeepsThePointer) {
    auto* card = MakePanel("Card", canvas->GetTransform(), 300, 300, 100, 100);
    card->AddComponent<Recorder>();
    auto* slot = MakePanel("Slot", canvas->GetTransform(), 900, 300, 100, 100);
    slot->AddComponent<DropOnly>();
    input.Events().SetDragThreshold(10);

    input.Press(card);
    input.Move(Vector2(305, 305)); // about 7 px: not yet a drag
    EXPECT_EQ(TakeCalls(), (Lines{"Card.Enter", "Card.Down"}));
    input.Move(Vector2(310, 300)); // 10 px from the press point
    EXPECT_EQ(TakeCalls(), (Lines{"Card.BeginDrag", "Card.Drag"}));
    input.Move(Vector2(900, 300)); // over the slot: the card still gets the drag, exit follows the hover
    EXPECT_EQ(TakeCalls(), (Lines{"Card.Exit", "Card.Drag"}));
    input.Move(Vector2(900, 300)); // no movement, no drag event
    EXPECT_EQ(TakeCalls(), (Lines{}));
    input.Release(Vector2(900, 300));
    // Up to the press receiver, no click (released over another object), drop, then end-drag.
    EXPECT_EQ(TakeCalls(), (Lines{"Card.Up", "Slot.Drop", "Card.EndDrag"}));

    // A release outside any drop handler still ends the drag.
    input.Drag(Vector2(300, 300), Vector2(1500, 900), 3);
    Lines log = TakeCalls();
    EXPECT_EQ(log.back(), "Card.EndDrag");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Slot.Drop"), 0);
}

TEST_F(EventSystemTest, DragTakenByAnAncestorCancelsTheClickButUpStillComes) {
    auto* list = MakePanel("List", canvas->GetTransform(), 500, 500, 400, 400);
    list->AddComponent<DragOnly>();
    auto* row = MakePanel("Row", list->GetTransform(), 200, 200, 300, 50);
    row->AddComponent<Recorder>();
    // Recorder is a drag handler itself; take a row that is not.
    auto* plain = MakePanel("Plain", list->GetTransform(), 200, 100, 300, 50);
    plain->AddComponent<ClickOnly>();
    plain->AddComponent<DownOnly>();

    input.Drag(plain, plain, 1); // no movement: a click
    EXPECT_EQ(TakeCalls(), (Lines{"Plain.Down", "Plain.Click"}));
    input.Press(plain);
    input.Move(Vector2(500, 360));
    input.Move(Vector2(500, 345)); // back over the row it started on
    input.Release(Vector2(500, 345));
    EXPECT_EQ(TakeCalls(), (Lines{"Plain.Down", "List.Drag", "List.Drag", "List.EndDrag"}));
    (void)row;
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    auto* a = MakePanel("A", canvas->GetTransform(), 500, 500, 400, 400);
    a->AddComponent<EnterExitOnly>();
    auto* a1 = MakePanel("A1", a->GetTransform(), 100, 200, 100, 100);
    a1->AddComponent<EnterExitOnly>();
    auto* a2 = MakePanel("A2", a->GetTransform(), 300, 200, 100, 100);
    a2->AddComponent<EnterExitOnly>();
    auto* b = MakePanel("B", canvas->GetTransform(), 1200, 500, 100, 100);
    b->AddComponent<EnterExitOnly>();

    input.Move(a1);
    EXPECT_EQ(TakeCalls(), (Lines{"A1.Enter", "A.Enter"}));
    input.Move(a2); // the shared parent stays hovered
    EXPECT_EQ(TakeCalls(), (Lines{"A1.Exit", "A2.Enter"}));
    input.Move(b);
    EXPECT_EQ(TakeCalls(), (Lines{"A2.Exit", "A.Exit", "B.Enter"}));
    input.Move(Vector2(1800, 50)); // nothing there
    EXPECT_EQ(TakeCalls(), (Lines{"B.Exit"}));

    // During a drag of another object, hovering still reaches what the pointer passes over.
    auto* card = MakePanel("Card", canvas->GetTransform(), 1500, 200, 100, 100, true);
    card->AddComponent<DragOnly>();
    input.Press(card);
    input.Move(a1);
    input.Move(b);
    input.Release(b);
    // Each move updates the hover first, then drags.
    EXPECT_EQ(TakeCalls(), (Lines{"A1.Enter", "A.Enter", "Card.Drag", "A1.Exit", "A.Exit", "B.Enter",
                                  "Card.Drag", "Card.EndDrag"}));
}

TEST_F(EventSystemTest, HoverFollowsObjectsThatMoveUnderAStillPointer) {
    auto* a = MakePanel("A", canvas->GetTransform(), 500, 500, 100, 100);
    a->AddComponent<EnterExitOnly>();
    input.Move(a);
    EXPECT_EQ(TakeCalls(), (Lines{"A.Enter"}));
    RT(a)->SetAnchoredPosition({900, 900});
    app.Step(1);
    EXPECT_EQ(TakeCalls(), (Lines{"A.Exit"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    auto* o = MakePanel("Button", canvas->GetTransform(), 500, 500, 200, 80);
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    input.Tap(o);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    input.Tap(o);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    o->AddComponent<CanvasGroup>()->SetInteractable(false);
    input.Tap(o);
    EXPECT_EQ(clicks, 1);
}

// Records world pointer calls; works while disabled.
class Figure : public Component, public world::IWorldPointerHandler {
public:
    void OnWorldPointerDown() override { Calls().push_back(GetGameObject()->Name() + ".WorldDown"); }
    void OnWorldPointerHeld() override { Calls().push_back(GetGameObject()->Name() + ".WorldHeld"); }
    void OnWorldPointerUp() override { Calls().push_back(GetGameObject()->Name() + ".WorldUp"); }
};

TEST_F(EventSystemTest, WorldHandlersIgnoreTheUiAndTheirEnabledFlag) {
    auto* camObject = GameObject::Create("Camera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    camObject->AddComponent<world::Camera>()->SetOrthographicSize(5);
    auto* pet = GameObject::Create("Pet");
    pet->AddComponent<world::BoxCollider>();
    auto* figure = pet->AddComponent<Figure>();
    figure->SetEnabled(false);
    auto* behind = GameObject::Create("Behind");
    behind->GetTransform()->SetPosition({0, 0, 5});
    behind->AddComponent<world::BoxCollider>();
    behind->AddComponent<Figure>();
    // A UI panel with its own handlers covers the pet.
    auto* panel = MakePanel("Panel", canvas->GetTransform(), 960, 540, 400, 400);
    panel->AddComponent<DownOnly>();

    Vector2 centre = testing_support::InputDriver::PointOf(pet);
    EXPECT_NEAR(centre.x, 960, 0.01);
    input.Press(centre);
    EXPECT_EQ(TakeCalls(), (Lines{"Panel.Down", "Pet.WorldDown"})); // UI first, then the nearest collider
    input.Move(Vector2(50, 50));                                    // off the collider: still held
    app.Step(1);
    EXPECT_EQ(TakeCalls(), (Lines{"Pet.WorldHeld", "Pet.WorldHeld"}));
    input.Release(Vector2(50, 50));
    EXPECT_EQ(TakeCalls(), (Lines{"Pet.WorldUp"}));

    // A disabled collider is passed over: the press reaches the one behind.
    pet->GetComponent<world::BoxCollider>()->SetEnabled(false);
    input.Tap(centre);
    EXPECT_EQ(TakeCalls(), (Lines{"Panel.Down", "Behind.WorldDown", "Behind.WorldUp"}));
}

TEST_F(EventSystemTest, KeysAreDownForOneFrameAndResetHidesThem) {
    struct Reader : Component {
        std::vector<std::string> seen;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Escape)) {
                seen.push_back("down");
                Input::ResetInputAxes();
            }
            if (Input::GetKey(KeyCode::Escape)) {
                seen.push_back("held");
            }
            if (Input::GetKeyUp(KeyCode::Escape)) {
                seen.push_back("up");
            }
        }
    };
    auto* reader = GameObject::Create("Reader")->AddComponent<Reader>();
    input.KeyDown(KeyCode::Escape);
    EXPECT_EQ(reader->seen, (Lines{"down"})); // the reset hid the held state for the rest of the frame
    app.Step(1);
    EXPECT_EQ(reader->seen, (Lines{"down", "held"}));
    input.KeyUp(KeyCode::Escape);
    EXPECT_EQ(reader->seen, (Lines{"down", "held", "up"}));
}

} // namespace
