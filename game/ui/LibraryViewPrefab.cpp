/*
 * Builds the library screen as a tree of objects: a header, two tab buttons and a content area
 * with the missions tab and the pet index. The Build helpers create their objects, add the
 * component that drives them, hand it the parts and return it; buttons that the caller has to
 * connect go back through pointer arguments. Row and cell patterns are gathered under one
 * templates object, which is switched off when both tabs are done. Listeners are connected once
 * the components they call exist.
 */
#include "game/ui/LibraryViewPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/SpriteLibrary.h"
#include "game/ui/ClaimRewardPanel.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/IndexTabController.h"
#include "game/ui/LibraryViewController.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/MissionBtnItem.h"
#include "game/ui/MissionDetailZoomPanel.h"
#include "game/ui/MissionListScrollView.h"
#include "game/ui/MissionProgressBar.h"
#include "game/ui/MissionTabController.h"
#include "game/ui/NewButton.h"
#include "game/ui/PetDetailLibrary.h"
#include "game/ui/PetIndexItem.h"
#include "game/ui/PetLibraryPage.h"
#include "game/ui/PetLibraryScrollView.h"
#include "game/ui/PetTagDragSwipe.h"
#include "game/ui/PetTagPageType.h"
#include "game/ui/RewardItem.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::world::TextAnchor;

namespace {

// Used by both the index cell and the detail card, so attack has the same colour in each.
const Color Attack{0.95f, 0.45f, 0.35f, 1};

// Shown until a pet's own picture arrives.
std::shared_ptr<engine::world::Texture> DefaultPicture() {
    // The sprite must be present in the library, because the result is dereferenced at once.
    return engine::world::SpriteLibrary::Get("pets/default")->GetTexture();
}
const Color Health{0.45f, 0.85f, 0.45f, 1};

// Creates a button with a localized caption. The font size is set afterwards on the text found
// among the button's children, so the button must have a text of its own.
NewButton* Button(const char* name, Transform* parent, const char* key, const char* fallback,
                  Vector2 position, Vector2 size, Color color, int fontSize = 40) {
    NewButton* button =
        UiFactory::CreateButton(name, parent, UiFactory::Localized(key, fallback), position, size, color);
    button->GetGameObject()->GetComponentInChildren<engine::ui::Text>()->SetFontSize(fontSize);
    return button;
}

// The two corners are fractions of the parent, with the origin at the bottom left: {0, 0.82} to
// {1, 1} is the top 18 percent.
engine::ui::Text* Text(const char* name, Transform* parent, Vector2 min, Vector2 max, int size, Color color,
                       TextAnchor alignment = TextAnchor::UpperLeft) {
    return MenuScreenKit::CreateTextArea(name, parent, min, max, size, color, alignment);
}

// ---- the missions tab ----

MissionBtnItem* BuildMissionRow(Transform* parent) {
    // The object takes the name that the scroll view class gives for its rows, so the list can
    // find the template by it.
    engine::ui::Image* image = UiFactory::CreateImage(MissionListScrollView::ItemTemplate, parent, {0, 0},
                                                      {500, 96}, ScreenStyle::PanelLight);
    Transform* row = image->GetTransform();
    // Covers the whole row, and is created before the name and the badges so that they are drawn
    // over it.
    engine::ui::Image* selected =
        UiFactory::CreateImage("SelectedBg", row, {0, 0}, {500, 96}, ScreenStyle::Button);
    // The highlight lies over the row's own image; with raycasts on it would catch the clicks
    // meant for the row.
    selected->SetRaycastTarget(false);
    engine::ui::Text* name =
        Text("MissionName", row, {0.04f, 0}, {0.78f, 1}, 34, ScreenStyle::Text, TextAnchor::MiddleLeft);
    // Makes a badge 64 wide and returns its object so that the row can switch it on and off. Three
    // of the badges share x = 205 and would cover each other if shown together. The reward box at
    // 135 ends at 167, while the others begin at 173, so it can stand beside any one of them.
    auto mark = [row](const char* objectName, const char* label, float x, Color color) {
        engine::ui::Image* badge = UiFactory::CreateImage(objectName, row, {x, 0}, {64, 64}, color);
        badge->SetRaycastTarget(false);
        UiFactory::CreateLabel("Label", badge->GetTransform(), label, 30, ScreenStyle::Text);
        return badge->GetGameObject();
    };
    GameObject* markIcon = mark("MarkIcon", "!", 205, ScreenStyle::Marker);
    GameObject* rewardBox = mark("RewardBox", "$", 135, ScreenStyle::Gold);
    GameObject* lockIcon = mark("LockIcon", "X", 205, {0.35f, 0.35f, 0.4f, 1});
    GameObject* completeBox = mark("CompleteBox", "OK", 205, ScreenStyle::Confirm);
    auto* item = image->GetGameObject()->AddComponent<MissionBtnItem>();
    // The parts are given by position. The badge objects have the same type, so swapping two of
    // them would still compile and show the wrong badge.
    item->SetParts({name, selected->GetGameObject(), markIcon, lockIcon, rewardBox, completeBox,
                    ScreenStyle::Gold, ScreenStyle::Text, ScreenStyle::Text, ScreenStyle::SoftText});
    image->GetGameObject()->SetActive(false);
    return item;
}

// Builds one requirement line: the name on the left 40 percent, the value in the upper right half
// and the track below the value. It starts inactive, since it serves as a pattern.
MissionProgressBar* BuildProgressBar(Transform* parent) {
    GameObject* bar =
        UiFactory::CreateRect("ProgressBar", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 60});
    bar->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Panel);
    engine::ui::Image* track =
        UiFactory::CreateImage("Track", bar->GetTransform(), {90, -14}, {340, 18}, ScreenStyle::PanelLight);
    track->SetRaycastTarget(false);
    auto* fill = UiFactory::CreateStretched("Fill", track->GetTransform())->AddComponent<engine::ui::Image>();
    fill->SetColor(ScreenStyle::Confirm);
    // A filled image shows progress through its fill amount, so the stretched rectangle keeps the
    // size of the track whatever the value is.
    fill->SetType(engine::ui::ImageType::Filled);
    fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    engine::ui::Text* name = Text("Requirement", bar->GetTransform(), {0, 0}, {0.4f, 1}, 28,
                                  ScreenStyle::Text, TextAnchor::MiddleLeft);
    engine::ui::Text* value = Text("Value", bar->GetTransform(), {0.4f, 0.5f}, {1, 1}, 26, ScreenStyle::Gold,
                                   TextAnchor::MiddleRight);
    auto* component = bar->AddComponent<MissionProgressBar>();
    component->SetParts(name, value, fill);
    bar->SetActive(false);
    return component;
}

