/*
 * Gives one spelling to the strings that the client uses as keys, states and event names. They are
 * inline static members, so every source file that includes this header shares the same
 * std::string objects instead of getting its own copies. The code holds no logic: what matters is
 * the text of each value, which in many cases differs from the constant's name in case, prefix or
 * word order. Comparisons on std::string are exact and case-sensitive, so use the constant rather
 * than retyping its name.
 */
#pragma once

#include <string>

namespace game::ui {

// The client's shared string constants: preference keys, pooled-object keys, effect and particle names,
// rarities, game modes, charm classes, battle results, mission states and analytics names.
class GameConstant {
public:
    // Pooled-object keys (the pool manager's keys); each value is the constant's own name.
    inline static const std::string P_BUFF_STAT_OBJ = "P_BUFF_STAT_OBJ";
    // The animal keys extend P_BUFF_STAT_OBJ, so a lookup has to compare whole keys: a test for
    // that prefix alone would also match P_BUFF_STAT_OBJ_DOG.
    inline static const std::string P_BUFF_STAT_OBJ_DOG = "P_BUFF_STAT_OBJ_DOG";
    inline static const std::string P_BUFF_STAT_OBJ_CAT = "P_BUFF_STAT_OBJ_CAT";
    inline static const std::string P_BUFF_STAT_OBJ_RAT = "P_BUFF_STAT_OBJ_RAT";
    inline static const std::string P_BUFF_STAT_OBJ_MONKEY = "P_BUFF_STAT_OBJ_MONKEY";
    inline static const std::string P_BUFF_STAT_OBJ_PIG = "P_BUFF_STAT_OBJ_PIG";
    inline static const std::string P_PET_LIBRARY_ITEM = "P_PET_LIBRARY_ITEM";
    inline static const std::string P_FIGHT_EFFECT = "P_FIGHT_EFFECT";
    inline static const std::string P_LOSE_HEALTH = "P_LOSE_HEALTH";
    inline static const std::string P_LOSE_ENERGY = "P_LOSE_ENERGY";
    inline static const std::string P_RANGE_DMG = "P_RANGE_DMG";
    inline static const std::string P_GHOST_EFFECT = "P_GHOST_EFFECT";
    inline static const std::string P_GOLD_EFFECT = "P_GOLD_EFFECT";
    inline static const std::string P_EXP_FILL_STEP = "P_EXP_FILL_STEP";
    inline static const std::string P_PET_CARD = "P_PET_CARD";
    // The poisoned, stun and shield pool keys are different texts from POISONED_EFFECT,
    // STUN_EFFECT and SHIELD_EFFECT below. The pool key is "P_STUN_EFFECT" while the status is
    // "stun", so one cannot stand in for the other.
    inline static const std::string P_POISONED_EFFECT = "P_POISONED_EFFECT";
    inline static const std::string P_STUN_EFFECT = "P_STUN_EFFECT";
    inline static const std::string P_SHIELD_EFFECT = "P_SHIELD_EFFECT";
    inline static const std::string P_RESURRECT_PET_EFFECT = "P_RESURRECT_PET_EFFECT";
    inline static const std::string P_EQUIP_CHARM_EFFECT = "P_EQUIP_CHARM_EFFECT";
    inline static const std::string P_BIG_LIGHT_EFFECT = "P_BIG_LIGHT_EFFECT";
    inline static const std::string P_DUAL_PET = "P_DUAL_PET";
    inline static const std::string P_FIGHT_PARTICLE = "P_FIGHT_PARTICLE";

