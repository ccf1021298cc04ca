/*
 * Matches an item against tag names and passes its fields to reflection. The overloads that take
 * Tag assets turn them into names and hand over to the text overloads, which ask HasTag about the
 * codes one by one; two different assets with the same name therefore count as the same tag.
 */
#include "framework/core/VirtualItem.h"

#include <algorithm>

// The plain item kinds and the rarity enumeration have no code of their own; including them here
// registers their type names with this library.
#include "framework/core/CurrencyItem.h"
#include "framework/core/FeatureItem.h"
#include "framework/core/RarityType.h"

namespace framework::core {
namespace {

// A null tag becomes an empty name instead of being dropped, so the list keeps its length for the
// count check in IsMatchAllOfTags.
std::vector<std::string> TagNames(const std::vector<std::shared_ptr<Tag>>& tags) {
    std::vector<std::string> names;
    names.reserve(tags.size());
    for (const auto& tag : tags) {
        names.push_back(tag ? tag->Name() : std::string());
    }
    return names;
}

} // namespace

// Null entries among the item's tags never match.
bool VirtualItem::HasTag(const std::string& code) const {
    return std::any_of(tags.begin(), tags.end(), [&](const auto& tag) { return tag && tag->Name() == code; });
}

bool VirtualItem::IsMatchAllOfTags(const std::vector<std::string>& tagCodes) const {
    // The counts are compared before the names, so repeated codes matter: an item tagged just "A"
    // fails for {"A", "A"}, while one tagged "A" and "B" passes.
    if (tags.empty() || tags.size() < tagCodes.size()) {
        return false;
    }
    return std::all_of(tagCodes.begin(), tagCodes.end(),
                       [&](const std::string& code) { return HasTag(code); });
}

bool VirtualItem::IsMatchAllOfTags(const std::vector<std::shared_ptr<Tag>>& tagCodes) const {
    return IsMatchAllOfTags(TagNames(tagCodes));
}

bool VirtualItem::IsMatchAnyOfTags(const std::vector<std::string>& tagCodes) const {
    if (tags.empty()) {
        return false;
    }
    // An empty code list gives false here, unlike in IsMatchAllOfTags, because no code is there to
    // match.
    return std::any_of(tagCodes.begin(), tagCodes.end(),
                       [&](const std::string& code) { return HasTag(code); });
}

bool VirtualItem::IsMatchAnyOfTags(const std::vector<std::shared_ptr<Tag>>& tagCodes) const {
    return IsMatchAnyOfTags(TagNames(tagCodes));
}

void VirtualItem::Reflect(engine::Visitor& visitor) {
    // Authored data reaches the members by these names, so a changed key no longer meets data
    // written under the old one.
    ScriptableRecord::Reflect(visitor);
    visitor.Field("id", id);
    visitor.Field("assetGroup", assetGroup);
    visitor.Field("assetName", assetName);
    visitor.Field("icon", icon);
    visitor.Field("itemName", itemName);
    visitor.Field("itemNamePlural", itemNamePlural);
    visitor.Field("description", description);
    visitor.Field("limited", limited);
    visitor.Field("limitedQuantity", limitedQuantity);
    visitor.Field("persistent", persistent);
    visitor.Field("rarity", rarity);
    visitor.Field("tags", tags);
}

} // namespace framework::core
