/*
 * Hands out profile records by type and keeps the saved type list in step with them. A lookup
 * tries the held records, then the defaults, then the factory; a record from either of the last
 * two moves into the held map, so the next lookup returns the same object. Taking in a record this
 * way, or through SetData, raises the dirty flag.
 */
#include "framework/core/ProfileDataSlot.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace framework::core {

void ProfileDataSlot::AddType(engine::Type type) {
    if (std::find(_dataTypes.begin(), _dataTypes.end(), type) == _dataTypes.end()) {
        _dataTypes.push_back(type);
        _isDirty = true;
    }
}

std::shared_ptr<IProfileData> ProfileDataSlot::GetDataOfType(engine::Type type, const Factory& create) {
    if (!type) {
        // An unregistered class has no name to save under; hand out a record that is not kept.
        engine::Log::Error("A profile record type is not registered; its record is not kept");
        return create();
    }
    if (auto* held = _dataMap.TryGet(type); held && *held) {
        return *held; // an entry left empty (a stored record of an unknown class) counts as missing
    }
    if (auto* fallback = _defaultDataMap.TryGet(type)) {
        // The pointer is copied out first because Remove drops the entry that fallback points
        // into. AddType is not called here, since SetDefaultDataMap listed the type when it took
        // the defaults.
        std::shared_ptr<IProfileData> record = *fallback;
        _defaultDataMap.Remove(type);
        _dataMap[type] = record;
        _isDirty = true;
        return record;
    }
    std::shared_ptr<IProfileData> record = create();
    AddType(type);
    _dataMap[type] = record;
    _isDirty = true;
    return record;
}

void ProfileDataSlot::SetData(engine::Type type, std::shared_ptr<IProfileData> data) {
    AddType(type);
    _dataMap[type] = std::move(data);
    _isDirty = true;
}

void ProfileDataSlot::SetDefaultDataMap(const DataMapType& map) {
    _defaultDataMap = map;
    for (const auto& [type, record] : map) {
        // Marks the slot dirty only for a type that is new to the list, so setting the same
        // defaults again changes nothing there.
        AddType(type);
    }
}

void ProfileDataSlot::Reflect(engine::Visitor& visitor) {
    IProfileDataSlot::Reflect(visitor);
    visitor.Field("_profileName", _profileName);
    visitor.Field("_version", _version);
    visitor.Field("_modifiedDate", _modifiedDate);
    visitor.Field("_metadata", _metadata);
    visitor.Field("_dataTypes", _dataTypes);
}

} // namespace framework::core
