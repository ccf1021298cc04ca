/*
 * Assembles the mail screen: a header, a masked panel with the list group and the mail group, and
 * a loading area outside the panel. Objects are created first and wired afterwards, because the
 * scroll view needs the controller and the controller needs the scroll view. The panel and the
 * mail group start switched off; the controller shows them when a list has arrived or a mail is
 * opened. The root goes inactive as the last step.
 */
#include "game/ui/MailCenterViewPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/world/SpriteLibrary.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/MailCenterViewController.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/MessageContentView.h"
#include "game/ui/MessageListViewItem.h"
#include "game/ui/MessageScrollView.h"
#include "game/ui/NewButton.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;

namespace {

// Shared by the panel, its rows and the slide distance, so a change here keeps the three in step.
constexpr float PanelWidth = 1500;

// Builds the one row that the list uses as its template. It is named by MessageScrollView's own
// constant, so the name has to keep coming from there, and it is left inactive so that the
// template itself is not seen.
MessageListViewItem* BuildRow(Transform* parent) {
    // 60 less than the panel, the same margin the list gets below: 1500 - 60 = 1440.
    engine::ui::Image* image = UiFactory::CreateImage(MessageScrollView::ItemTemplate, parent, {0, 0},
                                                      {PanelWidth - 60, 130}, ScreenStyle::PanelLight);
    Transform* row = image->GetTransform();
    // Positions count from the row's centre: the icon spans -670 to -590, so it ends 130 from the
    // left edge of a 1440 row. The texts begin at 0.09 of the width, about 130, right beside it.
    engine::ui::Image* status =
        UiFactory::CreateImage("Status", row, {-630, 0}, {80, 60}, engine::Color::White());
    // Lets a tap on the icon reach the row image behind it.
    status->SetRaycastTarget(false);
    engine::ui::Text* title = MenuScreenKit::CreateTextArea("Title", row, {0.09f, 0.5f}, {0.72f, 1}, 40,
                                                            ScreenStyle::Text, TextAnchor::MiddleLeft, false);
    engine::ui::Text* shortText =
        MenuScreenKit::CreateTextArea("ShortDescription", row, {0.09f, 0}, {0.98f, 0.52f}, 30,
                                      ScreenStyle::SoftText, TextAnchor::MiddleLeft, false);
    engine::ui::Text* date = MenuScreenKit::CreateTextArea("SentDate", row, {0.62f, 0.5f}, {0.98f, 1}, 30,
                                                           ScreenStyle::Gold, TextAnchor::MiddleRight, false);
    auto* item = image->GetGameObject()->AddComponent<MessageListViewItem>();
    item->SetParts(status, title, shortText, date, engine::world::SpriteLibrary::Get("mail/read"),
                   engine::world::SpriteLibrary::Get("mail/unread"));
    image->GetGameObject()->SetActive(false);
    return item;
}

} // namespace

MailCenterViewController* MailCenterViewPrefab::Build(Transform* parent) {
    GameObject* root = MenuScreenKit::CreateScreenRoot("MailCenterView", parent);
    NewButton* back = MenuScreenKit::CreateHeader(root->GetTransform(), "mainmenu_mail");

    engine::ui::Image* panelImage = UiFactory::CreateImage("MailPanel", root->GetTransform(), {0, -80},
                                                           {PanelWidth, 860}, ScreenStyle::Panel);
    GameObject* panel = panelImage->GetGameObject();
    panel->AddComponent<engine::ui::Mask>(); // the list and the mail slide out of sight at its sides
    panel->AddComponent<engine::ui::CanvasGroup>();
    auto* effect = panel->AddComponent<FadeScaleEffectHandler>();

    // The whole group slides, not the list itself, so the list's own layout inside it is not
    // touched by the movement.
    GameObject* listGroup = UiFactory::CreateStretched("MessageList", panel->GetTransform());
    auto* list = MenuScreenKit::CreateScrollArea<engine::ui::ListView>("List", listGroup->GetTransform(),
                                                                       {0, 0}, {1, 1}, {0, 0}, {-60, -60});
    list->SetSpacing(12);
    MessageListViewItem* row = BuildRow(listGroup->GetTransform());
    list->AddTemplate(row->GetGameObject());
    // Its parts are set further down, once the controller exists.
    auto* scrollView = list->GetGameObject()->AddComponent<MessageScrollView>();

    // It fills the same area as the list; the controller moves it to the side before a mail is
    // opened.
    GameObject* messageGroup = UiFactory::CreateStretched("MessageContent", panel->GetTransform());
    Transform* content = messageGroup->GetTransform();
    engine::ui::Text* title =
        MenuScreenKit::CreateTextArea("Title", content, {0.03f, 0.84f}, {0.97f, 0.97f}, 56, ScreenStyle::Gold,
                                      TextAnchor::MiddleLeft, false);
    engine::ui::Text* date =
        MenuScreenKit::CreateTextArea("SentDate", content, {0.03f, 0.76f}, {0.97f, 0.84f}, 32,
                                      ScreenStyle::SoftText, TextAnchor::MiddleLeft, false);
    // The body gets 0.05 to 0.74 of the height, about 593 of the panel's 860 units, below the date
    // and the title.
    engine::ui::Text* body = MenuScreenKit::CreateTextArea("Body", content, {0.03f, 0.05f}, {0.97f, 0.74f},
                                                           40, ScreenStyle::Text, TextAnchor::UpperLeft);
    auto* contentView = messageGroup->AddComponent<MessageContentView>();
    contentView->SetParts(title, body, date);
    messageGroup->SetActive(false);
    panel->SetActive(false);

    // A child of the root and not of the panel, since the panel is inactive while the first list
    // loads and would hide it. Around a centred pivot, 160 less height moved down by 80 frees 160
    // units at the top and none at the bottom.
    GameObject* loading =
        UiFactory::CreateRect("LoadingArea", root->GetTransform(), {0, 0}, {1, 1}, {0, -80}, {0, -160});
    GameObject* loadingPanel = MenuScreenKit::CreateLoadingPanel(loading->GetTransform());

    auto* screen = root->AddComponent<MailCenterViewController>();
    screen->SetViewName("mail_center");
    // Closes the circle: the scroll view learns its screen here, and the screen receives the
    // scroll view in the parts below.
    scrollView->SetParts(list, screen);
    MailCenterViewController::Parts parts;
    parts.fadeScaleEffect = effect;
    parts.loadingPanel = loadingPanel;
    parts.mainScrollView = scrollView;
    parts.messageContent = contentView;
    parts.lstMessageGroupT = listGroup->GetTransform();
    parts.messageContentGroupT = content;
    // 1500 + 100 = 1600: a group moved this far is fully outside the mask, with 100 units to
    // spare.
    parts.offsetXToMove = PanelWidth + 100;
    parts.timeToMove = 0.3f;
    screen->SetParts(parts);
    back->AddOnClickListener(screen, &MailCenterViewController::OnBackClick);
    root->SetActive(false);
    return screen;
}

} // namespace game::ui
