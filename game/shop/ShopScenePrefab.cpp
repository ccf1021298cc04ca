/*
 * Builds the whole shop scene in code: the world line-up, the screen with its bars, deck and
 * buttons, and the tooltips and overlays handed to the view manager. Build creates the shop
 * controller first, then the parts, and joins them at the end through SetParts and the button
 * listeners. BuildOnBoard does the same with the battle's camera and templates and then makes the
 * shop known to the battle. Slots, cards, charms, hearts, cups and buff icons are made once as
 * templates under inactive parents, for the controllers to copy. Positions on the screen are
 * offsets from the parent's centre.
 */
#include "game/shop/ShopScenePrefab.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/battle/BattleArt.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/battle/PetView.h"
#include "game/battle/WorldParts.h"
#include "game/shop/CharmClickToUse.h"
#include "game/shop/CharmSlotGamePlay.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/SellPetPanel.h"
#include "game/shop/SellPetUI.h"
#include "game/shop/ShopBuffPermanent.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopViewController.h"
#include "game/shop/SlotContainer.h"
#include "game/shop/TransactionScreen.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/CharmItem.h"
#include "game/ui/CharmWidgetsPrefab.h"
#include "game/ui/EnergyHubDetailPrefab.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/NewButton.h"
#include "game/ui/PetDetailUI.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"

