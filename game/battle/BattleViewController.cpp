#include "game/battle/BattleViewController.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/os/Preferences.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Input.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleManager.h"
#include "game/battle/IShopPhase.h"
#include "game/battle/ResultViewController.h"
#include "game/battle/ScreenServices.h"
#include "game/net/PlayerData.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

using engine::services::Analytics;
using engine::services::AnalyticsParameter;
using engine::ui::Input;
using engine::ui::KeyCode;
using game::ui::GameConstant;

namespace {

constexpr int RoundEventSlots = 5;

BattleManager* Battle() {
    return ScreenServices::Battle();
}

std::shared_ptr<game::net::PlayerData> Run() {
    return ScreenServices::Run();
}

const game::net::Models::InventoryModel* InventoryOf(const std::shared_ptr<game::net::PlayerData>& run) {
    return run && run->Inventory() ? run->Inventory().get() : nullptr;
}

int Current(const std::shared_ptr<game::net::Models::ValueModel>& value) {
    return value ? value->Current : 0;
}

// The five run values every round event ends with.
void AppendRunValues(std::vector<AnalyticsParameter>& params, const game::net::Models::InventoryModel& inv) {
    params.emplace_back(GameConstant::ANALYTICS_MATCH_NUMBER,
                        engine::os::Preferences::GetInt(GameConstant::PREF_TOTAL_MATCH_NUMBER, 0));
    params.emplace_back(GameConstant::ANALYTICS_ROUND_NUMBER, inv.Round);
    params.emplace_back(GameConstant::ANALYTICS_PLAYER_HEALTH, Current(inv.Health));
    params.emplace_back(GameConstant::ANALYTICS_PLAYER_SCORE, Current(inv.CupWon));
    params.emplace_back(GameConstant::ANALYTICS_PLAYER_MANA, inv.Mana);
}

// Per pet of the list, numbered from 1: its tag, tier and (with exp) its level with the share of the next
// one, in single precision; then, for each number from the last slot down to the first the list left unused,
// the same names with empty texts.
void AppendPetSlots(std::vector<AnalyticsParameter>& params,
                    const game::net::ModelList<game::net::Models::PetModel>& pets, const std::string& prefix,
                    bool withExp) {
    int n = 0;
    if (pets) {
        for (const auto& pet : *pets) {
            if (!pet) {
                continue;
            }
            std::string name = prefix + std::to_string(++n);
            params.emplace_back(name + "_tag", pet->PetTag.value_or(""));
            params.emplace_back(name + "_tier", pet->Tier);
            if (withExp) {
                float exp = static_cast<float>(pet->Level);
                if (pet->Experience && pet->Experience->Max != 0) { // a maximum of 0 is no share at all
                    exp += static_cast<float>(pet->Experience->Current) /
                           static_cast<float>(pet->Experience->Max);
                }
                params.emplace_back(name + "_exp", static_cast<double>(exp));
            }
        }
    }
    for (int i = RoundEventSlots; i > n; --i) {
        std::string name = prefix + std::to_string(i);
        params.emplace_back(name + "_tag", "");
        params.emplace_back(name + "_tier", "");
        if (withExp) {
            params.emplace_back(name + "_exp", "");
        }
    }
}

// Sends the event its builder fills from the run; a failure is logged and only that event is lost.
void TrackRunEvent(
    const std::string& event,
    const std::function<void(const game::net::PlayerData&, const game::net::Models::InventoryModel&,
                             std::vector<AnalyticsParameter>&)>& build) {
    try {
        auto run = Run();
        const game::net::Models::InventoryModel* inv = InventoryOf(run);
        if (!inv) {
            throw std::runtime_error("no run state");
        }
        std::vector<AnalyticsParameter> params;
        build(*run, *inv, params);
        Analytics::LogEvent(event, params);
    } catch (const std::exception& e) {
        engine::Log::Error("The \"" + event + "\" event could not be built: " + e.what());
    }
}

} // namespace

void BattleViewController::SetParts(const Parts& parts) {
    _healthTxt = parts.healthTxt;
    _wonRoundTxt = parts.wonRoundTxt;
    _currentRoundTxt = parts.currentRoundTxt;
    _nextStepToggle = parts.nextStepToggle;
    _autoplayToggle = parts.autoplayToggle;
    _speedToggle = parts.speedToggle;
    _devHelpPanel = parts.devHelpPanel;
    _battleBg = parts.battleBg;
    _goHomeBtn = parts.goHomeBtn;
    _alertDialog = parts.alertDialog;
}

