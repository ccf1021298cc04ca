#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"

namespace framework::core {

// A store of records of kind T (global or profile records), one record per record type.
template <class T> class IDataSlot {
public:
    using DataMapType = engine::OrderedMap<engine::Type, std::shared_ptr<T>>;

    virtual ~IDataSlot() = default;

    virtual int64_t Version() const = 0;
    virtual void SetVersion(int64_t version) = 0;
    virtual int64_t ModifiedDate() const = 0;
    virtual void SetModifiedDate(int64_t modifiedDate) = 0;
    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool isDirty) = 0;
    // The records held; none while the slot has no record map.
    virtual DataMapType* DataMap() = 0;

    // The record of type M. Slots that make missing records never give none; a held record that is
    // not an M (the map was filled by hand under the wrong type) throws std::bad_cast.
    template <class M> std::shared_ptr<M> GetData() {
        std::shared_ptr<T> held = GetDataOfType(engine::Type::Of<M>(), [] { return std::make_shared<M>(); });
        if (!held) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<M>(held);
        if (!typed) {
            throw std::bad_cast();
        }
        return typed;
    }
    template <class M> void SetData(std::shared_ptr<M> data) {
        SetData(engine::Type::Of<M>(), std::move(data));
    }
    virtual void SetData(engine::Type type, std::shared_ptr<T> data) = 0;
    virtual void SetDefaultDataMap(const DataMapType& map) = 0;

protected:
    using Factory = std::function<std::shared_ptr<T>()>;
    // The record held for `type`, taking in a default or making one with `create` where the slot does so.
    virtual std::shared_ptr<T> GetDataOfType(engine::Type type, const Factory& create) = 0;
};

} // namespace framework::core
