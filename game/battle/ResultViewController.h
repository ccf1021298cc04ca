#pragma once

#include <memory>

#include "engine/core/Type.h"
#include "game/net/FightModel.h"
#include "game/ui/IResultView.h"
#include "game/ui/ViewBase.h"

namespace game::battle {

// The round result screen, "result_view". So far it keeps the fight, holds the busy flag and plays the win
// or loss sound; the round-won and round-lost views come with the result screens.
class ResultViewController : public game::ui::ViewBase, public game::ui::IResultView {
public:
    void SetDataResult(std::shared_ptr<game::net::FightModel> fightModel) override;
    const std::shared_ptr<game::net::FightModel>& FightData() const { return _fightModel; }

private:
    std::shared_ptr<game::net::FightModel> _fightModel;
};

MENAGERIE_TYPE(ResultViewController, "game::battle::ResultViewController", game::ui::ViewBase)

} // namespace game::battle
