/*
 * Builds the name and avatar screen as an object tree and wires it to its controller. The
 * controller is created before the avatar grid because the cell template carries a pointer to it;
 * the finished widgets are then handed over together through SetParts. The two helpers build the
 * text field and the scrolling grid, and Build adds the buttons, the alert and the effect handler.
 * The root is returned inactive, so the controller's OnEnable does its work when the screen is
 * next activated.
 */
#include "game/ui/EnterNameViewPrefab.h"

#include "engine/ui/GridView.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/AvatarItem.h"
#include "game/ui/AvatarSelectScrollView.h"
#include "game/ui/EnterNameViewController.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/PopupPrefabs.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;

namespace {

engine::ui::InputField* BuildNameField(Transform* parent) {
    engine::ui::Image* box =
        UiFactory::CreateImage("NameField", parent, {0, 250}, {760, 100}, ScreenStyle::PanelLight);
    auto* field = box->GetGameObject()->AddComponent<engine::ui::InputField>();
    engine::ui::Text* text = UiFactory::CreateLabel("Text", box->GetTransform(), "", 46, ScreenStyle::Text,
                                                    TextAnchor::MiddleLeft);
    // The typed text and the placeholder get the same inset and alignment, so the hint sits where
    // the typing will appear. Change both together.
    UiFactory::RT(text->GetGameObject())->SetSizeDelta({-50, 0});
    text->SetRichText(false); // a typed name is shown as typed
    engine::ui::Text* placeholder =
        UiFactory::CreateLocalizedLabel("Placeholder", box->GetTransform(), "mainmenu_enter_name_placeholder",
                                        46, ScreenStyle::SoftText, TextAnchor::MiddleLeft);
    UiFactory::RT(placeholder->GetGameObject())->SetSizeDelta({-50, 0});
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    // The limit caps the length while typing; the controller still checks the name on confirm.
    field->SetCharacterLimit(EnterNameViewPrefab::NameCharacterLimit);
    return field;
}

AvatarSelectScrollView* BuildAvatarGrid(Transform* parent, EnterNameViewController* manager) {
    GameObject* viewport =
        UiFactory::CreateRect("AvatarGrid", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1100, 440});
    viewport->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.2f});
    // The mask clips cells to the 1100 by 440 viewport, and with horizontal scrolling off the
    // content moves only up and down.
    viewport->AddComponent<engine::ui::Mask>();
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content =
        GameObject::CreateWith<engine::ui::RectTransform>("Content", viewport->GetTransform());
    scroll->SetContent(UiFactory::RT(content));
    auto* grid = viewport->AddComponent<engine::ui::GridView>();
    // The row count has to suit the cell size below. Five cells of 196 with four gaps of 14 and 14
    // of padding at each side take 1064 of the 1100 units; a sixth would bring it to 1274.
    grid->SetFixedCount(EnterNameViewPrefab::AvatarsPerRow);
    grid->SetSpacing(14);
    grid->SetPadding({14, 14, 14, 14});

    // The cell template: the pet's picture in a frame that lights up when chosen; the cell is its button.
    GameObject* cell = UiFactory::CreateRect(AvatarSelectScrollView::ItemTemplate, parent, {0.5f, 0.5f},
                                             {0.5f, 0.5f}, {0, 0}, {196, 196});
    // The cell is a NewButton, which tints its direct children: their colours are in their sprites.
    auto* cellImage = cell->AddComponent<engine::ui::Image>();
    cellImage->SetSprite(UiFactory::Swatch(ScreenStyle::PanelLight));
    // This swatch fills the whole cell and the picture's frame is added after it, to lie on top.
    // The frame is 172 wide in a 196 cell, so when the swatch is switched on, 12 units of gold
    // show on each side.
    engine::ui::Image* selected =
        UiFactory::CreateSwatchImage("Selected", cell->GetTransform(), {0, 0}, {196, 196}, ScreenStyle::Gold);
    // The inner graphics ignore raycasts, which leaves the cell's own image, the button's target
    // graphic, to take the click.
    selected->SetRaycastTarget(false);
    selected->GetGameObject()->SetActive(false);
    engine::ui::Image* frame =
        UiFactory::CreateSwatchImage("Picture", cell->GetTransform(), {0, 0}, {172, 172}, ScreenStyle::Panel);
    frame->SetRaycastTarget(false);
    GameObject* picture = frame->GetGameObject();
    auto* image =
        UiFactory::CreateStretched("Image", picture->GetTransform())->AddComponent<engine::ui::RawImage>();
    image->SetRaycastTarget(false);
    auto* button = cell->AddComponent<NewButton>();
    button->SetTargetGraphic(cell->GetComponent<engine::ui::Image>());
    auto* item = cell->AddComponent<AvatarItem>();
    item->SetParts(image, selected->GetGameObject(), manager); // each cell binds its button when it wakes
    // The template is switched off before it is registered, so it does not appear as a stray cell
    // in the middle of the box.
    cell->SetActive(false);
    grid->AddTemplate(cell);

    auto* view = viewport->AddComponent<AvatarSelectScrollView>();
    view->SetGrid(grid);
    return view;
}

} // namespace

