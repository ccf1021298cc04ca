/*
 * Assembles the pet figure in code, as a root with a collider and child objects for the picture,
 * numbers, level box, badge, effects and poison panel. Each piece that the view needs later is
 * noted in a PetView::Parts, which goes to the PetView component added at the very end. The root
 * is switched off before the first component is added and stays off on return, so whoever clones
 * the figure has to activate the clone. Sorting orders derive from PictureOrder and TextOrder, so
 * shifting one of these constants moves its whole layer.
 */
#include "game/battle/PetViewPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLibrary.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/battle/BattleArt.h"
#include "game/battle/ExpFillItem.h"
#include "game/battle/PetLevelUI.h"
#include "game/battle/PetView.h"
#include "game/battle/WorldParts.h"

namespace game::battle {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::world::ParticleEffect;
using engine::world::SpriteRenderer;
using engine::world::WorldText;

namespace {

using Parts = WorldParts;

// Makes a particle effect that draws in front of the labels and the badge: with TextOrder 20 it
// gets order 25, while the badge reaches 22. Lasting effects repeat until their object is switched
// off.
ParticleEffect* Effect(const char* name, Transform* parent, Color color, bool lasting) {
    ParticleEffect* e = Parts::Burst(name, parent, color, 0.5f, PetViewPrefab::TextOrder + 5);
    if (lasting) {
        // Both settings are made before the object goes off, so the first activation already
        // starts a looping effect without a separate play call.
        e->SetLooping(true);
        e->SetPlayOnEnable(true);
        e->GetGameObject()->SetActive(false); // shown by switching the object on
    }
    return e;
}

} // namespace

PetView* PetViewPrefab::Build(Transform* parent) {
    GameObject* root = GameObject::Create("PetView", parent);
    // Must come before the components are added: on an active object they could wake while the
    // parts are still missing.
    root->SetActive(false);
    Transform* t = root->GetTransform();
    auto* collider = root->AddComponent<engine::world::BoxCollider>();
    // With the centre lowered by 0.2 the box spans y from -1.3 to 0.9 and x from -0.7 to 0.7. That
    // takes in the picture and the number icons at -0.92, while the middle of the name at -1.36
    // lies just below it.
    collider->SetSize({1.4f, 2.2f, 1});
    collider->SetCenter({0, -0.2f, 0});

    // The struct needs its PetView prefix, because Parts alone means WorldParts in this file.
    PetView::Parts parts;
    // The placeholder gives the picture something to show until a real one is set.
    parts.mainImage = Parts::Sprite("MainImage", t, {0, 0, 0},
                                    engine::world::SpriteLibrary::Get("pets/pet_unknown"), PictureOrder);
    // Order 9 puts the copy behind the main picture at 10. Raised by 0.6 and partly transparent,
    // it shows above the pet as a faint double. It starts without a sprite and hidden.
    parts.dualImage = Parts::Sprite("DualImage", t, {0, 0.6f, 0}, nullptr, PictureOrder - 1);
    parts.dualImage->SetColor({1, 1, 1, 0.45f});
    parts.dualImage->GetGameObject()->SetActive(false);

    GameObject* info = Parts::Child("InfoArea", t, {0, 0, 0});
    parts.infoArea = info;
    // Each icon shares its position with a label and sorts one step lower, 19 against 20, so the
    // number lies on top of it.
    Parts::Sprite("Heart", info->GetTransform(), {-0.42f, -0.92f, 0},
                  BattleArt::Heart("battle/heart", {0.86f, 0.2f, 0.25f, 1}, 56), TextOrder - 1);
    Parts::Sprite("Sword", info->GetTransform(), {0.42f, -0.92f, 0},
                  BattleArt::Sword("battle/sword", {0.55f, 0.6f, 0.68f, 1}, 56), TextOrder - 1);
    parts.healthTxt =
        Parts::Label("Health", info->GetTransform(), {-0.42f, -0.92f, 0}, 30, Color::White(), TextOrder);
    parts.damageTxt =
        Parts::Label("Damage", info->GetTransform(), {0.42f, -0.92f, 0}, 30, Color::White(), TextOrder);
    parts.nameTxt =
        Parts::Label("Name", info->GetTransform(), {0, -1.36f, 0}, 18, {0.1f, 0.1f, 0.12f, 1}, TextOrder);

    GameObject* level = Parts::Child("LevelUI", t, {-0.5f, 0.86f, 0});
    auto* levelUI = level->AddComponent<PetLevelUI>();
    // The x offset of 0.5 cancels the parent's -0.5, which centres the level text over the pet. In
    // height the two add up: 0.86 plus 0.24 gives 1.1.
    WorldText* levelText = Parts::Label("LevelText", level->GetTransform(), {0.5f, 0.24f, 0}, 20,
                                        {0.1f, 0.1f, 0.12f, 1}, TextOrder);
    SpriteRenderer* box =
        Parts::Sprite("BoxBackground", level->GetTransform(), {0, 0, 0},
                      BattleArt::Bar("battle/exp_box", {0.15f, 0.15f, 0.2f, 0.7f}, 100, 16, true), 0);
    GameObject* stepTemplate = Parts::Child("ExpFillTemplate", level->GetTransform(), {0, 0, 0});
    // Switched off so that the template itself does not appear as an extra filled step.
    stepTemplate->SetActive(false);
    auto* stepRenderer = stepTemplate->AddComponent<SpriteRenderer>();
    stepRenderer->SetSprite(BattleArt::Bar("battle/exp_step", {0.98f, 0.78f, 0.2f, 1}, 100, 12, true));
    auto* step = stepTemplate->AddComponent<ExpFillItem>();
    step->SetSpriteRenderer(stepRenderer);
    levelUI->SetParts(levelText, step, box->GetGameObject(), 0.1f);
    parts.levelUI = levelUI;

    GameObject* fly = Parts::Child("FlyEffect", t, {0, 0, 0});
    fly->AddComponent<ParticleEffect>()->SetLooping(true);
    fly->SetActive(false);
    // The part kept is the object and not its particle effect, since this effect is shown by
    // switching the object on.
    parts.flyEffect = fly;

    GameObject* badge = Parts::Child("CharmEquipGroup", t, {0.56f, 0.5f, 0});
    Parts::Sprite("BadgeFrame", badge->GetTransform(), {0, 0, 0},
                  BattleArt::Disc("battle/badge", {0.95f, 0.85f, 0.4f, 1}, 44), TextOrder + 1);
    parts.itemEquipSprite =
        Parts::Sprite("ItemEquipSprite", badge->GetTransform(), {0, 0, 0}, nullptr, TextOrder + 2);
    // Only the charm picture is scaled down; scaling the badge group would shrink the frame as
    // well.
    parts.itemEquipSprite->GetTransform()->SetLocalScale({0.35f, 0.35f, 1});
    badge->SetActive(false);
    parts.charmEquipGroup = badge;

    // The last argument separates the states that stay visible for a while, true here and in the
    // next two lines, from the momentary effects that follow.
    parts.poisionEffect = Effect("PoisonEffect", t, {0.45f, 0.9f, 0.3f, 1}, true);
    parts.stunEffect = Effect("StunEffect", t, {1, 0.95f, 0.3f, 1}, true);
    parts.shieldEffect = Effect("ShieldEffect", t, {0.4f, 0.7f, 1, 1}, true);
    parts.buffEffectActive = Effect("BuffEffectActive", t, {1, 0.55f, 0.8f, 1}, false);
    parts.hitEffectActive = Effect("HitEffectActive", t, {1, 0.35f, 0.25f, 1}, false);
    parts.poisionEffectActive = Effect("PoisonEffectActive", t, {0.4f, 0.85f, 0.25f, 1}, false);
    parts.goldHitBigEffect = Effect("GoldHitBigEffect", t, {1, 0.85f, 0.2f, 1}, false);
    parts.bigLightEffect = Effect("BigLightEffect", t, {1, 1, 0.85f, 1}, false);

    // Placed for a pet on the right side; the view has an x offset for each team to move the panel
    // across.
    GameObject* poison = Parts::Child("PoisonInfo", t, {0.7f, -0.3f, 0});
    Parts::Sprite("PoisonPanel", poison->GetTransform(), {0, 0, 0},
                  BattleArt::Disc("battle/poison_panel", {0.3f, 0.6f, 0.2f, 0.9f}, 60), TextOrder + 1);
    parts.poisonDamageTxt = Parts::Label("PoisonDamage", poison->GetTransform(), {0, 0.08f, 0}, 18,
                                         Color::White(), TextOrder + 2);
    parts.poisonTurnTxt =
        Parts::Label("PoisonTurn", poison->GetTransform(), {0, -0.14f, 0}, 14, Color::White(), TextOrder + 2);
    poison->SetActive(false);
    parts.poisonInfo = poison;

    // Added last, when every part exists. Since the root is inactive, SetParts still runs before
    // the view can wake.
    auto* view = root->AddComponent<PetView>();
    view->SetParts(parts);
    return view;
}

} // namespace game::battle
