/*
 * These tests check where the device id comes from: a salted hash of a machine-id file or, when
 * none is found, a random id kept in a file in the data folder. DeviceId and Paths hold
 * process-wide state, so the fixture points the data folder into a temporary one and undoes both
 * afterwards.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engine/os/DeviceId.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

using namespace engine::os;

namespace {

class DeviceIdTests : public ::testing::Test {
protected:
    void SetUp() override { Paths::SetDataDir(_folder / "data"); }
    void TearDown() override {
        DeviceId::Reset();
        Paths::SetDataDir("");
    }
    TempFolder _folder;
};

} // namespace

TEST_F(DeviceIdTests, IsASaltedHashThatNeverShowsTheMachineId) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    File::WriteAtomic(_folder / "machine-id", machineId + "\n");
    // The first path does not exist, so the id has to come from the second.
    DeviceId::SetMachineIdFiles({_folder / "missing", _folder / "machine-id"});

    std::string id = DeviceId::Get();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(id, machineId);
    EXPECT_EQ(DeviceId::Get(), id);

    // A new salt must also displace the id cached by the earlier calls.
    DeviceId::SetSalt("another application");
    EXPECT_NE(DeviceId::Get(), id);
}

TEST_F(DeviceIdTests, WithoutAMachineIdARandomIdIsKeptAcrossRuns) {
    DeviceId::SetMachineIdFiles({_folder / "missing"});
    std::string first = DeviceId::Get();
    EXPECT_TRUE(File::IsFile(Paths::Join(Paths::DataDir(), DeviceId::FallbackFileName)));

    DeviceId::SetMachineIdFiles({_folder / "missing"}); // forgets the cached value, as a restart does
    EXPECT_EQ(DeviceId::Get(), first);
}
