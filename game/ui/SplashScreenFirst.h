#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"

namespace game::ui {

// The first picture of the app: it stays 1 s, fades out over 1 s, then hands over to the loader screen.
class SplashScreenFirst : public engine::Component {
public:
    void SetParts(engine::GameObject* loaderController, engine::ui::Image* mainImage) {
        _loaderController = loaderController;
        _mainImage = mainImage;
    }

    void Start() override;
    void Reflect(engine::Visitor& visitor) override;

    static constexpr float ShowSeconds = 1;
    static constexpr float FadeSeconds = 1;

private:
    void Fade();

    engine::Ref<engine::GameObject> _loaderController;
    engine::Ref<engine::ui::Image> _mainImage;
};

MENAGERIE_TYPE(SplashScreenFirst, "game::ui::SplashScreenFirst", engine::Component)

} // namespace game::ui
