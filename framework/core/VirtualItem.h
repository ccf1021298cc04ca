#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/Sprite.h"
#include "framework/core/ScriptableRecord.h"
#include "framework/core/Tag.h"

namespace framework::core {

// The record of one item of the game economy (a currency, a feature, equipment, a pack, or one of
// the game's content records), held by the item table.
class VirtualItem : public ScriptableRecord {
public:
    std::string id;
    std::string assetGroup;
    std::string assetName;
    std::shared_ptr<engine::world::Sprite> icon;
    std::string itemName;
    std::string itemNamePlural;
    std::string description;
    bool limited = false;
    float limitedQuantity = 0;
    bool persistent = false;
    std::string rarity;
    std::vector<std::shared_ptr<Tag>> tags;

    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }

    // The quantity cap when the item is limited, else -1.
    float GetLimitedQuantity() const { return limited ? limitedQuantity : -1; }

    // True when every code names one of the item's tags (exact text). False for an item without
    // tags or with fewer tags than codes; an empty code list matches any item that has a tag.
    bool IsMatchAllOfTags(const std::vector<std::string>& tagCodes) const;
    bool IsMatchAllOfTags(const std::vector<std::shared_ptr<Tag>>& tagCodes) const;
    // True when some code names one of the item's tags (exact text).
    bool IsMatchAnyOfTags(const std::vector<std::string>& tagCodes) const;
    bool IsMatchAnyOfTags(const std::vector<std::shared_ptr<Tag>>& tagCodes) const;

    void Reflect(engine::Visitor& visitor) override;

private:
    bool HasTag(const std::string& code) const;
};

MENAGERIE_TYPE(VirtualItem, "framework::core::VirtualItem", ScriptableRecord)

} // namespace framework::core
