#pragma once

#include "framework/core/IProfileDataSlot.h"

namespace framework::core {

// A player profile's records. Its file stores the name, version, modified date, metadata and the
// type list; each record lives in a file of its own.
class ProfileDataSlot : public IProfileDataSlot {
public:
    static constexpr const char* DefaultProfileName = "Default";

    ProfileDataSlot() = default;
    ProfileDataSlot(std::string profileName, const MetadataMap& metadata)
        : _profileName(std::move(profileName)), _metadata(metadata) {}

    using IDataSlot<IProfileData>::SetData;

    const std::string& ProfileName() const override { return _profileName; }
    void SetProfileName(std::string profileName) override { _profileName = std::move(profileName); }
    MetadataMap& Metadata() override { return _metadata; }
    const std::vector<engine::Type>& DataTypes() const override { return _dataTypes; }

    int64_t Version() const override { return _version; }
    void SetVersion(int64_t version) override { _version = version; }
    int64_t ModifiedDate() const override { return _modifiedDate; }
    void SetModifiedDate(int64_t modifiedDate) override { _modifiedDate = modifiedDate; }
    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool isDirty) override { _isDirty = isDirty; }
    DataMapType* DataMap() override { return &_dataMap; }

    // Holds the record under the type (replacing any), lists the type, marks the slot dirty.
    void SetData(engine::Type type, std::shared_ptr<IProfileData> data) override;
    // Keeps a copy as the defaults and lists every type of it that is not listed yet.
    void SetDefaultDataMap(const DataMapType& map) override;

    void Reflect(engine::Visitor& visitor) override;

protected:
    // The held record; else the default for the type, taken into use; else a new one.
    std::shared_ptr<IProfileData> GetDataOfType(engine::Type type, const Factory& create) override;

private:
    void AddType(engine::Type type);

    std::string _profileName = DefaultProfileName;
    int64_t _version = 0;
    int64_t _modifiedDate = -1;
    MetadataMap _metadata;
    DataMapType _dataMap;
    DataMapType _defaultDataMap;
    std::vector<engine::Type> _dataTypes;
    bool _isDirty = false;
};

MENAGERIE_TYPE(ProfileDataSlot, "framework::core::ProfileDataSlot", IProfileDataSlot)

} // namespace framework::core
