#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/CameraCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb At(const world::Texture& t, int x, int y) { // origin top-left
    const uint8_t* p = &t.Pixels()[(static_cast<size_t>(y) * t.Width() + x) * 4];
    return {p[0], p[1], p[2]};
}

ui::Canvas* CanvasWithPanel(const char* name, Color color, float height) {
    auto* canvasObject = GameObject::CreateWith<ui::RectTransform>(name);
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    auto* panel = GameObject::CreateWith<ui::RectTransform>("Panel", canvasObject->GetTransform());
    auto* rt = static_cast<ui::RectTransform*>(panel->GetTransform());
    rt->SetAnchors({0, 0}, {1, 0}); // a strip along the bottom, as wide as the canvas
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, 0});
    panel->AddComponent<ui::Image>()->SetColor(color);
    return canvas;
}

TEST(CameraCaptureTest, DrawsTheMainCameraAtTheGivenSizeWithoutOverlaysAndRestoresTheScreen) {
    testing_support::TestApp app;
    world::Screen::SetSize(1920, 1080);
    auto* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<world::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor({0, 0, 0, 1});
    // A 2 x 2 blue square at the centre of the world.
    auto* square = GameObject::Create("Square");
    square->GetTransform()->SetLocalScale({2, 2, 1});
    square->AddComponent<world::SpriteRenderer>()->SetColor({0, 0, 1, 1});
    // A camera-space strip (the camera sees it) and an overlay covering everything (it does not).
    ui::Canvas* inCamera = CanvasWithPanel("CameraCanvas", {0, 1, 0, 1}, 4);
    inCamera->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
    inCamera->SetWorldCamera(camera);
    CanvasWithPanel("Overlay", {1, 0, 0, 1}, 10000);
    app.Step();

    std::string error;
    auto picture = render::CameraCapture::Capture(64, 32, &error);
    ASSERT_NE(picture, nullptr) << error;
    ASSERT_EQ(picture->Width(), 64);
    ASSERT_EQ(picture->Height(), 32);
    EXPECT_EQ(At(*picture, 32, 16), (Rgb{0, 0, 255}));
    // Ten world units tall in 32 pixels: the square spans about 6.4 pixels.
    EXPECT_EQ(At(*picture, 32, 12), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(*picture, 2, 30), (Rgb{0, 255, 0})); // the strip, laid out for 64 x 32
    EXPECT_EQ(At(*picture, 62, 30), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(*picture, 2, 2), (Rgb{0, 0, 0}));
    for (size_t i = 0; i < picture->Pixels().size(); i += 4) {
        ASSERT_EQ(picture->Pixels()[i + 3], 255); // opaque
        ASSERT_FALSE(picture->Pixels()[i] > 0) << "the overlay reached the picture at pixel " << i / 4;
    }
    EXPECT_EQ(world::Screen::Width(), 1920);
    EXPECT_EQ(world::Screen::Height(), 1080);

    // Sizes out of range and a scene without a camera give none, with a reason.
    for (auto [w, h] : {std::pair{0, 32}, {64, -1}, {100000, 10}}) {
        error.clear();
        EXPECT_EQ(render::CameraCapture::Capture(w, h, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    camera->SetEnabled(false);
    error.clear();
    EXPECT_EQ(render::CameraCapture::Capture(64, 32, &error), nullptr);
    EXPECT_EQ(error, "no camera to capture");
    EXPECT_EQ(world::Screen::Width(), 1920);
}

} // namespace
