/*
 * Builds the menu's object tree in code and joins it to its controllers. The helpers make the
 * player's card, the mission toast and the game-mode panel, each returning the component that runs
 * it; buttons that act on the menu are handed out through pointers, because MainMenuViewController
 * does not exist yet at that point. Build then adds the controller, passes it the pieces in one
 * SetParts call and wires the buttons. Positions are offsets from the parent's centre unless a
 * piece sets its own anchors.
 */
#include "game/ui/MainMenuViewPrefab.h"

#include "game/ui/EnergyHubDetailPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/net/EnergyHubDetail.h"
#include "game/net/EnergyHubInfo.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/InfomationPanelView.h"
#include "game/ui/MainMenuViewController.h"
#include "game/ui/MissionNotification.h"
#include "game/ui/MissionNotificationItem.h"
#include "game/ui/MissionProgressBar.h"
#include "game/ui/PlayerInfoView.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/TextWriterEffect.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;

namespace {

// The caption's size is set afterwards through the first Text under the button. That is the
// caption as long as no other text has been added to the button, so further labels have to come
// after this call.
NewButton* Button(const char* name, Transform* parent, const char* key, engine::Vector2 position,
                  engine::Vector2 size, Color color, int fontSize = 40) {
    NewButton* button =
        UiFactory::CreateButton(name, parent, UiFactory::Localized(key, key), position, size, color);
    button->GetGameObject()->GetComponentInChildren<engine::ui::Text>()->SetFontSize(fontSize);
    return button;
}

// Wrapped, centred text that fills a share of the parent's height. The -80 takes 40 off each side:
// on the 980 wide game-mode panel the lines have 900 to run in, and the description's share from
// 0.42 to 0.82 of 760 gives it 304 in height. Raycasts are off so that the text takes no taps.
engine::ui::Text* Paragraph(const char* name, Transform* parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, int fontSize, Color color) {
    GameObject* area = UiFactory::CreateRect(name, parent, anchorMin, anchorMax, {0, 0}, {-80, 0});
    auto* text = area->AddComponent<engine::ui::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    text->SetWrap(true);
    return text;
}

// Makes the whole card a button: a press on it reaches OnChangeAvatarClick, which Build connects
// through the button handed out here.
PlayerInfoView* BuildPlayerCard(Transform* parent, NewButton** button) {
    *button = UiFactory::CreateButton("PlayerCard", parent, "", {-690, 460}, {500, 124}, ScreenStyle::Panel);
    GameObject* card = (*button)->GetGameObject();
    // The button's own caption is switched off in favour of PlayerName. This has to come before
    // the name label is added, while the caption is the only text under the card.
    card->GetComponentInChildren<engine::ui::Text>()->GetGameObject()->SetActive(false);
    // The card is a NewButton, which tints its direct children: the frame's colour is in its sprite.
    GameObject* frame =
        UiFactory::CreateRect("AvatarFrame", card->GetTransform(), {0, 0.5f}, {0, 0.5f}, {70, 0}, {104, 104});
    auto* frameImage = frame->AddComponent<engine::ui::Image>();
    frameImage->SetSprite(UiFactory::Swatch(ScreenStyle::PanelLight));
    frameImage->SetRaycastTarget(false);
    GameObject* picture = UiFactory::CreateStretched("Avatar", frame->GetTransform());
    auto* avatar = picture->AddComponent<engine::ui::RawImage>();
    avatar->SetRaycastTarget(false);
    engine::ui::Text* name = UiFactory::CreateLabel("PlayerName", card->GetTransform(), "", 44,
                                                    ScreenStyle::Text, TextAnchor::MiddleLeft);
    // The name takes what the avatar leaves free. Of the card's 500, the -160 leaves 340, and
    // moving that 70 to the right puts it at 150 to 490 from the left edge; the avatar frame,
    // centred at 70 and 104 wide, ends at 122.
    auto* nameRect = UiFactory::RT(name->GetGameObject());
    nameRect->SetAnchors({0, 0}, {1, 1});
    nameRect->SetSizeDelta({-160, 0});
    nameRect->SetAnchoredPosition({70, 0});
    auto* view = card->AddComponent<PlayerInfoView>();
    view->SetParts(name, avatar);
    return view;
}

// One requirement line of a mission: name, track with its fill, and value. Of the 500 across, the
// name has the first 0.36, that is 180, and the track, 300 wide and 90 right of the centre, begins
// at 190. It is left inactive because it serves only as the pattern given to
// MissionNotificationItem.
MissionProgressBar* BuildProgressBarTemplate(Transform* parent) {
    GameObject* bar =
        UiFactory::CreateRect("ProgressBar", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 36});
    engine::ui::Image* track =
        UiFactory::CreateImage("Track", bar->GetTransform(), {90, 0}, {300, 22}, ScreenStyle::PanelLight);
    track->SetRaycastTarget(false);
    GameObject* fillObject = UiFactory::CreateStretched("Fill", track->GetTransform());
    auto* fill = fillObject->AddComponent<engine::ui::Image>();
    fill->SetColor(ScreenStyle::Confirm);
    // Filled and horizontal, so progress can be shown by the image's fill amount while its
    // rectangle keeps the track's full size.
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    engine::ui::Text* name = UiFactory::CreateLabel("Requirement", bar->GetTransform(), "", 24,
                                                    ScreenStyle::SoftText, TextAnchor::MiddleLeft);
    UiFactory::RT(name->GetGameObject())->SetAnchors({0, 0}, {0.36f, 1});
    engine::ui::Text* value = UiFactory::CreateLabel("Value", bar->GetTransform(), "", 24, ScreenStyle::Text,
                                                     TextAnchor::MiddleRight);
    UiFactory::RT(value->GetGameObject())->SetAnchors({0.86f, 0}, {1, 1});
    auto* component = bar->AddComponent<MissionProgressBar>();
    component->SetParts(name, value, fill);
    bar->SetActive(false);
    return component;
}

