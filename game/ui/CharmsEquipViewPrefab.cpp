/*
 * Builds the charm equipment screen in code and returns its manager. Inactive templates for a
 * stock cell, a spacer and an equip slot are made first under a common holder; the grid and the
 * manager copy them when there is data. Creation order matters, because later siblings are drawn
 * over earlier ones. Pointer hits are switched off on decorations and dragged bodies, so that the
 * cell, slot or remove panel beneath receives them. The finished parts are handed to the manager
 * before the clicks are connected, and the root is left inactive until the view is shown.
 */
#include "game/ui/CharmsEquipViewPrefab.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLibrary.h"
#include "game/ui/CharmEquipSlot.h"
#include "game/ui/CharmItem.h"
#include "game/ui/CharmRemovePanel.h"
#include "game/ui/CharmWidgetsPrefab.h"
#include "game/ui/CharmsEquipDrag.h"
#include "game/ui/CharmsEquipManager.h"
#include "game/ui/InventoryCharmsScrollView.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;

namespace {

// Side of a stock cell and of the grid's spacer; both use it so that an empty place is as large as
// a filled one.
constexpr float Cell = 170;

// Nothing of a dragged body takes the pointer: the slot or panel under it must get the hover.
void NoRaycasts(Transform* root) {
    for (auto* graphic : root->GetGameObject()->GetComponentsInChildren<engine::ui::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
}

// Makes the pale picture, at 0.3 opacity, that belongs to a draggable body's home place. It starts
// hidden and never takes the pointer.
engine::ui::RawImage* Faded(const char* name, Transform* parent, float size) {
    GameObject* object =
        UiFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto* image = object->AddComponent<engine::ui::RawImage>();
    image->SetColor({1, 1, 1, 0.3f});
    image->SetRaycastTarget(false);
    object->SetActive(false);
    return image;
}

GameObject* StockCell(Transform* templates, engine::ui::Canvas* dragCanvas) {
    // The name comes from the scroll view's constant, so the template and the code that asks for
    // it cannot drift apart.
    GameObject* cell = UiFactory::CreateRect(InventoryCharmsScrollView::ItemTemplate, templates, {0.5f, 0.5f},
                                             {0.5f, 0.5f}, {0, 0}, {Cell, Cell});
    // Fully transparent, yet still a target for pointer hits, which the icon's own graphics no
    // longer are.
    cell->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0}); // takes the press and the drag
    cell->AddComponent<engine::ui::ListItem>();
    // Created before the icon, so it lies beneath it. Its side is 170 * 0.8 = 136, the same as the
    // picture in an equip slot.
    engine::ui::RawImage* masked = Faded("MaskedImage", cell->GetTransform(), Cell * 0.8f);
    CharmItem* icon = CharmWidgetsPrefab::BuildCharmItem("Body", cell->GetTransform(), Cell);
    NoRaycasts(icon->GetTransform());
    // The icon's transform is what gets dragged, while the cell stays in the grid and keeps
    // receiving the events. Scale and timing are left at the defaults of 1.5 and 0.2.
    cell->AddComponent<CharmsEquipDrag>()->SetParts(icon, masked, icon->GetTransform(), dragCanvas);
    cell->SetActive(false);
    return cell;
}

