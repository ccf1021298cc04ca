#include "framework/core/PersistentStorage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/os/DateTime.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace framework::core {

using engine::Log;
using engine::os::File;
using engine::os::Paths;

PersistentStorage::PersistentStorage(std::shared_ptr<IWriter> writer, std::shared_ptr<IReader> reader,
                                     std::string defaultPath)
    : _defaultSavePath(std::move(defaultPath)), _writer(std::move(writer)), _reader(std::move(reader)) {}

bool PersistentStorage::IsValidProfileName(const std::string& profileName) {
    return Paths::IsPlainFileName(profileName) && profileName.size() <= MaxProfileNameLength;
}

// Paths.

std::string PersistentStorage::Under(const std::string& relativePath) const {
    return Paths::Join(_defaultSavePath, relativePath);
}

std::string PersistentStorage::GetGlobalDataPath() const {
    return Under("Global/GlobalData.dat");
}

std::string PersistentStorage::GetProfileDataPathWithProfileName(const std::string& profileName) const {
    return Under("Profile/" + profileName + "/" + profileName + ".dat");
}

std::string PersistentStorage::GetSingleProfileDataPathWithProfileName(const std::string& profileName,
                                                                       const std::string& typeName) const {
    return Under("Profile/" + profileName + "/" + typeName + ".dat");
}

std::string PersistentStorage::GetProfileDataDirectoryWithProfileName(const std::string& profileName) const {
    return Under("Profile/" + profileName);
}

std::string PersistentStorage::GetAllProfileDataDirectory() const {
    return Under("Profile");
}

// Files.

template <class M> std::optional<M> PersistentStorage::ReadFile(const std::string& path, bool& unreadable) {
    unreadable = false;
    if (!_reader || !File::IsFile(path)) {
        return std::nullopt;
    }
    std::optional<M> result = _reader->template Read<M>(path);
    unreadable = !result;
    return result;
}

template <class T> bool PersistentStorage::WriteFile(T& data, const std::string& path) {
    if (!_writer) {
        Log::Error("Save file " + path + " not written: the storage has no writer");
        return false;
    }
    if (_protectedPaths.count(path)) {
        Log::Error("Save file " + path + " not written: it could not be read and is kept as it is");
        return false;
    }
    if (!_writer->Write(data, path)) {
        Log::Error("Save file " + path + " could not be written");
        return false;
    }
    return true;
}

void PersistentStorage::KeepAside(const std::string& path) {
    std::string target = path + UnreadableSuffix;
    for (int n = 1; File::Exists(target); ++n) {
        target = path + UnreadableSuffix + "." + std::to_string(n);
    }
    if (File::Rename(path, target)) {
        Log::Warning("Save file " + path + " could not be read; kept as " + target);
    } else {
        Log::Error("Save file " + path + " could not be read nor renamed; it will not be written over");
        _protectedPaths.insert(path);
    }
}

void PersistentStorage::KeepRecordFilesAside(const std::string& profileName) {
    for (const std::string& file : File::ListFiles(GetProfileDataDirectoryWithProfileName(profileName))) {
        if (Paths::Extension(file) == ".dat" && File::IsFile(file)) {
            KeepAside(file);
        }
    }
}

void PersistentStorage::ForgetProtectedBelow(const std::string& folder) {
    std::string prefix = folder + "/";
    std::erase_if(_protectedPaths, [&](const std::string& path) { return path.rfind(prefix, 0) == 0; });
}

// Last profile name.

std::string PersistentStorage::LastLoadedProfileName() {
    if (_lastLoadedProfileName.empty() && _reader) {
        std::string path = Under(DatabaseInfoFileName);
        bool unreadable = false;
        if (auto name = ReadFile<std::string>(path, unreadable)) {
            if (IsValidProfileName(*name)) {
                _lastLoadedProfileName = *name;
            } else {
                Log::Error("The last profile name in " + path + " is not a plain file name; using \"" +
                           std::string(DefautProfileName) + "\"");
            }
        } else if (unreadable) {
            KeepAside(path);
        }
    }
    if (_lastLoadedProfileName.empty()) {
        _lastLoadedProfileName = DefautProfileName;
    }
    return _lastLoadedProfileName;
}

