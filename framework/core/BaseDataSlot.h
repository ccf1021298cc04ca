#pragma once

#include <optional>

#include "framework/core/IDataSlot.h"

namespace framework::core {

// A plain slot: it makes no records and keeps the first record stored for a type. Its record map
// is absent until a default map is set or a record is stored.
template <class T> class BaseDataSlot : public IDataSlot<T> {
public:
    using typename IDataSlot<T>::DataMapType;
    using IDataSlot<T>::SetData;

    int64_t Version() const override { return _version; }
    void SetVersion(int64_t version) override { _version = version; }
    int64_t ModifiedDate() const override { return _modifiedDate; }
    void SetModifiedDate(int64_t modifiedDate) override { _modifiedDate = modifiedDate; }
    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool isDirty) override { _isDirty = isDirty; }
    DataMapType* DataMap() override { return _dataMap ? &*_dataMap : nullptr; }

    void SetData(engine::Type type, std::shared_ptr<T> data) override {
        if (!_dataMap) {
            _dataMap.emplace();
        }
        _dataMap->TryAdd(type, std::move(data));
    }
    void SetDefaultDataMap(const DataMapType& map) override { _dataMap = map; }

protected:
    std::shared_ptr<T> GetDataOfType(engine::Type type, const typename IDataSlot<T>::Factory&) override {
        if (!_dataMap) {
            return nullptr;
        }
        auto* held = _dataMap->TryGet(type);
        return held ? *held : nullptr;
    }

private:
    int64_t _version = 0;
    int64_t _modifiedDate = 0;
    bool _isDirty = false;
    std::optional<DataMapType> _dataMap;
};

} // namespace framework::core
