/*
 * Holds the global records with their version, date and dirty flag. Defaults wait in a second map,
 * and GetDataOfType moves one into the main map when its type is first requested and no record is
 * held.
 */
#pragma once

#include "framework/core/IGlobalDataSlot.h"

namespace framework::core {

// The global store. Its file holds the version, the modified date and the records themselves.
class GlobalDataSlot : public IGlobalDataSlot {
public:
    using IDataSlot<IGlobalData>::SetData;

    int64_t Version() const override { return _version; }
    // Changing the version or the date leaves the dirty flag as it was.
    void SetVersion(int64_t version) override { _version = version; }
    int64_t ModifiedDate() const override { return _modifiedDate; }
    void SetModifiedDate(int64_t modifiedDate) override { _modifiedDate = modifiedDate; }
    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool isDirty) override { _isDirty = isDirty; }
    // Points to the live map, so edits made through it do not set the dirty flag; the caller has
    // to do that.
    DataMapType* DataMap() override { return &_dataMap; }

    void SetData(engine::Type type, std::shared_ptr<IGlobalData> data) override;
    // Replaces the earlier defaults as a whole and does not touch records already held.
    void SetDefaultDataMap(const DataMapType& map) override { _defaultDataMap = map; }

    void Reflect(engine::Visitor& visitor) override;

protected:
    std::shared_ptr<IGlobalData> GetDataOfType(engine::Type type, const Factory& create) override;

private:
    int64_t _version = 0;
    int64_t _modifiedDate = -1;
    DataMapType _dataMap;
    DataMapType _defaultDataMap;
    bool _isDirty = false;
};

MENAGERIE_TYPE(GlobalDataSlot, "framework::core::GlobalDataSlot", IGlobalDataSlot)

} // namespace framework::core