    // Preference keys and prefixes.
    inline static const std::string ANONYMOUS_KEY = "ANONYMOUS_KEY";
    // Saved preferences are found by these texts. Changing a value makes the client miss what it
    // stored under the old key, while renaming only the constant leaves stored data reachable.
    inline static const std::string VERSION_CODE = "VERSION_CODE";
    // Begins with the whole of VERSION_CODE but is a separate key, so writing one leaves the other
    // as it was.
    inline static const std::string VERSION_CODE_DISPLAY = "VERSION_CODE_DISPLAY";
    inline static const std::string ANDROID_STORE = "ANDROID_STORE";
    inline static const std::string IOS_STORE = "IOS_STORE";
    // The store or download page of the desktop build, for the forced-update alert.
    inline static const std::string DESKTOP_STORE = "DESKTOP_STORE";
    // The setting keys are lower case, unlike the store and version keys above, and their values
    // match the constant names only when case is ignored.
    inline static const std::string SETTING_TYPE_MUSIC = "setting_type_music";
    inline static const std::string SETTING_TYPE_SOUND = "setting_type_sound";
    inline static const std::string SETTING_TYPE_VIBRATE = "setting_type_vibrate";
    // HintBubbles::HintsOn reads this as an integer: 1 turns the hint bubbles on, and any other
    // number or a missing entry leaves them off.
    inline static const std::string SETTING_TYPE_HINT = "setting_type_hint";
    // The PREF_ part belongs to the constant's name only. The stored key is "total_match_number",
    // so searching saved data for the constant's name finds nothing.
    inline static const std::string PREF_TOTAL_MATCH_NUMBER = "total_match_number";
    // Also stored without PREF_, but in upper case, unlike the match counter above.
    inline static const std::string PREF_CURRENT_ENERGY = "CURRENT_ENERGY";
    inline static const std::string PREF_LAST_COOL_DOWN_START_TIME = "LAST_COOL_DOWN_START_TIME";
    // Ends in an underscore because it is a prefix to which the caller adds its own suffix: with 7
    // the full key is "MAIL_CENTER_MSG_7". Without a suffix, all messages would share one entry.
    inline static const std::string MAIL_CENTER_MSG = "MAIL_CENTER_MSG_";

    // Status effects (a turn member's status) and one-shot particles of a pet figure.
    inline static const std::string POISONED_EFFECT = "poisoned";
    // These status texts are short and lower case, and are compared with a member's status as they
    // stand, so a new status needs the same spelling on both sides.
    inline static const std::string STUN_EFFECT = "stun";
    inline static const std::string SHIELD_EFFECT = "shield";
    // The particle names end in "_active", which keeps them apart from the status texts:
    // "poison_effect_active" is a particle and "poisoned" is a status.
    inline static const std::string BUFF_EFFECT_ACTIVE = "buff_effect_active";
    inline static const std::string HIT_EFFECT_ACTIVE = "hit_effect_active";
    inline static const std::string POISON_EFFECT_ACTIVE = "poison_effect_active";

    // Charm classes (the CT_ twins are the same texts).
    inline static const std::string ACTIVE = "ACTIVE";
    inline static const std::string PASSIVE = "PASSIVE";
    // Repeats the literal instead of referring to ACTIVE, so a change to one twin must be made in
    // the other too, or code using CT_ACTIVE stops matching code using ACTIVE. The same holds for
    // the PASSIVE pair.
    inline static const std::string CT_ACTIVE = "ACTIVE";
    inline static const std::string CT_PASSIVE = "PASSIVE";

    // Battle results and mission states.
    inline static const std::string VICTORY = "VICTORY";
    inline static const std::string DRAW = "DRAW";
    // The value has an underscore that the name lacks: a state spelled "INPROGRESS" does not
    // match.
    inline static const std::string INPROGRESS = "IN_PROGRESS";
    inline static const std::string FINISHED = "FINISHED";
    inline static const std::string LOCKED = "LOCKED";

    // Rarities.
    inline static const std::string RARITY_COMMON = "common";
    // Rarities are lower case while modes, results and charm classes are upper case. A rarity that
    // arrives as "Epic" or "EPIC" has to be lowered before it is compared.
    inline static const std::string RARITY_UNCOMMON = "uncommon";
    inline static const std::string RARITY_RARE = "rare";
    inline static const std::string RARITY_EPIC = "epic";
    inline static const std::string RARITY_LEGENDARY = "legendary";

    // Game modes of a run.
    inline static const std::string RANKED = "RANKED";
    inline static const std::string ARENA = "ARENA";
    inline static const std::string CASUAL = "CASUAL";
    // An ordinary mode text like the others. Nothing here selects it when a mode is missing or
    // unknown, so that choice belongs to the caller.
    inline static const std::string DEFAULT = "DEFAULT";

