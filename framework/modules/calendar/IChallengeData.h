#pragma once

#include "engine/core/Reflect.h"

namespace framework::modules::calendar {

// A day's challenge content, defined by the game that runs the challenge; saved with its type.
class IChallengeData : public engine::Reflectable {};

MENAGERIE_INTERFACE(IChallengeData, "framework::modules::calendar::IChallengeData")

} // namespace framework::modules::calendar
