#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/tutorial/ScriptedFightStep.h"
#include "game/ui/NewButton.h"

namespace game::tutorial {

class HandPointHintAnim;

// The re-roll and the third fight: each re-roll costs one tutorial mana and replaces the cards with pets of
// the tutorial's tier; every re-roll, purchase or merge shows the go button, which fights two fixed
// opponents. The go button shows after a re-roll that did not come back too, since that one cost mana as
// well: the player always has a way on.
class TutorialStep10 : public ScriptedFightStep {
public:
    TutorialStep10();
    void StopBlink();
    void OnReRoll();
    void OnBuyPet(const std::string& petName);
    void OnMergePet(const std::string& petName);

    struct Parts {
        game::ui::NewButton* rerollBtn = nullptr;
        game::ui::NewButton* goBtn = nullptr;
        game::ui::NewButton* freezeBtn = nullptr;
        game::ui::NewButton* unfreezeBtn = nullptr;
        engine::ui::Text* rollCost = nullptr;
        HandPointHintAnim* pointHint = nullptr;
    };
    void SetParts(const Parts& parts);
    game::ui::NewButton* GoButton() const { return _goBtn.Get(); }
    bool IsRerolling() const { return _isRerolling; }
    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void HideHint() override;
    void OnFightFailed() override;

private:
    engine::Task<> ReRollFlow();
    void ShowGoButton();

    engine::Ref<game::ui::NewButton> _rerollBtn;
    engine::Ref<game::ui::NewButton> _goBtn;
    engine::Ref<game::ui::NewButton> _freezeBtn;
    engine::Ref<game::ui::NewButton> _unfreezeBtn;
    engine::Ref<engine::ui::Text> _rollCost;
    engine::Ref<HandPointHintAnim> _pointHint;
    bool _rerolledOnceTime = false;
    engine::RoutineHandle _blinkRoutine;
    int _rerollToken = 0;
    // One re-roll request at a time.
    bool _isRerolling = false;
};

MENAGERIE_TYPE(TutorialStep10, "game::tutorial::TutorialStep10", ScriptedFightStep)

} // namespace game::tutorial
