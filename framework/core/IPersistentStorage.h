#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/core/IGlobalDataSlot.h"
#include "framework/core/IProfileDataSlot.h"
#include "framework/core/IReader.h"
#include "framework/core/IWriter.h"

namespace framework::core {

// Per-profile save files and a global store. A feature's state is a record class (IProfileData or
// IGlobalData with a parameterless constructor and a registered type name); the storage hands
// out the record it holds, the feature changes it in place and asks for it to be saved. Nothing
// is saved automatically.
class IPersistentStorage {
public:
    using ProfileDataMap = IProfileDataSlot::DataMapType;
    using GlobalDataMap = IGlobalDataSlot::DataMapType;

    virtual ~IPersistentStorage() = default;

    // Subscribe and unsubscribe through these events; none carries arguments.
    virtual engine::Event<>& OnGlobalDataLoaded() = 0;
    virtual engine::Event<>& OnGlobalDataCleared() = 0;
    virtual engine::Event<>& OnGlobalDataPreSaving() = 0;
    virtual engine::Event<>& OnGlobalDataPostSaving() = 0;
    virtual engine::Event<>& OnProfileDataLoaded() = 0;
    virtual engine::Event<>& OnProfileDataCleared() = 0;
    virtual engine::Event<>& OnPrepareSwapProfile() = 0;
    virtual engine::Event<>& OnProfileDataPreSaving() = 0;
    virtual engine::Event<>& OnProfileDataPostSaving() = 0;

    virtual std::shared_ptr<IWriter> Writer() const = 0;
    virtual std::shared_ptr<IReader> Reader() const = 0;
    // The global slot and the profile slot, loaded or created when needed.
    virtual std::shared_ptr<IGlobalDataSlot> GlobalData() = 0;
    virtual std::shared_ptr<IProfileDataSlot> ProfileData() = 0;
    virtual std::string LastLoadedProfileName() = 0;
    virtual void SetLastLoadedProfileName(const std::string& profileName) = 0;

    virtual void LoadGlobalData() = 0;
    // False when the global file could not be written (logged); the slot then stays as it was.
    virtual bool SaveGlobalData() = 0;
    virtual void DeleteGlobalData() = 0;
    template <class M> void SetGlobalData(std::shared_ptr<M> data) {
        GlobalData()->template SetData<M>(std::move(data));
    }
    template <class M> std::shared_ptr<M> GetGlobalData() { return GlobalData()->template GetData<M>(); }
    virtual void SetDefaultGlobalData(const GlobalDataMap& map) = 0;

    virtual void LoadProfileData(const std::string& localProfileName) = 0;
    // False when a file could not be written (logged); version, date and dirty flag then stay.
    virtual bool SaveProfileData() = 0;
    virtual void DeleteProfileData(const std::string& localProfileName) = 0;
    virtual void DeleteAllProfileData() = 0;
    // Saves the held profile, then holds the other one. False, and nothing switched, when the name
    // is refused or the held profile could not be saved.
    virtual bool SwitchProfileData(const std::string& localProfileName) = 0;
    virtual bool SwitchProfileData(std::shared_ptr<IProfileDataSlot> profile) = 0;
    template <class M> void SetProfileData(std::shared_ptr<M> data) {
        ProfileData()->template SetData<M>(std::move(data));
    }
    // The record held for M, else the default given for M, else a new M that the profile now holds.
    template <class M> std::shared_ptr<M> GetProfileData() { return ProfileData()->template GetData<M>(); }
    // Saves the record held for M, which must be `data` itself (another object saves nothing).
    // False when nothing was saved.
    template <class M> bool SaveSingleProfileData(const std::shared_ptr<M>& data) {
        return SaveSingleRecord(engine::Type::Of<M>(), data);
    }
    // The record file of M as it is on disk, or a new M that the profile then holds.
    template <class M> std::shared_ptr<M> LoadSingleProfileData() {
        return std::dynamic_pointer_cast<M>(
            LoadSingleRecord(engine::Type::Of<M>(), [] { return std::make_shared<M>(); }));
    }
    virtual void SetDefaultProfileData(const ProfileDataMap& map) = 0;

    // Saves made between BeginSaveBatch and the matching EndSaveBatch land as one: their files
    // replace the old ones only when the outermost batch ends, so a crash leaves all of them or
    // none. Batches nest; an inner end only reports whether the batch's saves so far succeeded.
    virtual void BeginSaveBatch() = 0;
    // False when a save of the batch failed or its files could not be put in place; then none of
    // them replaced an old file (or, after a crash during the end, the next start completes them).
    virtual bool EndSaveBatch() = 0;

protected:
    virtual bool SaveSingleRecord(engine::Type type, const std::shared_ptr<IProfileData>& data) = 0;
    virtual std::shared_ptr<IProfileData>
    LoadSingleRecord(engine::Type type, const std::function<std::shared_ptr<IProfileData>()>& create) = 0;
};

} // namespace framework::core
