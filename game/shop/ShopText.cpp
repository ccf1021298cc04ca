/*
 * Gives the shop a forgiving pet-name comparison and its display texts: a key is looked up in the
 * LanguageManager and the pattern found is then filled with the arguments.
 */
#include "game/shop/ShopText.h"

#include <algorithm>
#include <cctype>

#include "game/net/EnergyHubText.h"
#include "game/ui/LanguageManager.h"

namespace game::shop {

std::string ShopText::LowerTrimmed(std::string_view text) {
    // Takes unsigned char because isspace and tolower are undefined for negative char values,
    // which non-ASCII bytes can be.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    // Copied only after trimming, so lower-casing never touches the caller's text.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool ShopText::SameName(const game::net::Models::PetModel& a, const game::net::Models::PetModel& b) {
    // Two pets without a name compare equal, since both fall back to the same text.
    return LowerTrimmed(a.Name.value_or("")) == LowerTrimmed(b.Name.value_or(""));
}

bool ShopText::SameName(const std::shared_ptr<GameplayModel::PetModel>& a,
                        const std::shared_ptr<GameplayModel::PetModel>& b) {
    // A missing pet or model counts as different, even when both are missing.
    if (!a || !b || !a->PetModelRes() || !b->PetModelRes()) {
        return false;
    }
    return SameName(*a->PetModelRes(), *b->PetModelRes());
}

std::string ShopText::Localized(std::string_view key) {
    return game::ui::LanguageManager::GetResourceByKey(key);
}

std::string ShopText::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    return game::net::EnergyHubText::Format(pattern, arguments);
}

std::string ShopText::EffectText(const game::net::Models::PetModel& pet) {
    if (!pet.Description) {
        return {};
    }
    return Format(Localized(pet.Description->Key.value_or("")), pet.Description->GetArrayParams());
}

} // namespace game::shop
