/*
 * Declares the advertiser that ties placements, networks and permissions together behind
 * IAdvertiser. Placements and networks sit in two maps keyed by id, and a placement refers to
 * networks by id only, so they can be added in either order and are matched when an ad is
 * requested. Call Initialize first to supply the permission manager, then register networks, and
 * settle consent before InitializeAdNetworks if the networks need it at startup.
 */
#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "framework/modules/advertising/IAdvertiser.h"

namespace framework::modules::advertising {

class Advertiser : public IAdvertiser {
public:
    // The refusals the advertiser broadcasts itself (shown as Other, not successful).
    static constexpr const char* PlacementNotExist = "Placement is not exist";
    static constexpr const char* PlacementNotEnabled = "Placement is not enabled";
    static constexpr const char* PermissionNotFulfilled = "Permission not full-filled";
    static constexpr const char* NoAdNetworkAvailable = "No Ad Network available at this time";

    engine::Event<const AdvertiserResult&>& OnPlacementTriggered() override { return *_onPlacementTriggered; }
    engine::Event<ConsentStatus>& DataPrivacyConsentUpdated() override { return _dataPrivacyConsentUpdated; }
    // Null until Initialize has supplied a manager.
    std::shared_ptr<IAdPermission> Permission() const override { return _permissionManager; }
    bool RemoveAds() const override { return _removeAds; }
    bool
    Initialize(std::shared_ptr<IAdPermission> permission,
               std::optional<std::vector<std::shared_ptr<IAdNetwork>>> networks = std::nullopt,
               std::optional<std::vector<std::shared_ptr<AdPlacement>>> adPlacements = std::nullopt) override;
    // Reaches only the networks registered at the time of the call; RegisterAdNetwork does not
    // initialize later ones.
    void InitializeAdNetworks() override;
    void GrantGlobalDataPrivacyConsent() override;
    void RevokeGlobalDataPrivacyConsent() override;
    ConsentStatus GetDataPrivacyConsent() const override { return _consentStatus; }
    void RegisterAdNetwork(std::shared_ptr<IAdNetwork> adNetwork) override;
    void RemoveAdNetwork(const std::string& adNetworkId) override;
    std::shared_ptr<IAdNetwork> GetAdNetwork(const std::string& adNetworkId) const override;
    void AddPlacement(std::shared_ptr<AdPlacement> adPlacement) override;
    void RemovePlacement(const std::string& placement) override;
    std::shared_ptr<AdPlacement> GetPlacement(const std::string& placement) const override;
    std::vector<std::shared_ptr<AdPlacement>> GetAllPlacement() const override;
    bool CanTriggerAdAtPlacement(const std::string& placement) override;
    bool TriggerAdAtPlacement(const std::string& placement) override;
    void DisableAdAtPlacement(const std::string& placement) override;
    void EnableRemoveAds() override;
    void DisableRemoveAds() override;

private:
    // The network to call and the ad name to pass it, filled by IsUsable.
    struct ChosenNetwork {
        std::shared_ptr<IAdNetwork> network;
        std::string adName;
    };
    // NoneAvailable and UnknownRule are kept apart because only the first is broadcast.
    enum class Choice { Chosen, NoneAvailable, UnknownRule };

    void Broadcast(const std::string& placement, const char* message);
    // Steps shared by triggering and the can-trigger test: lookup, enable flag, permissions.
    std::shared_ptr<AdPlacement> CheckPlacement(const std::string& placement);
    bool HasPermissions(const AdPlacement& placement) const;
    // Read chosen only when the result is Chosen; otherwise it is left as it was passed in.
    Choice ChooseNetwork(const AdPlacement& placement, ChosenNetwork& chosen) const;
    bool IsUsable(const AdPlacement& placement, const PlacementAdNetworkDetail& entry,
                  ChosenNetwork& chosen) const;
    // A snapshot, so a network may change the registry while it is called.
    std::vector<std::shared_ptr<IAdNetwork>> Networks() const;

    // Shared with the callbacks handed to networks, which may report after the advertiser is gone.
    std::shared_ptr<engine::Event<const AdvertiserResult&>> _onPlacementTriggered =
        std::make_shared<engine::Event<const AdvertiserResult&>>();
    // Held by value, unlike the trigger event, because no callback handed to a network refers to
    // it.
    engine::Event<ConsentStatus> _dataPrivacyConsentUpdated;
    // The key is the id at the time of adding, so changing a placement's id afterwards does not
    // move its entry.
    engine::OrderedMap<std::string, std::shared_ptr<AdPlacement>> _placements;
    engine::OrderedMap<std::string, std::shared_ptr<IAdNetwork>> _adNetworks;
    // May be null; HasPermissions then fails for a placement that lists any requirement.
    std::shared_ptr<IAdPermission> _permissionManager;
    // Starts as neither granted nor revoked, so the first call of either kind counts as a change.
    ConsentStatus _consentStatus = ConsentStatus::Unknow;
    // The master copy: networks receive it on registration, after initialization and when it is
    // switched.
    bool _removeAds = false;
};

} // namespace framework::modules::advertising
