/*
 * Builds the object trees of the round result screen in code and wires each view to its parts.
 * Build makes one root with four overlapping full-screen panels; each panel builder starts from
 * Panel, adds a box with labels and icons, and attaches its view near the end. The two round
 * panels share BuildTrack, and the two summaries share BuildSummaryCommon, which fills a Parts
 * struct and returns the box for whatever differs. Labels created with an empty text are handed to
 * the views. Panels and templates end up switched off, so nothing shows until other code activates
 * it.
 */
#include "game/battle/ResultViewPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/world/ParticleEffect.h"
#include "game/battle/BattleRewardStepController.h"
#include "game/battle/LoseGameView.h"
#include "game/battle/LoseRoundView.h"
#include "game/battle/PetInResultView.h"
#include "game/battle/ResultViewController.h"
#include "game/battle/ScreenKit.h"
#include "game/battle/WinGameView.h"
#include "game/battle/WinRoundView.h"
#include "game/ui/CharmItem.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::battle {

using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;
using game::ui::ScreenStyle;
using game::ui::UiFactory;

namespace {

// Cover lets about a fifth of what lies beneath show through (alpha 0.78), while Box is all but
// opaque. Won and Lost colour the rating values of the two summaries too, not only titles.
const engine::Color Cover{0.02f, 0.03f, 0.07f, 0.78f};
const engine::Color Box{0.13f, 0.16f, 0.26f, 0.98f};
const engine::Color Won{0.42f, 0.86f, 0.46f, 1};
const engine::Color Lost{0.95f, 0.36f, 0.34f, 1};

// A panel over the whole screen: the cover takes the taps; the group fades it.
GameObject* Panel(const char* name, Transform* parent, engine::ui::CanvasGroup** group) {
    GameObject* root = UiFactory::CreateStretched(name, parent);
    root->AddComponent<engine::ui::Image>()->SetColor(Cover);
    *group = root->AddComponent<engine::ui::CanvasGroup>();
    (*group)->SetAlpha(0);
    // Switched off before the caller adds its view, so that the view has received its parts by the
    // time the panel is first enabled. The alpha of 0 set above is where the first fade-in starts.
    root->SetActive(false);
    return root;
}

engine::ui::Image* BoxOf(Transform* parent, engine::Vector2 position, engine::Vector2 size) {
    engine::ui::Image* box = UiFactory::CreateImage("Box", parent, position, size, Box);
    // The box ignores taps, so a tap on it reaches the cover behind it.
    box->SetRaycastTarget(false);
    return box;
}

engine::world::ParticleEffect* Confetti(Transform* parent) {
    GameObject* o =
        UiFactory::CreateRect("EffectWin", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {10, 10});
    auto* effect = o->AddComponent<engine::world::ParticleEffect>();
    effect->SetColor(ScreenStyle::Gold);
    // The burst does not start with its object; the view that receives the effect has to start it.
    effect->SetPlayOnEnable(false);
    effect->SetDuration(1.4f);
    effect->SetCount(48);
    effect->SetParticleSize(18);
    effect->SetSpeed(650);
    return effect;
}

engine::ui::Image* Icon(const char* name, Transform* parent, std::shared_ptr<engine::world::Sprite> sprite,
                        engine::Vector2 position, float size) {
    engine::ui::Image* image =
        UiFactory::CreateImage(name, parent, position, {size, size}, engine::Color::White());
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

const char* TapHintKey = "resultscreen_tap_to_continue";

WinRoundView* BuildWinRound(Transform* parent) {
    engine::ui::CanvasGroup* group = nullptr;
    GameObject* root = Panel("WinRoundView", parent, &group);
    Transform* box = BoxOf(root->GetTransform(), {0, 110}, {980, 560})->GetTransform();
    engine::ui::Text* title =
        ScreenKit::Label("Title", box, WinRoundView::WonTitle, 96, Won, {0, 180}, {900, 140});
    // Only the cup icon is in this group. The two numbers below are children of the box, so moving
    // or hiding the group leaves them in place.
    GameObject* cupGroup =
        UiFactory::CreateRect("CupGroup", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {600, 200});
    Icon("Cup", cupGroup->GetTransform(), ScreenKit::CupIcon(), {-150, 0}, 180);
    // The two numbers meet at one point: the current cups are 260 wide around x 20 and
    // right-aligned, so they end at 150; the maximum is 200 wide around 250 and left-aligned, so
    // it starts at 150. More digits make each number grow away from the other.
    engine::ui::Text* current = ScreenKit::Label("CurrentCup", box, "", 150, ScreenStyle::Gold, {20, -30},
                                                 {260, 200}, TextAnchor::MiddleRight);
    engine::ui::Text* max = ScreenKit::Label("MaxCup", box, "", 72, ScreenStyle::SoftText, {250, -50},
                                             {200, 120}, TextAnchor::MiddleLeft);
    ScreenKit::LocalizedLabel("Hint", box, TapHintKey, "Tap to continue", 34, ScreenStyle::SoftText,
                              {0, -225}, {900, 60});
    // The track hangs under the panel root, below the box: the box reaches down to 110 - 280 =
    // -170, and the track, 140 high around -330, begins at -260, which leaves 90 between them.
    BattleRewardStepController* track = ResultViewPrefab::BuildTrack(root->GetTransform(), -330);
    auto* view = root->AddComponent<WinRoundView>();
    view->SetPanelParts(group, track, ResultViewPrefab::FadeTime);
    view->SetParts(current, max, title, Confetti(root->GetTransform()), cupGroup);
    return view;
}

LoseRoundView* BuildLoseRound(Transform* parent) {
    engine::ui::CanvasGroup* group = nullptr;
    GameObject* root = Panel("LoseRoundView", parent, &group);
    Transform* box = BoxOf(root->GetTransform(), {0, 110}, {980, 560})->GetTransform();
    ScreenKit::LocalizedLabel("Title", box, "resultscreen_round_lost", "Round Lost", 96, Lost, {0, 180},
                              {900, 140});
    // The heart and the lost health side by side, the minus sign clear of the heart.
    Icon("Heart", box, ScreenKit::HeartIcon(), {-150, -30}, 180);
    // The text starts at 170 - 150 = 20 and the heart ends at -150 + 90 = -60, which leaves 80
    // free between them.
    engine::ui::Text* lost =
        ScreenKit::Label("LostHealth", box, "", 150, Lost, {170, -30}, {300, 200}, TextAnchor::MiddleLeft);
    ScreenKit::LocalizedLabel("Hint", box, TapHintKey, "Tap to continue", 34, ScreenStyle::SoftText,
                              {0, -225}, {900, 60});
    BattleRewardStepController* track = ResultViewPrefab::BuildTrack(root->GetTransform(), -330);
    auto* view = root->AddComponent<LoseRoundView>();
    view->SetPanelParts(group, track, ResultViewPrefab::FadeTime);
    view->SetParts(lost);
    return view;
}

// What both summaries show the same way; returns the summary's box.
Transform* BuildSummaryCommon(GameObject* root, engine::ui::CanvasGroup* group,
                              MatchSummaryView::Parts& parts, game::ui::NewButton** home) {
    // The parts and the home button go back through the arguments. The title, the rating and the
    // name line are left to the callers, as they differ between the two summaries.
    Transform* box = BoxOf(root->GetTransform(), {0, 0}, {1640, 980})->GetTransform();
    // The run: cups, round, health.
    engine::ui::Image* cups =
        UiFactory::CreateImage("Cups", box, {-420, 250}, {340, 100}, ScreenStyle::PanelLight);
    cups->SetRaycastTarget(false);
    Icon("Icon", cups->GetTransform(), ScreenKit::CupIcon(), {-125, 0}, 80);
    // The numbers meet as on the round-won panel: the value ends at -5 + 60 = 55 and the maximum
    // starts at 115 - 55 = 60.
    parts.currentCupTxt = ScreenKit::Label("Value", cups->GetTransform(), "", 56, ScreenStyle::Text, {-5, 0},
                                           {120, 90}, TextAnchor::MiddleRight);
    parts.maxCupTxt = ScreenKit::Label("MaxCup", cups->GetTransform(), "", 40, ScreenStyle::SoftText,
                                       {115, -6}, {110, 80}, TextAnchor::MiddleLeft);
    parts.currentRound =
        ScreenKit::CaptionValue("Round", box, "battlescreen_round", "Round", {20, 250}, {300, 100}, 32, 56,
                                ScreenStyle::Text, ScreenStyle::PanelLight);
    parts.currentHealth = ScreenKit::IconValue("Health", box, ScreenKit::HeartIcon(), {400, 250}, {240, 100},
                                               56, ScreenStyle::PanelLight);
    // The line-up: five cards side by side.
    GameObject* lineUp = UiFactory::CreateRect("LineUp", box, {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {-2 * ResultViewPrefab::CardOffsetX, 10}, {10, 10});
    // The holder sits at -2 * 250 = -500, the place of the first card. With a step of offsetX the
    // five cards stand at -500, -250, 0, 250 and 500, centred in the box, and cards 220 wide leave
    // 30 between neighbours. Another number of cards needs another start factor than -2.
    parts.lineUpTrans = lineUp->GetTransform();
    parts.petViewTemplate = ResultViewPrefab::BuildPetCard(lineUp->GetTransform());
    parts.offsetX = ResultViewPrefab::CardOffsetX;
    // The rewards: gold, the reward charm, the rank.
    parts.goldReward = ScreenKit::IconValue("Gold", box, ScreenKit::GoldIcon(), {-80, -265}, {240, 100}, 52,
                                            ScreenStyle::PanelLight);
    GameObject* rewards =
        UiFactory::CreateRect("Rewards", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {170, -265}, {220, 110});
    auto* layout = rewards->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // With control and forced expansion off in both directions, the charms keep their own size and
    // stay together in the middle instead of being stretched over the row.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    parts.rewardGroupRect = rewards->GetTransform();
    // The template is a child of the panel and not of the rewards row, so the row's layout does
    // not count it.
    parts.charmItemTemplate = ScreenKit::CharmItemTemplate("RewardCharm", root->GetTransform(), 100);
    engine::ui::Image* rank =
        UiFactory::CreateImage("ScoreRank", box, {420, -265}, {130, 130}, engine::Color::White());
    rank->SetRaycastTarget(false);
    parts.scoreRankImage = rank;
    parts.canvasGroup = group;
    parts.fadeTime = ResultViewPrefab::FadeTime;
    *home = UiFactory::CreateButton("HomeButton", box, UiFactory::Localized("resultscreen_go_home", "Home"),
                                    {0, -410}, {360, 110}, ScreenStyle::Confirm);
    return box;
}

WinGameView* BuildWinGame(Transform* parent) {
    engine::ui::CanvasGroup* group = nullptr;
    GameObject* root = Panel("WinGameView", parent, &group);
    MatchSummaryView::Parts parts;
    game::ui::NewButton* home = nullptr;
    // This must come first: it makes the box that the labels below are placed in and fills the
    // parts handed to SetSummaryParts.
    Transform* box = BuildSummaryCommon(root, group, parts, &home);
    ScreenKit::LocalizedLabel("Title", box, "resultscreen_champion", "Champion!", 100, ScreenStyle::Gold,
                              {0, 410}, {1400, 130});
    engine::ui::Text* team =
        ScreenKit::Label("TeamName", box, "", 48, ScreenStyle::Text, {0, 335}, {1200, 70});
    engine::ui::Text* rating =
        ScreenKit::CaptionValue("Rating", box, "resultscreen_rating", "Rating", {-420, -265}, {300, 100}, 30,
                                52, Won, ScreenStyle::PanelLight);
    auto* view = root->AddComponent<WinGameView>();
    view->SetSummaryParts(parts);
    view->SetParts(Confetti(root->GetTransform()), rating, team);
    // OnGoHomeClick is named through MatchSummaryView, so the view is cast to that class to match
    // the member pointer.
    home->AddOnClickListener(static_cast<MatchSummaryView*>(view), &MatchSummaryView::OnGoHomeClick);
    return view;
}

LoseGameView* BuildLoseGame(Transform* parent) {
    engine::ui::CanvasGroup* group = nullptr;
    GameObject* root = Panel("LoseGameView", parent, &group);
    MatchSummaryView::Parts parts;
    game::ui::NewButton* home = nullptr;
    Transform* box = BuildSummaryCommon(root, group, parts, &home);
    ScreenKit::LocalizedLabel("Title", box, "resultscreen_eliminated", "Eliminated", 100, Lost, {0, 410},
                              {1400, 130});
    // "Defeated by" ends and the opponent's name starts a little left and right of the middle.
    ScreenKit::LocalizedLabel("DefeatedByCaption", box, "resultscreen_defeated_by", "Defeated by", 40,
                              ScreenStyle::SoftText, {-210, 335}, {400, 70}, TextAnchor::MiddleRight);
    // The caption ends at -210 + 200 = -10 and the name starts at 310 - 300 = 10, so the gap of 20
    // stays the same for long and short names.
    engine::ui::Text* defeatedBy = ScreenKit::Label("DefeatedBy", box, "", 48, ScreenStyle::Text, {310, 335},
                                                    {600, 70}, TextAnchor::MiddleLeft);
    engine::ui::Text* rating =
        ScreenKit::CaptionValue("Rating", box, "resultscreen_rating", "Rating", {-420, -265}, {300, 100}, 30,
                                52, Lost, ScreenStyle::PanelLight);
    auto* view = root->AddComponent<LoseGameView>();
    view->SetSummaryParts(parts);
    view->SetParts(rating, defeatedBy);
    home->AddOnClickListener(static_cast<MatchSummaryView*>(view), &MatchSummaryView::OnGoHomeClick);
    return view;
}

} // namespace

// The root carries the controller and the show effect, while the steps live in a stretched child
// that has the layout. A step is 78 wide and the spacing is 8, so n steps take 86n - 8: 20 steps
// need 1712 of the 1760 available, while 21 would need 1798 and overrun it.
BattleRewardStepController* ResultViewPrefab::BuildTrack(Transform* parent, float y) {
    GameObject* root =
        UiFactory::CreateRect("CupTrack", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {1760, 140});
    GameObject* group = UiFactory::CreateStretched("Steps", root->GetTransform());
    auto* layout = group->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);

    // The step template, first child of the group.
    GameObject* item =
        UiFactory::CreateRect("Step", group->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {78, 128});
    item->AddComponent<engine::ui::Image>()->SetColor({0.2f, 0.23f, 0.34f, 0.95f});
    engine::ui::Image* lit = UiFactory::CreateImage("ActiveStepBg", item->GetTransform(), {0, 0}, {78, 128},
                                                    {0.95f, 0.72f, 0.2f, 0.45f});
    lit->SetRaycastTarget(false);
    // The step starts with the dark gold icon, the same one as unavailableSprite below, so it
    // reads as unavailable until it is filled. The icon spans y -8 to 52 and the bonus box -58 to
    // -18, both inside the step's -64 to 64.
    engine::ui::Image* gold = Icon("Gold", item->GetTransform(), ScreenKit::DarkGoldIcon(), {0, 22}, 60);
    engine::ui::Image* bonus = UiFactory::CreateImage("BonusReward", item->GetTransform(), {0, -38}, {74, 40},
                                                      {0.1f, 0.12f, 0.2f, 0.95f});
    bonus->SetRaycastTarget(false);
    engine::ui::Text* amount =
        UiFactory::CreateLabel("Amount", bonus->GetTransform(), "x0", 28, ScreenStyle::Gold);
    auto* step = item->AddComponent<BattleRewardStepItem>();
    BattleRewardStepItem::Parts stepParts;
    stepParts.mainRewardImage = gold;
    stepParts.availableSprite = ScreenKit::GoldIcon();
    stepParts.unavailableSprite = ScreenKit::DarkGoldIcon();
    stepParts.mainContentTxt = amount;
    stepParts.activeStepBg = lit->GetGameObject();
    stepParts.bonusRewardGroup = bonus->GetGameObject();
    step->SetParts(stepParts);
    // The template is only a pattern; left on, it would show its "x0" as a step of its own.
    item->SetActive(false);

    auto* track = root->AddComponent<BattleRewardStepController>();
    track->SetParts(group->GetTransform(), step);
    auto* effect = root->AddComponent<game::ui::FadeScaleEffectHandler>();
    effect->ShowTween().endValue = 1;
    root->SetActive(false); // its panel brings it into view, except in the tutorial
    return track;
}

// The children are placed from the middle of a 220 by 300 card. In the bottom row the attack icon
// and number stand left of the middle, the health icon and number right of it; the last label ends
// at 80 + 30 = 110, exactly the card's edge, so it has no room to widen.
PetInResultView* ResultViewPrefab::BuildPetCard(Transform* parent) {
    engine::ui::Image* card =
        UiFactory::CreateImage("PetCard", parent, {0, 0}, {220, 300}, ScreenStyle::PanelLight);
    Transform* t = card->GetTransform();
    // Anchored to the middle of the card's top edge, so the point follows that edge if the card's
    // height changes.
    GameObject* target = UiFactory::CreateRect("TooltipPoint", t, {0.5f, 1}, {0.5f, 1}, {0, 0}, {10, 10});
    engine::ui::Text* level = ScreenKit::Label("Level", t, "", 30, ScreenStyle::Gold, {0, 125}, {200, 44});
    GameObject* avatarObject =
        UiFactory::CreateRect("Avatar", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {150, 150});
    auto* avatar = avatarObject->AddComponent<engine::ui::RawImage>();
    avatar->SetRaycastTarget(false);
    // Two-word names keep to one line across the card.
    engine::ui::Text* name = ScreenKit::Label("Name", t, "", 23, ScreenStyle::Text, {0, -70}, {214, 40});
    Icon("AttackIcon", t, ScreenKit::SwordIcon(), {-80, -118}, 44);
    engine::ui::Text* damage = ScreenKit::Label("Damage", t, "", 38, ScreenStyle::Text, {-30, -118}, {60, 50},
                                                TextAnchor::MiddleLeft);
    Icon("HealthIcon", t, ScreenKit::HeartIcon(), {30, -118}, 44);
    engine::ui::Text* health = ScreenKit::Label("Health", t, "", 38, ScreenStyle::Text, {80, -118}, {60, 50},
                                                TextAnchor::MiddleLeft);
    auto* view = card->GetGameObject()->AddComponent<PetInResultView>();
    PetInResultView::Parts parts;
    parts.target = target->GetTransform();
    parts.levelTxt = level;
    parts.petName = name;
    parts.damageTxt = damage;
    parts.healthTxt = health;
    parts.avatar = avatar;
    parts.offsetShowDetail = 0.3f;
    view->SetParts(parts);
    card->GetGameObject()->SetActive(false);
    return view;
}

// Each panel is off by itself as well as the root, so activating the root alone shows an empty
// screen; the wanted panel has to be activated too.
ResultViewController* ResultViewPrefab::Build(Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("ResultView", parent);
    WinRoundView* winRound = BuildWinRound(root->GetTransform());
    LoseRoundView* loseRound = BuildLoseRound(root->GetTransform());
    WinGameView* winGame = BuildWinGame(root->GetTransform());
    LoseGameView* loseGame = BuildLoseGame(root->GetTransform());
    auto* view = root->AddComponent<ResultViewController>();
    view->SetViewName("result_view");
    view->SetParts(winRound, loseRound, winGame, loseGame);
    root->SetActive(false);
    return view;
}

} // namespace game::battle
