/*
 * Drives one showing of a round panel through two flags: _isFading decides whether a tap starts
 * the fade-out or ends the panel at once, and _continued blocks everything after the first end.
 * OnEnable resets the showing, OnPointerClick leads to Finish directly or through the fade-out,
 * and Finish alone raises the event.
 */
#include "game/battle/RoundResultPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/battle/ScreenServices.h"

namespace game::battle {

void RoundResultPanel::SetPanelParts(engine::ui::CanvasGroup* canvasGroup, BattleRewardStepController* track,
                                     float fadeTime) {
    _canvasGroup = canvasGroup;
    _battleRewardStepController = track;
    _fadeTime = fadeTime;
}

void RoundResultPanel::FillTrack(bool isWin, const game::net::ModelList<game::net::BattleStepDetail>& data,
                                 int currentCup, int maxCup) {
    if (ScreenServices::IsTutorial()) {
        return;
    }
    if (auto* track = _battleRewardStepController.Get()) {
        track->SetData(isWin, data, currentCup, maxCup);
    }
}

// The previous fade is killed first, so two never pull the alpha at once. The flag is not cleared
// here: the callback in OnEnable or Finish does that.
engine::tween::Tween RoundResultPanel::FadeTo(float alpha) {
    _isFading = true;
    _fade.Kill();
    _fade = engine::tween::Fade(_canvasGroup.Get(), alpha, _fadeTime);
    return _fade;
}

engine::tween::Tween RoundResultPanel::FadeIn() {
    return FadeTo(1);
}

engine::tween::Tween RoundResultPanel::FadeOut() {
    return FadeTo(0);
}

void RoundResultPanel::OnEnable() {
    _continued = false;
    OnAppear();
    engine::Ref<RoundResultPanel> self(this);
    FadeIn().OnComplete([self] {
        if (self) {
            self->_isFading = false;
        }
    });
    if (!ScreenServices::IsTutorial()) {
        if (auto* track = _battleRewardStepController.Get()) {
            track->Show();
        }
    }
}

void RoundResultPanel::OnPointerClick(engine::ui::PointerEventData&) {
    if (_continued) {
        return;
    }
    // For example, a second tap 0.3 s into a fade-out of 1 s lands here and skips the remaining
    // 0.7 s.
    if (_isFading) {
        // A fade in or out under way: the panel ends now, and the running fade must not bring it back.
        _fade.Kill();
        Finish();
        return;
    }
    if (!ScreenServices::IsTutorial()) {
        if (auto* track = _battleRewardStepController.Get()) {
            track->Hide();
        }
    }
    engine::Ref<RoundResultPanel> self(this);
    FadeOut().OnComplete([self] {
        if (self && !self->_continued) {
            self->Finish();
        }
    });
}

void RoundResultPanel::Finish() {
    // Set before anything else, so that a tap or a late fade callback cannot end the showing
    // twice.
    _continued = true;
    GetGameObject()->SetActive(false);
    if (auto* group = _canvasGroup.Get()) {
        // The next fade-in starts from transparent even when this showing was cut short.
        group->SetAlpha(0);
    }
    // Listeners run when the panel is already hidden.
    OnContinueClick.Invoke();
    _isFading = false;
}

void RoundResultPanel::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_fadeTime", _fadeTime);
    visitor.Field("_battleRewardStepController", _battleRewardStepController);
}

} // namespace game::battle
