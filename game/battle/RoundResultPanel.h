#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "game/battle/BattleRewardStepController.h"

namespace game::battle {

// What the round-won and round-lost panels share: each showing fades the panel in and brings its cup track
// into view (not in the tutorial); a tap fades it out, or ends it at once while a fade runs; either way
// OnContinueClick is raised exactly once per showing.
class RoundResultPanel : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Event<> OnContinueClick;

    engine::tween::Tween FadeIn();
    engine::tween::Tween FadeOut();
    bool IsFading() const { return _isFading; }

    // Scene set-up.
    void SetPanelParts(engine::ui::CanvasGroup* canvasGroup, BattleRewardStepController* track,
                       float fadeTime = 1);
    BattleRewardStepController* Track() const { return _battleRewardStepController.Get(); }
    engine::ui::CanvasGroup* Group() const { return _canvasGroup.Get(); }

    void OnEnable() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

protected:
    // Runs first in each showing (the won panel's effect).
    virtual void OnAppear() {}
    // Fills the track, except in the tutorial.
    void FillTrack(bool isWin, const game::net::ModelList<game::net::BattleStepDetail>& data, int currentCup,
                   int maxCup);

private:
    engine::tween::Tween FadeTo(float alpha);
    void Finish();

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _fadeTime = 1;
    engine::Ref<BattleRewardStepController> _battleRewardStepController;
    bool _isFading = false;
    // Set by the first end of a showing; a fade-out still running afterwards ends nothing more.
    bool _continued = false;
    engine::tween::Tween _fade;
};

MENAGERIE_TYPE(RoundResultPanel, "game::battle::RoundResultPanel", engine::Component)

} // namespace game::battle