namespace game::shop {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::world::TextAnchor;
using game::battle::BattleArt;
using game::battle::WorldParts;
using game::ui::NewButton;
using game::ui::ScreenStyle;
using game::ui::UiFactory;

namespace {

const Color Mana{0.35f, 0.72f, 1, 1};
const Color HeartRed{0.9f, 0.25f, 0.3f, 1};
const Color DeckWood{0.36f, 0.25f, 0.18f, 0.92f};
const Color DeckIce{0.55f, 0.8f, 0.95f, 0.92f};
const Color Shadow{0, 0, 0, 0.35f};

engine::ui::RectTransform* RT(GameObject* o) {
    return UiFactory::RT(o);
}

// Pictures take no pointer input unless asked to, so that decoration does not block the buttons
// and cards beneath it.
engine::ui::Image* Box(const char* name, Transform* parent, Vector2 at, Vector2 size, Color color,
                       bool raycast = false) {
    engine::ui::Image* image = UiFactory::CreateImage(name, parent, at, size, color);
    image->SetRaycastTarget(raycast);
    return image;
}

// A label in a rectangle of its own.
engine::ui::Text* Label(const char* name, Transform* parent, const std::string& text, Vector2 at,
                        Vector2 size, int fontSize, Color color,
                        TextAnchor align = TextAnchor::MiddleCenter) {
    // The text gets a parent rectangle of its own that sets its place and size; the returned
    // component sits on the child, so moving the label means moving its parent.
    GameObject* area = UiFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    return UiFactory::CreateLabel("Text", area->GetTransform(), text, fontSize, color, align);
}

std::string Localized(const char* key, const char* fallback) {
    return UiFactory::Localized(key, fallback);
}

// Sets children side by side without resizing or stretching them. Each child must therefore bring
// its own size, as the stars, hearts and cards here do.
engine::ui::HorizontalLayoutGroup* Row(GameObject* object, float spacing, TextAnchor align) {
    auto* layout = object->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(align);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

// Every renderer of the figure draws in the pets' sorting layer, the picture by slot on top of the rest.
void IntoSortingLayer(GameObject* root, const char* layer) {
    // The argument true takes in inactive children as well, so parts that are hidden now are in
    // the right layer when they are shown later.
    for (auto* sprite : root->GetComponentsInChildren<engine::world::SpriteRenderer>(true)) {
        sprite->SetSortingLayerName(layer);
    }
    for (auto* text : root->GetComponentsInChildren<engine::world::WorldText>(true)) {
        text->SetSortingLayerName(layer);
    }
    for (auto* effect : root->GetComponentsInChildren<engine::world::ParticleEffect>(true)) {
        effect->SetSortingLayerName(layer);
    }
}

// ---- the line-up ----

SlotContainer* SlotTemplate(Transform* parent) {
    // The template for one line-up place. Its layer matters: the drag code of pets and cards is
    // given a mask for this layer to find slots with.
    GameObject* slot = WorldParts::Child("SlotContainer", parent);
    slot->SetLayer(ShopScenePrefab::SlotLayer);
    auto* collider = slot->AddComponent<engine::world::BoxCollider>();
    // Taller than wide to cover a standing pet: with the centre at -0.1 and a height of 2.8 it
    // reaches from -1.5 to 1.3.
    collider->SetSize({2.1f, 2.8f, 1});
    collider->SetCenter({0, -0.1f, 0});
    engine::world::SpriteRenderer* base =
        WorldParts::Sprite("Base", slot->GetTransform(), {0, -1.05f, 0},
                           BattleArt::Disc("shop/slot", {0.1f, 0.12f, 0.18f, 0.55f}, 140), -10);
    // Flattens the round disc into an ellipse, so it reads as a spot on the ground under the pet.
    base->GetTransform()->SetLocalScale({1.3f, 0.45f, 1});
    engine::world::SpriteRenderer* glow =
        WorldParts::Sprite("HighLight", slot->GetTransform(), {0, -0.2f, 0},
                           BattleArt::Disc("shop/slot_glow", {1, 0.92f, 0.45f, 0.45f}, 240), -5);
    glow->GetGameObject()->SetActive(false);
    engine::world::ParticleEffect* sell =
        WorldParts::Burst("SellEffect", slot->GetTransform(), {1, 0.84f, 0.3f, 1}, 0.6f, 30);
    // In the drag layer, so the burst shows in front of the shop screen instead of behind it.
    sell->SetSortingLayerName(PetDragController::DragSortingLayer);
    auto* container = slot->AddComponent<SlotContainer>();
    container->SetParts(ShopScenePrefab::SlotStartX, ShopScenePrefab::SlotSpacing, glow->GetGameObject(),
                        sell);
    return container;
}

// Makes the shop's figure from a copy of the battle's, so the drag component, name and layers
// added here do not touch the battle's own template.
game::battle::PetView* ShopFigure(game::battle::PetView* figure, Transform* parent) {
    game::battle::PetView* view = engine::Instantiate(figure, parent);
    GameObject* root = view->GetGameObject();
    root->SetName("ShopPetView");
    root->SetLayer(ShopScenePrefab::PetLayer);
    IntoSortingLayer(root, PetDragController::RestSortingLayer);
    engine::Transform* avatar = view->MainAvatarTrans();
    // A figure without an avatar leaves both the picture and the avatar null, and they are passed
    // on like that.
    auto* picture = avatar ? avatar->GetGameObject()->GetComponent<engine::world::SpriteRenderer>() : nullptr;
    auto* drag = root->AddComponent<PetDragController>();
    PetDragController::Tuning tuning;
    // The tuning wants bit masks, not layer numbers: layer 8, for example, becomes 1 << 8, which
    // is 256. Passing the plain number would select other layers.
    tuning.slotLayer = 1 << ShopScenePrefab::SlotLayer;
    tuning.petLayer = 1 << ShopScenePrefab::PetLayer;
    tuning.offsetShowInfoUI = {3.2f, 0.6f}; // the tooltip beside the pet, clear of it
    drag->SetParts(picture, avatar, tuning);
    return view;
}

// Also hands the shop's figure back through shopFigure, because Build needs it again for the
// controller. It is null when no battle figure was given.
LineUpShop* BuildLineUp(game::battle::PetView* figure, Transform* templates,
                        game::battle::PetView** shopFigure) {
    GameObject* object = GameObject::Create("LineUpShop");
    object->GetTransform()->SetPosition({0, ShopScenePrefab::LineUpY, 0});
    // The offset takes LineUpY back out, so the backdrop's centre stays at height 1.2 in the world
    // wherever the line-up is put. With LineUpY at -1, the local height is 2.2 and the sum is 1.2
    // again.
    engine::world::SpriteRenderer* backdrop =
        WorldParts::Sprite("ShopBackdrop", object->GetTransform(), {0, 1.2f - ShopScenePrefab::LineUpY, 0},
                           BattleArt::Backdrop("shop/backdrop", 192, 108), -200);
    // The picture is made small, 192 by 108, and enlarged ten times, which is enough for a soft
    // background.
    backdrop->GetTransform()->SetLocalScale({10, 10, 1});
    auto* lineUp = object->AddComponent<LineUpShop>();
    *shopFigure = figure ? ShopFigure(figure, templates) : nullptr;
    // Both templates hang under the inactive parent, so neither shows up in the scene as a slot or
    // pet of its own.
    lineUp->SetTemplates(SlotTemplate(templates), *shopFigure);
    lineUp->SetDelaySwapTime(0.3f);
    return lineUp;
}

// ---- the card ----

PetCardUI* CardTemplate(Transform* parent) {
    // The template for one shop card. Its layers are nested: the card holds the target, the target
    // holds the mask, and the mask holds the body with the pictures and numbers. The drag moves
    // the body, while the card itself keeps its place in the deck row.
    const Vector2 size{ShopScenePrefab::CardWidth, ShopScenePrefab::CardHeight};
    GameObject* card = UiFactory::CreateRect("PetCard", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    card->AddComponent<engine::ui::CanvasGroup>();
    GameObject* target = UiFactory::CreateStretched("Target", card->GetTransform());
    engine::ui::Image* maskImage =
        UiFactory::CreateImage("Mask", target->GetTransform(), {0, 0}, size, {0.96f, 0.93f, 0.86f, 1});
    // Clips what lies in the body to the card's shape. The component is also handed to PetCardUI,
    // which can thus switch the clipping.
    auto* mask = maskImage->GetGameObject()->AddComponent<engine::ui::Mask>();
    GameObject* body = UiFactory::CreateStretched("Body", maskImage->GetTransform());
    Transform* b = body->GetTransform();
    PetCardUI::Parts parts;
    parts.target = target->GetTransform();
    parts.dragTarget = b;
    parts.bgMaskTarget = mask;
    parts.tierBg = UiFactory::CreateImage("TierBg", b, {0, 0}, size, {0.93f, 0.88f, 0.78f, 1});
    // The background covers the whole card and takes the pointer for it. The pictures, badges and
    // icons in front are created with raycasts off, so that they do not get in the way.
    parts.tierBg->SetRaycastTarget(true);
    auto picture = [&](const char* name, Color color) {
        GameObject* o = UiFactory::CreateRect(name, b, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 12}, {150, 150});
        auto* raw = o->AddComponent<engine::ui::RawImage>();
        raw->SetColor(color);
        raw->SetRaycastTarget(false);
        return raw;
    };
    // Both pictures share one place and size. Later siblings draw on top, so the avatar covers the
    // masked picture once both are visible.
    parts.maskedImg = picture("MaskedImage", {0.8f, 0.76f, 0.68f, 1});
    parts.avatarImg = picture("AvatarImage", Color::White());
    parts.petTagImage = Box("PetTag", b, {-62, 90}, {44, 44}, {0.55f, 0.45f, 0.35f, 1});
    GameObject* stars =
        UiFactory::CreateRect("TierStars", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {8, 104}, {120, 20});
    Row(stars, 4, TextAnchor::MiddleCenter);
    // The six stars are stored from left to right, in the order the row lays them out.
    for (int i = 0; i < 6; ++i) {
        engine::ui::Image* star = Box("Star", stars->GetTransform(), {0, 0}, {16, 16}, ScreenStyle::Gold);
        parts.tierStars.push_back(star->GetGameObject());
    }
    Box("PriceBadge", b, {62, 90}, {48, 48}, Mana);
    parts.coinTxt = Label("Price", b, "0", {62, 90}, {48, 48}, 30, Color::White());
    engine::ui::Image* heart = Box("HealthIcon", b, {-52, -96}, {64, 56}, HeartRed);
    heart->SetSprite(BattleArt::Heart("battle/heart", HeartRed, 56));
    // The sprite is already drawn in its colour, so the tint goes back to white. Left red, the
    // colour would be multiplied twice, and a red of 0.9 would come out as 0.81. The sword below
    // is treated the same way.
    heart->SetColor(Color::White());
    parts.healthTxt = Label("Health", b, "0", {-52, -96}, {64, 56}, 32, Color::White());
    engine::ui::Image* sword = Box("AttackIcon", b, {52, -96}, {64, 56}, {0.55f, 0.6f, 0.68f, 1});
    sword->SetSprite(BattleArt::Sword("battle/sword", {0.55f, 0.6f, 0.68f, 1}, 56));
    sword->SetColor(Color::White());
    parts.damageTxt = Label("Attack", b, "0", {52, -96}, {64, 56}, 32, Color::White());
    // Created after the badges and numbers, so the half-transparent frost lies over them too. It
    // starts hidden, as a new card is not frozen.
    engine::ui::Image* frost = Box("Freeze", b, {0, 0}, size, {0.65f, 0.88f, 1, 0.45f});
    frost->GetGameObject()->SetActive(false);
    parts.freezeImg = frost->GetGameObject();
    engine::ui::Image* loading = Box("Loading", b, {0, 12}, {150, 150}, {1, 1, 1, 0.55f});
    loading->SetType(engine::ui::ImageType::Filled);
    loading->SetFillMethod(engine::ui::FillMethod::Vertical);
    // With nothing filled the overlay is invisible; raising the amount makes it grow vertically
    // over the picture.
    loading->SetFillAmount(0);
    parts.loadingImage = loading;
    // Added once the children exist, and given them in one go through SetParts.
    auto* component = card->AddComponent<PetCardUI>();
    PetCardUI::Tuning tuning;
    tuning.slotLayer = 1 << ShopScenePrefab::SlotLayer;
    tuning.petViewLayer = 1 << ShopScenePrefab::PetLayer;
    tuning.offsetShowDetail = 3.9f; // the tooltip above the card, clear of it
    component->SetParts(parts, tuning);
    return component;
}

// ---- charms ----

game::ui::CharmItem* CharmTemplate(Transform* parent) {
    // The template for one charm in the bar. Order matters among the children: the dark unusable
    // frame covers the pictures and the glow, while the type frame and its title come later and
    // stay readable.
    GameObject* o = UiFactory::CreateRect("CharmItem", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    engine::ui::Image* tier = o->AddComponent<engine::ui::Image>();
    tier->SetColor({0.42f, 0.33f, 0.6f, 1});
    auto raw = [&](const char* name, Color color) {
        GameObject* p =
            UiFactory::CreateRect(name, o->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {72, 72});
        auto* image = p->AddComponent<engine::ui::RawImage>();
        image->SetColor(color);
        image->SetRaycastTarget(false);
        return image;
    };
    engine::ui::RawImage* masked = raw("MaskedImage", {0.6f, 0.55f, 0.75f, 1});
    engine::ui::RawImage* main = raw("MainImage", Color::White());
    engine::ui::Image* effected =
        Box("EffectedFrame", o->GetTransform(), {0, 0}, {96, 96}, {1, 0.85f, 0.3f, 0.4f});
    // Both state frames start hidden, so a fresh charm looks ready and unused until its data says
    // otherwise.
    effected->GetGameObject()->SetActive(false);
    engine::ui::Image* unusable =
        Box("UnAvailableFrame", o->GetTransform(), {0, 0}, {96, 96}, {0, 0, 0, 0.6f});
    unusable->GetGameObject()->SetActive(false);
    engine::ui::Image* typeFrame = Box("TypeFrame", o->GetTransform(), {0, -40}, {96, 24}, Color::White());
    engine::ui::Text* typeTitle =
        Label("TypeTitle", o->GetTransform(), "", {0, -40}, {96, 24}, 16, Color::White());
    engine::world::ParticleEffect* big = nullptr;
    {
        GameObject* effect = UiFactory::CreateRect("UseEffect", o->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                   {0, 0}, {96, 96});
        big = effect->AddComponent<engine::world::ParticleEffect>();
        big->SetColor({1, 0.9f, 0.5f, 1});
        // A short burst of half a second, set as the second of the item's two effects; the first
        // is left out.
        big->SetDuration(0.5f);
    }
    auto* item = o->AddComponent<game::ui::CharmItem>();
    item->SetImages(tier, main, masked);
    item->SetFrames(unusable->GetGameObject(), effected->GetGameObject(), nullptr);
    // The two swatches are the alternative backgrounds for the type frame, so the item can pick
    // one without loading art.
    item->SetTypeFrame(typeFrame, typeTitle, UiFactory::Swatch({0.85f, 0.45f, 0.2f, 1}),
                       UiFactory::Swatch({0.3f, 0.5f, 0.75f, 1}));
    item->SetEffects(nullptr, big);
    item->SetHover({0, -3.3f}, 1.1f, 0.1f); // the tooltip under the bar, clear of the charm
    // The click handler sits on the same object as the item it uses, so a copy of the template
    // brings both along.
    o->AddComponent<CharmClickToUse>()->SetParts(item, 0.4f);
    return item;
}

// The template for a permanent buff: an icon that takes the pointer, with its text panel as a
// child, so the panel travels with the icon through the column.
ShopBuffPermanent* BuffTemplate(Transform* parent) {
    engine::ui::Image* icon = Box("BuffIcon", parent, {0, 0}, {72, 72}, {0.92f, 0.66f, 0.3f, 1}, true);
    // Placed beside the icon without touching it: the panel's centre is at 250 and its half width
    // 190, so it starts at 60, while the icon ends at 36.
    GameObject* panel = UiFactory::CreateRect("BuffPanel", icon->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {250, 0}, {380, 170});
    panel->AddComponent<engine::ui::Image>()->SetColor({0.12f, 0.14f, 0.22f, 0.95f});
    ShopBuffPermanent::Parts parts;
    parts.buffPanel = panel;
    parts.buffForTxt = Label("BuffFor", panel->GetTransform(), "", {0, 50}, {360, 44}, 26, ScreenStyle::Gold);
    parts.buffStatTxt = Label("BuffStat", panel->GetTransform(), "", {0, 0}, {360, 44}, 26, Color::White());
    parts.sellPriceTxt =
        Label("SellPrice", panel->GetTransform(), "", {0, -50}, {360, 44}, 24, ScreenStyle::SoftText);
    parts.fadeScaleEffect = panel->AddComponent<game::ui::FadeScaleEffectHandler>();
    parts.mainImage = icon;
    // The panel starts closed, and the copies made from the template start the same way.
    panel->SetActive(false);
    auto* buff = icon->GetGameObject()->AddComponent<ShopBuffPermanent>();
    buff->SetParts(parts);
    return buff;
}

// ---- the screen ----

NewButton* Button(const char* name, Transform* parent, const char* key, const char* fallback, Vector2 at,
                  Vector2 size, Color color, int fontSize = 36) {
    NewButton* button = UiFactory::CreateButton(name, parent, Localized(key, fallback), at, size, color);
    // The factory picks a font size of its own, so it is replaced afterwards. A button without a
    // text child is left as it is.
    if (auto* label = button->GetComponentInChildren<engine::ui::Text>()) {
        label->SetFontSize(static_cast<float>(fontSize));
    }
    return button;
}

// Carries the top bar's parts out of BuildHud. The view's parts are not complete yet at that
// point: Build adds the charm bar, splash, fight button and energy panel before passing them on.
struct Hud {
    ShopViewController::Parts parts;
    NewButton* home = nullptr;
    NewButton* replay = nullptr;
};

// Builds the top bar, whose parts lie around height 475. The bar is 130 high and so covers 410 to
// 540, which leaves the charm bar, centred at 360 and 110 high, free below it, ending at 415 with
// a slight overlap of 5.
Hud BuildHud(Transform* root, Transform* templates) {
    Hud hud;
    auto& p = hud.parts;
    Box("TopBar", root, {0, 475}, {1920, 130}, {0.05f, 0.07f, 0.12f, 0.6f});
    hud.home = Button("HomeButton", root, "shopscreen_home", "Home", {-870, 475}, {150, 90},
                      ScreenStyle::Cancel, 32);

    engine::ui::Image* healthBadge = Box("HealthBadge", root, {-730, 475}, {84, 76}, Color::White());
    healthBadge->SetSprite(BattleArt::Heart("battle/heart", HeartRed, 76));
    p.healthTxt = Label("HealthText", healthBadge->GetTransform(), "0", {0, 2}, {84, 76}, 38, Color::White());
    GameObject* hearts =
        UiFactory::CreateRect("HeartGroup", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-500, 475}, {340, 60});
    Row(hearts, 8, TextAnchor::MiddleLeft);
    p.heartGroup = hearts->GetTransform();
    // Just the shape of one heart, kept with the inactive templates. The full and empty sprites
    // are passed beside it, so the view can show lost health without a second template. The cup
    // further down follows the same pattern.
    engine::ui::Image* heart = Box("Heart", templates, {0, 0}, {52, 48}, Color::White());
    p.heartObject = heart->GetGameObject();
    p.currentHeartSprite = BattleArt::Heart("battle/heart", HeartRed, 52);
    p.heartEmptySprite = BattleArt::Heart("shop/heart_empty", {0.3f, 0.3f, 0.36f, 1}, 52);

    Label("RoundTitle", root, Localized("shopscreen_round", "Round"), {-150, 495}, {220, 40}, 28,
          ScreenStyle::SoftText);
    p.currentRoundTxt = Label("RoundText", root, "1", {-150, 450}, {220, 56}, 48, Color::White());

    engine::ui::Image* cupBadge = Box("CupBadge", root, {60, 475}, {76, 76}, ScreenStyle::Gold);
    p.wonRoundTxt =
        Label("CupText", cupBadge->GetTransform(), "0", {0, 0}, {76, 76}, 38, {0.2f, 0.15f, 0.05f, 1});
    GameObject* cups =
        UiFactory::CreateRect("CupGroup", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {310, 475}, {380, 40});
    Row(cups, 6, TextAnchor::MiddleLeft);
    p.scoreGroup = cups->GetTransform();
    engine::ui::Image* cup = Box("Cup", templates, {0, 0}, {30, 30}, Color::White());
    p.scoreObject = cup->GetGameObject();
    p.cupWonSprite = BattleArt::Disc("shop/cup_won", ScreenStyle::Gold, 30);
    p.cupEmptySprite = BattleArt::Disc("shop/cup_empty", {0.3f, 0.3f, 0.36f, 1}, 30);

    engine::ui::Image* mana = Box("ManaPanel", root, {690, 475}, {200, 84}, {0.1f, 0.18f, 0.32f, 0.9f});
    engine::ui::Image* manaIcon = Box("ManaIcon", mana->GetTransform(), {-60, 0}, {60, 60}, Color::White());
    manaIcon->SetSprite(BattleArt::Disc("battle/mana", Mana, 60));
    p.coinTxt = Label("ManaText", mana->GetTransform(), "0", {30, 0}, {120, 84}, 50, Color::White());
    hud.replay = Button("ReplayButton", root, "shopscreen_replay", "Replay", {870, 475}, {150, 90},
                        ScreenStyle::Button, 30);
    // Hidden from the start. The button goes to the view as replayBtn, which lets the view decide
    // when there is something to replay.
    hud.replay->GetGameObject()->SetActive(false);
    p.replayBtn = hud.replay->GetGameObject();
    return hud;
}

// Builds the lower part of the screen and fills the deck's parts. The fight button goes back
// through its own pointer because the view, not the deck, handles it.
void BuildDeck(Transform* root, Transform* templates, DeckController::Parts& d, NewButton** fight) {
    engine::ui::Image* wood =
        Box("DeckBackground", root, {-20, ShopScenePrefab::DeckRowY}, {1040, 292}, DeckWood);
    // The ice background has the same place and size as the wood. It starts hidden, and freezing
    // is shown by swapping the two.
    engine::ui::Image* ice =
        Box("DeckFreezeBackground", root, {-20, ShopScenePrefab::DeckRowY}, {1040, 292}, DeckIce);
    ice->GetGameObject()->SetActive(false);
    d.deckBackground = wood->GetGameObject();
    d.deckFreezeBackground = ice->GetGameObject();
    GameObject* row =
        UiFactory::CreateRect("DeckRow", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-20, ShopScenePrefab::DeckRowY},
                              {1000, ShopScenePrefab::CardHeight});
    // The layout group is handed over with the row, so the deck can reach the arrangement of its
    // cards as well as their parent.
    d.layoutGroup = Row(row, 16, TextAnchor::MiddleCenter);
    d.deckTransform = row->GetTransform();
    d.cardTemplate = CardTemplate(templates);

    // Left: re-roll and freeze.
    d.reRollBtn = Button("ReRollButton", root, "shopscreen_roll", "Roll", {-800, -240}, {220, 110},
                         ScreenStyle::Button, 40);
    // The costs stand beside their buttons: a button tints its own children.
    engine::ui::Image* rollCost = Box("RollCost", root, {-700, -200}, {56, 56}, Mana);
    d.rollCostTxt = Label("Cost", rollCost->GetTransform(), "1", {0, 0}, {56, 56}, 32, Color::White());
    d.freezeBtn = Button("FreezeButton", root, "shopscreen_freeze", "Freeze", {-800, -380}, {220, 90},
                         {0.3f, 0.6f, 0.78f, 1}, 34);
    // Shares its place with the freeze button, so one of the two must be hidden at a time. The
    // deck starts unfrozen, hence this one.
    d.unFreezeBtn = Button("UnFreezeButton", root, "shopscreen_unfreeze", "Unfreeze", {-800, -380}, {220, 90},
                           {0.45f, 0.72f, 0.88f, 1}, 34);
    d.unFreezeBtn->GetGameObject()->SetActive(false);

    // Right: the tier and its button, then the fight.
    Label("TierTitle", root, Localized("shopscreen_tier", "Tier"), {620, -170}, {200, 40}, 28,
          ScreenStyle::SoftText);
    d.tierTxt = Label("TierText", root, "1", {620, -220}, {200, 64}, 56, ScreenStyle::Gold);
    d.tierUpBtn = Button("TierUpButton", root, "shopscreen_tier_up", "Tier up", {620, -310}, {220, 90},
                         ScreenStyle::Ranked, 34);
    // Sits on the button's upper right corner: the button reaches to 730 on the right and -265 at
    // the top, and the badge is centred at 720, -272. The roll cost is placed likewise.
    engine::ui::Image* tierCost = Box("TierUpCost", root, {720, -272}, {56, 56}, Mana);
    d.tierUpCostTxt = Label("Cost", tierCost->GetTransform(), "0", {0, 0}, {56, 56}, 32, Color::White());
    d.nextRoundManaTxt = Label("NextRoundMana", root, "", {620, -390}, {300, 44}, 26, ScreenStyle::SoftText);
    *fight = Button("FightButton", root, "shopscreen_fight", "Fight", {850, -300}, {170, 220},
                    ScreenStyle::Confirm, 44);

    // Permanent buff icons, on the left above the deck.
    GameObject* buffs =
        UiFactory::CreateRect("BuffGroup", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-820, 60}, {90, 320});
    auto* column = buffs->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    // The column leaves the icons their own size of 72 by 72, as Row does for its children.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // The group is the parent for the icons and the template their source, so the deck can add one
    // icon per buff.
    d.shopBuffGroup = buffs->GetTransform();
    d.shopBuffIconTemplate = BuffTemplate(templates);
}

// Takes exactly the deck's place and size and does accept the pointer, unlike most boxes here, so
// a pet can be dropped where the cards were.
SellPetPanel* BuildSellPanel(Transform* root) {
    engine::ui::Image* panel = Box("SellPetPanel", root, {-20, ShopScenePrefab::DeckRowY}, {1040, 292},
                                   {0.55f, 0.16f, 0.14f, 0.94f}, true);
    engine::ui::Image* glow =
        Box("HighLightGlow", panel->GetTransform(), {0, 0}, {1040, 292}, {1, 0.85f, 0.4f, 0.35f});
    engine::ui::Text* price =
        Label("SellPrice", panel->GetTransform(), "", {0, 0}, {1000, 120}, 64, Color::White());
    // A second price label inside the glow. Switching the glow on brings the gold price with it,
    // so both labels have to be given the same text.
    engine::ui::Text* highlight =
        Label("HighLightPrice", glow->GetTransform(), "", {0, 0}, {1000, 120}, 64, ScreenStyle::Gold);
    glow->GetGameObject()->SetActive(false);
    auto* sell = panel->GetGameObject()->AddComponent<SellPetPanel>();
    sell->SetParts(price, highlight, glow->GetGameObject());
    panel->GetGameObject()->SetActive(false);
    return sell;
}

// A full-size image without visible colour, so turning the mask on or off changes nothing on the
// screen. It starts off, and the view manager gets it from Build.
GameObject* Mask(const char* name, Transform* root) {
    GameObject* mask = UiFactory::CreateStretched(name, root);
    auto* image = mask->AddComponent<engine::ui::Image>();
    image->SetColor(Color::Clear());
    mask->SetActive(false);
    return mask;
}

// The small popup with a pet's experience and sell buttons. The listeners are attached here, as
// the popup is the target of both and nothing outside needs the buttons.
SellPetUI* BuildSellPopup(Transform* root) {
    engine::ui::Image* panel = Box("SellPetUI", root, {0, 0}, {320, 160}, {0.12f, 0.14f, 0.22f, 0.95f}, true);
    engine::ui::Text* exp =
        Label("ExpCost", panel->GetTransform(), "", {-80, 40}, {140, 40}, 28, Color::White());
    engine::ui::Text* gold =
        Label("SellGold", panel->GetTransform(), "", {80, 40}, {140, 40}, 28, ScreenStyle::Gold);
    NewButton* buy = Button("BuyExpButton", panel->GetTransform(), "shopscreen_buy_exp", "Exp", {-80, -30},
                            {140, 60}, ScreenStyle::Button, 26);
    NewButton* sell = Button("SellButton", panel->GetTransform(), "shopscreen_sell", "Sell", {80, -30},
                             {140, 60}, ScreenStyle::Cancel, 26);
    auto* popup = panel->GetGameObject()->AddComponent<SellPetUI>();
    popup->SetParts(exp, gold, buy, sell);
    buy->AddOnClickListener(popup, &SellPetUI::OnBuyExp);
    sell->AddOnClickListener(popup, &SellPetUI::OnSellPet);
    panel->GetGameObject()->SetActive(false);
    return popup;
}

// The card shown between rounds. Round text and hearts share one content object so that they can
// move together, and the canvas group allows the whole screen to fade at once.
TransactionScreen* BuildTransaction(Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("TransactionScreen", parent);
    root->AddComponent<engine::ui::Image>()->SetColor({0.03f, 0.04f, 0.08f, 0.94f});
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    GameObject* content = UiFactory::CreateRect("Content", root->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {0, 0}, {900, 300});
    engine::ui::Text* round =
        Label("Round", content->GetTransform(), "", {0, 60}, {900, 90}, 72, ScreenStyle::Gold);
    GameObject* hearts = UiFactory::CreateRect("HeartGroup", content->GetTransform(), {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {0, -50}, {600, 70});
    Row(hearts, 12, TextAnchor::MiddleCenter);
    engine::ui::Image* heart = Box("Heart", root->GetTransform(), {0, 0}, {64, 60}, Color::White());
    heart->SetSprite(BattleArt::Heart("battle/heart", HeartRed, 64));
    // This heart template lies directly on the screen, not under an inactive parent, so it has to
    // be hidden itself. Its copies start hidden too and must be switched on.
    heart->GetGameObject()->SetActive(false);
    engine::ui::Text* title =
        Label("ShopPhase", root->GetTransform(), Localized("shopscreen_shop_phase", "Shop phase"), {0, -260},
              {1400, 160}, 72, Color::White());
    auto* screen = root->AddComponent<TransactionScreen>();
    TransactionScreen::Parts parts;
    parts.heartGroup = hearts->GetTransform();
    parts.moveContentTarget = content->GetTransform();
    parts.heartObject = heart->GetGameObject();
    parts.currentRoundTxt = round;
    parts.shopPhaseTxt = title;
    parts.mainCanvasGroup = group;
    // The second argument is left at its defaults, so the screen's timing is not tuned here.
    screen->SetParts(parts, {});
    root->SetActive(false);
    return screen;
}

// A tinted full-size sheet with a title, hidden until a time warp. TimeWarpEffect shows it through
// the view and has it hidden again after a delay.
GameObject* BuildRewindSplash(Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("RewindTimeSplash", parent);
    auto* image = root->AddComponent<engine::ui::Image>();
    image->SetColor({0.2f, 0.1f, 0.35f, 0.8f});
    Label("Title", root->GetTransform(), Localized("shopscreen_time_warp", "Time warp"), {0, 0}, {1400, 200},
          96, ScreenStyle::Gold);
    root->SetActive(false);
    return root;
}

} // namespace

// The order runs from back to front: resting pets lie behind the UI and dragged ones in front of
// it. Swapping the last two names would make a pet vanish behind the deck while it is dragged to
// be sold.
void ShopScenePrefab::SetSortingLayers() {
    engine::world::SortingLayers::Set(
        {"Default", PetDragController::RestSortingLayer, "UI", PetDragController::DragSortingLayer});
}

// Reuses the battle's templates. The gold and energy templates arrive as components and are passed
// on as objects, with null staying null. The battle is told about the shop last, when the shop is
// complete.
ShopScenePrefab::Scene ShopScenePrefab::BuildOnBoard(const game::battle::BattleBoardPrefab::Board& board,
                                                     game::ui::ViewManager* views) {
    Templates templates;
    templates.camera = board.camera;
    templates.figureTemplate = board.figureTemplate;
    templates.goldTemplate = board.goldTemplate ? board.goldTemplate->GetGameObject() : nullptr;
    templates.loseEnergyTemplate =
        board.loseEnergyTemplate ? board.loseEnergyTemplate->GetGameObject() : nullptr;
    Scene scene = Build(templates, views);
    if (board.battle) {
        board.battle->SetShopBoard(scene.shop);
    }
    return scene;
}

// Needs a view manager, which is used without a test, whereas the camera and the templates may
// each be missing. The shop view is still inactive when this returns; showing it is left to
// others.
ShopScenePrefab::Scene ShopScenePrefab::Build(const Templates& templates, game::ui::ViewManager* views) {
    Scene scene;
    SetSortingLayers();

    // The controller first: the parts reach it when they wake.
    GameObject* controller = GameObject::Create("ShopGameManager");
    scene.shop = controller->AddComponent<ShopGameManager>();
    GameObject* worldTemplates = WorldParts::Child("ShopTemplates", controller->GetTransform());
    // Switched off before anything is put into it, so the slot and figure templates are inactive
    // from the moment they are made.
    worldTemplates->SetActive(false);
    game::battle::PetView* shopFigure = nullptr;
    scene.lineUp = BuildLineUp(templates.figureTemplate, worldTemplates->GetTransform(), &shopFigure);

    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("ShopCanvas", CanvasSortingOrder);
    // Without a camera the canvas keeps the render mode the factory gave it. The tooltips follow
    // the same rule, so both canvases end up in the same mode.
    if (templates.camera) {
        canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(templates.camera);
        canvas->SetPlaneDistance(10);
    }
    canvas->SetSortingLayerName("UI");
    scene.canvas = canvas;

    // The pet and charm tooltips, over the shop screen and the resting pets, on the plane the cards and pets
    // place them on. They take no pointer: a tooltip over its card would end the hover that shows it.
    engine::ui::Canvas* tooltips = UiFactory::CreateCanvas("ShopTooltips", TooltipSortingOrder);
    if (templates.camera) {
        tooltips->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
        tooltips->SetWorldCamera(templates.camera);
        tooltips->SetPlaneDistance(10);
    }
    tooltips->SetSortingLayerName("UI");
    tooltips->GetGameObject()->AddComponent<engine::ui::CanvasGroup>()->SetBlocksRaycasts(false);
    views->SetPetDetailPanel(
        game::ui::CharmWidgetsPrefab::BuildPetDetail("PetTooltip", tooltips->GetTransform()));
    views->SetCharmDetailPanel(
        game::ui::CharmWidgetsPrefab::BuildCharmDetail("CharmTooltip", tooltips->GetTransform(), {460, 560}));
    GameObject* viewObject = UiFactory::CreateStretched("ShopView", canvas->GetTransform());
    // Off while it is being filled, so the half-built screen is not seen.
    viewObject->SetActive(false);
    Transform* root = viewObject->GetTransform();
    GameObject* uiTemplates = UiFactory::CreateStretched("Templates", root);
    uiTemplates->SetActive(false);
    Transform* tt = uiTemplates->GetTransform();

    Hud hud = BuildHud(root, tt);
    scene.homeButton = hud.home;
    scene.replayButton = hud.replay;
    GameObject* charms =
        UiFactory::CreateRect("CharmBar", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 360}, {760, 110});
    Row(charms, 14, TextAnchor::MiddleCenter);
    auto* charmBar = charms->AddComponent<CharmSlotGamePlay>();
    // The bar serves as the parent for its own items, and the template stays with the inactive
    // ones.
    charmBar->SetParts(charms->GetTransform(), CharmTemplate(tt));