// In a cell 150 high the picture spans -30 to 66 around the centre. The amount takes the lowest 30
// percent, -75 to -30, so the two meet without overlapping.
RewardItem* BuildRewardCell(Transform* parent) {
    engine::ui::Image* cell =
        UiFactory::CreateImage("Reward", parent, {0, 0}, {150, 150}, ScreenStyle::PanelLight);
    engine::ui::Image* picture =
        UiFactory::CreateImage("Picture", cell->GetTransform(), {0, 18}, {96, 96}, Color::White());
    picture->SetRaycastTarget(false);
    engine::ui::Text* amount =
        UiFactory::CreateLabel("Amount", cell->GetTransform(), "", 30, ScreenStyle::Gold);
    engine::ui::RectTransform* rect = UiFactory::RT(amount->GetGameObject());
    rect->SetAnchors({0, 0}, {1, 0.3f});
    auto* item = cell->GetGameObject()->AddComponent<RewardItem>();
    // Both pictures go into the one pattern, so it can serve gold and charm rewards alike.
    item->SetParts(picture, amount, engine::world::SpriteLibrary::Get("rewards/gold"),
                   engine::world::SpriteLibrary::Get("rewards/charm"));
    cell->GetGameObject()->SetActive(false);
    return item;
}

// Builds the panel that presents claimed rewards. The missions tab's component must already exist,
// because the panel keeps a pointer to it. The two buttons are returned to the caller, which
// connects them to the finished panel.
ClaimRewardPanel* BuildClaimRewardPanel(Transform* parent, Transform* templates, MissionTabController* tab,
                                        NewButton** continueButton, NewButton** inventoryButton) {
    GameObject* root = UiFactory::CreateStretched("ClaimRewardPanel", parent);
    // The dimming image covers the whole tab and keeps its raycasts, so clicks beside the box do
    // not reach the pages behind it.
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim);
    engine::ui::Image* box =
        UiFactory::CreateImage("Box", root->GetTransform(), {0, 0}, {1000, 640}, ScreenStyle::Panel);
    Transform* area = box->GetTransform();
    UiFactory::RT(box->GetGameObject())->SetAnchoredPosition({0, 0});
    engine::ui::Text* title =
        Text("Title", area, {0, 0.82f}, {1, 1}, 56, ScreenStyle::Gold, TextAnchor::MiddleCenter);
    title->SetText(UiFactory::Localized("mainmenu_library_reward_title", "Rewards"));
    // The title strip is 18 percent of 640, about 115 high. The frame reaches from 5 to 115 below
    // the box's top edge and so stays within that strip.
    GameObject* frame =
        UiFactory::CreateRect("AvatarFrame", area, {0.5f, 1}, {0.5f, 1}, {-380, -60}, {110, 110});
    frame->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::PanelLight);
    auto* avatar =
        UiFactory::CreateStretched("Avatar", frame->GetTransform())->AddComponent<engine::ui::RawImage>();
    avatar->SetRaycastTarget(false);
    GameObject* group = UiFactory::CreateRect("RewardGroup", area, {0, 0.35f}, {1, 0.8f}, {0, 0}, {0, 0});
    MenuScreenKit::AddLine<engine::ui::HorizontalLayoutGroup>(group, 30, TextAnchor::MiddleCenter);
    *continueButton = Button("ContinueButton", area, "mainmenu_library_continue", "Continue", {-230, -220},
                             {400, 110}, ScreenStyle::Confirm);
    *inventoryButton = Button("InventoryButton", area, "mainmenu_library_goto_inventory", "See my charms",
                              {230, -220}, {400, 110}, ScreenStyle::Button);
    auto* panel = root->AddComponent<ClaimRewardPanel>();
    ClaimRewardPanel::Parts parts;
    // This panel gets a reward pattern of its own, apart from the one the missions tab uses for
    // its page.
    parts.rewardItemTemplate = BuildRewardCell(templates);
    parts.rewardGroupRect = group->GetTransform();
    // Only the box is named as the moving object, so the dimming behind it stays in place.
    // Starting at -1100, the box, 640 high, has its top edge at -780, well below the centre.
    parts.mainObject = area;
    parts.localStartPosY = -1100;
    parts.timeToMove = 0.4f;
    // This ease runs slightly past the target and then settles back on it.
    parts.easeType = engine::tween::Ease::OutBack;
    parts.playerAvatar = avatar;
    parts.missionTab = tab;
    panel->SetParts(parts);
    root->SetActive(false);
    return panel;
}