void BattleViewController::Show() {
    ViewBase::Show();
    if (auto* bg = _battleBg.Get()) {
        bg->SetActive(true);
    }
}

void BattleViewController::Close() {
    ViewBase::Close();
    if (auto* bg = _battleBg.Get()) {
        bg->SetActive(false);
    }
}

void BattleViewController::SetToggleLooks() {
    BattleManager* battle = Battle();
    if (auto* toggle = _autoplayToggle.Get()) {
        toggle->SetActive(battle && battle->IsAutoPlay());
    }
    if (auto* toggle = _nextStepToggle.Get()) {
        toggle->SetActive(true);
    }
    if (auto* toggle = _speedToggle.Get()) {
        toggle->SetActive(battle && battle->IsFastSpeed());
    }
}

void BattleViewController::OnEnable() {
    ViewBase::OnEnable();
    SetToggleLooks();
    if (auto* home = _goHomeBtn.Get()) {
        home->SetActive(_isReplayMode);
    }
}

void BattleViewController::Start() {
    ViewBase::Start();
    if (BattleManager* battle = Battle()) {
        battle->SetAutoPlay(true);
    }
    SetToggleLooks();
}

void BattleViewController::SetReplayMode(bool value) {
    _isReplayMode = value;
    if (auto* home = _goHomeBtn.Get()) {
        home->SetActive(value && GetGameObject()->ActiveInHierarchy());
    }
}

void BattleViewController::Update() {
    if (Input::GetKeyDown(KeyCode::F)) {
        if (auto* panel = _devHelpPanel.Get()) {
            panel->SetActive(!panel->ActiveSelf());
        }
    }
    if (!Input::GetKeyDown(KeyCode::Escape)) {
        return;
    }
    if (_isReplayMode) {
        Input::ResetInputAxes();
        OnLeaveReplay();
        return;
    }
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    bool busy = views && views->IsPendingShowView();
    BattleManager* battle = Battle();
    if ((battle && (battle->IsEndBattle() || battle->IsCutShort())) || busy) {
        return;
    }
    Pause();
}

void BattleViewController::OnLeaveReplay() {
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    // Leaving from under a popup, the result screen or the bar would strand what they hold.
    if (!_isReplayMode || _isReturning || (views && views->IsPendingShowView())) {
        return;
    }
    _isReplayMode = false;
    OnBackToShopView();
}

game::ui::AlertDialog* BattleViewController::PauseDialog() const {
    if (auto* dialog = _alertDialog.Get()) {
        return dialog;
    }
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    return views ? views->GetAlertDialog() : nullptr;
}

void BattleViewController::Pause() {
    if (BattleManager* battle = Battle()) {
        battle->SetAutoPlay(false);
    }
    if (auto* toggle = _autoplayToggle.Get()) {
        toggle->SetActive(false);
    }
    game::ui::AlertDialog* dialog = PauseDialog();
    if (!dialog) {
        return;
    }
    // The dialog's close clears the flag; until then Escape and taps elsewhere wait.
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->SetPendingShowViewStatus(true);
    }
    engine::Ref<BattleViewController> self(this);
    dialog->Show(
        game::ui::LanguageManager::GetResourceByKey("shopscreen_pause_battle"),
        [self] {
            if (self) {
                self->OnAutoPlay();
            }
        },
        false);
}

engine::Task<> BattleViewController::ReloadView(bool recall) {
    if (recall) {
        if (IShopPhase* shop = ScreenServices::ShopPhase()) {
            co_await shop->GetPlayerData();
        }
    }
    const game::net::Models::InventoryModel* inv = InventoryOf(Run());
    if (!inv) {
        co_return;
    }
    if (auto* text = _healthTxt.Get()) {
        text->SetText(std::to_string(Current(inv->Health)));
    }
    if (auto* text = _wonRoundTxt.Get()) {
        text->SetText(std::to_string(Current(inv->CupWon)) + " / " +
                      std::to_string(inv->CupWon ? inv->CupWon->Max : 0));
    }
    if (auto* text = _currentRoundTxt.Get()) {
        text->SetText(std::to_string(inv->Round));
    }
}

void BattleViewController::SetNextStepSprite(bool isPlaying) {
    if (auto* toggle = _nextStepToggle.Get()) {
        toggle->SetActive(!isPlaying);
    }
}

void BattleViewController::OnNextStep() {
    if (BattleManager* battle = Battle()) {
        battle->NextStep();
    }
}

