#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/GlobalDataSlot.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ProfileDataSlot.h"

namespace framework::core {

// The save-file service. Under the save root:
//   "database_info.txt"        the name of the last loaded profile (in the writer's format)
//   "Global/GlobalData.dat"    the global slot with its records
//   "Profile/{0}/{0}.dat"      the slot of profile {0}, without its records
//   "Profile/{0}/{1}.dat"      the record of type {1} (the short type name) of profile {0}
//
// Nothing read is trusted to be whole: a damaged file (or one holding another kind of object
// than expected) is renamed with the suffix ".unreadable" (".unreadable.1", ...) before anything
// could be written over it. A file that is there but cannot be read at all (permissions, an I/O
// error) says nothing about its content: it stays where it is and this run never writes over it.
// Record files of a profile that its slot does not list, or that have no readable slot, were
// written by a save that stopped before the slot file; they are read back into the profile. A
// failed write is logged and leaves the slot's version, date and dirty flag as they were.
// Profile names become folder names, so only plain file names are accepted, and never the name
// of a record class, whose file would be the slot's own.
//
// A save batch writes each file next to its target (suffix ".batch"); at its end the list of
// targets goes to "save_batch.journal", the files are renamed into place and the journal is
// removed. A storage that starts with a journal present completes those renames first, and
// removes batch files that no journal lists (a batch that never ended).
class PersistentStorage : public IPersistentStorage {
public:
    // The fallback profile name (spelled so).
    static constexpr const char* DefautProfileName = "Default";
    static constexpr const char* DatabaseInfoFileName = "database_info.txt";
    static constexpr const char* UnreadableSuffix = ".unreadable";
    // A file written by a save batch waits under its name plus this suffix until the batch ends.
    static constexpr const char* BatchSuffix = ".batch";
    // Lists the files of a batch being put in place; a start that finds it completes the batch.
    static constexpr const char* BatchJournalFileName = "save_batch.journal";
    // Leaves room for ".dat" and the unreadable suffix within a file name.
    static constexpr size_t MaxProfileNameLength = 200;

    PersistentStorage() = default;
    PersistentStorage(std::shared_ptr<IWriter> writer, std::shared_ptr<IReader> reader,
                      std::string defaultPath);

    engine::Event<>& OnGlobalDataLoaded() override { return _globalDataLoaded; }
    engine::Event<>& OnGlobalDataCleared() override { return _globalDataCleared; }
    engine::Event<>& OnGlobalDataPreSaving() override { return _preSaveGlobalData; }
    engine::Event<>& OnGlobalDataPostSaving() override { return _postSaveGlobalData; }
    engine::Event<>& OnProfileDataLoaded() override { return _profileDataLoaded; }
    engine::Event<>& OnProfileDataCleared() override { return _profileDataCleared; }
    engine::Event<>& OnPrepareSwapProfile() override { return _prepareSwapProfile; }
    engine::Event<>& OnProfileDataPreSaving() override { return _preSaveProfileData; }
    engine::Event<>& OnProfileDataPostSaving() override { return _postSaveProfileData; }

    std::shared_ptr<IWriter> Writer() const override { return _writer; }
    std::shared_ptr<IReader> Reader() const override { return _reader; }
    std::shared_ptr<IGlobalDataSlot> GlobalData() override { return GetOrCreateGlobalDataSlotIfNeeded(); }
    std::shared_ptr<IProfileDataSlot> ProfileData() override {
        return CreateDefaultProfileDataSlotIfNeeded(false);
    }
    // The stored name, else the one in "database_info.txt", else "Default".
    std::string LastLoadedProfileName() override;
    // Refuses (with an error) a name that is not a plain file name; otherwise stores it and writes it.
    void SetLastLoadedProfileName(const std::string& profileName) override;

    void LoadGlobalData() override { GetOrCreateGlobalDataSlotIfNeeded(); }
    bool SaveGlobalData() override;
    void DeleteGlobalData() override;
    void SetDefaultGlobalData(const GlobalDataMap& map) override;

    void LoadProfileData(const std::string& localProfileName) override;
    bool SaveProfileData() override;
    void DeleteProfileData(const std::string& localProfileName) override;
    void DeleteAllProfileData() override;
    bool SwitchProfileData(const std::string& localProfileName) override;
    bool SwitchProfileData(std::shared_ptr<IProfileDataSlot> profile) override;
    void SetDefaultProfileData(const ProfileDataMap& map) override { _defaultProfileData = map; }
    void BeginSaveBatch() override;
    bool EndSaveBatch() override;

