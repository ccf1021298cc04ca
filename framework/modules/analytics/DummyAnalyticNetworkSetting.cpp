/*
 * Creates the test back end under the setting's networkId and registers it with the manager.
 */
#include "framework/modules/analytics/DummyAnalyticNetworkSetting.h"

#include "framework/modules/analytics/DummyAnalyticNetwork.h"
#include "framework/modules/analytics/IAnalyticManager.h"

namespace framework::modules::analytics {

engine::Routine DummyAnalyticNetworkSetting::Initialize() {
    auto network = std::make_shared<DummyAnalyticNetwork>(networkId);
    if (analyticManager) {
        analyticManager->RegisterAnalyticNetwork(network);
    }
    // Reached without a manager too, so the setting still counts as completed.
    Finish();
    co_return;
}

} // namespace framework::modules::analytics