    // Analytics event and parameter names.
    inline static const std::string ANALYTICS_START_MATCH = "start_match";
    // Reports are grouped by these texts, so a changed value starts a new series and splits the
    // figures from those already collected.
    inline static const std::string ANALYTICS_MATCH_NUMBER = "match_number";
    // The words are swapped against the name: the constant says START_ROUND and the event is
    // "round_start", which pairs with "round_end". The match event keeps the other order,
    // "start_match".
    inline static const std::string ANALYTICS_START_ROUND = "round_start";
    inline static const std::string ANALYTICS_ROUND_END = "round_end";
    inline static const std::string ANALYTICS_ROUND_NUMBER = "round_number";
    inline static const std::string ANALYTICS_PLAYER_HEALTH = "player_health";
    inline static const std::string ANALYTICS_PLAYER_SCORE = "player_score";
    inline static const std::string ANALYTICS_PLAYER_MANA = "player_mana";
    inline static const std::string ANALYTICS_SHOP_PHASE = "shop_phase";
    inline static const std::string ANALYTICS_WAS_FROZEN = "was_frozen";
    inline static const std::string ANALYTICS_SHOP_FILL = "shop_fill";
    // The text is just "source", without the shop-fill part, so it has meaning only as a parameter
    // beside its event.
    inline static const std::string ANALYTICS_SHOP_FILL_SOURCE = "source";
    inline static const std::string ANALYTICS_SHOP_TIER = "shop_tier";
    inline static const std::string ANALYTICS_BUY_PET = "buy_pet";
    inline static const std::string ANALYTICS_SELL_PET = "sell_pet";
    inline static const std::string ANALYTICS_PET_TAG = "pet_tag";
    inline static const std::string ANALYTICS_PET_TIER = "pet_tier";
    inline static const std::string ANALYTICS_PET_EXP = "pet_exp";
    // DES in the name is written out as "description" in the value, here and in the two other
    // names that end in it.
    inline static const std::string ANALYTICS_BUY_EFFECT_DES = "buy_effect_description";
    inline static const std::string ANALYTICS_SELL_EFFECT_DES = "sell_effect_description";
    inline static const std::string ANALYTICS_MERGE_PET_INPUT = "merge_pet_input";
    inline static const std::string ANALYTICS_MERGE_PET_OUTPUT = "merge_pet_output";
    // The A and B pairs keep the two inputs of a merge apart: each has its own tier and experience
    // name, so neither overwrites the other in one event.
    inline static const std::string ANALYTICS_PET_A_TIER = "pet_a_tier";
    inline static const std::string ANALYTICS_PET_B_TIER = "pet_b_tier";
    inline static const std::string ANALYTICS_PET_A_EXP = "pet_a_exp";
    inline static const std::string ANALYTICS_PET_B_EXP = "pet_b_exp";
    inline static const std::string ANALYTICS_BUY_EXP = "buy_exp";
    inline static const std::string ANALYTICS_PET_UPGRADE = "pet_upgrade";
    inline static const std::string ANALYTICS_PET_NEW_TIER = "pet_new_tier";
    inline static const std::string ANALYTICS_TIER_UP = "tier_up";
    inline static const std::string ANALYTICS_NEW_SHOP_TIER = "new_shop_tier";
    inline static const std::string ANALYTICS_REROLL_EVENT = "reroll";
    inline static const std::string ANALYTICS_FREEZE_EVENT = "freeze";
    inline static const std::string ANALYTICS_COMBAT_PHASE = "combat_phase";
    // Another bare text: the event it is sent with has to say whose results these are.
    inline static const std::string ANALYTICS_COMBAT_RESULTS = "results";
    inline static const std::string ANALYTICS_STARTING_TEAM_FRIENDLY = "starting_team_friendly";
    inline static const std::string ANALYTICS_STARTING_TEAM_HOSTILE = "starting_team_hostile";
    inline static const std::string ANALYTICS_TURN_START_EVENT = "turn_start";
    inline static const std::string ANALYTICS_TURN_NUMBER = "turn_number";
    // The value is plural, "turns_lasted", although the name says TURN.
    inline static const std::string ANALYTICS_TURN_LASTED = "turns_lasted";
    inline static const std::string ANALYTICS_EFFECT_ACTIVATE = "effect_activate";
    inline static const std::string ANALYTICS_EFFECT_DES = "description";
    inline static const std::string ANALYTICS_EFFECT_TRIGGER = "trigger";
    inline static const std::string ANALYTICS_ATTACK_MELEE = "attack_melee";
    // DMG is shortened in the names only; the values spell out "damage".
    inline static const std::string ANALYTICS_DEAL_DMG = "deal_damage";
    inline static const std::string ANALYTICS_RECEIVE_DMG = "receive_damage";
    inline static const std::string ANALYTICS_BUFF_FRIENDLY = "buff_friendly";
    inline static const std::string ANALYTICS_BUFF_HOSTILE = "buff_hostile";
    inline static const std::string ANALYTICS_PET_DIE_FRIENDLY = "pet_die_friendly";
    inline static const std::string ANALYTICS_PET_DIE_HOSTILE = "pet_die_hostile";
    // The player and opponent variants let one event carry both sides. OPP becomes "opponent" in
    // the value.
    inline static const std::string ANALYTICS_PET_TAG_PLAYER = "pet_tag_player";
    inline static const std::string ANALYTICS_PET_TAG_OPP = "pet_tag_opponent";
    inline static const std::string ANALYTICS_PET_TIER_PLAYER = "pet_tier_player";
    inline static const std::string ANALYTICS_PET_TIER_OPP = "pet_tier_opponent";
    inline static const std::string ANALYTICS_PET_DAMAGE_PLAYER = "pet_damage_player";
    inline static const std::string ANALYTICS_PET_DAMAGE_OPP = "pet_damage_opponent";
    inline static const std::string ANALYTICS_PET_HEALTH_PLAYER = "pet_health_player";
    inline static const std::string ANALYTICS_PET_HEALTH_OPP = "pet_health_opponent";
    inline static const std::string ANALYTICS_MATCH_WON = "match_won";
    inline static const std::string ANALYTICS_MATCH_LOST = "match_lost";
    inline static const std::string ANALYTICS_OPPONENT_ID = "opponent_player_id";
    // On and off are separate names rather than one name with a flag, so a count of switches has
    // to add up both.
    inline static const std::string ANALYTICS_AUTOPLAY_ON = "autoplay_on";
    inline static const std::string ANALYTICS_AUTOPLAY_OFF = "autoplay_off";
    inline static const std::string ANALYTICS_FASTFORWARD_ON = "fastforward_on";
    inline static const std::string ANALYTICS_FASTFORWARD_OFF = "fastforward_off";
    // From here to ANALYTICS_TO_TIER the values are general words that several events can share,
    // with the from and to pairs naming the two ends of an effect.
    inline static const std::string ANALYTICS_AMOUNT = "amount";
    inline static const std::string ANALYTICS_FROM_TAG = "from_tag";
    inline static const std::string ANALYTICS_FROM_TIER = "from_tier";
    inline static const std::string ANALYTICS_TO_TAG = "to_tag";
    inline static const std::string ANALYTICS_TO_TIER = "to_tier";
    inline static const std::string ANALYTICS_TYPE = "type";
    inline static const std::string ANALYTICS_ATTACK_BUFF_AMOUNT = "attack_buff_amount";
    inline static const std::string ANALYTICS_LIFE_BUFF_AMOUNT = "life_buff_amount";
    // Has neither the ANALYTICS_ prefix nor the lower-case value of its neighbours, so a filter on
    // either one misses it.
    inline static const std::string TUTORIAL_TRACK = "TUTORIAL_TRACK";
    // The value leaves out TRACK: the text sent is "end_mission".
    inline static const std::string ANALYTICS_END_MISSION_TRACK = "end_mission";
};

} // namespace game::ui
