#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/IAlarmClock.h"

namespace framework::core {

// A timer whose moments are stored as file times (100-ns intervals since 1601-01-01 UTC), made
// from local date-times and read back as local date-times. The start is always the `now` given.
class AlarmClock : public IAlarmClock {
public:
    // A random GUID as id; starts and ends at the current moment.
    AlarmClock();
    AlarmClock(std::string id, engine::os::DateTime now, engine::os::DateTime end);

    static std::shared_ptr<AlarmClock> CreateAlarmClock(const std::string& id, engine::os::TimeSpan duration,
                                                        engine::os::DateTime now);
    static std::shared_ptr<AlarmClock> CreateAlarmClock(const std::string& id, double seconds,
                                                        engine::os::DateTime now);
    static std::shared_ptr<AlarmClock> CreateAlarmClock(const std::string& id, int minutes, double seconds,
                                                        engine::os::DateTime now);
    static std::shared_ptr<AlarmClock> CreateAlarmClock(const std::string& id, int hours, int minutes,
                                                        double seconds, engine::os::DateTime now);
    // Ends `day` whole days after now.
    static std::shared_ptr<AlarmClock> CreateDayAlarmClock(const std::string& id, int day,
                                                           engine::os::DateTime now);
    // Ends at the local midnight that starts the calendar day of now + `day` days.
    static std::shared_ptr<AlarmClock> CreateNewDayAlarmClock(const std::string& id, engine::os::DateTime now,
                                                              int day);

    const std::string& Id() const override { return _id; }
    bool Stopped() const override { return _stopped; }
    void SetStopped(bool stopped) override { _stopped = stopped; }
    engine::os::DateTime StartTime() const override;
    engine::os::DateTime EndTime() const override;
    engine::os::TimeSpan GetExpireTime(engine::os::DateTime now) const override;
    engine::os::TimeSpan GetCountdownTime(engine::os::DateTime now) const override;
    bool Expired(engine::os::DateTime now) const override;

    void Reflect(engine::Visitor& visitor) override;

private:
    int64_t _startTime = 0;
    int64_t _endTime = 0;
    std::string _id;
    bool _stopped = false;
};

MENAGERIE_TYPE(AlarmClock, "framework::core::AlarmClock", IAlarmClock)

} // namespace framework::core
