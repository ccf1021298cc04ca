#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform* RT(GameObject* o) {
    return static_cast<RectTransform*>(o->GetTransform());
}

// 500 buttons (an image and a label each) in a grid over the whole 1920x1080 screen, 200 of them
// under endless tweens; each frame the pointer moves, so the hit test and hover run too.
void BM_UiFrame500Widgets(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    App app;
    world::Screen::ResetState();
    EventSystem events(app);
    auto renderer = render::Renderer::CreateOffscreen(1920, 1080);
    renderer->Attach(app);
    GameObject::Create("Camera")->AddComponent<world::Camera>();

    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    auto* grid = GameObject::CreateWith<RectTransform>("Grid", canvasObject->GetTransform());
    RT(grid)->SetAnchors({0, 0}, {1, 1});
    RT(grid)->SetSizeDelta({0, 0});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({70, 48});
    layout->SetSpacing({6, 6});
    layout->SetPadding({10, 10, 10, 10});
    layout->SetConstraint(GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(25);
    int clicks = 0;
    for (int i = 0; i < 500; ++i) {
        auto* b = GameObject::CreateWith<RectTransform>("Button" + std::to_string(i), grid->GetTransform());
        auto* image = b->AddComponent<Image>();
        image->SetColor({0.2f + (i % 7) * 0.1f, 0.4f, 0.8f - (i % 5) * 0.1f, 1});
        b->AddComponent<Button>()->OnClick().Subscribe([&clicks] { ++clicks; });
        auto* label = GameObject::CreateWith<RectTransform>("Label", b->GetTransform());
        RT(label)->SetAnchors({0, 0}, {1, 1});
        RT(label)->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText("B" + std::to_string(i));
        text->SetFontSize(22);
        text->SetColor(Color::White());
        text->SetAlignment(world::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        if (i < 200) {
            Image* target = image;
            tween::To(
                image, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, 0.3f,
                1.0f + (i % 10) * 0.1f)
                .SetLoops(-1, tween::LoopType::Yoyo);
        }
    }
    app.Tick(1.0 / 60);
    app.Tick(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        float x = static_cast<float>(40 + (frame * 37) % 1840),
              y = static_cast<float>(40 + (frame * 23) % 1000);
        Input::PushPointerMove({x, y});
        app.Tick(1.0 / 60);
        ++frame;
    }
    benchmark::DoNotOptimize(clicks);
    state.counters["widgets"] = 500;
    state.counters["tweens"] = 200;
}

BENCHMARK(BM_UiFrame500Widgets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