// Builds one slot with two looks: a hint while empty and the charm's details while filled. The
// frame itself keeps its pointer hits, so it can notice a charm held over it.
CharmEquipSlot* SlotTemplate(Transform* templates, engine::ui::Canvas* dragCanvas) {
    engine::ui::Image* frame =
        UiFactory::CreateImage("CharmEquipSlot", templates, {0, 0}, {700, 200}, ScreenStyle::PanelLight);
    Transform* slot = frame->GetTransform();
    // At 716 by 216 against the frame's 700 by 200, the glow stands out by 8 units on each side.
    engine::ui::Image* glow =
        UiFactory::CreateImage("HighLight", slot, {0, 0}, {716, 216}, {1, 0.84f, 0.35f, 0.35f});
    glow->SetRaycastTarget(false);
    glow->GetTransform()->SetAsFirstSibling();
    glow->GetGameObject()->SetActive(false);
    engine::ui::Image* hover =
        UiFactory::CreateImage("HoverHighLight", slot, {0, 0}, {716, 216}, {1, 0.9f, 0.4f, 0.8f});
    hover->SetRaycastTarget(false);
    // Moved to the front of the child list after the glow, so the drawing order is hover, glow,
    // then the hint and the charm's details on top.
    hover->GetTransform()->SetAsFirstSibling();
    hover->GetGameObject()->SetActive(false);
    engine::ui::Text* hint = MenuScreenKit::CreateTextArea("HintLabel", slot, {0, 0}, {1, 1}, 34,
                                                           ScreenStyle::SoftText, TextAnchor::MiddleCenter);
    hint->SetText(UiFactory::Localized("mainmenu_equip_slot_hint", "mainmenu_equip_slot_hint"));

    // The filled look; its body, which is dragged off, is the rarity frame and the picture at the slot's
    // left.
    GameObject* info = UiFactory::CreateStretched("CharmInfo", slot);
    // Anchored to the middle of the left edge. With a centred pivot the 170 wide place runs from
    // 105 - 85 = 20 to 190, just short of the texts, which begin at 0.28 * 700 = 196.
    GameObject* bodyPlace =
        UiFactory::CreateRect("BodyPlace", info->GetTransform(), {0, 0.5f}, {0, 0.5f}, {105, 0}, {170, 170});
    engine::ui::RawImage* masked = Faded("MaskedImage", bodyPlace->GetTransform(), 136);
    engine::ui::Image* tier =
        UiFactory::CreateImage("Body", bodyPlace->GetTransform(), {0, 0}, {170, 170}, Color::White());
    tier->SetSprite(engine::world::SpriteLibrary::Get("charms/frame_common_large"));
    // A child of the rarity frame, so the picture travels with it when the body is dragged.
    GameObject* pictureObject = UiFactory::CreateRect("Picture", tier->GetTransform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0, 0}, {136, 136});
    auto* picture = pictureObject->AddComponent<engine::ui::RawImage>();
    picture->SetTexture(engine::world::SpriteLibrary::Get("pets/default")->GetTexture());
    // Covers the frame and the picture, which must not hide the drop zone while they are dragged.
    NoRaycasts(tier->GetTransform());
    engine::ui::Text* name =
        MenuScreenKit::CreateTextArea("CharmName", info->GetTransform(), {0.28f, 0.62f}, {0.98f, 0.98f}, 38,
                                      ScreenStyle::Gold, TextAnchor::MiddleLeft, false);
    engine::ui::Text* description =
        MenuScreenKit::CreateTextArea("CharmDescription", info->GetTransform(), {0.28f, 0.2f}, {0.98f, 0.64f},
                                      26, ScreenStyle::Text, TextAnchor::UpperLeft);
    engine::ui::Text* stack =
        MenuScreenKit::CreateTextArea("Stack", info->GetTransform(), {0.28f, 0}, {0.98f, 0.22f}, 24,
                                      ScreenStyle::SoftText, TextAnchor::MiddleLeft, false);
    // Comes after the texts have been created, so presses over the name, description or stack
    // reach the slot's frame.
    NoRaycasts(info->GetTransform());
    // Attached to the body's place and not to the body, so the burst appears in the slot even if
    // the body has been moved elsewhere.
    GameObject* burst = UiFactory::CreateRect("EquipEffect", bodyPlace->GetTransform(), {0.5f, 0.5f},
                                              {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* effect = burst->AddComponent<engine::world::ParticleEffect>();
    // Keeps the burst from firing each time the filled look is switched on; it has to be played
    // explicitly.
    effect->SetPlayOnEnable(false);
    effect->SetCount(18);
    effect->SetSpeed(320);
    effect->SetParticleSize(12);
    effect->SetColor(ScreenStyle::Gold);

    auto* component = frame->GetGameObject()->AddComponent<CharmEquipSlot>();
    CharmEquipSlot::Parts parts;
    parts.tierBg = tier;
    parts.mainImage = picture;
    parts.charmNameTxt = name;
    parts.charmDesTxt = description;
    parts.charmInfo = info;
    parts.highLighEffect = glow->GetGameObject();
    parts.highLighHoverEffect = hover->GetGameObject();
    parts.equipEffect = effect;
    parts.hintLabel = hint->GetGameObject();
    parts.stackTxt = stack;
    // These two belong together: the rarity frame is the part that is lifted, and its place in the
    // slot is the parent it belongs to.
    parts.dragTarget = tier->GetTransform();
    parts.targetParent = bodyPlace->GetTransform();
    parts.maskedImg = masked;
    parts.mainCanvas = dragCanvas;
    parts.timeScaleUp = 0.2f;
    parts.scaleMul = 1.2f;
    component->SetParts(parts);
    // A slot begins with the empty look. The frame is switched off as well because this is a
    // template; BuildSlots activates each copy.
    info->SetActive(false);
    frame->GetGameObject()->SetActive(false);
    return component;
}

} // namespace

