/*
 * Times the opening picture: a delayed call starts the fade, and the end of the fade activates the
 * loader object and hides this one.
 */
#include "game/ui/SplashScreenFirst.h"

#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"

namespace game::ui {

void SplashScreenFirst::Start() {
    // Binds the name to the method first, since Invoke refers to it by that name.
    BindInvoke("Fade", &SplashScreenFirst::Fade);
    Invoke("Fade", ShowSeconds);
}

void SplashScreenFirst::Fade() {
    engine::Ref<SplashScreenFirst> self(this);
    auto finish = [self] {
        // The component may be destroyed while the fade is still running.
        if (!self) {
            return;
        }
        if (auto* loader = self->_loaderController.Get()) {
            loader->SetActive(true);
        }
        self->GetGameObject()->SetActive(false);
    };
    engine::ui::Image* image = _mainImage.Get();
    // With no picture to fade, the loader comes up at once, after 1 s instead of 2.
    if (!image) {
        finish();
        return;
    }
    engine::tween::Fade(image, 0.0f, FadeSeconds).OnComplete(finish);
}

void SplashScreenFirst::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_loaderController", _loaderController);
    visitor.Field("_mainImage", _mainImage);
}

} // namespace game::ui
