/*
 * Clones a configuration asset through the shared asset database, returning it as a plain
 * reflectable.
 */
#include "framework/core/BaseScriptableConfiguration.h"

#include "engine/data/AssetDatabase.h"

namespace framework::core {

std::shared_ptr<engine::Reflectable> BaseScriptableConfiguration::Clone() {
    return engine::data::AssetDatabase::Shared().CloneAsset(*this);
}

} // namespace framework::core