EnterNameViewController* EnterNameViewPrefab::Build(Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("EnterNameView", parent);
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim);
    engine::ui::Image* box =
        UiFactory::CreateImage("Box", root->GetTransform(), {0, 0}, {1300, 900}, ScreenStyle::Panel);
    Transform* area = box->GetTransform();
    // The title starts empty because the controller's Initialize sets its text by mode.
    engine::ui::Text* title = UiFactory::CreateLabel("Title", area, "", 58, ScreenStyle::Gold);
    UiFactory::RT(title->GetGameObject())->SetAnchors({0, 0.87f}, {1, 1});

    auto* screen = root->AddComponent<EnterNameViewController>();
    screen->SetViewName("enter_name_view");
    engine::ui::InputField* field = BuildNameField(area);
    AvatarSelectScrollView* grid = BuildAvatarGrid(area, screen);
    // Both confirm buttons take the same place, since Initialize shows one and hides the other.
    // From the box centre they span -415 to -295, below the grid at -260 to 180 and the name field
    // at 200 to 300.
    NewButton* confirm =
        UiFactory::CreateButton("ConfirmButton", area, UiFactory::Localized("mainmenu_confirm", "OK"),
                                {0, -355}, {420, 120}, ScreenStyle::Confirm);
    NewButton* confirmChange =
        UiFactory::CreateButton("ConfirmChangeButton", area, UiFactory::Localized("mainmenu_confirm", "OK"),
                                {0, -355}, {420, 120}, ScreenStyle::Confirm);
    // In the 1300 by 900 box, this offset leaves the 90-unit button 15 units from the top and
    // right edges.
    NewButton* back =
        UiFactory::CreateButton("BackButton", area, "X", {590, 390}, {90, 90}, ScreenStyle::Cancel);
    // The alert is a child of the root, added after the box, so it lies over the form and not
    // inside it.
    AlertDialog* alert = PopupPrefabs::BuildAlertDialog(root->GetTransform());

    EnterNameViewController::Parts parts;
    parts.confirmButton = confirm;
    parts.confirmChangeButton = confirmChange;
    parts.backButton = back;
    parts.enterNameField = field;
    parts.alertDialog = alert;
    parts.avatarSelectScrollView = grid;
    parts.txtTittle = title;
    screen->SetParts(parts);
    // The listeners are bound once at build time; Initialize runs on each showing and only
    // switches visibility, so they do not pile up.
    confirm->AddOnClickListener(screen, &EnterNameViewController::OnConfirm);
    confirmChange->AddOnClickListener(screen, &EnterNameViewController::OnConfirm);
    back->AddOnClickListener(screen, &EnterNameViewController::OnBack);
    // The handler has to be on the controller's own object, because Show and Close look for a
    // tween handler there.
    root->AddComponent<FadeScaleEffectHandler>();
    root->SetActive(false);
    return screen;
}

} // namespace game::ui
