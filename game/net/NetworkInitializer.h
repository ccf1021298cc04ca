#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/ApplicationStartLoader.h"
#include "game/net/IImageDownloader.h"
#include "game/net/RemoteServerConfig.h"

namespace game::net {

// Start-up step: keeps the screen awake, creates and loads the session (PlayerManager), creates the network
// facade and the image downloader with the chosen set of server addresses, and registers the three as unique
// services "default". With `production` set, a server address that is not https (or http on a loopback
// address) is refused: it is logged and left empty, so requests to it fail instead of going out in the clear.
class NetworkInitializer : public framework::core::ApplicationStartLoader {
public:
    using ImageDownloaderFactory = std::function<std::shared_ptr<IImageDownloader>()>;

    std::string gameId;
    std::string baseUrl;
    std::string sdkUrl;
    std::string socketUrl;
    std::string maintenanceUrl;
    std::string baseProdUrl;
    std::string sdkProUrl;
    std::string socketProdUrl;
    std::string maintenanceProdUrl;
    bool production = false;
    RemoteServerConfig config;

    // How the image downloader is made (the screen shell provides it); without one none is registered.
    static void SetImageDownloaderFactory(ImageDownloaderFactory factory);

    // https, or http on a loopback address (the local server).
    static bool IsSecureServerUrl(const std::string& url);

    std::vector<engine::Type> DependenciesType() const override;
    engine::Routine InitializeBody() override;
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(NetworkInitializer, "game::net::NetworkInitializer", framework::core::ApplicationStartLoader)

} // namespace game::net
