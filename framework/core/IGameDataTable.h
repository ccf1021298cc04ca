#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/IDataTable.h"

namespace framework::core {

// A data table over records of type T, in the order they were stored.
template <class T> class IGameDataTable : public virtual IDataTable {
public:
    using RecordMap = engine::OrderedMap<std::string, std::shared_ptr<T>>;

    virtual RecordMap& Records() = 0;
    virtual void AddRecord(std::shared_ptr<T> record) = 0;
    virtual std::shared_ptr<T> GetRecord(const std::string& recordId) = 0;

    // The records that are an M (the record's run-time class is, derives from or implements M),
    // in table order; empty when none is.
    template <class M> std::vector<std::shared_ptr<M>> GetRecordsWithType() {
        std::vector<std::shared_ptr<M>> result;
        for (auto& [id, record] : Records()) {
            if (auto typed = std::dynamic_pointer_cast<M>(record)) {
                result.push_back(std::move(typed));
            }
        }
        return result;
    }
};

} // namespace framework::core
