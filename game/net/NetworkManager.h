#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/net/CharmModel.h"
#include "game/net/FightModel.h"
#include "game/net/LoginType.h"
#include "game/net/Models/InventoryItem.h"
#include "game/net/Models/MessageModel.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"
#include "game/net/requestdata/PetNameAndLevel.h"
#include "game/net/responses/BuyExpModel.h"
#include "game/net/responses/BuyPetModel.h"
#include "game/net/responses/CheckMissionProgressModel.h"
#include "game/net/responses/LevelUpPetModel.h"
#include "game/net/responses/MissionModel.h"
#include "game/net/responses/RacerResponseModel.h"
#include "game/net/responses/RollModel.h"
#include "game/net/responses/SellPetModel.h"
#include "game/net/responses/SetPlayerProfileModel.h"
#include "game/net/responses/StartRoundModel.h"
#include "game/net/responses/UseCharmModel.h"

namespace game::net {

class PlayerManager;
class PlayerModel;

// The one object through which screens talk to the game server, the account service and the maintenance
// flag: one asynchronous operation per endpoint, and the login flows that fill the session. Failures come
// back as values (false, none, an empty list); the logins report through their events. Main thread only.
//
// Every request ends: one that gets no answer fails with the HTTP client's time-out, so no flow waits for
// ever. Create it with std::make_shared: a flow in flight keeps it alive.
class NetworkManager : public std::enable_shared_from_this<NetworkManager> {
public:
    // Shows a server's message in the alert popup: (message, close action or none, auto close). The screen
    // shell installs it; without one the message is only logged.
    using AlertTextHandler =
        std::function<void(const std::string& message, std::function<void()> onClose, bool autoClose)>;
    // Takes the player back to the login after the game server forgot the session. The screen shell
    // installs it; without one it is only logged.
    using SessionEndedHandler = std::function<void()>;

    // The scheme the in-app browser registers for this app; a deep link in it is turned into a web address.
    static constexpr const char* DeeplinkScheme = "menagerie";
    // Shown (as a localization key) for a refusal that carries no message of its own.
    static constexpr const char* RequestFailedTextKey = "mainmenu_request_failed";

    NetworkManager() = default;
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    engine::Event<bool> OnLoginComplete;
    engine::Event<> OnReceiveDeeplinkSuccess;
    engine::Event<> OnOpenBrowser;
    engine::Event<> OnCloseBrowser;
    engine::Event<bool> OnOreLoginComplete;

    // In-app browser component; nothing creates one on this platform.
    std::shared_ptr<void> webView;

    static void SetAlertTextHandler(AlertTextHandler handler);
    static void SetSessionEndedHandler(SessionEndedHandler handler);

    PlayerManager* GetPlayerManager() const;
    std::shared_ptr<PlayerModel> Player() const;
    const std::string& SocketUrl() const { return _socketUrl; }
    const std::string& GameplayUrl() const { return _gameplayUrl; }
    const std::string& SdkUrl() const { return _sdkUrl; }
    const std::string& MaintenanceUrl() const { return _maintenanceUrl; }
    const std::string& GameId() const { return _gameId; }

    // Stores the addresses, points the request layer's session at them and listens for deep links.
    void Initialize(std::string gameplayUrl, std::string sdkUrl, std::string socketUrl, std::string gameId,
                    std::string maintenanceUrl);

    // ---- login flows and account ----
    engine::Task<bool> CheckMaintenanceMode();
    engine::Task<bool> CheckVersion();
    engine::Task<bool> LoginAsAnonymous();
    engine::Task<bool> LoginAsORE(LoginType platform);
    void OnDeeplink(std::string deepLink);
    void ActiveDeeplink(std::string deepLink) { OnDeeplink(std::move(deepLink)); }
    void LoginOreWebGLSuccess(std::string token);
    void LoginAsGuest();
    engine::Task<bool> GetUserOREInfo();
    engine::Task<bool> GetPlayerData();
    engine::Task<bool> FetchAllUserInfo() { return GetPlayerData(); }
    engine::Task<bool> RefreshLoginToken();
    engine::Task<bool> GetGameConfigData();
    void LoginWithOre(std::string url);
    void OnSafeBrowsingFinished(std::shared_ptr<void> browser);
    // True from a browser login until its deep link came back: a link nobody asked for is ignored.
    bool IsWaitingForBrowserLogin() const { return _browserLoginPending; }