    const std::string& SavePath() const { return _defaultSavePath; }
    std::string GetGlobalDataPath() const;
    std::string GetProfileDataPathWithProfileName(const std::string& profileName) const;
    std::string GetSingleProfileDataPathWithProfileName(const std::string& profileName,
                                                        const std::string& typeName) const;
    std::string GetProfileDataDirectoryWithProfileName(const std::string& profileName) const;
    std::string GetAllProfileDataDirectory() const;

    // A profile name that can be a folder name: a plain file name of at most MaxProfileNameLength
    // bytes that is not the short name of a record class (compared without case).
    static bool IsValidProfileName(const std::string& profileName);
    static bool NamesARecordFile(const std::string& profileName);

protected:
    // Renames a file a save batch wrote over its target.
    virtual bool PutInPlace(const std::string& staged, const std::string& target);

    bool SaveSingleRecord(engine::Type type, const std::shared_ptr<IProfileData>& data) override;
    std::shared_ptr<IProfileData>
    LoadSingleRecord(engine::Type type,
                     const std::function<std::shared_ptr<IProfileData>()>& create) override;

private:
    std::shared_ptr<ProfileDataSlot> CreateDefaultProfileDataSlotIfNeeded(bool forcedCreate);
    std::shared_ptr<GlobalDataSlot> GetOrCreateGlobalDataSlotIfNeeded();
    // The profile's record of `type` read from its file; none when missing or unusable (kept aside).
    std::shared_ptr<IProfileData> ReadRecord(const std::string& profileName, engine::Type type);
    // Puts into the slot every readable record file of the profile that it does not hold yet.
    void ReadBackRecords(const std::string& profileName, ProfileDataSlot& slot);
    // Saves the held profile before a switch; false (logged) when that failed.
    bool SaveBeforeSwitch();

    template <class M> std::optional<M> ReadFile(const std::string& path, ReadStatus& status);
    // A damaged file is kept aside; one that could not be read is left alone (LeaveUnread).
    void KeepUnusable(const std::string& path, ReadStatus status);
    void LeaveUnread(const std::string& path);
    template <class T> bool WriteFile(T& data, const std::string& path);
    // Writes the name to "database_info.txt"; false when that failed.
    bool StoreLastLoadedProfileName(const std::string& profileName);
    // Writes the slot file with the next version and the current time; on failure they stay.
    bool WriteProfileSlot(const std::shared_ptr<ProfileDataSlot>& slot);
    void KeepAside(const std::string& path);
    void ForgetProtectedBelow(const std::string& folder);
    // Puts the files listed in the journal in place and removes it; false when one could not be.
    bool CompleteJournal();
    void FinishInterruptedBatch();
    void DropStagedFiles();
    bool CommitBatch();
    std::string Under(const std::string& relativePath) const;
    std::string RelativeToRoot(const std::string& path) const;

    std::string _defaultSavePath;
    GlobalDataMap _defaultGlobalData;
    std::shared_ptr<GlobalDataSlot> _globalDataSlot;
    ProfileDataMap _defaultProfileData;
    std::shared_ptr<ProfileDataSlot> _profileDataSlot;
    std::string _lastLoadedProfileName;
    std::shared_ptr<IWriter> _writer;
    std::shared_ptr<IReader> _reader;
    // The open save batches, whether one of their saves failed, and the targets they wrote.
    int _batchDepth = 0;
    bool _batchFailed = false;
    std::vector<std::string> _batchTargets;
    // Files that could not be read, or damaged ones that could not be renamed: never written over.
    std::set<std::string> _protectedPaths;

    engine::Event<> _globalDataLoaded;
    engine::Event<> _globalDataCleared;
    engine::Event<> _preSaveGlobalData;
    engine::Event<> _postSaveGlobalData;
    engine::Event<> _profileDataLoaded;
    engine::Event<> _profileDataCleared;
    engine::Event<> _prepareSwapProfile;
    engine::Event<> _preSaveProfileData;
    engine::Event<> _postSaveProfileData;
};

} // namespace framework::core