// The dialog and the drag canvas come from the caller and are only referenced here, not created.
CharmsEquipManager* CharmsEquipViewPrefab::Build(Transform* parent, engine::ui::Canvas* dragCanvas,
                                                 ConfirmDialog* confirmDialog) {
    GameObject* root = MenuScreenKit::CreateScreenRoot("CharmsEquipView", parent);
    Transform* area = root->GetTransform();
    NewButton* home = MenuScreenKit::CreateHeader(area, "mainmenu_equip_tittle");
    // The shared header supplies the button with its own label, so the text is replaced with the
    // home wording.
    home->GetGameObject()->GetComponentInChildren<engine::ui::Text>()->SetText(
        UiFactory::Localized("mainmenu_equip_home", "Home"));
    home->GetGameObject()->SetName("HomeButton");
    NewButton* settings =
        UiFactory::CreateButton("SettingsButton", area, UiFactory::Localized("mainmenu_settings", "Settings"),
                                {790, 460}, {260, 90}, ScreenStyle::Button);
    auto* screen = root->AddComponent<CharmsEquipManager>();
    // The name by which the view is known to code that looks views up by name.
    screen->SetViewName("charm_view");
    // Holds the templates out of sight; it is switched off once they are complete.
    GameObject* templates = UiFactory::CreateStretched("Templates", area);

    // The stock on the left.
    engine::ui::Image* stockPanel =
        UiFactory::CreateImage("StockPanel", area, {-500, -90}, {820, 820}, ScreenStyle::Panel);
    engine::ui::Text* stockTitle =
        MenuScreenKit::CreateTextArea("StockTitle", stockPanel->GetTransform(), {0, 0.92f}, {1, 1}, 32,
                                      ScreenStyle::SoftText, TextAnchor::MiddleLeft, false);
    stockTitle->SetText(UiFactory::Localized("mainmenu_equip_stock", "mainmenu_equip_stock"));
    auto* grid = MenuScreenKit::CreateScrollArea<engine::ui::GridView>(
        "Grid", stockPanel->GetTransform(), {0, 0}, {1, 0.92f}, {0, 0}, {-40, -20});
    // Four columns need 4 * 170 for the cells, 3 * 20 for the gaps and 2 * 10 for the padding: 760
    // of the panel's 820 width. A larger cell or gap has to be checked against that.
    grid->SetFixedCount(4);
    grid->SetSpacing(20);
    grid->SetPadding(engine::ui::RectOffset{10, 10, 10, 10});
    grid->AddTemplate(StockCell(templates->GetTransform(), dragCanvas));
    GameObject* spacer =
        UiFactory::CreateRect(InventoryCharmsScrollView::SpacingTemplate, templates->GetTransform(),
                              {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Cell, Cell});
    // Has no graphic at all, so the place stays blank and takes no pointer hits.
    spacer->AddComponent<engine::ui::ListItem>();
    spacer->SetActive(false);
    grid->AddTemplate(spacer);
    auto* stock = grid->GetGameObject()->AddComponent<InventoryCharmsScrollView>();
    stock->SetGridView(grid);

    // Over the stock while an equipped charm is dragged: the drop zone that takes it off.
    engine::ui::Image* removeImage = UiFactory::CreateImage("RemovePanel", stockPanel->GetTransform(), {0, 0},
                                                            {820, 820}, {0.45f, 0.12f, 0.12f, 0.85f});
    engine::ui::Image* removeGlow = UiFactory::CreateImage("Highlight", removeImage->GetTransform(), {0, 0},
                                                           {820, 820}, {1, 0.4f, 0.35f, 0.45f});
    removeGlow->SetRaycastTarget(false);
    engine::ui::Text* removeText =
        MenuScreenKit::CreateTextArea("Label", removeImage->GetTransform(), {0, 0}, {1, 1}, 48,
                                      ScreenStyle::Text, TextAnchor::MiddleCenter);
    removeText->SetText(UiFactory::Localized("mainmenu_equip_remove", "mainmenu_equip_remove"));
    removeText->SetRaycastTarget(false);
    auto* removePanel = removeImage->GetGameObject()->AddComponent<CharmRemovePanel>();
    removePanel->SetHighlight(removeGlow->GetGameObject());
    removeImage->GetGameObject()->SetActive(false);

    // The equip slots on the right.
    GameObject* slots =
        UiFactory::CreateRect("CharmSlotGroup", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {470, 10}, {700, 700});
    // Slots are 200 high with gaps of 30, so three need 3 * 200 + 2 * 30 = 660 of the 700
    // available; a fourth would bring it to 890.
    MenuScreenKit::AddLine<engine::ui::VerticalLayoutGroup>(slots, 30, TextAnchor::UpperCenter);
    CharmEquipSlot* slotTemplate = SlotTemplate(templates->GetTransform(), dragCanvas);
    NewButton* go =
        UiFactory::CreateButton("GoButton", area, UiFactory::Localized("mainmenu_equip_go", "Go!"),
                                {470, -420}, {440, 120}, ScreenStyle::Confirm);
    go->SetCheckSpam(true); // one confirmation per press
    // Hidden until the manager has counted at least one filled slot.
    go->GetGameObject()->SetActive(false);
    NewButton* addAll = UiFactory::CreateButton(
        "AddAllCharmButton", area, UiFactory::Localized("mainmenu_equip_add_all", "mainmenu_equip_add_all"),
        {-500, -460}, {440, 90}, ScreenStyle::Button);
    addAll->GetGameObject()->SetActive(false);
    // Created last in the stock panel, so it lies over both the grid and the remove panel.
    GameObject* loading = MenuScreenKit::CreateLoadingPanel(stockPanel->GetTransform());
    templates->SetActive(false);

    CharmsEquipManager::Parts parts;
    parts.inventoryScrollView = stock;
    parts.charmSlotGroup = slots->GetTransform();
    parts.charmEquipSlotTemplate = slotTemplate;
    parts.goGameBtn = go->GetGameObject();
    parts.removePanel = removePanel;
    parts.addAllCharmBtn = addAll;
    parts.confirmDialog = confirmDialog;
    parts.loadingPanel = loading;
    screen->SetParts(parts);
    go->AddOnClickListener(screen, &CharmsEquipManager::OnGoGamePlayScene);
    home->AddOnClickListener(screen, &CharmsEquipManager::OnGoHome);
    settings->AddOnClickListener(screen, &CharmsEquipManager::OnShowSettingDialog);
    addAll->AddOnClickListener(screen, &CharmsEquipManager::OnAddAllCharmToInventory);
    // Activating the root later triggers the manager's OnEnable, which uses the parts assigned
    // above.
    root->SetActive(false);
    return screen;
}

} // namespace game::ui
