#pragma once

#include <memory>
#include <string>

#include "framework/core/IPersistentStorage.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/core/ServiceLocator.h"
#include "support/TempFolder.h"

namespace liveops_tests {

// A profile storage in a temporary folder, registered as the "default" storage. Reopen() starts
// a new storage over the same files, as the next launch would.
class TestStorage {
public:
    TestStorage() { Reopen(); }
    ~TestStorage() { framework::core::ServiceLocator::Clear(); }

    framework::core::IPersistentStorage& Get() { return *_storage; }
    const std::shared_ptr<framework::core::PersistentStorage>& Shared() const { return _storage; }
    const std::string& Root() const { return _folder.Path(); }

    void Reopen() {
        using namespace framework::core;
        if (_storage) {
            ServiceLocator::Remove<IPersistentStorage>(_storage.get(), "default");
        }
        _storage = std::make_shared<PersistentStorage>(std::make_shared<SerializerWriter>(DataFormat::Json),
                                                       std::make_shared<SerializerReader>(DataFormat::Json),
                                                       _folder.Path());
        _storage->LoadProfileData("");
        ServiceLocator::Add<IPersistentStorage>(_storage, true, "default");
    }

private:
    TempFolder _folder;
    std::shared_ptr<framework::core::PersistentStorage> _storage;
};

} // namespace liveops_tests
