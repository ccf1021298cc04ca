/*
 * Compares the version in a store listing with the one in the social module's configuration and,
 * when they differ, shows a dialog and waits for it. The listing comes as JSON text from the
 * remote configuration, the other version from the manifest's configurations. A missing service,
 * listing, version or dialog skips the prompt and lets the step run to its end.
 */
#include "framework/core/RemoteForcedUpdateInitializer.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/JsonVisitor.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/IManifest.h"
#include "framework/core/IRemoteConfigManager.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/RemoteConfigInitializer.h"
#include "framework/core/ServiceLocator.h"

namespace framework::core {
namespace {

std::optional<RemoteForcedUpdateInitializer::StoreListingData> ParseListing(const std::string& text) {
    // The last argument turns parse exceptions off, so malformed text yields a discarded value.
    // The object test then turns away valid JSON of another kind, such as 42 or [].
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    RemoteForcedUpdateInitializer::StoreListingData listing;
    engine::data::ReadWire(json, listing);
    return listing;
}

// The social module's configuration holds the version the store lists. That module builds on this
// one, so its class is found by its registered name and its field read through reflection.
constexpr const char* SocialSettingTypeName = "framework::modules::social::SocialSetting";

std::optional<std::string> SocialSettingVersion() {
    // The cast of a null pointer is null, so one test below covers both an absent manifest and one
    // of another class.
    auto* manifest = dynamic_cast<BaseScriptableManifest*>(ServiceLocator::Get<IManifest>("default"));
    engine::Type socialType = engine::Type::FromName(SocialSettingTypeName);
    if (!manifest || !socialType) {
        return std::nullopt;
    }
    for (const auto& config : manifest->Configs()) {
        if (config && engine::Type::FromObject(*config).IsA(socialType)) {
            try {
                nlohmann::json fields = engine::ToJson(*config);
                auto version = fields.find("version");
                // A version held as a number, say 3, is not converted; it counts as no version.
                if (version != fields.end() && version->is_string()) {
                    return version->get<std::string>();
                }
            } catch (const std::exception& error) {
                engine::Log::Exception(error); // the step must still complete
            }
            // The first configuration of the class decides, even when it gives no version; later
            // ones are not tried.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

void RemoteForcedUpdateInitializer::StoreListingData::Reflect(engine::Visitor& visitor) {
    visitor.Field("version", version);
    visitor.Field("androidStoreUrl", androidStoreUrl);
    visitor.Field("iosStoreUrl", iosStoreUrl);
}

std::vector<engine::Type> RemoteForcedUpdateInitializer::DependenciesType() const {
    // Names the steps that belong to the two services InitializeBody looks up.
    return {engine::Type::Of<RemoteConfigInitializer>(), engine::Type::Of<ManifestInitializer>()};
}

engine::Routine RemoteForcedUpdateInitializer::InitializeBody() {
    engine::Log::Info("RemoteForcedUpdateInitializer - Start");
    if (auto* remoteConfig = ServiceLocator::Get<IRemoteConfigManager>("default")) {
        if (std::optional<StoreListingData> listing =
                ParseListing(remoteConfig->GetString("forced_update"))) {
            std::optional<std::string> version = SocialSettingVersion();
            // The texts are compared for equality, not order: with 1.2.0 here, a listed 1.3.0,
            // 1.1.0 or 1.2 brings up the dialog.
            if (version && *version != listing->version && viewProcess) {
                // The step stays suspended until the dialog's routine finishes, so its closing log
                // line comes after that.
                co_await viewProcess->ShowDialog();
            }
        }
    }
    engine::Log::Info("RemoteForcedUpdateInitializer - End");
}

void RemoteForcedUpdateInitializer::ExportToJson() {
    // The JSON text goes to the log only; no file is written.
    engine::Log::Error(engine::data::ToWire(setting).dump());
}

void RemoteForcedUpdateInitializer::Reflect(engine::Visitor& visitor) {
    BaseLoader::Reflect(visitor);
    visitor.Field("viewProcess", viewProcess);
    visitor.Field("setting", setting);
}

} // namespace framework::core
