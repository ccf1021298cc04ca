/*
 * Builds the tutorial's object tree in code over a shop that already exists, and wires the two
 * together. The shop is switched to tutorial mode and stripped of what is not taught, then the
 * canvas, the step panels, the hands and the home button are created. The steps receive their
 * parts last, because they share the hands, the slot blocker and the shop's buttons, which must
 * exist by then. Finally the finished tutorial is handed to the shop and the view manager.
 */
#include "game/tutorial/TutorialPrefab.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/battle/BattleArt.h"
#include "game/battle/WorldParts.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetDragController.h"
#include "game/shop/PetSlotBlockHandler.h"
#include "game/shop/SellPetPanel.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopViewController.h"
#include "game/tutorial/HandDragHintAnim.h"
#include "game/tutorial/HandPointHintAnim.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialArt.h"
#include "game/tutorial/TutorialStep1.h"
#include "game/tutorial/TutorialStep10.h"
#include "game/tutorial/TutorialStep11.h"
#include "game/tutorial/TutorialStep2.h"
#include "game/tutorial/TutorialStep2b.h"
#include "game/tutorial/TutorialStep3.h"
#include "game/tutorial/TutorialStep4.h"
#include "game/tutorial/TutorialStep5.h"
#include "game/tutorial/TutorialStep6.h"
#include "game/tutorial/TutorialStep7.h"
#include "game/tutorial/TutorialStep8.h"
#include "game/tutorial/TutorialStep9.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/TextWriterEffect.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"

