/*
 * Measures what 200 objects with endless tweens cost per frame, first through TweenManager::Update
 * alone and then through a whole App tick. Both benchmarks call Populate for the same mix and tick
 * once before timing, so the first tick's work is not counted. The tweens write to the Transform
 * or the Fade of their own object, and since they loop without end the load does not run down
 * however many iterations are run.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Plain target for the value tweens, which reach its fields through getter and setter lambdas.
struct Fade : Component {
    float alpha = 1;
    Color color;
};

// 200 endless tweens of mixed kinds, as a busy battle or shop screen has them.
void Populate(std::vector<Fade*>& faders) {
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("t" + std::to_string(i));
        Transform* t = go->GetTransform();
        auto* f = go->AddComponent<Fade>();
        faders.push_back(f);
        // Durations run from 0.5 to 1.1 in steps of 0.1, so the loops do not all turn in the same
        // frame: i = 9 gives 9 % 7 = 2 and 0.7.
        float d = 0.5f + (i % 7) * 0.1f;
        // Eight kinds over 200 objects make 25 of each.
        switch (i % 8) {
        case 0:
            Move(t, {5, 3, 0}, d).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Scale(t, 1.5f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
            break;
        case 2:
            ShakePosition(t, d * 1000, Vector3(0.2f, 0.2f, 0), 100, 0).SetLoops(-1);
            break;
        case 3:
            LocalJump(t, {2, 0, 0}, 1, 2, d).SetEase(Ease::Flash).SetLoops(-1, LoopType::Yoyo);
            break;
        case 4:
            LocalPath(t, {{0, 1.5f, 0}, {1, 0, 0}, {2, 1, 0}}, d).SetLoops(-1, LoopType::Yoyo);
            break;
        case 5:
            To(
                f, [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, 0, d)
                .SetLoops(-1, LoopType::Yoyo);
            break;
        case 6:
            To(
                f, [f] { return f->color; }, [f](Color c) { f->color = c; }, Color(1, 0, 0, 0.5f), d)
                .SetLoops(-1, LoopType::Yoyo);
            break;
        case 7: {
            Sequence s = Sequence::Create();
            // The fade is joined to the move, so both run together; the callback then puts alpha
            // back to 1 before the punch, and the next round fades from full again.
            s.Append(LocalMoveX(t, 2, d))
                .Join(To(
                    f, [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, 0, d))
                .AppendCallback([f] { f->alpha = 1; })
                .Append(PunchScale(t, {0.3f, 0.3f, 0}, d))
                .SetLoops(-1);
            break;
        }
        }
    }
}

void BM_Tweens200PerFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    App app;
    std::vector<Fade*> faders;
    Populate(faders);
    app.Tick(1.0 / 60);
    for (auto _ : state) {
        TweenManager::Update(1.0f / 60, 1.0f / 60);
        // Reads a tweened object's value so that the compiler has to treat the result as used.
        benchmark::DoNotOptimize(faders.front()->alpha);
    }
    state.counters["tweens"] = TweenManager::ActiveCount();
    // The count comes from the manager instead of a fixed 200, so the rate stays right if Populate
    // changes.
    state.SetItemsProcessed(state.iterations() * TweenManager::ActiveCount());
}
BENCHMARK(BM_Tweens200PerFrame)->Unit(benchmark::kMicrosecond);

// The same through the whole tick, as the app runs it.
void BM_Tweens200Tick(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    App app;
    std::vector<Fade*> faders;
    Populate(faders);
    app.Tick(1.0 / 60);
    for (auto _ : state) {
        app.Tick(1.0 / 60);
    }
}
BENCHMARK(BM_Tweens200Tick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
