/*
 * Holds one day of a month: its number, its state and the game's challenge content, which a
 * visitor meets in that order.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Reflect.h"
#include "framework/modules/calendar/DayState.h"
#include "framework/modules/calendar/IChallengeData.h"

namespace framework::modules::calendar {

class DayData : public engine::Reflectable {
public:
    int32_t day = 0; // of the month, from 1
    DayState state = DayState::Locked;
    // Empty until set; copies of a DayData share the same content object.
    std::shared_ptr<IChallengeData> challengeData;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("day", day);
        visitor.Field("state", state);
        visitor.Field("challengeData", challengeData);
    }
};

MENAGERIE_TYPE(DayData, "framework::modules::calendar::DayData")

} // namespace framework::modules::calendar
