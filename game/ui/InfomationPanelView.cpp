/*
 * Drives the game-mode panel from player data looked up again on each call. Show fills the texts
 * and buttons for one mode and records it in _isRanking, which the later presses read. Continuing
 * and starting anew both send the mode to the server first; a new match then also resets the run,
 * after a yes/no question if one exists. Both paths end in StartGame, which picks the scene, or in
 * an alert that leaves the panel in place. The four click handlers share _requestRunning, so a
 * press during a request is dropped.
 */
#include "game/ui/InfomationPanelView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/os/Preferences.h"
#include "engine/services/Analytics.h"
#include "engine/tween/ValueTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/EnergyHubText.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using framework::core::ServiceLocator;

namespace {

// The result can be null, and each caller here checks it before use.
game::net::PlayerManager* Players() {
    return ServiceLocator::Get<game::net::PlayerManager>("default");
}

// Gives null when the manager, its network data or the inventory is absent, so callers need only
// one test.
std::shared_ptr<game::net::Models::InventoryModel> Inventory() {
    auto* players = Players();
    auto run = players ? players->PlayerNetwork() : nullptr;
    return run ? run->Inventory() : nullptr;
}

// The shown part of a button object: its first text, at any depth.
void SetCaption(engine::GameObject* button, const std::string& caption) {
    if (!button) {
        return;
    }
    if (auto* text = button->GetComponentInChildren<engine::ui::Text>(true)) {
        text->SetText(caption);
    }
}

// The writer is used only when both it and the text are set. Without a writer the value is set on
// the text directly, and without a text nothing happens.
void Write(const engine::Ref<TextWriterEffect>& writer, const engine::Ref<engine::ui::Text>& text,
           const std::string& value) {
    if (writer && text) {
        writer->AddWriter(text.Get(), value);
    } else if (text) {
        text->SetText(value);
    }
}

// An unset reference is skipped, so a scene may leave out optional parts.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

std::string InfomationPanelView::Text(const std::string& key) {
    return LanguageManager::GetResourceByKey(key);
}

// Every part is overwritten, so one left at its default in Parts clears the reference held before.
void InfomationPanelView::SetParts(const Parts& parts) {
    _mainButtonGroup = parts.mainButtonGroup;
    _yesNoButtonGroup = parts.yesNoButtonGroup;
    _continueMatchBtn = parts.continueMatchBtn;
    _newMatchBtn = parts.newMatchBtn;
    _txtWriterTittle = parts.txtWriterTittle;
    _txtWriterDesciption = parts.txtWriterDesciption;
    _txtWriterRankPoint = parts.txtWriterRankPoint;
    _tittleText = parts.tittleText;
    _descriptionText = parts.descriptionText;
    _rankPointText = parts.rankPointText;
    _canvasGroup = parts.canvasGroup;
    _timeToFadeIn = parts.timeToFadeIn;
    _txtAlert = parts.txtAlert;
    _gotoShopBtn = parts.gotoShopBtn;
    _loadingPanel = parts.loadingPanel;
}

// The answer is for the mode in _isRanking, so that field must be current before the call. A
// missing inventory counts as no run.
bool InfomationPanelView::HasExistGame() const {
    auto inventory = Inventory();
    if (!inventory) {
        return false;
    }
    return _isRanking ? inventory->HasRankMatch : inventory->HasArenaMatch;
}

void InfomationPanelView::Show(bool isRanking, bool isForce) {
    // Showing the same mode again is a no-op unless forced. OnNoClick needs the force, because the
    // mode is unchanged but the confirmation texts must be replaced.
    if (_isShowing && isRanking == _isRanking && !isForce) {
        return;
    }
    _isShowing = true;
    SetActive(_mainButtonGroup, true);
    SetActive(_yesNoButtonGroup, false);

    auto* players = Players();
    auto player = players ? players->Player() : nullptr;
    int rating = 0;
    if (isRanking) {
        rating = player ? player->immr : 0;
        Write(_txtWriterTittle, _tittleText, Text("mainmenu_rank_match_tittle"));
        Write(_txtWriterDesciption, _descriptionText, Text("mainmenu_rank_match_description"));
        // A missing player counts as having no charms. With totalCharms at 0 the alert and shop
        // button appear and the main buttons are hidden; with 1 or more it is the reverse.
        bool noCharm = !player || player->totalCharms <= 0;
        SetActive(_txtAlert, noCharm);
        SetActive(_gotoShopBtn, noCharm);
        SetActive(_mainButtonGroup, !noCharm);
    } else {
        rating = player ? player->mmr : 0;
        Write(_txtWriterTittle, _tittleText, Text("mainmenu_arena_tittle"));
        Write(_txtWriterDesciption, _descriptionText, Text("mainmenu_arena_description"));
        // These two may still be visible from an earlier ranked display, so arena has to hide them
        // explicitly.
        SetActive(_txtAlert, false);
        SetActive(_gotoShopBtn, false);
    }
    Write(_txtWriterRankPoint, _rankPointText,
          game::net::EnergyHubText::Format(Text("mainmenu_rank_point_current"), {std::to_string(rating)}));

    GetGameObject()->SetActive(true);
    // HasExistGame below reads this field. Setting it later would choose the buttons by the
    // previously shown mode.
    _isRanking = isRanking;
    if (auto* group = _canvasGroup.Get()) {
        // The old fade is stopped first so that two tweens never write the alpha at once. The new
        // one starts from the group's present alpha and ends at 1.
        _fadeSequence.Kill(false);
        _fadeSequence = engine::tween::To(
                            group, [group] { return group->Alpha(); },
                            [group](float a) { group->SetAlpha(a); }, 1.0f, _timeToFadeIn)
                            .SetTarget(group);
    }
    // Without a run there is nothing to replace, so the new-match button is hidden and the
    // continue button reads as play.
    bool exists = HasExistGame();
    SetActive(_newMatchBtn, exists);
    SetCaption(_continueMatchBtn.Get(), Text(exists ? "mainmenu_continues_game" : "mainmenu_play"));
}

void InfomationPanelView::ShowLoading(bool show) {
    SetActive(_loadingPanel, show);
}

void InfomationPanelView::TellFailure() {
    // Without a view manager the failure goes unannounced.
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowAlertText("mainmenu_request_failed", {}, true);
    }
}