    DeckController::Parts deckParts;
    BuildDeck(root, tt, deckParts, &scene.fightButton);
    // Both masks are created after the deck and its buttons but before the sell panel. As later
    // siblings lie on top, an active mask covers the deck while the sell panel stays in reach of a
    // drag.
    GameObject* petMask = Mask("PetDragMask", root);
    GameObject* cardMask = Mask("CardDragMask", root);
    deckParts.sellPetPanel = BuildSellPanel(root);
    scene.deck = viewObject->AddComponent<DeckController>();
    // The parts must be complete here, sell panel included. The struct itself is still needed
    // below, where its buttons get their listeners.
    scene.deck->SetParts(deckParts);

    // The screens above the world: the round card, the splash, the energy panel.
    Transform* screens = views->GetTransform();
    scene.transaction = BuildTransaction(screens);
    GameObject* splash = BuildRewindSplash(screens);
    // While it shows nothing under it takes input, whoever clears the busy flag meanwhile.
    views->AddOverlayUI(splash);
    game::net::EnergyHubDetail* energy = game::ui::EnergyHubDetailPrefab::Build(screens);

    scene.view = viewObject->AddComponent<ShopViewController>();
    scene.view->SetViewName(ShopViewController::ViewName);
    hud.parts.charmSlotGamePlay = charmBar;
    hud.parts.rewindTimeAnim = splash;
    hud.parts.goBtnTransform = scene.fightButton->GetTransform();
    hud.parts.energyHubDetail = energy;
    if (templates.loseEnergyTemplate) {
        // Changes the template that was passed in, not a copy, so what the battle later makes from
        // it also draws in this layer. In front of the UI, the effect is not hidden by the shop
        // screen.
        IntoSortingLayer(templates.loseEnergyTemplate, PetDragController::DragSortingLayer);
        hud.parts.loseEnergyObj = templates.loseEnergyTemplate->GetComponent<game::battle::LoseEnergyObj>();
    }
    // Comes after the HUD parts have been completed with the charm bar, splash, fight button and
    // energy panel, and before the view is handed to the view manager.
    scene.view->SetParts(hud.parts);
    views->AddView(scene.view);
    views->SetTransactionScreen(scene.transaction->GetGameObject());
    views->SetUnRaycastMasks(petMask, cardMask);
    views->SetSellPetPanel(BuildSellPopup(root));