    // ---- match operations ----
    engine::Task<ModelList<Models::PetModel>> UpgradeTier();
    engine::Task<std::shared_ptr<RollModel>> Reroll();
    engine::Task<ModelList<Models::PetModel>> RerollInTutorial(std::int32_t tier);
    engine::Task<bool> FreezeShop(bool isFrozen);
    engine::Task<std::shared_ptr<SellPetModel>> SellPetInFormation(std::int32_t slot);
    engine::Task<bool> SwapPetInFormation(std::vector<Text> formations);
    engine::Task<std::shared_ptr<BuyPetModel>> BuyPet(std::int32_t shopSlot, std::vector<Text> formations);
    engine::Task<std::shared_ptr<BuyExpModel>> BuyExp(std::int32_t shopSlot);
    engine::Task<std::shared_ptr<LevelUpPetModel>> MergePet(Text fromPet, Text toPet, bool isFromShop,
                                                            std::int32_t shopSlot);
    engine::Task<std::shared_ptr<FightModel>> FightRound();
    // The last FightRound was answered with a refusal ("success" false), not lost on the way: the server
    // has not played it, and the run as it has it says why.
    bool LastFightRefused() const { return _lastFightRefused; }
    engine::Task<std::shared_ptr<FightModel>> SimulateTeam(ModelList<PetNameAndLevel> team1,
                                                           ModelList<PetNameAndLevel> team2);
    engine::Task<std::shared_ptr<StartRoundModel>> GetStartRoundAction();
    engine::Task<ModelList<Models::PetModel>> GetPetByNamesRequest(ModelList<PetNameAndLevel> lstDatas);
    engine::Task<bool> ResetPlayerInfo();
    engine::Task<ModelList<Models::PetGenesisModel>> GetPetGenesis();
    engine::Task<ModelList<Models::InventoryItem>> GetInventoryItem(std::int32_t limit, std::int32_t offset);
    engine::Task<bool> AddGoldToPlayer();

    // ---- menu operations ----
    engine::Task<std::shared_ptr<SetPlayerProfileModel>> SetPlayerProfile(Text name, Text avatarName);
    engine::Task<bool> SetGameModeRequest(Text gameMode);
    engine::Task<ModelList<CharmModel>> GetCharmInStock(bool isFull);
    engine::Task<std::shared_ptr<CharmModel>> AddEquipmentRequest(Text charmId);
    engine::Task<std::shared_ptr<CharmModel>> RemoveEquipmentRequest(Text charmId);
    engine::Task<std::shared_ptr<UseCharmModel>> UseCharmRequest(Text charmId);
    engine::Task<bool> AddAllCharmRequest();
    engine::Task<bool> ConfirmCharmRequest();
    engine::Task<bool> SellCharmRequest(Text charmId);
    engine::Task<bool> BuyCharmRequest(Text charmId);
    engine::Task<ModelList<CharmModel>> GetCharmInShop(std::int32_t limit, std::int32_t offset);
    engine::Task<ModelList<MissionModel>> GetMissionMine();
    engine::Task<bool> ClaimMissionRewardRequest(Text missionId);
    engine::Task<std::shared_ptr<CheckMissionProgressModel>> CheckMissionProgressRequest();
    engine::Task<ModelList<Models::MessageModel>> GetListMailRequest(std::int32_t limit, std::int32_t offset);
    engine::Task<std::shared_ptr<RacerResponseModel>> GetRacerDataRequest();

private:
    std::shared_ptr<NetworkManager> KeepAlive();
    void SavePlayer();
    static void ShowAlertText(const std::string& message);
    engine::Task<void> RunAuthCallback(std::string base);
    engine::Task<void> RunWebToken(std::string token);
    // The game server rejected the session's current token: outside a login the session has ended, the
    // token is forgotten and the shell takes the player back to the login.
    void OnSessionEnded();

    std::string _gameplayUrl;
    std::string _sdkUrl;
    std::string _maintenanceUrl;
    std::string _gameId;
    std::string _socketUrl;
    int _deeplinkSubscription = 0;
    bool _browserLoginPending = false;
    // Logins under way: a 401 inside one fails that login, which reports itself, instead of ending a
    // session that has not begun (and starting the login again, for ever).
    int _loginsRunning = 0;
    bool _lastFightRefused = false;
};

} // namespace game::net