void PersistentStorage::SetLastLoadedProfileName(const std::string& profileName) {
    StoreLastLoadedProfileName(profileName);
}

bool PersistentStorage::StoreLastLoadedProfileName(const std::string& profileName) {
    if (!IsValidProfileName(profileName)) {
        Log::Error("Profile name refused, it is not a plain file name: \"" + profileName + "\"");
        return false;
    }
    _lastLoadedProfileName = profileName;
    if (!_writer) {
        return true;
    }
    std::string text = profileName;
    return WriteFile(text, Under(DatabaseInfoFileName));
}

// Profile slot.

std::shared_ptr<IProfileData> PersistentStorage::ReadRecord(const std::string& profileName,
                                                            engine::Type type) {
    std::string path = GetSingleProfileDataPathWithProfileName(profileName, type.ShortName());
    bool unreadable = false;
    std::optional<std::shared_ptr<IProfileData>> read =
        ReadFile<std::shared_ptr<IProfileData>>(path, unreadable);
    if (read && engine::Type::FromObject(**read).IsA(type)) {
        return *read;
    }
    if (read || unreadable) {
        KeepAside(path); // another record kind, or damaged: the fresh record would overwrite it
    }
    return nullptr;
}

std::shared_ptr<ProfileDataSlot> PersistentStorage::CreateDefaultProfileDataSlotIfNeeded(bool forcedCreate) {
    if (_profileDataSlot && !forcedCreate) {
        return _profileDataSlot;
    }
    const std::string name = LastLoadedProfileName();
    const std::string slotPath = GetProfileDataPathWithProfileName(name);

    bool unreadable = false;
    std::shared_ptr<ProfileDataSlot> loaded;
    if (auto read = ReadFile<std::shared_ptr<IProfileDataSlot>>(slotPath, unreadable)) {
        loaded = std::dynamic_pointer_cast<ProfileDataSlot>(*read);
        if (loaded && !IsValidProfileName(loaded->ProfileName())) {
            Log::Error("The profile file " + slotPath + " names a profile that is not a plain file name");
            loaded.reset();
        }
        unreadable = !loaded;
    }

    if (loaded) {
        std::vector<engine::Type> types = loaded->DataTypes();
        for (engine::Type type : types) {
            if (!type) {
                continue; // a record class that no longer exists
            }
            std::shared_ptr<IProfileData> record = ReadRecord(name, type);
            if (!record) {
                record = std::dynamic_pointer_cast<IProfileData>(
                    std::shared_ptr<engine::Reflectable>(type.Create()));
            }
            if (record) {
                loaded->SetData(type, record);
            }
        }
        _profileDataSlot = loaded;
    } else {
        if (unreadable) {
            KeepAside(slotPath);
            KeepRecordFilesAside(name);
        }
        _profileDataSlot = std::make_shared<ProfileDataSlot>(name, IProfileDataSlot::MetadataMap{});
    }
    if (!_defaultProfileData.empty()) {
        _profileDataSlot->SetDefaultDataMap(_defaultProfileData);
    }
    _profileDataLoaded.Invoke();
    return _profileDataSlot;
}

bool PersistentStorage::WriteProfileSlot(const std::shared_ptr<ProfileDataSlot>& slot) {
    const int64_t version = slot->Version();
    const int64_t modifiedDate = slot->ModifiedDate();
    const bool dirty = slot->IsDirty();
    slot->SetModifiedDate(engine::os::DateTime::Now().ToFileTime());
    slot->SetVersion(version + 1);
    slot->SetIsDirty(false);
    std::shared_ptr<IProfileDataSlot> stored = slot;
    if (!WriteFile(stored, GetProfileDataPathWithProfileName(slot->ProfileName()))) {
        slot->SetModifiedDate(modifiedDate);
        slot->SetVersion(version);
        slot->SetIsDirty(dirty);
        return false;
    }
    return true;
}

