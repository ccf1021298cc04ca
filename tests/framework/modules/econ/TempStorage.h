#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"

namespace econ_testing {

// The serializer's writer, failing the writes of files whose name holds one of `failing`, as a
// full disk or a denied file would.
class FailingWriter : public framework::core::SerializerWriter {
public:
    explicit FailingWriter(framework::core::DataFormat format) : SerializerWriter(format) {}
    std::vector<std::string> failing;

protected:
    bool WriteObject(const WriteRequest& request, const std::string& path) override {
        std::string name = std::filesystem::path(path).filename().string();
        for (const std::string& part : failing) {
            if (name.find(part) != std::string::npos) {
                return false;
            }
        }
        return SerializerWriter::WriteObject(request, path);
    }
};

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
        _writer = std::make_shared<FailingWriter>(_format);
        _storage = std::make_shared<framework::core::PersistentStorage>(
            _writer, std::make_shared<framework::core::SerializerReader>(_format), _root.string());
        _storage->LoadGlobalData();
        _storage->LoadProfileData("");
        return _storage;
    }

    const std::shared_ptr<framework::core::PersistentStorage>& Storage() const { return _storage; }
    framework::core::PersistentStorage& operator*() const { return *_storage; }
    framework::core::PersistentStorage* operator->() const { return _storage.get(); }
    const std::filesystem::path& Root() const { return _root; }
    // The writer of the storage opened last; a reopened storage gets one that fails nothing.
    FailingWriter& Writer() const { return *_writer; }

private:
    framework::core::DataFormat _format;
    std::filesystem::path _root;
    std::shared_ptr<framework::core::PersistentStorage> _storage;
    std::shared_ptr<FailingWriter> _writer;
};

} // namespace econ_testing
