/*
 * Decides whether a named placement may show an ad, picks a network for it and passes the outcome
 * on as an event. A trigger runs through CheckPlacement, then interval thinning, then
 * ChooseNetwork, and ends in the network's ShowAd; CanTriggerAdAtPlacement takes the same path
 * without the thinning and the show. Consent and the remove-ads flag are stored here and forwarded
 * to the registered networks. Initialize supplies the permission manager, without which a
 * placement that lists permissions is refused.
 */
#include "framework/modules/advertising/Advertiser.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/os/Random.h"

namespace framework::modules::advertising {
namespace {

// Null items are skipped, so several nulls do not count as duplicates.
template <class T, class KeyOf>
bool HasDuplicateKeys(const std::vector<std::shared_ptr<T>>& items, KeyOf keyOf) {
    std::unordered_set<std::string> seen;
    for (const auto& item : items) {
        if (item && !seen.insert(keyOf(*item)).second) {
            return true;
        }
    }
    return false;
}

} // namespace

// An omitted list leaves the current entries alone, while a present but empty one clears them.
// Null entries in a list are dropped.
bool Advertiser::Initialize(std::shared_ptr<IAdPermission> permission,
                            std::optional<std::vector<std::shared_ptr<IAdNetwork>>> networks,
                            std::optional<std::vector<std::shared_ptr<AdPlacement>>> adPlacements) {
    // Checked before anything changes, so a refused call leaves the advertiser as it was.
    if (networks && HasDuplicateKeys(*networks, [](const IAdNetwork& n) { return n.Id(); })) {
        engine::Log::Error("Advertiser: two ad networks with the same id");
        return false;
    }
    if (adPlacements && HasDuplicateKeys(*adPlacements, [](const AdPlacement& p) { return p.id; })) {
        engine::Log::Error("Advertiser: two placements with the same id");
        return false;
    }
    _permissionManager = std::move(permission);
    if (networks) {
        _adNetworks.clear();
        for (auto& network : *networks) {
            if (network) {
                _adNetworks.Append(network->Id(), network);
            }
        }
    }
    if (adPlacements) {
        _placements.clear();
        for (auto& placement : *adPlacements) {
            if (placement) {
                _placements.Append(placement->id, placement);
            }
        }
    }
    return true;
}

std::vector<std::shared_ptr<IAdNetwork>> Advertiser::Networks() const {
    std::vector<std::shared_ptr<IAdNetwork>> networks;
    networks.reserve(_adNetworks.size());
    for (const auto& [id, network] : _adNetworks) {
        networks.push_back(network);
    }
    return networks;
}

void Advertiser::InitializeAdNetworks() {
    for (auto& network : Networks()) {
        network->Initialize();
        // Sent after Initialize, so the advertiser's flag replaces whatever the network set while
        // starting.
        network->SetEnableRemoveAds(_removeAds);
    }
}

void Advertiser::GrantGlobalDataPrivacyConsent() {
    for (auto& network : Networks()) {
        network->GrantDataPrivacyConsent();
    }
    // Networks are told on every call, but the event fires only on a change: granting twice in a
    // row raises it once.
    bool changed = _consentStatus != ConsentStatus::Granted;
    _consentStatus = ConsentStatus::Granted;
    if (changed) {
        _dataPrivacyConsentUpdated.Invoke(_consentStatus);
    }
}

void Advertiser::RevokeGlobalDataPrivacyConsent() {
    for (auto& network : Networks()) {
        network->RevokeDataPrivacyConsent();
    }
    // Unknow also differs from Revoked, so a first revoke raises the event.
    bool changed = _consentStatus != ConsentStatus::Revoked;
    _consentStatus = ConsentStatus::Revoked;
    if (changed) {
        _dataPrivacyConsentUpdated.Invoke(_consentStatus);
    }
}

// The first network with an id wins and a later one is ignored. Only the remove-ads flag is
// brought into line here; Initialize and consent are separate calls.
void Advertiser::RegisterAdNetwork(std::shared_ptr<IAdNetwork> adNetwork) {
    if (!adNetwork || _adNetworks.Contains(adNetwork->Id())) {
        return;
    }
    _adNetworks.Append(adNetwork->Id(), adNetwork);
    if (adNetwork->RemoveAds() != _removeAds) {
        adNetwork->SetEnableRemoveAds(_removeAds);
    }
}

void Advertiser::RemoveAdNetwork(const std::string& adNetworkId) {
    _adNetworks.Remove(adNetworkId);
}

std::shared_ptr<IAdNetwork> Advertiser::GetAdNetwork(const std::string& adNetworkId) const {
    const auto* network = _adNetworks.TryGet(adNetworkId);
    return network ? *network : nullptr;
}

// A taken id is ignored, so replacing a placement means removing the old one first.
void Advertiser::AddPlacement(std::shared_ptr<AdPlacement> adPlacement) {
    if (!adPlacement || _placements.Contains(adPlacement->id)) {
        return;
    }
    _placements.Append(adPlacement->id, adPlacement);
}

void Advertiser::RemovePlacement(const std::string& placement) {
    _placements.Remove(placement);
}

std::shared_ptr<AdPlacement> Advertiser::GetPlacement(const std::string& placement) const {
    const auto* found = _placements.TryGet(placement);
    return found ? *found : nullptr;
}

std::vector<std::shared_ptr<AdPlacement>> Advertiser::GetAllPlacement() const {
    std::vector<std::shared_ptr<AdPlacement>> placements;
    placements.reserve(_placements.size());
    for (const auto& [id, placement] : _placements) {
        placements.push_back(placement);
    }
    return placements;
}

void Advertiser::Broadcast(const std::string& placement, const char* message) {
    auto event = _onPlacementTriggered; // a subscriber may drop the advertiser while it runs
    event->Invoke(AdvertiserResult{placement, AdShowType::Other, false, message});
}

// Every listed minimum must be met. A placement without requirements passes even when there is no
// permission manager.
bool Advertiser::HasPermissions(const AdPlacement& placement) const {
    for (const auto& [key, minimum] : placement.permissions) {
        if (!_permissionManager || !_permissionManager->CheckForPermission(key, minimum)) {
            return false;
        }
    }
    return true;
}

// Stops at the first failure, so one call broadcasts at most one refusal: a disabled placement
// that also lacks a permission reports only PlacementNotEnabled.
std::shared_ptr<AdPlacement> Advertiser::CheckPlacement(const std::string& placement) {
    auto found = GetPlacement(placement);
    if (!found) {
        Broadcast(placement, PlacementNotExist);
        return nullptr;
    }
    if (!found->enable) {
        Broadcast(placement, PlacementNotEnabled);
        return nullptr;
    }
    if (!HasPermissions(*found)) {
        Broadcast(placement, PermissionNotFulfilled);
        return nullptr;
    }
    return found;
}

bool Advertiser::IsUsable(const AdPlacement& placement, const PlacementAdNetworkDetail& entry,
                          ChosenNetwork& chosen) const {
    auto network = GetAdNetwork(entry.adNetwork);
    if (!network || !network->IsAdAvailable(placement.showType, entry.adName)) {
        return false;
    }
    // Written only on success. The shared pointer keeps the network alive through the later
    // ShowAd, even if it is unregistered meanwhile.
    chosen = ChosenNetwork{network, entry.adName};
    return true;
}

Advertiser::Choice Advertiser::ChooseNetwork(const AdPlacement& placement, ChosenNetwork& chosen) const {
    // A copy: the placement's own list keeps its order whatever the rule does.
    std::vector<PlacementAdNetworkDetail> entries = placement.adNetworks;
    switch (placement.chooseType) {
    case AdNetworkChooseType::Priority:
        // Lower numbers are tried first: priorities 3, 1, 2 are visited as 1, 2, 3. The stable
        // sort leaves equal priorities in configured order, and the fallthrough then takes the
        // first usable entry.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.priority < b.priority; });
        [[fallthrough]];
    case AdNetworkChooseType::Sequences:
        for (const auto& entry : entries) {
            if (IsUsable(placement, entry, chosen)) {
                return Choice::Chosen;
            }
        }
        return Choice::NoneAvailable;
    case AdNetworkChooseType::Randomize:
        // Draws without replacement: if the first pick of three is unusable it is removed and the
        // next draw is among two. Each entry is tried at most once, so the loop ends.
        while (!entries.empty()) {
            int index = engine::os::Random::Shared().Range(0, static_cast<int>(entries.size()));
            if (IsUsable(placement, entries[index], chosen)) {
                return Choice::Chosen;
            }
            entries.erase(entries.begin() + index);
        }
        return Choice::NoneAvailable;
    }
    // Reached when chooseType holds a number outside the named rules; both callers then return
    // false without a broadcast.
    return Choice::UnknownRule;
}

// Leaves the interval out, so true does not promise that the next trigger shows an ad, and the
// counter stays untouched. A refusal is still broadcast to subscribers, although this is only a
// test.
bool Advertiser::CanTriggerAdAtPlacement(const std::string& placement) {
    auto found = CheckPlacement(placement);
    if (!found) {
        return false;
    }
    ChosenNetwork chosen;
    switch (ChooseNetwork(*found, chosen)) {
    case Choice::Chosen:
        return true;
    case Choice::NoneAvailable:
        Broadcast(placement, NoAdNetworkAvailable);
        return false;
    case Choice::UnknownRule:
        return false;
    }
    return false;
}

bool Advertiser::TriggerAdAtPlacement(const std::string& placement) {
    auto found = CheckPlacement(placement);
    if (!found) {
        return false;
    }
    // Thinning follows the placement checks, so a refused trigger does not advance the counter. A
    // trigger stopped here returns false with no event.
    if (found->intervalType == IntervalType::Percentage) {
        // With interval 0.25, a draw of 0.1 goes on and a draw of 0.6 stops.
        if (engine::os::Random::Shared().Value() > found->interval) {
            return false;
        }
    } else if (found->intervalType == IntervalType::Frequency) {
        // With interval 3 the counter reaches 1 and 2, which stop, then 3, which goes on and
        // resets it. An interval of 1 or less lets every trigger through.
        found->currentInterval += 1;
        if (found->currentInterval < found->interval) {
            return false;
        }
        // Reset before a network is chosen, so a trigger that then finds none available has still
        // used its turn.
        found->currentInterval = 0;
    }
    ChosenNetwork chosen;
    switch (ChooseNetwork(*found, chosen)) {
    case Choice::Chosen:
        break;
    case Choice::NoneAvailable:
        Broadcast(placement, NoAdNetworkAvailable);
        return false;
    case Choice::UnknownRule:
        return false;
    }
    // Held weakly, so a callback kept by a network does not keep the event alive, and a result
    // that arrives after the advertiser is gone is dropped. The placement name is captured by
    // value because the caller's string may not last that long.
    std::weak_ptr<engine::Event<const AdvertiserResult&>> event = _onPlacementTriggered;
    chosen.network->ShowAd(found->showType, chosen.adName, [event, placement](const ShowAdResult& result) {
        if (auto target = event.lock()) {
            target->Invoke(AdvertiserResult{placement, result.showType, result.success, result.message});
        }
    });
    // True means the request was handed to a network; whether the ad was shown arrives through the
    // event.
    return true;
}

// Hides every configured entry, since the network chosen by an earlier trigger is not remembered.
// A disabled placement is refused, so hide its ads before clearing enable.
void Advertiser::DisableAdAtPlacement(const std::string& placement) {
    auto found = GetPlacement(placement);
    if (!found) {
        Broadcast(placement, PlacementNotExist);
        return;
    }
    if (!found->enable) {
        Broadcast(placement, PlacementNotEnabled);
        return;
    }
    // A copy, so a network that changes the placement's list while hiding does not disturb the
    // loop.
    std::vector<PlacementAdNetworkDetail> entries = found->adNetworks;
    for (const auto& entry : entries) {
        if (auto network = GetAdNetwork(entry.adNetwork)) {
            network->HideAd(found->showType, entry.adName, nullptr);
        }
    }
}

// The flag does not stop triggers in this class; each network is told and applies it. It is stored
// before the loop, so a network registered meanwhile receives it from RegisterAdNetwork.
void Advertiser::EnableRemoveAds() {
    _removeAds = true;
    for (auto& network : Networks()) {
        network->SetEnableRemoveAds(true);
    }
}

void Advertiser::DisableRemoveAds() {
    _removeAds = false;
    for (auto& network : Networks()) {
        network->SetEnableRemoveAds(false);
    }
}

} // namespace framework::modules::advertising
