/*
 * Lets commands exchange values by C++ type alone: Get turns M into a type index, asks the
 * implementation for the stored std::any and casts it back.
 */
#pragma once

#include <any>
#include <typeindex>

namespace framework::core {

// Data that commands share, one value per type.
class IDataHandler {
public:
    virtual ~IDataHandler() = default;
    virtual void AddData(std::any data) = 0;
    template <class M> M* Get() {
        std::any* data = GetData(typeid(M));
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // result points into the stored value, so it must not be used after that value is removed.
        return data ? std::any_cast<M>(data) : nullptr;
    }
    template <class M> void RemoveData() { RemoveData(std::type_index(typeid(M))); }
    virtual void Cleanup() = 0;

protected:
    virtual std::any* GetData(std::type_index type) = 0;
    virtual void RemoveData(std::type_index type) = 0;
};

} // namespace framework::core