void BattleViewController::OnAutoPlay() {
    BattleManager* battle = Battle();
    if (!battle) {
        return;
    }
    bool wasOn = battle->IsAutoPlay();
    Analytics::LogEvent(wasOn ? GameConstant::ANALYTICS_AUTOPLAY_OFF : GameConstant::ANALYTICS_AUTOPLAY_ON);
    battle->SetAutoPlay(!wasOn);
    if (auto* toggle = _autoplayToggle.Get()) {
        toggle->SetActive(!wasOn);
    }
}

void BattleViewController::OnChangeSpeed() {
    BattleManager* battle = Battle();
    if (!battle) {
        return;
    }
    bool wasFast = battle->IsFastSpeed();
    Analytics::LogEvent(wasFast ? GameConstant::ANALYTICS_FASTFORWARD_OFF
                                : GameConstant::ANALYTICS_FASTFORWARD_ON);
    battle->SetFastSpeed(!wasFast);
}

void BattleViewController::OnShowSettingView() {
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->ShowSettingView();
    }
    BattleManager* battle = Battle();
    if (battle) {
        battle->SetAutoPlay(false);
    }
    if (auto* toggle = _autoplayToggle.Get()) {
        toggle->SetActive(battle && battle->IsAutoPlay());
    }
}

void BattleViewController::OnUnfinishedFight() {
    if (_isReturning) {
        return;
    }
    _isUnfinished = true;
    OnBackToShopView();
}

void BattleViewController::OnBackToShopView() {
    if (_isReturning) {
        return; // one way back at a time: a second would restart the bar and the tutorial's step
    }
    _isReturning = true;
    // Every return ends a replay: the next real fight must not take Escape as the way out.
    SetReplayMode(false);
    RunBackToShop();
}

engine::Task<> BattleViewController::RunBackToShop() {
    auto* bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
    engine::Ref<BattleViewController> self(this);
    if (bar) {
        bar->GetGameObject()->SetActive(true);
        bar->StartRun([self](const std::string& hubId) {
            if (self) {
                self->BackToShopView(hubId);
            }
        });
        bar->SetProgressValue({}, 0.9f);
    }
    IShopPhase* shop = ScreenServices::ShopPhase();
    _refreshFailed = false;
    if (shop && shop->IsTutorial()) {
        shop->ShowLineUp();
        shop->PlayNextPendingStep();
    } else {
        // The run is refreshed here rather than by the shop's reload, so that a failure can be told once the
        // shop is back. A failed refresh still redraws the shop from what the session holds.
        if (shop) {
            bool refreshed = co_await shop->GetPlayerData();
            if (!self) {
                co_return;
            }
            _refreshFailed = !refreshed;
        }
        // Without a result to say so, only the refreshed run tells whether the unfinished fight ended it.
        if (_isUnfinished && !_refreshFailed) {
            auto run = Run();
            BattleManager* battle = Battle();
            _runSummary =
                run ? ResultViewController::EndedRunSummary(battle ? battle->LastFightData() : nullptr, *run)
                    : nullptr;
        }
        if (_runSummary) {
            engine::Log::Warning("The run ended with a fight that could not be shown");
        } else if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
            co_await views->ReloadShopView(false);
        }
    }
    if (!self) {
        co_return;
    }
    bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
    if (bar) {
        bar->SetProgressValue({}, 1.0f);
    }
    if (BattleManager* after = Battle(); after && !_runSummary) {
        after->ResetBattleData(); // the summary opens over the board, as after a result
    }
    if (!bar) {
        BackToShopView({});
    }
}

void BattleViewController::BackToShopView(const std::string&) {
    bool unfinished = std::exchange(_isUnfinished, false);
    if (auto summary = std::exchange(_runSummary, nullptr)) {
        // The run is over: no shop to go back to. The screen stays under the summary until the scene goes.
        if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
            views->StartRoutine(ShowRunSummary(std::move(summary)));
        }
        return;
    }
    IShopPhase* shop = ScreenServices::ShopPhase();
    if (!shop || !shop->IsTutorial()) {
        TrackStartRoundEvent();
        TrackShopPhaseEvent();
        TrackShopFillEvent();
        if (shop) {
            // Without a fresh run the session's line-up and shop list may be older than what the shop shows
            // (the purchases before the fight); the shop keeps its own then.
            if (!_refreshFailed) {
                shop->RebuildLineUpAndDeck();
            }
            shop->ShowLineUp();
        }
        if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
            views->ShowTransactionScreen();
        }
    }
    _isReturning = false;
    Close();
    if (game::ui::ViewManager* views = game::ui::ViewManager::Instance()) {
        views->ShowViewByName("shop_view");
        bool refreshFailed = std::exchange(_refreshFailed, false);
        if (refreshFailed) {
            // The shop shows the run as it was before the fight; the player's next action brings it up to
            // date.
            engine::Log::Warning("The run could not be refreshed after the fight");
        }
        if (unfinished || refreshFailed) {
            views->StartRoutine(TellAfterRoundStart(unfinished, refreshFailed));
        }
    }
}