MissionDetailZoomPanel* BuildZoomPanel(Transform* parent, NewButton** close) {
    GameObject* root = UiFactory::CreateStretched("MissionDetailZoomPanel", parent);
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim);
    // The group sits on the root and not on the box, so the dimming and the box fade together.
    root->AddComponent<engine::ui::CanvasGroup>();
    auto* effect = root->AddComponent<FadeScaleEffectHandler>();
    engine::ui::Image* box =
        UiFactory::CreateImage("Box", root->GetTransform(), {0, 0}, {1300, 720}, ScreenStyle::Panel);
    engine::ui::Text* name = Text("MissionName", box->GetTransform(), {0, 0.82f}, {1, 1}, 56,
                                  ScreenStyle::Gold, TextAnchor::MiddleCenter);
    engine::ui::Text* content =
        Text("Content", box->GetTransform(), {0.04f, 0.05f}, {0.96f, 0.8f}, 44, ScreenStyle::Text);
    *close = UiFactory::CreateButton("CloseButton", box->GetTransform(), "X", {590, 300}, {90, 90},
                                     ScreenStyle::Cancel);
    auto* panel = root->AddComponent<MissionDetailZoomPanel>();
    panel->SetParts(name, content, effect);
    root->SetActive(false);
    return panel;
}

