/*
 * Exercises the game manager as keeper of configuration, catalogues, pictures and record lookups.
 * The fixture replaces the recording holder with a real GameManager, so that login delivers the
 * configuration to it, and registers a downloader that fetches from the local server. The server
 * tests load catalogues or pictures, inject failures and count the requests the server received,
 * which shows how many attempts were really made. The last two tests need no server: one looks up
 * records in a manifest, the other runs the start-up step that creates the manager.
 */
#include <gtest/gtest.h>

#include "engine/net/TextureDownload.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/VirtualItemDatabase.h"
#include "game/net/SessionFixture.h"
#include "game/shop/GameManager.h"
#include "game/shop/GameManagerInitializer.h"
#include "game/ui/BlockChainImageDownloader.h"

using namespace game::shop;
using framework::core::ServiceLocator;
using game::net::IGameDataHolder;
using localserver::Failure;
using session_tests::SessionFixture;

namespace {

// The image downloader's contract over real HTTP: relative paths join the download URL, the callback gets
// (the URL asked for, the texture or none). `answerWith` lets a test make it report another URL.
class HttpImageDownloader : public game::net::IImageDownloader {
public:
    // Keeps a reference to the fixture's client, which therefore has to outlive this object.
    explicit HttpImageDownloader(engine::net::HttpClient& http) : _http(http) {}
    void SetDownloadUrl(const std::string& url) override { _url = url; }
    const std::string& DownloadUrl() const override { return _url; }
    engine::RoutineHandle DownloadOrGetFromCache(const std::string& fileName, const std::string& imageUrl,
                                                 Callback callback, bool, bool, bool) override {
        // Counts every request made to the downloader, retries included, even if nothing reaches
        // the server.
        ++started;
        // A URL that contains "http" is used as it is. Otherwise the two parts are joined without
        // adding a slash, so the relative path must bring its own, as in "/images/x.png".
        std::string full = imageUrl.find("http") != std::string::npos ? imageUrl : _url + imageUrl;
        // Reports the URL as it was asked for, not the joined one, because the game manager
        // compares it with its own request and drops a reply that does not match.
        Run(engine::net::TextureDownload::Start(_http, full), answerWith.empty() ? imageUrl : answerWith,
            std::move(callback));
        return {};
    }
    int started = 0;
    std::string answerWith;

private:
    // The arguments are taken by value because the coroutine is still waiting after
    // DownloadOrGetFromCache has returned; references to the caller's strings would dangle by
    // then. Being static, it does not touch the downloader either.
    static engine::Task<void> Run(std::shared_ptr<engine::net::TextureDownload> download, std::string url,
                                  Callback callback) {
        co_await download->Wait();
        // Stays null if the download gave no image. The callback runs in both cases, and a null
        // texture is how it learns of the failure.
        std::shared_ptr<engine::world::Texture> texture;
        if (auto image = download->Image()) {
            texture = engine::world::Texture::FromRgba(image->width, image->height, image->rgba);
        }
        callback(url, texture);
    }
    engine::net::HttpClient& _http;
    std::string _url;
};

class GameManagerTests : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // The base fixture registered its recording holder under the same interface and name, so
        // it has to go before the game manager can take its place.
        ServiceLocator::Remove<IGameDataHolder>(holder.get(), "default");
        game = std::make_shared<GameManager>();
        ServiceLocator::Add<GameManager>(game, true, "default");
        // The same object is registered a second time under the interface, so code that asks for
        // either type reaches the same manager.
        ServiceLocator::Add<IGameDataHolder>(std::static_pointer_cast<IGameDataHolder>(game), true,
                                             "default");
        downloader = std::make_shared<HttpImageDownloader>(*http);
        downloader->SetDownloadUrl(server.BaseUrl());
        ServiceLocator::Add<game::net::IImageDownloader>(
            std::static_pointer_cast<game::net::IImageDownloader>(downloader), true, "default");
    }
    bool LogIn() {
        // Await takes its task by reference, so the task needs a name and can't be passed as a
        // temporary.
        auto login = network->LoginAsAnonymous();
        return Await(login);
    }
    int ImageRequests(const std::string& prefix = "/images/") const {
        int count = 0;
        for (const auto& request : server.Requests()) {
            // rfind with start 0 can match only at the very beginning, which makes this a prefix
            // test. The comparison adds 1 or 0 to the count.
            count += request.path.rfind(prefix, 0) == 0;
        }
        return count;
    }

    std::shared_ptr<GameManager> game;
    std::shared_ptr<HttpImageDownloader> downloader;
};

} // namespace

