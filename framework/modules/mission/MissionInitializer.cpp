/*
 * Builds the mission service at application start, once the storage and the manifest it reads are
 * ready. Without storage the manager keeps the empty map it was constructed with.
 */
#include "framework/modules/mission/MissionInitializer.h"

#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/mission/IMissionConfigDatabase.h"
#include "framework/modules/mission/MissionManager.h"
#include "framework/modules/mission/MissionManagerExtensions.h"

namespace framework::modules::mission {

std::vector<engine::Type> MissionInitializer::DependenciesType() const {
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

engine::Routine MissionInitializer::InitializeBody() {
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    std::shared_ptr<IMissionConfigDatabase> table =
        manifest ? manifest->GetTable<IMissionConfigDatabase>() : nullptr;
    if (!table) {
        co_return;
    }
    auto manager = std::make_shared<MissionManager>();
    if (auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default")) {
        MissionManagerExtensions::Load(*manager, *storage);
    }
    // Has to come after the load: it links the progresses in the manager's current map, so a map
    // set later would stay without configs. Registration comes last, so whoever gets the service
    // finds it linked.
    manager->Initialize(table);
    core::ServiceLocator::Add<IMissionManager>(manager, true, "default");
}

} // namespace framework::modules::mission
