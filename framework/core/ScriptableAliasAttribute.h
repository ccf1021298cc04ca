#pragma once

#include <string>

namespace framework::core {

// An annotation for the authoring tool; nothing reads it at run time.
struct ScriptableAliasAttribute {
    std::string alias;
};

} // namespace framework::core
