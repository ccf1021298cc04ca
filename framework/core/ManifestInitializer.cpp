/*
 * Registers the manifest held in a reflected field as the unique "default" IManifest service; the
 * routine finishes without waiting for a frame.
 */
#include "framework/core/ManifestInitializer.h"

#include "framework/core/ServiceLocator.h"

namespace framework::core {

engine::Routine ManifestInitializer::InitializeBody() {
    ServiceLocator::Add<IManifest>(std::shared_ptr<IManifest>(activeManifest), true, "default");
    co_return;
}

void ManifestInitializer::Reflect(engine::Visitor& visitor) {
    ApplicationStartLoader::Reflect(visitor);
    visitor.Field("activeManifest", activeManifest);
}

} // namespace framework::core
