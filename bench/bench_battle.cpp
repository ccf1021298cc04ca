// A 300-turn fight of ten figures played at the fast speed without drawing: the time of every tick while it
// plays, and the engine objects made per action once the effect pools are warm. And the battle screen over
// the board as a player sees it, drawn offscreen at 1920x1080: the time of a frame (tick and drawing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/world/Screen.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleScreensPrefab.h"
#include "game/battle/BattleViewController.h"
#include "game/net/FightModel.h"
#include "game/net/WireCodec.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/SharedServicesPrefab.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace {

using nlohmann::json;

// Counts the closing EndRound as well. Fight must produce exactly this many turns, because
// objects_per_action divides by it.
constexpr int kTurns = 300;
// The game time given to each tick, in seconds. It is fixed, so a fight plays out the same however
// long the machine takes over a tick.
constexpr double kFrame = 1.0 / 60;

// One figure as the fight's JSON describes it. The tier follows the slot, so slots 0 to 4 get
// tiers 1, 2, 3, 1, 2.
json Pet(const std::string& id, int slot, const char* tag) {
    return {{"id", id},
            {"name", id},
            {"tag", tag},
            {"tier", 1 + slot % 3},
            {"level", 1},
            {"exp", {{"current", 1}, {"max", 3}}},
            {"power", 3},
            {"health", 50},
            {"formation_slot", slot}};
}
// One participant in a turn. The id has to match those Fight gives the figures: team 0, slot 3 is
// "own-3". The fields in extra are merged last, so they add to the defaults or replace them.
json Member(int team, int slot, int health, json extra = json::object()) {
    json m = {{"pet_id", (team == 0 ? "own-" : "foe-") + std::to_string(slot)},
              {"team_index", team},
              {"formation_order", slot},
              {"remaining_health", health},
              {"remaining_power", 3}};
    m.update(extra);
    return m;
}

// Every kind of action that makes no figure of its own, in turn, with nobody dying.
std::string Fight() {
    static const char* tags[] = {"dog", "cat", "rat", "monkey", "pig"};
    json own = json::array(), foe = json::array();
    // Own figures each carry a tag; of the foes, slots 1 and 3 are lions and the others have an
    // empty tag.
    for (int i = 0; i < 5; ++i) {
        own.push_back(Pet("own-" + std::to_string(i), i, tags[i]));
        foe.push_back(Pet("foe-" + std::to_string(i), i, i % 2 ? "lion" : ""));
    }
    json turns = json::array();
    // Ten steps make eleven turns, since case 0 adds two. After 270 steps there are 297 turns, and
    // step 270 brings them to 299, where the loop stops; EndRound makes 300. Check this sum when
    // changing kTurns: with 299 the last pair would overshoot by one.
    for (int t = 0; turns.size() < kTurns - 1; ++t) {
        // The two slots always differ, and health runs from 50 down to 31 and then starts again,
        // so nobody gets near zero. Step 13, for instance, has a = 3, b = 0 and health 37.
        int a = t % 5, b = (t + 2) % 5, health = 50 - t % 20;
        json hit = {{"damage_taken", 1}};
        switch (t % 10) {
        case 0:
            turns.push_back({{"action_type", "PreAttack"},
                             {"sender", Member(0, a, health)},
                             {"recipients", {Member(1, b, health)}}});
            turns.push_back({{"action_type", "Attack"},
                             {"sender", Member(0, a, health, hit)},
                             {"recipients", {Member(1, b, health, hit)}}});
            break;
        case 1:
            turns.push_back(
                {{"action_type", "Dmg"},
                 {"sender", Member(1, a, health)},
                 {"recipients",
                  {Member(0, 0, health, hit), Member(0, 2, health, hit), Member(0, 4, health, hit)}}});
            break;
        case 2:
            turns.push_back(
                {{"action_type", "Status"},
                 {"sender", Member(1, a, health)},
                 {"recipients", {Member(0, b, health, {{"status", "poisoned"}, {"is_affected", true}})}}});
            break;
        case 3:
            turns.push_back(
                {{"action_type", "Status"},
                 {"recipients",
                  {Member(0, b, health,
                          {{"status", "poisoned"}, {"is_affected", true}, {"damage_taken", 1}})}}});
            break;
        // The braces give the array a scope of its own; without them the later case labels would
        // jump past its initialization, which does not compile.
        case 4: {
            json all = json::array();
            for (int i = 0; i < 5; ++i) {
                all.push_back(Member(0, i, health, {{"buffed_health", 1}}));
            }
            turns.push_back(
                {{"action_type", "BuffStat"}, {"sender", Member(0, a, health)}, {"recipients", all}});
            break;
        }
        case 5:
            turns.push_back({{"action_type", "SneakAttack"},
                             {"sender", Member(1, a, health)},
                             {"recipients", {Member(0, b, health, hit)}}});
            break;
        case 6:
            turns.push_back(
                {{"action_type", "DualStrike"},
                 {"sender", Member(0, a, health, {{"damage_taken", 2}, {"can_dual_strike", true}})},
                 {"recipients", {Member(1, b, health, {{"damage_taken", 4}})}}});
            break;
        case 7:
            turns.push_back({{"action_type", "Move"},
                             {"sender", Member(1, a, health)},
                             {"recipients", {Member(1, a, health), Member(1, b, health)}}});
            break;
        case 8:
            turns.push_back({{"action_type", "SweepDeath"},
                             {"recipients", {Member(0, a, health), Member(1, b, health)}}});
            break;
        // Reached when t ends in 9. The flag is true at steps 9 and 29 and false at 19 and 39, so
        // the shield status alternates between affected and not affected.
        default:
            turns.push_back({{"action_type", "Status"},
                             {"sender", Member(0, a, health)},
                             {"recipients",
                              {Member(1, b, health, {{"status", "shield"}, {"is_affected", t % 20 == 9}})}}});
            break;
        }
    }
    turns.push_back({{"action_type", "EndRound"}, {"recipients", json::array()}});
    json fight = {{"player", {{"formation_pets", own}}},
                  {"opponent", {{"formation_pets", foe}}},
                  {"battle", {{"result", "VICTORY"}, {"turns", turns}}}};
    return fight.dump();
}

