/*
 * Clones a record by handing it to the shared asset database's CloneAsset.
 */
#include "framework/core/ScriptableRecord.h"

#include "engine/data/AssetDatabase.h"

namespace framework::core {

std::shared_ptr<engine::Reflectable> ScriptableRecord::Clone() {
    return engine::data::AssetDatabase::Shared().CloneAsset(*this);
}

} // namespace framework::core
