/*
 * Creates alarm clocks from a start moment and a length or end, and answers how much time is left,
 * how much has passed and whether the end is over. The duration factories funnel into the TimeSpan
 * overload. Queries take the current moment from the caller, so the clock doesn't tick by itself.
 */
#include "framework/core/AlarmClock.h"

#include "engine/os/Guid.h"

namespace framework::core {

using engine::os::DateTime;
using engine::os::TimeSpan;

AlarmClock::AlarmClock() : _id(engine::os::Guid::NewGuid().ToString()) {
    // One reading serves both fields, so start and end are exactly equal.
    _startTime = _endTime = DateTime::Now().ToFileTime();
}

AlarmClock::AlarmClock(std::string id, DateTime now, DateTime end)
    : _startTime(now.ToFileTime()), _endTime(end.ToFileTime()), _id(std::move(id)) {}

std::shared_ptr<AlarmClock> AlarmClock::CreateAlarmClock(const std::string& id, TimeSpan duration,
                                                         DateTime now) {
    return std::make_shared<AlarmClock>(id, now, now + duration);
}

std::shared_ptr<AlarmClock> AlarmClock::CreateAlarmClock(const std::string& id, double seconds,
                                                         DateTime now) {
    return CreateAlarmClock(id, TimeSpan::FromSeconds(seconds), now);
}

std::shared_ptr<AlarmClock> AlarmClock::CreateAlarmClock(const std::string& id, int minutes, double seconds,
                                                         DateTime now) {
    return CreateAlarmClock(id, TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds), now);
}

std::shared_ptr<AlarmClock> AlarmClock::CreateAlarmClock(const std::string& id, int hours, int minutes,
                                                         double seconds, DateTime now) {
    return CreateAlarmClock(
        id, TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds),
        now);
}

std::shared_ptr<AlarmClock> AlarmClock::CreateDayAlarmClock(const std::string& id, int day, DateTime now) {
    return CreateAlarmClock(id, TimeSpan::FromDays(day), now);
}

// Counts calendar days, not 24-hour spans: made at 22:00 with day 1, the clock runs for two hours.
// Day 0 gives the midnight already behind now.
std::shared_ptr<AlarmClock> AlarmClock::CreateNewDayAlarmClock(const std::string& id, DateTime now, int day) {
    return std::make_shared<AlarmClock>(id, now, now.Date().AddDays(day));
}

DateTime AlarmClock::StartTime() const {
    return DateTime::FromFileTime(_startTime);
}

DateTime AlarmClock::EndTime() const {
    return DateTime::FromFileTime(_endTime);
}

// Turns negative once the end has passed.
TimeSpan AlarmClock::GetExpireTime(DateTime now) const {
    return EndTime() - now;
}

// Counts up: this is the time since the start, not the time left.
TimeSpan AlarmClock::GetCountdownTime(DateTime now) const {
    return now - StartTime();
}

// The comparison is strict, so a clock isn't expired at its exact end: with start 100 and end 150,
// 150 gives false and 151 true. _stopped plays no part here.
bool AlarmClock::Expired(DateTime now) const {
    return now.ToFileTime() - _startTime > _endTime - _startTime;
}

// The moments pass through the visitor as raw file times, not as date-times.
void AlarmClock::Reflect(engine::Visitor& visitor) {
    IAlarmClock::Reflect(visitor);
    visitor.Field("_startTime", _startTime);
    visitor.Field("_endTime", _endTime);
    visitor.Field("_id", _id);
    visitor.Field("_stopped", _stopped);
}

} // namespace framework::core
