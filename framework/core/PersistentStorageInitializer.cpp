/*
 * Builds the storage, fills it and only then publishes it, in one pass that never suspends.
 * Whoever gets the service from the locator therefore finds the loading of global and profile data
 * already behind it.
 */
#include "framework/core/PersistentStorageInitializer.h"

#include "engine/os/Paths.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/core/ServiceLocator.h"

namespace framework::core {

engine::Routine PersistentStorageInitializer::InitializeBody() {
    std::string root = engine::os::Paths::Join(engine::os::Paths::DataDir(), dataSaveFolderName);
    // Writer and reader take the same format, so that what one writes the other can read back.
    auto storage = std::make_shared<PersistentStorage>(std::make_shared<SerializerWriter>(dataFormat),
                                                       std::make_shared<SerializerReader>(dataFormat), root);
    storage->LoadGlobalData();
    storage->LoadProfileData("");
    ServiceLocator::Add<IPersistentStorage>(std::shared_ptr<IPersistentStorage>(storage), true, "default");
    co_return;
}

void PersistentStorageInitializer::Reflect(engine::Visitor& visitor) {
    ApplicationStartLoader::Reflect(visitor);
    visitor.Field("dataSaveFolderName", dataSaveFolderName);
    visitor.Field("dataFormat", dataFormat);
}

} // namespace framework::core
