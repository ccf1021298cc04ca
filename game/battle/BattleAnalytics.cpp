/*
 * Turns a fight's results into analytics events. TrackCombat looks up the sender's record, then
 * sends either one melee event or a series for the effect, its damage, its buffs and its deaths,
 * with the match, round and turn numbers in front of each. FactsOf throws Dropped when a figure is
 * missing, which ends the report at that point without undoing what was sent. Exceptions derived
 * from std::exception are caught here, so a failed report does not stop the fight.
 * FormatDescription fills the effect texts and refuses a malformed one.
 */
#include "game/battle/BattleAnalytics.h"

#include <cctype>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/os/Preferences.h"
#include "engine/services/Analytics.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PetView.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LanguageManager.h"

namespace game::battle {

using engine::services::AnalyticsParameter;
using game::net::Models::TurnMember;
using game::ui::GameConstant;
using Params = std::vector<AnalyticsParameter>;

namespace {

// Thrown inside a report to drop the rest of its events.
struct Dropped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives 0 when there is no battle controller, no player data or no inventory, so an event can
// still be sent without a round.
int RoundNumber() {
    BattleManager* battle = BattleManager::Instance();
    auto data = battle ? battle->PlayerData() : nullptr;
    return data && data->Inventory() ? data->Inventory()->Round : 0;
}

// Attack and health are the record's values, not the RemainingHealth an action carries. The shared
// record is kept so that TrackCombat can read the description and name after the look-up.
struct PetFacts {
    std::string tag;
    int tier = 0;
    int attack = 0;
    int health = 0;
    std::shared_ptr<game::net::Models::PetModel> record;
};

// The server record behind a member's figure; a figure that is not there drops the report (its look-up
// has logged it).
PetFacts FactsOf(BattleManager& battle, const TurnMember& member) {
    // A member without a PetId is looked up under an empty id and takes the same path as an
    // unknown one if no figure is found.
    PetView* view = battle.GetPet(member.PetId.value_or(""), member.TeamIndex);
    if (!view || !view->PetModel() || !view->PetModel()->PetModelRes()) {
        throw Dropped("");
    }
    const auto& record = view->PetModel()->PetModelRes();
    return {record->PetTag.value_or(""), record->Tier, record->AttackPower, record->Health, record};
}

// Any type other than "Status" and "Dmg" counts as melee. TrackCombat returns before this call for
// "Attack", so melee here covers the remaining action types.
const char* DamageType(const std::string& actionType) {
    if (actionType == "Status") {
        return "venom";
    }
    if (actionType == "Dmg") {
        return "ranged";
    }
    return "melee";
}

// The common parameters are copied because one action reuses them for several events; rest is
// passed by value, so its entries can be moved.
void Send(const std::string& name, const Params& common, Params rest) {
    Params all = common;
    all.insert(all.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    engine::services::Analytics::LogEvent(name, all);
}

} // namespace

// Works in one pass: "Deal {0} damage" with the parameter "3" gives "Deal 3 damage". Inserted text
// is not scanned again, so braces inside a parameter stay as they are.
std::optional<std::string> BattleAnalytics::FormatDescription(const std::string& format,
                                                              const std::vector<std::string>& parameters) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A closing brace seen here belongs to no placeholder, since the placeholder branch
        // consumes its own. It must be doubled, and the second one is skipped.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            digits = true;
            // Stops before a long run of digits can overflow the index. With two parameters,
            // "{12}" fails at its second digit, because 12 is more than 2. An index equal to the
            // count passes here and is refused below.
            if (index > parameters.size()) {
                return std::nullopt;
            }
            ++j;
        }
        // Refuses "{}", an unclosed "{0", anything between the digits and the closing brace as in
        // "{0:N}", and an index equal to the number of parameters.
        if (!digits || j >= format.size() || format[j] != '}' || index >= parameters.size()) {
            return std::nullopt;
        }
        out += parameters[index];
        // Leaves i on the closing brace; the loop's own step then moves past it.
        i = j;
    }
    return out;
}

