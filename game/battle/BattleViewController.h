#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "game/ui/IBattleView.h"
#include "game/ui/NewToggle.h"
#include "game/ui/ViewBase.h"

namespace game::battle {

// The battle screen, "battle_view". So far it drives its next-step control; the run's numbers and the
// playback controls come with the playback.
class BattleViewController : public game::ui::ViewBase, public game::ui::IBattleView {
public:
    engine::Task<> ReloadView(bool recall) override;
    void SetNextStepSprite(bool isPlaying) override;

    bool IsReplayMode() const { return _isReplayMode; }
    void SetReplayMode(bool value) { _isReplayMode = value; }

    void SetNextStepToggle(game::ui::NewToggle* toggle) { _nextStepToggle = toggle; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<game::ui::NewToggle> _nextStepToggle;
    bool _isReplayMode = false;
};

MENAGERIE_TYPE(BattleViewController, "game::battle::BattleViewController", game::ui::ViewBase)

} // namespace game::battle
