#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "game/tutorial/ScriptedFightStep.h"
#include "game/ui/NewButton.h"

namespace game::tutorial {

class HandPointHintAnim;

// Freezing and the second fight: the freeze button blinks; freezing shows the fight button, which fights two
// fixed opponents. In the tutorial freezing only changes the deck's look; nothing goes to the server.
class TutorialStep8 : public ScriptedFightStep {
public:
    TutorialStep8();
    void StopBlink();
    void OnFreeze();
    void OnUnFreeze();

    struct Parts {
        game::ui::NewButton* freezeBtn = nullptr;
        game::ui::NewButton* unfreezeBtn = nullptr;
        game::ui::NewButton* fightBtn = nullptr;
        engine::GameObject* shadowBlack = nullptr;
        engine::GameObject* contentShare = nullptr;
        HandPointHintAnim* pointHint = nullptr;
    };
    void SetParts(const Parts& parts);
    game::ui::NewButton* FightButton() const { return _fightBtn.Get(); }
    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFightPressed() override;
    void OnFightStarting() override;
    void OnFightFailed() override;

private:
    engine::Ref<game::ui::NewButton> _freezeBtn;
    engine::Ref<game::ui::NewButton> _unfreezeBtn;
    engine::Ref<game::ui::NewButton> _fightBtn;
    engine::Ref<engine::GameObject> _shadowBlack;
    engine::Ref<engine::GameObject> _contentShare;
    engine::Ref<HandPointHintAnim> _pointHint;
    engine::RoutineHandle _blinkRoutine;
    int _freezeToken = 0;
    int _unfreezeToken = 0;
};

MENAGERIE_TYPE(TutorialStep8, "game::tutorial::TutorialStep8", ScriptedFightStep)

} // namespace game::tutorial
