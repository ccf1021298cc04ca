/*
 * Clones table assets through the shared asset database and adds the table's id to the asset's
 * reflected fields.
 */
#include "framework/core/BaseScriptableDataTable.h"

#include "engine/data/AssetDatabase.h"

namespace framework::core {

std::shared_ptr<engine::Reflectable> BaseScriptableDataTable::Clone() {
    return engine::data::AssetDatabase::Shared().CloneAsset(*this);
}

void BaseScriptableDataTable::Reflect(engine::Visitor& visitor) {
    VorlaneAsset::Reflect(visitor);
    visitor.Field("_id", _id);
}

} // namespace framework::core
