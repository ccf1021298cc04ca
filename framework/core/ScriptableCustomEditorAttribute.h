#pragma once

#include <string>

namespace framework::core {

// An annotation for the authoring tool; nothing reads it at run time.
struct ScriptableCustomEditorAttribute {
    std::string customEditorType;
};

} // namespace framework::core
