#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/GlobalDataSlot.h"
#include "framework/core/IGlobalData.h"
#include "framework/core/IProfileData.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "support/TempFolder.h"

namespace storage_tests {

using ::TempFolder;

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline bool IsFile(const std::string& path) {
    return std::filesystem::is_regular_file(path);
}

// The names of the entries of a folder, sorted; empty when it does not exist.
inline std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PlayerRecord : public framework::core::IProfileData {
public:
    std::string nickname;
    int32_t level = 1;
    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("nickname", nickname);
        visitor.Field("level", level);
    }
};
MENAGERIE_TYPE(PlayerRecord, "storage_tests::PlayerRecord", framework::core::IProfileData)

class SoundRecord : public framework::core::IProfileData {
public:
    bool mute = false;
    float volume = 1;
    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("mute", mute);
        visitor.Field("volume", volume);
    }
};
MENAGERIE_TYPE(SoundRecord, "storage_tests::SoundRecord", framework::core::IProfileData)

// A profile record no test saves on its own, to make a save happen.
class DeviceRecordProfile : public framework::core::IProfileData {
public:
    int32_t count = 0;
    void Reflect(engine::Visitor& visitor) override { visitor.Field("count", count); }
};
MENAGERIE_TYPE(DeviceRecordProfile, "storage_tests::DeviceRecordProfile", framework::core::IProfileData)

// A registered class that is not a record; counts its constructions.
class CountedObject : public engine::Reflectable {
public:
    CountedObject() { ++constructed; }
    inline static int constructed = 0;
    void Reflect(engine::Visitor& visitor) override {}
};
MENAGERIE_TYPE(CountedObject, "storage_tests::CountedObject")

class DeviceRecord : public framework::core::IGlobalData {
public:
    std::string deviceId;
    void Reflect(engine::Visitor& visitor) override { visitor.Field("deviceId", deviceId); }
};
MENAGERIE_TYPE(DeviceRecord, "storage_tests::DeviceRecord", framework::core::IGlobalData)

// A writer that records the paths it was asked to write, then writes through the serializer.
class RecordingWriter : public framework::core::SerializerWriter {
public:
    explicit RecordingWriter(framework::core::DataFormat format) : SerializerWriter(format) {}
    std::vector<std::string> paths;

protected:
    bool WriteObject(const WriteRequest& request, const std::string& path) override {
        paths.push_back(path);
        return SerializerWriter::WriteObject(request, path);
    }
};

// A reader that cannot read the files named in `failing` (as a permission or I/O error would do)
// and reads every other file as the serializer does.
class FlakyReader : public framework::core::SerializerReader {
public:
    explicit FlakyReader(framework::core::DataFormat format) : SerializerReader(format) {}
    std::set<std::string> failing; // file names

protected:
    framework::core::ReadStatus ReadObject(const ReadRequest& request, const std::string& path) override {
        if (failing.count(std::filesystem::path(path).filename().string())) {
            return framework::core::ReadStatus::Failed;
        }
        return SerializerReader::ReadObject(request, path);
    }
};

// One save root; Open stands for a run of the app (a new storage loading what is on disk).
class StorageRoot {
public:
    explicit StorageRoot(framework::core::DataFormat format = framework::core::DataFormat::Json)
        : format(format) {}

    std::shared_ptr<framework::core::PersistentStorage>
    Open(std::shared_ptr<framework::core::IReader> reader = nullptr) {
        writer = std::make_shared<RecordingWriter>(format);
        if (!reader) {
            reader = std::make_shared<framework::core::SerializerReader>(format);
        }
        storage = std::make_shared<framework::core::PersistentStorage>(writer, reader, folder.Path());
        storage->LoadGlobalData();
        storage->LoadProfileData("");
        return storage;
    }
    std::string operator/(const std::string& relative) const { return folder / relative; }
    // The paths written since the last call, relative to the root.
    std::vector<std::string> TakeWrites() {
        std::vector<std::string> relative;
        for (const std::string& path : writer->paths) {
            relative.push_back(path.substr(folder.Path().size() + 1));
        }
        writer->paths.clear();
        return relative;
    }

    framework::core::DataFormat format;
    TempFolder folder;
    std::shared_ptr<RecordingWriter> writer;
    std::shared_ptr<framework::core::PersistentStorage> storage;
};

} // namespace storage_tests
