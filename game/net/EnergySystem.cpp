/*
 * Counts energy and refills it by wall-clock periods. Awake loads the stored count and starts a
 * routine that ticks once a second; a tick starts a period when energy is below the maximum,
 * credits the periods that have passed and then tells the views. The count and the period's start
 * are written to the preferences as they change, so time spent with the game closed is credited by
 * an early tick of the next run. Every path that credits or spends goes through SetEnergy, which
 * keeps the range.
 */
#include "game/net/EnergySystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/os/Preferences.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/EnergySystemInitializer.h"
#include "game/net/IGameDataHolder.h"

namespace game::net {
namespace {

using engine::os::DateTime;
using engine::os::Preferences;
using engine::os::TimeSpan;

// A static inside a function is made on first use, so it does not depend on the order in which
// files initialize their globals.
engine::Ref<EnergySystem>& InstanceRef() {
    static engine::Ref<EnergySystem> instance;
    return instance;
}

} // namespace

EnergySystem* EnergySystem::Instance() {
    return InstanceRef().Get();
}

IGameDataHolder* EnergySystem::gameManager() const {
    return framework::core::ServiceLocator::Get<IGameDataHolder>("default");
}

std::shared_ptr<EnergySystemInitializer> EnergySystem::Tuning() const {
    auto* holder = gameManager();
    return holder ? holder->EnergySystemConfig() : nullptr;
}

// Without tuning the maximum is 0, so a count of 0 or more starts no period.
std::int32_t EnergySystem::MaxEnergy() const {
    auto tuning = Tuning();
    return tuning ? tuning->maxEnergy : 0;
}

std::int32_t EnergySystem::GainEnergy() const {
    auto tuning = Tuning();
    return tuning ? tuning->energyGainPerCooldown : 0;
}

std::int32_t EnergySystem::CooldownMinutes() const {
    auto tuning = Tuning();
    // A period under a minute would divide by zero below; such tuning counts as one minute.
    return tuning ? std::max(tuning->cooldownTimeInMinute, 1) : 1;
}

void EnergySystem::Awake() {
    EnergySystem* current = Instance();
    // A second instance leaves before it registers, loads or ticks, so two routines never credit
    // the same period.
    if (current && current != this) {
        engine::Destroy(this);
        return;
    }
    InstanceRef().Reset(this);
    framework::core::ServiceLocator::Add<EnergySystem>(this, true, "default");
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
    // Must come before the routine starts: the first tick compares the loaded count with the
    // maximum.
    InitEnergyStart();
    StartRoutine(OnUpdate());
}

void EnergySystem::OnDestroy() {
    // A duplicate that is being destroyed must not clear the reference to the one in use.
    if (Instance() == this) {
        InstanceRef().Reset();
    }
}

void EnergySystem::InitEnergyStart() {
    // The starting amount is used once, while the key does not exist. After that the stored count
    // wins, even if the tuning changes.
    if (!Preferences::HasKey(CurrentEnergyKey)) {
        auto tuning = Tuning();
        Preferences::SetInt(CurrentEnergyKey, tuning ? tuning->initCreateEnergy : 0);
    }
    _currentEnergy = Preferences::GetInt(CurrentEnergyKey, 0);
}

engine::Routine EnergySystem::OnUpdate() {
    for (;;) {
        co_await _timeWaitForLoop;
        Tick();
    }
}

// The start comes before the check, so a period saved by an earlier run is picked up and credited
// in the same tick. The event fires even when the count has not changed, because the views show
// the seconds running down.
void EnergySystem::Tick() {
    if (_currentEnergy < MaxEnergy() && !_isCooldownActive) {
        StartCooldown();
    }
    std::int32_t ignored = 0;
    if (_isCooldownActive && CoolDownCompleteAmount(ignored) >= 1) {
        CompleteCooldown();
    }
    OnCoolDownTimeChange.Invoke();
}

// Subtracts in 64 bits so that an extreme amount cannot overflow. Spending more than there is ends
// at 0: 2 - 5 gives -3, which SetEnergy raises. The refill period is not started here; the next
// tick does that.
void EnergySystem::UseEnergy(std::int32_t amount) {
    SetEnergy(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(_currentEnergy) - amount, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max())));
}

void EnergySystem::SetEnergy(std::int32_t value) {
    std::int32_t max = MaxEnergy();
    if (value > max) {
        value = max;
    }
    // Checked after the maximum, so the result is 0 even if the maximum were negative. With no
    // tuning the maximum is 0 and 0 is stored.
    if (value < 0) {
        value = 0;
    }
    _currentEnergy = value;
    Preferences::SetInt(CurrentEnergyKey, value);
}

