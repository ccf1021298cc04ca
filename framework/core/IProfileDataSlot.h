#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflect.h"
#include "framework/core/IDataSlot.h"
#include "framework/core/IProfileData.h"

namespace framework::core {

// The records of one player profile, with its name, free metadata and the list of record types
// it has held (which decides the record files read when it loads).
class IProfileDataSlot : public IDataSlot<IProfileData>, public engine::Reflectable {
public:
    using MetadataMap = engine::OrderedMap<std::string, std::shared_ptr<engine::Reflectable>>;

    virtual const std::string& ProfileName() const = 0;
    virtual void SetProfileName(std::string profileName) = 0;
    virtual MetadataMap& Metadata() = 0;
    virtual const std::vector<engine::Type>& DataTypes() const = 0;
};

MENAGERIE_INTERFACE(IProfileDataSlot, "framework::core::IProfileDataSlot", engine::Reflectable)

} // namespace framework::core
