/*
 * Supplies the state and module lookup that concrete networks share, leaving startup, consent
 * changes and the showing of ads to the subclass. The protected fields are the link between the
 * two: the getters here report what the subclass writes.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/modules/advertising/IAdNetwork.h"

namespace framework::modules::advertising {

// The shared part of every ad network: id, consent, remove-ads flag and modules by class.
class AdNetwork : public IAdNetwork {
public:
    explicit AdNetwork(std::string adNetworkId) : _id(std::move(adNetworkId)) {}

    const std::string& Id() const override { return _id; }
    bool RemoveAds() const override { return _removeAds; }
    int32_t Priority() const override { return _priority; }
    void AddModule(std::shared_ptr<IAdNetworkModule> module) override;
    void RemoveModule(const std::shared_ptr<IAdNetworkModule>& module) override;
    // Declaring this overload hides the base class's other GetModule overloads, so the using
    // declaration below brings them back.
    std::shared_ptr<IAdNetworkModule> GetModule(std::type_index moduleClass) const override;
    using IAdNetwork::GetModule;

    // Nothing in this class changes the status; a subclass must set _consentStatus when it grants
    // or revokes.
    ConsentStatus GetDataPrivacyConsent() const override { return _consentStatus; }
    void Initialize() override = 0;
    void GrantDataPrivacyConsent() override = 0;
    void RevokeDataPrivacyConsent() override = 0;
    bool IsAdAvailable(AdShowType adShowType, const std::string& adId) override = 0;
    void ShowAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) override = 0;
    void HideAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) override = 0;
    // Only records the flag; acting on it when ads are requested is up to the subclass.
    void SetEnableRemoveAds(bool isRemoveAds) override { _removeAds = isRemoveAds; }

protected:
    std::unordered_map<std::type_index, std::shared_ptr<IAdNetworkModule>> _modules;
    ConsentStatus _consentStatus = ConsentStatus::Unknow;
    bool _removeAds = false;

private:
    std::string _id;
    int32_t _priority = 0;
};

} // namespace framework::modules::advertising
