/*
 * Builds the versus screen's object tree in code and wires it to its view. One helper makes a
 * side, and Build calls it twice, mirrored around the centre, then passes the collected widgets to
 * the view as its parts. The tree is handed back inactive, and the view's Show switches it on.
 */
#include "game/battle/MatchingInfoViewPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/battle/MatchingInfoView.h"
#include "game/battle/OpponentModel.h"
#include "game/battle/ScreenKit.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::battle {

using engine::GameObject;
using game::ui::ScreenStyle;
using game::ui::UiFactory;

namespace {

// The widgets of one side that the view needs later; the tree itself holds the objects.
struct Side {
    engine::Transform* frame = nullptr;
    engine::ui::RawImage* avatar = nullptr;
    engine::ui::CanvasGroup* info = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* points = nullptr;
};

// The name only prefixes the object names, and x places the avatar frame and the info block on the
// same vertical axis.
Side BuildSide(const char* name, engine::Transform* parent, float x, engine::Color accent) {
    Side side;
    // Three nested squares: 400 for the accent frame, 368 for the panel and 340 for the picture,
    // which leaves a border of 16 and a gap of 14 on each side.
    engine::ui::Image* frame =
        UiFactory::CreateImage(std::string(name) + "AvatarFrame", parent, {x, 110}, {400, 400}, accent);
    // Raycasts are switched off on the frame, the panel and the picture, so a tap on them reaches
    // the cover behind.
    frame->SetRaycastTarget(false);
    engine::ui::Image* inner =
        UiFactory::CreateImage("Inner", frame->GetTransform(), {0, 0}, {368, 368}, ScreenStyle::PanelLight);
    inner->SetRaycastTarget(false);
    GameObject* avatar = UiFactory::CreateRect("Avatar", frame->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0, 0}, {340, 340});
    side.avatar = avatar->AddComponent<engine::ui::RawImage>();
    side.avatar->SetRaycastTarget(false);
    // The frame is the parent of panel and picture, so scaling it alone makes the whole avatar
    // grow.
    side.frame = frame->GetTransform();

    // A sibling of the frame, not its child, so the info fades without being scaled along.
    GameObject* info = UiFactory::CreateRect(std::string(name) + "Info", parent, {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {x, -230}, {640, 220});
    side.info = info->AddComponent<engine::ui::CanvasGroup>();
    side.name = ScreenKit::Label("Name", info->GetTransform(), "", 60, ScreenStyle::Text, {0, 50}, {640, 90});
    // Right-aligned caption beside left-aligned points: about their centres they span -310 to -10
    // and 10 to 250, so the two texts meet around a gap of 20 whatever their length.
    ScreenKit::LocalizedLabel("RankCaption", info->GetTransform(), "battlescreen_rank_points", "Rank points",
                              32, ScreenStyle::SoftText, {-160, -40}, {300, 60},
                              engine::world::TextAnchor::MiddleRight);
    side.points = ScreenKit::Label("RankPoint", info->GetTransform(), "", 52, ScreenStyle::Gold, {130, -40},
                                   {240, 70}, engine::world::TextAnchor::MiddleLeft);
    return side;
}

} // namespace

MatchingInfoView* MatchingInfoViewPrefab::Build(engine::Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("MatchingInfoView", parent);
    root->AddComponent<engine::ui::Image>()->SetColor({0.05f, 0.06f, 0.11f, 0.97f}); // takes the skip tap
    // Sits on the root, so its alpha covers both sides and the "VS" label together.
    auto* mainGroup = root->AddComponent<engine::ui::CanvasGroup>();
    // At 500 off centre, the 400 wide frames end 300 from the middle, clear of the "VS" label,
    // which reaches 200.
    Side player = BuildSide("Player", root->GetTransform(), -500, ScreenStyle::Arena);
    Side enemy = BuildSide("Opponent", root->GetTransform(), 500, ScreenStyle::Marker);
    enemy.info->GetGameObject()->AddComponent<OpponentModel>();
    ScreenKit::Label("Versus", root->GetTransform(), "VS", 180, ScreenStyle::Gold, {0, 110}, {400, 240});

    // On the root as well, next to the cover that is hit by the tap, and so that deactivating the
    // view's object hides the whole screen.
    auto* view = root->AddComponent<MatchingInfoView>();
    MatchingInfoView::Parts parts;
    parts.playerAvatar = player.avatar;
    parts.enemyAvatar = enemy.avatar;
    parts.playerName = player.name;
    parts.enemyName = enemy.name;
    parts.playerRankPoint = player.points;
    parts.enemyRankPoint = enemy.points;
    parts.playerAvatarTrans = player.frame;
    parts.oppAvatarTrans = enemy.frame;
    parts.playerInfoGroup = player.info;
    parts.oppInfoGroup = enemy.info;
    parts.mainGroup = mainGroup;
    view->SetParts(parts);
    // Replaces the view's own defaults; the fade-out becomes 0.35 instead of 0.3. In all an
    // unskipped showing lasts 0.3 + 0.6 + 0.6 + 0.35 = 1.85.
    view->SetTiming(AnimationDuration, TimeToFadeIn, TimeToFadeOut, engine::tween::Ease::OutBack);
    // Done last, once everything is built and wired.
    root->SetActive(false);
    return view;
}

} // namespace game::battle