// Reads the engine's object counter by making a throwaway object and returning its id. This relies
// on ids being handed out one after another, and each call uses one up.
uint64_t NextObjectId() {
    engine::Object probe;
    return probe.InstanceId();
}

// Plays the same fight four times in one App: once to warm up, then three measured runs. The
// counters come from the clock around each tick and not from the benchmark's own time, which also
// includes the set-up and settling of every fight.
void BM_BattlePlayback(benchmark::State& state) {
    // Keeps log output from slowing the ticks; errors are counted by the sink below instead.
    engine::Log::SetStderrEnabled(false);
    auto fight = game::net::WireCodec::Decode<game::net::FightModel>(Fight());
    engine::App app;
    game::ui::SharedServicesPrefab::BuildAudioManager();
    engine::GameObject::Create("PoolingManager")->AddComponent<game::ui::PoolingManager>();
    game::ui::ViewManagerPrefab::Build();
    game::battle::BattleManager* battle = game::battle::BattleBoardPrefab::Build().battle;
    app.Tick(kFrame);
    battle->SetFastSpeed(true);
    battle->SetAutoPlay(true);

    int turnsPlayed = 0;
    // Plays one fight; the ticks while it plays and the objects made from its first action to its end.
    auto play = [&](double& total, double& worst, long long& ticks, uint64_t& made) {
        battle->InitBattleData(fight);
        uint64_t firstAction = 0;
        while (!battle->IsEndBattle()) {
            auto start = std::chrono::steady_clock::now();
            app.Tick(kFrame);
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            total += seconds;
            worst = std::max(worst, seconds);
            ++ticks;
            // Marks the counter after the first tick in which a turn has begun, so objects made
            // while the fight is set up and the figures walk in are not counted.
            if (!firstAction && battle->TurnNumber() > 0) {
                firstAction = NextObjectId();
            }
        }
        // Three seconds of game time. These ticks stay out of total, worst and ticks, but objects
        // made in them do count towards made.
        for (int i = 0; i < 180; ++i) { // the last hops and numbers
            app.Tick(kFrame);
        }
        // The extra one is the second probe itself: with a first id of 100 and seven objects made
        // since, the next probe gets 108, and 108 - 100 - 1 = 7.
        made = NextObjectId() - firstAction - 1;
        turnsPlayed = battle->TurnNumber();
        battle->ResetBattleData();
        app.Tick(kFrame);
    };
    // Anything the playback reports (a skipped or failed action) would make the figures meaningless.
    int errors = 0;
    // Added after the scene is built, so it counts errors from the fights, the warm-up included,
    // and none from the set-up.
    int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
        errors += entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception;
    });
    double total = 0, worst = 0;
    long long ticks = 0;
    uint64_t made = 0;
    play(total, worst, ticks, made); // warms the pools
    // Drops the warm-up's times. The object count needs no reset, because play assigns it afresh;
    // after the loop it holds the last fight's number.
    total = worst = 0;
    ticks = 0;
    for (auto _ : state) {
        play(total, worst, ticks, made);
    }
    state.counters["mean_tick_ms"] = total / static_cast<double>(ticks) * 1000;
    state.counters["worst_tick_ms"] = worst * 1000;
    state.counters["ticks_per_fight"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    // From the last fight alone, unlike the tick figures, which cover all three: 600 objects would
    // give 2 per action.
    state.counters["objects_per_action"] = static_cast<double>(made) / kTurns;
    // Shows whether the fight ran its full length; a lower number than expected means the other
    // figures describe a shorter fight.
    state.counters["turns_played"] = turnsPlayed;
    state.counters["errors"] = errors;
    // The sink refers to the local error count, so it must go before this function returns.
    engine::Log::RemoveSink(sink);
    // Services are registered globally, so they are cleared here to keep the next benchmark in
    // this process from finding this one's.
    framework::core::ServiceLocator::Clear();
}
// A fixed count, since the library would otherwise choose one from the running time. Each
// iteration is a whole fight.
BENCHMARK(BM_BattlePlayback)->Iterations(3)->Unit(benchmark::kMillisecond);