TEST_F(GameManagerTests, LoginAppliesTheGameConfigurationAndTheCataloguesLoadAfterIt) {
    // The values checked below come from the login reply, so nothing can be tested before it
    // succeeds.
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(game->ExpUpCost, 2);
    EXPECT_EQ(game->FreezeCost, 0);
    EXPECT_EQ(game->VersionCode, 1);
    ASSERT_TRUE(game->BattleStepDetails);
    EXPECT_EQ(game->BattleStepDetails->size(), 4u);

    // Forgets the requests made during login, so that the counts below belong to the catalogues
    // alone.
    server.ClearRequests();
    auto pets = game->InitPetGenesisData();
    EXPECT_TRUE(Await(pets));
    ASSERT_TRUE(game->ListPetGenesisModels());
    EXPECT_EQ(game->ListPetGenesisModels()->size(), 7u);
    EXPECT_TRUE(RunUntil([&] { return ImageRequests() == 6; })); // tiers 1 and 2 only
    // Reaching six requests does not prove that there won't be a seventh. The extra time lets a
    // late one arrive before the pet with no expected download is checked.
    Settle(0.2);
    EXPECT_EQ(ImageRequests("/images/pets/burrow-boar"), 0);

    game->InitCharmGenesisData();
    // Waits for the list to appear, as this test does not use a task to follow the charm
    // catalogue.
    EXPECT_TRUE(RunUntil([&] { return game->ListCharmGenesisModels() != nullptr; }));
    // Every charm of the scenario's catalogue, each with its own picture.
    const size_t charms = server.State("/charm_shop").size();
    EXPECT_EQ(game->ListCharmGenesisModels()->size(), charms);
    EXPECT_TRUE(RunUntil([&] { return ImageRequests("/images/charms/") == static_cast<int>(charms); }));
}

TEST_F(GameManagerTests, FailedCataloguesStayEmptyAndHighTiersStartNoDownload) {
    ASSERT_TRUE(LogIn());
    server.AddFailure("GET", "/api/v1/pet/genesis", Failure::Refuse("no"));
    auto pets = game->InitPetGenesisData();
    // Await would call Result and throw here, so the test waits by hand and looks at the faulted
    // task first.
    EXPECT_TRUE(RunUntil([&] { return pets.IsDone(); }));
    EXPECT_TRUE(pets.IsFaulted());
    EXPECT_THROW(pets.Result(), std::runtime_error);
    EXPECT_FALSE(game->ListPetGenesisModels());

    server.AddFailure("GET", "/api/v1/charm/genesis", Failure::Of(Failure::Kind::Close));
    game->InitCharmGenesisData();
    // Unlike the pet catalogue, whose failure reaches the caller through the task, a failed charm
    // catalogue is observed here through the log.
    EXPECT_TRUE(RunUntil([&] { return app.Logs().Contains("The charm catalogue could not be fetched"); }));
    EXPECT_FALSE(game->ListCharmGenesisModels());

    // Injected failures stay in force until they are cleared, so without this the next catalogue
    // request would be refused as well.
    server.ClearFailures();
    auto catalogue = server.State("/pet_genesis");
    for (auto& pet : catalogue) {
        // Tier 3 lies above the tiers whose pictures are fetched with the catalogue, so with every
        // pet moved there no download may start.
        pet["tier"] = 3;
    }
    server.SetState("/pet_genesis", catalogue);
    server.ClearRequests();
    auto high = game->InitPetGenesisData();
    EXPECT_TRUE(Await(high));
    Settle(0.2);
    // The counter is never reset in this test, so it also shows that the two failed catalogues
    // started no download.
    EXPECT_EQ(downloader->started, 0);
}

