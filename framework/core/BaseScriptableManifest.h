#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseScriptableConfiguration.h"
#include "framework/core/BaseScriptableDataTable.h"
#include "framework/core/IManifest.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// The manifest asset: the authored lists of configurations and data tables, whose order decides
// which entry a look-up finds.
class BaseScriptableManifest : public VorlaneAsset, public IManifest {
public:
    // Appends a BaseScriptableDataTable; anything else, and none, is ignored. Duplicates are kept.
    void AddTable(std::shared_ptr<IDataTable> table) override;
    // Appends a BaseScriptableConfiguration; anything else, and none, is ignored.
    void AddConfig(std::shared_ptr<IConfiguration> config) override;

    const std::vector<std::shared_ptr<BaseScriptableConfiguration>>& Configs() const { return _configs; }
    const std::vector<std::shared_ptr<BaseScriptableDataTable>>& Tables() const { return _tables; }

    void Reflect(engine::Visitor& visitor) override;

protected:
    std::shared_ptr<IDataTable> FindTable(const Predicate<IDataTable>& match) override;
    std::shared_ptr<IConfiguration> FindConfig(const Predicate<IConfiguration>& match) override;
    void RemoveTables(const Predicate<IDataTable>& match) override;
    void RemoveConfigs(const Predicate<IConfiguration>& match) override;

private:
    std::vector<std::shared_ptr<BaseScriptableConfiguration>> _configs;
    std::vector<std::shared_ptr<BaseScriptableDataTable>> _tables;
};

MENAGERIE_TYPE(BaseScriptableManifest, "framework::core::BaseScriptableManifest", VorlaneAsset)

} // namespace framework::core
