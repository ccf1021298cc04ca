/*
 * A list row that keeps references to its four texts but no racer data: SetData writes straight
 * into the texts. The references come from SetParts or through the visitor in Reflect.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/Text.h"
#include "game/net/Models/RacerModel.h"

namespace game::ui {

// One leaderboard row: standing, name, rank points and win rate.
class RacerItem : public engine::ui::ListItem {
public:
    // Needs the texts to be set beforehand. Since the model is not kept, values passed earlier are
    // not filled in when SetParts is called later.
    void SetData(const game::net::Models::RacerModel& racer);

    // Scene set-up.
    void SetParts(engine::ui::Text* standing, engine::ui::Text* playerName, engine::ui::Text* rankPoint,
                  engine::ui::Text* winRate);
    // These getters give null while the text is unset, so callers have to test the result.
    engine::ui::Text* StandingText() const { return _standingTxt.Get(); }
    engine::ui::Text* PlayerNameText() const { return _playerNameTxt.Get(); }
    engine::ui::Text* RankPointText() const { return _rankPointTxt.Get(); }
    engine::ui::Text* WinRateText() const { return _winRateTxt.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _standingTxt;
    engine::Ref<engine::ui::Text> _playerNameTxt;
    engine::Ref<engine::ui::Text> _rankPointTxt;
    engine::Ref<engine::ui::Text> _winRateTxt;
};

MENAGERIE_TYPE(RacerItem, "game::ui::RacerItem", engine::ui::ListItem)

} // namespace game::ui