// An empty text and no text mean different things to TrackCombat: a pet without a description is
// still reported, while a text that cannot be filled ends the report.
std::optional<std::string> BattleAnalytics::Description(const game::net::Models::PetModel& record) {
    if (!record.Description) {
        return std::string();
    }
    std::string text = game::ui::LanguageManager::GetResourceByKey(record.Description->Key.value_or(""));
    return FormatDescription(text, record.Description->GetArrayParams());
}

// The match number is read from the preferences, with 0 when none is stored.
void BattleAnalytics::TrackRoundEnd(int totalTurn, const std::string& result) {
    try {
        engine::services::Analytics::LogEvent(
            GameConstant::ANALYTICS_ROUND_END,
            {AnalyticsParameter(GameConstant::ANALYTICS_MATCH_NUMBER,
                                static_cast<int64_t>(engine::os::Preferences::GetInt(
                                    GameConstant::PREF_TOTAL_MATCH_NUMBER, 0))),
             AnalyticsParameter(GameConstant::ANALYTICS_ROUND_NUMBER, static_cast<int64_t>(RoundNumber())),
             AnalyticsParameter(GameConstant::ANALYTICS_TURN_LASTED, static_cast<int64_t>(totalTurn)),
             AnalyticsParameter(GameConstant::ANALYTICS_COMBAT_RESULTS, result)});
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void BattleAnalytics::TrackCombat(BattleManager& battle, const ActionDetail& action, int turnNumber) {
    const auto& sender = action.Sender;
    // These tests come before the try block because the code below dereferences the sender and the
    // recipient list and takes the list's front. A sender with TeamIndex 3 is not reported.
    if (!sender || !action.HasRecipients() || sender->TeamIndex == 3) {
        return;
    }
    try {
        const Params common = {
            AnalyticsParameter(GameConstant::ANALYTICS_MATCH_NUMBER,
                               static_cast<int64_t>(engine::os::Preferences::GetInt(
                                   GameConstant::PREF_TOTAL_MATCH_NUMBER, 0))),
            AnalyticsParameter(GameConstant::ANALYTICS_ROUND_NUMBER, static_cast<int64_t>(RoundNumber())),
            AnalyticsParameter(GameConstant::ANALYTICS_TURN_NUMBER, static_cast<int64_t>(turnNumber))};
        // Looked up before anything is sent, so a missing sender figure means no events for the
        // action. A missing recipient is found later, after earlier events have gone out.
        const PetFacts from = FactsOf(battle, *sender);
        const auto& recipients = *action.Recipients;

        // A melee exchange is one event about the sender and the first recipient. It returns
        // before the effect text is built, so a faulty description does not affect it.
        if (action.ActionType == "Attack") {
            const auto& first = recipients.front();
            if (!first) {
                return;
            }
            const PetFacts to = FactsOf(battle, *first);
            Send(GameConstant::ANALYTICS_ATTACK_MELEE, common,
                 {{GameConstant::ANALYTICS_PET_TAG_PLAYER, from.tag},
                  {GameConstant::ANALYTICS_PET_TIER_PLAYER, from.tier},
                  {GameConstant::ANALYTICS_PET_DAMAGE_PLAYER, from.attack},
                  {GameConstant::ANALYTICS_PET_HEALTH_PLAYER, from.health},
                  {GameConstant::ANALYTICS_PET_TAG_OPP, to.tag},
                  {GameConstant::ANALYTICS_PET_TIER_OPP, to.tier},
                  {GameConstant::ANALYTICS_PET_DAMAGE_OPP, to.attack},
                  {GameConstant::ANALYTICS_PET_HEALTH_OPP, to.health}});
            return;
        }

        // Filled before the first effect event, so a bad text sends none of them. This error is a
        // plain runtime_error and is logged below, unlike Dropped.
        std::optional<std::string> description = Description(*from.record);
        if (!description) {
            throw std::runtime_error("The effect text of " + from.record->Name.value_or("") +
                                     " asks for parameters it was not given");
        }
        const std::string trigger =
            from.record->Description ? from.record->Description->Trigger.value_or("") : std::string();
        // Sent once per action, even when no recipient passes the damage, buff or death tests that
        // follow.
        Send(GameConstant::ANALYTICS_EFFECT_ACTIVATE, common,
             {{"from", sender->TeamIndex == 0 ? "player" : "opponent"},
              {GameConstant::ANALYTICS_EFFECT_DES, *description},
              {GameConstant::ANALYTICS_PET_TAG, from.tag},
              {GameConstant::ANALYTICS_PET_TIER, from.tier},
              {GameConstant::ANALYTICS_EFFECT_TRIGGER, trigger}});

        const char* type = DamageType(action.ActionType);
        // The damage event is chosen by the sender's team, while the buff and death events go by
        // the team of the pet they are about.
        const std::string& damageEvent =
            sender->TeamIndex == 0 ? GameConstant::ANALYTICS_DEAL_DMG : GameConstant::ANALYTICS_RECEIVE_DMG;
        // The recipients are walked once per kind of event, so one with DamageTaken 3 and
        // BuffedHealth 2 appears in a damage event and again in a buff event, with the damage
        // events first.
        for (const auto& r : recipients) {
            if (!r || r->DamageTaken < 1) {
                continue;
            }
            const PetFacts to = FactsOf(battle, *r);
            Send(damageEvent, common,
                 {{GameConstant::ANALYTICS_AMOUNT, r->DamageTaken},
                  {GameConstant::ANALYTICS_FROM_TAG, from.tag},
                  {GameConstant::ANALYTICS_FROM_TIER, from.tier},
                  {GameConstant::ANALYTICS_TO_TAG, to.tag},
                  {GameConstant::ANALYTICS_TO_TIER, to.tier},
                  {GameConstant::ANALYTICS_EFFECT_DES, *description},
                  {GameConstant::ANALYTICS_TYPE, type}});
        }
        // One positive value is enough: BuffedPower 2 with BuffedHealth 0 is sent as 2 and 0.
        for (const auto& r : recipients) {
            if (!r || (r->BuffedPower < 1 && r->BuffedHealth < 1)) {
                continue;
            }
            const PetFacts to = FactsOf(battle, *r);
            Send(r->TeamIndex == 0 ? GameConstant::ANALYTICS_BUFF_FRIENDLY
                                   : GameConstant::ANALYTICS_BUFF_HOSTILE,
                 common,
                 {{GameConstant::ANALYTICS_ATTACK_BUFF_AMOUNT, r->BuffedPower},
                  {GameConstant::ANALYTICS_LIFE_BUFF_AMOUNT, r->BuffedHealth},
                  {GameConstant::ANALYTICS_FROM_TAG, from.tag},
                  {GameConstant::ANALYTICS_FROM_TIER, from.tier},
                  {GameConstant::ANALYTICS_TO_TAG, to.tag},
                  {GameConstant::ANALYTICS_TO_TIER, to.tier},
                  {GameConstant::ANALYTICS_EFFECT_DES, *description}});
        }
        // The sender can die from its own action, so its death is tested apart from the
        // recipients'. Its facts are already at hand and need no new look-up.
        if (sender->IsDead) {
            Send(sender->TeamIndex == 0 ? GameConstant::ANALYTICS_PET_DIE_FRIENDLY
                                        : GameConstant::ANALYTICS_PET_DIE_HOSTILE,
                 common,
                 {{GameConstant::ANALYTICS_PET_TAG, from.tag},
                  {GameConstant::ANALYTICS_PET_A_TIER, from.tier},
                  {GameConstant::ANALYTICS_TYPE, type}});
        }
        for (const auto& r : recipients) {
            if (!r || !r->IsDead) {
                continue;
            }
            const PetFacts to = FactsOf(battle, *r);
            Send(r->TeamIndex == 0 ? GameConstant::ANALYTICS_PET_DIE_FRIENDLY
                                   : GameConstant::ANALYTICS_PET_DIE_HOSTILE,
                 common,
                 {{GameConstant::ANALYTICS_PET_TAG, to.tag},
                  {GameConstant::ANALYTICS_PET_TIER, to.tier},
                  {GameConstant::ANALYTICS_TYPE, type}});
        }
    } catch (const Dropped&) {
        // The missing figure was logged by its look-up; the events sent so far stay sent.
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

} // namespace game::battle