// Puts the toast inside a group as large as the parent, so that sliding the group moves the box,
// its list and its close button together. Within the group the box spans 330 to 930 across and
// -495 to -165 in height.
MissionNotification* BuildMissionToast(Transform* parent, GameObject** group, NewButton** closeButton) {
    *group = UiFactory::CreateStretched("MissionNotificationGroup", parent);
    // The same constant goes into the controller's Parts, so the starting place agrees with the
    // one StartMoveNotiToCenter(false) slides to.
    UiFactory::RT(*group)->SetAnchoredPosition({MainMenuViewPrefab::RightOffsetStartX, 0});
    engine::ui::Image* box = UiFactory::CreateImage("MissionToast", (*group)->GetTransform(), {630, -330},
                                                    {600, 330}, ScreenStyle::Panel);
    Transform* area = box->GetTransform();
    engine::ui::Text* title = UiFactory::CreateLocalizedLabel("NewMissionTitle", area, "mainmenu_new_mission",
                                                              36, ScreenStyle::Gold);
    // Fits between the avatar and the close button: 0.2 to 0.85 of 600 is 120 to 510, while the
    // avatar frame ends at 98 and the button begins at 532.
    UiFactory::RT(title->GetGameObject())->SetAnchors({0.2f, 0.82f}, {0.85f, 1});
    GameObject* frame = UiFactory::CreateRect("AvatarFrame", area, {0, 1}, {0, 1}, {60, -42}, {76, 76});
    frame->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::PanelLight);
    auto* avatar =
        UiFactory::CreateStretched("Avatar", frame->GetTransform())->AddComponent<engine::ui::RawImage>();
    avatar->SetRaycastTarget(false);
    *closeButton =
        UiFactory::CreateButton("CloseButton", area, "X", {262, 128}, {60, 60}, ScreenStyle::Cancel);

    GameObject* list =
        UiFactory::CreateRect("MissionProgressList", area, {0, 0}, {1, 0.76f}, {0, 0}, {-30, -20});
    list->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.15f});
    list->AddComponent<engine::ui::Mask>();
    auto* scroll = list->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::CreateWith<engine::ui::RectTransform>("Content", list->GetTransform());
    scroll->SetContent(UiFactory::RT(content));
    auto* view = list->AddComponent<engine::ui::ListView>();
    view->SetSpacing(6);

    // The row template: the mission's name and its requirement bars stacked under it.
    GameObject* row = UiFactory::CreateRect(MissionNotification::ItemTemplate, area, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {0, 0}, {560, 118});
    row->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::PanelLight);
    engine::ui::Text* name = UiFactory::CreateLabel("MissionName", row->GetTransform(), "", 28,
                                                    ScreenStyle::Text, TextAnchor::MiddleLeft);
    auto* nameRect = UiFactory::RT(name->GetGameObject());
    nameRect->SetAnchors({0, 0.66f}, {1, 1});
    nameRect->SetSizeDelta({-30, 0});
    GameObject* bars =
        UiFactory::CreateRect("ProgressGroup", row->GetTransform(), {0, 0}, {1, 0.66f}, {0, 0}, {-30, 0});
    // The layout sets only the positions: with child control off each bar keeps its 500 by 36. The
    // group has 0.66 of the row's 118, about 78, and two bars with the spacing of 2 need 74.
    auto* layout = bars->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(2);
    layout->SetChildControlHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Placed under the row and not under ProgressGroup, so the pattern stays out of the stack of
    // real bars.
    MissionProgressBar* barTemplate = BuildProgressBarTemplate(row->GetTransform());
    auto* item = row->AddComponent<MissionNotificationItem>();
    item->SetParts(name, bars->GetTransform(), barTemplate);
    // Switched off so that the pattern itself does not show. Its object name comes from
    // MissionNotification::ItemTemplate, which keeps the toast and the template agreed on one
    // name.
    row->SetActive(false);
    view->AddTemplate(row);

    auto* toast = box->GetGameObject()->AddComponent<MissionNotification>();
    toast->SetParts(title->GetGameObject(), list, view, avatar);
    return toast;
}

