#pragma once

#include <memory>

#include "framework/core/ApplicationStartLoader.h"
#include "framework/modules/advertising/AdvertisingSetting.h"

namespace framework::modules::advertising {

// Creates and registers the advertiser, fills it from the configuration and the saved profile,
// and runs every network setting; completes when all of them have completed.
class AdvertiseInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;

    const std::shared_ptr<AdvertisingSetting>& Setting() const { return _setting; }

private:
    engine::Routine DriveSettings();
    engine::Routine ReportProgress();

    std::shared_ptr<AdvertisingSetting> _setting;
    bool _hasCompleteProcess = false;
};

MENAGERIE_TYPE(AdvertiseInitializer, "framework::modules::advertising::AdvertiseInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::advertising
