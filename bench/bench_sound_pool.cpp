/*
 * Times one SoundManager update over 64 playing controllers, once with effects ending before each
 * update and once with nothing ending. Each benchmark builds its own App, a clip table in memory
 * and a pool, and gives pool and table to the manager before Initialize. PlayLoop then fills the
 * pool with music. In the first benchmark an untimed step tops the pool up and stops the effects,
 * so the clock sees just the update that takes them back.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/modules/sound/SoundDatabase.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/modules/sound/SoundPool.h"

namespace {

using namespace framework::modules::sound;

// The sound manager's frame update with 64 controllers: half of them playing music that goes on, a
// quarter paused, a quarter effects that end and are taken back.
void BM_SoundPoolFrameUpdate(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::App app;
    auto table = std::make_shared<SoundDatabase>();
    auto add = [&](const std::string& id, double seconds) {
        auto record = std::make_shared<SoundData>();
        record->id = id;
        record->audioClip = std::make_shared<engine::audio::AudioClip>(id, seconds);
        table->AddRecord(record);
    };
    add("music", 600);
    // The App is never ticked here, so these 0.01 seconds do not run out through the tick; the
    // Stop call in the loop ends an effect.
    add("effect", 0.01);
    auto* manager = engine::GameObject::Create("[SoundManager]")->AddComponent<SoundManager>();
    auto pool = std::make_shared<SoundPool>();
    manager->SetSoundPool(pool);
    manager->SetSoundDatabase(table);
    manager->Initialize();
    // 48 loops, 16 of them paused below, leave 16 of the 64 places for effects.
    for (int i = 0; i < 48; ++i) {
        manager->PlayLoop("music");
    }
    for (int i = 0; i < 16; ++i) {
        pool->GetPlayingSoundControllers()[static_cast<size_t>(i)]->Pause();
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The first pass adds 64 - 48 = 16 effects, later passes as many as the last update took
        // back. The loop ends only because PlayOnce lengthens the playing list.
        while (pool->GetPlayingSoundControllers().size() < 64) {
            manager->PlayOnce("effect");
        }
        for (ISoundController* controller : pool->GetPlayingSoundControllers()) {
            if (controller->SoundId() == "effect") {
                controller->AudioSource()->Stop(); // ended: the update takes it back
            }
        }
        state.ResumeTiming();
        manager->Update();
    }
    // The last update has moved its ended effects out of the playing list, so the free ones are
    // added to get the pool's whole size.
    state.counters["controllers"] = static_cast<double>(pool->GetPlayingSoundControllers().size() +
                                                        pool->GetFreeSoundControllers().size());
}
BENCHMARK(BM_SoundPoolFrameUpdate)->Unit(benchmark::kMicrosecond);

// The same frame when nothing has ended: every controller stays.
void BM_SoundPoolFrameUpdateSteady(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::App app;
    auto table = std::make_shared<SoundDatabase>();
    auto record = std::make_shared<SoundData>();
    record->id = "music";
    record->audioClip = std::make_shared<engine::audio::AudioClip>("music", 600.0);
    table->AddRecord(record);
    auto* manager = engine::GameObject::Create("[SoundManager]")->AddComponent<SoundManager>();
    auto pool = std::make_shared<SoundPool>();
    manager->SetSoundPool(pool);
    manager->SetSoundDatabase(table);
    manager->Initialize();
    for (int i = 0; i < 64; ++i) {
        manager->PlayLoop("music");
    }
    for (auto _ : state) {
        manager->Update();
    }
    state.counters["controllers"] = static_cast<double>(pool->GetPlayingSoundControllers().size());
}
BENCHMARK(BM_SoundPoolFrameUpdateSteady)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
