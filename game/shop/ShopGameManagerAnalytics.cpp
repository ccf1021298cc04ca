// The shop phase's analytics events.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/os/Preferences.h"
#include "engine/services/Analytics.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopText.h"
#include "game/ui/GameConstant.h"

namespace game::shop {

using engine::services::AnalyticsParameter;
using game::net::Models::PetModel;
using game::ui::GameConstant;
using Parameters = std::vector<AnalyticsParameter>;

namespace {

// A pet without a tag is reported with an empty string, so the tag parameter is present in the
// event either way.
std::string TagOf(const PetModel& pet) {
    return pet.PetTag.value_or("");
}

// Runs the callable at once, which is why the trackers can capture their arguments by reference.
// The parameters are built inside the callable too, so a std::exception from a look-up or a text
// is logged here as well as one from the send, and the shop operation that called the tracker
// carries on. Anything thrown that does not derive from std::exception still reaches the caller.
template <class F> void Guarded(F&& send) {
    try {
        send();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

} // namespace

// Level 2 with 3 of 4 experience gives 2 + 3/4 = 2.75. A pet without an Experience record counts
// as 0 of 0 and so reports its bare level.
double ShopGameManager::ExperienceOf(const PetModel& pet) {
    int current = pet.Experience ? pet.Experience->Current : 0;
    int max = pet.Experience ? pet.Experience->Max : 0;
    float value = static_cast<float>(pet.Level);
    // The test keeps a zero maximum out of the division; the casts keep the fraction, which
    // integer division would cut to 0 for a partly filled bar.
    if (max != 0) {
        value += static_cast<float>(current) / static_cast<float>(max);
    }
    return static_cast<double>(value);
}

// Builds a fresh list on each call, so callers may append to it or move its elements out. The
// match number comes from the local preferences, the round from the run's inventory; each falls
// back to 0 when there is nothing to read.
Parameters ShopGameManager::CommonParameters() const {
    auto player = PlayerData();
    int round = player && player->Inventory() ? player->Inventory()->Round : 0;
    return {{GameConstant::ANALYTICS_MATCH_NUMBER,
             engine::os::Preferences::GetInt(GameConstant::PREF_TOTAL_MATCH_NUMBER, 0)},
            {GameConstant::ANALYTICS_ROUND_NUMBER, round}};
}

void ShopGameManager::TrackBuyPetEvent(const PetModel& pet) {
    Guarded([&] {
        Parameters parameters = CommonParameters();
        auto player = PlayerData();
        parameters.emplace_back(GameConstant::ANALYTICS_PET_TAG, TagOf(pet));
        // The mana is read when the tracker runs, so whether the event shows the amount before or
        // after the purchase depends on where the caller places this call.
        parameters.emplace_back(GameConstant::ANALYTICS_PLAYER_MANA,
                                player && player->Inventory() ? player->Inventory()->Mana : 0);
        parameters.emplace_back(GameConstant::ANALYTICS_PET_TIER, pet.Tier);
        parameters.emplace_back(GameConstant::ANALYTICS_BUY_EFFECT_DES, ShopText::EffectText(pet));
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_BUY_PET, parameters);
    });
}

void ShopGameManager::TrackSellPetEvent(const PetModel& pet) {
    Guarded([&] {
        Parameters parameters = CommonParameters();
        parameters.emplace_back(GameConstant::ANALYTICS_PET_TAG, TagOf(pet));
        parameters.emplace_back(GameConstant::ANALYTICS_PET_TIER, pet.Tier);
        parameters.emplace_back(GameConstant::ANALYTICS_PET_EXP, ExperienceOf(pet));
        parameters.emplace_back(GameConstant::ANALYTICS_SELL_EFFECT_DES, ShopText::EffectText(pet));
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_SELL_PET, parameters);
    });
}

void ShopGameManager::TrackMergePetEvent(const PetModel& petA, const PetModel& petB,
                                         const PetModel& petOutPut) {
    // Not guarded here: the merge catches and logs, and an output event not yet sent is skipped.
    Parameters input = CommonParameters();
    // Only petA's tag is sent for the input pair; petB adds its tier and experience.
    input.emplace_back(GameConstant::ANALYTICS_PET_TAG, TagOf(petA));
    input.emplace_back(GameConstant::ANALYTICS_PET_A_TIER, petA.Tier);
    input.emplace_back(GameConstant::ANALYTICS_PET_A_EXP, ExperienceOf(petA));
    input.emplace_back(GameConstant::ANALYTICS_PET_B_TIER, petB.Tier);
    input.emplace_back(GameConstant::ANALYTICS_PET_B_EXP, ExperienceOf(petB));
    engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_MERGE_PET_INPUT, input);
    Parameters output = CommonParameters();
    output.emplace_back(GameConstant::ANALYTICS_PET_TAG, TagOf(petOutPut));
    output.emplace_back(GameConstant::ANALYTICS_PET_TIER, petOutPut.Tier);
    output.emplace_back(GameConstant::ANALYTICS_PET_EXP, ExperienceOf(petOutPut));
    engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_MERGE_PET_OUTPUT, output);
}

// The two models have to be separate snapshots: if both referred to one record updated in place,
// the levels would be equal and the upgrade event would not go out.
void ShopGameManager::TrackBuyExpEvent(const PetModel& beforeModel, const PetModel& afterModel) {
    Guarded([&] {
        Parameters parameters = CommonParameters();
        parameters.emplace_back(GameConstant::ANALYTICS_PET_TAG, TagOf(beforeModel));
        parameters.emplace_back(GameConstant::ANALYTICS_PET_TIER, beforeModel.Tier);
        parameters.emplace_back(GameConstant::ANALYTICS_PET_EXP, ExperienceOf(beforeModel));
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_BUY_EXP, parameters);
        // Experience gained within a level sends the purchase event alone; the second event needs
        // a higher level, for example 1 before and 2 after.
        if (afterModel.Level > beforeModel.Level) {
            Parameters upgrade = CommonParameters();
            upgrade.emplace_back(GameConstant::ANALYTICS_PET_TAG, TagOf(afterModel));
            upgrade.emplace_back(GameConstant::ANALYTICS_PET_NEW_TIER, afterModel.Tier);
            engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_PET_UPGRADE, upgrade);
        }
    });
}

