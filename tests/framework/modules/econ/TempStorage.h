#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"

namespace econ_testing {

// A persistent storage over a fresh temporary folder; Reopen stands for the next run of the app.
class TempStorage {
public:
    explicit TempStorage(framework::core::DataFormat format = framework::core::DataFormat::Json)
        : _format(format) {
        static std::atomic<int> counter{0};
        _root = std::filesystem::temp_directory_path() /
                ("econ-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        Reopen();
    }
    ~TempStorage() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    std::shared_ptr<framework::core::PersistentStorage> Reopen() {
        _storage = std::make_shared<framework::core::PersistentStorage>(
            std::make_shared<framework::core::SerializerWriter>(_format),
            std::make_shared<framework::core::SerializerReader>(_format), _root.string());
        _storage->LoadGlobalData();
        _storage->LoadProfileData("");
        return _storage;
    }

    const std::shared_ptr<framework::core::PersistentStorage>& Storage() const { return _storage; }
    framework::core::PersistentStorage& operator*() const { return *_storage; }
    framework::core::PersistentStorage* operator->() const { return _storage.get(); }
    const std::filesystem::path& Root() const { return _root; }

private:
    framework::core::DataFormat _format;
    std::filesystem::path _root;
    std::shared_ptr<framework::core::PersistentStorage> _storage;
};

} // namespace econ_testing