// Lays out the three columns and joins them to one controller. Measured from the centre, the list
// covers -910 to -370, the left page -360 to 180 and the right page 200 to 860. Changing one width
// means moving its neighbours too.
MissionTabController* BuildMissionTab(Transform* parent, Transform* templates) {
    GameObject* tab = UiFactory::CreateStretched("MissionTab", parent);
    Transform* area = tab->GetTransform();

    // The missions list on the left.
    engine::ui::Image* listPanel =
        UiFactory::CreateImage("MissionList", area, {-640, 0}, {540, 780}, ScreenStyle::Panel);
    // The size of -20 leaves a margin of 10 on each side, so the list is 520 wide and its rows of
    // 500 fit.
    auto* listView = MenuScreenKit::CreateScrollArea<engine::ui::ListView>(
        "List", listPanel->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    listView->SetSpacing(10);
    MissionBtnItem* row = BuildMissionRow(templates);
    listView->AddTemplate(row->GetGameObject());
    auto* list = listView->GetGameObject()->AddComponent<MissionListScrollView>();
    list->SetListView(listView);

    // The book's left page: the mission's name, state and story.
    engine::ui::Image* leftPage =
        UiFactory::CreateImage("BookLeft", area, {-90, 0}, {540, 780}, {0.93f, 0.88f, 0.76f, 1});
    Transform* left = leftPage->GetTransform();
    const Color ink{0.20f, 0.15f, 0.10f, 1};
    engine::ui::Text* name = Text("MissionName", left, {0, 0.86f}, {1, 1}, 44, ink, TextAnchor::MiddleCenter);
    engine::ui::Text* progress =
        Text("ProgressText", left, {0, 0.78f}, {1, 0.87f}, 32, ink, TextAnchor::MiddleCenter);
    engine::ui::Text* content = Text("Content", left, {0, 0.22f}, {1, 0.77f}, 32, ink);
    engine::ui::Text* dependency =
        Text("LockedDependency", left, {0, 0.04f}, {1, 0.22f}, 30, {0.55f, 0.2f, 0.15f, 1});
    NewButton* magGlass = Button("MagGlassButton", left, "mainmenu_library_read_more", "Read more", {0, -330},
                                 {300, 80}, ScreenStyle::Button, 32);

    // The right page: requirements, rewards, hint and the claim button.
    engine::ui::Image* rightPage =
        UiFactory::CreateImage("BookRight", area, {530, 0}, {660, 780}, {0.90f, 0.85f, 0.72f, 1});
    Transform* right = rightPage->GetTransform();
    engine::ui::Text* requirementsTitle =
        Text("RequirementsTitle", right, {0, 0.9f}, {1, 1}, 34, ink, TextAnchor::MiddleLeft);
    requirementsTitle->SetText(UiFactory::Localized("mainmenu_library_requirements", "Requirements"));
    // The group is about 218 high. Three bars of 60 with gaps of 6 take 192; a fourth would need
    // 258 and run out of the group.
    GameObject* bars = UiFactory::CreateRect("ProgressGroup", right, {0, 0.62f}, {1, 0.9f}, {0, 0}, {-40, 0});
    MenuScreenKit::AddLine<engine::ui::VerticalLayoutGroup>(bars, 6, TextAnchor::UpperCenter);
    engine::ui::Text* rewardsTitle =
        Text("RewardsTitle", right, {0, 0.52f}, {1, 0.62f}, 34, ink, TextAnchor::MiddleLeft);
    rewardsTitle->SetText(UiFactory::Localized("mainmenu_library_rewards", "Rewards"));
    // The group is 660 - 40 = 620 wide. Three cells of 150 with gaps of 20 take 490, while four
    // would need 660.
    GameObject* rewards =
        UiFactory::CreateRect("RewardGroup", right, {0, 0.3f}, {1, 0.52f}, {0, 0}, {-40, 0});
    MenuScreenKit::AddLine<engine::ui::HorizontalLayoutGroup>(rewards, 20, TextAnchor::MiddleLeft);
    engine::ui::Text* hint = Text("Hint", right, {0, 0.17f}, {1, 0.3f}, 28, {0.35f, 0.28f, 0.2f, 1});
    NewButton* claim = Button("ClaimButton", right, "mainmenu_library_claim", "Claim", {0, -320}, {360, 100},
                              ScreenStyle::Confirm);

    // The player's gold, over the right page.
    GameObject* purse = UiFactory::CreateRect("Purse", area, {1, 1}, {1, 1}, {-170, 40}, {260, 64});
    purse->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Panel);
    engine::ui::Image* coin =
        UiFactory::CreateImage("Coin", purse->GetTransform(), {-95, 0}, {48, 48}, Color::White());
    coin->SetSprite(engine::world::SpriteLibrary::Get("rewards/gold"));
    engine::ui::Text* gold = UiFactory::CreateLabel("Gold", purse->GetTransform(), "", 38, ScreenStyle::Gold,
                                                    TextAnchor::MiddleRight);
    // Keeps the stretched label 15 away from each end of the purse, so the right-aligned number
    // does not touch the edge.
    UiFactory::RT(gold->GetGameObject())->SetSizeDelta({-30, 0});

    // The patterns are kept under the templates object and not in their groups, so the layouts do
    // not start with a pattern among their children.
    MissionProgressBar* barTemplate = BuildProgressBar(templates);
    RewardItem* rewardTemplate = BuildRewardCell(templates);
    NewButton* closeZoom = nullptr;
    // The zoom panel, the loading panel and the reward panel are created after the pages, in this
    // order, so that each is drawn over what came before it.
    MissionDetailZoomPanel* zoom = BuildZoomPanel(area, &closeZoom);
    GameObject* loading = MenuScreenKit::CreateLoadingPanel(area);

    // The controller and the reward panel need each other. The controller is therefore added first
    // without its parts, the panel is built with a pointer to it, and SetParts follows once the
    // panel exists.
    auto* controller = tab->AddComponent<MissionTabController>();
    NewButton* continueButton = nullptr;
    NewButton* inventoryButton = nullptr;
    ClaimRewardPanel* rewardPanel =
        BuildClaimRewardPanel(area, templates, controller, &continueButton, &inventoryButton);
    MissionTabController::Parts parts;
    parts.mainScrollView = list;
    parts.mainContentTxt = content;
    parts.loadingPanel = loading;
    parts.claimBtn = claim;
    parts.hintTxt = hint;
    parts.claimRewardPanel = rewardPanel;
    parts.progressTxt = progress;
    parts.missionName = name;
    parts.bookRight = rightPage->GetGameObject();
    parts.lockedDependencyTxt = dependency;
    parts.magGlass = magGlass->GetGameObject();
    parts.goldTxt = gold;
    parts.doneColor = {0.15f, 0.5f, 0.2f, 1};
    parts.inProgressColor = {0.7f, 0.45f, 0.05f, 1};
    parts.lockedColor = {0.55f, 0.2f, 0.15f, 1};
    parts.rewardItemTemplate = rewardTemplate;
    parts.rewardGroupRect = rewards->GetTransform();
    parts.progressBarItemTemplate = barTemplate;
    parts.progressGroupRect = bars->GetTransform();
    parts.detailZoomPanel = zoom;
    controller->SetParts(parts);
    // Claim and read more go to the tab's controller, while the buttons inside the two panels go
    // to the panel they belong to.
    claim->AddOnClickListener(controller, &MissionTabController::OnClaimClick);
    magGlass->AddOnClickListener(controller, &MissionTabController::OnShowMissionDetail);
    closeZoom->AddOnClickListener(zoom, &MissionDetailZoomPanel::OnClose);
    continueButton->AddOnClickListener(rewardPanel, &ClaimRewardPanel::OnContinuesClick);
    inventoryButton->AddOnClickListener(rewardPanel, &ClaimRewardPanel::OnInventoryClick);
    return controller;
}

// ---- the pet index ----