engine::Routine BattleViewController::TellAfterRoundStart(bool unfinished, bool refreshFailed) {
    // After the round-start card: it clears the busy flag as it goes, which would unblock the shop under the
    // message.
    co_await engine::WaitUntil([] {
        game::ui::ViewManager* views = game::ui::ViewManager::Instance();
        engine::GameObject* card = views ? views->TransactionScreen() : nullptr;
        return !card || !card->ActiveSelf();
    });
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    if (!views) {
        co_return;
    }
    if (!unfinished) {
        views->ShowAlertText(RefreshFailedTextKey);
        co_return;
    }
    // One message after the other: the fight first, then why the shop may be behind.
    views->ShowAlertText(UnfinishedFightTextKey, [refreshFailed] {
        game::ui::ViewManager* after = game::ui::ViewManager::Instance();
        if (after && refreshFailed) {
            after->ShowAlertText(RefreshFailedTextKey);
        }
    });
}

engine::Routine BattleViewController::ShowRunSummary(std::shared_ptr<game::net::FightModel> summary) {
    // After the bar has gone: it clears the busy flag as it hides, which would unblock the board under the
    // message.
    co_await engine::WaitUntil([] {
        auto* bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
        return !bar || !bar->GetGameObject()->ActiveSelf();
    });
    game::ui::ViewManager* views = game::ui::ViewManager::Instance();
    if (!views) {
        co_return;
    }
    // The summary follows the message; it holds the busy flag from then on, as after a result.
    views->ShowAlertText(UnfinishedFightTextKey, [summary] {
        game::ui::ViewManager* after = game::ui::ViewManager::Instance();
        if (auto* result = after ? after->GetViewByName<ResultViewController>("result_view") : nullptr) {
            result->ShowRunSummary(summary);
        } else {
            engine::Log::Error("The scene has no result screen for the run's summary; going home");
            game::ui::LoadingProgressBar::LoadSceneThroughBar("MainMenu");
        }
    });
}

void BattleViewController::TrackStartRoundEvent() {
    TrackRunEvent(GameConstant::ANALYTICS_START_ROUND, [](const auto& run, const auto& inv, auto& params) {
        AppendPetSlots(params, run.Formations(), "pet_", true);
        AppendRunValues(params, inv);
    });
}

void BattleViewController::TrackShopPhaseEvent() {
    TrackRunEvent(GameConstant::ANALYTICS_SHOP_PHASE, [](const auto& run, const auto& inv, auto& params) {
        bool frozen = false;
        if (run.ShopList()) {
            for (const auto& pet : *run.ShopList()) {
                frozen = frozen || (pet && pet->Frozen);
            }
        }
        AppendRunValues(params, inv);
        params.emplace_back(GameConstant::ANALYTICS_WAS_FROZEN, frozen ? "True" : "False");
    });
}

void BattleViewController::TrackShopFillEvent() {
    TrackRunEvent(GameConstant::ANALYTICS_SHOP_FILL, [](const auto& run, const auto& inv, auto& params) {
        AppendPetSlots(params, run.ShopList(), "shop_", false);
        params.emplace_back(GameConstant::ANALYTICS_SHOP_FILL_SOURCE, "roundstart");
        params.emplace_back(GameConstant::ANALYTICS_SHOP_TIER, inv.RollTier);
    });
}

void BattleViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_healthTxt", _healthTxt);
    visitor.Field("_wonRoundTxt", _wonRoundTxt);
    visitor.Field("_currentRoundTxt", _currentRoundTxt);
    visitor.Field("_nextStepToggle", _nextStepToggle);
    visitor.Field("_autoplayToggle", _autoplayToggle);
    visitor.Field("_speedToggle", _speedToggle);
    visitor.Field("_devHelpPanel", _devHelpPanel);
    visitor.Field("_battleBg", _battleBg);
    visitor.Field("_goHomeBtn", _goHomeBtn);
    visitor.Field("_alertDialog", _alertDialog);
    visitor.Field("_isReplayMode", _isReplayMode);
}

} // namespace game::battle