void InfomationPanelView::OnContinuesMatchClick() {
    if (_requestRunning) {
        return;
    }
    ContinueMatch();
}

// The flag and the loading panel are set before the first wait and cleared after the try block, so
// a thrown error releases them too. In that case changed is still false, which leads to the
// failure alert.
engine::Task<void> InfomationPanelView::ContinueMatch() {
    _requestRunning = true;
    ShowLoading(true);
    engine::Task<bool> changing = ChangeGameMode(_isRanking ? RANKED : ARENA);
    bool changed = false;
    try {
        changed = co_await changing;
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    ShowLoading(false);
    _requestRunning = false;
    if (!changed) {
        TellFailure();
        co_return;
    }
    StartGame(_isRanking);
}

void InfomationPanelView::OnNewMatchClick() {
    if (_requestRunning) {
        return;
    }
    // An existing run is not dropped at once: the yes/no buttons replace the main ones, and the
    // texts state the rating difference, or 0 when there is no player. NewMatch then waits for
    // OnYesClick.
    if (HasExistGame()) {
        SetActive(_mainButtonGroup, false);
        SetActive(_yesNoButtonGroup, true);
        auto* players = Players();
        int diff = players && players->Player() ? players->Player()->diffMmr : 0;
        Write(_txtWriterTittle, _tittleText, Text("mainmenu_confirm_resigning_des"));
        Write(_txtWriterDesciption, _descriptionText,
              game::net::EnergyHubText::Format(Text("warning_change_game_mode_description"),
                                               {std::to_string(diff)}));
        return;
    }
    NewMatch();
}

void InfomationPanelView::OnYesClick() {
    if (_requestRunning) {
        return;
    }
    // This goes straight to NewMatch, since going through OnNewMatchClick would only ask the
    // question again.
    NewMatch();
}

void InfomationPanelView::OnNoClick() {
    if (_requestRunning) {
        return;
    }
    Show(_isRanking, true);
}

engine::Task<void> InfomationPanelView::NewMatch() {
    _requestRunning = true;
    // The loading panel stays up over both requests: a second press while the reset runs would reset the
    // run twice and count the match twice.
    ShowLoading(true);
    bool changed = false, reset = false;
    try {
        engine::Task<bool> changing = ChangeGameMode(_isRanking ? RANKED : ARENA);
        changed = co_await changing;
        // The reset is sent only once the mode change has succeeded. If either step fails or
        // throws, reset stays false and the match is neither counted nor started.
        if (changed) {
            engine::Task<bool> resetting = ResetCurrentGameMode();
            reset = co_await resetting;
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    ShowLoading(false);
    _requestRunning = false;
    if (!changed || !reset) {
        TellFailure();
        co_return;
    }
    const std::string& key = GameConstant::PREF_TOTAL_MATCH_NUMBER;
    // A stored 4 makes this match number 5, which is both logged and stored. With nothing stored,
    // the default 1 gives 2.
    int matchNumber = engine::os::Preferences::GetInt(key, 1) + 1;
    engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_START_MATCH,
                                          {{GameConstant::ANALYTICS_MATCH_NUMBER, matchNumber}});
    engine::os::Preferences::SetInt(key, matchNumber);
    StartGame(_isRanking);
}

// The mode is taken by value because a coroutine keeps its own copy of such a parameter, so the
// string outlives the wait. A missing network manager returns false and is reported like a refused
// request.
engine::Task<bool> InfomationPanelView::ChangeGameMode(std::string gameMode) {
    auto* network = ServiceLocator::Get<game::net::NetworkManager>("default");
    if (!network) {
        co_return false;
    }
    engine::Task<bool> request = network->SetGameModeRequest(gameMode);
    co_return co_await request;
}

// It returns false without a network manager, just as ChangeGameMode does, so NewMatch handles
// both alike.
engine::Task<bool> InfomationPanelView::ResetCurrentGameMode() {
    auto* network = ServiceLocator::Get<game::net::NetworkManager>("default");
    if (!network) {
        co_return false;
    }
    engine::Task<bool> request = network->ResetPlayerInfo();
    co_return co_await request;
}

void InfomationPanelView::StartGame(bool isRanking) {
    auto* players = Players();
    auto run = players ? players->PlayerNetwork() : nullptr;
    bool confirmed = false;
    // The confirmation flag counts only when the equipped list exists and is not empty. A ranked
    // run with the flag set but no equipped charms therefore still goes to "CharmsEquipment",
    // while arena goes to "Gameplay" whatever the flag says.
    if (run && run->EquipmentCharms() && !run->EquipmentCharms()->empty() && run->Inventory()) {
        confirmed = run->Inventory()->CharmConfirmed;
    }
    LoadingProgressBar::LoadSceneThroughBar(confirmed || !isRanking ? "Gameplay" : "CharmsEquipment");
}

// This and the next method load their scene directly, without the progress bar, and ignore the
// argument.
void InfomationPanelView::LoadSceneGamePlay(const std::string&) {
    engine::SceneManager::LoadScene("Gameplay");
}

void InfomationPanelView::LoadSceneEquipCharm(const std::string&) {
    engine::SceneManager::LoadScene("CharmsEquipment");
}

// The two groups are switched as opposites, so they are not both visible. Texts are left alone,
// unlike in OnNewMatchClick.
void InfomationPanelView::ShowNewGameGroup(bool isShowing) {
    SetActive(_mainButtonGroup, !isShowing);
    SetActive(_yesNoButtonGroup, isShowing);
}

void InfomationPanelView::Hide() {
    GetGameObject()->SetActive(false);
    // Clearing this lets the next Show rebuild the panel even for the same mode.
    _isShowing = false;
}

void InfomationPanelView::ResetTweener() {
    // The fade is ended before the alpha is zeroed, since a running fade would raise it again.
    _fadeSequence.Kill(true);
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
    }
}

bool InfomationPanelView::IsChangeGameMode() const {
    auto inventory = Inventory();
    std::string mode = inventory ? inventory->GameMode.value_or("") : "";
    if (mode == GameConstant::DEFAULT) {
        return true;
    }
    // With the panel on ranked and the server mode RANKED, true != true gives false: no change is
    // needed. With the panel on arena it gives true.
    return _isRanking != (mode == GameConstant::RANKED);
}

// Only the scene parts and the fade time are visited. The mode, the shown and request flags and
// the fade itself are runtime state and are left out.
void InfomationPanelView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainButtonGroup", _mainButtonGroup);
    visitor.Field("_yesNoButtonGroup", _yesNoButtonGroup);
    visitor.Field("_continueMatchBtn", _continueMatchBtn);
    visitor.Field("_newMatchBtn", _newMatchBtn);
    visitor.Field("_txtWriterTittle", _txtWriterTittle);
    visitor.Field("_txtWriterDesciption", _txtWriterDesciption);
    visitor.Field("_txtWriterRankPoint", _txtWriterRankPoint);
    visitor.Field("_tittleText", _tittleText);
    visitor.Field("_descriptionText", _descriptionText);
    visitor.Field("_rankPointText", _rankPointText);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_timeToFadeIn", _timeToFadeIn);
    visitor.Field("_txtAlert", _txtAlert);
    visitor.Field("_gotoShopBtn", _gotoShopBtn);
    visitor.Field("_loadingPanel", _loadingPanel);
}

} // namespace game::ui
