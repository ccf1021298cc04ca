/*
 * Builds the cross-promotion screens in code and registers them as prefabs under fixed names.
 * Register only stores the two builder functions. The manager's builder names the interstitial
 * prefab in its template, and CrossPromoteViewManager later finds it by that name and instantiates
 * it under one of the two roots made here. In both builders the child objects come first, since
 * the component that drives them is handed pointers to them.
 */
#include "framework/modules/advertising/CrossPromoteViewPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/modules/advertising/CrossPromoteInterstitialAdView.h"
#include "framework/modules/advertising/CrossPromoteViewManager.h"

namespace framework::modules::advertising {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// The cast is unchecked, so the object must have been created with a RectTransform, as the ones in
// this file are.
RectTransform* RectOf(GameObject* object) {
    return static_cast<RectTransform*>(object->GetTransform());
}

// Anchors at opposite corners with a zero size delta make the object exactly as large as its
// parent: under a 1920 by 1080 parent it is 1920 by 1080, and it follows when the parent changes.
GameObject* Stretched(const std::string& name, engine::Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

GameObject* BuildViewManager(engine::Transform* parent) {
    GameObject* root = GameObject::CreateWith<RectTransform>(
        "[" + engine::Type::Of<CrossPromoteViewManager>().FullName() + "]", parent);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(1000); // above every screen of the game
    root->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    // Both roots are made here; the manager switches one of them off once it knows the screen's
    // shape.
    GameObject* portrait = Stretched("Portrait", root->GetTransform());
    GameObject* landscape = Stretched("Landscape", root->GetTransform());
    auto* manager = root->AddComponent<CrossPromoteViewManager>();
    manager->SetRoots(RectOf(portrait), RectOf(landscape));
    CrossPromoteViewData interstitial;
    // Must equal the short class name of the ad, which SpawnView compares with it; otherwise the
    // ad counts as having no view.
    interstitial.name = "CrossPromoteInterstitialAd";
    interstitial.adView = CrossPromoteViewPrefabs::InterstitialView;
    manager->SetTemplates({interstitial});
    return root;
}

// The children are added from back to front: picture, video, then the close button, which has to
// stay above the full-screen media to be seen and pressed.
GameObject* BuildInterstitialView(engine::Transform* parent) {
    GameObject* root = Stretched("CrossPromoteInterstitialAdView", parent);
    auto* backdrop = root->AddComponent<engine::ui::Image>();
    backdrop->SetColor({0, 0, 0, 0.85f}); // also keeps taps from the screens below

    GameObject* picture = Stretched("Picture", root->GetTransform());
    auto* image = picture->AddComponent<engine::ui::RawImage>();
    auto* tapArea = picture->AddComponent<engine::ui::Button>();

    GameObject* video = Stretched("Video", root->GetTransform());
    auto* videoRender = video->AddComponent<engine::ui::RawImage>();
    auto* videoPlayer = video->AddComponent<engine::services::VideoPlayer>();
    // Hidden until the view's Initialize meets a video ad and switches it on.
    video->SetActive(false);

    GameObject* close = GameObject::CreateWith<RectTransform>("Close", root->GetTransform());
    RectTransform* closeRect = RectOf(close);
    // Anchors and pivot all sit in the top-right corner, so the offset is a margin from that
    // corner. On a 1920 by 1080 parent the button spans 1800 to 1896 across and 960 to 1056 up.
    closeRect->SetAnchors({1, 1}, {1, 1});
    closeRect->SetPivot({1, 1});
    closeRect->SetAnchoredPosition({-24, -24});
    closeRect->SetSize({96, 96});
    close->AddComponent<engine::ui::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.9f});
    close->AddComponent<engine::ui::Button>();
    GameObject* label = Stretched("Label", close->GetTransform());
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText("X");
    text->SetFontSize(56);
    text->SetColor(engine::Color::White());
    text->SetAlignment(engine::world::TextAnchor::MiddleCenter);
    // The label covers the whole button, so it must let taps through to it.
    text->SetRaycastTarget(false);

    // Added last, when every part that Bind takes exists.
    auto* view = root->AddComponent<CrossPromoteInterstitialAdView>();
    view->Bind(image, videoRender, videoPlayer, close, tapArea);
    return root;
}

} // namespace

// A prefab already registered under either name is kept, so a game can supply its own layout by
// registering it first, and calling this twice changes nothing.
void CrossPromoteViewPrefabs::Register() {
    if (!engine::Prefab::Find(ViewManager)) {
        engine::Prefab::Register(engine::Prefab(ViewManager, BuildViewManager));
    }
    if (!engine::Prefab::Find(InterstitialView)) {
        engine::Prefab::Register(engine::Prefab(InterstitialView, BuildInterstitialView));
    }
}

} // namespace framework::modules::advertising