void PersistentStorage::LoadProfileData(const std::string& localProfileName) {
    if (!localProfileName.empty()) {
        if (!IsValidProfileName(localProfileName)) {
            Log::Error("Profile not loaded, its name is not a plain file name: \"" + localProfileName + "\"");
            return;
        }
        SetLastLoadedProfileName(localProfileName);
    }
    CreateDefaultProfileDataSlotIfNeeded(false);
}

bool PersistentStorage::SaveProfileData() {
    if (!_profileDataSlot) {
        return true;
    }
    std::shared_ptr<ProfileDataSlot> slot = _profileDataSlot;
    const std::string name = slot->ProfileName();
    _preSaveProfileData.Invoke();
    bool written = StoreLastLoadedProfileName(name);
    ProfileDataMap records = *slot->DataMap(); // a copy: writing must not see handlers' changes
    for (auto& [type, record] : records) {
        if (type && record) {
            written =
                WriteFile(record, GetSingleProfileDataPathWithProfileName(name, type.ShortName())) && written;
        }
    }
    // The slot file goes last and only after every other file, so its version stands for a whole save.
    if (!written || !WriteProfileSlot(slot)) {
        Log::Error("Profile \"" + name + "\" was not saved completely; it stays marked as changed");
        return false;
    }
    _postSaveProfileData.Invoke();
    return true;
}

bool PersistentStorage::SaveSingleRecord(engine::Type type, const std::shared_ptr<IProfileData>& data) {
    if (!type || !data) {
        return false;
    }
    std::shared_ptr<ProfileDataSlot> slot = CreateDefaultProfileDataSlotIfNeeded(false);
    if (auto* held = slot->DataMap()->TryGet(type)) {
        if (held->get() != data.get()) {
            return false; // only the record the profile holds is ever written
        }
    } else {
        slot->SetData(type, data);
    }
    const std::string name = slot->ProfileName();
    const std::string recordPath = GetSingleProfileDataPathWithProfileName(name, type.ShortName());
    std::shared_ptr<IProfileData> record = data;

    if (File::IsFile(GetProfileDataPathWithProfileName(name))) {
        if (slot->IsDirty()) {
            return SaveProfileData();
        }
        return WriteFile(record, recordPath);
    }

    if (!WriteFile(record, recordPath)) {
        return false;
    }
    _preSaveProfileData.Invoke();
    if (!StoreLastLoadedProfileName(name) || !WriteProfileSlot(slot)) {
        Log::Error("Profile \"" + name + "\" was not saved completely; it stays marked as changed");
        return false;
    }
    _postSaveProfileData.Invoke();
    return true;
}

std::shared_ptr<IProfileData>
PersistentStorage::LoadSingleRecord(engine::Type type,
                                    const std::function<std::shared_ptr<IProfileData>()>& create) {
    std::shared_ptr<ProfileDataSlot> slot = CreateDefaultProfileDataSlotIfNeeded(false);
    if (type) {
        if (std::shared_ptr<IProfileData> stored = ReadRecord(slot->ProfileName(), type)) {
            return stored;
        }
    }
    std::shared_ptr<IProfileData> record = create();
    if (type) {
        slot->SetData(type, record);
    }
    return record;
}

void PersistentStorage::DeleteProfileData(const std::string& localProfileName) {
    if (!IsValidProfileName(localProfileName)) {
        Log::Error("Profile not deleted, its name is not a plain file name: \"" + localProfileName + "\"");
        return;
    }
    std::string folder = GetProfileDataDirectoryWithProfileName(localProfileName);
    if (File::IsDirectory(folder) && !File::DeleteDirectory(folder)) {
        Log::Error("Could not delete the profile folder " + folder);
    }
    ForgetProtectedBelow(folder);
    if (_profileDataSlot && _profileDataSlot->ProfileName() == localProfileName) {
        _profileDataCleared.Invoke();
        _profileDataSlot.reset();
    }
}

