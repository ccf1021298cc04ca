#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/modules/advertising/AdPlacement.h"
#include "framework/modules/advertising/AdvertiserResult.h"
#include "framework/modules/advertising/ConsentStatus.h"
#include "framework/modules/advertising/IAdNetwork.h"
#include "framework/modules/advertising/IAdPermission.h"

namespace framework::modules::advertising {

// The one entry point for showing advertisements: the game triggers named placements, and every
// outcome is broadcast on OnPlacementTriggered.
class IAdvertiser {
public:
    virtual ~IAdvertiser() = default;

    virtual engine::Event<const AdvertiserResult&>& OnPlacementTriggered() = 0;
    virtual engine::Event<ConsentStatus>& DataPrivacyConsentUpdated() = 0;
    virtual std::shared_ptr<IAdPermission> Permission() const = 0;
    virtual bool RemoveAds() const = 0;
    // Stores the permission manager (none too); a list that is given rebuilds its map, a missing
    // one leaves it. A list with two entries of one key is refused whole (false, logged).
    virtual bool
    Initialize(std::shared_ptr<IAdPermission> permission,
               std::optional<std::vector<std::shared_ptr<IAdNetwork>>> networks = std::nullopt,
               std::optional<std::vector<std::shared_ptr<AdPlacement>>> adPlacements = std::nullopt) = 0;
    virtual void InitializeAdNetworks() = 0;
    virtual void GrantGlobalDataPrivacyConsent() = 0;
    virtual void RevokeGlobalDataPrivacyConsent() = 0;
    virtual ConsentStatus GetDataPrivacyConsent() const = 0;
    virtual void RegisterAdNetwork(std::shared_ptr<IAdNetwork> adNetwork) = 0;
    virtual void RemoveAdNetwork(const std::string& adNetworkId) = 0;
    virtual std::shared_ptr<IAdNetwork> GetAdNetwork(const std::string& adNetworkId) const = 0;
    virtual void AddPlacement(std::shared_ptr<AdPlacement> adPlacement) = 0;
    virtual void RemovePlacement(const std::string& placement) = 0;
    virtual std::shared_ptr<AdPlacement> GetPlacement(const std::string& placement) const = 0;
    virtual std::vector<std::shared_ptr<AdPlacement>> GetAllPlacement() const = 0;
    virtual bool CanTriggerAdAtPlacement(const std::string& placement) = 0;
    virtual bool TriggerAdAtPlacement(const std::string& placement) = 0;
    virtual void DisableAdAtPlacement(const std::string& placement) = 0;
    virtual void EnableRemoveAds() = 0;
    virtual void DisableRemoveAds() = 0;
};

} // namespace framework::modules::advertising