// The panel is centred at 330 and 980 wide, so it spans -160 to 820 and clears the mode buttons,
// whose group ends at -260 when slid by the default offset. Its own four buttons are wired here to
// InfomationPanelView; the shop and close buttons are handed out, since the menu acts on them.
InfomationPanelView* BuildGameModePanel(Transform* parent, NewButton** gotoShop, NewButton** close) {
    engine::ui::Image* panelImage =
        UiFactory::CreateImage("GameModePanel", parent, {330, -40}, {980, 760}, ScreenStyle::Panel);
    GameObject* panel = panelImage->GetGameObject();
    Transform* area = panel->GetTransform();
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    group->SetAlpha(0);

    engine::ui::Text* title = Paragraph("Title", area, {0, 0.82f}, {1, 0.97f}, 56, ScreenStyle::Gold);
    engine::ui::Text* description =
        Paragraph("Description", area, {0, 0.42f}, {1, 0.82f}, 34, ScreenStyle::SoftText);
    engine::ui::Text* rankPoint = Paragraph("RankPoint", area, {0, 0.3f}, {1, 0.42f}, 40, ScreenStyle::Text);
    // Adds the typing effect to a text and returns it for Parts. At 0.015 seconds a character, a
    // text of 200 characters takes 3 seconds.
    auto writer = [](engine::ui::Text* text) {
        auto* effect = text->GetGameObject()->AddComponent<TextWriterEffect>();
        effect->SetTimePerChar(0.015f);
        return effect;
    };

    // A row along the bottom of the panel that centres whichever of its buttons are shown.
    auto buttonRow = [area](const char* name) {
        // Anchored to the bottom edge: centred 100 above it and 120 high, the row lies from 40 to
        // 160. Two buttons of 420 and the gap of 40 take 880 of the panel's 980.
        GameObject* row = UiFactory::CreateRect(name, area, {0, 0}, {1, 0}, {0, 100}, {0, 120});
        auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
        layout->SetSpacing(40);
        layout->SetChildAlignment(TextAnchor::MiddleCenter);
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        return row;
    };
    GameObject* mainGroup = buttonRow("MainButtonGroup");
    // The position is left at zero, here and for the next three buttons, because the row's layout
    // places them.
    NewButton* continueButton = Button("ContinueButton", mainGroup->GetTransform(), "mainmenu_play", {0, 0},
                                       {420, 120}, ScreenStyle::Confirm, 44);
    NewButton* newMatch = Button("NewMatchButton", mainGroup->GetTransform(), "mainmenu_new_match", {0, 0},
                                 {420, 120}, ScreenStyle::Button, 44);
    // Lies in the same place as MainButtonGroup, so the two must not be shown together; this one
    // starts hidden.
    GameObject* yesNo = buttonRow("YesNoButtonGroup");
    NewButton* yes =
        Button("YesButton", yesNo->GetTransform(), "popup_yes", {0, 0}, {420, 120}, ScreenStyle::Confirm, 44);
    NewButton* no =
        Button("NoButton", yesNo->GetTransform(), "popup_no", {0, 0}, {420, 120}, ScreenStyle::Cancel, 44);
    yesNo->SetActive(false);

    engine::ui::Text* notice =
        Paragraph("NoCharmNotice", area, {0, 0.14f}, {1, 0.3f}, 34, ScreenStyle::Marker);
    notice->SetText(UiFactory::Localized("mainmenu_no_charm_notice", "mainmenu_no_charm_notice"));
    notice->GetGameObject()->SetActive(false);
    *gotoShop =
        Button("GotoShopButton", area, "mainmenu_goto_shop", {0, -290}, {480, 120}, ScreenStyle::Ranked, 44);
    (*gotoShop)->GetGameObject()->SetActive(false);
    *close = UiFactory::CreateButton("CloseButton", area, "X", {440, 330}, {80, 80}, ScreenStyle::Cancel);

    // Over the panel while its requests run: it takes every tap on the panel.
    GameObject* loading = UiFactory::CreateStretched("LoadingPanel", area);
    loading->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.55f});
    UiFactory::CreateLocalizedLabel("Label", loading->GetTransform(), "loading_network", 48,
                                    ScreenStyle::Text);
    loading->SetActive(false);

    auto* view = panel->AddComponent<InfomationPanelView>();
    InfomationPanelView::Parts parts;
    parts.mainButtonGroup = mainGroup;
    parts.yesNoButtonGroup = yesNo;
    parts.continueMatchBtn = continueButton->GetGameObject();
    parts.newMatchBtn = newMatch->GetGameObject();
    parts.txtWriterTittle = writer(title);
    parts.txtWriterDesciption = writer(description);
    parts.txtWriterRankPoint = writer(rankPoint);
    parts.tittleText = title;
    parts.descriptionText = description;
    parts.rankPointText = rankPoint;
    parts.canvasGroup = group;
    parts.timeToFadeIn = 0.3f;
    parts.txtAlert = notice->GetGameObject();
    parts.gotoShopBtn = (*gotoShop)->GetGameObject();
    parts.loadingPanel = loading;
    view->SetParts(parts);
    continueButton->AddOnClickListener(view, &InfomationPanelView::OnContinuesMatchClick);
    newMatch->AddOnClickListener(view, &InfomationPanelView::OnNewMatchClick);
    yes->AddOnClickListener(view, &InfomationPanelView::OnYesClick);
    no->AddOnClickListener(view, &InfomationPanelView::OnNoClick);
    panel->SetActive(false);
    return view;
}

} // namespace

