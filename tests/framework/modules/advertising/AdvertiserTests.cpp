/*
 * Drives the advertiser from trigger to network with test networks that answer at once, then
 * checks the permission store and the dummy network alone. A fixture gives each test an
 * initialised advertiser, a list of broadcast results and a list of the show and hide calls that
 * reached a network. Comparing the two lists tells a refusal that is announced from one that is
 * silent. Placements stay shared with the advertiser after they are added, so tests change their
 * fields later and the next trigger sees it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/os/Random.h"
#include "framework/modules/advertising/AdPermission.h"
#include "framework/modules/advertising/Advertiser.h"
#include "framework/modules/advertising/DummyAdNetwork.h"

namespace framework::modules::advertising {
namespace {

// The test network, noting which network was asked to show or hide.
class RecordingNetwork : public DummyAdNetwork {
public:
    // The list is borrowed, not owned: it belongs to the caller and must outlive the network.
    RecordingNetwork(std::string id, std::vector<std::string>* shown)
        : DummyAdNetwork(std::move(id)), _shown(shown) {}
    void ShowAd(AdShowType type, const std::string& adId, ShowAdCallback callback) override {
        // Noted before the base class answers, so a request the dummy turns down would still
        // appear in the list.
        _shown->push_back(Id() + ":" + adId);
        DummyAdNetwork::ShowAd(type, adId, std::move(callback));
    }
    void HideAd(AdShowType type, const std::string& adId, ShowAdCallback callback) override {
        _shown->push_back("hide " + Id() + ":" + adId);
        DummyAdNetwork::HideAd(type, adId, std::move(callback));
    }

private:
    std::vector<std::string>* _shown;
};

class AdvertiserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Initialize runs before anything is registered because it replaces the networks already
        // held, as the duplicate-key test shows.
        advertiser.Initialize(std::make_shared<AdPermission>());
        advertiser.OnPlacementTriggered().Subscribe(
            [this](const AdvertiserResult& r) { results.push_back(r); });
    }

    std::shared_ptr<RecordingNetwork> AddNetwork(const std::string& id) {
        auto network = std::make_shared<RecordingNetwork>(id, &shown);
        advertiser.RegisterAdNetwork(network);
        return network;
    }

    std::shared_ptr<AdPlacement> AddPlacement(const std::string& id,
                                              std::vector<PlacementAdNetworkDetail> entries,
                                              AdNetworkChooseType choose = AdNetworkChooseType::Sequences) {
        auto placement = std::make_shared<AdPlacement>();
        placement->id = id;
        placement->enable = true;
        placement->intervalType = IntervalType::Percentage;
        // With the percentage rule an interval of 1 lets every trigger through, so tests of other
        // rules are not disturbed by chance.
        placement->interval = 1;
        placement->showType = AdShowType::RewardedAd;
        placement->chooseType = choose;
        placement->adNetworks = std::move(entries);
        // The advertiser keeps this very object, and the caller gets it back to adjust fields such
        // as enable or interval after registration.
        advertiser.AddPlacement(placement);
        return placement;
    }

    static PlacementAdNetworkDetail Entry(const std::string& network, const std::string& ad,
                                          int priority = 0) {
        PlacementAdNetworkDetail entry;
        entry.adNetwork = network;
        entry.adName = ad;
        entry.priority = priority;
        return entry;
    }

    Advertiser advertiser;
    std::vector<AdvertiserResult> results;
    std::vector<std::string> shown;
};

TEST_F(AdvertiserTest, RefusalsBroadcastOneOtherFailureEach) {
    AddNetwork("net");
    auto disabled = AddPlacement("disabled", {Entry("net", "a")});
    // Changed after the placement was added, which works because the advertiser reads the shared
    // object at each trigger.
    disabled->enable = false;
    auto guarded = AddPlacement("guarded", {Entry("net", "a")});
    // Sets a minimum of 2 for vip. The permission store holds no vip key yet, and a missing key
    // counts as a refusal.
    guarded->permissions["vip"] = 2;
    AddPlacement("empty", {});

    struct Case {
        std::string placement;
        std::string message;
    };
    std::vector<Case> cases = {{"missing", "Placement is not exist"},
                               {"disabled", "Placement is not enabled"},
                               {"guarded", "Permission not full-filled"},
                               {"empty", "No Ad Network available at this time"}};
    for (const auto& c : cases) {
        // The dry-run question and the real trigger must refuse alike, each with its own
        // broadcast, so every case is run through both.
        for (bool canTest : {false, true}) {
            results.clear();
            bool answer = canTest ? advertiser.CanTriggerAdAtPlacement(c.placement)
                                  : advertiser.TriggerAdAtPlacement(c.placement);
            EXPECT_FALSE(answer) << c.placement;
            ASSERT_EQ(results.size(), 1u) << c.placement;
            EXPECT_EQ(results[0].placement, c.placement);
            // A refusal carries the kind Other even though these placements are set up for
            // rewarded ads; the true kind appears only once a network has reported.
            EXPECT_EQ(results[0].showType, AdShowType::Other);
            EXPECT_FALSE(results[0].success);
            EXPECT_EQ(results[0].message, c.message);
        }
    }
    // None of the eight refusals got as far as a network.
    EXPECT_TRUE(shown.empty());

    // A permission held below its minimum still refuses; at the minimum it passes.
    advertiser.Permission()->AddPermission("vip");
    // Held value 1 against a minimum of 2 refuses; raising it to 2 passes, so the comparison
    // includes the minimum itself.
    advertiser.Permission()->UpdatePermission("vip", 1);
    EXPECT_FALSE(advertiser.TriggerAdAtPlacement("guarded"));
    advertiser.Permission()->UpdatePermission("vip", 2);
    results.clear();
    EXPECT_TRUE(advertiser.TriggerAdAtPlacement("guarded"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].showType, AdShowType::RewardedAd);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].placement, "guarded");
}

TEST_F(AdvertiserTest, FrequencyThinsSilentlyAndTheCanTestLeavesTheCounter) {
    AddNetwork("net");
    auto placement = AddPlacement("every3", {Entry("net", "a")});
    placement->intervalType = IntervalType::Frequency;
    placement->interval = 3;

    std::vector<bool> answers;
    for (int i = 0; i < 6; ++i) {
        // Asked before each trigger, this answers true even on the turns that will be thinned out,
        // and it does not advance the counter. If it did, the shows would not fall on the third
        // and sixth trigger.
        EXPECT_TRUE(advertiser.CanTriggerAdAtPlacement("every3"));
        answers.push_back(advertiser.TriggerAdAtPlacement("every3"));
    }
    // With an interval of 3, triggers one and two only count and answer false, the third shows and
    // starts the count again, and triggers four to six repeat the pattern.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(results.size(), 2u); // only the two shows reported
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(placement->currentInterval, 0);
}

TEST_F(AdvertiserTest, PercentageOfOneNeverThinsAndZeroThinsWithoutEvent) {
    AddNetwork("net");
    auto always = AddPlacement("always", {Entry("net", "a")});
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(advertiser.TriggerAdAtPlacement("always"));
    }
    always->interval = 0;
    // A fixed seed makes the percentage draws the same on each run, so the result with interval 0
    // cannot vary.
    engine::os::Random::Shared().Seed(7);
    results.clear();
    int shows = 0;
    for (int i = 0; i < 20; ++i) {
        shows += advertiser.TriggerAdAtPlacement("always") ? 1 : 0;
    }
    EXPECT_EQ(shows, 0);
    // A thinned trigger answers false but broadcasts nothing, unlike the refusals for a missing or
    // disabled placement.
    EXPECT_TRUE(results.empty());
}

TEST_F(AdvertiserTest, NetworkChoiceRules) {
    auto b = AddNetwork("B");
    auto c = AddNetwork("C");
    AddNetwork("D");

    // Sequences passes over an unregistered network and takes the first usable entry.
    AddPlacement("seq", {Entry("A", "a1"), Entry("B", "b1"), Entry("C", "c1")});
    // Entry A names no registered network, so the choice falls through to B, and C is never asked.
    EXPECT_TRUE(advertiser.TriggerAdAtPlacement("seq"));
    // Priority takes the smallest priority; the placement's own order is untouched.
    auto prio = AddPlacement("prio", {Entry("B", "p5", 5), Entry("C", "p1", 1), Entry("D", "p3", 3)},
                             AdNetworkChooseType::Priority);
    // Priorities 5, 1 and 3 make C the choice. The list is checked afterwards because sorting the
    // shared placement in place would change its configured order.
    EXPECT_TRUE(advertiser.TriggerAdAtPlacement("prio"));
    EXPECT_EQ(prio->adNetworks[0].adName, "p5");
    EXPECT_EQ(shown, (std::vector<std::string>{"B:b1", "C:p1"}));

    // Randomize only ever lands on a usable entry, and gives up when none is.
    b->availableRewarded = false;
    AddPlacement("rand", {Entry("B", "r1"), Entry("A", "r2"), Entry("C", "r3")},
                 AdNetworkChooseType::Randomize);
    // B is switched off and A is not registered, leaving C as the one usable entry. Ten seeds vary
    // the draw, so a pick that could land on the others would show up.
    for (int seed = 0; seed < 10; ++seed) {
        engine::os::Random::Shared().Seed(seed);
        shown.clear();
        EXPECT_TRUE(advertiser.TriggerAdAtPlacement("rand"));
        EXPECT_EQ(shown, (std::vector<std::string>{"C:r3"}));
    }
    c->availableRewarded = false;
    results.clear();
    EXPECT_FALSE(advertiser.TriggerAdAtPlacement("rand"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].message, "No Ad Network available at this time");

    // A rule outside the three known ones refuses without a word.
    auto odd = AddPlacement("odd", {Entry("D", "x")}, static_cast<AdNetworkChooseType>(7));
    results.clear();
    EXPECT_FALSE(advertiser.TriggerAdAtPlacement("odd"));
    EXPECT_FALSE(advertiser.CanTriggerAdAtPlacement("odd"));
    EXPECT_TRUE(results.empty());
}

TEST_F(AdvertiserTest, RegistryKeepsFirstEntriesAndForwardsRemoveAds) {
    auto first = AddNetwork("net");
    auto second = std::make_shared<RecordingNetwork>("net", &shown);
    // A second network under a taken id is ignored rather than replacing the first.
    advertiser.RegisterAdNetwork(second);
    EXPECT_EQ(advertiser.GetAdNetwork("net"), first);

    advertiser.EnableRemoveAds();
    EXPECT_TRUE(first->RemoveAds());
    auto late = std::make_shared<RecordingNetwork>("late", &shown);
    advertiser.RegisterAdNetwork(late);
    EXPECT_TRUE(late->RemoveAds()); // told the advertiser's flag on registration
    advertiser.DisableRemoveAds();
    EXPECT_FALSE(late->RemoveAds());

    auto placement = AddPlacement("p", {Entry("net", "a")});
    auto other = std::make_shared<AdPlacement>();
    other->id = "p";
    // The same rule holds for placements: the later object with id p is dropped and the first
    // stays.
    advertiser.AddPlacement(other);
    EXPECT_EQ(advertiser.GetPlacement("p"), placement);
    advertiser.RemovePlacement("p");
    EXPECT_EQ(advertiser.GetPlacement("p"), nullptr);
    advertiser.RemoveAdNetwork("net");
    EXPECT_EQ(advertiser.GetAdNetwork("net"), nullptr);
}

TEST_F(AdvertiserTest, InitializeRefusesDuplicateKeysWhole) {
    auto a = std::make_shared<DummyAdNetwork>("a");
    auto keep = AddNetwork("keep");
    // The same network twice means the same key twice. The call fails before it touches anything,
    // so both the earlier network and the earlier permission object are still there.
    EXPECT_FALSE(advertiser.Initialize(nullptr, std::vector<std::shared_ptr<IAdNetwork>>{a, a}));
    EXPECT_EQ(advertiser.GetAdNetwork("keep"), keep);
    EXPECT_NE(advertiser.Permission(), nullptr);

    // A successful call replaces the whole state: keep is gone, only a is registered, and the null
    // permission is stored as given.
    EXPECT_TRUE(advertiser.Initialize(nullptr, std::vector<std::shared_ptr<IAdNetwork>>{a}));
    EXPECT_EQ(advertiser.GetAdNetwork("keep"), nullptr);
    EXPECT_EQ(advertiser.GetAdNetwork("a"), a);
    EXPECT_EQ(advertiser.Permission(), nullptr);
    EXPECT_FALSE(a->RemoveAds());
}

TEST_F(AdvertiserTest, DisableHidesOnEveryRegisteredEntryWithoutBroadcast) {
    AddNetwork("A");
    AddNetwork("C");
    AddPlacement("p", {Entry("A", "a"), Entry("B", "b"), Entry("C", "c")});
    // B is not registered and is passed over without stopping the loop, so A and C are both told
    // to hide. The placement itself stays enabled: the call hides what is on screen and does not
    // block later triggers.
    advertiser.DisableAdAtPlacement("p");
    EXPECT_EQ(shown, (std::vector<std::string>{"hide A:a", "hide C:c"}));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(advertiser.GetPlacement("p")->enable);
}

TEST_F(AdvertiserTest, ConsentReachesEveryNetwork) {
    auto a = AddNetwork("A");
    auto b = AddNetwork("B");
    std::vector<ConsentStatus> updates;
    advertiser.DataPrivacyConsentUpdated().Subscribe([&](ConsentStatus s) { updates.push_back(s); });
    EXPECT_EQ(advertiser.GetDataPrivacyConsent(), ConsentStatus::Unknow);
    advertiser.RevokeGlobalDataPrivacyConsent();
    EXPECT_EQ(a->GetDataPrivacyConsent(), ConsentStatus::Revoked);
    EXPECT_EQ(b->GetDataPrivacyConsent(), ConsentStatus::Revoked);
    advertiser.GrantGlobalDataPrivacyConsent();
    // A repeated grant changes nothing and raises no second update, which is why the list below
    // has two entries for three calls.
    advertiser.GrantGlobalDataPrivacyConsent();
    EXPECT_EQ(advertiser.GetDataPrivacyConsent(), ConsentStatus::Granted);
    EXPECT_EQ(b->GetDataPrivacyConsent(), ConsentStatus::Granted);
    EXPECT_EQ(updates, (std::vector<ConsentStatus>{ConsentStatus::Revoked, ConsentStatus::Granted}));
}

TEST(AdPermissionTest, KeysValuesAndSharedMap) {
    AdPermission permission;
    permission.AddPermission("k");
    // Adding a key that exists keeps its value, so the 5 set here survives the second
    // AddPermission and the checks below compare against it.
    EXPECT_TRUE(permission.UpdatePermission("k", 5));
    permission.AddPermission("k"); // kept
    EXPECT_TRUE(permission.CheckForPermission("k", 5));
    EXPECT_FALSE(permission.CheckForPermission("k", 5.5f));
    // An absent key fails even a minimum of 0, so it is not treated as a key holding zero.
    EXPECT_FALSE(permission.CheckForPermission("absent", 0));
    EXPECT_FALSE(permission.UpdatePermission("absent", 1));
    EXPECT_EQ(permission.GetAdPermission("absent"), nullptr);
    EXPECT_EQ(permission.GetAdPermissions().size(), 1u);

    auto map = std::make_shared<AdPermissionMap>();
    // The map is taken over by pointer, not copied, so later changes through the permission object
    // are visible to whoever else holds the map.
    permission.SetDefaultData(map);
    EXPECT_EQ(permission.Permissions(), map);
    permission.AddPermission("n");
    EXPECT_TRUE(map->Contains("n")); // the installed map itself changes
    permission.RemovePermission("n");
    EXPECT_TRUE(map->empty());
}

TEST(DummyAdNetworkTest, AnswersAtOnceFromItsSwitches) {
    DummyAdNetwork network("dummy");
    std::vector<ShowAdResult> reports;
    auto record = [&](const ShowAdResult& r) { reports.push_back(r); };

    // Each call reports before it returns, so the four reports can be read by index: a shown
    // rewarded ad, an unsupported kind, a refused hide of an interstitial, and a hidden banner.
    network.ShowAd(AdShowType::RewardedAd, "id", record);
    network.ShowAd(AdShowType::Other, "id", record);
    network.HideAd(AdShowType::Interstitial, "id", record);
    network.HideAd(AdShowType::Banner, "id", record);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].showType, AdShowType::RewardedAd);
    EXPECT_TRUE(reports[0].success);
    EXPECT_EQ(reports[1].message, "Ad is not supported");
    EXPECT_FALSE(reports[1].success);
    EXPECT_EQ(reports[2].showType, AdShowType::Interstitial);
    EXPECT_EQ(reports[2].message, "Can only hide Banner Ad");
    EXPECT_TRUE(reports[3].success);

    // An unavailable kind reports nothing; a null callback forgets the stored one.
    network.availableInterstitial = false;
    network.ShowAd(AdShowType::Interstitial, "id", record);
    // This call takes no callback and reports through the one stored by an earlier ShowAd. The
    // unavailable interstitial left the count at 4, so this brings it to 5.
    network.ShowRewardAd();
    EXPECT_EQ(reports.size(), 5u);
    // Passing null clears the stored callback, so neither this call nor the ShowBanner after it
    // can add a sixth report.
    network.ShowAd(AdShowType::Banner, "id", nullptr);
    network.ShowBanner();
    EXPECT_EQ(reports.size(), 5u);
    EXPECT_FALSE(network.IsAdAvailable(AdShowType::Other, "id"));
}

// B derives from A so that the test can tell a lookup by exact class from one that also accepts
// derived classes.
struct ModuleA : IAdNetworkModule {};
struct ModuleB : ModuleA {};

TEST(DummyAdNetworkTest, ModulesAreKeptByTheirOwnClass) {
    DummyAdNetwork network("dummy");
    auto first = std::make_shared<ModuleB>();
    network.AddModule(first);
    network.AddModule(std::make_shared<ModuleB>());
    EXPECT_EQ(network.GetModule<ModuleB>(), first);
    EXPECT_EQ(network.GetModule<ModuleA>(), nullptr);
    // Removal goes by class: a newly made object of the same class takes out the stored first one.
    network.RemoveModule(std::make_shared<ModuleB>());
    EXPECT_EQ(network.GetModule<ModuleB>(), nullptr);
}

} // namespace
} // namespace framework::modules::advertising
