#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/modules/advertising/BaseCrossPromoteAdView.h"

namespace framework::modules::advertising {

// The full-screen interstitial: the ad's picture (or clip), a close button revealed after the setting's
// delay, and a tap on the ad that opens its store link.
class CrossPromoteInterstitialAdView : public BaseCrossPromoteAdView {
public:
    void Initialize(std::shared_ptr<ICrossPromoteAd> crossPromoteAd) override;
    void Show() override;
    void Close() override;
    void OnClick();

    const std::string& Url() const { return _url; }
    float DelayBeforeClose() const { return _delayBeforeClose; }
    engine::ui::RawImage* Image() const { return _image.Get(); }
    engine::GameObject* CloseButton() const { return _buttonClose.Get(); }

    // Set by the view's template.
    void Bind(engine::ui::RawImage* image, engine::ui::RawImage* videoRender,
              engine::services::VideoPlayer* videoPlayer, engine::GameObject* buttonClose,
              engine::ui::Button* tapArea);
    engine::services::VideoPlayer* VideoPlayer() const { return _videoPlayer.Get(); }
    engine::ui::RawImage* VideoRender() const { return _videoRender.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine RevealCloseButton(float seconds);
    // Binds Close to the close button and OnClick to the tap area, once.
    void Subscribe();
    void SetSize(engine::ui::RawImage* element, const CrossPromoteAdShowInfo& info);

    engine::Ref<engine::ui::RawImage> _image;
    engine::Ref<engine::ui::RawImage> _videoRender;
    engine::Ref<engine::services::VideoPlayer> _videoPlayer;
    engine::Ref<engine::GameObject> _buttonClose;
    engine::Ref<engine::ui::Button> _tapArea;
    std::string _url;
    float _delayBeforeClose = 0;
    std::optional<int> _closeToken;
    std::optional<int> _tapToken;
};

MENAGERIE_TYPE(CrossPromoteInterstitialAdView,
               "framework::modules::advertising::CrossPromoteInterstitialAdView", BaseCrossPromoteAdView)

} // namespace framework::modules::advertising
