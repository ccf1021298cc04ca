/*
 * Takes the cross-promotion network through downloading, caching, showing and closing ads, with a
 * local HTTP server in place of the internet. Start builds an advertiser and a network from a list
 * of ad settings; ticking the app then lets the delayed loads run until an ad is available. Tests
 * show ads through a placement or directly on the network and look at the reports, the view
 * manager and the cache files. The data folder, screen size, video backend and link handler are
 * global, so tests that change them set them back. Calling Start again in one test acts as the
 * next run over the same cache.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LocalServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetDatabase.h"
#include "engine/net/HttpClient.h"
#include "engine/os/File.h"
#include "engine/os/OpenUrl.h"
#include "engine/os/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/services/UnsupportedVideoBackend.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/core/PathHelper.h"
#include "framework/modules/advertising/AdPermission.h"
#include "framework/modules/advertising/Advertiser.h"
#include "framework/modules/advertising/CrossPromoteAdNetworkSetting.h"
#include "framework/modules/advertising/CrossPromoteInterstitialAdView.h"
#include "framework/modules/advertising/CrossPromoteViewManager.h"
#include "framework/modules/advertising/CrossPromoteViewPrefabs.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace framework::modules::advertising {
namespace {

using localserver::Failure;

// Makes one creative per address, each with a single show info and a store link numbered by its
// position. For two addresses the links end in app0 and app1.
std::shared_ptr<CrossPromoteInterstitialAdSetting> AdSetting(const std::string& adId,
                                                             std::vector<std::string> urls, float delay = 0) {
    auto setting = std::make_shared<CrossPromoteInterstitialAdSetting>();
    setting->adId = adId;
    setting->delayBeforeShowCloseButton = delay;
    for (size_t i = 0; i < urls.size(); ++i) {
        CreativeData creative;
        CrossPromoteAdShowInfo info;
        info.url = urls[i];
        creative.showInfos.push_back(info);
        creative.storeUrl = "https://store.example.com/app" + std::to_string(i);
        setting->creatives.push_back(creative);
    }
    return setting;
}

// The cross-promotion network of one run of the app, against the local server, with downloads and the
// cache under a temporary data folder.
class CrossPromoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.LoadScenarioFile(localserver::LocalServer::DefaultScenarioPath()));
        ASSERT_GT(server.Start(), 0);
        engine::os::Paths::SetDataDir(data.Path());
        engine::ui::Screen::SetSize(1920, 1080);
        // Stores the address and answers true, so a test can check which link a tap asked for.
        engine::os::OpenUrl::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The handler captures this, so it has to be taken away before the fixture is destroyed.
        engine::os::OpenUrl::SetHandler(nullptr);
        engine::os::Paths::SetDataDir("");
        server.Stop();
    }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // Registers the network as the advertise step would; `consent` runs the consent step's initialisation.
    void Start(std::vector<std::shared_ptr<CrossPromoteInterstitialAdSetting>> ads, bool initialize = true) {
        // A new advertiser and network on each call, while the data folder stays, so a second call
        // begins with empty memory but with the cache files of the first.
        advertiser = std::make_shared<Advertiser>();
        advertiser->Initialize(std::make_shared<AdPermission>());
        advertiser->OnPlacementTriggered().Subscribe(
            [this](const AdvertiserResult& r) { events.push_back(r); });
        setting = std::make_shared<CrossPromoteAdNetworkSetting>();
        setting->networkId = "cross_promote";
        setting->advertiser = advertiser;
        setting->ios_interstitial_ad_Setting = std::move(ads);
        // The routine has to finish without a single tick, since Completed is checked on the next
        // line.
        setting->RunRoutine(setting->Initialize());
        ASSERT_TRUE(setting->Completed);
        network = setting->Network();
        // Passing false leaves the network registered but not initialised, for tests that act in
        // between.
        if (initialize) {
            advertiser->InitializeAdNetworks();
        }
    }
    void AddPlacement(const std::string& id, const std::string& adId) {
        auto placement = std::make_shared<AdPlacement>();
        placement->id = id;
        placement->interval = 1;
        placement->enable = true;
        placement->showType = AdShowType::Interstitial;
        PlacementAdNetworkDetail entry;
        entry.adNetwork = "cross_promote";
        entry.adName = adId;
        placement->adNetworks.push_back(entry);
        advertiser->AddPlacement(placement);
    }
    void Tick(double dt = 1.0 / 60.0) {
        // Gives the transfer a short real wait before the app clock moves. The loops below count
        // app time only, and without this wait they could use up their limit before the server has
        // answered.
        http->WaitForActivity(0.002);
        app.GetApp().Tick(dt);
    }
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
        // The condition is tested before each tick, so one that already holds costs no frame. The
        // limit is in app seconds: 5 means about 300 ticks of 1/60.
        for (double elapsed = 0; !condition(); elapsed += 1.0 / 60.0) {
            if (elapsed >= limitSeconds) {
                return false;
            }
            Tick();
        }
        return true;
    }
    void RunFor(double seconds) {
        for (double elapsed = 0; elapsed < seconds; elapsed += 1.0 / 60.0) {
            Tick();
        }
    }
    bool Available(const std::string& adId) { return network->IsAdAvailable(AdShowType::Interstitial, adId); }
    std::vector<ShowAdResult> ShowDirectly(AdShowType type, const std::string& adId) {
        std::vector<ShowAdResult> reports;
        // The list holds just the reports made while ShowAd runs, which is why tests can check its
        // size straight after the call.
        network->ShowAd(type, adId, [&reports](const ShowAdResult& r) { reports.push_back(r); });
        return reports;
    }
    std::string CacheFile(const std::string& adId) const {
        return data / BaseCrossPromoteAd::CachePath(adId);
    }
    size_t RequestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests()) {
            // Compares the full path and counts requests the server was told to fail as well.
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
    CrossPromoteViewManager* Views() { return CrossPromoteViewManager::Instance(); }

    localserver::LocalServer server;
    TempFolder data;
    testing_support::TestApp app;
    // Built on the app, so it is declared after it: members are destroyed in reverse order, and
    // the client goes first.
    std::unique_ptr<engine::net::HttpClient> http = std::make_unique<engine::net::HttpClient>(app.GetApp());
    std::shared_ptr<Advertiser> advertiser;
    std::shared_ptr<CrossPromoteAdNetworkSetting> setting;
    std::shared_ptr<CrossPromoteAdNetwork> network;
    std::vector<AdvertiserResult> events;
    std::vector<std::string> opened;
};

TEST_F(CrossPromoteTest, ACreativeIsDownloadedAheadAndKeptAsAPngInTheCache) {
    Start({AdSetting("hero", {Url("/images/crosspromote/hero.jpg")})}); // the server sends a JPEG
    // 0.4 seconds stays just under the half-second delay, so the ad must not be ready however fast
    // the server is.
    RunFor(0.4);
    EXPECT_FALSE(Available("hero")); // the first loads start half a second after initialisation
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 5));

    auto bytes = engine::os::File::ReadBytes(CacheFile("hero"));
    ASSERT_TRUE(bytes.ok);
    // Guards the read of bytes 1 to 3, where a PNG signature holds its letters. A JPEG saved
    // unchanged under the .png name would fail the comparison.
    ASSERT_GT(bytes.value.size(), 8u);
    EXPECT_EQ(std::string(bytes.value.begin() + 1, bytes.value.begin() + 4), "PNG"); // what its name says
    // Named by a hash that stays the same from run to run, so the next run finds the file.
    EXPECT_EQ(BaseCrossPromoteAd::CachePath("hero"), "CrossPromote/456875097.png");

    auto* view = dynamic_cast<CrossPromoteInterstitialAdView*>(Views()->LoadedView("hero"));
    ASSERT_NE(view, nullptr); // ready and hidden, under the landscape root of a wide screen
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Views()->Root()->GetGameObject()->Name(), "Landscape");
    EXPECT_EQ(view->Image()->GetTexture()->Width(), 8);
}

TEST_F(CrossPromoteTest, AShowReportsOnceWhenTheViewOpensAndTheCloseLoadsAFreshCreative) {
    Start({AdSetting("hero", {Url("/images/crosspromote/a.png"), Url("/images/crosspromote/b.png")}, 3)});
    AddPlacement("menu", "hero");
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 5));
    // Kept to compare with the ad object found after the close.
    auto firstAd = network->interstitials.TryGet("hero")->get()->interstitialAd;

    EXPECT_TRUE(advertiser->TriggerAdAtPlacement("menu"));
    // The success is reported inside the trigger call, without a tick, because the view was
    // already loaded and only has to open.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].placement, "menu");
    EXPECT_EQ(events[0].showType, AdShowType::Interstitial);
    EXPECT_TRUE(events[0].success);
    EXPECT_EQ(events[0].message, "");
    auto* view = dynamic_cast<CrossPromoteInterstitialAdView*>(Views()->CurrentView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(view->CloseButton()->ActiveSelf()); // revealed after the setting's delay
    // 2.9 and then 0.2 seconds put one check on either side of the three-second delay: hidden at
    // 2.9, shown at 3.1.
    RunFor(2.9);
    EXPECT_FALSE(view->CloseButton()->ActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(view->CloseButton()->ActiveSelf());
    // When the variable is set the picture goes to that folder and remains after the test;
    // otherwise it lands in the temporary data folder.
    const char* keep = std::getenv("MENAGERIE_KEEP_SCREENSHOTS");
    ASSERT_TRUE(engine::render::Renderer::CaptureScreen(keep ? std::string(keep) + "/interstitial.png"
                                                             : data / "interstitial.png"));

    view->GetComponentInChildren<engine::ui::Button>()->OnClick().Invoke(); // the tap on the picture
    ASSERT_EQ(opened.size(), 1u);
    // Only the start of the link is compared, since either of the two creatives may be the one on
    // screen.
    EXPECT_EQ(opened[0].rfind("https://store.example.com/app", 0), 0u);

    // Closing takes effect within the click: the current view is cleared, the view object is
    // hidden but kept, and a new ad object is already in place before the next tick.
    view->CloseButton()->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    EXPECT_EQ(events.size(), 1u); // nothing more when it closes
    EXPECT_EQ(Views()->CurrentView(), nullptr);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    auto secondAd = network->interstitials.TryGet("hero")->get()->interstitialAd;
    EXPECT_NE(secondAd, firstAd);
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 5));
    EXPECT_EQ(Views()->LoadedView("hero"), view); // the same view, refreshed
}

TEST_F(CrossPromoteTest, OfflineTheAdLoadsFromTheCacheOfAnEarlierRun) {
    Start({AdSetting("hero", {Url("/images/crosspromote/hero.png")})});
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 5));

    // The next run cannot reach the server: the picture comes from the cache file.
    server.AddFailure("GET", "/images/crosspromote/*", Failure::Of(Failure::Kind::Close));
    // Uses another address under the same ad id. The cache file is named by the id, so it still
    // matches although the address has changed.
    Start({AdSetting("hero", {Url("/images/crosspromote/other.png")})});
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 5));
    // The width is that of the picture cached by the first run. The request count below shows that
    // the network was tried before the cache was used.
    EXPECT_EQ(network->interstitials.TryGet("hero")->get()->interstitialAd->TextureData()->Width(), 32);
    EXPECT_GE(RequestsTo("/images/crosspromote/other.png"), 1u);
}

TEST_F(CrossPromoteTest, WithNothingCachedAFailedShowReloadsOnceTenSecondsLater) {
    server.AddFailure("GET", "/images/crosspromote/*", Failure::Of(Failure::Kind::ServerError));
    Start({AdSetting("hero", {Url("/images/crosspromote/hero.png")})});
    auto* detail = network->interstitials.TryGet("hero")->get();
    // Waits for the first load to end in failure, so that the show below meets an ad that has
    // failed and not one still loading.
    ASSERT_TRUE(RunUntil([&] { return detail->hasFailedToLoad; }, 5));
    EXPECT_FALSE(Available("hero"));
    EXPECT_FALSE(engine::os::File::Exists(CacheFile("hero")));

    auto reports = ShowDirectly(AdShowType::Interstitial, "hero");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].success);
    EXPECT_EQ(reports[0].message, "Ad failed to show");
    // The failed show reports at once and starts the ten-second wait; the reload itself comes
    // later.
    EXPECT_TRUE(detail->IsReloading());
    // From here the server would answer normally, so any early reload would succeed and be
    // noticed.
    server.ClearFailures();
    RunFor(5);
    ShowDirectly(AdShowType::Interstitial, "hero"); // no second reload within the ten seconds
    // Counted five seconds into the wait, after the second show. At 9.5 seconds the number must be
    // the same, and the reload at ten seconds then makes the ad available within the three-second
    // limit.
    size_t before = RequestsTo("/images/crosspromote/hero.png");
    RunFor(4.5);
    EXPECT_EQ(RequestsTo("/images/crosspromote/hero.png"), before);
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 3));
    EXPECT_FALSE(detail->IsReloading());
}

TEST_F(CrossPromoteTest, RequestsItCannotServeAreReportedAsSuch) {
    Start({AdSetting("hero", {Url("/images/crosspromote/hero.png")})}, false);
    auto before = ShowDirectly(AdShowType::Interstitial, "hero");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].message, "Please call initialize first!!!");
    // Initialising late is enough: the same network object then loads its ads as usual.
    network->Initialize();
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 5));

    struct Case {
        AdShowType type;
        std::string adId;
        std::string message; // empty: no report at all
    };
    for (const Case& c : {Case{AdShowType::Interstitial, "nobody", "Ad with id nobody not exist"},
                          Case{AdShowType::Interstitial, "", "Ad with id  not exist"},
                          Case{AdShowType::Banner, "hero", "Ad type is not supported"},
                          Case{AdShowType::Other, "hero", "Ad type is not supported"},
                          Case{AdShowType::RewardedAd, "hero", ""}}) {
        auto reports = ShowDirectly(c.type, c.adId);
        // The rewarded request is dropped without a callback, unlike banner and other, which
        // report that they are not supported.
        if (c.message.empty()) {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        ASSERT_EQ(reports.size(), 1u) << c.message;
        EXPECT_FALSE(reports[0].success);
        EXPECT_EQ(reports[0].showType, c.type);
        EXPECT_EQ(reports[0].message, c.message);
    }
    EXPECT_FALSE(network->IsAdAvailable(AdShowType::Banner, "hero")); // nothing would show
    std::vector<ShowAdResult> hidden;
    network->HideAd(AdShowType::Interstitial, "hero", [&](const ShowAdResult& r) { hidden.push_back(r); });
    network->HideAd(AdShowType::Banner, "hero", [&](const ShowAdResult& r) { hidden.push_back(r); });
    // Two hide requests give a single report: the interstitial is refused with a message, while
    // the banner hide stays silent.
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].message, "Can only hide Banner Ads");

    advertiser->EnableRemoveAds();
    // The ad is still loaded, but the flag makes it unavailable, and a direct show now gets the
    // message used for unsupported kinds.
    EXPECT_FALSE(Available("hero"));
    auto removed = ShowDirectly(AdShowType::Interstitial, "hero");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].message, "Ad type is not supported");
}

TEST_F(CrossPromoteTest, RemoveAdsBeforeThePreloadLoadsNothing) {
    Start({AdSetting("hero", {Url("/images/crosspromote/hero.png")})}, false);
    // Set between registration and initialisation, so the flag is already on when the preload
    // would begin.
    advertiser->EnableRemoveAds();
    advertiser->InitializeAdNetworks();
    // Well past the half-second start delay, so a load that was merely postponed would have
    // reached the server by now.
    RunFor(1.5);
    EXPECT_EQ(RequestsTo("/images/crosspromote/hero.png"), 0u);
    EXPECT_EQ(network->interstitials.TryGet("hero")->get()->interstitialAd, nullptr);
    advertiser->DisableRemoveAds();
    // Checked without a tick in between: clearing the flag does not by itself make an ad ready.
    EXPECT_FALSE(Available("hero"));
}

TEST_F(CrossPromoteTest, AnAdWithoutAViewReportsItsShowFailedAndLoadsAgain) {
    Start({AdSetting("hero", {Url("/images/crosspromote/hero.png")})});
    // Done right after Start, before the delayed load begins, so no view is ever made for this ad.
    // The picture still downloads, and the ad counts as available until it is shown.
    Views()->SetTemplates({}); // no view for interstitials
    ASSERT_TRUE(RunUntil([&] { return Available("hero"); }, 5));
    auto firstAd = network->interstitials.TryGet("hero")->get()->interstitialAd;

    auto reports = ShowDirectly(AdShowType::Interstitial, "hero");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].success);
    EXPECT_EQ(reports[0].message, "Ad failed to show");
    // The failed show has already replaced the ad object when the call returns, so the old one is
    // not offered again.
    EXPECT_NE(network->interstitials.TryGet("hero")->get()->interstitialAd, firstAd);
}

TEST_F(CrossPromoteTest, ShowingOneAdClosesTheOneOnScreenFirst) {
    Start({AdSetting("first", {Url("/images/crosspromote/first.png")}),
           AdSetting("second", {Url("/images/crosspromote/second.png")})});
    ASSERT_TRUE(RunUntil([&] { return Available("first") && Available("second"); }, 5));
    std::vector<ShowAdResult> reports;
    auto record = [&reports](const ShowAdResult& r) { reports.push_back(r); };
    network->ShowAd(AdShowType::Interstitial, "first", record);
    BaseCrossPromoteAdView* firstView = Views()->CurrentView();
    network->ShowAd(AdShowType::Interstitial, "second", record);
    // One report for each show; closing the first view to make room for the second adds none.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(firstView->GetGameObject()->ActiveSelf());
    // The closed view stays loaded under its own ad id and is only hidden, ready for a later show
    // of that ad.
    EXPECT_EQ(Views()->LoadedView("first"), firstView);
    EXPECT_NE(Views()->CurrentView(), firstView);
    EXPECT_NE(Views()->CurrentView(), nullptr);
}

TEST_F(CrossPromoteTest, ACreativeInTheContentFolderLoadsWithoutBeingCached) {
    TempFolder content;
    ASSERT_TRUE(engine::os::File::CreateDirectories(content / "promo"));
    Start({AdSetting("web", {Url("/images/crosspromote/web.png")})});
    ASSERT_TRUE(RunUntil([&] { return Available("web"); }, 5));
    // The file cached by a real download serves as a valid picture to place in the content folder
    // below.
    auto cached = engine::os::File::ReadBytes(CacheFile("web"));
    ASSERT_TRUE(cached.ok);
    ASSERT_TRUE(engine::os::File::WriteAtomic(
        content / "promo/local.png", std::span<const uint8_t>(cached.value.data(), cached.value.size())));

    engine::os::Paths::SetContentDir(content.Path());
    // These addresses have no scheme and are looked up in the content folder, which is why that
    // folder is set before Start.
    Start({AdSetting("local", {"promo/local.png"}), AdSetting("missing", {"promo/none.png"})});
    ASSERT_TRUE(RunUntil([&] { return Available("local"); }, 5));
    // A missing content file ends in the same failed state as a failed download.
    EXPECT_TRUE(
        RunUntil([&] { return network->interstitials.TryGet("missing")->get()->hasFailedToLoad; }, 2));
    // A picture that is already on disk gets no copy in the cache.
    EXPECT_FALSE(engine::os::File::Exists(CacheFile("local")));
    engine::os::Paths::SetContentDir("");
}

TEST_F(CrossPromoteTest, TheShippedCreativeLoadsFromTheContentFolder) {
    ASSERT_TRUE(engine::data::AssetDatabase::Shared().LoadContent().Ok());
    auto shipped = engine::data::AssetDatabase::Shared().Get<CrossPromoteAdNetworkSetting>(
        "CrossPromoteAdNetworkSetting");
    ASSERT_NE(shipped, nullptr);
    ASSERT_FALSE(shipped->ios_interstitial_ad_Setting.empty());
    const std::string adId = shipped->ios_interstitial_ad_Setting.front()->adId;
    // Only the list of ads is taken from the shipped asset; the advertiser and network are made
    // fresh by Start.
    Start(shipped->ios_interstitial_ad_Setting);
    ASSERT_TRUE(RunUntil([&] { return Available(adId); }, 5));
    // The pictures measured in the server tests are 8 and 32 wide, so a width above 100 also shows
    // that this one came from the shipped content.
    EXPECT_GT(network->interstitials.TryGet(adId)->get()->interstitialAd->TextureData()->Width(), 100);
    engine::data::AssetDatabase::Shared().Clear();
}

// A decoder that opens addresses under "clip://" as two-second clips of one grey 4 x 2 frame.
class ClipDecoder : public engine::services::VideoBackend {
public:
    class Clip : public engine::services::VideoStream {
    public:
        int Width() const override { return 4; }
        int Height() const override { return 2; }
        double Length() const override { return 2; }
        bool ReadFrame(double, std::vector<uint8_t>& rgba) override {
            // 4 x 2 pixels with four bytes each make 32 bytes. The time argument is ignored, so
            // every read gives the same frame.
            rgba.assign(4 * 2 * 4, 128);
            return true;
        }
    };
    std::string_view Name() const override { return "clips"; }
    void Open(const std::string& url, OpenCallback done) override {
        // The answer goes through the main-thread queue. The address and the callback are captured
        // by value, so they remain valid after Open has returned.
        engine::MainThread::Post([url, done] {
            if (url.rfind("clip://", 0) == 0) {
                done(std::make_unique<Clip>(), "");
            } else {
                done(nullptr, "not a clip");
            }
        });
    }
};

std::shared_ptr<CrossPromoteInterstitialAdSetting> VideoSetting(const std::string& adId,
                                                                const std::string& url) {
    // Starts from an ordinary picture setting and turns its only show info into a video of 640 x
    // 360.
    auto setting = AdSetting(adId, {url});
    setting->creatives[0].showInfos[0].showType = CrossPromoteAdShowType::Video;
    setting->creatives[0].showInfos[0].customSizeX = 640;
    setting->creatives[0].showInfos[0].customSizeY = 360;
    return setting;
}

TEST_F(CrossPromoteTest, AVideoCreativeLoadsOnlyWhereThePlatformCanPlayIt) {
    engine::services::VideoPlayer::SetBackend(nullptr); // this desktop build has no decoder
    Start({VideoSetting("clip", "https://cdn.example.com/promo.mp4")});
    auto* detail = network->interstitials.TryGet("clip")->get();
    // Without a decoder the load has to end in the failed state with a log entry, and not stay
    // pending.
    ASSERT_TRUE(RunUntil([&] { return detail->hasFailedToLoad; }, 3));
    EXPECT_FALSE(Available("clip"));
    EXPECT_TRUE(app.Logs().Contains(engine::services::UnsupportedVideoBackend::Error));

    // Installed before the second Start, since the new network opens its clip while loading.
    engine::services::VideoPlayer::SetBackend(std::make_shared<ClipDecoder>());
    Start({VideoSetting("clip", "clip://promo")});
    ASSERT_TRUE(RunUntil([&] { return Available("clip"); }, 3));
    ASSERT_EQ(ShowDirectly(AdShowType::Interstitial, "clip").size(), 1u);
    auto* view = dynamic_cast<CrossPromoteInterstitialAdView*>(Views()->CurrentView());
    ASSERT_NE(view, nullptr);
    // The view has an object for the picture and one for the video, and a video creative must
    // switch the first off and the second on.
    EXPECT_FALSE(view->Image()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->VideoRender()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(view->VideoPlayer()->Url(), "clip://promo");
    // Playback starts and the first frame arrives over the following ticks, so the texture cannot
    // be checked straight after the show.
    RunFor(0.2);
    EXPECT_TRUE(view->VideoPlayer()->IsPlaying());
    ASSERT_NE(view->VideoRender()->GetTexture(), nullptr); // its frames reach the raw image
    EXPECT_EQ(view->VideoRender()->GetTexture()->Width(), 4);
    auto* rect = static_cast<engine::ui::RectTransform*>(view->VideoRender()->GetTransform());
    // The size comes from the show info's 640, not from the clip's own width of 4.
    EXPECT_FLOAT_EQ(rect->Size().x, 640.0f);
    // The backend is shared by the whole process, so it must not stay behind for later tests.
    engine::services::VideoPlayer::SetBackend(nullptr);
}

TEST(CrossPromoteViewManagerTest, TheRootFollowsTheScreenShapeAtTheFirstFrame) {
    struct Case {
        int width, height;
        const char* root;
    };
    // Landscape needs a width greater than the height; the square 1000 x 1000 counts as portrait.
    for (Case c :
         {Case{1080, 1920, "Portrait"}, Case{1920, 1080, "Landscape"}, Case{1000, 1000, "Portrait"}}) {
        // A new app for each case, so the root is chosen afresh and not carried over from the case
        // before.
        testing_support::TestApp app;
        // The size has to be set before the first Step, because the manager picks its root in that
        // frame and then keeps it.
        engine::ui::Screen::SetSize(c.width, c.height);
        CrossPromoteViewPrefabs::Register();
        engine::Instantiate(*engine::Prefab::Find(CrossPromoteViewPrefabs::ViewManager));
        app.Step();
        auto* views = CrossPromoteViewManager::Instance();
        ASSERT_NE(views->Root(), nullptr);
        EXPECT_EQ(views->Root()->GetGameObject()->Name(), c.root) << c.width << "x" << c.height;
        EXPECT_TRUE(views->Root()->GetGameObject()->ActiveSelf());
        engine::ui::Screen::SetSize(c.height, c.width); // turning the screen later changes nothing
        app.Step();
        EXPECT_EQ(views->Root()->GetGameObject()->Name(), c.root);
    }
    engine::ui::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace framework::modules::advertising
