#pragma once

#include <string>

#include "framework/core/IRecord.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// Base of table records. Each concrete record keeps its own id field behind Id.
class ScriptableRecord : public VorlaneAsset, public virtual IRecord {
public:
    virtual void SetId(const std::string& id) = 0;
    std::string Id() const override = 0;
    std::shared_ptr<engine::Reflectable> Clone() override;
    void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) override {}
};

MENAGERIE_TYPE(ScriptableRecord, "framework::core::ScriptableRecord", VorlaneAsset, IRecord)

} // namespace framework::core
