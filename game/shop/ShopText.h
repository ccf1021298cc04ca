#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/Models/PetModel.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::shop {

// Name comparisons and texts of the shop.
class ShopText {
public:
    // Pet names compare trimmed and lower-cased.
    static std::string LowerTrimmed(std::string_view text);
    static bool SameName(const std::shared_ptr<GameplayModel::PetModel>& a,
                         const std::shared_ptr<GameplayModel::PetModel>& b);
    static bool SameName(const game::net::Models::PetModel& a, const game::net::Models::PetModel& b);
    // The localized text of a key; the empty text when it has none.
    static std::string Localized(std::string_view key);
    // "{0}", "{1}", ... replaced by the arguments; nothing else in the pattern is read.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
    // The localized effect text of a pet with its parameters, or the empty text without a description.
    static std::string EffectText(const game::net::Models::PetModel& pet);
};

} // namespace game::shop