// Resumes as well as starts: a readable saved start is kept, and only a missing or dropped one is
// replaced by the present time.
void EnergySystem::StartCooldown() {
    if (Preferences::HasKey(LastCooldownStartTimeKey)) {
        std::string text = Preferences::GetString(LastCooldownStartTimeKey);
        // A start that no longer reads (the region format changed between runs) counts as no period
        // running, so a fresh one starts now instead of the tick crediting from the earliest date-time or
        // never again.
        if (!text.empty() && !DateTime::ParseDevice(text)) {
            engine::Log::Warning(
                "[EnergySystem] The saved cooldown start cannot be read; a new period starts");
            Preferences::DeleteKey(LastCooldownStartTimeKey);
        }
    }
    if (!Preferences::HasKey(LastCooldownStartTimeKey)) {
        SaveCooldownStartTime(DateTime::Now());
    }
    // Read back from the store even when just written, so this run counts from the same value a
    // later run will read.
    _lastCooldownStartTime = GetSavedCooldownStartTime();
    _isCooldownActive = true;
}

DateTime EnergySystem::GetSavedCooldownStartTime() const {
    std::string text = Preferences::GetString(LastCooldownStartTimeKey);
    if (text.empty()) {
        return DateTime::MinValue();
    }
    auto parsed = DateTime::ParseDevice(text);
    return parsed ? *parsed : DateTime::MinValue();
}

// With a period of 5 minutes and a start 17 minutes 40 seconds ago, m is 17: the result is 3 and
// moduloTime is 2. If the clock was set back the minutes are negative, and the result is 0 or
// less, so Tick credits nothing.
std::int32_t EnergySystem::CoolDownCompleteAmount(std::int32_t& moduloTime) const {
    double minutes = (DateTime::Now() - _lastCooldownStartTime).TotalMinutes();
    double truncated = std::trunc(minutes);
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    std::int32_t m = static_cast<std::int32_t>(std::clamp<double>(
        truncated, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    std::int32_t period = CooldownMinutes();
    moduloTime = m % period;
    return m / period;
}

// Credits all whole periods at once and carries the leftover minutes into the next one. With a
// period of 5, a gain of 1, a count of 2 and a maximum of 10, a start 17 minutes ago gives 3
// periods: the count becomes 5 and the new start lies 2 minutes back.
void EnergySystem::CompleteCooldown() {
    std::int32_t leftover = 0;
    std::int32_t periods = CoolDownCompleteAmount(leftover);
    // Multiplied in 64 bits, because many periods after a long absence times the gain could
    // overflow 32.
    std::int64_t gained = static_cast<std::int64_t>(periods) * GainEnergy() + _currentEnergy;
    SetEnergy(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        gained, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    // Must be saved before StartCooldown, which keeps a stored start; the order is what preserves
    // the leftover.
    SaveCooldownStartTime(DateTime::Now().AddMinutes(-leftover));
    if (_currentEnergy < MaxEnergy()) {
        StartCooldown();
    } else {
        _isCooldownActive = false;
        // At full energy the start is dropped. If it stayed, the next StartCooldown would resume
        // from it and count the time spent at full as refill time.
        ClearSavedCooldownStartTime();
    }
}

// The time already passed in the running period, not the time left; the getters below subtract it
// from the period's length.
TimeSpan EnergySystem::GetTotalCoolDownTime() const {
    if (!_isCooldownActive) {
        return TimeSpan::Zero();
    }
    return DateTime::Now() - _lastCooldownStartTime;
}

TimeSpan EnergySystem::GetCooldownTimeSpan() const {
    return TimeSpan::FromMinutes(CooldownMinutes());
}

// This and the next two give the parts of one remaining time, not three totals. With a 90-minute
// period and 25 minutes 51 seconds passed, 64 minutes 9 seconds are left: 1 hour, 4 minutes, 9
// seconds.
int EnergySystem::GetTotalHourCoolDown() const {
    return _isCooldownActive ? (GetCooldownTimeSpan() - GetTotalCoolDownTime()).Hours() : 0;
}

int EnergySystem::GetTotalMinuteCoolDown() const {
    return _isCooldownActive ? (GetCooldownTimeSpan() - GetTotalCoolDownTime()).Minutes() : 0;
}

int EnergySystem::GetTotalSecondCoolDown() const {
    return _isCooldownActive ? (GetCooldownTimeSpan() - GetTotalCoolDownTime()).Seconds() : 0;
}

// Stores the value as given; SetEnergy is the one that limits it to the range.
void EnergySystem::SaveEnergy(std::int32_t value) {
    _currentEnergy = value;
    Preferences::SetInt(CurrentEnergyKey, value);
}

// Changes only the stored text. The running start in memory follows when StartCooldown reads it
// back.
void EnergySystem::SaveCooldownStartTime(DateTime startTime) {
    Preferences::SetString(LastCooldownStartTimeKey, startTime.ToString());
}

// Looks at the start alone, not at whether a period is running; Tick tests that flag itself.
bool EnergySystem::HasCooldownExpired() const {
    std::int32_t ignored = 0;
    return CoolDownCompleteAmount(ignored) >= 1;
}

void EnergySystem::ClearSavedCooldownStartTime() {
    Preferences::DeleteKey(LastCooldownStartTimeKey);
}

void EnergySystem::Show() {
    GetGameObject()->SetActive(true);
}

void EnergySystem::Hide() {
    GetGameObject()->SetActive(false);
}

} // namespace game::net