// Returns the menu with its root inactive, so the caller decides when it is shown.
MainMenuViewController* MainMenuViewPrefab::Build(Transform* parent) {
    GameObject* root = UiFactory::CreateStretched("MainMenuView", parent);
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Background);
    Transform* area = root->GetTransform();

    engine::ui::Image* topBar =
        UiFactory::CreateImage("TopBar", area, {0, 460}, {1920, 160}, {0, 0, 0, 0.25f});
    topBar->SetRaycastTarget(false);
    NewButton* cardButton = nullptr;
    PlayerInfoView* card = BuildPlayerCard(area, &cardButton);
    engine::ui::Text* guest =
        UiFactory::CreateLocalizedLabel("GuestInfo", area, "mainmenu_guest", 30, ScreenStyle::SoftText);
    // Centre anchors are set first, so that the size and position after them are plain numbers and
    // not differences from a stretched parent. At -690 and 500 wide the label lines up with the
    // card, and its top at 390 lies just under the card's lower edge at 398.
    UiFactory::RT(guest->GetGameObject())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    UiFactory::RT(guest->GetGameObject())->SetSizeDelta({500, 40});
    UiFactory::RT(guest->GetGameObject())->SetAnchoredPosition({-690, 370});
    guest->GetGameObject()->SetActive(false);

    engine::ui::Image* coins =
        UiFactory::CreateImage("PlayerCoin", area, {170, 460}, {280, 90}, ScreenStyle::Panel);
    // The first text on the object shows the gold.
    engine::ui::Text* goldText = UiFactory::CreateLabel("Gold", coins->GetTransform(), "0", 44,
                                                        ScreenStyle::Gold, TextAnchor::MiddleRight);
    UiFactory::RT(goldText->GetGameObject())->SetSizeDelta({-40, 0});
    engine::ui::Image* coin =
        UiFactory::CreateImage("CoinIcon", coins->GetTransform(), {-100, 0}, {56, 56}, ScreenStyle::Gold);
    coin->SetRaycastTarget(false);

    // The top row's pieces stay clear of each other: gold from 30 to 310, energy from 330 to 630,
    // settings from 660 to 920. Widening one means moving its neighbours.
    engine::ui::Image* energy =
        UiFactory::CreateImage("EnergyHubInfo", area, {480, 460}, {300, 90}, ScreenStyle::Panel);
    engine::ui::Text* energyValue = UiFactory::CreateLabel("CurrentValue", energy->GetTransform(), "", 44,
                                                           ScreenStyle::Text, TextAnchor::MiddleRight);
    UiFactory::RT(energyValue->GetGameObject())->SetSizeDelta({-40, 0});
    engine::ui::Text* energyLabel =
        UiFactory::CreateLocalizedLabel("Label", energy->GetTransform(), "mainmenu_energy", 30,
                                        ScreenStyle::SoftText, TextAnchor::MiddleLeft);
    UiFactory::RT(energyLabel->GetGameObject())->SetSizeDelta({-40, 0});
    engine::ui::Text* energyCooldown =
        UiFactory::CreateLabel("CooldownTime", energy->GetTransform(), "", 24, ScreenStyle::SoftText);
    // The negative anchor hangs the countdown below the box: 0.45 of the height of 90 is about 40
    // down from the lower edge.
    UiFactory::RT(energyCooldown->GetGameObject())->SetAnchors({0, -0.45f}, {1, 0});

    NewButton* settings =
        Button("SettingsButton", area, "mainmenu_settings", {790, 460}, {260, 90}, ScreenStyle::Button, 38);

    // One group, so that the controller can hide all five buttons with one call. They are 104 high
    // and set 120 apart, which leaves 16 between them, and the outermost reach 292 of the group's
    // 320 from its centre.
    GameObject* leftGroup =
        UiFactory::CreateRect("LeftGroup", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {-760, -40}, {340, 640});
    Transform* left = leftGroup->GetTransform();
    NewButton* shop = Button("ShopButton", left, "mainmenu_shop", {0, 240}, {320, 104}, ScreenStyle::Button);
    NewButton* inventory =
        Button("InventoryButton", left, "mainmenu_inventory", {0, 120}, {320, 104}, ScreenStyle::Button);
    NewButton* library =
        Button("LibraryButton", left, "mainmenu_library", {0, 0}, {320, 104}, ScreenStyle::Button);
    NewButton* leaderboard =
        Button("LeaderboardButton", left, "mainmenu_leaderboard", {0, -120}, {320, 104}, ScreenStyle::Button);
    NewButton* mail = Button("MailButton", left, "mainmenu_mail", {0, -240}, {320, 104}, ScreenStyle::Button);
    // As a direct child of a NewButton the marker would be tinted too, hence a swatch as for the
    // avatar frame. At 150, 42 with a size of 34 it sticks out 7 beyond the button's upper right
    // corner, which is at 160, 52.
    engine::ui::Image* ping = UiFactory::CreateSwatchImage("NewMissionPing", library->GetTransform(),
                                                           {150, 42}, {34, 34}, ScreenStyle::Marker);
    // Otherwise the marker would take the taps at that corner of the button.
    ping->SetRaycastTarget(false);
    ping->GetGameObject()->SetActive(false);

    // Only this group slides when a mode is chosen, carrying both mode buttons. They sit 110 above
    // and below its centre and are 180 high, which leaves 40 between them.
    GameObject* center =
        UiFactory::CreateRect("CenterGroup", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 480});
    NewButton* ranked = Button("RankMatchButton", center->GetTransform(), "mainmenu_rank_match", {0, 110},
                               {560, 180}, ScreenStyle::Ranked, 64);
    NewButton* arena = Button("ArenaButton", center->GetTransform(), "mainmenu_arena", {0, -110}, {560, 180},
                              ScreenStyle::Arena, 64);
    NewButton* login =
        Button("LoginButton", area, "mainmenu_login", {0, -470}, {300, 90}, ScreenStyle::Button);
    login->GetGameObject()->SetActive(false);

    NewButton* gotoShop = nullptr;
    NewButton* closePanel = nullptr;
    InfomationPanelView* panel = BuildGameModePanel(area, &gotoShop, &closePanel);

    GameObject* toastGroup = nullptr;
    NewButton* closeToast = nullptr;
    MissionNotification* toast = BuildMissionToast(area, &toastGroup, &closeToast);

    game::net::EnergyHubDetail* detail = EnergyHubDetailPrefab::Build(area);
    auto* energyInfo = energy->GetGameObject()->AddComponent<game::net::EnergyHubInfo>();
    energyInfo->_txtCurrentValue = energyValue;
    energyInfo->_txtCooldownTime = energyCooldown;
    energyInfo->_energyHubDetail = detail;

    // The controller comes this late because its Parts need the pieces above, and the click
    // listeners below need the controller.
    auto* menu = root->AddComponent<MainMenuViewController>();
    menu->SetViewName("main_menu_view");
    MainMenuViewController::Parts parts;
    parts.guestInfo = guest->GetGameObject();
    parts.playerCoinObj = coins->GetGameObject();
    parts.playerInfo = card;
    parts.centerT = center->GetTransform();
    parts.infomationPanelView = panel;
    parts.leftOffsetX = LeftOffsetX;
    parts.timeToMove = TimeToMove;
    parts.energyHubDetail = detail->GetGameObject();
    parts.leftGroup = leftGroup;
    parts.loginBtn = login;
    parts.rankMatchBtn = ranked;
    parts.shopBtn = shop;
    parts.inventoryBtn = inventory;
    parts.indexBtn = library;
    parts.notificationGroupRect = toastGroup->GetTransform();
    parts.rightOffsetStartX = RightOffsetStartX;
    parts.missionNotification = toast;
    parts.newMissionPing = ping->GetGameObject();
    menu->SetParts(parts);

    ranked->AddOnClickListener(menu, &MainMenuViewController::OnRankMatchingClick);
    arena->AddOnClickListener(menu, &MainMenuViewController::OnArenaClick);
    settings->AddOnClickListener(menu, &MainMenuViewController::OnSettingClick);
    shop->AddOnClickListener(menu, &MainMenuViewController::OnShopClick);
    // The panel's shop button shares the handler of the left column's, so both log the same event
    // and close the menu.
    gotoShop->AddOnClickListener(menu, &MainMenuViewController::OnShopClick);
    inventory->AddOnClickListener(menu, &MainMenuViewController::OnInventoryClick);
    library->AddOnClickListener(menu, &MainMenuViewController::OnLibraryClick);
    leaderboard->AddOnClickListener(menu, &MainMenuViewController::OnLeaderboardClick);
    mail->AddOnClickListener(menu, &MainMenuViewController::OnMailCenterClick);
    login->AddOnClickListener(menu, &MainMenuViewController::OnLoginClick);
    cardButton->AddOnClickListener(menu, &MainMenuViewController::OnChangeAvatarClick);
    closeToast->AddOnClickListener(menu, &MainMenuViewController::CloseNotification);
    // The same way out that Escape takes while the panel is open.
    closePanel->AddOnClickListener(menu, &MainMenuViewController::StartCloseInfoAnim);
    root->SetActive(false);
    return menu;
}

} // namespace game::ui
