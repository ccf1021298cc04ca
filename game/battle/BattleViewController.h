#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/net/FightModel.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/IBattleView.h"
#include "game/ui/NewToggle.h"
#include "game/ui/ViewBase.h"

namespace game::battle {

class BattleManager;

// The battle screen, "battle_view", over the board while a fight plays: the run's health, cups and round,
// the next-step, auto-play and speed controls, the pause on Escape, the settings, and the way back from a
// finished fight to the next shop phase. The first fight of a scene plays by itself; later ones start in
// the mode the player left. A replay of the last fight runs in replay mode, where Escape leaves it.
class BattleViewController : public game::ui::ViewBase, public game::ui::IBattleView {
public:
    void Show() override;
    void Close() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    engine::Task<> ReloadView(bool recall) override;
    void SetNextStepSprite(bool isPlaying) override;
    void OnAutoPlay() override;

    void OnNextStep();
    void OnChangeSpeed();
    void OnShowSettingView();
    void OnClosePauseUI() {}
    // The way out of a replay (Escape, or the control shown only in replay mode): back to the shop, not
    // while a popup, the result screen or the bar holds the busy flag.
    void OnLeaveReplay();
    // The way back after a fight: the transition bar, the shop's reload (or the tutorial's next step), the
    // board's reset; the bar's completion is BackToShopView.
    void OnBackToShopView();
    void BackToShopView(const std::string& hubId);
    // The fight's turns ran out before the round's end: the same way back, with the run refreshed, to the
    // next shop round or, when the refreshed run is over, to its summary; the player is told either way.
    void OnUnfinishedFight();

    void TrackStartRoundEvent();
    void TrackShopPhaseEvent();
    void TrackShopFillEvent();

    bool IsReplayMode() const { return _isReplayMode; }
    void SetReplayMode(bool value);
    // The way back is under way, from its start until the shop shows.
    bool IsReturning() const { return _isReturning; }

    // Told in the shop when the run could not be refreshed after a fight.
    static constexpr const char* RefreshFailedTextKey = "battlescreen_refresh_failed";
    // Told when a fight could not be played to its end.
    static constexpr const char* UnfinishedFightTextKey = "battlescreen_fight_unfinished";

    // Scene set-up.
    struct Parts {
        engine::ui::Text* healthTxt = nullptr;
        engine::ui::Text* wonRoundTxt = nullptr;
        engine::ui::Text* currentRoundTxt = nullptr;
        game::ui::NewToggle* nextStepToggle = nullptr;
        game::ui::NewToggle* autoplayToggle = nullptr;
        game::ui::NewToggle* speedToggle = nullptr;
        engine::GameObject* devHelpPanel = nullptr;
        engine::GameObject* battleBg = nullptr;
        engine::GameObject* goHomeBtn = nullptr;
        game::ui::AlertDialog* alertDialog = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetNextStepToggle(game::ui::NewToggle* toggle) { _nextStepToggle = toggle; }
    void SetBattleBackground(engine::GameObject* battleBg) { _battleBg = battleBg; }
    void SetAlertDialog(game::ui::AlertDialog* dialog) { _alertDialog = dialog; }
    engine::GameObject* GoHomeButton() const { return _goHomeBtn.Get(); }
    engine::GameObject* DevHelpPanel() const { return _devHelpPanel.Get(); }
    game::ui::NewToggle* AutoplayToggle() const { return _autoplayToggle.Get(); }
    game::ui::NewToggle* SpeedToggle() const { return _speedToggle.Get(); }
    game::ui::NewToggle* NextStepToggle() const { return _nextStepToggle.Get(); }
    engine::ui::Text* HealthText() const { return _healthTxt.Get(); }
    engine::ui::Text* CupsText() const { return _wonRoundTxt.Get(); }
    engine::ui::Text* RoundText() const { return _currentRoundTxt.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Task<> RunBackToShop();
    // Started on the view manager, which outlives this screen's closing.
    static engine::Routine TellAfterRoundStart(bool unfinished, bool refreshFailed);
    static engine::Routine ShowRunSummary(std::shared_ptr<game::net::FightModel> summary);
    void SetToggleLooks();
    void Pause();
    game::ui::AlertDialog* PauseDialog() const;

    engine::Ref<engine::ui::Text> _healthTxt;
    engine::Ref<engine::ui::Text> _wonRoundTxt;
    engine::Ref<engine::ui::Text> _currentRoundTxt;
    engine::Ref<game::ui::NewToggle> _nextStepToggle;
    engine::Ref<game::ui::NewToggle> _autoplayToggle;
    engine::Ref<game::ui::NewToggle> _speedToggle;
    engine::Ref<engine::GameObject> _devHelpPanel;
    engine::Ref<engine::GameObject> _battleBg;
    engine::Ref<engine::GameObject> _goHomeBtn;
    engine::Ref<game::ui::AlertDialog> _alertDialog;
    bool _isReplayMode = false;
    bool _isReturning = false;
    // The run's refresh on the way back failed; told once the shop shows.
    bool _refreshFailed = false;
    // The way back is for a fight that could not be played to its end.
    bool _isUnfinished = false;
    // That fight's run turned out to be over: the summary to show instead of the shop.
    std::shared_ptr<game::net::FightModel> _runSummary;
};

MENAGERIE_TYPE(BattleViewController, "game::battle::BattleViewController", game::ui::ViewBase)

} // namespace game::battle
