#pragma once

#include "framework/core/IAlarmManager.h"
#include "framework/core/IFrameEventReceiver.h"

namespace framework::core {

// Checks its clocks on every frame of the FrameEventRunner against the current local time. A clock
// alarms at most once; its removal reaches the disk only when someone saves the clocks.
class AlarmManager : public IAlarmManager, public IFrameEventReceiver {
public:
    engine::Event<std::shared_ptr<IAlarmClock>>& OnAlarm() override { return _onAlarm; }
    std::shared_ptr<AlarmClockMap> AlarmClockList() const override { return _alarmClockList; }
    void SetDefaultData(std::shared_ptr<AlarmClockMap> data) override;
    void AddAlarm(std::shared_ptr<IAlarmClock> clock) override;
    std::shared_ptr<IAlarmClock> GetAlarm(const std::string& clockId) const override;
    void RemoveAlarm(const std::shared_ptr<IAlarmClock>& clock) override;
    void RemoveAlarm(const std::string& clockId) override;
    void Update(float deltaTime) override;

    void OnStart() override {}
    void OnFrame() override;
    void OnLateFrame() override {}
    void OnQuit() override {}
    void OnPause(bool paused) override {}
    bool HasStarted() const override { return _hasStarted; }
    void SetHasStarted(bool started) override { _hasStarted = started; }
    bool NeedFrame() const override { return true; }
    bool NeedLateFrame() const override { return false; }
    bool WillRemoved() const override { return _willRemoved; }
    void SetWillRemoved(bool willRemoved) override { _willRemoved = willRemoved; }

private:
    std::shared_ptr<AlarmClockMap> _alarmClockList = std::make_shared<AlarmClockMap>();
    engine::Event<std::shared_ptr<IAlarmClock>> _onAlarm;
    bool _hasStarted = false;
    bool _willRemoved = false;
};

} // namespace framework::core
