/*
 * Serves cached content records with their sprites, fetches the pet and charm catalogues, and
 * downloads pictures with retries. Record look-ups load their list through LoadRecords on first
 * use, then scan it with text normalised by Lower or Upper, so case and surrounding blanks do not
 * matter. Both catalogue fetches must complete before their list is available, and they feed
 * picture addresses into DownloadImage. Each download result goes to OnDownloaded, which delivers
 * the texture, schedules RetryLater or gives up; RetryLater calls DownloadImage again, closing the
 * loop. The retry counts keyed by picture address are the state that links these rounds.
 */
#include "game/shop/GameManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/IManifest.h"
#include "framework/core/IVirtualItemDatabase.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"

namespace game::shop {
namespace {

using framework::core::ServiceLocator;

// Cuts blanks from both ends and keeps those inside, so " a b " becomes "a b". The character goes
// to isspace as unsigned char because a negative char value is undefined behaviour there.
std::string Trim(const std::string& text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For text made only of blanks the forward search stops at the end and the backward one at the
    // beginning, so begin is past end; the comparison turns that into an empty string instead of
    // an invalid range.
    return begin < end ? std::string(begin, end) : std::string();
}

// Makes a comparison key, trimmed as well as lower-cased, so " Fire" and "fire" match. Conversion
// goes byte by byte, so multi-byte characters are not case-folded as a whole.
std::string Lower(const std::string& text) {
    std::string out = Trim(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Upper(const std::string& text) {
    std::string out = Trim(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

} // namespace

// The service is looked up on every call rather than stored, so callers see the current
// registration and must handle null.
game::net::NetworkManager* GameManager::NetworkManager() const {
    return ServiceLocator::Get<game::net::NetworkManager>("default");
}

// Null when no player manager is registered, so callers need one check for both a missing service
// and a missing player.
std::shared_ptr<game::net::PlayerModel> GameManager::Player() const {
    auto* players = ServiceLocator::Get<game::net::PlayerManager>("default");
    return players ? players->Player() : nullptr;
}

std::shared_ptr<game::net::PlayerData> GameManager::PlayerData() const {
    auto* players = ServiceLocator::Get<game::net::PlayerManager>("default");
    return players ? players->PlayerNetwork() : nullptr;
}

game::net::IImageDownloader* GameManager::ImgDownloader() const {
    return ServiceLocator::Get<game::net::IImageDownloader>("default");
}

// Overwrites all four values on each call; nothing is merged with an earlier configuration.
void GameManager::SetGameConfig(const game::net::GameConfigModel& model) {
    FreezeCost = model.FreezeCost;
    ExpUpCost = model.ExpUpCost;
    BattleStepDetails = model.BattleStepDetails;
    VersionCode = model.ClientVersionCode;
}

// ---- content records ----

template <class T> bool GameManager::LoadRecords(std::vector<std::shared_ptr<T>>& list, bool& loaded) {
    if (loaded) {
        return true;
    }
    auto* manifest = ServiceLocator::Get<framework::core::IManifest>("default");
    auto table = manifest ? manifest->GetTable<framework::core::IVirtualItemDatabase>() : nullptr;
    if (!table) {
        return false; // stays unloaded: a later look-up tries again
    }
    list = table->template GetRecordsWithType<T>();
    // Set even when the table returned no records, so an empty result is kept and the table is not
    // queried again. Callers therefore test for an empty list separately from a false return.
    loaded = true;
    return true;
}

std::shared_ptr<PetTagData> GameManager::GetPetTag(const std::string& petTag) {
    if (!LoadRecords(_petTagDatas, _petTagsLoaded)) {
        return nullptr;
    }
    if (_petTagDatas.empty()) {
        engine::Log::Error("Pet tag records not found");
        return nullptr;
    }
    std::string key = Lower(petTag);
    // A linear scan in which the first match wins, so of two records whose names differ only in
    // case or outer blanks, the later one is never returned. Null entries are skipped.
    for (const auto& record : _petTagDatas) {
        if (record && Lower(record->Name()) == key) {
            return record;
        }
    }
    engine::Log::Error("co list data nhung k get ra dc");
    engine::Log::Error("petTag truyen vao la " + petTag);
    engine::Log::Error("_petTagDatas.count " + std::to_string(_petTagDatas.size()));
    // Lists the stored names unnormalised after a miss, so the log shows what the requested tag
    // was compared with.
    for (const auto& record : _petTagDatas) {
        if (!record) {
            continue;
        }
        engine::Log::Error(record->Name());
        engine::Log::Error("petTagData type = " + engine::Type::FromObject(*record).FullName());
        engine::Log::Error("petTagData.name type = std::string");
    }
    return nullptr;
}

std::optional<game::ui::PetTagImages> GameManager::GetPetTagImages(const std::string& petTag) {
    std::shared_ptr<PetTagData> record = GetPetTag(petTag);
    if (!record) {
        return std::nullopt;
    }
    return game::ui::PetTagImages{record->description, record->icon, record->OtherImage, record->opacityImage,
                                  record->representativeImages};
}

// Matches on the record's id, unlike the tag, charm and rank look-ups, which use Name(). Both tier
// sprite getters go through here and pass a miss on as a null sprite.
std::shared_ptr<PetTierData> GameManager::GetTier(const std::string& tier) {
    if (!LoadRecords(_petTierDatas, _petTiersLoaded)) {
        return nullptr;
    }
    if (_petTierDatas.empty()) {
        engine::Log::Error("Pet tier records not found");
        return nullptr;
    }
    std::string key = Upper(tier);
    for (const auto& record : _petTierDatas) {
        if (record && Upper(record->id) == key) {
            return record;
        }
    }
    engine::Log::Error("co list data nhung k get ra dc");
    engine::Log::Error("petTier truyen vao la " + tier);
    engine::Log::Error("_petTierDatas.count " + std::to_string(_petTierDatas.size()));
    return nullptr;
}

std::shared_ptr<engine::world::Sprite> GameManager::GetTierSprite(const std::string& tier) {
    auto record = GetTier(tier);
    return record ? record->icon : nullptr;
}

std::shared_ptr<engine::world::Sprite> GameManager::GetTierLibrarySprite(const std::string& tier) {
    auto record = GetTier(tier);
    return record ? record->tierBgMini : nullptr;
}

// A missing table, an empty list and an unknown rarity all give null without logging here.
std::shared_ptr<CharmTierData> GameManager::GetCharmTier(const std::string& rarity) {
    if (!LoadRecords(_charmTierDatas, _charmTiersLoaded) || _charmTierDatas.empty()) {
        return nullptr;
    }
    std::string key = Upper(rarity);
    for (const auto& record : _charmTierDatas) {
        if (record && Upper(record->Name()) == key) {
            return record;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::world::Sprite> GameManager::GetTierCharmSprite(const std::string& rarity,
                                                                       bool isMini) {
    auto record = GetCharmTier(rarity);
    if (!record) {
        return nullptr;
    }
    return isMini ? record->icon : record->LargeSprite;
}

std::shared_ptr<engine::world::Sprite> GameManager::GetRankScoreSprite(const std::string& score) {
    if (!LoadRecords(_scoreRankDatas, _scoreRanksLoaded) || _scoreRankDatas.empty()) {
        return nullptr;
    }
    std::string key = Upper(score);
    for (const auto& record : _scoreRankDatas) {
        if (record && Upper(record->Name()) == key) {
            return record->icon;
        }
    }
    return nullptr;
}

// ---- catalogues ----

engine::Task<bool> GameManager::InitPetGenesisData() {
    // Holds a strong reference across the co_await so the members written afterwards still exist.
    // It is null if no shared_ptr owns the object, and then the owner must keep it alive until the
    // task ends.
    auto keep = weak_from_this().lock();
    auto* network = NetworkManager();
    if (!network) {
        throw std::runtime_error("No network facade is registered; the pet catalogue cannot be fetched");
    }
    // The member is assigned before the check, so a failed fetch also replaces a catalogue kept
    // from an earlier call.
    _lstPetGenesisModels = co_await network->GetPetGenesis();
    if (!_lstPetGenesisModels) {
        throw std::runtime_error("The pet catalogue could not be fetched");
    }
    // The loop walks a local handle, so assigning the member during the downloads does not change
    // which handle is being iterated.
    auto catalogue = _lstPetGenesisModels;
    for (const auto& pet : *catalogue) {
        if (pet && pet->Tier <= 2) {
            // The callback does nothing because the picture is only being requested ahead of use;
            // a missing name or address is passed as an empty string.
            DownloadImage([](std::shared_ptr<engine::world::Texture>) {}, pet->Name.value_or(""),
                          pet->ImageUrl.value_or(""));
        }
    }
    co_return true;
}

engine::Task<void> GameManager::InitCharmGenesisData() {
    auto keep = weak_from_this().lock();
    // Failures here end the task after logging, whereas the pet fetch throws, so an awaiting
    // caller cannot tell success from failure except by checking the list.
    auto* network = NetworkManager();
    if (!network) {
        engine::Log::Error("No network facade is registered; the charm catalogue cannot be fetched");
        co_return;
    }
    _lstCharmModels = co_await network->GetCharmInShop(50, 0);
    if (!_lstCharmModels) {
        engine::Log::Error("The charm catalogue could not be fetched");
        co_return;
    }
    auto catalogue = _lstCharmModels;
    for (const auto& charm : *catalogue) {
        if (charm) {
            DownloadImage([](std::shared_ptr<engine::world::Texture>) {}, charm->Name.value_or(""),
                          charm->ImageURL.value_or(""));
        }
    }
}

// ---- picture downloads ----

void GameManager::DownloadImage(TextureCallback callback, std::string fileName, std::string imageURL) {
    try {
        auto* downloader = ImgDownloader();
        if (!downloader) {
            throw std::runtime_error("No image downloader is registered");
        }
        std::weak_ptr<GameManager> weak = weak_from_this();
        // The raw pointer is used only when no shared_ptr owns the manager, and such a manager
        // must outlive the download. Otherwise it stays null and the weak pointer decides: a
        // result arriving after the manager is destroyed is dropped without calling the callback.
        GameManager* raw = weak.expired() ? this : nullptr;
        _downloadRoutine = downloader->DownloadOrGetFromCache(
            fileName, imageURL,
            [weak, raw, callback, fileName, imageURL](const std::string& receivedUrl,
                                                      std::shared_ptr<engine::world::Texture> texture) {
                auto self = weak.lock();
                GameManager* target = self ? self.get() : raw;
                if (target) {
                    target->OnDownloaded(callback, fileName, imageURL, receivedUrl, std::move(texture));
                }
            },
            true, false, false);
    } catch (const std::exception& error) {
        // A failure to start the download reports null at once and does not touch the retry count.
        engine::Log::Exception(error);
        if (callback) {
            callback(nullptr);
        }
    }
}

void GameManager::OnDownloaded(const TextureCallback& callback, const std::string& fileName,
                               const std::string& imageURL, const std::string& receivedUrl,
                               std::shared_ptr<engine::world::Texture> texture) {
    if (receivedUrl != imageURL) {
        engine::Log::Error("The downloaded image's link differs from the requested one");
        engine::Log::Error("url = " + receivedUrl);
        engine::Log::Error("imageURL = " + imageURL);
        return;
    }
    if (texture) {
        // The count is cleared before the callback runs, so a callback that requests the same
        // picture again starts with a full budget.
        _retryCounts.erase(imageURL);
        if (callback) {
            callback(std::move(texture));
        }
        return;
    }
    // The first failure creates the entry at 0 and raises it to 1. Failures 1, 2 and 3 each
    // schedule a retry; the fourth makes the count 4, exceeds MaxRetries and gives up, so a
    // picture gets up to four attempts. Simultaneous requests for one address share this count.
    if (++_retryCounts[imageURL] <= MaxRetries) {
        _retryTween = RetryLater(callback, fileName, imageURL);
        return;
    }
    _retryCounts.erase(imageURL); // given up; a later request of the picture starts a new budget
    if (callback) {
        callback(nullptr);
    }
}

int GameManager::RetryCount(const std::string& imageURL) const {
    // Uses find rather than operator[], which would insert an entry for an address that never
    // failed and cannot be used in a const method.
    auto found = _retryCounts.find(imageURL);
    return found == _retryCounts.end() ? 0 : found->second;
}

// Takes its arguments by value because the coroutine outlives the call: the references
// OnDownloaded received may be gone when the delay ends.
engine::Task<void> GameManager::RetryLater(TextureCallback callback, std::string fileName,
                                           std::string imageURL) {
    auto keep = weak_from_this().lock();
    co_await engine::Delay(1.0); // real time: unaffected by the game's time scale
    DownloadImage(std::move(callback), std::move(fileName), std::move(imageURL));
}

} // namespace game::shop
