#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/BaseScriptableDataTable.h"
#include "framework/core/IGameDataTable.h"

namespace framework::core {

// A data-table asset of records of type T, keyed by record id and kept in stored order.
// Authored data lists the records under "_records" as {"key": id, "value": record} entries, the
// record inline (with its "$type") or by its asset name.
template <class T>
class ScriptableDataTable : public BaseScriptableDataTable, public virtual IGameDataTable<T> {
public:
    using typename IGameDataTable<T>::RecordMap;

    engine::Type RecordType() const override { return engine::Type::Of<T>(); }
    std::vector<std::shared_ptr<IRecord>> GetAllRecords() override {
        std::vector<std::shared_ptr<IRecord>> all;
        all.reserve(_records.size());
        for (auto& [id, record] : _records) {
            all.push_back(record);
        }
        return all;
    }
    // The table is authored data: records are not added or removed through the untyped interface.
    void AddAbstractRecord(std::shared_ptr<IRecord> record) override {}
    void RemoveAbstractRecord(std::shared_ptr<IRecord> record) override {}
    std::shared_ptr<IRecord> GetAbstractRecord(const std::string& recordId) override {
        return GetRecord(recordId);
    }

    RecordMap& Records() override { return _records; }
    // The first record of an id stays.
    void AddRecord(std::shared_ptr<T> record) override {
        if (record) {
            _records.TryAdd(record->Id(), record);
        }
    }
    std::shared_ptr<T> GetRecord(const std::string& recordId) override {
        auto* found = _records.TryGet(recordId);
        return found ? *found : nullptr;
    }

    void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) override {
        BaseScriptableDataTable::DeepCopy(original, {});
    }
    void Reflect(engine::Visitor& visitor) override {
        BaseScriptableDataTable::Reflect(visitor);
        visitor.Field("_records", _records);
    }

protected:
    RecordMap _records;
};

} // namespace framework::core
