#pragma once

#include "framework/core/VirtualItem.h"

namespace game::shop {

// A score rank of the result screens; its icon is the item's icon.
class ScoreRankData : public framework::core::VirtualItem {};

MENAGERIE_TYPE(ScoreRankData, "game::shop::ScoreRankData", framework::core::VirtualItem)

} // namespace game::shop
