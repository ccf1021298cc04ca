/*
 * Plays the game's server from one JSON document. Load checks and stores it; Handle finds the
 * route of a request, parses the body when the route wants one and calls the handler. The handlers
 * share _state and reach it through accessors that create missing containers, so a purchase in one
 * request shows in the next reply. Offers and fights come from scripted lists that repeat through
 * cursors, while effect sequences and shop rewards are used up. Purchases check input and price
 * before they change the run. Handle needs a route that Knows accepts.
 */
#include "GameState.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace localserver {

using nlohmann::json;

namespace {

// Strict reader for request bodies: 3 and 3.0 are accepted, 3.5 and the text "3" are not. On
// false, out keeps the value it had, so a caller must not use an uninitialised one.
bool ReadInt(const json& body, const char* key, int& out) {
    if (!body.contains(key))
        return false;
    const json& value = body[key];
    if (value.is_number_integer()) {
        out = value.get<int>();
        return true;
    }
    if (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>()) {
        out = static_cast<int>(value.get<double>());
        return true;
    }
    return false;
}

bool ReadString(const json& body, const char* key, std::string& out) {
    if (!body.contains(key) || !body[key].is_string())
        return false;
    out = body[key].get<std::string>();
    return true;
}

bool ReadBool(const json& body, const char* key, bool& out) {
    if (!body.contains(key) || !body[key].is_boolean())
        return false;
    out = body[key].get<bool>();
    return true;
}

// Builds the 400 refusal for a body member that is absent or has the wrong type; both cases share
// one text, such as "tier" must be an integer.
EndpointResult Missing(const char* key, const char* type) {
    return EndpointResult::Refuse(400, std::string("\"") + key + "\" must be " + type);
}

// Lenient where ReadInt is strict, since this reads the scenario's state: a missing key, a wrong
// type or a non-object gives the fallback instead of an error. A fraction is cut off, so 2.7 reads
// as 2.
int IntOf(const json& object, const char* key, int fallback = 0) {
    if (object.is_object() && object.contains(key) && object[key].is_number())
        return object[key].get<int>();
    return fallback;
}

// An absent member and one that is not a text both read as an empty string, so callers can compare
// the result without checking the shape first.
std::string StringOf(const json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object[key].is_string())
        return object[key].get<std::string>();
    return {};
}

// Charm and mission ids compare trimmed and upper-cased, as the client compares them.
std::string Canonical(std::string id) {
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which
    // the bytes of non-ASCII text become where char is signed.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    id.erase(id.begin(), std::find_if(id.begin(), id.end(), notSpace));
    // base() of the reverse search points just past the last non-space character, so this drops
    // the tail only: " ab 1 " ends up as "AB 1". A text of spaces is already empty here and stays
    // so.
    id.erase(std::find_if(id.rbegin(), id.rend(), notSpace).base(), id.end());
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
    return id;
}

// Pet ids and names compare exactly; a position, or -1.
int FindIndex(const json& list, const char* key, const std::string& value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (StringOf(list[i], key) == value)
            return static_cast<int>(i);
    }
    return -1;
}

// Returns the position in the list, not the slot: with slots 0 and 2 filled, asking for slot 2
// gives position 1. Entries without a numeric slot are passed over. The JSON comparison treats 2
// and 2.0 as equal.
int FindBySlot(const json& list, const char* key, int slot) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_object() && list[i].contains(key) && list[i][key].is_number() && list[i][key] == slot)
            return static_cast<int>(i);
    }
    return -1;
}

