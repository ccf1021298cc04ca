/*
 * Assembles the layout that charm grid screens share: title bar with gold, a scrolling grid, and a
 * detail panel with a price footer and a hint button. The caller's two functions supply what
 * differs, the screen component and the adapter on each cell. Objects are made first, then handed
 * to the screen as one set of parts, and the returned Built gives the caller the areas to add its
 * own widgets to.
 */
#include "game/ui/CharmGridScreenPrefab.h"

#include "engine/ui/GridView.h"
#include "engine/ui/ListItem.h"
#include "engine/world/SpriteLibrary.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/CharmGridViewBase.h"
#include "game/ui/CharmItem.h"
#include "game/ui/CharmWidgetsPrefab.h"
#include "game/ui/InventoryCharmsScrollView.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/NewButton.h"
#include "game/ui/OnHoldTo.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;

namespace {
// Sized for the grid panel: four cells of 180, three gaps of 20 and two paddings of 10 make 800,
// within the 820 that remain of the 860 panel after the 40 taken off the scroll area. Changing one
// of these figures means checking the sum again.
constexpr float Cell = 180;
constexpr int Columns = 4;
} // namespace

// makeScreen must return a screen, as it is used below without a null test. Both are plain
// function pointers, so a lambda passed here cannot capture anything.
CharmGridScreenPrefab::Built CharmGridScreenPrefab::Build(
    const char* name, Transform* parent, const char* titleKey, const char* hintKey, const char* priceKey,
    CharmGridViewBase* (*makeScreen)(GameObject* root),
    void (*addAdapter)(GameObject* cell, CharmItem* icon, CharmGridViewBase* screen)) {
    Built built;
    built.root = MenuScreenKit::CreateScreenRoot(name, parent);
    Transform* root = built.root->GetTransform();
    built.back = MenuScreenKit::CreateHeader(root, titleKey);
    // Made before the grid, because addAdapter needs the screen to connect the cell to it.
    CharmGridViewBase* screen = makeScreen(built.root);

    // The gold, at the right of the title bar.
    GameObject* purse = UiFactory::CreateRect("Purse", root, {1, 1}, {1, 1}, {-200, -80}, {320, 90});
    purse->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Panel);
    engine::ui::Image* coin =
        UiFactory::CreateImage("Coin", purse->GetTransform(), {-115, 0}, {64, 64}, Color::White());
    coin->SetSprite(engine::world::SpriteLibrary::Get("rewards/gold"));
    // A decoration, so it should not catch pointer events.
    coin->SetRaycastTarget(false);
    engine::ui::Text* gold = UiFactory::CreateLabel("Gold", purse->GetTransform(), "", 46, ScreenStyle::Gold,
                                                    TextAnchor::MiddleRight);
    UiFactory::RT(gold->GetGameObject())->SetSizeDelta({-40, 0});
    built.goldArea = purse->GetTransform();

    // The grid on the left.
    engine::ui::Image* gridPanel =
        UiFactory::CreateImage("GridPanel", root, {-500, -80}, {860, 860}, ScreenStyle::Panel);
    built.gridArea = gridPanel->GetTransform();
    auto* grid = MenuScreenKit::CreateScrollArea<engine::ui::GridView>("Grid", built.gridArea, {0, 0}, {1, 1},
                                                                       {0, 0}, {-40, -40});
    grid->SetFixedCount(Columns);
    grid->SetSpacing(20);
    grid->SetPadding(engine::ui::RectOffset{10, 10, 10, 10});
    // Holds the patterns for the grid's cells apart from the grid's own content. The holder is
    // switched off below, so the patterns themselves are not drawn.
    GameObject* templates = UiFactory::CreateStretched("Templates", root);
    // Named by the scroll view's constant, as is the spacer, so the two sides cannot drift apart
    // over the string.
    CharmItem* icon = CharmWidgetsPrefab::BuildCharmItem(InventoryCharmsScrollView::ItemTemplate,
                                                         templates->GetTransform(), Cell);
    GameObject* cell = icon->GetGameObject();
    cell->AddComponent<engine::ui::ListItem>();
    // Done on the template, before the grid is given it, so the cells made from it carry the
    // adapter too.
    addAdapter(cell, icon, screen);
    cell->SetActive(false);
    // An empty cell of the same size as a charm's, so it takes up one full place in the grid.
    GameObject* spacer =
        UiFactory::CreateRect(InventoryCharmsScrollView::SpacingTemplate, templates->GetTransform(),
                              {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Cell, Cell});
    spacer->AddComponent<engine::ui::ListItem>();
    spacer->SetActive(false);
    templates->SetActive(false);
    grid->AddTemplate(cell);
    grid->AddTemplate(spacer);
    auto* charms = grid->GetGameObject()->AddComponent<InventoryCharmsScrollView>();
    charms->SetGridView(grid);
    // Created after the grid under the same parent, which draws it over the cells.
    GameObject* loading = MenuScreenKit::CreateLoadingPanel(built.gridArea);

    // The detail on the right, its footer for the price and the screen's button.
    GameObject* side =
        UiFactory::CreateRect("DetailArea", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {230, -80}, {0, 0});
    CharmDetailUI* detail =
        CharmWidgetsPrefab::BuildCharmDetail("CharmDetail", side->GetTransform(), {580, 860}, 190);
    Transform* panel = detail->GetTransform();
    // Stretches along the panel's bottom edge. The offset 95 is half the height 190, which puts a
    // centred rectangle exactly on that edge, and the same 190 is passed to BuildCharmDetail
    // above.
    GameObject* footer = UiFactory::CreateRect("Footer", panel, {0, 0}, {1, 0}, {0, 95}, {0, 190});
    built.footer = footer->GetTransform();
    engine::ui::Text* caption =
        UiFactory::CreateLabel("PriceCaption", built.footer, UiFactory::Localized(priceKey, priceKey), 30,
                               ScreenStyle::SoftText, TextAnchor::MiddleLeft);
    engine::ui::RectTransform* captionRect = UiFactory::RT(caption->GetGameObject());
    // Caption and price share one row: the caption spans 6% to 60% of the width, the price 60% to
    // 94%. Both start at 55% of the height, so 104.5 of the footer's 190 stay free beneath them
    // for the screen's button.
    captionRect->SetAnchors({0.06f, 0.55f}, {0.6f, 1});
    engine::ui::Image* priceCoin =
        UiFactory::CreateImage("PriceCoin", built.footer, {120, 48}, {48, 48}, Color::White());
    priceCoin->SetSprite(engine::world::SpriteLibrary::Get("rewards/gold"));
    priceCoin->SetRaycastTarget(false);
    engine::ui::Text* price =
        UiFactory::CreateLabel("Price", built.footer, "", 44, ScreenStyle::Gold, TextAnchor::MiddleRight);
    UiFactory::RT(price->GetGameObject())->SetAnchors({0.6f, 0.55f}, {0.94f, 1});

    // "?" beside the panel: while the pointer is on it, the hint panel explains the screen (hints setting
    // on).
    NewButton* help =
        UiFactory::CreateButton("HintButton", panel, "?", {250, 390}, {70, 70}, ScreenStyle::Button);
    // A child of the side area rather than of the panel, and created after it, so it is drawn over
    // the detail.
    engine::ui::Image* hintBox = UiFactory::CreateImage("HintPanel", side->GetTransform(), {0, 300},
                                                        {580, 150}, {0.1f, 0.12f, 0.2f, 0.97f});
    engine::ui::Text* hintText = MenuScreenKit::CreateTextArea(
        "Text", hintBox->GetTransform(), {0, 0}, {1, 1}, 28, ScreenStyle::Text, TextAnchor::MiddleCenter);
    hintText->SetText(UiFactory::Localized(hintKey, hintKey));
    // Starts hidden; the hold events below are what call the screen to show and hide it.
    hintBox->GetGameObject()->SetActive(false);
    auto* hold = help->GetGameObject()->AddComponent<OnHoldTo>();
    hold->onHoldEvent().Subscribe(screen, &CharmGridViewBase::OnShowHint);
    hold->onExitEvent().Subscribe(screen, &CharmGridViewBase::OnHideHint);

    CharmGridViewBase::GridParts parts;
    parts.inventoryScrollView = charms;
    parts.charmDetail = detail;
    parts.txtGold = gold;
    parts.loadingPanel = loading;
    parts.hintPanel = hintBox->GetGameObject();
    parts.sellingPrice = price;
    // Passed on only now, when every widget in the set exists.
    screen->SetGridParts(parts);
    // Goes to the base class method, so one listener serves whichever screen makeScreen returned.
    built.back->AddOnClickListener(screen, &CharmGridViewBase::OnBackClick);
    return built;
}

} // namespace game::ui
