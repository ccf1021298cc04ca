/*
 * Adds the selling parts to the shared charm grid screen. The grid builder calls back for the
 * screen component and to fit out a cell, then returns the areas in which the sell button, the
 * empty notice and the gold burst are placed. The controller receives them last, and the root is
 * switched off.
 */
#include "game/ui/InventoryViewPrefab.h"

#include "engine/world/ParticleEffect.h"
#include "game/ui/CharmGridScreenPrefab.h"
#include "game/ui/CharmInInventory.h"
#include "game/ui/InventoryViewController.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::world::TextAnchor;

InventoryViewController* InventoryViewPrefab::Build(engine::Transform* parent) {
    CharmGridScreenPrefab::Built built = CharmGridScreenPrefab::Build(
        "InventoryView", parent, "mainmenu_inventory", "mainmenu_inventory_hint", "mainmenu_inventory_price",
        [](GameObject* root) -> CharmGridViewBase* { return root->AddComponent<InventoryViewController>(); },
        [](GameObject* cell, CharmItem* icon, CharmGridViewBase* screen) {
            auto* adapter = cell->AddComponent<CharmInInventory>();
            // The glow is picked by position, so it must stay the cell's first child.
            GameObject* frame = cell->GetTransform()->Children().front()->GetGameObject(); // the glow behind
            adapter->SetParts(icon, screen, frame);
        });
    auto* screen = built.root->GetComponent<InventoryViewController>();
    screen->SetViewName("inventory_view");

    NewButton* sell = UiFactory::CreateButton("SellButton", built.footer,
                                              UiFactory::Localized("mainmenu_inventory_sell", "Sell"),
                                              {0, -40}, {420, 96}, ScreenStyle::Cancel);
    sell->AddOnClickListener(screen, &InventoryViewController::OnSellCharmClick);
    engine::ui::Text* empty =
        MenuScreenKit::CreateTextArea("EmptyCharmAlert", built.gridArea, {0.1f, 0.3f}, {0.9f, 0.7f}, 44,
                                      ScreenStyle::SoftText, TextAnchor::MiddleCenter);
    // The fallback is the key itself, so a missing translation shows up as the key.
    empty->SetText(UiFactory::Localized("mainmenu_inventory_empty", "mainmenu_inventory_empty"));
    empty->GetGameObject()->SetActive(false);
    GameObject* burst =
        UiFactory::CreateRect("GoldVFX", built.goldArea, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* vfx = burst->AddComponent<engine::world::ParticleEffect>();
    // Without this, opening the screen would enable the object and set off the burst.
    vfx->SetPlayOnEnable(false);
    vfx->SetCount(20);
    vfx->SetSpeed(260);
    vfx->SetParticleSize(12);
    vfx->SetColor(ScreenStyle::Gold);
    // The two numbers replace the controller's defaults of 0.4 and 0.3.
    screen->SetParts(empty->GetGameObject(), 0.5f, 0.35f, vfx, sell);
    built.root->SetActive(false);
    return screen;
}

} // namespace game::ui
