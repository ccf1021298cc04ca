/*
 * Runs the shop's own initializers through a LoaderContainer in place of the fixture's ready-made
 * network, logs in anonymously against the fixture's server, and then inspects what was written to
 * disk. All the steps are registered before UpdateDependencies and RunInitialize, and the test
 * waits for the completion event before it asks for a service. From there on the manager, network
 * and player services come from the ServiceLocator under the key "default".
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "game/net/EnergySystem.h"
#include "game/net/EnergySystemInitializer.h"
#include "game/net/NetworkInitializer.h"
#include "game/net/SessionFixture.h"
#include "game/shop/GameManager.h"
#include "game/shop/GameManagerInitializer.h"

using namespace game::shop;
using framework::core::ServiceLocator;
using session_tests::SessionFixture;

namespace {
class GameStartupTests : public SessionFixture {};
} // namespace

// The game's own start-up steps in a loader container with the storage step, in an order that the
// dependencies must put right: then the session logs in against the local server.
TEST_F(GameStartupTests, TheGameStepsStartInDependencyOrderAndTheSessionLogsIn) {
    // The fixture's network is dropped and the locator emptied first, so that what the lookups
    // below find was put there by this container's steps.
    network.reset();
    ServiceLocator::Clear();
    auto container = std::make_shared<framework::core::LoaderContainer>();
    auto holderStep = std::make_shared<GameManagerInitializer>();
    auto networkStep = std::make_shared<game::net::NetworkInitializer>();
    networkStep->gameId = kGameId;
    networkStep->baseUrl = server.BaseUrl();
    networkStep->sdkUrl = server.BaseUrl();
    networkStep->maintenanceUrl = server.MaintenanceUrl();
    auto energyStep = std::make_shared<game::net::EnergySystemInitializer>();
    energyStep->initCreateEnergy = 4;
    energyStep->maxEnergy = 5;
    energyStep->energyGainPerCooldown = 1;
    energyStep->cooldownTimeInMinute = 30;
    auto storageStep = std::make_shared<framework::core::PersistentStorageInitializer>();
    // The element type is spelled out because the four pointers have different types, and a bare
    // braced list could not settle on one.
    for (std::shared_ptr<framework::core::BaseLoader> step :
         std::initializer_list<std::shared_ptr<framework::core::BaseLoader>>{holderStep, networkStep,
                                                                             energyStep, storageStep}) {
        container->Register(step);
    }
    // Subscribed before RunInitialize, so a completion raised during that call is not missed.
    bool completed = false;
    container->OnInitializeComplete.Subscribe([&] { completed = true; });
    container->UpdateDependencies();
    container->RunInitialize();
    ASSERT_TRUE(RunUntil([&] { return completed; }, 2.0));

    // Pointers are compared here, not contents: the one dependency must be the very storage object
    // registered above.
    EXPECT_EQ(networkStep->dependencies,
              (std::vector<std::shared_ptr<framework::core::BaseLoader>>{storageStep}));
    auto* holder = ServiceLocator::Get<GameManager>("default");
    ASSERT_TRUE(holder);
    // The holder hands out the registered step itself, so the values set on energyStep are the
    // ones the energy system gets.
    EXPECT_EQ(holder->EnergySystemConfig(), energyStep);
    auto* facade = ServiceLocator::Get<game::net::NetworkManager>("default");
    ASSERT_TRUE(facade);
    ASSERT_TRUE(ServiceLocator::Get<game::net::PlayerManager>("default"));

    // The energy system wakes after the holder exists and reads its tuning through it.
    auto* energy = engine::GameObject::Create("EnergySystem")->AddComponent<game::net::EnergySystem>();
    // 4 is initCreateEnergy and 5 is maxEnergy; they differ so that mixing them up would show.
    EXPECT_EQ(energy->CurrentEnergy(), 4);
    EXPECT_EQ(energy->MaxEnergy(), 5);

    auto login = facade->LoginAsAnonymous();
    EXPECT_TRUE(Await(login));
    EXPECT_EQ(holder->ExpUpCost, 2);
    auto token = ServiceLocator::Get<game::net::PlayerManager>("default")->Player()->accessToken;
    // An unset token could not be dereferenced, and an empty one would be found at position 0 of
    // anything, so both are ruled out before the search.
    ASSERT_TRUE(token && !token->empty());
    // The storage step's own (binary) save files hold no token in the clear either.
    std::string saved;
    // Every regular file below the data directory is joined into one string, read as binary so
    // that no bytes are translated.
    for (auto& entry : std::filesystem::recursive_directory_iterator(engine::os::Paths::DataDir())) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            saved += std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    EXPECT_EQ(saved.find(*token), std::string::npos);
    // The prefix has to be there too, otherwise the token check would also pass when nothing had
    // been saved.
    EXPECT_NE(saved.find("enc1:"), std::string::npos);
}
