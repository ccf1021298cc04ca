#pragma once

#include <string>

#include "framework/core/ICloneable.h"

namespace framework::core {

// One entry of a data table.
class IRecord : public virtual ICloneable {
public:
    virtual std::string Id() const = 0;
};

MENAGERIE_INTERFACE(IRecord, "framework::core::IRecord", ICloneable)

} // namespace framework::core
