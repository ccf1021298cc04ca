/*
 * Checks that mission progress survives being saved and loaded again, and that startup offers a
 * mission service built from that progress. One test drives a manager and the storage directly;
 * the two startup tests run the initializer, with and without a mission table. After a save or a
 * startup the manager and the saved record share a single progress map, so a change made through
 * one is visible through the other.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/os/Paths.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/modules/mission/MissionConfigDatabase.h"
#include "framework/modules/mission/MissionInitializer.h"
#include "framework/modules/mission/MissionManager.h"
#include "framework/modules/mission/MissionManagerExtensions.h"
#include "framework/modules/mission/MissionUserData.h"
#include "framework/modules/mission/UserMissionProgress.h"
#include "tests/framework/modules/LiveOpsStartup.h"
#include "tests/framework/modules/LiveOpsTestStorage.h"

using namespace framework::modules::mission;
using framework::core::ServiceLocator;

namespace missionsave {

// A game's own progress kind, saved with its fields.
class StreakProgress : public UserMissionProgress {
public:
    int streak = 0;
    // The base fields go first, then streak; without the second call streak would not be saved and
    // would come back as 0.
    void Reflect(engine::Visitor& visitor) override {
        UserMissionProgress::Reflect(visitor);
        visitor.Field("streak", streak);
    }
};
MENAGERIE_TYPE(StreakProgress, "missionsave::StreakProgress", UserMissionProgress)

class WinConfig : public MissionConfig {
public:
    float Total() const override { return 3; }
};

// id and configId are the same, so a table record with this id is the one the mission gets linked
// to.
std::shared_ptr<StreakProgress> Streak(const std::string& id, int streak) {
    auto progress = std::make_shared<StreakProgress>();
    progress->id = id;
    progress->configId = id;
    progress->state = MissionState::InProgress;
    progress->progress = 2;
    progress->streak = streak;
    return progress;
}

} // namespace missionsave

using namespace missionsave;

TEST(MissionSaveTest, ProgressIsSavedWithItsConcreteTypeAndStaysLinked) {
    liveops_tests::TestStorage storage;
    MissionManager manager;
    MissionManagerExtensions::Load(manager, storage.Get());
    EXPECT_TRUE(manager.UserProgressMap()->empty());
    manager.UserProgressMap()->TryAdd("win3", Streak("win3", 4));
    EXPECT_TRUE(MissionManagerExtensions::Save(manager, storage.Get()));

    // The record holds the manager's own map: a later change goes out with the record's next write.
    manager.GetUserMissionProgress("win3")->SetState(MissionState::Completed);
    storage.Get().SaveSingleProfileData(storage.Get().GetProfileData<MissionUserData>());

    // Reading back through a reopened storage and a fresh manager means the values come from the
    // saved data, not from objects still in memory.
    storage.Reopen();
    MissionManager next;
    MissionManagerExtensions::Load(next, storage.Get());
    // Null if the entry came back as a plain UserMissionProgress, so this cast is the check on the
    // concrete type.
    auto loaded = std::dynamic_pointer_cast<StreakProgress>(next.GetUserMissionProgress("win3"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->streak, 4);
    EXPECT_EQ(loaded->State(), MissionState::Completed);
    EXPECT_FLOAT_EQ(loaded->Progress(), 2);
}

TEST(MissionStartupTest, TheServiceComesWithTheMissionTableAndTheSavedProgress) {
    liveops_tests::StartupFixture startup;
    {
        using namespace framework::core;
        // Plays the previous run: it writes to Data under the fixture's folder, and its scope ends
        // before the startup runs.
        PersistentStorage earlier(std::make_shared<SerializerWriter>(DataFormat::Binary),
                                  std::make_shared<SerializerReader>(DataFormat::Binary),
                                  engine::os::Paths::Join(startup.folder.Path(), "Data"));
        earlier.LoadProfileData("");
        auto record = earlier.GetProfileData<MissionUserData>();
        record->activeQuests->TryAdd("win3", Streak("win3", 1));
        // Has no config in the table below; the mission is still kept, with a null Config.
        record->activeQuests->TryAdd("retired", Streak("retired", 0));
        ASSERT_TRUE(earlier.SaveSingleProfileData(record));
    }
    auto table = std::make_shared<MissionConfigDatabase>();
    auto config = std::make_shared<WinConfig>();
    config->SetId("win3");
    table->AddRecord(config);
    startup.manifest->AddTable(table);
    startup.Add(std::make_shared<MissionInitializer>());
    ASSERT_TRUE(startup.Run());

    auto* service = ServiceLocator::Get<IMissionManager>("default");
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->ConfigDatabase(), table);
    EXPECT_EQ(service->GetUserMissionProgress("win3")->Config(), config);
    EXPECT_EQ(service->GetUserMissionProgress("retired")->Config(), nullptr);
    // The comparison is between shared pointers, so the service's map has to be the same object as
    // the record's, not an equal copy.
    auto* storage = ServiceLocator::Get<framework::core::IPersistentStorage>("default");
    EXPECT_EQ(service->UserProgressMap(), storage->GetProfileData<MissionUserData>()->activeQuests);
}

TEST(MissionStartupTest, WithoutAMissionTableThereIsNoService) {
    liveops_tests::StartupFixture startup;
    auto step = startup.Add(std::make_shared<MissionInitializer>());
    ASSERT_TRUE(startup.Run());
    // The step counts as completed though it registered no service, so a missing table doesn't
    // stop the startup.
    EXPECT_TRUE(step->Completed());
    EXPECT_EQ(ServiceLocator::Get<IMissionManager>("default"), nullptr);
}
