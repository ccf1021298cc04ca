#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/TextWriterEffect.h"

namespace game::ui {

// The main menu's game-mode panel, from which a match starts: it describes ranked or arena play, shows the
// player's rating for it, and offers to continue the run the server keeps for the mode (or play) and, when
// there is one, to start a new one. Starting tells the server the mode, may reset the run, counts and logs a
// new match and leaves for "Gameplay", or for "CharmsEquipment" when a ranked run must confirm its charms.
// While one of its requests runs the loading panel is up and the buttons take no press.
class InfomationPanelView : public engine::Component {
public:
    void Show(bool isRanking, bool isForce);
    bool HasExistGame() const;
    void OnContinuesMatchClick();
    void OnNewMatchClick();
    void OnYesClick();
    void OnNoClick();
    // Leaves the scene through the transition bar.
    void StartGame(bool isRanking);
    engine::Task<void> NewMatch();
    engine::Task<bool> ChangeGameMode(std::string gameMode);
    engine::Task<bool> ResetCurrentGameMode();
    static void LoadSceneGamePlay(const std::string& hubID);
    static void LoadSceneEquipCharm(const std::string& hubID);
    void ShowNewGameGroup(bool isShowing);
    void Hide();
    void ResetTweener();
    bool IsChangeGameMode() const;

    bool IsShowing() const { return _isShowing; }
    bool IsRanking() const { return _isRanking; }
    bool IsRequestRunning() const { return _requestRunning; }
    engine::ui::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    engine::GameObject* ContinueButton() const { return _continueMatchBtn.Get(); }
    engine::GameObject* NewMatchButton() const { return _newMatchBtn.Get(); }

    // Scene set-up.
    struct Parts {
        engine::GameObject* mainButtonGroup = nullptr;
        engine::GameObject* yesNoButtonGroup = nullptr;
        engine::GameObject* continueMatchBtn = nullptr;
        engine::GameObject* newMatchBtn = nullptr;
        TextWriterEffect* txtWriterTittle = nullptr;
        TextWriterEffect* txtWriterDesciption = nullptr;
        TextWriterEffect* txtWriterRankPoint = nullptr;
        engine::ui::Text* tittleText = nullptr;
        engine::ui::Text* descriptionText = nullptr;
        engine::ui::Text* rankPointText = nullptr;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        float timeToFadeIn = 0.3f;
        engine::GameObject* txtAlert = nullptr;
        engine::GameObject* gotoShopBtn = nullptr;
        engine::GameObject* loadingPanel = nullptr;
    };
    void SetParts(const Parts& parts);

    void Reflect(engine::Visitor& visitor) override;

    static constexpr const char* RANKED = "RANKED";
    static constexpr const char* ARENA = "ARENA";

private:
    engine::Task<void> ContinueMatch();
    void ShowLoading(bool show);
    static void TellFailure();
    static std::string Text(const std::string& key);

    engine::Ref<engine::GameObject> _mainButtonGroup;
    engine::Ref<engine::GameObject> _yesNoButtonGroup;
    engine::Ref<engine::GameObject> _continueMatchBtn;
    engine::Ref<engine::GameObject> _newMatchBtn;
    engine::Ref<TextWriterEffect> _txtWriterTittle;
    engine::Ref<TextWriterEffect> _txtWriterDesciption;
    engine::Ref<TextWriterEffect> _txtWriterRankPoint;
    engine::Ref<engine::ui::Text> _tittleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _rankPointText;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _timeToFadeIn = 0.3f;
    engine::Ref<engine::GameObject> _txtAlert;
    engine::Ref<engine::GameObject> _gotoShopBtn;
    engine::Ref<engine::GameObject> _loadingPanel;
    bool _isRanking = false;
    bool _isShowing = false;
    engine::tween::Tween _fadeSequence;
    // A set-game-mode or reset request is under way: a second press must not send another.
    bool _requestRunning = false;
};

MENAGERIE_TYPE(InfomationPanelView, "game::ui::InfomationPanelView", engine::Component)

} // namespace game::ui
