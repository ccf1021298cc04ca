/*
 * Turns one racer model into the strings of a leaderboard row. Each text is written through Put,
 * which skips a missing one, so a partly wired row still shows the rest.
 */
#include "game/ui/RacerItem.h"

#include <string>

namespace game::ui {

namespace {
void Put(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}
} // namespace

void RacerItem::SetParts(engine::ui::Text* standing, engine::ui::Text* playerName,
                         engine::ui::Text* rankPoint, engine::ui::Text* winRate) {
    _standingTxt = standing;
    _playerNameTxt = playerName;
    _rankPointTxt = rankPoint;
    _winRateTxt = winRate;
}

void RacerItem::SetData(const game::net::Models::RacerModel& racer) {
    Put(_standingTxt, std::to_string(racer.RankIndex));
    // A missing name writes an empty string instead of skipping the text, so a reused row does not
    // keep the previous racer's name.
    Put(_playerNameTxt, racer.PlayerName.value_or(""));
    Put(_rankPointTxt, std::to_string(racer.RankPoint));
    // The value is not scaled, so WinRate has to arrive as a percentage, not as a fraction.
    Put(_winRateTxt, std::to_string(racer.WinRate) + "%");
}

void RacerItem::Reflect(engine::Visitor& visitor) {
    ListItem::Reflect(visitor);
    visitor.Field("_standingTxt", _standingTxt);
    visitor.Field("_playerNameTxt", _playerNameTxt);
    visitor.Field("_rankPointTxt", _rankPointTxt);
    visitor.Field("_winRateTxt", _winRateTxt);
}

} // namespace game::ui
