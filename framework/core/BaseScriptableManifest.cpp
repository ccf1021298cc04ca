/*
 * Keeps the manifest's tables and configurations in two ordered lists. Lookups return the first
 * match, while removals drop all matches, and both pass over empty entries without calling the
 * predicate.
 */
#include "framework/core/BaseScriptableManifest.h"

namespace framework::core {

void BaseScriptableManifest::AddTable(std::shared_ptr<IDataTable> table) {
    // The cast yields null for a null pointer as well as for a foreign type, so one test rejects
    // both.
    if (auto typed = std::dynamic_pointer_cast<BaseScriptableDataTable>(table)) {
        _tables.push_back(std::move(typed));
    }
}

void BaseScriptableManifest::AddConfig(std::shared_ptr<IConfiguration> config) {
    if (auto typed = std::dynamic_pointer_cast<BaseScriptableConfiguration>(config)) {
        _configs.push_back(std::move(typed));
    }
}

std::shared_ptr<IDataTable> BaseScriptableManifest::FindTable(const Predicate<IDataTable>& match) {
    for (auto& table : _tables) {
        // With two matching tables the earlier one wins; the later is found only once the first is
        // gone.
        if (table && match(*table)) {
            return table;
        }
    }
    return nullptr;
}

std::shared_ptr<IConfiguration> BaseScriptableManifest::FindConfig(const Predicate<IConfiguration>& match) {
    for (auto& config : _configs) {
        if (config && match(*config)) {
            return config;
        }
    }
    return nullptr;
}

void BaseScriptableManifest::RemoveTables(const Predicate<IDataTable>& match) {
    // Empty entries stay in the list, since the predicate needs an object to test.
    std::erase_if(_tables, [&](const auto& table) { return table && match(*table); });
}

void BaseScriptableManifest::RemoveConfigs(const Predicate<IConfiguration>& match) {
    std::erase_if(_configs, [&](const auto& config) { return config && match(*config); });
}

void BaseScriptableManifest::Reflect(engine::Visitor& visitor) {
    VorlaneAsset::Reflect(visitor);
    visitor.Field("_configs", _configs);
    visitor.Field("_tables", _tables);
}

} // namespace framework::core
