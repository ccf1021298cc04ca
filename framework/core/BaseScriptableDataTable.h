/*
 * Gives data-table assets a stored id and cloning by the asset database. The interface is a
 * virtual base, so a derived table that inherits it again by another virtual path still has one.
 */
#pragma once

#include <string>

#include "framework/core/IDataTable.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// Base of data-table assets.
class BaseScriptableDataTable : public VorlaneAsset, public virtual IDataTable {
public:
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    std::shared_ptr<engine::Reflectable> Clone() override;
    // Copies nothing unless a derived class overrides it.
    void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) override {}

    void Reflect(engine::Visitor& visitor) override;

protected:
    std::string _id;
};

MENAGERIE_TYPE(BaseScriptableDataTable, "framework::core::BaseScriptableDataTable", VorlaneAsset, IDataTable)

} // namespace framework::core
