/*
 * Builds the battle screen's object tree in code and wires it to its controller. The widgets are
 * created first, because the controller receives them in one Parts bundle through SetParts, and
 * their clicks are then bound to its methods. The root is switched off last, so the caller gets a
 * finished but hidden screen.
 */
#include "game/battle/BattleViewPrefab.h"

#include "game/battle/BattleViewController.h"
#include "game/battle/ScreenKit.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::battle {

using engine::GameObject;
using engine::world::TextAnchor;
using game::ui::ScreenStyle;
using game::ui::UiFactory;

namespace {

// An alpha of 0.82 lets a little of the board show through the boxes behind the run's values.
const engine::Color HudBox{0.08f, 0.1f, 0.18f, 0.82f};
const engine::Color ControlOn{0.22f, 0.56f, 0.32f, 1};
const engine::Color ControlOff{0.3f, 0.33f, 0.42f, 1};

// Both anchors are the same point and the size is zero, so the rectangle is a bare pivot: children
// placed under it keep their distance from that corner whatever the screen's size.
GameObject* Corner(const char* name, engine::Transform* parent, engine::Vector2 anchor) {
    GameObject* o = UiFactory::CreateRect(name, parent, anchor, anchor, {0, 0}, {0, 0});
    return o;
}

} // namespace

BattleViewController* BattleViewPrefab::Build(engine::Transform* parent, GameObject* battleBg) {
    GameObject* root = UiFactory::CreateStretched("BattleView", parent);

    // The run, at the top between the two charm bags.
    GameObject* top =
        UiFactory::CreateRect("RunInfo", root->GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, -70}, {700, 100});
    // Read as centres, the offsets leave 20 between boxes: health spans -340 to -160, cups -140 to
    // 120 and round 140 to 350, which is the right edge of the 700 wide strip. Widening one box
    // means moving its neighbours.
    engine::ui::Text* health = ScreenKit::IconValue("Health", top->GetTransform(), ScreenKit::HeartIcon(),
                                                    {-250, 0}, {180, 96}, 52, HudBox);
    engine::ui::Text* cups = ScreenKit::IconValue("Cups", top->GetTransform(), ScreenKit::CupIcon(), {-10, 0},
                                                  {260, 96}, 48, HudBox);
    engine::ui::Text* round =
        ScreenKit::CaptionValue("Round", top->GetTransform(), "battlescreen_round", "Round", {245, 0},
                                {210, 96}, 28, 52, ScreenStyle::Text, HudBox);

    // The playback controls, bottom right.
    engine::Transform* controls = Corner("Controls", root->GetTransform(), {1, 0})->GetTransform();
    // Negative x runs leftwards from the right corner. The three toggles are 200 wide and 220
    // apart (-580, -360, -140), which leaves 20 between them.
    game::ui::NewToggle* next =
        ScreenKit::Toggle("NextStepToggle", controls, "battlescreen_next_step", "Next", {-580, 90},
                          {200, 100}, ScreenStyle::Button, ControlOff);
    game::ui::NewToggle* autoplay = ScreenKit::Toggle("AutoPlayToggle", controls, "battlescreen_auto_play",
                                                      "Auto", {-360, 90}, {200, 100}, ControlOn, ControlOff);
    game::ui::NewToggle* speed = ScreenKit::Toggle("SpeedToggle", controls, "battlescreen_fast_speed", "x2",
                                                   {-140, 90}, {200, 100}, ScreenStyle::Ranked, ControlOff);

    // The settings and the way out of a replay, bottom left.
    engine::Transform* left = Corner("Menu", root->GetTransform(), {0, 0})->GetTransform();
    game::ui::NewButton* settings =
        UiFactory::CreateButton("SettingsButton", left, UiFactory::Localized("settings_tittle", "Settings"),
                                {130, 90}, {220, 100}, ScreenStyle::Button);
    game::ui::NewButton* goHome = UiFactory::CreateButton(
        "GoHomeButton", left, UiFactory::Localized("battlescreen_leave_replay", "Leave replay"), {410, 90},
        {300, 100}, ScreenStyle::Cancel);
    // Hidden until the controller's OnEnable or SetReplayMode finds replay mode on.
    goHome->GetGameObject()->SetActive(false);

    // The developer help, switched with F.
    engine::ui::Image* help =
        UiFactory::CreateImage("DevHelpPanel", root->GetTransform(), {0, 60}, {760, 300}, ScreenStyle::Dim);
    // The panel lies over the board, so it must not catch the taps meant for what is beneath it.
    help->SetRaycastTarget(false);
    UiFactory::CreateLabel("Text", help->GetTransform(),
                           "F  this help\nEsc  pause (in a replay: back to the shop)\n"
                           "Next  one action\nAuto  play by itself\nx2  fast speed",
                           32, ScreenStyle::Text, TextAnchor::MiddleLeft);
    help->GetGameObject()->SetActive(false);

    auto* view = root->AddComponent<BattleViewController>();
    view->SetViewName("battle_view");
    // The alertDialog part stays null here, which makes the controller's PauseDialog fall back to
    // the view manager's dialog.
    BattleViewController::Parts parts;
    parts.healthTxt = health;
    parts.wonRoundTxt = cups;
    parts.currentRoundTxt = round;
    parts.nextStepToggle = next;
    parts.autoplayToggle = autoplay;
    parts.speedToggle = speed;
    parts.devHelpPanel = help->GetGameObject();
    // May be null. It is not parented to this root, so hiding the screen does not hide it; the
    // controller's Show and Close switch it instead.
    parts.battleBg = battleBg;
    parts.goHomeBtn = goHome->GetGameObject();
    view->SetParts(parts);
    next->onClick().Subscribe(view, &BattleViewController::OnNextStep);
    autoplay->onClick().Subscribe(view, &BattleViewController::OnAutoPlay);
    speed->onClick().Subscribe(view, &BattleViewController::OnChangeSpeed);
    settings->AddOnClickListener(view, &BattleViewController::OnShowSettingView);
    // Bound to OnLeaveReplay rather than OnBackToShopView, so a tap does nothing outside replay
    // mode or while a view is pending.
    goHome->AddOnClickListener(view, &BattleViewController::OnLeaveReplay);
    root->SetActive(false);
    return view;
}

} // namespace game::battle
