/*
 * Builds the loading screens in code on two canvases: the screen at sorting order 10 and the bar
 * at 80, which puts the bar above it. Build makes the loader screen with its controller, finds or
 * builds the bar, then adds the splash and hands it the screen. The loader screen, its tap prompt,
 * its button and a new bar all leave here inactive, and other code turns them on. The parts are
 * handed over before the screen can be activated, because the controller's Start reads them.
 */
#include "game/ui/LoadingScreenPrefab.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/world/SpriteLibrary.h"
#include "framework/core/SceneLoader.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/LoadingSceneController.h"
#include "game/ui/SharedServicesPrefab.h"
#include "game/ui/SplashScreenFirst.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::Color;
using engine::GameObject;

namespace {

std::string Text(const char* key, const char* fallback) {
    return UiFactory::Localized(key, fallback);
}

// A null sprite leaves a plain coloured rectangle, which is how the bar's mask is made; with a
// sprite the colour is its tint, and white keeps the picture as it is.
engine::ui::Image* FullScreenImage(const char* name, engine::Transform* parent, const char* sprite,
                                   Color color) {
    GameObject* o = UiFactory::CreateStretched(name, parent);
    auto* image = o->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    if (sprite) {
        image->SetSprite(engine::world::SpriteLibrary::Get(sprite));
    }
    return image;
}

} // namespace

LoadingProgressBar* LoadingScreenPrefab::BuildProgressBar() {
    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("LoadingProgressBar", BarSortingOrder);
    engine::Transform* root = canvas->GetTransform();
    // Created before the logo and the slider, so that both come later among the root's children
    // and are drawn over it.
    GameObject* mask = FullScreenImage("Mask", root, nullptr, {0.05f, 0.06f, 0.09f, 1})->GetGameObject();
    mask->SetActive(false);
    engine::ui::Text* logo = UiFactory::CreateLabel("MainLogo", root, Text("loading_title", "Menagerie"), 110,
                                                    {1, 0.86f, 0.4f, 1});
    // The logo takes the full width and a band from 55 to 85 percent of the canvas height.
    UiFactory::RT(logo->GetGameObject())->SetAnchors({0, 0.55f}, {1, 0.85f});

    GameObject* track = UiFactory::CreateRect("Slider", root, {0.5f, 0}, {0.5f, 0}, {0, 140}, {1200, 36});
    track->AddComponent<engine::ui::Image>()->SetColor({0.18f, 0.2f, 0.26f, 1});
    auto* slider = track->AddComponent<engine::ui::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    slider->SetInteractable(false);
    // The fill starts with no width at the track's left edge and spans its full height. With the
    // pivot also on the left edge, a growing width extends to the right only.
    GameObject* fill = UiFactory::CreateRect("Fill", track->GetTransform(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    fill->AddComponent<engine::ui::Image>()->SetColor({0.33f, 0.78f, 0.45f, 1});
    UiFactory::RT(fill)->SetPivot({0, 0.5f});
    slider->SetFillRect(UiFactory::RT(fill));
    slider->SetValueWithoutNotify(0);
    engine::ui::Text* label =
        UiFactory::CreateLabel("Label", root, Text("loading_progress", "Loading..."), 36, Color::White());
    UiFactory::RT(label->GetGameObject())->SetAnchors({0, 0}, {1, 0});
    UiFactory::RT(label->GetGameObject())->SetSizeDelta({0, 60});
    // At 210 the label stands above the track, which is placed at 140 from the same bottom edge.
    UiFactory::RT(label->GetGameObject())->SetAnchoredPosition({0, 210});

    auto* bar = canvas->GetGameObject()->AddComponent<LoadingProgressBar>();
    bar->SetParts(slider, logo->GetGameObject(), mask);
    canvas->GetGameObject()->SetActive(false);
    return bar;
}

LoadingSceneController* LoadingScreenPrefab::Build(framework::core::SceneLoader* loader) {
    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("LoadingScreen", ScreenSortingOrder);
    engine::Transform* root = canvas->GetTransform();

    // The loader screen waits behind the splash.
    GameObject* screen = UiFactory::CreateStretched("LoaderScreen", root);
    FullScreenImage("Background", screen->GetTransform(), "loading_background", {1, 1, 1, 1});
    engine::ui::Text* tap = UiFactory::CreateLabel(
        "TapToPlay", screen->GetTransform(), Text("loading_tap_to_play", "Tap to play"), 56, Color::White());
    UiFactory::RT(tap->GetGameObject())->SetAnchors({0, 0.3f}, {1, 0.4f});
    // This is the group that the controller's FetchComplete looks up and fades.
    tap->GetGameObject()->AddComponent<engine::ui::CanvasGroup>();
    tap->GetGameObject()->SetActive(false);
    GameObject* proceed = UiFactory::CreateStretched("ProceedButton", screen->GetTransform());
    // Fully transparent, so the button can cover the whole screen without hiding the picture
    // behind it.
    proceed->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
    auto* proceedButton = proceed->AddComponent<engine::ui::Button>();
    // The button is off in two ways, not interactable and inactive, and FetchComplete has to undo
    // both.
    proceedButton->SetInteractable(false);
    proceed->SetActive(false);

    // The bar lives for the whole run: a later build of this screen uses the one still there.
    LoadingProgressBar* bar = SharedServicesPrefab::Reuse<LoadingProgressBar>();
    if (!bar) {
        bar = BuildProgressBar();
    }
    auto* controller = screen->AddComponent<LoadingSceneController>();
    controller->SetParts(loader, bar, tap->GetGameObject(), proceedButton);
    screen->SetActive(false);

    // Added to the root after the loader screen, so it is drawn in front of it.
    engine::ui::Image* splashImage = FullScreenImage("Splash", root, "splash", {0.55f, 0.62f, 0.85f, 1});
    auto* splash = splashImage->GetGameObject()->AddComponent<SplashScreenFirst>();
    splash->SetParts(screen, splashImage);
    return controller;
}

} // namespace game::ui
