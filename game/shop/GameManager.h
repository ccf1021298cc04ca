#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"
#include "game/net/CharmModel.h"
#include "game/net/EnergySystemInitializer.h"
#include "game/net/IGameDataHolder.h"
#include "game/net/IImageDownloader.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/net/PlayerData.h"
#include "game/net/PlayerModel.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/BattleStepDetail.h"
#include "game/shop/CharmTierData.h"
#include "game/shop/PetTagData.h"
#include "game/shop/PetTierData.h"
#include "game/shop/ScoreRankData.h"
#include "game/ui/IIpadDeviceHolder.h"
#include "game/ui/IScreenDataHolder.h"

namespace game::net {
class NetworkManager;
}

namespace game::shop {

// The game's data holder for the whole run of the app: login and device flags, the energy tuning step, the
// server's game configuration, the pet and charm catalogues, look-ups of the content records with their
// sprites, and the cached image download with a retry budget per picture. Unique service
// "default" of its own class (and of IGameDataHolder, which the session and the energy system use). Create it
// with std::make_shared: downloads and fetches in flight keep it alive.
class GameManager : public game::net::IGameDataHolder,
                    public game::ui::IIpadDeviceHolder,
                    public game::ui::IScreenDataHolder,
                    public std::enable_shared_from_this<GameManager> {
public:
    using TextureCallback = game::ui::IScreenDataHolder::TextureCallback;

    // Retries of one picture, 1 s of real time apart, before the callback gets none. This is the picture's
    // whole budget: the image downloader beneath makes one attempt per call.
    static constexpr int MaxRetries = 3;

    std::string TestString = "default";
    std::int32_t FreezeCost = 0;
    std::int32_t ExpUpCost = 0;
    std::int32_t VersionCode = 0;
    std::int32_t VersionDisplay = 0;
    game::net::ModelList<game::net::BattleStepDetail> BattleStepDetails;

    bool IsGuest() const override { return _isGuest; }
    bool IsLogin() const override { return _isLogin; }
    bool IsIpadDevice() const override { return _isIpadDevice; }
    void SetIsGuest(bool value) override { _isGuest = value; }
    void SetIsLogin(bool value) override { _isLogin = value; }
    void SetCurrentDevice(bool isIpad) { _isIpadDevice = isIpad; }
    // The background scaler found a tablet-shaped screen.
    void SetIpadDevice() override { _isIpadDevice = true; }

    game::net::NetworkManager* NetworkManager() const;
    std::shared_ptr<game::net::PlayerModel> Player() const;
    std::shared_ptr<game::net::PlayerData> PlayerData() const;
    game::net::IImageDownloader* ImgDownloader() const;

    const game::net::ModelList<game::net::Models::PetGenesisModel>& ListPetGenesisModels() const override {
        return _lstPetGenesisModels;
    }
    const game::net::ModelList<game::net::CharmModel>& ListCharmGenesisModels() const override {
        return _lstCharmModels;
    }
    // Failed attempts of the picture at this address since its last success; 0 once it came or was given up.
    int RetryCount(const std::string& imageURL) const;

    // IGameDataHolder
    void SetGameConfig(const game::net::GameConfigModel& model) override;
    std::shared_ptr<game::net::EnergySystemInitializer> EnergySystemConfig() const override {
        return _energySystemInitializer;
    }
    void SetEnergySystemConfig(std::shared_ptr<game::net::EnergySystemInitializer> config) {
        _energySystemInitializer = std::move(config);
    }

    std::shared_ptr<PetTagData> GetPetTag(const std::string& petTag);
    std::optional<game::ui::PetTagImages> GetPetTagImages(const std::string& petTag) override;
    std::shared_ptr<engine::world::Sprite> GetTierSprite(const std::string& tier) override;
    std::shared_ptr<engine::world::Sprite> GetTierLibrarySprite(const std::string& tier) override;
    std::shared_ptr<engine::world::Sprite> GetTierCharmSprite(const std::string& rarity, bool isMini) override;
    std::shared_ptr<engine::world::Sprite> GetRankScoreSprite(const std::string& score);

    // Fetches and keeps the pet catalogue and starts the downloads of the pictures of tiers 1 and 2. Fails
    // with an error when the catalogue could not be fetched.
    engine::Task<bool> InitPetGenesisData() override;
    // Fetches and keeps the charm catalogue and starts every charm picture's download; a failure is logged.
    // Callers may leave the task running without awaiting it.
    engine::Task<void> InitCharmGenesisData() override;
    // The picture from the downloader's cache or downloaded; the callback gets the texture or none.
    void DownloadImage(TextureCallback callback, std::string fileName, std::string imageURL) override;

private:
    template <class T> bool LoadRecords(std::vector<std::shared_ptr<T>>& list, bool& loaded);
    std::shared_ptr<PetTierData> GetTier(const std::string& tier);
    std::shared_ptr<CharmTierData> GetCharmTier(const std::string& rarity);
    engine::Task<void> RetryLater(TextureCallback callback, std::string fileName, std::string imageURL);
    void OnDownloaded(const TextureCallback& callback, const std::string& fileName,
                      const std::string& imageURL, const std::string& receivedUrl,
                      std::shared_ptr<engine::world::Texture> texture);

    bool _isGuest = false;
    bool _isLogin = false;
    bool _isIpadDevice = false;
    std::shared_ptr<game::net::EnergySystemInitializer> _energySystemInitializer;
    engine::RoutineHandle _downloadRoutine;
    // Per picture address: one broken picture must neither multiply the attempts of others nor use up
    // their retries.
    std::map<std::string, int> _retryCounts;
    engine::Task<void> _retryTween;
    game::net::ModelList<game::net::Models::PetGenesisModel> _lstPetGenesisModels;
    game::net::ModelList<game::net::CharmModel> _lstCharmModels;
    std::vector<std::shared_ptr<PetTagData>> _petTagDatas;
    std::vector<std::shared_ptr<PetTierData>> _petTierDatas;
    std::vector<std::shared_ptr<CharmTierData>> _charmTierDatas;
    std::vector<std::shared_ptr<ScoreRankData>> _scoreRankDatas;
    // The lists are null until their first look-up found the item table.
    bool _petTagsLoaded = false;
    bool _petTiersLoaded = false;
    bool _charmTiersLoaded = false;
    bool _scoreRanksLoaded = false;
};

} // namespace game::shop
