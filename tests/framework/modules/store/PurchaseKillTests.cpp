#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "drivers/PurchaseKillShared.h"
#include "engine/os/File.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/purchasing/PurchasingPedingSaveData.h"
#include "framework/modules/store/StoreFrontPedingTransactionSaveData.h"
#include "support/TempFolder.h"

namespace {

using namespace purchase_kill;
namespace fs = std::filesystem;

struct DriverRun {
    bool killed = false;
    int exitCode = -1;
    int points = -1;
};

// Starts the driver on the folder (killed at its killAt-th point when killAt > 0); its output goes
// to files in the folder.
pid_t Launch(const std::string& root, const std::string& path, int killAt) {
    pid_t child = ::fork();
    if (child == 0) {
        int out = ::open((root + "/driver.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int log = ::open((root + "/driver.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            ::dup2(out, STDOUT_FILENO);
        }
        if (log >= 0) {
            ::dup2(log, STDERR_FILENO);
        }
        std::string kill = std::to_string(killAt);
        ::execl(MENAGERIE_PURCHASE_KILL_DRIVER, MENAGERIE_PURCHASE_KILL_DRIVER, "--root", root.c_str(),
                "--path", path.c_str(), "--kill-at", kill.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

DriverRun Finish(pid_t child, const std::string& root) {
    int status = 0;
    ::waitpid(child, &status, 0);
    DriverRun run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto text = engine::os::File::ReadText(root + "/driver.out");
    if (auto at = text.value.find("points "); text && at != std::string::npos) {
        run.points = std::atoi(text.value.c_str() + at + 7);
    }
    return run;
}

// One driver start for each job (folder, way of buying, kill point), several at a time.
std::vector<DriverRun> StartAll(const std::vector<std::tuple<std::string, std::string, int>>& jobs) {
    constexpr size_t AtOnce = 8;
    std::vector<DriverRun> runs(jobs.size());
    for (size_t from = 0; from < jobs.size(); from += AtOnce) {
        std::vector<pid_t> children;
        for (size_t i = from; i < std::min(jobs.size(), from + AtOnce); ++i) {
            children.push_back(Launch(std::get<0>(jobs[i]), std::get<1>(jobs[i]), std::get<2>(jobs[i])));
        }
        for (size_t i = from; i < std::min(jobs.size(), from + AtOnce); ++i) {
            runs[i] = Finish(children[i - from], std::get<0>(jobs[i]));
        }
    }
    return runs;
}

// Checks what a round left: one charge, answered, granted once, and the login that was saved.
void CheckFolder(const std::string& root) {
    auto ledger = ReadLedger(root + "/store.ledger");
    ASSERT_EQ(ledger.size(), 1u) << "the store charged once";
    EXPECT_TRUE(ledger[0].complete) << "the store heard the purchase was taken";

    std::string data = root + "/app/Data";
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        EXPECT_NE(entry.path().extension(), ".batch") << entry.path();
        EXPECT_NE(entry.path().extension(), ".unreadable") << entry.path();
    }
    EXPECT_FALSE(fs::exists(data + "/" + framework::core::PersistentStorage::BatchJournalFileName));
    framework::core::PersistentStorage disk(
        std::make_shared<framework::core::SerializerWriter>(framework::core::DataFormat::Json),
        std::make_shared<framework::core::SerializerReader>(framework::core::DataFormat::Json), data);
    disk.LoadProfileData("");
    framework::modules::inventory::Inventory player(PlayerInventory, nullptr);
    ASSERT_TRUE(framework::modules::inventory::InventoryExtensions::Load(player, disk));
    EXPECT_EQ(player.GetItemQuantity(ItemId), 1) << "granted exactly once";
    EXPECT_TRUE(
        disk.GetProfileData<framework::modules::purchasing::PurchasingPedingSaveData>()->pendings->empty());
    EXPECT_TRUE(disk.GetProfileData<framework::modules::store::StoreFrontPedingTransactionSaveData>()
                    ->pendings->empty());

    // The first login whose record reached the disk is the one kept; no other was ever written.
    std::string token = disk.GetProfileData<DriverSession>()->token;
    auto written = engine::os::File::ReadText(root + "/logins.txt");
    ASSERT_TRUE(written);
    std::istringstream logins(written.value);
    std::string login;
    while (std::getline(logins, login)) {
        EXPECT_EQ(login, token) << "the saved login is kept";
    }
}

// The process is killed at a point of a purchase or of a save (a file write, a file put in place,
// the store charging or hearing the app's answer), started again on the same folder, maybe
// killed again, and started once more: every round ends with the purchase granted exactly once
// and the login kept. MENAGERIE_KILL_ROUNDS sets the number of rounds (10 by default, 50 for the
// full form, which also walks every point in order), MENAGERIE_KILL_SEED the random kill points.
TEST(PurchaseKillTest, EveryRoundEndsWithThePurchaseGrantedOnceAndTheLoginKept) {
    const char* wanted = std::getenv("MENAGERIE_KILL_ROUNDS");
    const int rounds = wanted ? std::max(1, std::atoi(wanted)) : 10;
    const std::vector<std::string> paths{"storefront", "default"};

    // How many points a whole first start passes, for each way of buying.
    std::vector<int> total;
    {
        std::vector<std::unique_ptr<TempFolder>> folders;
        std::vector<std::tuple<std::string, std::string, int>> jobs;
        for (const std::string& path : paths) {
            folders.push_back(std::make_unique<TempFolder>());
            jobs.emplace_back(folders.back()->Path(), path, 0);
        }
        auto whole = StartAll(jobs);
        for (size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(paths[i]);
            ASSERT_EQ(whole[i].exitCode, 0);
            ASSERT_GT(whole[i].points, 0);
            total.push_back(whole[i].points);
            CheckFolder(folders[i]->Path());
        }
    }

    // Each round: a start killed at one point, for a third of them a second start killed at
    // another, then a start that runs to its end.
    const char* seed = std::getenv("MENAGERIE_KILL_SEED");
    std::mt19937 random(seed ? static_cast<unsigned>(std::atoll(seed)) : 20260101u);
    struct Round {
        std::unique_ptr<TempFolder> folder = std::make_unique<TempFolder>();
        std::string path;
        int first = 0;
        int second = 0;
    };
    std::vector<Round> plan(rounds);
    for (int round = 0; round < rounds; ++round) {
        Round& r = plan[round];
        const size_t way = round % paths.size();
        r.path = paths[way];
        std::uniform_int_distribution<int> point(1, total[way]);
        // With rounds enough (the full form), the first ones walk every point in order; the others
        // pick points at random.
        const bool walk = rounds >= 2 * *std::max_element(total.begin(), total.end());
        r.first = walk && round / 2 < total[way] ? round / 2 + 1 : point(random);
        r.second = round % 3 == 2 ? point(random) : 0;
    }
    auto phase = [&](auto killAt) {
        std::vector<std::tuple<std::string, std::string, int>> jobs;
        std::vector<size_t> which;
        for (size_t i = 0; i < plan.size(); ++i) {
            int at = killAt(plan[i]);
            if (at >= 0) {
                jobs.emplace_back(plan[i].folder->Path(), plan[i].path, at);
                which.push_back(i);
            }
        }
        auto runs = StartAll(jobs);
        std::vector<DriverRun> byRound(plan.size());
        for (size_t j = 0; j < which.size(); ++j) {
            byRound[which[j]] = runs[j];
        }
        return byRound;
    };
    auto first = phase([](const Round& r) { return r.first; });
    auto second = phase([](const Round& r) { return r.second ? r.second : -1; });
    auto last = phase([](const Round&) { return 0; });

    int killed = 0;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Round& r = plan[i];
        SCOPED_TRACE("round " + std::to_string(i) + " " + r.path + " killed at " + std::to_string(r.first) +
                     (r.second ? " then " + std::to_string(r.second) : ""));
        EXPECT_TRUE(first[i].killed || first[i].exitCode == 0);
        EXPECT_TRUE(!r.second || second[i].killed || second[i].exitCode == 0);
        killed += first[i].killed;
        ASSERT_EQ(last[i].exitCode, 0) << engine::os::File::ReadText(r.folder->Path() + "/driver.log").value;
        CheckFolder(r.folder->Path());
    }
    EXPECT_GT(killed, 0);
}

} // namespace
