#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "engine/os/DateTime.h"
#include "engine/os/TimeSpan.h"

namespace game::net {

class IGameDataHolder;
class EnergySystemInitializer;

// The energy count that limits fights: one energy per fight, a fixed gain per completed cooldown period up to
// a maximum, also for the time the game was closed. The count and the running period's start live in the
// preference store ("CURRENT_ENERGY", "LAST_COOL_DOWN_START_TIME"); the wall clock (engine::os::Clock) drives
// the arithmetic, a one-second tick of game time decides when it is looked at. The tuning values are read
// through the game data holder on every use. Unique service "default"; the first one that wakes is
// Instance().
class EnergySystem : public engine::Component {
public:
    static constexpr const char* CurrentEnergyKey = "CURRENT_ENERGY";
    static constexpr const char* LastCooldownStartTimeKey = "LAST_COOL_DOWN_START_TIME";

    engine::Event<> OnCoolDownTimeChange;

    static EnergySystem* Instance();

    std::int32_t CurrentEnergy() const { return _currentEnergy; }
    std::int32_t MaxEnergy() const;
    std::int32_t GainEnergy() const;
    bool IsCooldownActive() const { return _isCooldownActive; }
    int TotalHourCoolDown() const { return GetTotalHourCoolDown(); }
    int TotalMinuteCoolDown() const { return GetTotalMinuteCoolDown(); }
    int TotalSecondCoolDown() const { return GetTotalSecondCoolDown(); }
    IGameDataHolder* gameManager() const;

    void UseEnergy(std::int32_t amount);
    // Clamped to 0..MaxEnergy, then stored.
    void SetEnergy(std::int32_t value);
    void StartCooldown();
    void CompleteCooldown();
    // Whole periods since the start; the leftover minutes go to moduloTime.
    std::int32_t CoolDownCompleteAmount(std::int32_t& moduloTime) const;
    // The stored start; the earliest date-time for an empty text. A text that cannot be read also gives the
    // earliest date-time here; StartCooldown drops such a text first (see there).
    engine::os::DateTime GetSavedCooldownStartTime() const;
    engine::os::TimeSpan GetTotalCoolDownTime() const;
    engine::os::TimeSpan GetCooldownTimeSpan() const;
    int GetTotalHourCoolDown() const;
    int GetTotalMinuteCoolDown() const;
    int GetTotalSecondCoolDown() const;
    void InitEnergyStart();
    // One tick of the routine (public so a stepped test or tool can drive it).
    void Tick();

    void SaveEnergy(std::int32_t value);
    void SaveCooldownStartTime(engine::os::DateTime startTime);
    bool HasCooldownExpired() const;
    void ClearSavedCooldownStartTime();
    // The fade-scale effect of this object, handed over by the scene that builds it (the effect lives in the
    // screen shell); without one the object is switched on and off.
    std::function<void()> showEffect;
    std::function<void()> hideEffect;
    void Show();
    void Hide();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine OnUpdate();
    std::shared_ptr<EnergySystemInitializer> Tuning() const;
    std::int32_t CooldownMinutes() const;

    std::int32_t _currentEnergy = 0;
    engine::os::DateTime _lastCooldownStartTime;
    bool _isCooldownActive = false;
    engine::WaitForSeconds _timeWaitForLoop{1.0f};
};

MENAGERIE_TYPE(EnergySystem, "game::net::EnergySystem", engine::Component)

} // namespace game::net
