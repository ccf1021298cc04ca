#pragma once

#include <string>

#include "framework/core/ApplicationStartLoader.h"
#include "framework/core/DataFormat.h"

namespace framework::core {

// Creates the save-file storage under the writable data folder joined with `dataSaveFolderName`,
// loads the global store and the last used profile, and registers it as IPersistentStorage.
class PersistentStorageInitializer : public ApplicationStartLoader {
public:
    std::string dataSaveFolderName = "Data";
    DataFormat dataFormat = DataFormat::Binary;

    engine::Routine InitializeBody() override;
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(PersistentStorageInitializer, "framework::core::PersistentStorageInitializer",
               ApplicationStartLoader)

} // namespace framework::core