    ShopViewController* view = scene.view;
    DeckController* deck = scene.deck;
    // The paid and state-changing buttons take one press per repeat-guard time.
    for (NewButton* button : {scene.fightButton, deckParts.reRollBtn, deckParts.tierUpBtn,
                              deckParts.freezeBtn, deckParts.unFreezeBtn}) {
        button->SetCheckSpam(true);
    }
    scene.fightButton->AddOnClickListener(view, &ShopViewController::OnFight);
    hud.home->AddOnClickListener(view, &ShopViewController::OnGoHomeClick);
    hud.replay->AddOnClickListener(view, &ShopViewController::OnReplayBattle);
    deckParts.reRollBtn->AddOnClickListener(deck, &DeckController::OnReRollDeck);
    deckParts.tierUpBtn->AddOnClickListener(deck, &DeckController::OnTierUp);
    // OnFreezeDeck needs an argument, so these two buttons use lambdas. They hold a Ref instead of
    // the plain pointer, so a press after the deck is gone does nothing.
    engine::Ref<DeckController> deckRef(deck);
    deckParts.freezeBtn->AddOnClickListener([deckRef] {
        if (deckRef) {
            deckRef->OnFreezeDeck(true);
        }
    });
    deckParts.unFreezeBtn->AddOnClickListener([deckRef] {
        if (deckRef) {
            deckRef->OnFreezeDeck(false);
        }
    });

    // Stays null without a template. The shop still works then, but ReceiveManaEffect logs an
    // error instead of showing the gold.
    game::battle::GoldObj* gold = nullptr;
    if (templates.goldTemplate) {
        IntoSortingLayer(templates.goldTemplate, PetDragController::DragSortingLayer);
        gold = templates.goldTemplate->GetComponent<game::battle::GoldObj>();
    }
    // Joins the controller to its parts at the very end, once they have been given their own.
    // Until this call the controller exists but cannot reach deck, line-up or view.
    scene.shop->SetParts(scene.deck, scene.lineUp, scene.view, gold, shopFigure);
    return scene;
}

} // namespace game::shop