// One frame of the battle screen while the fight plays at normal speed in auto-play, from the walk-in on:
// the tick, then the drawing of the board, the figures, their effects and the screen's controls into memory.
// The fight is set up again (untimed) when it ends.
void BM_BattleScreenFrameDrawn(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto fight = game::net::WireCodec::Decode<game::net::FightModel>(Fight());
    // The interface's screen size must match the offscreen renderer's below, so that the layout
    // fills the picture being timed.
    engine::ui::Screen::SetSize(1920, 1080);
    engine::world::Screen::ResetState();
    engine::App app;
    auto renderer = engine::render::Renderer::CreateOffscreen(1920, 1080);
    game::ui::SharedServicesPrefab::BuildAudioManager();
    engine::GameObject::Create("PoolingManager")->AddComponent<game::ui::PoolingManager>();
    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();
    game::battle::BattleBoardPrefab::Board board = game::battle::BattleBoardPrefab::Build();
    game::battle::BattleScreensPrefab::Build(views, board.battleArea);
    game::battle::BattleManager* battle = board.battle;
    app.Tick(kFrame);
    // Used for the first fight and for every restart. The battle gets its data before its view is
    // shown and reloaded.
    auto start = [&] {
        battle->InitBattleData(fight);
        views->ShowViewByName("battle_view");
        views->ReloadBattleView(false);
    };
    start();
    battle->SetAutoPlay(true);
    int errors = 0;
    int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
        errors += entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception;
    });
    double total = 0, worst = 0, drawing = 0;
    long long frames = 0;
    int fights = 1;
    for (auto _ : state) {
        // Three clock readings split the frame: the first to the second is the tick, the second to
        // the third the drawing. The mean tick time is therefore mean_frame_ms minus
        // mean_drawing_ms.
        auto begin = std::chrono::steady_clock::now();
        app.Tick(kFrame);
        auto ticked = std::chrono::steady_clock::now();
        renderer->RenderFrame();
        auto end = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(end - begin).count();
        drawing += std::chrono::duration<double>(end - ticked).count();
        total += seconds;
        worst = std::max(worst, seconds);
        ++frames;
        // Checked after the frame has been added up, so neither the pause nor the extra tick
        // reaches the counters. The timer is paused as well, which keeps the benchmark's own time
        // per iteration close to the mean frame.
        if (battle->IsEndBattle()) {
            state.PauseTiming();
            battle->ResetBattleData();
            app.Tick(kFrame);
            start();
            ++fights;
            state.ResumeTiming();
        }
    }
    state.counters["mean_frame_ms"] = total / static_cast<double>(frames) * 1000;
    state.counters["mean_drawing_ms"] = drawing / static_cast<double>(frames) * 1000;
    state.counters["worst_frame_ms"] = worst * 1000;
    // Belongs to the fight in progress when the loop ends, so it is small if that fight has only
    // just started; read it together with fights, which includes the unfinished one.
    state.counters["turns_played"] = battle->TurnNumber();
    state.counters["fights"] = fights;
    state.counters["errors"] = errors;
    engine::Log::RemoveSink(sink);
    framework::core::ServiceLocator::Clear();
}
// One iteration is one frame, so 1800 of them cover 30 seconds of game time. There is no warm-up,
// so worst_frame_ms also covers the frames in which effects are made for the first time.
BENCHMARK(BM_BattleScreenFrameDrawn)->Iterations(1800)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies the program's main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
