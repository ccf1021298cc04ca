/*
 * Lets code work with a table through IRecord without knowing its concrete record class, which
 * RecordType reports at run time. ICloneable is a virtual base, so a class that also reaches it
 * virtually through another interface has just one copy.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "framework/core/ICloneable.h"
#include "framework/core/IRecord.h"

namespace framework::core {

// A map from a string id to records of one record type.
class IDataTable : public virtual ICloneable {
public:
    virtual std::string Id() const = 0;
    virtual engine::Type RecordType() const = 0;
    virtual void AddAbstractRecord(std::shared_ptr<IRecord> record) = 0;
    virtual void RemoveAbstractRecord(std::shared_ptr<IRecord> record) = 0;
    virtual std::shared_ptr<IRecord> GetAbstractRecord(const std::string& recordId) = 0;
    virtual std::vector<std::shared_ptr<IRecord>> GetAllRecords() = 0;
};

MENAGERIE_INTERFACE(IDataTable, "framework::core::IDataTable", ICloneable)

} // namespace framework::core