PetIndexItem* BuildPetCell(Transform* parent) {
    engine::ui::Image* cell =
        UiFactory::CreateImage("PetIndexItem", parent, {0, 0}, {125, 150}, ScreenStyle::PanelLight);
    // The panel colour now comes from the swatch sprite. The tint is set back to white, because an
    // image multiplies the two and would otherwise come out darker.
    cell->SetColor(Color::White());
    cell->SetSprite(UiFactory::Swatch(ScreenStyle::PanelLight));
    // The picture spans 10 to 106 below the top of the cell. The two numbers take the lowest 27
    // percent of 150, which begins at 109.5, so they stay clear of it.
    GameObject* frame =
        UiFactory::CreateRect("PictureFrame", cell->GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, -58}, {96, 96});
    frame->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.25f});
    auto* avatar =
        UiFactory::CreateStretched("Avatar", frame->GetTransform())->AddComponent<engine::ui::RawImage>();
    avatar->SetRaycastTarget(false);
    engine::ui::Text* power =
        UiFactory::CreateLabel("Power", cell->GetTransform(), "", 28, Attack, TextAnchor::MiddleLeft);
    UiFactory::RT(power->GetGameObject())->SetAnchors({0.1f, 0}, {0.5f, 0.27f});
    engine::ui::Text* health =
        UiFactory::CreateLabel("Health", cell->GetTransform(), "", 28, Health, TextAnchor::MiddleRight);
    UiFactory::RT(health->GetGameObject())->SetAnchors({0.5f, 0}, {0.9f, 0.27f});
    auto* item = cell->GetGameObject()->AddComponent<PetIndexItem>();
    // The default picture is handed over with the parts, so the cell has something to show before
    // the pet's own picture is there.
    item->SetParts(avatar, cell, power, health, DefaultPicture());
    item->SetHover(1.12f, 0.12f);
    cell->GetGameObject()->SetActive(false);
    return item;
}

// Builds one tag's page with a title line and a band for each tier. The x places the page in the
// swipe area: centre, left or right. Pages are given the same cell pattern, so a change to it
// shows on all of them.
PetLibraryPage* BuildPage(const char* name, Transform* parent, float x, PetIndexItem* cellTemplate) {
    GameObject* page = UiFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {1840, 600});
    page->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Panel);
    Transform* area = page->GetTransform();
    engine::ui::Image* titleImage =
        UiFactory::CreateImage("TagTitleImage", area, {-860, 262}, {66, 66}, Color::White());
    titleImage->SetRaycastTarget(false);
    engine::ui::Text* title =
        Text("TagTitle", area, {0.04f, 0.88f}, {0.3f, 1}, 48, ScreenStyle::Gold, TextAnchor::MiddleLeft);
    engine::ui::Text* description = Text("TagDescription", area, {0.25f, 0.88f}, {0.94f, 1}, 30,
                                         ScreenStyle::SoftText, TextAnchor::MiddleLeft);
    engine::ui::Image* decor = UiFactory::CreateImage("TagDecor", area, {860, 262}, {66, 66}, Color::White());
    decor->SetRaycastTarget(false);
    std::vector<PetLibraryScrollView*> rows;
    for (int r = 0; r < PetLibraryPage::TierRows; ++r) {
        // Bands 0 to 2 fill the left column from the top, later ones the right. For r = 4 the
        // column is 455 and y is 140 - 1 * 180 = -40. The layout holds six bands: r = 6 would land
        // on the place of r = 3.
        float column = r < 3 ? -455 : 455;
        float y = 140 - (r % 3) * 180;
        // At 900 wide the bands cover -905 to -5 and 5 to 905, inside a page that ends at 920.
        // With a height of 160 and a step of 180, 20 is left between them.
        engine::ui::Image* band = UiFactory::CreateImage("Tier" + std::to_string(r + 1), area, {column, y},
                                                         {900, 160}, {0, 0, 0, 0.18f});
        band->SetRaycastTarget(false);
        engine::ui::Text* label = UiFactory::CreateLabel(
            "TierLabel", band->GetTransform(),
            UiFactory::Localized("mainmenu_library_tier", "Tier") + " " + std::to_string(r + 1), 28,
            ScreenStyle::SoftText, TextAnchor::MiddleLeft);
        engine::ui::RectTransform* labelRect = UiFactory::RT(label->GetGameObject());
        // The label takes the first 12 percent of the band, 108 of 900, and the cells begin where
        // it ends. The two fractions must change together.
        labelRect->SetAnchors({0, 0}, {0.12f, 1});
        labelRect->SetSizeDelta({-10, 0});
        GameObject* cells =
            UiFactory::CreateRect("Cells", band->GetTransform(), {0.12f, 0}, {1, 1}, {0, 0}, {-10, 0});
        // The cell area is 792 - 10 = 782 wide. Five cells of 125 with gaps of 10 take 665, and a
        // sixth would need 800, so the mask cuts off what runs past the band.
        cells->AddComponent<engine::ui::Mask>();
        MenuScreenKit::AddLine<engine::ui::HorizontalLayoutGroup>(cells, 10, TextAnchor::MiddleLeft);
        auto* row = cells->AddComponent<PetLibraryScrollView>();
        row->SetItemTemplate(cellTemplate);
        // The order of this list carries the tier: index 0 is the band labelled 1.
        rows.push_back(row);
    }
    auto* component = page->AddComponent<PetLibraryPage>();
    component->SetParts(rows, title, description, titleImage, decor);
    return component;
}

