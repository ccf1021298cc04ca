/*
 * Checks how energy is spent, refilled over time and kept across restarts, by driving an
 * EnergySystem under a manual clock. The fixture keeps the stored preferences in a temporary
 * folder and supplies the tuning through a registered holder. A test writes the tuning and any
 * saved state first, then calls Start to wake a new system that reads them. From there
 * Clock::Advance moves the date-time and Tick runs the system's loop; time that has passed does
 * not change the energy until a tick.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/os/Clock.h"
#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/EnergyHubDetail.h"
#include "game/net/EnergyHubInfo.h"
#include "game/net/EnergyHubText.h"
#include "game/net/EnergySystem.h"
#include "game/net/EnergySystemInitializer.h"
#include "game/net/IGameDataHolder.h"
#include "support/TestApp.h"

using namespace game::net;
using engine::os::Clock;
using engine::os::DateTime;
using engine::os::Preferences;
using engine::os::TimeSpan;

namespace {

// Hands out one shared object, so the values that Tune writes are what a system reads. Ignoring
// SetGameConfig keeps a configuration from replacing them.
class TuningHolder : public IGameDataHolder {
public:
    void SetGameConfig(const GameConfigModel&) override {}
    std::shared_ptr<EnergySystemInitializer> EnergySystemConfig() const override { return energy; }
    std::shared_ptr<EnergySystemInitializer> energy = std::make_shared<EnergySystemInitializer>();
};

class EnergySystemTests : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/menagerie-energy-XXXXXX";
        _folder = ::mkdtemp(pattern);
        // Set before Reload and DeleteAll, so that both work on the temporary folder.
        engine::os::Paths::SetDataDir(_folder);
        Preferences::Reload();
        Preferences::DeleteAll();
        Clock::SetManual(DateTime::Local(2026, 3, 14, 12, 0, 30));
        Tune(2, 5, 1, 30);
        framework::core::ServiceLocator::Add<IGameDataHolder>(holder, true, "default");
    }
    void TearDown() override {
        // The app goes first, while the holder, clock and folder that its components may use are
        // still in place.
        app.reset();
        framework::core::ServiceLocator::Clear();
        Clock::UseSystem();
        engine::os::Paths::SetDataDir("");
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
    }
    void Tune(int init, int max, int gain, int minutes) {
        holder->energy->initCreateEnergy = init;
        holder->energy->maxEnergy = max;
        holder->energy->energyGainPerCooldown = gain;
        holder->energy->cooldownTimeInMinute = minutes;
    }
    // Starts the app (again): a new energy system wakes and reads what is stored.
    EnergySystem* Start() {
        // The old app is destroyed before the new one is built; a plain assignment would build the
        // new one first and have both alive at once. Pointers from an earlier Start are invalid
        // afterwards.
        app.reset();
        app = std::make_unique<testing_support::TestApp>();
        auto* object = engine::GameObject::Create("EnergySystem");
        return object->AddComponent<EnergySystem>();
    }
    // One tick of the energy system's one-second loop.
    void Tick() { app->RunFor(1.0); }
    static std::string SavedStart() { return Preferences::GetString(EnergySystem::LastCooldownStartTimeKey); }
    static void SaveStart(DateTime start) {
        Preferences::SetString(EnergySystem::LastCooldownStartTimeKey, start.ToString());
    }

    std::shared_ptr<TuningHolder> holder = std::make_shared<TuningHolder>();
    std::unique_ptr<testing_support::TestApp> app;

private:
    std::string _folder;
};

} // namespace

TEST_F(EnergySystemTests, AFirstStartGivesTheStartingEnergyAndTheFirstTickStartsAPeriod) {
    auto* energy = Start();
    EXPECT_EQ(energy->CurrentEnergy(), 2);
    EXPECT_EQ(Preferences::GetInt(EnergySystem::CurrentEnergyKey), 2);
    EXPECT_EQ(EnergySystem::Instance(), energy);
    EXPECT_EQ(framework::core::ServiceLocator::Get<EnergySystem>("default"), energy);
    EXPECT_FALSE(energy->IsCooldownActive());

    Clock::Advance(TimeSpan::FromSeconds(1));
    Tick();
    EXPECT_TRUE(energy->IsCooldownActive());
    EXPECT_EQ(SavedStart(), DateTime::Now().ToString());
    EXPECT_EQ(energy->TotalMinuteCoolDown(), 30);
    Clock::Advance(TimeSpan::FromSeconds(1));
    // 30 minutes less 1 second is 29:59, and the getters give the parts of that span, not totals.
    EXPECT_EQ(energy->TotalMinuteCoolDown(), 29);
    EXPECT_EQ(energy->TotalSecondCoolDown(), 59);
}

TEST_F(EnergySystemTests, SpendingClampsAndStartsAPeriodWithinASecond) {
    Tune(5, 5, 1, 30);
    auto* energy = Start();
    Tick();
    EXPECT_FALSE(energy->IsCooldownActive()); // full: no period
    energy->UseEnergy(1);
    EXPECT_EQ(energy->CurrentEnergy(), 4);
    Tick();
    EXPECT_TRUE(energy->IsCooldownActive());
    EXPECT_EQ(SavedStart(), DateTime::Now().ToString());

    // 4 - 10 would be -6, and the 99 below is above the maximum of 5. Both ends are clamped, and
    // the stored value is the clamped one.
    energy->UseEnergy(10);
    EXPECT_EQ(energy->CurrentEnergy(), 0);
    energy->SetEnergy(99);
    EXPECT_EQ(energy->CurrentEnergy(), 5);
    EXPECT_EQ(Preferences::GetInt(EnergySystem::CurrentEnergyKey), 5);
}

TEST_F(EnergySystemTests, PeriodsThatPassedWhileTheGameWasClosedAreCreditedAtTheFirstTick) {
    // 95 minutes after the saved start, 30-minute periods, gain 1, energy 2.
    Preferences::SetInt(EnergySystem::CurrentEnergyKey, 2);
    // 95 / 30 gives 3 whole periods, so 2 + 3 = 5 fills the energy, and the 5 minutes left over
    // are dropped with the period.
    SaveStart(DateTime::Now().AddMinutes(-95));
    auto* energy = Start();
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 5);
    EXPECT_FALSE(energy->IsCooldownActive());
    EXPECT_FALSE(Preferences::HasKey(EnergySystem::LastCooldownStartTimeKey));

    // With a maximum of 10 the energy reaches 5 and the next period started 5 minutes before the tick.
    Tune(2, 10, 1, 30);
    Preferences::SetInt(EnergySystem::CurrentEnergyKey, 2);
    SaveStart(DateTime::Now().AddMinutes(-95));
    energy = Start();
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 5);
    EXPECT_TRUE(energy->IsCooldownActive());
    // The start moves on by the 3 credited periods, not to the present: -95 + 90 = -5 minutes, so
    // the time already waited still counts.
    EXPECT_EQ(SavedStart(), DateTime::Now().AddMinutes(-5).ToString());
    // 5 + 24 = 29 minutes is one short of a period; the minute after that makes 30 and gives 1.
    Clock::Advance(TimeSpan::FromMinutes(24));
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 5);
    Clock::Advance(TimeSpan::FromMinutes(1));
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 6);
}

TEST_F(EnergySystemTests, SpentEnergyComesBackAcrossARestart) {
    Tune(5, 5, 2, 10);
    auto* energy = Start();
    energy->UseEnergy(4);
    Tick();
    ASSERT_TRUE(energy->IsCooldownActive());
    Clock::Advance(TimeSpan::FromMinutes(10));
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 3);

    app.reset(); // the game is closed for 15 minutes
    Clock::Advance(TimeSpan::FromMinutes(15));
    energy = Start();
    // Waking credits nothing; the tick below does. 15 minutes hold one whole 10-minute period with
    // a gain of 2, so 3 + 2 = 5.
    EXPECT_EQ(energy->CurrentEnergy(), 3);
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 5);
    EXPECT_FALSE(Preferences::HasKey(EnergySystem::LastCooldownStartTimeKey));
}

TEST_F(EnergySystemTests, SavedStartTextsThatAreInTheFutureEmptyOrUnreadable) {
    // Clock set back: nothing until the start plus one period has passed; more than a period remains.
    Preferences::SetInt(EnergySystem::CurrentEnergyKey, 1);
    SaveStart(DateTime::Now().AddMinutes(20));
    auto* energy = Start();
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 1);
    // GetTotalCoolDownTime is the time elapsed since the start, here -20 minutes, so 30 - (-20) =
    // 50 minutes remain.
    EXPECT_GT(energy->GetCooldownTimeSpan() - energy->GetTotalCoolDownTime(), energy->GetCooldownTimeSpan());
    // Elapsed time goes from -20 to 29 minutes here and reaches 30 with the next minute.
    Clock::Advance(TimeSpan::FromMinutes(49));
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 1);
    Clock::Advance(TimeSpan::FromMinutes(1));
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 2);

    // An empty text counts as the earliest date-time: the first tick fills the energy.
    Preferences::SetInt(EnergySystem::CurrentEnergyKey, 1);
    Preferences::SetString(EnergySystem::LastCooldownStartTimeKey, "");
    energy = Start();
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 5);

    // A text that no longer reads counts as no period running: a new one starts now and regenerates.
    Preferences::SetInt(EnergySystem::CurrentEnergyKey, 1);
    // The clock now stands at 12:50:30. Had this text been read as 11:00:00 that day, 110 minutes
    // would hold 3 periods and the energy would become 4; staying at 1 shows that nothing was
    // credited.
    Preferences::SetString(EnergySystem::LastCooldownStartTimeKey, "14.03.2026 11:00:00");
    energy = Start();
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 1);
    EXPECT_TRUE(energy->IsCooldownActive());
    EXPECT_EQ(SavedStart(), DateTime::Now().ToString());
    Clock::Advance(TimeSpan::FromMinutes(30));
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 2);
}

TEST_F(EnergySystemTests, RemainingTimeAndAPeriodRunningAtTheMaximum) {
    Tune(3, 5, 1, 90);
    auto* energy = Start();
    EXPECT_EQ(energy->TotalHourCoolDown(), 0); // no period yet
    Tick();
    Clock::Advance(TimeSpan::FromMinutes(15));
    EXPECT_EQ(energy->TotalHourCoolDown(), 1);
    EXPECT_EQ(energy->TotalMinuteCoolDown(), 15);

    // Filled up meanwhile: the period still runs to its end, then ends and its key goes.
    energy->SetEnergy(5);
    Tick();
    EXPECT_TRUE(energy->IsCooldownActive());
    // 15 + 75 = 90 minutes completes the period. Its gain of 1 has no effect because the energy is
    // already at 5.
    Clock::Advance(TimeSpan::FromMinutes(75));
    Tick();
    EXPECT_EQ(energy->CurrentEnergy(), 5);
    EXPECT_FALSE(energy->IsCooldownActive());
    EXPECT_FALSE(Preferences::HasKey(EnergySystem::LastCooldownStartTimeKey));
}

TEST_F(EnergySystemTests, ASecondEnergySystemRemovesItselfAndTicksRaiseTheEvent) {
    auto* first = Start();
    int ticks = 0;
    first->OnCoolDownTimeChange.Subscribe([&] { ++ticks; });
    auto* second = engine::GameObject::Create("Another")->AddComponent<EnergySystem>();
    // A Ref can be tested after its object is destroyed, which the raw pointer cannot. The step
    // gives the removal a frame in which to happen.
    engine::Ref<EnergySystem> secondRef(second);
    app->Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(EnergySystem::Instance(), first);
    app->RunFor(3.0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(EnergySystemTests, ViewsRedrawOnEveryTickAndADestroyedOneLeavesTheOthersSubscribed) {
    auto* energy = Start();
    auto text = [](const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::Text>();
    };
    auto* infoValue = text("info value");
    auto* infoCooldown = text("info cooldown");
    auto* detailValue = text("detail value");
    auto* detailCooldown = text("detail cooldown");
    auto* info = engine::GameObject::Create("Info")->AddComponent<EnergyHubInfo>();
    info->_txtCurrentValue.Reset(infoValue);
    info->_txtCooldownTime.Reset(infoCooldown);
    auto* detail = engine::GameObject::Create("Detail")->AddComponent<EnergyHubDetail>();
    detail->_txtCurrentValue.Reset(detailValue);
    detail->_txtCooldownTime.Reset(detailCooldown);
    // This view is given no texts, so the tick below also covers a redraw with nothing to draw
    // into.
    auto* second = engine::GameObject::Create("Info 2")->AddComponent<EnergyHubInfo>();
    Tick();
    EXPECT_EQ(infoValue->GetText(), "2/5");
    EXPECT_EQ(detailValue->GetText(), "2/5");
    EXPECT_TRUE(infoCooldown->GetGameObject()->ActiveSelf());

    energy->UseEnergy(1);
    // Three views were subscribed until here; the count of 2 after the tick shows that the
    // destroyed one took its own subscription with it and no other.
    engine::Destroy(second->GetGameObject());
    Tick();
    EXPECT_EQ(infoValue->GetText(), "1/5");
    EXPECT_EQ(detailValue->GetText(), "1/5");
    EXPECT_EQ(energy->OnCoolDownTimeChange.SubscriberCount(), 2u);

    // Four values fill indexes 0 to 3. {x} is not an index and {9} is past the last value, so both
    // stay in the text unchanged.
    EXPECT_EQ(EnergyHubText::Format("+{0} in {1}:{2}:{3} {x} {9}", {"1", "01", "15", "00"}),
              "+1 in 01:15:00 {x} {9}");
    EXPECT_EQ(EnergyHubText::TwoDigits(5), "05");
    EXPECT_EQ(EnergyHubText::TwoDigits(12), "12");

    // Closing deactivates the object without destroying it, so the same pointer still works for
    // Show.
    detail->OnClose();
    EXPECT_FALSE(detail->GetGameObject()->ActiveSelf());
    detail->Show();
    EXPECT_TRUE(detail->GetGameObject()->ActiveSelf());
}