// The wanted id is normalised once and each entry as it is visited, so the stored ids keep their
// spelling. The first match wins; -1 means none.
int FindCanonical(const json& list, const char* key, const std::string& id) {
    std::string wanted = Canonical(id);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Canonical(StringOf(list[i], key)) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

// A level asked for by name: a fractional level is the level and the filled share of its experience (the
// tutorial asks for a merged pet at 1.5, a level-1 pet halfway to level 2).
void ReadLevel(const json& wanted, int& level, double& share) {
    level = 1;
    share = 0;
    if (wanted.contains("level") && wanted["level"].is_number()) {
        double asked = wanted["level"].get<double>();
        // The small addition absorbs rounding error: 1.9999999999 becomes level 2, and as asked is
        // then below whole, the share is 0 rather than negative. A plain 2.25 gives level 2 and
        // share 0.25, and 0.5 gives level 1 with share 0.5 because the level never drops below 1.
        double whole = std::floor(asked + 1e-9);
        level = std::max(1, static_cast<int>(whole));
        share = asked > whole ? asked - whole : 0;
    }
}

void SetLevel(json& pet, int level, double share) {
    pet["level"] = level;
    // A pet without an "exp" object gets the level alone. Otherwise the share is turned into
    // points of its "max": 0.5 of 3 is 1.5, which lround makes 2. A missing or zero max gives 0
    // points.
    if (pet.contains("exp") && pet["exp"].is_object()) {
        int max = pet["exp"].value("max", 0);
        pet["exp"]["current"] = max > 0 ? static_cast<int>(std::lround(share * max)) : 0;
    }
}

// Uses Canonical for the trimming and then undoes its upper case. Pet names are compared in this
// form, so " Fox" and "fox" name the same pet.
std::string LowerTrimmed(std::string text) {
    text = Canonical(std::move(text));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "limit" and "offset" of the query; a missing limit means everything.
bool ReadPaging(const HttpRequest& request, std::size_t& limit, std::size_t& offset) {
    // Writes the fallback when the parameter is absent and fails when it is present but empty or
    // not all digits. The digit test comes before std::stoul because stoul itself would accept a
    // leading space or sign, such as "-1".
    auto read = [&](const char* name, std::size_t& out, std::size_t fallback) {
        if (!request.HasQueryParam(name)) {
            out = fallback;
            return true;
        }
        std::string text = request.QueryParam(name);
        if (text.empty() ||
            !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        out = std::stoul(text);
        return true;
    };
    // Minus one as size_t is the largest possible value, so an absent limit never ends the loop in
    // Slice. The && leaves offset unread when limit is bad, and callers then refuse without using
    // either.
    return read("limit", limit, static_cast<std::size_t>(-1)) && read("offset", offset, 0);
}

// An offset past the end gives an empty array, not an error, and so does a limit of 0. With five
// entries, limit 2 and offset 4 return just the last one.
json Slice(const json& list, std::size_t limit, std::size_t offset) {
    json out = json::array();
    for (std::size_t i = offset; i < list.size() && out.size() < limit; ++i)
        out.push_back(list[i]);
    return out;
}

} // namespace

// Each row holds the handler, whether a token is needed and whether the body is parsed. A handler
// that reads body members needs the last flag set, or Handle gives it an empty object. Keys match
// exactly, with the method in upper case. The table is built on the first call and shared by all
// instances.
const std::map<std::string, GameState::Route>& GameState::Routes() {
    // Paths without the game prefix belong to the account service; the maintenance flag has its own path.
    static const std::map<std::string, Route> routes = {
        {"POST /users/anonymous", {&GameState::RegisterAnonymous, false, true}},
        {"POST /auth/anonymous", {&GameState::LoginAnonymous, false, true}},
        {"GET /auth/ore", {&GameState::BrowserLoginPage, false, false}},
        {"GET /users/me", {&GameState::AccountUserInfo, true, false}},
        {"GET /users/avatar", {&GameState::AccountAvatar, true, false}},
        {"GET /maintenance", {&GameState::Maintenance, false, false}},
        {"POST /api/v1/auth/refresh", {&GameState::RefreshToken, false, true}},
        {"GET /api/v1/auth/authcallback", {&GameState::AuthCallback, false, false}},
        {"GET /api/v1/game-config/validate-client-version",
         {&GameState::ValidateClientVersion, false, false}},
        {"GET /api/v1/player/me", {&GameState::PlayerMe, true, false}},
        {"POST /api/v1/player/reset", {&GameState::ResetPlayer, true, false}},
        {"POST /api/v1/player/add-gold", {&GameState::AddGold, true, false}},
        {"POST /api/v1/player/set-player-profile", {&GameState::SetPlayerProfile, true, true}},
        {"POST /api/v1/player/set-game-mode", {&GameState::SetGameMode, true, true}},
        {"GET /api/v1/game-config", {&GameState::GameConfig, true, false}},
        {"POST /api/v1/player/upgrade-tier", {&GameState::UpgradeTier, true, false}},
        {"POST /api/v1/shop/roll", {&GameState::Roll, true, false}},
        {"POST /api/v1/pet/roll-in-tutorial", {&GameState::RollInTutorial, true, true}},
        {"POST /api/v1/shop/freeze-pet", {&GameState::Freeze, true, true}},
        {"POST /api/v1/shop/buy-pet", {&GameState::BuyPet, true, true}},
        {"POST /api/v1/shop/level-up-pet", {&GameState::LevelUpPet, true, true}},
        {"POST /api/v1/formation/sell-pet", {&GameState::SellPet, true, true}},
        {"POST /api/v1/formation/swap-position", {&GameState::SwapPosition, true, true}},
        {"POST /api/v1/formation/buy-exp", {&GameState::BuyExp, true, true}},
        {"POST /api/v1/player/check-start-round", {&GameState::CheckStartRound, true, false}},
        {"POST /api/v1/battle/fight", {&GameState::Fight, true, false}},
        {"POST /api/v1/battle/simulate-fight", {&GameState::SimulateFight, true, true}},
        {"GET /api/v1/pet/genesis", {&GameState::PetGenesis, true, false}},
        {"POST /api/v1/pet/genesis-by-name", {&GameState::PetGenesisByName, true, true}},
        {"GET /api/v1/item/mine", {&GameState::ItemMine, true, false}},
        {"GET /api/v1/charm/charms-in-stock", {&GameState::CharmsInStock, true, false}},
        {"GET /api/v1/charm/genesis", {&GameState::CharmGenesis, true, false}},
        {"POST /api/v1/charm/add-equipment", {&GameState::AddEquipment, true, true}},
        {"POST /api/v1/charm/remove-equipment", {&GameState::RemoveEquipment, true, true}},
        {"POST /api/v1/charm/swap-equipment", {&GameState::SwapEquipment, true, true}},
        {"POST /api/v1/charm/use", {&GameState::UseCharm, true, true}},
        {"POST /api/v1/charm/add-all-to-inventory", {&GameState::AddAllCharms, true, false}},
        {"POST /api/v1/charm/confirm", {&GameState::ConfirmCharms, true, false}},
        {"POST /api/v1/charm/sell", {&GameState::SellCharm, true, true}},
        {"POST /api/v1/charm/buy", {&GameState::BuyCharm, true, true}},
        {"GET /api/v1/story-mission/mine", {&GameState::MissionMine, true, false}},
        {"POST /api/v1/story-mission/claim-reward", {&GameState::ClaimMission, true, true}},
        {"POST /api/v1/story-mission/check-mission-progress",
         {&GameState::CheckMissionProgress, true, false}},
        {"GET /api/v1/leaderboard/mine", {&GameState::Leaderboard, true, false}},
        {"GET /api/v1/notifications/mails", {&GameState::Mails, true, false}},
    };
    return routes;
}

// Returns an error text, or nothing on success. Every check comes before the assignment to _state,
// so a rejected scenario leaves the one in play untouched.
std::optional<std::string> GameState::Load(json state) {
    if (!state.is_object())
        return std::string("\"state\" must be an object");
    // A member is checked only when it is present, as the accessors and Get cope with absent ones.
    // The type must match exactly, so an explicit null is rejected as well.
    static const std::pair<const char*, json::value_t> kShapes[] = {
        {"auth", json::value_t::object},
        {"player", json::value_t::object},
        {"new_run", json::value_t::object},
        {"maintenance", json::value_t::object},
        {"version", json::value_t::object},
        {"game_config", json::value_t::object},
        {"leaderboard", json::value_t::object},
        {"effects", json::value_t::object},
        {"effect_sequences", json::value_t::object},
        {"shop_pet_rewards", json::value_t::object},
        {"tier_up_costs", json::value_t::array},
        {"pet_genesis", json::value_t::array},
        {"shop_offers", json::value_t::array},
        {"tier_up_offers", json::value_t::array},
        {"charms", json::value_t::array},
        {"charm_shop", json::value_t::array},
        {"fights", json::value_t::array},
        {"simulated_fights", json::value_t::array},
        {"missions", json::value_t::array},
        {"mails", json::value_t::array},
        {"items", json::value_t::array},
    };
    for (const auto& [key, type] : kShapes) {
        if (state.contains(key) && state[key].type() != type)
            return std::string("state member \"") + key + "\" must be " +
                   (type == json::value_t::object ? "an object" : "an array");
    }
    if (state.contains("player")) {
        const json& player = state["player"];
        if (player.contains("inventory") && !player["inventory"].is_object())
            return std::string("\"player.inventory\" must be an object");
        for (const char* key : {"formation_pets", "shop_pets", "equipment_charms", "additional_stats"}) {
            if (player.contains(key) && !player[key].is_array())
                return std::string("\"player.") + key + "\" must be an array";
        }
    }
    // The checks are over and the new scenario takes effect. Cursors and the id counter start
    // again with it, so loading the same scenario and sending the same requests yields the same
    // offers and the same ids.
    _state = std::move(state);
    _cursors.clear();
    _nextId = 0;
    SortFormation();
    // A reset without a scripted new run goes back to the run the scenario started with.
    const json& player = Player();
    // These are copies, so later purchases and fights change the player but not the saved run. The
    // line-up was sorted just before, so the saved one is in slot order too. Lists the scenario
    // left out stay absent, and StartNewRun then supplies empty ones.
    _newRun = json::object();
    for (const char* key : {"inventory", "formation_pets", "shop_pets", "equipment_charms"}) {
        if (player.contains(key))
            _newRun[key] = player[key];
    }
    return std::nullopt;
}

// Compares method and path as given, without changing case or cutting off a query. Handle builds
// its key in the same way, so a true here means that its lookup succeeds.
bool GameState::Knows(const std::string& method, const std::string& path) const {
    return Routes().count(method + " " + path) > 0;
}

// An unknown route also answers false, so the caller has to ask Knows to tell it from an open one.
bool GameState::RequiresToken(const std::string& method, const std::string& path) const {
    auto it = Routes().find(method + " " + path);
    return it != Routes().end() && it->second.needsToken;
}

bool GameState::IsAuthorized(const HttpRequest& request) const {
    const json& auth = Get("auth");
    // Only an explicit false switches the token check off; with "required" absent or of another
    // type the check stays on.
    if (auth.is_object() && auth.contains("required") && auth["required"] == false)
        return true;
    std::string header = request.Header("Authorization");
    const std::string prefix = "Bearer ";
    // The comparison is case-sensitive and includes the space. A header that holds the prefix and
    // nothing after it is refused before the token is cut out.
    if (header.compare(0, prefix.size(), prefix) != 0 || header.size() == prefix.size())
        return false;
    std::string token = header.substr(prefix.size());
    if (!auth.is_object() || !auth.contains("access_tokens") || !auth["access_tokens"].is_array())
        return false;
    const json& tokens = auth["access_tokens"];
    // The token is wrapped as a JSON string, so only text entries of the list can equal it.
    return std::find(tokens.begin(), tokens.end(), json(token)) != tokens.end();
}

EndpointResult GameState::Handle(const HttpRequest& request) {
    // at() throws std::out_of_range for a route that is not in the table, so Knows comes first.
    // The token is not looked at here: RequiresToken and IsAuthorized are separate questions for
    // the caller.
    const Route& route = Routes().at(request.method + " " + request.path);
    json body = json::object();
    if (route.readsBody) {
        // Parsing with exceptions off turns bad JSON into a discarded value, so it gets the same
        // 400 as an array or a bare text. Handlers can therefore rely on an object. A route that
        // does not read the body ignores whatever was sent.
        body = json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object())
            return EndpointResult::Refuse(400, "The request body must be a JSON object");
    }
    return (this->*route.action)(request, body);
}

// ---- state access ----

const json& GameState::Get(const char* key) const {
    // A missing member comes back as one shared null, so callers can use is_object, IntOf or
    // StringOf on the result straight away, and a read adds nothing to _state.
    static const json none;
    return _state.contains(key) ? _state[key] : none;
}

// Returns a reference into _state, so writes through it last. Indexing creates an absent member as
// null, which the check then turns into an object; the accessors below work the same way. JSON
// objects keep their members in a std::map, so such a reference stays valid while other members
// are added.
json& GameState::Player() {
    json& player = _state["player"];
    if (!player.is_object())
        player = json::object();
    return player;
}

json& GameState::Inventory() {
    json& inventory = Player()["inventory"];
    if (!inventory.is_object())
        inventory = json::object();
    return inventory;
}

json& GameState::Formation() {
    json& formation = Player()["formation_pets"];
    if (!formation.is_array())
        formation = json::array();
    return formation;
}

json& GameState::Shop() {
    json& shop = Player()["shop_pets"];
    if (!shop.is_array())
        shop = json::array();
    return shop;
}

json& GameState::Equipment() {
    json& equipment = Player()["equipment_charms"];
    if (!equipment.is_array())
        equipment = json::array();
    return equipment;
}

// Creates the list when it is absent, so handlers can loop over it or append to it without a
// check. Use Get where a read must leave _state as it is.
json& GameState::List(const char* key) {
    json& list = _state[key];
    if (!list.is_array())
        list = json::array();
    return list;
}

int GameState::Mana() {
    return IntOf(Inventory(), "mana");
}

// Stores the number as given, without a lower bound. The handlers that charge compare the price
// with Mana first.
void GameState::SetMana(int mana) {
    Inventory()["mana"] = mana;
}

// The fixed effects of a path, returned as a copy and never used up. A path without scripted
// effects gives an empty array, so replies can carry "effects" in every case.
json GameState::Effects(const std::string& path) {
    if (_state.contains("effects") && _state["effects"].contains(path) && _state["effects"][path].is_array())
        return _state["effects"][path];
    return json::array();
}

json GameState::NextEffects(const std::string& path) {
    if (_state.contains("effect_sequences") && _state["effect_sequences"].is_object()) {
        json& sequences = _state["effect_sequences"];
        if (sequences.contains(path) && sequences[path].is_array() && !sequences[path].empty()) {
            // The front entry is copied and then removed, so each scripted entry serves one
            // request. With a sequence of A and B and fixed effects C, four calls give A, B, C, C.
            // An entry that is not an array is used up too and counts as no effects.
            json next = sequences[path][0];
            sequences[path].erase(sequences[path].begin());
            return next.is_array() ? next : json::array();
        }
    }
    return Effects(path);
}

// Moves the next scripted reward for this path into the shop and returns a copy for the reply.
// Null means there was none, and callers then leave "shop_pet" out. The entry is removed even when
// it turns out not to be an object.
json GameState::TakeShopPetReward(const std::string& path) {
    if (!_state.contains("shop_pet_rewards") || !_state["shop_pet_rewards"].is_object())
        return nullptr;
    json& rewards = _state["shop_pet_rewards"];
    if (!rewards.contains(path) || !rewards[path].is_array() || rewards[path].empty())
        return nullptr;
    json pet = rewards[path][0];
    rewards[path].erase(rewards[path].begin());
    if (!pet.is_object())
        return nullptr;
    json& shop = Shop();
    // Finds the lowest free slot: with 0, 1 and 3 taken the pet goes to 2. Callers remove the pet
    // that was bought or merged first, so its slot can be filled again.
    int slot = 0;
    while (FindBySlot(shop, "shop_slot", slot) >= 0)
        ++slot;
    // The scripted id, slot and frozen flag are overwritten before the pet is stored, so the shop
    // and the returned copy agree on them.
    pet["id"] = NewId("pet");
    pet["shop_slot"] = slot;
    pet["frozen"] = false;
    shop.push_back(pet);
    return pet;
}

// Must run after "unlocked_pet_tier" has changed, since the new tier is the index into the cost
// list.
void GameState::UpdateTierUpCosts() {
    json& inventory = Inventory();
    int tier = IntOf(inventory, "unlocked_pet_tier");
    const json& costs = Get("tier_up_costs");
    // The fallback for a tier without a listed cost is one more than the last cost. With costs 5,
    // 8, 10, tier 1 costs 8 and is announced at 7 for the next round, while tier 3 after a cost of
    // 10 costs 11.
    int cost = IntOf(inventory, "tier_up_cost") + 1;
    if (costs.is_array() && tier >= 0 && tier < static_cast<int>(costs.size()) && costs[tier].is_number())
        cost = costs[tier].get<int>();
    inventory["tier_up_cost"] = cost;
    inventory["next_round_tier_up_cost"] = std::max(0, cost - 1);
    // The scenario may replace the built-in highest tier. Once the tier reaches it the flag turns
    // false, and UpgradeTier refuses from then on.
    int maxTier = _state.contains("max_shop_tier") ? IntOf(_state, "max_shop_tier") : kMaxShopTier;
    inventory["tier_upgradeable"] = tier < maxTier;
}

// Carries one fight over to the run. Normally the result text decides and the computed numbers are
// written into battle for the reply; with "keep_fight_numbers" the battle's own numbers are taken
// over unchanged. Both ways then share the updates of gold, round, mana and tier cost.
void GameState::ApplyFightResult(json& battle) {
    json& inventory = Inventory();
    for (const char* key : {"health", "cup"}) {
        // Ensures both are objects before references to them are taken, as the new values are
        // written back through those references.
        if (!inventory[key].is_object())
            inventory[key] = json::object();
    }
    json& health = inventory["health"];
    json& cups = inventory["cup"];
    int healthBefore = IntOf(health, "current");
    int cupBefore = IntOf(cups, "current");
    int healthAfter = healthBefore;
    int cupAfter = cupBefore;
    int cupMax = IntOf(cups, "max");
    bool champion = false;
    bool eliminated = false;
    if (_state.value("keep_fight_numbers", false)) {
        // The reply says what the scenario wrote (odd pairings of result and health included); the run
        // takes its numbers from it.
        healthAfter = IntOf(battle, "health_after");
        cupAfter = IntOf(battle, "cup_after");
        champion = battle.value("is_champion", false);
        eliminated = battle.value("is_elimination", false);
    } else {
        std::string result = StringOf(battle, "result");
        // A result that is neither of the two words changes neither cups nor health, yet the round
        // still advances further down.
        if (result == "VICTORY") {
            ++cupAfter;
        } else if (result == "DEFEAT") {
            // A missing loss setting costs one health. The loss is held at 0 or more, so a
            // negative setting cannot heal, and health stops at 0: health 2 with a loss of 3 gives
            // 0 and ends the run.
            int lost =
                inventory.contains("health_lost_per_defeat") ? IntOf(inventory, "health_lost_per_defeat") : 1;
            healthAfter = std::max(0, healthBefore - std::max(0, lost));
        }
        // Without a positive cup maximum there is no goal, so the run cannot end as champion. With
        // a maximum of 10, the win that takes the cups from 9 to 10 does it.
        champion = cupMax > 0 && cupAfter >= cupMax;
        eliminated = healthAfter <= 0;
        battle["health_before"] = healthBefore;
        battle["health_after"] = healthAfter;
        battle["cup_before"] = cupBefore;
        battle["cup_after"] = cupAfter;
        battle["is_champion"] = champion;
        battle["is_elimination"] = eliminated;
    }
    health["current"] = healthAfter;
    cups["current"] = cupAfter;

    // Gold is added and the round counted whatever the result was.
    inventory["gold"] = IntOf(inventory, "gold") + IntOf(battle, "reward_gold");
    inventory["round"] = IntOf(inventory, "round") + 1;
    // The round's mana replaces what was left over instead of adding to it. Without "round_mana"
    // the unspent amount carries on.
    if (_state.contains("round_mana"))
        SetMana(IntOf(_state, "round_mana"));
    // Each new round makes the next tier-up cheaper, as the shop announced.
    if (inventory.contains("next_round_tier_up_cost") && inventory.value("tier_upgradeable", true)) {
        // An announced cost of 7 becomes the cost, and 6 is announced next, down to 0. At the
        // highest tier the flag is false and the costs stay; a missing flag counts as upgradeable.
        int next = IntOf(inventory, "next_round_tier_up_cost");
        inventory["tier_up_cost"] = next;
        inventory["next_round_tier_up_cost"] = std::max(0, next - 1);
    }
    // Only the flag of the current mode is written, and every mode other than "ARENA" uses the
    // ranked one. It turns false once the run has ended.
    inventory[StringOf(inventory, "game_mode") == "ARENA" ? "has_arena_match" : "has_ranked_match"] =
        !(champion || eliminated);
}

bool GameState::RunIsOver() {
    // Read only: asking must not add members to the run the reply then carries.
    const json& inventory = Inventory();
    static const json none;
    const json& health = inventory.contains("health") ? inventory["health"] : none;
    const json& cup = inventory.contains("cup") ? inventory["cup"] : none;
    // A scenario without a health object is treated as having one point left, so it can still be
    // played. Missing cup numbers read as 0, and a cup maximum of 0 sets no goal.
    int healthLeft = health.is_object() ? IntOf(health, "current") : 1;
    int cups = IntOf(cup, "current");
    int cupMax = IntOf(cup, "max");
    return healthLeft <= 0 || (cupMax > 0 && cups >= cupMax);
}

// Hands out a copy of the next entry and wraps at the end, leaving the list itself whole. Each key
// has its own cursor, which starts at 0 when it is first used. Nothing is returned for an absent
// or empty list, which also protects the modulo.
std::optional<json> GameState::NextInSequence(const char* key) {
    if (!_state.contains(key) || !_state[key].is_array() || _state[key].empty())
        return std::nullopt;
    std::size_t& cursor = _cursors[key];
    const json& list = _state[key];
    json entry = list[cursor % list.size()];
    cursor = (cursor + 1) % list.size();
    return entry;
}

// One counter serves all prefixes, so ids never repeat within a loaded scenario: "ls-pet-1" may be
// followed by "ls-charm-2".
std::string GameState::NewId(const std::string& prefix) {
    return "ls-" + prefix + "-" + std::to_string(++_nextId);
}

json GameState::IssueTokens() {
    json& auth = _state["auth"];
    if (!auth.is_object())
        auth = json::object();
    std::string access = NewId("access");
    std::string refresh = NewId("refresh");
    // The new pair is added to the lists that IsAuthorized and RefreshToken search. Earlier access
    // tokens stay listed, so a client that still holds one is accepted.
    for (const auto& [key, token] :
         {std::pair{"access_tokens", access}, std::pair{"refresh_tokens", refresh}}) {
        if (!auth[key].is_array())
            auth[key] = json::array();
        auth[key].push_back(token);
    }
    return {{"access_token", access}, {"refresh_token", refresh}};
}

// Turns a catalogue entry into a pet of the given level. The catalogue's own members are dropped
// and the description for the level is chosen from its list. The experience is left as it was in
// the catalogue; PetGenesisByName sets it afterwards.
json GameState::ShopPetFromGenesis(const json& genesis, int level, int shopSlot) {
    json pet = genesis;
    pet.erase("effect_descriptions");
    pet.erase("IsSelected");
    pet["id"] = NewId("pet");
    pet["level"] = level;
    pet["shop_slot"] = shopSlot;
    pet["frozen"] = false;
    const json& descriptions =
        genesis.contains("effect_descriptions") ? genesis["effect_descriptions"] : json();
    // Level 1 takes the first text, and a level beyond the list takes the last: level 5 with three
    // texts uses index 2. The empty test has to come first, since size() - 1 would wrap around.
    if (descriptions.is_array() && !descriptions.empty())
        pet["effect_description"] =
            descriptions[std::clamp<std::size_t>(level > 0 ? level - 1 : 0, 0, descriptions.size() - 1)];
    return pet;
}

json GameState::FreshOffer(const json& pets) {
    json offer = json::array();
    for (std::size_t i = 0; i < pets.size(); ++i) {
        json pet = pets[i];
        // Scripted offers repeat; fresh ids keep a pet bought twice from sharing an id in the line-up.
        pet["id"] = NewId("pet");
        // Slots are numbered by position, so an offer's own slot numbers do not count and no two
        // pets of one offer share a slot.
        pet["shop_slot"] = static_cast<int>(i);
        pet["frozen"] = false;
        offer.push_back(std::move(pet));
    }
    return offer;
}

void GameState::SortFormation() {
    // The order of the tests matters: Player and Formation create what is missing, so they are
    // called only once the member is known to exist. Sorting then leaves a scenario without a
    // line-up unchanged.
    if (!_state.contains("player") || !Player().contains("formation_pets") || !Formation().is_array())
        return;
    json& formation = Formation();
    // Pets with equal slots keep their order, and a pet without a slot sorts as slot 0.
    std::stable_sort(formation.begin(), formation.end(), [](const json& a, const json& b) {
        return IntOf(a, "formation_slot") < IntOf(b, "formation_slot");
    });
}

// Gives each pet the slot at which its id stands in the list, and takes in the joining pet if
// there is one. All checks come before the first write, so an error text means that the formation
// is unchanged.
std::optional<std::string> GameState::ApplyFormation(const json& list, const json* joining) {
    if (!list.is_array() || list.size() != kFormationSlots)
        return std::string("\"formation_pets\" must hold 5 entries");
    json& formation = Formation();
    // Holds the requested slot per formation position, with -1 for not named yet. For pets A, B
    // and the list B, null, A, null, null it becomes 2, 0, and the sort at the end puts B first.
    std::vector<int> slotOf(formation.size(), -1);
    int joiningSlot = -1;
    std::string joiningId = joining ? StringOf(*joining, "id") : std::string();
    for (int slot = 0; slot < kFormationSlots; ++slot) {
        const json& entry = list[slot];
        if (entry.is_null())
            continue;
        if (!entry.is_string())
            return std::string("\"formation_pets\" entries must be pet ids or null");
        std::string id = entry.get<std::string>();
        // The joining pet is not in the formation yet, so it has to be recognised before the
        // lookup, which would report it as unknown.
        if (joining && id == joiningId) {
            if (joiningSlot >= 0)
                return "Pet " + id + " is named twice";
            joiningSlot = slot;
            continue;
        }
        int index = FindIndex(formation, "id", id);
        if (index < 0)
            return "Pet " + id + " is not in the formation";
        if (slotOf[index] >= 0)
            return "Pet " + id + " is named twice";
        slotOf[index] = slot;
    }
    // A list that leaves out a pet is refused, so rearranging the line-up can never drop one
    // silently.
    for (std::size_t i = 0; i < formation.size(); ++i) {
        if (slotOf[i] < 0)
            return "\"formation_pets\" does not name pet " + StringOf(formation[i], "id");
    }
    if (joining && joiningSlot < 0)
        return "\"formation_pets\" does not name pet " + joiningId;

    for (std::size_t i = 0; i < formation.size(); ++i)
        formation[i]["formation_slot"] = slotOf[i];
    if (joining) {
        // The copy keeps the caller's pet as it was; only the one in the formation gets the slot.
        // The sort afterwards may move it, so callers find it again by id.
        json pet = *joining;
        pet["formation_slot"] = joiningSlot;
        formation.push_back(std::move(pet));
    }
    SortFormation();
    return std::nullopt;
}

// ---- account service ----

EndpointResult GameState::RegisterAnonymous(const HttpRequest&, const Body& body) {
    std::string deviceId, gameId;
    if (!ReadString(body, "device_id", deviceId) || deviceId.empty())
        return Missing("device_id", "a non-empty text");
    if (!ReadString(body, "game_id", gameId))
        return Missing("game_id", "a text");
    json& auth = _state["auth"];
    if (!auth.is_object())
        auth = json::object();
    std::string expectedGame = StringOf(auth, "game_id");
    // A scenario that names no game accepts any game id.
    if (!expectedGame.empty() && gameId != expectedGame)
        return EndpointResult::Refuse(400, "Unknown game id " + gameId);
    json& keys = auth["anonymous_keys"];
    if (!keys.is_object())
        keys = json::object();
    // A device that registers again gets the key it already has. An entry of the wrong type is
    // replaced by a new key.
    if (!keys.contains(deviceId) || !keys[deviceId].is_string())
        keys[deviceId] = NewId("anonymous");
    const json& player = Player();
    return EndpointResult::Ok({{"anonymous_key", keys[deviceId]},
                               {"user_id", StringOf(player, "id")},
                               {"name", StringOf(player, "player_name")}});
}

EndpointResult GameState::LoginAnonymous(const HttpRequest&, const Body& body) {
    std::string key, gameId;
    if (!ReadString(body, "anonymous_key", key))
        return Missing("anonymous_key", "a text");
    if (!ReadString(body, "game_id", gameId))
        return Missing("game_id", "a text");
    const json& auth = Get("auth");
    std::string expectedGame = StringOf(auth, "game_id");
    if (!expectedGame.empty() && gameId != expectedGame)
        return EndpointResult::Refuse(400, "Unknown game id " + gameId);
    // The keys are stored by device, so finding one means going through the values. Login succeeds
    // if any device holds it, and the request need not say which.
    bool known = false;
    if (auth.is_object() && auth.contains("anonymous_keys") && auth["anonymous_keys"].is_object()) {
        for (const auto& [device, registered] : auth["anonymous_keys"].items())
            known = known || registered == key;
    }
    if (!known)
        return EndpointResult::Refuse(401, "Unknown anonymous key");
    return EndpointResult::Ok(IssueTokens());
}

EndpointResult GameState::BrowserLoginPage(const HttpRequest& request, const Body&) {
    // The browser lands here; the link sends it back to the app, whose callback then fetches the tokens.
    std::string scheme = StringOf(Get("auth"), "deeplink_scheme");
    std::string host = request.Header("Host");
    // The link is the scheme, "://" and the Host header of this request, so the app is sent back
    // to the host the browser used.
    std::string link = (scheme.empty() ? std::string("menagerie") : scheme) + "://" + host;
    EndpointResult result;
    result.raw = true;
    result.contentType = "text/html; charset=utf-8";
    result.rawBody = "<!DOCTYPE html><html><head><title>Signed in</title></head><body><p>Signed in as " +
                     StringOf(Player(), "player_name") + ".</p><p><a href=\"" + link +
                     "\">Return to the game</a></p></body></html>";
    return result;
}

EndpointResult GameState::AccountUserInfo(const HttpRequest&, const Body&) {
    const json& player = Player();
    return EndpointResult::Ok({{"id", StringOf(player, "id")},
                               {"name", StringOf(player, "player_name")},
                               {"wallet_id", StringOf(player, "wallet_address")}});
}

EndpointResult GameState::AccountAvatar(const HttpRequest&, const Body&) {
    const json& player = Player();
    // The url is a path without a host, built from the name that SetPlayerProfile stores: "fox"
    // gives "/images/avatars/fox.png".
    return EndpointResult::Ok({{"id", StringOf(player, "id")},
                               {"name", StringOf(player, "player_name")},
                               {"url", "/images/avatars/" + StringOf(player, "avatar") + ".png"}});
}

EndpointResult GameState::Maintenance(const HttpRequest&, const Body&) {
    const json& maintenance = Get("maintenance");
    // Only a JSON true switches maintenance on; the text "true" or the number 1 does not.
    bool enabled =
        maintenance.is_object() && maintenance.contains("enabled") && maintenance["enabled"] == true;
    return EndpointResult::Ok({{"enabled", enabled}});
}

// ---- login and player ----

EndpointResult GameState::RefreshToken(const HttpRequest&, const Body& body) {
    std::string token;
    if (!ReadString(body, "refresh_token", token))
        return Missing("refresh_token", "a text");
    json& auth = _state["auth"];
    if (!auth.is_object() || !auth.contains("refresh_tokens") || !auth["refresh_tokens"].is_array())
        return EndpointResult::Refuse(401, "Unknown refresh token");
    json& tokens = auth["refresh_tokens"];
    auto it = std::find(tokens.begin(), tokens.end(), json(token));
    if (it == tokens.end())
        return EndpointResult::Refuse(401, "Unknown refresh token");
    // A refresh token works once: a second request with it gets the 401 above. It is also removed
    // before IssueTokens appends to the same array, which could leave the iterator invalid.
    tokens.erase(it);
    return EndpointResult::Ok(IssueTokens());
}

EndpointResult GameState::AuthCallback(const HttpRequest&, const Body&) {
    return EndpointResult::Ok(IssueTokens());
}

EndpointResult GameState::ValidateClientVersion(const HttpRequest& request, const Body&) {
    std::string text = request.QueryParam("cv");
    // The code has to be digits only, so std::stoll below is never given text it cannot convert; a
    // sign or a dot is refused too.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return EndpointResult::Refuse(400, "\"cv\" must be a version code");
    const json& version = Get("version");
    bool force = version.is_object() && version.contains("force_update") && version["force_update"] == true;
    // The minimum itself is still accepted: with a minimum of 42, 41 must update and 42 need not.
    // A missing minimum reads as 0 and forces nobody. An explicit "force_update" wins over the
    // comparison.
    force = force || std::stoll(text) < IntOf(version, "min_version_code");
    return EndpointResult::Ok({{"force_update", force}});
}

EndpointResult GameState::PlayerMe(const HttpRequest&, const Body&) {
    return EndpointResult::Ok(Player());
}

EndpointResult GameState::ResetPlayer(const HttpRequest&, const Body&) {
    StartNewRun();
    return EndpointResult::Ok(Player());
}

void GameState::StartNewRun() {
    // A scripted "new_run" comes first; otherwise the copy made by Load is used. Either is copied
    // from, so it can start any number of runs.
    const json& newRun = _state.contains("new_run") ? _state["new_run"] : _newRun;
    json& player = Player();
    // The new inventory is put together on the side, because the old one still has to supply the
    // kept members. Assigning it first would lose the gold and the mode.
    json inventory = newRun.contains("inventory") ? newRun["inventory"] : json::object();
    // Gold is the menu's currency and the game mode the player's choice: a new run keeps both.
    for (const char* kept : {"gold", "game_mode"}) {
        if (Inventory().contains(kept))
            inventory[kept] = Inventory()[kept];
    }
    player["inventory"] = std::move(inventory);
    // Lists that the new run does not mention are emptied, so no pets or charms of the old run
    // remain in them.
    for (const char* key : {"formation_pets", "shop_pets", "equipment_charms"})
        player[key] = newRun.contains(key) ? newRun[key] : json::array();
    SortFormation();
    // The fights begin again with the first one, while the shop offers go on from where they were.
    _cursors.erase("fights");
    // A new run is in progress in the kept mode until it ends as champion or eliminated.
    Inventory()[StringOf(Inventory(), "game_mode") == "ARENA" ? "has_arena_match" : "has_ranked_match"] =
        true;
}

EndpointResult GameState::AddGold(const HttpRequest&, const Body&) {
    // A scenario that sets no amount gives 1000.
    int amount = _state.contains("add_gold_amount") ? IntOf(_state, "add_gold_amount") : 1000;
    Inventory()["gold"] = IntOf(Inventory(), "gold") + amount;
    return EndpointResult::Ok(Player());
}

EndpointResult GameState::SetPlayerProfile(const HttpRequest&, const Body& body) {
    std::string name, avatar;
    if (!ReadString(body, "player_name", name))
        return Missing("player_name", "a text");
    if (!ReadString(body, "avatar", avatar))
        return Missing("avatar", "a text");
    // The trimmed form serves only this test, which turns down names made of spaces. The name is
    // stored as it was sent.
    if (Canonical(name).empty())
        return EndpointResult::Refuse(400, "The player name must not be empty");
    Player()["player_name"] = name;
    Player()["avatar"] = avatar;
    return EndpointResult::Ok({{"name", name}, {"avatar", avatar}});
}

EndpointResult GameState::SetGameMode(const HttpRequest&, const Body& body) {
    std::string mode;
    if (!ReadString(body, "game_mode", mode) || mode.empty())
        return Missing("game_mode", "a game mode");
    // Written before the run is tested, because StartNewRun keeps the mode it finds here and
    // raises the match flag that belongs to it.
    Inventory()["game_mode"] = mode;
    // A mode whose run has ended is played again from a fresh run, as the real server does: the player who
    // presses play after a summary must not land back in the finished run, where every fight is refused.
    if (RunIsOver())
        StartNewRun();
    return EndpointResult::Ok(Player());
}

EndpointResult GameState::GameConfig(const HttpRequest&, const Body&) {
    return EndpointResult::Ok(Get("game_config").is_object() ? Get("game_config") : json::object());
}

// ---- shop and line-up ----

EndpointResult GameState::UpgradeTier(const HttpRequest&, const Body&) {
    json& inventory = Inventory();
    // Only an explicit false refuses; a scenario without the flag lets the tier rise.
    if (inventory.contains("tier_upgradeable") && inventory["tier_upgradeable"] == false)
        return EndpointResult::Refuse(400, "The shop tier cannot be raised");
    int cost = IntOf(inventory, "tier_up_cost");
    if (Mana() < cost)
        return EndpointResult::Refuse(400, "Not enough mana");
    // The order matters: the old cost is paid first, then the tier goes up, and only then are the
    // costs worked out for the new tier.
    SetMana(Mana() - cost);
    inventory["unlocked_pet_tier"] = IntOf(inventory, "unlocked_pet_tier") + 1;
    UpdateTierUpCosts();
    // The fallback uses the same cursor as Roll, so raising the tier then takes the offer that the
    // next roll would have shown. With neither list, the shop keeps its pets.
    auto offer = NextInSequence("tier_up_offers");
    if (!offer)
        offer = NextInSequence("shop_offers");
    if (offer)
        Shop() = FreshOffer(*offer);
    return EndpointResult::Ok({{"unlocked_pet_tier", inventory["unlocked_pet_tier"]},
                               {"mana", Mana()},
                               {"health_lost_per_defeat", IntOf(inventory, "health_lost_per_defeat")},
                               {"shop_pets", Shop()}});
}

EndpointResult GameState::Roll(const HttpRequest&, const Body&) {
    // A missing roll cost makes the roll free. Without scripted offers the cost is still paid and
    // the same pets are returned.
    int cost = IntOf(Inventory(), "roll_cost");
    if (Mana() < cost)
        return EndpointResult::Refuse(400, "Not enough mana");
    SetMana(Mana() - cost);
    if (auto offer = NextInSequence("shop_offers"))
        Shop() = FreshOffer(*offer);
    return EndpointResult::Ok({{"mana", Mana()},
                               {"max_pet_slot", IntOf(Inventory(), "max_shop_pet_slot")},
                               {"pets", Shop()},
                               {"effects", NextEffects("/shop/roll")}});
}

EndpointResult GameState::RollInTutorial(const HttpRequest&, const Body& body) {
    int tier;
    if (!ReadInt(body, "tier", tier))
        return Missing("tier", "an integer");
    int slots = IntOf(Inventory(), "max_shop_pet_slot");
    json pets = json::array();
    // Pets are taken in catalogue order, so the same tier always shows the same ones. They go into
    // the reply only: neither the shop nor the mana changes.
    for (const json& genesis : List("pet_genesis")) {
        if (IntOf(genesis, "tier") != tier)
            continue;
        // Ends the offer once the slots are full; a slot count of 0 or none sets no limit.
        if (slots > 0 && static_cast<int>(pets.size()) >= slots)
            break;
        pets.push_back(ShopPetFromGenesis(genesis, 1, static_cast<int>(pets.size())));
    }
    return EndpointResult::Ok({{"pet_genesis", pets}});
}

EndpointResult GameState::Freeze(const HttpRequest&, const Body& body) {
    bool frozen;
    if (!ReadBool(body, "is_frozen", frozen))
        return Missing("is_frozen", "a flag");
    // The request names no pet, so the flag is set on the whole shop at once.
    for (json& pet : Shop())
        pet["frozen"] = frozen;
    return EndpointResult::Ok({{"mana", Mana()}});
}

EndpointResult GameState::BuyPet(const HttpRequest&, const Body& body) {
    int shopSlot;
    if (!ReadInt(body, "shop_slot", shopSlot))
        return Missing("shop_slot", "an integer");
    // The body is constant, and indexing a constant JSON object with an absent key is undefined,
    // so presence is tested before the member is used below.
    if (!body.contains("formation_pets"))
        return Missing("formation_pets", "a list of 5 pet ids or nulls");
    json& shop = Shop();
    int index = FindBySlot(shop, "shop_slot", shopSlot);
    if (index < 0)
        return EndpointResult::Refuse(400, "No pet in shop slot " + std::to_string(shopSlot));
    // A copy, since the shop entry is erased before the pet has been looked up for the reply.
    json pet = shop[index];
    int price = IntOf(pet, "buying_price");
    if (Mana() < price)
        return EndpointResult::Refuse(400, "Not enough mana");
    pet["frozen"] = false;
    // The last step that can refuse, and it leaves the formation alone when it does. The pet
    // leaves the shop and the mana is paid only after it succeeds, so a bad list costs the player
    // nothing.
    if (auto error = ApplyFormation(body["formation_pets"], &pet))
        return EndpointResult::Refuse(400, *error);
    shop.erase(shop.begin() + index);
    SetMana(Mana() - price);
    // The formation has been sorted since the pet joined, so its place is looked up by id instead
    // of assuming the end.
    const json& bought = Formation()[FindIndex(Formation(), "id", StringOf(pet, "id"))];
    json reply = {{"mana", Mana()}, {"formation_pet", bought}, {"effects", NextEffects("/shop/buy-pet")}};
    // Comes after the erase above, so the reward may take the slot that was just emptied. Buying
    // from slot 0 puts the reward in slot 0.
    json reward = TakeShopPetReward("/shop/buy-pet");
    if (!reward.is_null())
        reply["shop_pet"] = std::move(reward);
    return EndpointResult::Ok(std::move(reply));
}

EndpointResult GameState::LevelUpPet(const HttpRequest&, const Body& body) {
    bool fromShop;
    std::string fromPet, toPet;
    int shopSlot = -1;
    if (!ReadBool(body, "is_from_shop", fromShop))
        return Missing("is_from_shop", "a flag");
    if (!ReadString(body, "from_pet", fromPet))
        return Missing("from_pet", "a pet id");
    if (!ReadString(body, "to_pet", toPet))
        return Missing("to_pet", "a pet id");
    ReadInt(body, "shop_slot", shopSlot);
    json& formation = Formation();
    if (FindIndex(formation, "id", toPet) < 0)
        return EndpointResult::Refuse(400, "Pet " + toPet + " is not in the formation");
    if (fromPet == toPet)
        return EndpointResult::Refuse(400, "A pet cannot merge into itself");

    // For a merge within the line-up, source and formation are the same list, so erasing from one
    // also changes the other.
    json& source = fromShop ? Shop() : formation;
    int sourceIndex = FindIndex(source, "id", fromPet);
    if (sourceIndex < 0)
        return EndpointResult::Refuse(
            400, "Pet " + fromPet + (fromShop ? " is not in the shop" : " is not in the formation"));
    // Only a pet from the shop costs mana; merging two pets of the line-up is free.
    int price = fromShop ? IntOf(source[sourceIndex], "buying_price") : 0;
    if (Mana() < price)
        return EndpointResult::Refuse(400, "Not enough mana");
    // Erasing moves the later entries down by one. That is why the target's position from the
    // check above is not kept and the target is found by id again below.
    source.erase(source.begin() + sourceIndex);
    SetMana(Mana() - price);

    // A visible step up for the target; the real levelling rules are the game server's, not this script's.
    json& target = formation[FindIndex(formation, "id", toPet)];
    // A pet without a level counts as level 1 and becomes 2. Missing power or health starts from
    // 0.
    target["level"] = IntOf(target, "level", 1) + 1;
    target["power"] = IntOf(target, "power") + 1;
    target["health"] = IntOf(target, "health") + 1;
    int maxLevel = IntOf(Get("game_config"), "max_pet_level");
    // Reaching the maximum is enough: with a maximum of 3, the step from 2 to 3 sets the flag.
    // Without a configured maximum it is never set here.
    if (maxLevel > 0 && target["level"].get<int>() >= maxLevel)
        target["is_max_level"] = true;
    json reply = {
        {"mana", Mana()}, {"formation_pets", formation}, {"effects", NextEffects("/shop/level-up-pet")}};
    json reward = TakeShopPetReward("/shop/level-up-pet");
    if (!reward.is_null())
        reply["shop_pet"] = std::move(reward);
    return EndpointResult::Ok(std::move(reply));
}

EndpointResult GameState::SellPet(const HttpRequest&, const Body& body) {
    int slot;
    if (!ReadInt(body, "formation_slot", slot))
        return Missing("formation_slot", "an integer");
    json& formation = Formation();
    int index = FindBySlot(formation, "formation_slot", slot);
    if (index < 0)
        return EndpointResult::Refuse(400, "No pet in formation slot " + std::to_string(slot));
    // The price is read before the erase, while the index still points at the sold pet. A pet
    // without a price brings nothing, and the slots of the others stay as they are.
    SetMana(Mana() + IntOf(formation[index], "selling_price"));
    formation.erase(formation.begin() + index);
    return EndpointResult::Ok({{"mana", Mana()}, {"effects", NextEffects("/formation/sell-pet")}});
}

EndpointResult GameState::SwapPosition(const HttpRequest&, const Body& body) {
    if (!body.contains("formation_pets"))
        return Missing("formation_pets", "a list of 5 pet ids or nulls");
    // With no joining pet, the list has to name exactly the pets already in the line-up.
    if (auto error = ApplyFormation(body["formation_pets"], nullptr))
        return EndpointResult::Refuse(400, *error);
    return EndpointResult::Ok({{"mana", Mana()}});
}

EndpointResult GameState::BuyExp(const HttpRequest&, const Body& body) {
    int slot;
    if (!ReadInt(body, "formation_slot", slot))
        return Missing("formation_slot", "an integer");
    json& formation = Formation();
    int index = FindBySlot(formation, "formation_slot", slot);
    if (index < 0)
        return EndpointResult::Refuse(400, "No pet in formation slot " + std::to_string(slot));
    int cost = IntOf(Get("game_config"), "exp_up_cost");
    if (Mana() < cost)
        return EndpointResult::Refuse(400, "Not enough mana");
    SetMana(Mana() - cost);
    json& pet = formation[index];
    // Creates the object for pets scripted without experience. One point is then added to
    // "current", and the level stays as it is.
    if (!pet["exp"].is_object())
        pet["exp"] = json::object();
    pet["exp"]["current"] = IntOf(pet["exp"], "current") + 1;
    return EndpointResult::Ok({{"mana", Mana()}, {"formation_pet", pet}});
}

// Changes neither line-up nor shop, but each call uses up one entry of a scripted effect sequence,
// so repeating the request can bring other effects.
EndpointResult GameState::CheckStartRound(const HttpRequest&, const Body&) {
    return EndpointResult::Ok({{"formation_pets", Formation()},
                               {"shop_pets", Shop()},
                               {"effects", NextEffects("/player/check-start-round")}});
}

// ---- fights ----

EndpointResult GameState::Fight(const HttpRequest&, const Body&) {
    // Tested before the next fight is drawn, so a refused request does not move the cursor on.
    if (RunIsOver())
        return EndpointResult::Refuse(400, "The run is over");
    auto fight = NextInSequence("fights");
    if (!fight)
        return EndpointResult::Refuse(404, "No fight in the scenario");
    // The scripted result plays out on the run, and the reply tells the run's own numbers, so that a whole
    // run can be played: cups and health carry from round to round until champion or eliminated.
    if (!(*fight)["battle"].is_object())
        (*fight)["battle"] = json::object();
    json& battle = (*fight)["battle"];
    // Works on the copy from NextInSequence, so the numbers written for this run do not reach the
    // script, and the fight can be played again with new ones.
    ApplyFightResult(battle);
    if (battle.contains("diff_mmr"))
        Player()["diff_mmr"] = battle["diff_mmr"];
    return EndpointResult::Ok(*fight);
}

EndpointResult GameState::SimulateFight(const HttpRequest&, const Body& body) {
    for (const char* team : {"team1", "team2"}) {
        if (!body.contains(team) || !body[team].is_array())
            return Missing(team, "a list of pets by name and level");
    }
    // Scripted simulations come first. The fallback shares its cursor with Fight, so a simulation
    // then uses up the next real fight. Health, cups and gold are not touched in either case.
    auto fight = NextInSequence("simulated_fights");
    if (!fight)
        fight = NextInSequence("fights");
    if (!fight)
        return EndpointResult::Refuse(404, "No fight in the scenario");
    // The scripted fight's fighters become the pets sent, as far as both lists go: what the player sees
    // fighting is the line-up the fight was asked for. Ids, stats and turns stay as scripted.
    const json& catalogue = List("pet_genesis");
    for (auto [team, side] : {std::pair{"team1", "player"}, std::pair{"team2", "opponent"}}) {
        if (!fight->contains(side) || !(*fight)[side].is_object() ||
            !(*fight)[side].contains("formation_pets") || !(*fight)[side]["formation_pets"].is_array())
            continue;
        json& fighters = (*fight)[side]["formation_pets"];
        // The shorter list sets the limit: with three fighters and two pets sent, the third stays
        // as scripted.
        for (std::size_t i = 0; i < fighters.size() && i < body[team].size(); ++i) {
            const json& sent = body[team][i];
            std::string name = sent.is_object() ? StringOf(sent, "name") : std::string();
            auto match = std::find_if(catalogue.begin(), catalogue.end(), [&](const json& genesis) {
                return LowerTrimmed(StringOf(genesis, "name")) == LowerTrimmed(name);
            });
            // A name that is not in the catalogue leaves this fighter as scripted, unlike
            // PetGenesisByName, which refuses the request.
            if (match == catalogue.end())
                continue;
            // The experience has to be copied before SetLevel, which scales the share to its
            // "max". A fighter given at level 1.5 whose catalogue entry has a max of 2 shows 1 of
            // 2 points.
            for (const char* key : {"name", "image_url", "tag", "tier", "exp"})
                if (match->contains(key))
                    fighters[i][key] = (*match)[key];
            int level;
            double share;
            ReadLevel(sent, level, share);
            SetLevel(fighters[i], level, share);
        }
    }
    return EndpointResult::Ok(*fight);
}

// ---- catalogues and lists ----

EndpointResult GameState::PetGenesis(const HttpRequest&, const Body&) {
    return EndpointResult::Ok({{"pet_genesis", List("pet_genesis")}});
}

EndpointResult GameState::PetGenesisByName(const HttpRequest&, const Body& body) {
    if (!body.contains("pet_genesis") || !body["pet_genesis"].is_array())
        return Missing("pet_genesis", "a list of pets by name and level");
    json pets = json::array();
    const json& catalogue = List("pet_genesis");
    for (const json& wanted : body["pet_genesis"]) {
        std::string name;
        int level;
        double share;
        if (!wanted.is_object() || !ReadString(wanted, "name", name))
            return EndpointResult::Refuse(400, "Every entry needs a \"name\"");
        ReadLevel(wanted, level, share);
        auto match = std::find_if(catalogue.begin(), catalogue.end(), [&](const json& genesis) {
            return LowerTrimmed(StringOf(genesis, "name")) == LowerTrimmed(name);
        });
        // One unknown name refuses the whole request, so the reply either has an entry for each
        // pet asked for, in the same order, or none at all.
        if (match == catalogue.end())
            return EndpointResult::Refuse(400, "Unknown pet " + name);
        // The position in the reply serves as the shop slot. SetLevel then repeats the level and
        // adds what is left of a fractional one as experience points.
        json pet = ShopPetFromGenesis(*match, level, static_cast<int>(pets.size()));
        SetLevel(pet, level, share);
        pets.push_back(std::move(pet));
    }
    return EndpointResult::Ok({{"pet_genesis", pets}});
}

EndpointResult GameState::ItemMine(const HttpRequest& request, const Body&) {
    std::size_t limit, offset;
    if (!ReadPaging(request, limit, offset))
        return EndpointResult::Refuse(400, "\"limit\" and \"offset\" must be whole numbers");
    return EndpointResult::Ok({{"items", Slice(List("items"), limit, offset)}});
}

EndpointResult GameState::Leaderboard(const HttpRequest&, const Body&) {
    return EndpointResult::Ok(Get("leaderboard").is_object() ? Get("leaderboard") : json::object());
}

EndpointResult GameState::Mails(const HttpRequest& request, const Body&) {
    std::size_t limit, offset;
    if (!ReadPaging(request, limit, offset))
        return EndpointResult::Refuse(400, "\"limit\" and \"offset\" must be whole numbers");
    return EndpointResult::Ok({{"messages", Slice(List("mails"), limit, offset)}});
}

// ---- charms ----

EndpointResult GameState::CharmsInStock(const HttpRequest& request, const Body&) {
    std::string full = request.QueryParam("is_full");
    // The parameter has no default: leaving it out is refused like any other text.
    if (full != "true" && full != "false")
        return EndpointResult::Refuse(400, "\"is_full\" must be true or false");
    // The full stock is every owned charm; otherwise the ones not equipped, which the equip screen offers.
    json charms = json::array();
    for (const json& charm : List("charms")) {
        // Equipped charms are copies that keep the id of the owned charm, so comparing ids tells
        // which ones are in use.
        if (full == "true" || FindCanonical(Equipment(), "id", StringOf(charm, "id")) < 0)
            charms.push_back(charm);
    }
    return EndpointResult::Ok({{"charms", charms}});
}

EndpointResult GameState::CharmGenesis(const HttpRequest& request, const Body&) {
    std::size_t limit, offset;
    if (!ReadPaging(request, limit, offset))
        return EndpointResult::Refuse(400, "\"limit\" and \"offset\" must be whole numbers");
    return EndpointResult::Ok({{"charms", Slice(List("charm_shop"), limit, offset)}});
}

EndpointResult GameState::AddEquipment(const HttpRequest&, const Body& body) {
    std::string id;
    if (!ReadString(body, "charm_id", id))
        return Missing("charm_id", "a charm id");
    int owned = FindCanonical(List("charms"), "id", id);
    if (owned < 0)
        return EndpointResult::Refuse(400, "Unknown charm " + id);
    json& equipment = Equipment();
    if (FindCanonical(equipment, "id", id) >= 0)
        return EndpointResult::Refuse(400, "Charm " + id + " is already equipped");
    // A quota of 0 or none means no limit. With a quota of 3, the fourth charm is refused.
    int quota = IntOf(Inventory(), "charm_slot_quota");
    if (quota > 0 && static_cast<int>(equipment.size()) >= quota)
        return EndpointResult::Refuse(400, "No free charm slot");
    // Takes the lowest free slot, so a gap left by RemoveEquipment is filled first: with 0 and 2
    // in use the charm goes to 1.
    int slot = 0;
    while (FindBySlot(equipment, "equipment_slot", slot) >= 0)
        ++slot;
    // The equipment gets a copy and the charm stays in the owned list, which is why CharmsInStock
    // has to filter.
    json charm = List("charms")[owned];
    charm["equipment_slot"] = slot;
    equipment.push_back(charm);
    // A change of equipment withdraws the confirmation, so it has to be given again through
    // ConfirmCharms.
    Inventory()["charm_confirmed"] = false;
    return EndpointResult::Ok({{"charm", charm}});
}

EndpointResult GameState::RemoveEquipment(const HttpRequest&, const Body& body) {
    std::string id;
    if (!ReadString(body, "charm_id", id))
        return Missing("charm_id", "a charm id");
    json& equipment = Equipment();
    int index = FindCanonical(equipment, "id", id);
    if (index < 0)
        return EndpointResult::Refuse(400, "Charm " + id + " is not equipped");
    json charm = equipment[index];
    // The other charms keep their slot numbers; the gap stays until another charm is equipped.
    equipment.erase(equipment.begin() + index);
    Inventory()["charm_confirmed"] = false;
    return EndpointResult::Ok({{"charm", charm}});
}

EndpointResult GameState::SwapEquipment(const HttpRequest&, const Body& body) {
    std::string fromId, toId;
    if (!ReadString(body, "equip_charm_id", fromId))
        return Missing("equip_charm_id", "a charm id");
    if (!ReadString(body, "target_charm_id", toId))
        return Missing("target_charm_id", "a charm id");
    json& equipment = Equipment();
    int equipped = FindCanonical(equipment, "id", fromId);
    int owned = FindCanonical(List("charms"), "id", toId);
    if (equipped < 0)
        return EndpointResult::Refuse(400, "Charm " + fromId + " is not equipped");
    // The new charm must be owned and not in use. This also refuses to swap a charm for itself,
    // because that one is equipped.
    if (owned < 0 || FindCanonical(equipment, "id", toId) >= 0)
        return EndpointResult::Refuse(400, "Charm " + toId + " cannot be equipped");
    json charm = List("charms")[owned];
    // The slot is taken from the old charm before the next line overwrites it, so the new one
    // appears in the same place.
    charm["equipment_slot"] = equipment[equipped]["equipment_slot"];
    equipment[equipped] = charm;
    Inventory()["charm_confirmed"] = false;
    return EndpointResult::Ok(json::object());
}

EndpointResult GameState::UseCharm(const HttpRequest&, const Body& body) {
    std::string id;
    if (!ReadString(body, "charm_id", id))
        return Missing("charm_id", "a charm id");
    json& equipment = Equipment();
    int index = FindCanonical(equipment, "id", id);
    if (index < 0)
        return EndpointResult::Refuse(400, "Charm " + id + " is not equipped");
    json& charm = equipment[index];
    // The scenario blocks a charm with an explicit true; a missing flag lets it be used.
    if (charm.contains("unusable") && charm["unusable"] == true)
        return EndpointResult::Refuse(400, "Charm " + id + " cannot be used now");
    // Marks the equipped copy only. The owned charm stays unmarked, so removing and equipping it
    // again brings it back as it is in the owned list.
    charm["activated"] = true;
    return EndpointResult::Ok({{"mana", Mana()}, {"charm", charm}, {"effects", NextEffects("/charm/use")}});
}

EndpointResult GameState::AddAllCharms(const HttpRequest&, const Body&) {
    return EndpointResult::Ok({{"gold", IntOf(Inventory(), "gold")}});
}

EndpointResult GameState::ConfirmCharms(const HttpRequest&, const Body&) {
    Inventory()["charm_confirmed"] = true;
    return EndpointResult::Ok(json::object());
}

EndpointResult GameState::SellCharm(const HttpRequest&, const Body& body) {
    std::string id;
    if (!ReadString(body, "genesis_charm_id", id))
        return Missing("genesis_charm_id", "a charm id");
    json& charms = List("charms");
    // Whatever the member's name suggests, the id is looked up among the owned charms. BuyCharm
    // looks the same member up in the charm shop instead.
    int index = FindCanonical(charms, "id", id);
    if (index < 0)
        return EndpointResult::Refuse(400, "Unknown charm " + id);
    // Worked out before the erase, after which the index would point at the next charm or past the
    // end.
    int gold = IntOf(Inventory(), "gold") + IntOf(charms[index], "selling_price");
    charms.erase(charms.begin() + index);
    json& equipment = Equipment();
    int equipped = FindCanonical(equipment, "id", id);
    // A sold charm leaves the equipment as well, so no charm stays equipped that is no longer
    // owned.
    if (equipped >= 0)
        equipment.erase(equipment.begin() + equipped);
    Inventory()["gold"] = gold;
    // Held at 0, since the scenario sets this count separately from the list and it may be lower
    // than the list is long.
    Player()["total_charms"] = std::max(0, IntOf(Player(), "total_charms") - 1);
    return EndpointResult::Ok({{"gold", gold}});
}

EndpointResult GameState::BuyCharm(const HttpRequest&, const Body& body) {
    std::string id;
    if (!ReadString(body, "genesis_charm_id", id))
        return Missing("genesis_charm_id", "a charm id");
    const json& shop = List("charm_shop");
    int index = FindCanonical(shop, "id", id);
    if (index < 0)
        return EndpointResult::Refuse(400, "Unknown charm " + id);
    const json& offer = shop[index];
    if (offer.contains("unbuyable") && offer["unbuyable"] == true)
        return EndpointResult::Refuse(400, "Charm " + id + " cannot be bought");
    // A charm without a price is free. Exactly enough gold will do: 50 gold buys a charm for 50
    // and leaves 0.
    int price = IntOf(offer, "buying_price");
    int gold = IntOf(Inventory(), "gold");
    if (gold < price)
        return EndpointResult::Refuse(400, "Not enough gold");
    json charm = offer;
    // The offer stays in the shop and can be bought again; the new id keeps two purchases of it
    // apart in the owned list, where charms are found by id.
    charm["id"] = NewId("charm");
    List("charms").push_back(std::move(charm));
    Inventory()["gold"] = gold - price;
    Player()["total_charms"] = IntOf(Player(), "total_charms") + 1;
    return EndpointResult::Ok({{"gold", gold - price}, {"total_charms", Player()["total_charms"]}});
}

// ---- missions ----

EndpointResult GameState::MissionMine(const HttpRequest&, const Body&) {
    return EndpointResult::Ok({{"missions", List("missions")}});
}

EndpointResult GameState::ClaimMission(const HttpRequest&, const Body& body) {
    std::string id;
    if (!ReadString(body, "mission_id", id))
        return Missing("mission_id", "a mission id");
    json& missions = List("missions");
    int index = FindCanonical(missions, "mission_id", id);
    if (index < 0)
        return EndpointResult::Refuse(400, "Unknown mission " + id);
    json& mission = missions[index];
    // Only an explicit true allows the claim. It is cleared right after, so a second claim of the
    // same mission is refused and pays nothing.
    if (!(mission.contains("reward_claimable") && mission["reward_claimable"] == true))
        return EndpointResult::Refuse(400, "The reward of mission " + id + " cannot be claimed");
    mission["reward_claimable"] = false;
    mission["is_finished"] = true;
    // The client compares the reward type "gold" in lower case; gold rewards reach the player's inventory.
    if (mission.contains("rewards") && mission["rewards"].is_array()) {
        // Gold rewards add up: entries of 100 and 50 bring 150. Other types stay in the reply
        // without changing the player.
        for (const json& reward : mission["rewards"]) {
            if (StringOf(reward, "type") == "gold")
                Inventory()["gold"] = IntOf(Inventory(), "gold") + IntOf(reward, "value");
        }
    }
    return EndpointResult::Ok({{"missions", mission}});
}

EndpointResult GameState::CheckMissionProgress(const HttpRequest&, const Body&) {
    json progress = json::array();
    for (const json& mission : List("missions")) {
        // The reply carries only these three members per mission, and an empty array where none
        // has been scripted as progress.
        progress.push_back(
            {{"name", StringOf(mission, "name")},
             {"mission_id", StringOf(mission, "mission_id")},
             {"progress", mission.contains("progress") ? mission["progress"] : json::array()}});
    }
    // Reported as the scenario has it and not cleared by asking, so repeated requests get the same
    // answer.
    bool fresh = _state.contains("new_mission") && _state["new_mission"] == true;
    return EndpointResult::Ok({{"missions", progress}, {"new_mission", fresh}});
}

} // namespace localserver
