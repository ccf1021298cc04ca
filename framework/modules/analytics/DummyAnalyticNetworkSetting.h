#pragma once

#include "framework/modules/analytics/BaseAnalyticNetworkSetting.h"

namespace framework::modules::analytics {

// Creates the test back end, all in its routine's first step.
class DummyAnalyticNetworkSetting : public BaseAnalyticNetworkSetting {
public:
    engine::Routine Initialize() override;
};

MENAGERIE_TYPE(DummyAnalyticNetworkSetting, "framework::modules::analytics::DummyAnalyticNetworkSetting",
               BaseAnalyticNetworkSetting)

} // namespace framework::modules::analytics
