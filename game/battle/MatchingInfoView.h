/*
 * Declares the versus screen's component, its widget set and its timings. SetParts and SetTiming
 * come first, then Show starts the whole sequence; the other steps are public but normally follow
 * from Show and from a tap. The widgets are handed over as plain pointers and kept as references
 * that can be tested later.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/net/FightModel.h"
#include "game/ui/IMatchingInfoView.h"

using ShowPreFightComplete = std::function<void()>;

// The versus screen between the shop and the battle: both players' names, avatars and rank points in a fixed
// fade-and-grow sequence that a tap skips; then it hides itself and hands over. It holds the busy flag while
// shown. None of its durations follows the battle speed.
class MatchingInfoView : public engine::Component,
                         public engine::ui::IPointerClickHandler,
                         public game::ui::IMatchingInfoView {
public:
    // The fight may be null; the screen then runs with empty names and 0 points. The callback may
    // be empty too.
    void Show(std::shared_ptr<game::net::FightModel> fightModel, ShowPreFightComplete onComplete) override;
    void SetAvatar(const std::string& playerAvatarName, const std::string& enemyAvatarName);
    // Starts from the reset state and runs through to HideMatchMaking by itself.
    void StartMove();
    void ResetPos();
    // Last stage of the chain: fades out, deactivates the object, runs the callback and lowers the
    // busy flag.
    void HideMatchMaking();
    // Works once per showing; further calls are ignored until Show clears the flag.
    void OnSkipMove();
    // Started by Show as a routine of this component.
    engine::Routine DisableHoverMouse();

    void OnPointerClick(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    struct Parts {
        // The images take the pictures, while the two avatar transforms below are what grows; they
        // can be different objects.
        engine::ui::RawImage* playerAvatar = nullptr;
        engine::ui::RawImage* enemyAvatar = nullptr;
        engine::ui::Text* playerName = nullptr;
        engine::ui::Text* enemyName = nullptr;
        engine::ui::Text* playerRankPoint = nullptr;
        engine::ui::Text* enemyRankPoint = nullptr;
        engine::Transform* playerAvatarTrans = nullptr;
        engine::Transform* oppAvatarTrans = nullptr;
        // The info groups fade one side each, the main group the whole screen.
        engine::ui::CanvasGroup* playerInfoGroup = nullptr;
        engine::ui::CanvasGroup* oppInfoGroup = nullptr;
        engine::ui::CanvasGroup* mainGroup = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetTiming(float animationDuration, float timeToFadeIn, float timeToFadeOut,
                   engine::tween::Ease ease);
    float AnimationDuration() const { return _animationDuration; }
    float TimeToFadeIn() const { return _timeToFadeIn; }
    float TimeToFadeOut() const { return _timeToFadeOut; }
    bool IsSkipping() const { return _isSkipping; }
    engine::ui::RawImage* PlayerAvatar() const { return _playerAvatar.Get(); }
    engine::ui::RawImage* EnemyAvatar() const { return _enemyAvatar.Get(); }
    engine::ui::Text* PlayerName() const { return _playerName.Get(); }
    engine::ui::Text* EnemyName() const { return _enemyName.Get(); }
    engine::ui::Text* PlayerRankPoint() const { return _playerRankPoint.Get(); }
    engine::ui::Text* EnemyRankPoint() const { return _enemyRankPoint.Get(); }
    engine::ui::CanvasGroup* MainGroup() const { return _mainGroup.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    // Runs one side's stage and calls the given function when its info has faded in.
    void ShowSide(engine::Transform* avatar, engine::ui::CanvasGroup* info, std::function<void()> then);
    // Static, so a tween callback can still use it after the view is gone.
    static void SetBusy(bool busy);

    engine::Ref<engine::ui::RawImage> _playerAvatar;
    engine::Ref<engine::ui::RawImage> _enemyAvatar;
    engine::Ref<engine::ui::Text> _playerName;
    engine::Ref<engine::ui::Text> _enemyName;
    engine::Ref<engine::ui::Text> _playerRankPoint;
    engine::Ref<engine::ui::Text> _enemyRankPoint;
    engine::Ref<engine::Transform> _playerAvatarTrans;
    engine::Ref<engine::Transform> _oppAvatarTrans;
    engine::Ref<engine::ui::CanvasGroup> _playerInfoGroup;
    engine::Ref<engine::ui::CanvasGroup> _oppInfoGroup;
    engine::Ref<engine::ui::CanvasGroup> _mainGroup;
    // Avatar growth time; the info fade is derived from it as 1.5 times this value.
    float _animationDuration = 0.4f;
    float _timeToFadeIn = 0.3f;
    float _timeToFadeOut = 0.3f;
    engine::tween::Ease _moveEaseType = engine::tween::Ease::OutBack;
    // Kept from Show until the closing fade ends, and not cleared after the call.
    ShowPreFightComplete _onComplete;
    // Blocks a second skip within one showing.
    bool _isSkipping = false;
};

MENAGERIE_TYPE(MatchingInfoView, "MatchingInfoView", engine::Component)
