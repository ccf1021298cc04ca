/*
 * Builds the leaderboard screen from a header, a board and a loading area. Column titles, list
 * rows and the player's own row are all laid out through the same column table and the same width,
 * so their columns line up. The two row looks are built once and given to the list as templates.
 * The controller gets the scroll view, the board's effect, the loading panel and the player's row,
 * and the root is left inactive.
 */
#include "game/ui/LeaderBoardViewPrefab.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListView.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/LeaderBoardScrollView.h"
#include "game/ui/LeaderBoardViewController.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/NewButton.h"
#include "game/ui/RacerItem.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;

namespace {

constexpr float BoardWidth = 1400;
constexpr float RowHeight = 96;

// Columns of a row, as fractions of its width: standing, name, rank points, win rate.
struct Column {
    float from;
    float to;
    TextAnchor alignment;
};
constexpr Column Columns[] = {{0.02f, 0.14f, TextAnchor::MiddleCenter},
                              {0.16f, 0.58f, TextAnchor::MiddleLeft},
                              {0.60f, 0.80f, TextAnchor::MiddleRight},
                              {0.82f, 0.97f, TextAnchor::MiddleRight}};

// Stretches a label between its column's fractions and over the full height. In a row 1340 wide,
// column 0 has its anchors at 26.8 and 187.6. The column indexes the table unchecked, so it must
// be 0 to 3.
engine::ui::Text* Cell(Transform* row, const char* name, int column, const std::string& text, int fontSize,
                       engine::Color color) {
    engine::ui::Text* label =
        UiFactory::CreateLabel(name, row, text, fontSize, color, Columns[column].alignment);
    UiFactory::RT(label->GetGameObject())->SetAnchors({Columns[column].from, 0}, {Columns[column].to, 1});
    return label;
}

// The labels start empty and are filled through RacerItem. The width is 1400 - 60 = 1340, the same
// as the titles' strip.
RacerItem* BuildRow(const char* name, Transform* parent, engine::Color color,
                    engine::Color standingColor = ScreenStyle::Gold) {
    engine::ui::Image* image =
        UiFactory::CreateImage(name, parent, {0, 0}, {BoardWidth - 60, RowHeight}, color);
    Transform* row = image->GetTransform();
    auto* item = image->GetGameObject()->AddComponent<RacerItem>();
    item->SetParts(Cell(row, "Standing", 0, "", 44, standingColor),
                   Cell(row, "PlayerName", 1, "", 42, ScreenStyle::Text),
                   Cell(row, "RankPoint", 2, "", 42, ScreenStyle::Text),
                   Cell(row, "WinRate", 3, "", 42, ScreenStyle::Text));
    return item;
}

} // namespace

LeaderBoardViewController* LeaderBoardViewPrefab::Build(Transform* parent) {
    GameObject* root = MenuScreenKit::CreateScreenRoot("LeaderBoardView", parent);
    NewButton* back = MenuScreenKit::CreateHeader(root->GetTransform(), "mainmenu_leaderboard");

    engine::ui::Image* boardImage = UiFactory::CreateImage("Board", root->GetTransform(), {0, -80},
                                                           {BoardWidth, 880}, ScreenStyle::Panel);
    GameObject* board = boardImage->GetGameObject();
    Transform* area = board->GetTransform();
    board->AddComponent<engine::ui::CanvasGroup>();
    auto* effect = board->AddComponent<FadeScaleEffectHandler>();

    GameObject* titles =
        UiFactory::CreateRect("ColumnTitles", area, {0.5f, 1}, {0.5f, 1}, {0, -50}, {BoardWidth - 60, 70});
    Cell(titles->GetTransform(), "Rank", 0, UiFactory::Localized("mainmenu_leaderboard_rank", "Rank"), 32,
         ScreenStyle::SoftText);
    Cell(titles->GetTransform(), "Player", 1, UiFactory::Localized("mainmenu_leaderboard_player", "Player"),
         32, ScreenStyle::SoftText);
    Cell(titles->GetTransform(), "Points", 2, UiFactory::Localized("mainmenu_leaderboard_points", "Points"),
         32, ScreenStyle::SoftText);
    Cell(titles->GetTransform(), "WinRate", 3,
         UiFactory::Localized("mainmenu_leaderboard_win_rate", "Win rate"), 32, ScreenStyle::SoftText);

    // The list is 880 - 280 = 600 high and sits 20 above the centre, which leaves 120 above it for
    // the titles and 160 below it for the player's row.
    auto* list = MenuScreenKit::CreateScrollArea<engine::ui::ListView>("RacerList", area, {0, 0}, {1, 1},
                                                                       {0, 20}, {-60, -280});
    list->SetSpacing(8);
    // TakeItem asks for a row by these names, so the objects must be named from the scroll view's
    // constants.
    RacerItem* odd = BuildRow(LeaderBoardScrollView::OddTemplate, area, ScreenStyle::PanelLight);
    RacerItem* even = BuildRow(LeaderBoardScrollView::EvenTemplate, area, {0.20f, 0.23f, 0.34f, 1});
    for (RacerItem* row : {odd, even}) {
        row->GetGameObject()->SetActive(false);
        list->AddTemplate(row->GetGameObject());
    }
    auto* scrollView = list->GetGameObject()->AddComponent<LeaderBoardScrollView>();
    scrollView->SetListView(list);

    // Centred 70 above the board's bottom edge, the row covers 22 to 118 and stays under the list,
    // which ends at 160.
    GameObject* mine = UiFactory::CreateRect("YourRankingArea", area, {0.5f, 0}, {0.5f, 0}, {0, 70},
                                             {BoardWidth - 60, RowHeight});
    engine::ui::Text* caption =
        UiFactory::CreateLocalizedLabel("Caption", mine->GetTransform(), "mainmenu_leaderboard_you", 26,
                                        ScreenStyle::Gold, TextAnchor::UpperLeft);
    // Raised by 40, the caption's top edge reaches 158. Left in place it would lie behind the row,
    // which is created after it.
    UiFactory::RT(caption->GetGameObject())->SetAnchoredPosition({0, 40});
    RacerItem* yourRanking =
        BuildRow("YourRanking", mine->GetTransform(), ScreenStyle::Ranked, ScreenStyle::Text);
    // Only the board is hidden here, so the header and the loading area can show while the data is
    // on its way.
    board->SetActive(false);

    // Placed under the root and not the board, because an inactive board would hide the loading
    // panel with it.
    GameObject* loading =
        UiFactory::CreateRect("LoadingArea", root->GetTransform(), {0, 0}, {1, 1}, {0, -80}, {0, -160});
    GameObject* loadingPanel = MenuScreenKit::CreateLoadingPanel(loading->GetTransform());

    auto* screen = root->AddComponent<LeaderBoardViewController>();
    screen->SetViewName("leader_board_view");
    screen->SetParts(scrollView, effect, loadingPanel, yourRanking);
    back->AddOnClickListener(screen, &LeaderBoardViewController::OnBackClick);
    // Activating the root later is what runs OnEnable and starts the request.
    root->SetActive(false);
    return screen;
}

} // namespace game::ui