TEST_F(GameManagerTests, EachPictureHasItsOwnRetryBudget) {
    // Two pictures fail side by side on purpose: if they shared one retry counter, at least one of
    // them would get fewer than four requests.
    server.AddFailure("GET", "/images/pets/broken.png", Failure::Of(Failure::Kind::Html));
    server.AddFailure("GET", "/images/pets/other.png", Failure::Of(Failure::Kind::Html));
    // A list for each picture records how often the callback ran as well as the outcome, so a
    // callback for each failed attempt would be noticed.
    std::map<std::string, std::vector<bool>> results; // true: a texture came
    auto record = [&](const std::string& name) {
        // The name is copied because the callback runs after record has returned. The map is
        // captured by reference and lives until the end of the test.
        return [&results, name](std::shared_ptr<engine::world::Texture> texture) {
            results[name].push_back(texture != nullptr);
        };
    };

    game->DownloadImage(record("broken"), "broken", "/images/pets/broken.png");
    game->DownloadImage(record("other"), "other", "/images/pets/other.png");
    game->DownloadImage(record("scootie"), "scootie", "/images/pets/scootie.png");
    EXPECT_TRUE(RunUntil([&] { return results["scootie"].size() == 1; }));
    EXPECT_EQ(results["scootie"], std::vector<bool>{true});
    // The longer limit leaves room for all the retries of both pictures.
    EXPECT_TRUE(
        RunUntil([&] { return results["broken"].size() == 1 && results["other"].size() == 1; }, 20.0));
    EXPECT_EQ(results["broken"], std::vector<bool>{false});
    EXPECT_EQ(results["other"], std::vector<bool>{false});
    // The first attempt and three retries each, whatever the other picture did.
    EXPECT_EQ(ImageRequests("/images/pets/broken"), 4);
    EXPECT_EQ(ImageRequests("/images/pets/other"), 4);
    // The count is back at 0 after the final failure. If it stayed at its limit, the later request
    // for the same picture would have no retries left.
    EXPECT_EQ(game->RetryCount("/images/pets/broken.png"), 0);

    // Asked again later, the picture gets a new budget.
    server.ClearFailures();
    game->DownloadImage(record("broken"), "broken", "/images/pets/broken.png");
    EXPECT_TRUE(RunUntil([&] { return results["broken"].size() == 2; }));
    EXPECT_EQ(results["broken"].back(), true);
}

// Through the client's own downloader and file downloader: a refused picture is asked for four times in all,
// not four times four.
TEST_F(GameManagerTests, ARefusedPictureIsFetchedOnlyWithinItsOneBudget) {
    auto real = std::make_shared<game::ui::BlockChainImageDownloader>();
    real->SetDownloadUrl(server.BaseUrl());
    // The fixture's downloader is removed first, so that the manager's lookup finds the real one.
    ServiceLocator::Remove<game::net::IImageDownloader>(downloader.get(), "default");
    ServiceLocator::Add<game::net::IImageDownloader>(
        std::static_pointer_cast<game::net::IImageDownloader>(real), true, "default");
    server.AddFailure("GET", "/images/pets/refused.png", Failure::Refuse("no", 403));
    std::vector<bool> results;
    game->DownloadImage([&](auto texture) { results.push_back(texture != nullptr); }, "refused",
                        "/images/pets/refused.png");
    EXPECT_TRUE(RunUntil([&] { return !results.empty(); }, 20.0));
    // The result is already in at this point. The wait gives any further retry from a lower layer
    // time to reach the server and spoil the count of four.
    Settle(2.0);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(ImageRequests("/images/pets/refused"), 4);
}

