#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/Screen.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform* RT(GameObject* o) {
    return static_cast<RectTransform*>(o->GetTransform());
}

// 500 buttons (an image and a label each) in a grid over the whole 1920x1080 screen, 200 of them
// under endless tweens; each frame the pointer moves, so the hit test and hover run too. The
// turned variant spins 25 icons about their centres, turns 25 cards about the vertical axis (50 of
// the 200 tweens) and plays four UI particle bursts among the buttons.
struct UiScene {
    App app;
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<render::Renderer> renderer;
    std::vector<Image*> images;
    int clicks = 0;
    int frame = 0;

    explicit UiScene(bool turned) {
        Log::SetStderrEnabled(false);
        world::Screen::ResetState();
        events = std::make_unique<EventSystem>(app);
        renderer = render::Renderer::CreateOffscreen(1920, 1080);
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
        for (int i = 0; i < 500; ++i) {
            auto* b =
                GameObject::CreateWith<RectTransform>("Button" + std::to_string(i), grid->GetTransform());
            auto* image = b->AddComponent<Image>();
            images.push_back(image);
            image->SetColor({0.2f + (i % 7) * 0.1f, 0.4f, 0.8f - (i % 5) * 0.1f, 1});
            b->AddComponent<Button>()->OnClick().Subscribe([this] { ++clicks; });
            auto* label = GameObject::CreateWith<RectTransform>("Label", b->GetTransform());
            RT(label)->SetAnchors({0, 0}, {1, 1});
            RT(label)->SetSizeDelta({0, 0});
            auto* text = label->AddComponent<Text>();
            text->SetText("B" + std::to_string(i));
            text->SetFontSize(22);
            text->SetColor(Color::White());
            text->SetAlignment(world::TextAnchor::MiddleCenter);
            text->SetRaycastTarget(false);
            if (i >= 200) {
                continue;
            }
            float seconds = 1.0f + (i % 10) * 0.1f;
            if (turned && i % 4 == 0) {
                // Every fourth: a card turning about the vertical axis or an icon spinning.
                Vector3 end = i % 8 == 0 ? Vector3(0, 180, 0) : Vector3(0, 0, 90);
                tween::LocalRotate(b->GetTransform(), end, seconds).SetLoops(-1, tween::LoopType::Yoyo);
            } else {
                tween::Fade(image, 0.3f, seconds).SetLoops(-1, tween::LoopType::Yoyo);
            }
        }
        if (turned) {
            for (int i = 0; i < 4; ++i) {
                auto* burst = GameObject::CreateWith<RectTransform>("Burst" + std::to_string(i),
                                                                    canvasObject->GetTransform());
                RT(burst)->SetAnchoredPosition({-600.0f + 400 * i, 0});
                auto* p = burst->AddComponent<world::ParticleEffect>();
                p->SetLooping(true);
                p->SetCount(24);
                p->SetSpeed(120);
                p->SetParticleSize(12);
            }
        }
        app.Tick(1.0 / 60);
        app.Tick(1.0 / 60);
    }

    void MovePointer() {
        float x = static_cast<float>(40 + (frame * 37) % 1840),
              y = static_cast<float>(40 + (frame * 23) % 1000);
        Input::PushPointerMove({x, y});
        ++frame;
    }
};

void Report(benchmark::State& state) {
    state.counters["widgets"] = 500;
    state.counters["tweens"] = 200;
}

// The whole frame: input and hit test, updates, tweens, layout and drawing.
void BM_UiFrame500Widgets(benchmark::State& state) {
    UiScene scene(state.range(0) != 0);
    scene.renderer->Attach(scene.app);
    for (auto _ : state) {
        scene.MovePointer();
        scene.app.Tick(1.0 / 60);
    }
    benchmark::DoNotOptimize(scene.clicks);
    Report(state);
}

// Everything but the drawing: layout, hit test and hover, component updates and tweens.
void BM_UiFrameWithoutDrawing(benchmark::State& state) {
    UiScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.MovePointer();
        scene.app.Tick(1.0 / 60);
    }
    Report(state);
}

// The layout pass alone: nothing changed (steady screens), and one button resized each frame
// (the grid puts it back).
void BM_UiLayout(benchmark::State& state) {
    UiScene scene(false);
    bool change = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        if (change) {
            RT(scene.images[static_cast<size_t>(i++ % 500)]->GetGameObject())->SetSizeDelta({10, 10});
        }
        UiTree::UpdateLayout();
    }
    Report(state);
}

// One hit test at a moving point.
void BM_UiHitTest(benchmark::State& state) {
    UiScene scene(state.range(0) != 0);
    GameObject* hit = nullptr;
    for (auto _ : state) {
        float x = static_cast<float>(40 + (scene.frame * 37) % 1840),
              y = static_cast<float>(40 + (scene.frame * 23) % 1000);
        ++scene.frame;
        hit = scene.events->RaycastUI({x, y});
        benchmark::DoNotOptimize(hit);
    }
    Report(state);
}

// The tweens' update alone.
void BM_UiTweens(benchmark::State& state) {
    UiScene scene(state.range(0) != 0);
    for (auto _ : state) {
        tween::TweenManager::Update(1.0f / 60, 1.0f / 60);
    }
    Report(state);
}

// Drawing alone (its layout pass finds nothing to do).
void BM_UiDraw(benchmark::State& state) {
    UiScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.renderer->RenderFrame();
    }
    Report(state);
}

// Argument 0: the plain scene; 1: with turned cards, spinning icons and UI particles.
BENCHMARK(BM_UiFrame500Widgets)
    ->ArgName("turned")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UiFrameWithoutDrawing)
    ->ArgName("turned")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UiLayout)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiHitTest)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiTweens)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiDraw)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