// Builds the pet's card over a dimmed background: picture and stats on the left, descriptions on
// the right. The close and step buttons are returned through the arguments for the caller to
// connect.
PetDetailLibrary* BuildDetailCard(Transform* parent, NewButton** close, NewButton** prev, NewButton** next) {
    GameObject* root = UiFactory::CreateStretched("PetDetailLibrary", parent);
    root->AddComponent<engine::ui::Image>()->SetColor(ScreenStyle::Dim);
    engine::ui::Image* cardImage =
        UiFactory::CreateImage("PetCard", root->GetTransform(), {0, 0}, {1500, 760}, ScreenStyle::Panel);
    Transform* card = cardImage->GetTransform();

    // The left column: the picture with its tier and tag badges, the name, the stars, attack and health.
    engine::ui::Image* tagDecor =
        UiFactory::CreateImage("TagDecor", card, {-520, 130}, {380, 380}, Color::White());
    tagDecor->SetRaycastTarget(false);
    // The frame has the same centre as the tag decoration but is 310 wide against 380, so a rim of
    // 35 stays visible. It has to be created second, or the decoration would cover it.
    engine::ui::Image* frame =
        UiFactory::CreateImage("PictureFrame", card, {-520, 130}, {310, 310}, ScreenStyle::PanelLight);
    frame->SetRaycastTarget(false);
    auto* picture =
        UiFactory::CreateStretched("Picture", frame->GetTransform())->AddComponent<engine::ui::RawImage>();
    picture->SetRaycastTarget(false);
    // Shrinks the stretched picture to 294, which leaves 8 of the frame showing on each side.
    UiFactory::RT(picture->GetGameObject())->SetSizeDelta({-16, -16});
    // The frame's upper corners are at x -675 and -365 and at y 285, so this badge and the tag
    // badge sit almost exactly on them.
    engine::ui::Image* tierBg = UiFactory::CreateImage("TierBg", card, {-670, 280}, {96, 96}, Color::White());
    tierBg->SetRaycastTarget(false);
    engine::ui::Image* tagBadge =
        UiFactory::CreateImage("TagBadge", card, {-370, 280}, {96, 96}, Color::White());
    tagBadge->SetRaycastTarget(false);
    engine::ui::Text* name = UiFactory::CreateLabel("PetName", card, "", 50, ScreenStyle::Gold);
    engine::ui::RectTransform* nameRect = UiFactory::RT(name->GetGameObject());
    // With both anchors on one point, the size set below is the label's full size and the position
    // counts from the card's centre.
    nameRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    nameRect->SetAnchoredPosition({-520, -100});
    nameRect->SetSizeDelta({480, 70});
    GameObject* stars =
        UiFactory::CreateRect("StarGroup", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {-520, -165}, {440, 56});
    MenuScreenKit::AddLine<engine::ui::HorizontalLayoutGroup>(stars, 4, TextAnchor::MiddleCenter);
    // Six stars of 56 with gaps of 4 take 356 of the group's 440. They are made here once, and the
    // card receives the group that holds them.
    for (int i = 0; i < 6; ++i) {
        GameObject* star = UiFactory::CreateRect("Star", stars->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0, 0}, {56, 56});
        auto* glyph = star->AddComponent<engine::ui::Text>();
        // Written as UTF-8 bytes, so the glyph does not depend on the encoding of the source file.
        glyph->SetText("\xE2\x98\x85"); // a filled star
        glyph->SetFontSize(48);
        glyph->SetColor(ScreenStyle::Gold);
        glyph->SetAlignment(TextAnchor::MiddleCenter);
        glyph->SetRaycastTarget(false);
    }
    // Makes a captioned box and returns only the value's text, since the caption does not change
    // later. At x -625 and -415 the two boxes stand evenly around the picture's centre at -520,
    // with a gap of 10.
    auto stat = [card](const char* objectName, const char* caption, float x, Color color) {
        GameObject* box =
            UiFactory::CreateRect(objectName, card, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -260}, {200, 90});
        box->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.25f});
        engine::ui::Text* title = UiFactory::CreateLabel("Caption", box->GetTransform(), caption, 24,
                                                         ScreenStyle::SoftText, TextAnchor::UpperCenter);
        title->SetRaycastTarget(false);
        engine::ui::Text* value =
            UiFactory::CreateLabel("Value", box->GetTransform(), "", 44, color, TextAnchor::LowerCenter);
        return value;
    };
    // The caption comes from a temporary string that lives until the call ends, so the pointer
    // must be used within stat and not kept.
    engine::ui::Text* power =
        stat("Power", UiFactory::Localized("mainmenu_library_attack", "Attack").c_str(), -625, Attack);
    engine::ui::Text* health =
        stat("Health", UiFactory::Localized("mainmenu_library_health", "Health").c_str(), -415, Health);

    // The area begins at x -210, to the right of the name, which ends at -280. Its lower edge is
    // at about -258, above the step buttons, whose tops are at -275.
    GameObject* texts =
        UiFactory::CreateRect("DescriptionGroup", card, {0.36f, 0.16f}, {0.94f, 0.95f}, {0, 0}, {0, 0});
    // The group holds just the two texts, so they can fade in on their own while the card stays
    // opaque.
    auto* group = texts->AddComponent<engine::ui::CanvasGroup>();
    engine::ui::Text* effect =
        Text("EffectDescription", texts->GetTransform(), {0, 0.38f}, {1, 1}, 30, ScreenStyle::Text);
    engine::ui::Text* hints =
        Text("HintDescription", texts->GetTransform(), {0, 0}, {1, 0.36f}, 28, ScreenStyle::SoftText);

    *close = UiFactory::CreateButton("CloseButton", card, "X", {700, 330}, {90, 90}, ScreenStyle::Cancel);
    *prev = UiFactory::CreateButton("PrevPetButton", card, "<", {500, -320}, {120, 90}, ScreenStyle::Button);
    *next = UiFactory::CreateButton("NextPetButton", card, ">", {650, -320}, {120, 90}, ScreenStyle::Button);

    auto* detail = root->AddComponent<PetDetailLibrary>();
    PetDetailLibrary::Parts parts;
    parts.mainImage = picture;
    parts.defaultAvatar = DefaultPicture();
    parts.tierBg = tierBg;
    parts.petCardTag = tagBadge;
    parts.petTagDecor = tagDecor;
    parts.power = power;
    parts.health = health;
    parts.petName = name;
    parts.starGroup = stars->GetTransform();
    parts.effectDescription = effect;
    parts.hintDescription = hints;
    // The card moves and the dimming root does not. With an offset of 1800 and a width of 1500,
    // the card's nearer edge starts 1050 from the centre.
    parts.petCard = card;
    parts.startOffsetX = 1800;
    parts.timeToMove = 0.3f;
    parts.descriptionGroup = group;
    parts.timeToFadeIn = 0.25f;
    detail->SetParts(parts);
    // Called after SetParts, so that it works on the parts just handed over.
    detail->Reset();
    root->SetActive(false);
    return detail;
}