TEST_F(GameManagerTests, AReplyForAnotherUrlIsDroppedAndAMissingDownloaderGivesNone) {
    int calls = 0;
    // The download itself still fetches the right picture; only the reported URL differs. The
    // manager must therefore judge the reply by its URL and not by whether a texture came.
    downloader->answerWith = "/images/pets/somebody-else.png";
    game->DownloadImage([&](auto) { ++calls; }, "scootie", "/images/pets/scootie.png");
    // The callback is expected never to run, so the log line is the only sign that the reply has
    // been handled.
    EXPECT_TRUE(RunUntil([&] { return app.Logs().Contains("imageURL = /images/pets/scootie.png"); }));
    Settle(0.2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(app.Logs().Contains("url = /images/pets/somebody-else.png"));

    ServiceLocator::Clear();
    std::vector<bool> results;
    game->DownloadImage([&](auto texture) { results.push_back(texture != nullptr); }, "x", "/images/x.png");
    // The app is not run between the call and this check, so without a downloader the callback
    // must be called before DownloadImage returns.
    EXPECT_EQ(results, std::vector<bool>{false});
}

// There is no fixture here, so the test registers its own manifest and has to clear the registry
// itself at the end.
TEST(GameManagerLookupTests, RecordsAreFoundByTrimmedKeysInTheirLetterCase) {
    testing_support::LogCapture logs;
    auto items = std::make_shared<framework::core::VirtualItemDatabase>();
    auto tag = std::make_shared<PetTagData>();
    tag->SetName("dog");
    tag->id = "TAG_DOG";
    tag->OtherImage = std::make_shared<engine::world::Sprite>();
    auto tier = std::make_shared<PetTierData>();
    // The stored id has spaces around it while the lookups use "3", so the record's side of the
    // comparison must be trimmed too.
    tier->id = " 3 ";
    tier->icon = std::make_shared<engine::world::Sprite>();
    // Every sprite is a separate object, so comparing pointers shows which field of the record a
    // lookup returned.
    tier->tierBgMini = std::make_shared<engine::world::Sprite>();
    auto rare = std::make_shared<CharmTierData>();
    rare->SetName("Rare");
    rare->id = "CHARM_RARE";
    rare->icon = std::make_shared<engine::world::Sprite>();
    rare->LargeSprite = std::make_shared<engine::world::Sprite>();
    // Records of three kinds go into one table, so each lookup has to pick out its own kind.
    for (std::shared_ptr<framework::core::VirtualItem> record :
         std::initializer_list<std::shared_ptr<framework::core::VirtualItem>>{tag, tier, rare}) {
        items->AddRecord(record);
    }
    auto manifest = std::make_shared<framework::core::BaseScriptableManifest>();
    manifest->AddTable(items);
    // The manager is created without arguments, so the manifest has to be registered before the
    // first lookup.
    ServiceLocator::Add<framework::core::IManifest>(
        std::static_pointer_cast<framework::core::IManifest>(manifest), true, "default");

    GameManager game;
    EXPECT_EQ(game.GetPetTag("Dog"), tag);
    EXPECT_EQ(game.GetPetTag("  DOG "), tag);
    EXPECT_EQ(game.GetTierSprite("3"), tier->icon);
    EXPECT_EQ(game.GetTierLibrarySprite("3"), tier->tierBgMini);
    // The last argument chooses the picture: true gives the icon, false the large sprite of the
    // same record.
    EXPECT_EQ(game.GetTierCharmSprite(" rare ", true), rare->icon);
    EXPECT_EQ(game.GetTierCharmSprite("RARE", false), rare->LargeSprite);
    // An unknown key gives a null result and a log line with the key as it was passed in; it does
    // not throw.
    EXPECT_FALSE(game.GetPetTag("cat"));
    EXPECT_TRUE(logs.Contains("petTag truyen vao la cat"));
    EXPECT_FALSE(game.GetTierSprite("4"));
    EXPECT_TRUE(logs.Contains("petTier truyen vao la 4"));

    // No score-rank record: none, and the table is not read again once the kind's list was taken.
    EXPECT_FALSE(game.GetRankScoreSprite("GOLD"));
    auto gold = std::make_shared<ScoreRankData>();
    gold->SetName("gold");
    gold->icon = std::make_shared<engine::world::Sprite>();
    // The record comes too late for this manager, which has already taken its list of score ranks.
    // Tables therefore have to be complete before the first lookup of their kind.
    items->AddRecord(gold);
    EXPECT_FALSE(game.GetRankScoreSprite("GOLD"));
    ServiceLocator::Clear();
}

// Runs the step alone in a bare test app. The energy initializer is added to the dependencies by
// hand, and the new manager must give back that same object.
TEST(GameManagerInitializerTests, CreatesTheHolderWithTheEnergyStepItDependsOn) {
    testing_support::TestApp app;
    auto energy = std::make_shared<game::net::EnergySystemInitializer>();
    auto stepAsset = std::make_shared<GameManagerInitializer>();
    GameManagerInitializer& step = *stepAsset;
    EXPECT_EQ(step.DependenciesType(),
              std::vector<engine::Type>{engine::Type::Of<game::net::EnergySystemInitializer>()});
    step.dependencies.push_back(energy);
    step.RunRoutine(step.Initialize());
    app.Step();
    EXPECT_TRUE(step.Completed());
    auto* holder = ServiceLocator::Get<GameManager>("default");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->TestString, "default");
    EXPECT_EQ(holder->EnergySystemConfig(), energy);
    // The cast turns the manager's pointer into one to its interface part, whose address may
    // differ from that of the whole object, so the comparison stays valid with several base
    // classes.
    EXPECT_EQ(ServiceLocator::Get<IGameDataHolder>("default"), static_cast<IGameDataHolder*>(holder));
    auto* tablet = ServiceLocator::Get<game::ui::IIpadDeviceHolder>("default");
    ASSERT_EQ(tablet, static_cast<game::ui::IIpadDeviceHolder*>(holder));
    // Set through the tablet interface and read through the class, the flag shows that both
    // registrations lead to the same object.
    tablet->SetIpadDevice();
    EXPECT_TRUE(holder->IsIpadDevice());
    ServiceLocator::Clear();
}
