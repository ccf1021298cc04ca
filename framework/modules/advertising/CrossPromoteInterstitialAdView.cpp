/*
 * Turns a loaded interstitial into what the player sees, a picture or a clip played from a URL,
 * and routes the two taps to closing and to the store link. Initialize copies the link, the media
 * and the close delay out of the ad; Show then relies on that stored delay, so it has to come
 * second. Close hides nothing itself but runs OnClosed, which the view manager sets for each show.
 * The click handlers are attached from Bind or Awake and detached in OnDestroy through the tokens
 * kept in between.
 */
#include "framework/modules/advertising/CrossPromoteInterstitialAdView.h"

#include "engine/os/OpenUrl.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/advertising/CrossPromoteInterstitialAd.h"
#include "framework/modules/advertising/CrossPromoteInterstitialAdSetting.h"

namespace framework::modules::advertising {

// Subscribes again after storing the references, because Awake may already have run while they
// were still empty.
void CrossPromoteInterstitialAdView::Bind(engine::ui::RawImage* image, engine::ui::RawImage* videoRender,
                                          engine::services::VideoPlayer* videoPlayer,
                                          engine::GameObject* buttonClose, engine::ui::Button* tapArea) {
    _image = image;
    _videoRender = videoRender;
    _videoPlayer = videoPlayer;
    _buttonClose = buttonClose;
    _tapArea = tapArea;
    Subscribe();
}

void CrossPromoteInterstitialAdView::Awake() {
    Subscribe();
}

// Each token doubles as the mark that its handler is attached, so repeated calls add no second
// handler. A widget that is still missing leaves its token empty, and a later call can try again.
// The tokens are optionals, so the test asks whether one exists, not whether its number is
// nonzero.
void CrossPromoteInterstitialAdView::Subscribe() {
    engine::GameObject* closeObject = _buttonClose.Get();
    if (auto* button = closeObject ? closeObject->GetComponent<engine::ui::Button>() : nullptr;
        button && !_closeToken) {
        _closeToken = button->OnClick().Subscribe([this] { Close(); });
    }
    if (auto* tap = _tapArea.Get(); tap && !_tapToken) {
        _tapToken = tap->OnClick().Subscribe([this] { OnClick(); });
    }
}

// The widgets may be gone before the view is, so each one is looked up again before its handler is
// removed. The handlers capture this and must not outlive the view on a button that does.
void CrossPromoteInterstitialAdView::OnDestroy() {
    engine::GameObject* closeObject = _buttonClose.Get();
    if (auto* button = closeObject ? closeObject->GetComponent<engine::ui::Button>() : nullptr;
        button && _closeToken) {
        button->OnClick().Unsubscribe(*_closeToken);
    }
    if (auto* tap = _tapArea.Get(); tap && _tapToken) {
        tap->OnClick().Unsubscribe(*_tapToken);
    }
    _closeToken.reset();
    _tapToken.reset();
}

void CrossPromoteInterstitialAdView::SetSize(engine::ui::RawImage* element,
                                             const CrossPromoteAdShowInfo& info) {
    // An ad without a custom size, such as 0 by 0, keeps the size its layout gave the element.
    if (!element || (info.customSizeX <= 0 && info.customSizeY <= 0)) {
        return;
    }
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(element->GetTransform())) {
        rect->SetSize({info.customSizeX, info.customSizeY});
    }
}

// A null ad or one of another kind fails the cast and is turned away like an ad that has not
// loaded, before any member changes.
void CrossPromoteInterstitialAdView::Initialize(std::shared_ptr<ICrossPromoteAd> crossPromoteAd) {
    auto ad = std::dynamic_pointer_cast<CrossPromoteInterstitialAd>(crossPromoteAd);
    if (!ad || !ad->IsLoaded()) {
        return; // keeps what it showed before
    }
    _url = ad->StoreUrl();
    const CrossPromoteAdShowInfo& info = ad->ShowInfo();
    auto show = [](auto& ref, bool on) {
        if (auto* element = ref.Get()) {
            element->GetGameObject()->SetActive(on);
        }
    };
    // Player, picture and video surface are each checked on their own, so a layout may lack one of
    // them.
    engine::services::VideoPlayer* player = _videoPlayer.Get();
    if (info.showType == CrossPromoteAdShowType::Image) {
        if (auto* image = _image.Get()) {
            image->SetTexture(ad->TextureData());
        }
        if (player) {
            player->Stop(); // an earlier clip of this view plays no more
            player->GetGameObject()->SetActive(false);
        }
        show(_videoRender, false);
        show(_image, true);
        SetSize(_image.Get(), info);
    } else if (info.showType == CrossPromoteAdShowType::Video) {
        // The player's object and the surface are switched separately, since a layout may keep
        // them on different objects. The default one puts both on the same object.
        if (player) {
            player->GetGameObject()->SetActive(true);
        }
        show(_videoRender, true);
        show(_image, false);
        if (player) {
            player->SetSource(engine::services::VideoSource::Url);
            player->SetUrl(ad->ClipUrl());
            player->SetTargetImage(_videoRender.Get());
            player->Play(); // a hidden view's player starts once the view shows
        }
        SetSize(_videoRender.Get(), info);
    }
    // With a delay of 5, the button is hidden here and Show brings it back 5 seconds after the
    // opening. With 0, neither step touches it.
    if (auto setting = std::dynamic_pointer_cast<CrossPromoteInterstitialAdSetting>(ad->Setting())) {
        _delayBeforeClose = setting->delayBeforeShowCloseButton;
        if (_delayBeforeClose > 0) {
            if (auto* button = _buttonClose.Get()) {
                button->SetActive(false);
            }
        }
    }
}

// The wait counts from the opening, not from the load, as the view can stay hidden for long
// between the two.
void CrossPromoteInterstitialAdView::Show() {
    if (_delayBeforeClose > 0) {
        StartRoutine(RevealCloseButton(_delayBeforeClose));
    }
}

engine::Routine CrossPromoteInterstitialAdView::RevealCloseButton(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Looked up after the wait, since the button may have been destroyed in the meantime.
    if (auto* button = _buttonClose.Get()) {
        button->SetActive(true);
    }
}

// The manager's action clears OnClosed while it runs, and the copy keeps its captured values alive
// until it returns. A second press then finds no action and does nothing.
void CrossPromoteInterstitialAdView::Close() {
    if (auto closed = OnClosed) { // a copy: the closing may set the next show's action
        closed();
    }
}

void CrossPromoteInterstitialAdView::OnClick() {
    engine::os::OpenUrl::Open(_url);
}

void CrossPromoteInterstitialAdView::Reflect(engine::Visitor& visitor) {
    BaseCrossPromoteAdView::Reflect(visitor);
    visitor.Field("_image", _image);
    visitor.Field("_videoRender", _videoRender);
    visitor.Field("_videoPlayer", _videoPlayer);
    visitor.Field("_buttonClose", _buttonClose);
    visitor.Field("_tapArea", _tapArea);
    visitor.Field("_url", _url);
    visitor.Field("_delayBeforeClose", _delayBeforeClose);
}

} // namespace framework::modules::advertising