// Builds the pet index: a strip of tag icons on top, three neighbouring pages under it, and the
// detail card and the loading panel over them. The step buttons and the swipe area lead to the
// same controller.
IndexTabController* BuildIndexTab(Transform* parent, Transform* templates) {
    GameObject* tab = UiFactory::CreateStretched("IndexTab", parent);
    Transform* area = tab->GetTransform();

    // The tag strip: the tags' icons between the two step buttons, and the current tag's name.
    GameObject* strip = UiFactory::CreateRect("TagStrip", area, {0.5f, 1}, {0.5f, 1}, {0, -60}, {1400, 110});
    auto* stripLayout =
        MenuScreenKit::AddLine<engine::ui::HorizontalLayoutGroup>(strip, 24, TextAnchor::MiddleCenter);
    engine::ui::Image* iconImage =
        UiFactory::CreateImage("PetTagPageType", templates, {0, 0}, {90, 90}, Color::White());
    // The strip itself starts empty; the controller gets this icon as the pattern for its tags.
    auto* iconTemplate = iconImage->GetGameObject()->AddComponent<PetTagPageType>();
    iconTemplate->SetMainImage(iconImage);
    iconImage->GetGameObject()->SetActive(false);
    NewButton* prevTag =
        UiFactory::CreateButton("PrevTagButton", area, "<", {-860, 350}, {120, 100}, ScreenStyle::Button);
    NewButton* nextTag =
        UiFactory::CreateButton("NextTagButton", area, ">", {860, 350}, {120, 100}, ScreenStyle::Button);
    engine::ui::Text* tagName = UiFactory::CreateLabel("TagSwipeText", area, "", 36, ScreenStyle::Text);
    engine::ui::RectTransform* tagRect = UiFactory::RT(tagName->GetGameObject());
    // Measured from the top of the tab, the strip covers 5 to 115 and this label 115 to 165. The
    // pages begin at 170, so a taller strip or label needs the pages moved down as well.
    tagRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    tagRect->SetAnchoredPosition({0, -140});
    tagRect->SetSizeDelta({600, 50});

    // The pages sit side by side in a masked swipe area; only the centre one is in sight.
    GameObject* pages = UiFactory::CreateRect("Pages", area, {0, 0}, {1, 1}, {0, -85}, {0, -170});
    // The image is fully transparent, but it gives the swipe area a surface on which the pointer
    // can start a drag.
    pages->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
    pages->AddComponent<engine::ui::Mask>();
    auto* swipe = pages->AddComponent<PetTagDragSwipe>();
    PetIndexItem* cellTemplate = BuildPetCell(templates);
    // The neighbours stand one page spacing to either side of the centre, and the mask on the
    // parent hides them until a swipe brings them in.
    PetLibraryPage* prevPage =
        BuildPage("PrevPage", pages->GetTransform(), -LibraryViewPrefab::PageSpacing, cellTemplate);
    PetLibraryPage* currentPage = BuildPage("CurrentPage", pages->GetTransform(), 0, cellTemplate);
    PetLibraryPage* nextPage =
        BuildPage("NextPage", pages->GetTransform(), LibraryViewPrefab::PageSpacing, cellTemplate);

    NewButton* close = nullptr;
    NewButton* prevPet = nullptr;
    NewButton* nextPet = nullptr;
    // Built after the pages so that the card is drawn over them; the loading panel follows and
    // lies over the card.
    PetDetailLibrary* detail = BuildDetailCard(area, &close, &prevPet, &nextPet);
    GameObject* loading = MenuScreenKit::CreateLoadingPanel(area);

    auto* controller = tab->AddComponent<IndexTabController>();
    IndexTabController::Parts parts;
    parts.petTagSliderArea = strip->GetTransform();
    parts.tagTypeSliderTemplate = iconTemplate;
    parts.horizontalLayout = stripLayout;
    parts.detailLibrary = detail;
    parts.currentPage = currentPage;
    parts.prevPage = prevPage;
    parts.nextPage = nextPage;
    parts.timeToSwipe = 0.3f;
    parts.tagSwipeTxt = tagName;
    parts.loadingPanel = loading;
    controller->SetParts(parts);
    // The buttons and the drags call the same two handlers, so a change to how a tag step works
    // applies to both.
    prevTag->AddOnClickListener(controller, &IndexTabController::OnPreTag);
    nextTag->AddOnClickListener(controller, &IndexTabController::OnNextTag);
    // Dragging left brings the next page in.
    swipe->_onDragLeft.Subscribe(controller, &IndexTabController::OnNextTag);
    // The page on the left follows a drag to the right, so this direction means the previous tag.
    swipe->_onDragRight.Subscribe(controller, &IndexTabController::OnPreTag);
    swipe->_onDragging.Subscribe(controller, &IndexTabController::OnDraggingPage);
    // The card's own buttons go straight to the card and do not pass through the tab's controller.
    close->AddOnClickListener(detail, &PetDetailLibrary::OnClose);
    prevPet->AddOnClickListener(detail, &PetDetailLibrary::OnPrevPet);
    nextPet->AddOnClickListener(detail, &PetDetailLibrary::OnNextPet);
    // The missions tab is the one shown first, so this tab waits inactive until ShowTab switches
    // it on.
    tab->SetActive(false);
    return controller;
}

} // namespace

