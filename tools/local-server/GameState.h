#pragma once

#include "EndpointResult.h"
#include "HttpRequest.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace localserver {

// The scenario's "state" and the endpoints that read and change it. Each operation applies its script
// minimally (a purchase moves the pet and takes its price, a fight applies the outcome it was scripted with)
// and answers with the wire shapes the client decodes; it decides no game rule beyond that. Not thread-safe:
// the owner locks.
class GameState {
public:
    static constexpr const char* kGamePrefix = "/api/v1";
    static constexpr const char* kMaintenancePath = "/maintenance";
    static constexpr int kFormationSlots = 5;
    // The highest shop tier unless the state's "max_shop_tier" says otherwise.
    static constexpr int kMaxShopTier = 6;

    // Takes a new state and forgets issued ids and sequence positions; the error text when it does not fit.
    std::optional<std::string> Load(nlohmann::json state);
    const nlohmann::json& Json() const { return _state; }
    nlohmann::json& Json() { return _state; }

    bool Knows(const std::string& method, const std::string& path) const;
    bool RequiresToken(const std::string& method, const std::string& path) const;
    bool IsAuthorized(const HttpRequest& request) const;
    // Runs the endpoint of a known method and path; the caller has checked the token.
    EndpointResult Handle(const HttpRequest& request);

private:
    using Body = nlohmann::json;
    using Action = EndpointResult (GameState::*)(const HttpRequest&, const Body&);
    struct Route {
        Action action;
        bool needsToken;
        bool readsBody;
    };
    static const std::map<std::string, Route>& Routes();

    // Account service.
    EndpointResult RegisterAnonymous(const HttpRequest&, const Body& body);
    EndpointResult LoginAnonymous(const HttpRequest&, const Body& body);
    EndpointResult BrowserLoginPage(const HttpRequest& request, const Body&);
    EndpointResult AccountUserInfo(const HttpRequest&, const Body&);
    EndpointResult AccountAvatar(const HttpRequest&, const Body&);
    EndpointResult Maintenance(const HttpRequest&, const Body&);
    // Game server: login and player.
    EndpointResult RefreshToken(const HttpRequest&, const Body& body);
    EndpointResult AuthCallback(const HttpRequest&, const Body&);
    EndpointResult ValidateClientVersion(const HttpRequest& request, const Body&);
    EndpointResult PlayerMe(const HttpRequest&, const Body&);
    EndpointResult ResetPlayer(const HttpRequest&, const Body&);
    EndpointResult AddGold(const HttpRequest&, const Body&);
    EndpointResult SetPlayerProfile(const HttpRequest&, const Body& body);
    EndpointResult SetGameMode(const HttpRequest&, const Body& body);
    EndpointResult GameConfig(const HttpRequest&, const Body&);
    // Shop and line-up.
    EndpointResult UpgradeTier(const HttpRequest&, const Body&);
    EndpointResult Roll(const HttpRequest&, const Body&);
    EndpointResult RollInTutorial(const HttpRequest&, const Body& body);
    EndpointResult Freeze(const HttpRequest&, const Body& body);
    EndpointResult BuyPet(const HttpRequest&, const Body& body);
    EndpointResult LevelUpPet(const HttpRequest&, const Body& body);
    EndpointResult SellPet(const HttpRequest&, const Body& body);
    EndpointResult SwapPosition(const HttpRequest&, const Body& body);
    EndpointResult BuyExp(const HttpRequest&, const Body& body);
    EndpointResult CheckStartRound(const HttpRequest&, const Body&);
    // Fights.
    EndpointResult Fight(const HttpRequest&, const Body&);
    EndpointResult SimulateFight(const HttpRequest&, const Body& body);
    // Catalogues and lists.
    EndpointResult PetGenesis(const HttpRequest&, const Body&);
    EndpointResult PetGenesisByName(const HttpRequest&, const Body& body);
    EndpointResult ItemMine(const HttpRequest& request, const Body&);
    EndpointResult Leaderboard(const HttpRequest&, const Body&);
    EndpointResult Mails(const HttpRequest& request, const Body&);
    // Charms.
    EndpointResult CharmsInStock(const HttpRequest& request, const Body&);
    EndpointResult CharmGenesis(const HttpRequest& request, const Body&);
    EndpointResult AddEquipment(const HttpRequest&, const Body& body);
    EndpointResult RemoveEquipment(const HttpRequest&, const Body& body);
    EndpointResult SwapEquipment(const HttpRequest&, const Body& body);
    EndpointResult UseCharm(const HttpRequest&, const Body& body);
    EndpointResult AddAllCharms(const HttpRequest&, const Body&);
    EndpointResult ConfirmCharms(const HttpRequest&, const Body&);
    EndpointResult SellCharm(const HttpRequest&, const Body& body);
    EndpointResult BuyCharm(const HttpRequest&, const Body& body);
    // Missions.
    EndpointResult MissionMine(const HttpRequest&, const Body&);
    EndpointResult ClaimMission(const HttpRequest&, const Body& body);
    EndpointResult CheckMissionProgress(const HttpRequest&, const Body&);

    // A state member, or null; never adds one.
    const nlohmann::json& Get(const char* key) const;
    nlohmann::json& Player();
    nlohmann::json& Inventory();
    nlohmann::json& Formation();
    nlohmann::json& Shop();
    nlohmann::json& Equipment();
    nlohmann::json& List(const char* key);
    int Mana();
    void SetMana(int mana);
    nlohmann::json Effects(const std::string& path);
    // The effects of one reply: the next list of "effect_sequences" for the path (each used once), else the
    // path's "effects".
    nlohmann::json NextEffects(const std::string& path);
    // The next pet of "shop_pet_rewards" for the path, joined to the shop with a fresh id and the first free
    // shop slot; null when none is scripted. Each scripted pet is given once.
    nlohmann::json TakeShopPetReward(const std::string& path);
    // A fight's outcome on the run: cups, health, round, mana, the tier-up costs, the end of the run. Fills
    // the reply's before and after values and its champion and elimination flags.
    void ApplyFightResult(nlohmann::json& battle);
    // After a tier-up: the cost of the next one and whether there is one.
    void UpdateTierUpCosts();
    // Health gone or every cup won: no more fights until a reset.
    bool RunIsOver();
    // The run's course from the scripted new run (or the one the scenario started with), keeping the gold and
    // the game mode; in progress in that mode until it ends.
    void StartNewRun();
    std::optional<nlohmann::json> NextInSequence(const char* key);
    std::string NewId(const std::string& prefix);
    nlohmann::json IssueTokens();
    nlohmann::json ShopPetFromGenesis(const nlohmann::json& genesis, int level, int shopSlot);
    nlohmann::json FreshOffer(const nlohmann::json& pets);
    // Moves the line-up pets to the slots of a five-entry id list; joining is a pet that enters with the
    // list. Nothing changes when the list does not fit; the error text then.
    std::optional<std::string> ApplyFormation(const nlohmann::json& list, const nlohmann::json* joining);
    void SortFormation();

    nlohmann::json _state = nlohmann::json::object();
    nlohmann::json _newRun;
    std::map<std::string, std::size_t> _cursors;
    long long _nextId = 0;
};

} // namespace localserver
