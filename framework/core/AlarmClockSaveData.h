/*
 * Declares the profile record that holds the alarm clocks by shared pointer, so the manager can
 * work on the record's own map.
 */
#pragma once

#include <memory>

#include "framework/core/AlarmClockMap.h"
#include "framework/core/IProfileData.h"

namespace framework::core {

// The saved clocks of the profile.
class AlarmClockSaveData : public IProfileData {
public:
    std::shared_ptr<AlarmClockMap> saveItems = std::make_shared<AlarmClockMap>();

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(AlarmClockSaveData, "framework::core::AlarmClockSaveData", IProfileData)

} // namespace framework::core