// The tier is the caller's argument and is not read from the inventory, so this event does not
// depend on the run's RollTier being updated first.
void ShopGameManager::TrackTierUpEvent(std::int32_t newShopTier) {
    Guarded([&] {
        Parameters parameters = CommonParameters();
        parameters.emplace_back(GameConstant::ANALYTICS_NEW_SHOP_TIER, newShopTier);
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_TIER_UP, parameters);
    });
}

void ShopGameManager::TrackReRollEvent() {
    Guarded([&] {
        Parameters parameters = CommonParameters();
        auto player = PlayerData();
        parameters.emplace_back(GameConstant::ANALYTICS_PLAYER_MANA,
                                player && player->Inventory() ? player->Inventory()->Mana : 0);
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_REROLL_EVENT, parameters);
    });
}

void ShopGameManager::TrackFreezeEvent() {
    Guarded([&] {
        Parameters parameters;
        auto player = PlayerData();
        int count = 0;
        if (player && player->ShopList()) {
            for (const auto& pet : *player->ShopList()) {
                // Counted before the null test inside the entries, so an empty place still uses up
                // its number and later cards keep their position in the list: the third entry is
                // shop_3 even when the second is null.
                ++count;
                std::string n = std::to_string(count);
                parameters.emplace_back("shop_" + n + "_tag", pet ? TagOf(*pet) : std::string());
                parameters.emplace_back("shop_" + n + "_tier", pet ? pet->Tier : 0);
            }
        }
        // Fills the names up to shop_5: with three cards, shop_5 and shop_4 are added with empty
        // values. Five or more cards add nothing, and a missing list gets all five.
        for (int k = 5; k > count; --k) {
            std::string n = std::to_string(k);
            parameters.emplace_back("shop_" + n + "_tag", std::string());
            parameters.emplace_back("shop_" + n + "_tier", std::string());
        }
        // Moving is fine here because the loop owns the temporary list for its whole run.
        for (auto& common : CommonParameters()) {
            parameters.push_back(std::move(common));
        }
        auto inventory = player ? player->Inventory() : nullptr;
        parameters.emplace_back(GameConstant::ANALYTICS_SHOP_TIER, inventory ? inventory->RollTier : 0);
        parameters.emplace_back(GameConstant::ANALYTICS_PLAYER_MANA, inventory ? inventory->Mana : 0);
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_FREEZE_EVENT, parameters);
    });
}

void ShopGameManager::TrackCombatPhaseEvent() {
    Guarded([&] {
        Parameters parameters = CommonParameters();
        auto player = PlayerData();
        parameters.emplace_back(GameConstant::ANALYTICS_PLAYER_MANA,
                                player && player->Inventory() ? player->Inventory()->Mana : 0);
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_COMBAT_PHASE, parameters);
    });
}

namespace {

// Shared by both team events. The names come from each pet's slot and not from its place in the
// list, so the list may arrive in any order.
Parameters FormationEntries(const game::net::ModelList<PetModel>& formation) {
    Parameters parameters;
    int highest = 0;
    if (formation) {
        for (const auto& pet : *formation) {
            if (!pet) {
                continue;
            }
            // Slots count from 0 and the parameter names from 1, so slot 0 becomes pet_1.
            int k = pet->SlotInFormation + 1;
            parameters.emplace_back("pet_" + std::to_string(k) + "_tag", TagOf(*pet));
            parameters.emplace_back("pet_" + std::to_string(k) + "_tier", pet->Tier);
            highest = std::max(highest, k);
        }
    }
    // Pads above the highest slot in use: pets in slots 0 and 1 give highest = 2, and pet_5, pet_4
    // and pet_3 are added empty. A missing or empty formation leaves highest at 0 and pads all
    // five.
    for (int k = 5; k > highest; --k) {
        parameters.emplace_back("pet_" + std::to_string(k) + "_tag", std::string());
        parameters.emplace_back("pet_" + std::to_string(k) + "_tier", std::string());
    }
    return parameters;
}

} // namespace

void ShopGameManager::TrackStartTeamFriendlyEvent(const game::net::ModelList<PetModel>& formation) {
    Guarded([&] {
        Parameters parameters = FormationEntries(formation);
        for (auto& common : CommonParameters()) {
            parameters.push_back(std::move(common));
        }
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_STARTING_TEAM_FRIENDLY, parameters);
    });
}

void ShopGameManager::TrackStartTeamHostileEvent(const game::net::ModelList<PetModel>& formation) {
    Guarded([&] {
        Parameters parameters = FormationEntries(formation);
        for (auto& common : CommonParameters()) {
            parameters.push_back(std::move(common));
        }
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_STARTING_TEAM_HOSTILE, parameters);
    });
}

void ShopGameManager::TrackTurnStartEvent(std::int32_t turnNumber) {
    Guarded([&] {
        Parameters parameters = CommonParameters();
        parameters.emplace_back(GameConstant::ANALYTICS_TURN_NUMBER, turnNumber);
        engine::services::Analytics::LogEvent(GameConstant::ANALYTICS_TURN_START_EVENT, parameters);
    });
}

} // namespace game::shop
