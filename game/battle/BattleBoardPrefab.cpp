/*
 * Builds the battle board in code and wires it together. Build makes the controller first, then
 * the sleeping effect templates, the shared helpers, the battle area with its line-ups and charm
 * bags, and last the action components that point at these. The finished parts go to the
 * controller through SetScene, and the ones a caller needs come back in the Board. The order
 * matters, because each step passes on pointers made by the steps before it.
 */
#include "game/battle/BattleBoardPrefab.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/battle/AttackAction.h"
#include "game/battle/BattleArt.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BuffStatAction.h"
#include "game/battle/CameraForIpadDevice.h"
#include "game/battle/CameraShake.h"
#include "game/battle/CharmBagView.h"
#include "game/battle/CheckDeadAnim.h"
#include "game/battle/DualStrikeAction.h"
#include "game/battle/EquipCharmToPetAction.h"
#include "game/battle/GhostObj.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LineUpView.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/battle/LoseHealthObj.h"
#include "game/battle/MoveAction.h"
#include "game/battle/PetView.h"
#include "game/battle/PetViewPrefab.h"
#include "game/battle/RangeDmgAction.h"
#include "game/battle/ResurrectPetAction.h"
#include "game/battle/ShakeScaleAnim.h"
#include "game/battle/SneakAttackAction.h"
#include "game/battle/StatusAction.h"
#include "game/battle/SweepDeathAction.h"
#include "game/battle/ThrowObjectAnim.h"
#include "game/battle/WorldParts.h"
#include "game/ui/CharmItem.h"
#include "game/ui/UiFactory.h"

