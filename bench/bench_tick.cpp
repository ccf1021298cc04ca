/*
 * Measures one App tick with many components whose Update does next to nothing, and with many
 * routines that wait for the next frame. Each benchmark fills a new App and ticks it once before
 * the timed loop, so first-tick work stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

class EmptyUpdate : public engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// Never finishes: each resume runs once round the loop to the next wait, so the number of live
// routines stays constant.
engine::Routine WaitForever() {
    while (true) {
        co_await engine::NextFrame();
    }
}

void BM_TickComponents(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::App app;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("o")->AddComponent<EmptyUpdate>();
    }
    app.Tick(1.0 / 60);
    for (auto _ : state) {
        app.Tick(1.0 / 60);
    }
    // One item is one component in one tick: 500 iterations with 1000 components count as 500,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TickRoutines(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::App app;
    auto* owner = engine::GameObject::Create("owner")->AddComponent<EmptyUpdate>();
    for (int i = 0; i < state.range(0); ++i) {
        owner->StartRoutine(WaitForever());
    }
    app.Tick(1.0 / 60);
    for (auto _ : state) {
        app.Tick(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