namespace game::tutorial {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::world::TextAnchor;
using game::ui::NewButton;
using game::ui::ScreenStyle;
using game::ui::UiFactory;

namespace {

const Color Bubble{0.98f, 0.95f, 0.86f, 0.97f};
const Color BubbleText{0.16f, 0.12f, 0.08f, 1};
const Color Shade{0, 0, 0, 0.55f};
constexpr float TypeSecondsPerChar = 0.03f;

// A part of the shop screen by its name there; a missing one is logged and skipped.
GameObject* ShopPart(game::shop::ShopViewController* view, const char* name) {
    // A null view takes the same path as a name that is not found: a warning and a null result,
    // which callers must check.
    Transform* part = view ? view->GetTransform()->Find(name) : nullptr;
    if (!part) {
        engine::Log::Warning(std::string("The tutorial finds no shop part ") + name);
        return nullptr;
    }
    return part->GetGameObject();
}

// Missing parts are left out, so the result can be shorter than the list of names and holds no
// null.
std::vector<GameObject*> ShopParts(game::shop::ShopViewController* view,
                                   std::initializer_list<const char*> names) {
    std::vector<GameObject*> parts;
    for (const char* name : names) {
        if (GameObject* part = ShopPart(view, name)) {
            parts.push_back(part);
        }
    }
    return parts;
}

void Hide(GameObject* object) {
    if (object) {
        object->SetActive(false);
    }
}

// The step's own object: its panel's group, the typewriter and the step itself.
struct Panel {
    GameObject* root = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    game::ui::TextWriterEffect* writer = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* portrait = nullptr;
};

// A dark cover over everything but the target's rectangle, so the control being taught stands out. It takes
// no taps.
GameObject* Spotlight(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* root = UiFactory::CreateStretched(name, parent);
    const float w = 1920, h = 1080;
    // The target is given by its centre, measured from the middle of the 1920 x 1080 canvas. A
    // target at (0, 0) of size (100, 50) gives left -50 and right 50, so the left piece runs from
    // -960 to -50: 910 wide, centred at -505. The target has to lie within the canvas, or a piece
    // would get a negative size.
    float left = at.x - size.x / 2, right = at.x + size.x / 2;
    float bottom = at.y - size.y / 2, top = at.y + size.y / 2;
    auto piece = [&](const char* part, float x0, float y0, float x1, float y1) {
        engine::ui::Image* image = UiFactory::CreateImage(
            part, root->GetTransform(), {(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}, Shade);
        image->SetRaycastTarget(false);
    };
    // The side pieces take the full height and the other two fill just the gap between them. The
    // shade is translucent, so overlapping pieces would show as darker patches.
    piece("Left", -w / 2, -h / 2, left, h / 2);
    piece("Right", right, -h / 2, w / 2, h / 2);
    piece("Below", left, -h / 2, right, bottom);
    piece("Above", left, top, right, h / 2);
    root->SetActive(false);
    return root;
}

// Makes one full-screen step object with its dialogue bubble and leaves it inactive. Step must
// offer SetPanel and SetContents. The panel's parts are written to `out`, which must not be null
// and is overwritten as a whole.
template <class Step>
Step* BuildStep(const char* name, Transform* parent, std::vector<std::string> pages, bool catchEveryTap,
                Panel* out) {
    GameObject* root = UiFactory::CreateStretched(name, parent);
    Panel panel;
    panel.root = root;
    if (catchEveryTap) {
        // The whole screen takes the tap; nothing of the shop is used in this step.
        engine::ui::Image* catcher = root->AddComponent<engine::ui::Image>();
        catcher->SetColor({0, 0, 0, 0.25f});
    }
    panel.group = root->AddComponent<engine::ui::CanvasGroup>();
    panel.writer = root->AddComponent<game::ui::TextWriterEffect>();
    panel.writer->SetTimePerChar(TypeSecondsPerChar);
    engine::ui::Image* box =
        UiFactory::CreateImage("Dialogue", root->GetTransform(), {0, TutorialPrefab::DialogueY},
                               TutorialPrefab::DialogueSize, Bubble);
    // The bubble is a raycast target while the portrait and text on it are not, so a tap on either
    // of them lands on the bubble.
    box->SetRaycastTarget(true);
    engine::ui::Image* portrait =
        UiFactory::CreateImage("Tutor", box->GetTransform(), {-530, 0}, {136, 136}, Color::White());
    portrait->SetSprite(game::battle::BattleArt::Disc("tutorial/tutor", ScreenStyle::Arena, 136));
    portrait->SetRaycastTarget(false);
    engine::ui::Text* initial =
        UiFactory::CreateLabel("Initial", portrait->GetTransform(), "T", 80, Color::White());
    initial->SetRaycastTarget(false);
    panel.portrait = portrait->GetGameObject();
    // The text keeps clear of the portrait: that ends at -530 + 68 = -462, and this area starts at
    // 80 - 510 = -430. Its right end, 590, stays inside the bubble's half width of 620.
    GameObject* area = UiFactory::CreateRect("TextArea", box->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {80, 0}, {1020, 156});
    panel.text =
        UiFactory::CreateLabel("Text", area->GetTransform(), "", 38, BubbleText, TextAnchor::MiddleLeft);
    panel.text->SetWrap(true);
    panel.text->SetRaycastTarget(false);
    Step* step = root->AddComponent<Step>();
    // The group, the typewriter and the text have to exist before this call, which is why the step
    // component is added after them.
    step->SetPanel(panel.group, panel.writer, panel.text);
    step->SetContents(std::move(pages));
    root->SetActive(false);
    *out = panel;
    return step;
}

NewButton* GoButton(const char* name, Transform* parent) {
    NewButton* button = UiFactory::CreateButton(name, parent, UiFactory::Localized("tutorial_go", "Go!"),
                                                TutorialPrefab::GoButtonAt, TutorialPrefab::GoButtonSize,
                                                ScreenStyle::Confirm);
    if (auto* label = button->GetComponentInChildren<engine::ui::Text>()) {
        label->SetFontSize(52);
    }
    // Starts hidden; the step that owns the button gets it through its parts.
    button->GetGameObject()->SetActive(false);
    return button;
}

// The result feeds Spotlight, which measures from the canvas centre, so the part has to be
// anchored there. Without an object it is the centre itself.
Vector2 CanvasPlace(GameObject* object) {
    if (!object) {
        return {0, 0};
    }
    return UiFactory::RT(object)->AnchoredPosition();
}

// This is the true size as long as the part's anchors coincide; with stretched anchors it would be
// a difference from the parent's size. Without an object it is zero, so a spotlight is left with
// its margins alone.
Vector2 CanvasSize(GameObject* object) {
    if (!object) {
        return {0, 0};
    }
    return UiFactory::RT(object)->SizeDelta();
}

// The inert look of a blocked slot: the slot's own base, without its collider.
GameObject* FakeSlotTemplate() {
    GameObject* root = game::battle::WorldParts::Child("TutorialFakeSlots", nullptr);
    GameObject* fake = game::battle::WorldParts::Child("FakeSlot", root->GetTransform());
    engine::world::SpriteRenderer* base = game::battle::WorldParts::Sprite(
        "Base", fake->GetTransform(), {0, -1.05f, 0},
        game::battle::BattleArt::Disc("shop/slot", {0.1f, 0.12f, 0.18f, 0.55f}, 140), -10);
    // Squashes the round disc into a flat ellipse, about a third as high as it is wide, so that it
    // reads as a base on the ground.
    base->GetTransform()->SetLocalScale({1.3f, 0.45f, 1});
    // The template itself stays inactive under its own root object and serves as the pattern given
    // to the slot blocker.
    fake->SetActive(false);
    return fake;
}

} // namespace

Tutorial* TutorialPrefab::Build(const Shop& shop, game::ui::ViewManager* views) {
    game::shop::ShopViewController* view = shop.view;
    game::shop::DeckController* deck = shop.deck;
    if (shop.shop) {
        shop.shop->IsTutorial = true;
        shop.shop->CupTutorial = StartCups;
        shop.shop->HealthTutorial = StartHealth;
    }
    // The shop's own ways out and what the tutorial does not teach.
    for (NewButton* button : {shop.fightButton, shop.homeButton, shop.replayButton}) {
        if (button) {
            button->Reset();
            Hide(button->GetGameObject());
        }
    }
    // None of these names appears in a later SetReveal list, so no step built below is asked to
    // bring them back. Parts that are taught, such as the mana panel or the tier controls, are
    // left to the SetReveal of their step.
    for (GameObject* part : ShopParts(view, {"HealthBadge", "HeartGroup", "RoundTitle", "RoundText",
                                             "CupBadge", "CupGroup", "CharmBar", "BuffGroup"})) {
        Hide(part);
    }
    // Without a deck all four are null, and they are passed on as null to the steps that use them,
    // so the code below tests them before reaching for their objects.
    NewButton* freezeBtn = deck ? deck->FreezeButton() : nullptr;
    NewButton* unfreezeBtn = deck ? deck->UnFreezeButton() : nullptr;
    NewButton* tierUpBtn = deck ? deck->TierUpButton() : nullptr;
    NewButton* rerollBtn = deck ? deck->ReRollButton() : nullptr;
    // The paid buttons answer the steps: in the tutorial nothing of theirs goes to the server. The steps
    // guard their own requests, and a press after a failed one must count at once.
    for (NewButton* button : {freezeBtn, unfreezeBtn, tierUpBtn, rerollBtn}) {
        if (button) {
            button->Reset();
            button->SetCheckSpam(false);
        }
    }

    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("TutorialCanvas", CanvasSortingOrder);
    // Without a camera the canvas keeps the render mode it was created with.
    if (shop.camera) {
        canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(shop.camera);
        canvas->SetPlaneDistance(9);
    }
    // Over the shop screen and over a dragged card or pet, so the hands stay in sight.
    canvas->SetSortingLayerName(game::shop::PetDragController::DragSortingLayer);

    // Panels, hands and home button all hang under this object, beside the controller and the
    // blocker on it, so deactivating it takes the whole tutorial off the screen at once.
    GameObject* root = UiFactory::CreateStretched("Tutorial", canvas->GetTransform());
    auto* tutorial = root->AddComponent<Tutorial>();
    auto* blocker = root->AddComponent<game::shop::PetSlotBlockHandler>();
    blocker->SetParts(FakeSlotTemplate(), shop.lineUp);
    Transform* steps = root->GetTransform();

    // These are looked up once and used again in the wiring further down. A part that is not found
    // stays null, so its uses there are guarded.
    GameObject* manaPanel = ShopPart(view, "ManaPanel");
    GameObject* tierText = ShopPart(view, "TierText");
    GameObject* nextRound = ShopPart(view, "NextRoundMana");
    GameObject* tierUpCost = ShopPart(view, "TierUpCost");
    GameObject* rollCost = ShopPart(view, "RollCost");

    // One Panel is reused for all the steps and each BuildStep replaces its contents. Whatever a
    // later call needs from it has to be copied out before the next step is built.
    Panel panel;
    auto* step1 = BuildStep<TutorialStep1>("TutorialStep1", steps,
                                           {"tutorial_title_1a", "tutorial_title_1b", "tutorial_title_1c"},
                                           true, &panel);
    // BuildStep leaves its object inactive; the first step is the one switched on here, so the
    // tutorial opens with it.
    step1->GetGameObject()->SetActive(true);

    auto* step2 = BuildStep<TutorialStep2>("TutorialStep2", steps, {"tutorial_title_2a"}, true, &panel);
    step2->SetDeckController(deck);

    auto* step2b = BuildStep<TutorialStep2b>("TutorialStep2b", steps, {"tutorial_title_2b"}, false, &panel);
    auto* step3 = BuildStep<TutorialStep3>("TutorialStep3", steps, {"tutorial_title_3a"}, false, &panel);
    // Taken now, while the panel still describes step 3; after the next BuildStep it would be step
    // 4's text.
    engine::ui::Text* mergeTip = panel.text;

    auto* step4 = BuildStep<TutorialStep4>("TutorialStep4", steps, {"tutorial_title_4a", "tutorial_title_4b"},
                                           false, &panel);
    // Unlike a list from ShopParts, this one can hold a null, when the shop has no mana panel.
    step4->SetReveal({manaPanel});
    NewButton* go1 = GoButton("GoButton", step4->GetTransform());

    auto* step5 = BuildStep<TutorialStep5>("TutorialStep5", steps, {"tutorial_title_5a", "tutorial_title_5b"},
                                           false, &panel);
    // The light takes in the tier above the button and next round's price below it, which the pages name.
    GameObject* tierShadow =
        Spotlight("ShadowBlack", step5->GetTransform(),
                  CanvasPlace(tierUpBtn ? tierUpBtn->GetGameObject() : nullptr) + Vector2{0, 30},
                  CanvasSize(tierUpBtn ? tierUpBtn->GetGameObject() : nullptr) + Vector2{60, 190});
    // Siblings are drawn in order, so as the first child the shade lies behind the step's dialogue
    // bubble instead of dimming it.
    tierShadow->GetTransform()->SetAsFirstSibling();
    step5->SetReveal(
        ShopParts(view, {"TierTitle", "TierText", "TierUpButton", "TierUpCost", "NextRoundMana"}));
    GameObject* step5Portrait = panel.portrait;

    auto* step6 = BuildStep<TutorialStep6>("TutorialStep6", steps, {"tutorial_title_6a"}, false, &panel);
    auto* step7 = BuildStep<TutorialStep7>("TutorialStep7", steps, {"tutorial_title_7a"}, false, &panel);

    auto* step8 = BuildStep<TutorialStep8>("TutorialStep8", steps, {"tutorial_title_8a", "tutorial_title_8b"},
                                           false, &panel);
    // The extra 40 in both directions leaves a margin of 20 around the freeze button.
    GameObject* freezeShadow = Spotlight(
        "ShadowBlack", step8->GetTransform(), CanvasPlace(freezeBtn ? freezeBtn->GetGameObject() : nullptr),
        CanvasSize(freezeBtn ? freezeBtn->GetGameObject() : nullptr) + Vector2{40, 40});
    freezeShadow->GetTransform()->SetAsFirstSibling();
    // The unfreeze button is not revealed here; it reaches the step through its parts instead.
    step8->SetReveal({freezeBtn ? freezeBtn->GetGameObject() : nullptr});
    NewButton* go2 = GoButton("FightButton", step8->GetTransform());
    GameObject* step8Portrait = panel.portrait;

    auto* step9 = BuildStep<TutorialStep9>("TutorialStep9", steps, {"tutorial_title_9a", "tutorial_title_9b"},
                                           false, &panel);
    auto* step10 = BuildStep<TutorialStep10>("TutorialStep10", steps, {"tutorial_title_10a"}, false, &panel);
    step10->SetReveal({rerollBtn ? rerollBtn->GetGameObject() : nullptr, rollCost});
    NewButton* go3 = GoButton("GoButton", step10->GetTransform());

    auto* step11 = BuildStep<TutorialStep11>("TutorialStep11", steps, {"tutorial_title_11a"}, false, &panel);

    // The hands, over every step.
    engine::ui::Image* dragHand =
        UiFactory::CreateImage("HandDragHint", root->GetTransform(), {0, 0}, {120, 120}, Color::White());
    dragHand->SetRaycastTarget(false);
    dragHand->SetSprite(TutorialArt::Hand(TutorialArt::Pose::Hold));
    // The finger's tip, low in the picture, is where the hand stands.
    UiFactory::RT(dragHand->GetGameObject())->SetPivot({0.42f, 0.06f});
    auto* dragHint = dragHand->GetGameObject()->AddComponent<HandDragHintAnim>();
    dragHint->SetParts(dragHand, TutorialArt::Hand(TutorialArt::Pose::Hold),
                       TutorialArt::Hand(TutorialArt::Pose::Drop));
    dragHand->GetGameObject()->SetActive(false);

    engine::ui::Image* pointHand =
        UiFactory::CreateImage("HandPointHint", root->GetTransform(), {0, 0}, {120, 120}, Color::White());
    pointHand->SetRaycastTarget(false);
    pointHand->SetSprite(TutorialArt::Hand(TutorialArt::Pose::PointLeft));
    // The pointing finger lies at y = 0.4 from the top, hence 0.6 here, and its tip starts at x =
    // 0.025, so 0.06 is just inside it. Moving the capsules in the drawing means moving these
    // pivots too.
    UiFactory::RT(pointHand->GetGameObject())->SetPivot({0.06f, 0.6f});
    auto* pointHint = pointHand->GetGameObject()->AddComponent<HandPointHintAnim>();
    pointHand->GetGameObject()->SetActive(false);

    // Created after the steps, the button is drawn above them and can be pressed even while a
    // step's full-screen catcher takes the other taps.
    NewButton* home = UiFactory::CreateButton("HomeButton", root->GetTransform(),
                                              UiFactory::Localized("tutorial_home", "Leave tutorial"),
                                              {-800, 475}, {300, 90}, ScreenStyle::Cancel);
    if (auto* label = home->GetComponentInChildren<engine::ui::Text>()) {
        label->SetFontSize(32);
    }
    home->AddOnClickListener(tutorial, &Tutorial::OnGoHomeClick);

    // The same drag hand and blocker go to several steps, as does the pointing hand below, so a
    // step must not assume that it finds them as it last left them.
    step2b->SetParts(dragHint, deck, blocker);
    step3->SetParts(dragHint, mergeTip, blocker);
    step4->SetParts(go1, manaPanel ? manaPanel->GetTransform() : nullptr, pointHint);
    // OnFight belongs to the shared base class, so the step is cast to it to make object and
    // method agree in type. Steps 8 and 10 are connected the same way.
    go1->AddOnClickListener(static_cast<ScriptedFightStep*>(step4), &ScriptedFightStep::OnFight);
    TutorialStep5::Parts five;
    // The argument true includes inactive objects in the search. It is needed because a part can
    // already be hidden when its text is fetched, as those awaiting a step's reveal are.
    five.tierTxt = tierText ? tierText->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    five.tierUpCostTxt = tierUpCost ? tierUpCost->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    five.nextRoundCostTxt = nextRound ? nextRound->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    five.buttonUpTier = tierUpBtn;
    five.shadowBlack = tierShadow;
    five.contentShare = step5Portrait;
    five.pointHint = pointHint;
    step5->SetParts(five);
    game::shop::SellPetPanel* sellPanel = deck ? deck->GetSellPetPanel() : nullptr;
    step6->SetParts(sellPanel ? sellPanel->GetTransform() : nullptr, dragHint);
    TutorialStep8::Parts eight;
    // Steps 8, 9 and 10 all work with this same pair of freeze buttons, so their state carries
    // over from one step to the next.
    eight.freezeBtn = freezeBtn;
    eight.unfreezeBtn = unfreezeBtn;
    eight.fightBtn = go2;
    eight.shadowBlack = freezeShadow;
    eight.contentShare = step8Portrait;
    eight.pointHint = pointHint;
    step8->SetParts(eight);
    go2->AddOnClickListener(static_cast<ScriptedFightStep*>(step8), &ScriptedFightStep::OnFight);
    step9->SetParts(freezeBtn, unfreezeBtn);
    TutorialStep10::Parts ten;
    ten.rerollBtn = rerollBtn;
    ten.goBtn = go3;
    ten.freezeBtn = freezeBtn;
    ten.unfreezeBtn = unfreezeBtn;
    ten.rollCost = rollCost ? rollCost->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    ten.pointHint = pointHint;
    step10->SetParts(ten);
    go3->AddOnClickListener(static_cast<ScriptedFightStep*>(step10), &ScriptedFightStep::OnFight);

    // The order of this list is the order of the lessons, with 2b between 2 and 3. A new step has
    // to be inserted at its place here as well as built above.
    tutorial->SetParts(
        {step1, step2, step2b, step3, step4, step5, step6, step7, step8, step9, step10, step11}, blocker,
        home);
    // The view is needed for its mana text, so without one the shop is not given the tutorial
    // either, though its tutorial flag is already set.
    if (shop.shop && view) {
        shop.shop->SetTutorialParts(view->ManaText(), tutorial);
    }
    if (views) {
        views->SetTutorial(tutorial);
    }
    return tutorial;
}

} // namespace game::tutorial
