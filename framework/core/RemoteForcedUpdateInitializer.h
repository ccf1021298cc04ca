#pragma once

#include <memory>
#include <string>

#include "framework/core/BaseForcedUpdateViewProcess.h"
#include "framework/core/BaseLoader.h"

namespace framework::core {

// Compares the store's version from the remote key "forced_update" with the social settings'
// version and shows the update dialog when they differ. The client registers no
// remote-configuration service, so it writes its two log lines and completes.
class RemoteForcedUpdateInitializer : public BaseLoader {
public:
    // The JSON under "forced_update", with exactly these key names.
    class StoreListingData : public engine::Reflectable {
    public:
        std::string version;
        std::string androidStoreUrl;
        std::string iosStoreUrl;
        void Reflect(engine::Visitor& visitor) override;
    };

    std::shared_ptr<BaseForcedUpdateViewProcess> viewProcess;
    StoreListingData setting;

    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
    // Writes `setting` as JSON to the log, as an error line.
    void ExportToJson();

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(RemoteForcedUpdateInitializer, "framework::core::RemoteForcedUpdateInitializer", BaseLoader)

} // namespace framework::core