namespace game::battle {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::world::ParticleEffect;
using engine::world::SpriteRenderer;
using game::ui::UiFactory;

namespace {

// The base sorting order for effects. Labels that belong to an effect add to it so that they are
// drawn over the discs.
constexpr int EffectOrder = 40;

// Adds a default position of zero to the shared helper, since most of the groups below sit at
// their parent's origin.
GameObject* Child(const char* name, Transform* parent, Vector3 at = {}) {
    return WorldParts::Child(name, parent, at);
}

// A pooled effect's template: a disc of the colour.
GameObject* DiscTemplate(const char* name, Transform* parent, const std::string& sprite, Color color,
                         int size) {
    // BattleArt keeps sprites by name alone, so each differently coloured disc needs its own
    // sprite name. The object is returned instead of the renderer so that the caller can add the
    // effect's component to it.
    return WorldParts::Sprite(name, parent, {}, BattleArt::Disc(sprite, color, size), EffectOrder)
        ->GetGameObject();
}

// One number template serves the melee, ranged and status actions. The empty second argument to
// SetParts leaves its settings at their defaults.
LoseHealthObj* NumberTemplate(Transform* parent) {
    GameObject* o = Child("LoseHealthObj", parent);
    auto* text =
        WorldParts::Label("Value", o->GetTransform(), {0, 0.3f, 0}, 48, {1, 0.25f, 0.2f, 1}, EffectOrder + 5);
    auto* number = o->AddComponent<LoseHealthObj>();
    number->SetParts(text, {});
    return number;
}

game::ui::CharmItem* CharmItemTemplate(Transform* parent) {
    GameObject* o = UiFactory::CreateRect("CharmItem", parent, {0, 0.5f}, {0, 0.5f}, {0, 0}, {96, 96});
    // Switched off before the parts are added, so the template itself does not show in the bag
    // that holds it.
    o->SetActive(false);
    engine::ui::Image* tier = o->AddComponent<engine::ui::Image>();
    tier->SetColor({0.3f, 0.24f, 0.45f, 0.95f});
    GameObject* picture =
        UiFactory::CreateRect("MainImage", o->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {76, 76});
    auto* raw = picture->AddComponent<engine::ui::RawImage>();
    // The pictures ignore pointer hits, leaving them to the tier image on the item's root.
    raw->SetRaycastTarget(false);
    GameObject* masked =
        UiFactory::CreateRect("MaskedImage", o->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {76, 76});
    auto* maskedRaw = masked->AddComponent<engine::ui::RawImage>();
    maskedRaw->SetColor({0.55f, 0.5f, 0.7f, 1});
    maskedRaw->SetRaycastTarget(false);
    // This frame and the next are translucent layers over the whole item. Both start hidden, and
    // CharmItem receives their objects through SetFrames to switch them.
    engine::ui::Image* used =
        UiFactory::CreateImage("EffectedFrame", o->GetTransform(), {0, 0}, {96, 96}, {1, 0.85f, 0.3f, 0.35f});
    used->GetGameObject()->SetActive(false);
    engine::ui::Image* unusable =
        UiFactory::CreateImage("UnAvailableFrame", o->GetTransform(), {0, 0}, {96, 96}, {0, 0, 0, 0.55f});
    unusable->GetGameObject()->SetActive(false);
    auto* item = o->AddComponent<game::ui::CharmItem>();
    item->SetImages(tier, raw, maskedRaw);
    item->SetFrames(unusable->GetGameObject(), used->GetGameObject(), nullptr);
    return item;
}

// Builds either bag from one description, mirrored: the right one is anchored to the right edge
// and aligned to the right, and its 40 pixel inset changes sign.
CharmBagView* CharmBag(const char* name, Transform* canvas, bool right) {
    float x = right ? -40.0f : 40.0f;
    GameObject* o = UiFactory::CreateRect(name, canvas, {right ? 1.0f : 0.0f, 1}, {right ? 1.0f : 0.0f, 1},
                                          {x, -70}, {560, 110});
    // The pivot lies on the same side as the anchor, so the bag extends inward from the screen
    // edge instead of straddling it.
    UiFactory::RT(o)->SetPivot({right ? 1.0f : 0.0f, 0.5f});
    // Five items of 96 with gaps of 12 take 528 of the bag's 560.
    auto* layout = o->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(12);
    layout->SetChildAlignment(right ? engine::world::TextAnchor::MiddleRight
                                    : engine::world::TextAnchor::MiddleLeft);
    // The layout places the items but neither sizes nor stretches them, so they keep the 96 by 96
    // of their template.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* bag = o->AddComponent<CharmBagView>();
    // The template is a child of the bag's own object, so it is already under the layout that its
    // copies are meant for.
    bag->SetTemplate(CharmItemTemplate(o->GetTransform()));
    return bag;
}

} // namespace

// The rig carries the camera's place on the board, and the camera sits at the rig's origin
// together with its shake and iPad components.
engine::world::Camera* BattleBoardPrefab::BuildCamera() {
    // Above the line-ups, so they stand in the lower part of the view with the charm bags over them.
    GameObject* rig = GameObject::Create("CameraRig");
    rig->GetTransform()->SetPosition({0, CameraY, -10});
    GameObject* cameraObject = Child("Main Camera", rig->GetTransform());
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::world::Camera>();
    camera->SetOrthographicSize(CameraSize);
    camera->SetBackgroundColor({0.2f, 0.3f, 0.42f, 1});
    cameraObject->AddComponent<CameraShake>()->SetTuning(0.35f, 0.6f, 12);
    cameraObject->AddComponent<CameraForIpadDevice>();
    return camera;
}

// With withCamera false the board uses the camera already in the scene. That may be null, or have
// no CameraShake, so both fields of the Board can be null.
BattleBoardPrefab::Board BattleBoardPrefab::Build(bool withCamera) {
    Board board;
    board.camera = withCamera ? BuildCamera() : engine::world::Camera::Main();
    board.cameraShake = board.camera ? board.camera->GetComponent<CameraShake>() : nullptr;

    // The controller first: the figures' and effects' wake hooks read its time scale.
    GameObject* controller = GameObject::Create("BattleManager");
    auto* battle = controller->AddComponent<BattleManager>();
    board.battle = battle;

    GameObject* templates = Child("Templates", controller->GetTransform());
    // Switched off before any template is built under it, so what is added below stays inactive in
    // the scene whatever its own flag says.
    templates->SetActive(false);
    board.templates = templates;
    Transform* tt = templates->GetTransform();
    PetView* figure = PetViewPrefab::Build(tt);
    figure->GetGameObject()->SetActive(true); // the templates' root keeps it asleep
    // The same figure is returned in the Board and given to both line-ups as their template.
    board.figureTemplate = figure;
    LoseHealthObj* number = NumberTemplate(tt);
    GameObject* ghost = DiscTemplate("GhostObj", tt, "battle/ghost", {0.9f, 0.95f, 1, 1}, 110);
    // The ghost's transparency is set on the renderer, so the drawn disc in the sprite library
    // stays opaque.
    ghost->GetComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0.7f});
    auto* ghostObj = ghost->AddComponent<GhostObj>();
    ghostObj->SetParts(ghost->GetComponent<SpriteRenderer>(), 0.6f, 1.6f);
    GameObject* projectile = DiscTemplate("RangeDamage", tt, "battle/projectile", {1, 0.5f, 0.15f, 1}, 36);
    GameObject* poisoned =
        DiscTemplate("PoisonedEffect", tt, "battle/poisoned", {0.45f, 0.85f, 0.25f, 1}, 40);
    GameObject* stun = DiscTemplate("StunEffect", tt, "battle/stun", {1, 0.9f, 0.25f, 1}, 40);
    GameObject* shield = DiscTemplate("ShieldEffect", tt, "battle/shield", {0.35f, 0.65f, 1, 1}, 40);
    GameObject* resurrect = DiscTemplate("ResurrectEffect", tt, "battle/resurrect", {1, 0.97f, 0.7f, 1}, 44);
    // The buff discs share a size and differ in colour and name. BuffStatAction receives them
    // below, the plain one first.
    GameObject* buffNormal = DiscTemplate("BuffStatObj", tt, "battle/buff", {1, 0.5f, 0.75f, 1}, 34);
    GameObject* buffDog = DiscTemplate("BuffStatObjDog", tt, "battle/buff_dog", {0.6f, 0.4f, 0.22f, 1}, 34);
    GameObject* buffCat = DiscTemplate("BuffStatObjCat", tt, "battle/buff_cat", {1, 0.62f, 0.2f, 1}, 34);
    GameObject* buffRat = DiscTemplate("BuffStatObjRat", tt, "battle/buff_rat", {0.62f, 0.62f, 0.66f, 1}, 34);
    GameObject* buffMonkey =
        DiscTemplate("BuffStatObjMonkey", tt, "battle/buff_monkey", {0.8f, 0.62f, 0.4f, 1}, 34);
    GameObject* buffPig = DiscTemplate("BuffStatObjPig", tt, "battle/buff_pig", {1, 0.6f, 0.65f, 1}, 34);
    GameObject* charmEffect =
        DiscTemplate("EquipCharmEffect", tt, "battle/charm_effect", {0.7f, 0.45f, 1, 1}, 40);
    // Two bursts share this name and look. This one lies under the templates and goes to the sneak
    // attack; the one in the battle area goes to the attack and the dual strike.
    ParticleEffect* particleEffect =
        WorldParts::Burst("FightParticle", tt, {1, 0.9f, 0.4f, 1}, 0.4f, EffectOrder);
    GameObject* gold = DiscTemplate("GoldObj", tt, "battle/mana", {0.35f, 0.75f, 1, 1}, 50);
    // Gold and energy are not passed to any action here. They leave through the Board, so the
    // caller decides when to use them.
    board.goldTemplate = gold->AddComponent<GoldObj>();
    board.goldTemplate->SetParts(gold->GetComponent<SpriteRenderer>(), 0.8f, 1.0f);
    GameObject* energy = DiscTemplate("LoseEnergyObj", tt, "battle/energy", {1, 0.85f, 0.2f, 1}, 44);
    // The disc is 44 pixels wide, a radius of 0.22 units, so an offset of 0.45 puts the number's
    // origin to its right, clear of the disc.
    auto* energyText = WorldParts::Label("Value", energy->GetTransform(), {0.45f, 0, 0}, 40,
                                         engine::Color::White(), EffectOrder + 1);
    board.loseEnergyTemplate = energy->AddComponent<LoseEnergyObj>();
    board.loseEnergyTemplate->SetParts(energyText, energy->GetComponent<SpriteRenderer>(), 0.8f, 1.0f);

    // The helpers and the action components, beside the controller: they also play shop effects while the
    // board is hidden.
    GameObject* actions = Child("Actions", controller->GetTransform());
    auto* throwAnim = actions->AddComponent<ThrowObjectAnim>();
    throwAnim->SetTuning(0.45f, 1.6f, engine::tween::Ease::OutQuad);
    auto* shakeScale = actions->AddComponent<ShakeScaleAnim>();
    shakeScale->SetTuning(0.3f, 0.35f);
    auto* checkDead = actions->AddComponent<CheckDeadAnim>();
    // Empty braces keep the default tuning.
    checkDead->SetTuning({});

    GameObject* area = GameObject::Create("BattleArea");
    board.battleArea = area;
    Transform* at = area->GetTransform();
    // Drawn at 192 by 108 pixels, the picture is 1.92 by 1.08 units, and the scale of 10 makes it
    // 19.2 by 10.8. It is centred on the camera's height, and the order of -100 puts it far behind
    // the effects.
    SpriteRenderer* backdrop = WorldParts::Sprite("Backdrop", at, {0, CameraY, 0},
                                                  BattleArt::Backdrop("battle/backdrop", 192, 108), -100);
    backdrop->GetTransform()->SetLocalScale({10, 10, 1});
    ParticleEffect* fightParticle =
        WorldParts::Burst("FightParticle", at, {1, 0.9f, 0.4f, 1}, 0.4f, EffectOrder);
    // A fixed place between the two line-ups, slightly above their base line.
    fightParticle->GetTransform()->SetLocalPosition({0, 0.2f, 0});

    // The line-ups start at equal distances on either side of x = 0, the player's on the left.
    auto* myLineUp = Child("MyLineUp", at, {-LineUpStartX, 0, 0})->AddComponent<LineUpView>();
    auto* opponentLineUp = Child("OpponentLineUp", at, {LineUpStartX, 0, 0})->AddComponent<LineUpView>();
    for (LineUpView* lineUp : {myLineUp, opponentLineUp}) {
        lineUp->SetTemplate(figure);
        // A fresh Tuning holds the defaults, so offsetMargin is the one value changed, and it is
        // the same for both sides.
        LineUpView::Tuning tuning;
        tuning.offsetMargin = 0.9f;
        lineUp->SetTuning(tuning);
    }

    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("CharmBags", CharmBagSortingOrder, at);
    // Without a camera the canvas keeps the render mode CreateCanvas gave it. With the camera
    // built here at z = -10, a plane distance of 10 puts the bags at z = 0, the depth of the
    // line-ups.
    if (board.camera) {
        canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(board.camera);
        canvas->SetPlaneDistance(10);
    }
    CharmBagView* myBag = CharmBag("MyCharmBag", canvas->GetTransform(), false);
    CharmBagView* opponentBag = CharmBag("OpponentCharmBag", canvas->GetTransform(), true);
    // Hidden once its contents are built, so Build returns with the board out of sight. The
    // actions hang under the controller and are not switched off with it.
    area->SetActive(false);

    // The actions are wired last because their parts include the death check, the number template
    // and the burst made above.
    auto* attack = actions->AddComponent<AttackAction>();
    attack->SetParts(0.25f, checkDead, number, fightParticle);
    auto* sneak = actions->AddComponent<SneakAttackAction>();
    sneak->SetParts(0.25f, checkDead, number, particleEffect);
    auto* dual = actions->AddComponent<DualStrikeAction>();
    dual->SetParts(0.25f, 0.2f, checkDead, number, fightParticle);
    auto* move = actions->AddComponent<MoveAction>();
    move->SetTuning(0.3f, 0.3f);
    auto* range = actions->AddComponent<RangeDmgAction>();
    range->SetParts({projectile, number, 0.8f, checkDead, shakeScale, throwAnim});
    auto* status = actions->AddComponent<StatusAction>();
    // The parts are matched by position. Poisoned, stun and shield have the same pointer type, so
    // swapping two of them would still compile and show the wrong effect.
    status->SetParts({poisoned, stun, shield, number, 0.8f, checkDead, shakeScale, throwAnim});
    auto* resurrectAction = actions->AddComponent<ResurrectPetAction>();
    resurrectAction->SetParts(resurrect, 0.8f, throwAnim);
    auto* sweep = actions->AddComponent<SweepDeathAction>();
    sweep->SetParts(checkDead);
    auto* buff = actions->AddComponent<BuffStatAction>();
    // The six buff objects also go by position: the plain one, then dog, cat, rat, monkey and pig.
    buff->SetParts({0.8f, shakeScale, throwAnim, buffNormal, buffDog, buffCat, buffRat, buffMonkey, buffPig});
    auto* equip = actions->AddComponent<EquipCharmToPetAction>();
    equip->SetParts(shakeScale, throwAnim, charmEffect, 0.5f);

    // Collects the pointers by name, so a field left out here would not be set by this function.
    BattleManager::Scene scene;
    scene.myLineUp = myLineUp;
    scene.opponentLineUp = opponentLineUp;
    scene.myCharmBag = myBag;
    scene.opponentCharmBag = opponentBag;
    scene.battleArea = area;
    scene.attackAnim = attack;
    scene.sneakAttackAction = sneak;
    scene.dualStrikeAction = dual;
    scene.moveAction = move;
    scene.rangeDmgAnim = range;
    scene.statusAction = status;
    scene.resurrectPetAction = resurrectAction;
    scene.sweepDeathAction = sweep;
    scene.buffStatAnim = buff;
    scene.equipCharmToPetAction = equip;
    scene.ghostObj = ghostObj;
    scene.shakeScaleAnim = shakeScale;
    // Called when the line-ups, bags and actions exist and have their parts, so the controller
    // does not receive a half-built scene.
    battle->SetScene(scene);
    return board;
}

} // namespace game::battle
