/*
 * Brings up the network side of the game during start-up. InitializeBody loads and registers the
 * session, picks the development or production addresses, passes the HTTP ones through Checked,
 * and then sets up and registers the network manager and image downloader. The factory for the
 * downloader is process-wide state and has to be set before the step runs, because it is read once
 * there.
 */
#include "game/net/NetworkInitializer.h"

#include <arpa/inet.h>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/os/ScreenAwake.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/net/StepDependencies.h"

namespace game::net {
namespace {

// A function-local static is built on first use, so the factory can be set safely even during
// static initialization of another source file.
NetworkInitializer::ImageDownloaderFactory& Factory() {
    static NetworkInitializer::ImageDownloaderFactory factory;
    return factory;
}

// Names and addresses that never leave the machine: "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1" || host == "[::1]") {
        return true;
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// Both address sets: a development set pointed at a remote server would carry bearer tokens in clear too.
std::string Checked(const std::string& url, const char* what, bool production) {
    // An empty address passes without a log entry, since it is unset and not refused.
    if (url.empty() || NetworkInitializer::IsSecureServerUrl(url)) {
        return url;
    }
    engine::Log::Error(std::string("[Network] The ") + (production ? "production " : "development ") + what +
                       " URL must use https (http only on a loopback address); it is not used: " + url);
    return std::string();
}

} // namespace

void NetworkInitializer::SetImageDownloaderFactory(ImageDownloaderFactory factory) {
    Factory() = std::move(factory);
}

bool NetworkInitializer::IsSecureServerUrl(const std::string& url) {
    auto parsed = engine::net::Url::Parse(url);
    // Text that cannot be parsed counts as not secure, so Checked refuses it.
    if (!parsed) {
        return false;
    }
    return parsed->Scheme() == "https" || (parsed->Scheme() == "http" && IsLoopbackHost(parsed->Host()));
}

std::vector<engine::Type> NetworkInitializer::DependenciesType() const {
    // The storage step has to complete before this one runs, which loads the session.
    return StepDependencies::ByName({"framework::core::PersistentStorageInitializer"});
}

engine::Routine NetworkInitializer::InitializeBody() {
    using framework::core::ServiceLocator;
    engine::os::ScreenAwake::SetNeverSleep(true);

    // The session is registered before the network manager, which finds it through ServiceLocator
    // whenever it needs the player.
    auto players = std::make_shared<PlayerManager>();
    players->Load();
    ServiceLocator::Add<PlayerManager>(players, true, "default");

    // Must be owned by a shared_ptr before Initialize runs: the callbacks made there take a weak
    // pointer to it.
    auto network = std::make_shared<NetworkManager>();
    // The first pair of parentheses fetches the stored factory, the second calls it; an empty
    // factory gives a null downloader.
    std::shared_ptr<IImageDownloader> downloader = Factory() ? Factory()() : nullptr;

    std::string gameUrl = Checked(production ? baseProdUrl : baseUrl, "game server", production);
    std::string accountUrl = Checked(production ? sdkProUrl : sdkUrl, "account service", production);
    std::string socket = production ? socketProdUrl : socketUrl;
    std::string maintenance =
        Checked(production ? maintenanceProdUrl : maintenanceUrl, "maintenance", production);

    network->Initialize(gameUrl, accountUrl, socket, gameId, maintenance);
    if (downloader) {
        // The downloader gets the checked address, so a refused game server leaves it with an
        // empty one.
        downloader->SetDownloadUrl(gameUrl);
    }
    ServiceLocator::Add<NetworkManager>(network, true, "default");
    ServiceLocator::Add<IImageDownloader>(downloader, true, "default");
    co_return;
}

void NetworkInitializer::Reflect(engine::Visitor& visitor) {
    // The base class goes first, so its own fields are visited as well.
    ApplicationStartLoader::Reflect(visitor);
    visitor.Field("gameId", gameId);
    visitor.Field("baseUrl", baseUrl);
    visitor.Field("sdkUrl", sdkUrl);
    visitor.Field("socketUrl", socketUrl);
    visitor.Field("maintenanceUrl", maintenanceUrl);
    visitor.Field("baseProdUrl", baseProdUrl);
    visitor.Field("sdkProUrl", sdkProUrl);
    visitor.Field("socketProdUrl", socketProdUrl);
    visitor.Field("maintenanceProdUrl", maintenanceProdUrl);
    visitor.Field("production", production);
    visitor.Field("config", config);
}

} // namespace game::net
