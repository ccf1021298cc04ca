/*
 * Resolves a record by type in a fixed order: the one already held, then a waiting default, then a
 * new one from the factory. A default or new record is stored in _dataMap and marks the slot
 * dirty, so the next request returns the same object.
 */
#include "framework/core/GlobalDataSlot.h"

#include "engine/core/Log.h"

namespace framework::core {

std::shared_ptr<IGlobalData> GlobalDataSlot::GetDataOfType(engine::Type type, const Factory& create) {
    if (!type) {
        engine::Log::Error("A global record type is not registered; its record is not kept");
        // Nothing is stored here, so each request for such a type gets a fresh record.
        return create();
    }
    if (auto* held = _dataMap.TryGet(type); held && *held) {
        return *held; // an entry left empty (a stored record of an unknown class) counts as missing
    }
    if (auto* fallback = _defaultDataMap.TryGet(type)) {
        // Copied out first, because Remove destroys the entry that fallback points to.
        std::shared_ptr<IGlobalData> record = *fallback;
        _defaultDataMap.Remove(type);
        _dataMap[type] = record;
        _isDirty = true;
        return record;
    }
    std::shared_ptr<IGlobalData> record = create();
    _dataMap[type] = record;
    _isDirty = true;
    return record;
}

void GlobalDataSlot::SetData(engine::Type type, std::shared_ptr<IGlobalData> data) {
    _dataMap[type] = std::move(data);
    _isDirty = true;
}

void GlobalDataSlot::Reflect(engine::Visitor& visitor) {
    IGlobalDataSlot::Reflect(visitor);
    // The waiting defaults and the dirty flag are not visited, so they stay out of the stored
    // data.
    visitor.Field("_version", _version);
    visitor.Field("_modifiedDate", _modifiedDate);
    visitor.Field("_dataMap", _dataMap);
}

} // namespace framework::core
