#pragma once

namespace framework::core {

// A marker for the authoring tool; nothing reads it at run time.
struct ScriptableHideDatabaseAttribute {};

} // namespace framework::core
