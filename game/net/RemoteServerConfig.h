#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Type.h"

namespace game::net {

// One set of server addresses for a client version; declared in the network step's asset, never read.
class RemoteServerUrl : public engine::Reflectable {
public:
    std::string version;
    std::string apiUrl;
    std::string sdkUrl;
    std::string socketUrl;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("version", version);
        visitor.Field("apiUrl", apiUrl);
        visitor.Field("sdkUrl", sdkUrl);
        visitor.Field("socketUrl", socketUrl);
    }
};

MENAGERIE_TYPE(RemoteServerUrl, "game::net::RemoteServerUrl", engine::Reflectable)

class RemoteServerConfig : public engine::Reflectable {
public:
    std::vector<RemoteServerUrl> urls;

    void Reflect(engine::Visitor& visitor) override { visitor.Field("urls", urls); }
};

MENAGERIE_TYPE(RemoteServerConfig, "game::net::RemoteServerConfig", engine::Reflectable)

} // namespace game::net
