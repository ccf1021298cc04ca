/*
 * Builds the charm store on top of the shared charm grid. The grid builder takes two callbacks:
 * one puts this screen's controller on the root, the other adds the store's adapter and price
 * strip to a cell. Afterwards the buy and add-gold buttons, the fly-in picture and the gold burst
 * are added and handed to the controller as parts. The root is switched off at the end.
 */
#include "game/ui/MainMenuShopViewPrefab.h"

#include "engine/ui/RawImage.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLibrary.h"
#include "game/ui/BuyingCharmGold.h"
#include "game/ui/CharmGridScreenPrefab.h"
#include "game/ui/CharmInStore.h"
#include "game/ui/MainMenuShopViewController.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::world::TextAnchor;

MainMenuShopViewController* MainMenuShopViewPrefab::Build(engine::Transform* parent) {
    CharmGridScreenPrefab::Built built = CharmGridScreenPrefab::Build(
        "CharmStoreView", parent, "mainmenu_shop", "mainmenu_store_hint", "mainmenu_store_price",
        [](GameObject* root) -> CharmGridViewBase* {
            return root->AddComponent<MainMenuShopViewController>();
        },
        [](GameObject* cell, CharmItem* icon, CharmGridViewBase* screen) {
            auto* adapter = cell->AddComponent<CharmInStore>();
            // Needs a cell that already has children, with the glow as the first; a change in the
            // grid's child order would pick the wrong object.
            GameObject* frame = cell->GetTransform()->Children().front()->GetGameObject(); // the glow behind
            adapter->SetParts(icon, screen, frame);
            // The price on a strip under the icon, after the coin of the text's sprite sheet.
            engine::ui::Image* strip = UiFactory::CreateImage("PriceStrip", cell->GetTransform(), {0, -70},
                                                              {150, 40}, {0, 0, 0, 0.65f});
            // The strip must not catch taps meant for the cell under it.
            strip->SetRaycastTarget(false);
            engine::ui::Text* price = UiFactory::CreateLabel("BuyPrice", strip->GetTransform(), "", 28,
                                                             ScreenStyle::Gold, TextAnchor::MiddleCenter);
            // Inline sprites are addressed by their index, so the coin has to sit at 8; slots 0 to
            // 7 stay null.
            std::vector<std::shared_ptr<engine::world::Sprite>> sheet(9);
            sheet[8] = engine::world::SpriteLibrary::Get("rewards/gold");
            price->SetInlineSprites(sheet);
            // Needed for the sprite markup to be drawn as a picture and not as plain text.
            price->SetRichText(true);
            auto* gold = cell->AddComponent<BuyingCharmGold>();
            gold->SetParts(icon, price);
        });
    // The grid builder knows the controller by its base class, so it is fetched again by its own
    // type.
    auto* screen = built.root->GetComponent<MainMenuShopViewController>();
    screen->SetViewName("shop_view");

    NewButton* buy =
        UiFactory::CreateButton("BuyButton", built.footer, UiFactory::Localized("mainmenu_store_buy", "Buy"),
                                {0, -40}, {420, 96}, ScreenStyle::Confirm);
    // The controller releases this guard itself after a failed purchase.
    buy->SetCheckSpam(true); // one purchase per press
    buy->AddOnClickListener(screen, &MainMenuShopViewController::OnBuyCharmClick);
    NewButton* addGold = UiFactory::CreateButton("AddGoldButton", built.root->GetTransform(),
                                                 UiFactory::Localized("mainmenu_store_add_gold", "+ Gold"),
                                                 {380, 460}, {220, 90}, ScreenStyle::Ranked);
    addGold->AddOnClickListener(screen, &MainMenuShopViewController::OnAddGold);

    // The bought charm's picture flies from the detail to the gold.
    GameObject* flyObject = UiFactory::CreateRect("FlyInCharm", built.root->GetTransform(), {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {560, 150}, {220, 220});
    // Where this rectangle is placed is where the flight starts: the controller notes its position
    // in Start and returns it there afterwards.
    auto* fly = flyObject->AddComponent<engine::ui::RawImage>();
    fly->SetRaycastTarget(false);
    flyObject->SetActive(false);
    // A rectangle of no size at the centre of the gold area, so the burst comes from the middle of
    // it.
    GameObject* burst =
        UiFactory::CreateRect("GoldVFX", built.goldArea, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* vfx = burst->AddComponent<engine::world::ParticleEffect>();
    // Otherwise the burst would play whenever the screen opens; the controller starts it after a
    // purchase.
    vfx->SetPlayOnEnable(false);
    vfx->SetCount(20);
    vfx->SetSpeed(260);
    vfx->SetParticleSize(12);
    vfx->SetColor(ScreenStyle::Gold);

    MainMenuShopViewController::Parts parts;
    parts.onAddGoldButton = addGold;
    parts.buyBtn = buy;
    parts.clonCharmImage = fly;
    // The flight ends at the area that also holds the burst.
    parts.targetToMove = built.goldArea;
    parts.timeToPlay = 0.6f;
    parts.startScaleSize = 1.2f;
    // Smaller than the default of 0.3: at resting scale 1 the 220-unit picture starts at 264 and
    // ends at 55.
    parts.endScaleSize = 0.25f;
    parts.goldVFX = vfx;
    screen->SetParts(parts);
    built.root->SetActive(false);
    return screen;
}

} // namespace game::ui