LibraryViewController* LibraryViewPrefab::Build(Transform* parent) {
    GameObject* root = MenuScreenKit::CreateScreenRoot("LibraryView", parent);
    NewButton* back = MenuScreenKit::CreateHeader(root->GetTransform(), "mainmenu_library");
    // Gathers the patterns of both tabs. It has to exist before the tabs are built, because their
    // helpers place the patterns in it.
    GameObject* templates = UiFactory::CreateStretched("Templates", root->GetTransform());

    // The two tab buttons: the selected one lit, the other dimmed.
    auto tabButton = [&](const char* name, const char* key, const char* fallback, float x,
                         engine::ui::Image** lit, GameObject** dim) {
        // The button is 84 high, so its lower edge is at -42. The lit bar, 12 high and centred at
        // -36, lies along that edge.
        NewButton* button =
            Button(name, root->GetTransform(), key, fallback, {x, 330}, {380, 84}, ScreenStyle::Button, 36);
        *lit = UiFactory::CreateSwatchImage("ActiveBg", button->GetTransform(), {0, -36}, {380, 12},
                                            ScreenStyle::Gold);
        (*lit)->SetRaycastTarget(false);
        engine::ui::Image* shade = UiFactory::CreateSwatchImage("InactiveBg", button->GetTransform(), {0, 0},
                                                                {380, 84}, {0, 0, 0, 0.35f});
        // The shade covers the entire button, so it must let clicks through, or an unselected tab
        // could not be chosen.
        shade->SetRaycastTarget(false);
        *dim = shade->GetGameObject();
        return button;
    };
    engine::ui::Image* activeMission = nullptr;
    engine::ui::Image* activeIndex = nullptr;
    GameObject* inactiveMission = nullptr;
    GameObject* inactiveIndex = nullptr;
    NewButton* missionsButton = tabButton("MissionTabButton", "mainmenu_library_missions", "Missions", -200,
                                          &activeMission, &inactiveMission);
    NewButton* indexButton = tabButton("IndexTabButton", "mainmenu_library_pet_index", "Pet index", 200,
                                       &activeIndex, &inactiveIndex);

    // Stretched over the root but 290 shorter and moved down by half of that, so the whole gap of
    // 290 is at the top, for the header and the tab buttons.
    GameObject* content =
        UiFactory::CreateRect("Content", root->GetTransform(), {0, 0}, {1, 1}, {0, -145}, {0, -290});
    MissionTabController* missionTab = BuildMissionTab(content->GetTransform(), templates->GetTransform());
    IndexTabController* indexTab = BuildIndexTab(content->GetTransform(), templates->GetTransform());
    // Switched off only when both tabs have added their patterns. The patterns are inactive
    // themselves as well.
    templates->SetActive(false);

    auto* screen = root->AddComponent<LibraryViewController>();
    screen->SetViewName("library_view");
    // The order changes partway: the index comes first for the tabs, the missions first for the
    // backgrounds. The backgrounds in a pair share a type, so a swap would compile and light the
    // wrong button.
    screen->SetTabs(indexTab, missionTab, activeMission, activeIndex, inactiveMission, inactiveIndex);
    back->AddOnClickListener(screen, &LibraryViewController::OnBackClick);
    missionsButton->AddOnClickListener(screen, &LibraryViewController::OnMissionClick);
    indexButton->AddOnClickListener(screen, &LibraryViewController::OnPetIndexClick);
    // Activating the root later runs the screen's OnEnable, which chooses the tab to show, so
    // neither tab has to be selected here.
    root->SetActive(false);
    return screen;
}

} // namespace game::ui