void PersistentStorage::DeleteAllProfileData() {
    std::string folder = GetAllProfileDataDirectory();
    if (File::IsDirectory(folder) && !File::DeleteDirectory(folder)) {
        Log::Error("Could not delete the profile folder " + folder);
    }
    ForgetProtectedBelow(folder);
    _profileDataCleared.Invoke();
    _profileDataSlot.reset();
}

void PersistentStorage::SwitchProfileData(const std::string& localProfileName) {
    if (!IsValidProfileName(localProfileName)) {
        Log::Error("Profile not switched, its name is not a plain file name: \"" + localProfileName + "\"");
        return;
    }
    if (_profileDataSlot && _profileDataSlot->ProfileName() == localProfileName) {
        return;
    }
    _prepareSwapProfile.Invoke();
    SaveProfileData();
    SetLastLoadedProfileName(localProfileName);
    CreateDefaultProfileDataSlotIfNeeded(true);
}

void PersistentStorage::SwitchProfileData(std::shared_ptr<IProfileDataSlot> profile) {
    auto slot = std::dynamic_pointer_cast<ProfileDataSlot>(profile);
    if (!slot || (_profileDataSlot && _profileDataSlot->ProfileName() == slot->ProfileName())) {
        return;
    }
    if (!IsValidProfileName(slot->ProfileName())) {
        Log::Error("Profile not switched, its name is not a plain file name: \"" + slot->ProfileName() +
                   "\"");
        return;
    }
    _prepareSwapProfile.Invoke();
    SaveProfileData();
    SetLastLoadedProfileName(slot->ProfileName());
    _profileDataSlot = slot;
    _profileDataLoaded.Invoke();
}

// Global slot.

std::shared_ptr<GlobalDataSlot> PersistentStorage::GetOrCreateGlobalDataSlotIfNeeded() {
    if (_globalDataSlot) {
        return _globalDataSlot;
    }
    const std::string path = GetGlobalDataPath();
    bool unreadable = false;
    std::shared_ptr<GlobalDataSlot> loaded;
    if (auto read = ReadFile<std::shared_ptr<IGlobalDataSlot>>(path, unreadable)) {
        loaded = std::dynamic_pointer_cast<GlobalDataSlot>(*read);
        unreadable = !loaded;
    }
    if (unreadable) {
        KeepAside(path);
    }
    _globalDataSlot = loaded ? loaded : std::make_shared<GlobalDataSlot>();
    _globalDataSlot->SetDefaultDataMap(_defaultGlobalData);
    _globalDataLoaded.Invoke();
    return _globalDataSlot;
}

bool PersistentStorage::SaveGlobalData() {
    if (!_globalDataSlot) {
        return true;
    }
    std::shared_ptr<GlobalDataSlot> slot = _globalDataSlot;
    _preSaveGlobalData.Invoke();
    const int64_t version = slot->Version();
    const int64_t modifiedDate = slot->ModifiedDate();
    const bool dirty = slot->IsDirty();
    slot->SetModifiedDate(engine::os::DateTime::Now().ToFileTime());
    slot->SetVersion(version + 1);
    slot->SetIsDirty(false);
    std::shared_ptr<IGlobalDataSlot> stored = slot;
    if (!WriteFile(stored, GetGlobalDataPath())) {
        slot->SetModifiedDate(modifiedDate);
        slot->SetVersion(version);
        slot->SetIsDirty(dirty);
        return false;
    }
    _postSaveGlobalData.Invoke();
    return true;
}

void PersistentStorage::DeleteGlobalData() {
    _globalDataSlot.reset();
    std::string path = GetGlobalDataPath();
    if (File::IsFile(path) && !File::Delete(path)) {
        Log::Error("Could not delete " + path);
    }
    _protectedPaths.erase(path);
    _globalDataCleared.Invoke();
}

void PersistentStorage::SetDefaultGlobalData(const GlobalDataMap& map) {
    _defaultGlobalData = map;
    if (_globalDataSlot) {
        _globalDataSlot->SetDefaultDataMap(map);
    }
}

} // namespace framework::core
