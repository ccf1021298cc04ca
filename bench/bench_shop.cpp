// The shop phase without a server: a card dragged to and fro over a line-up of four pets (the ray casts, the
// slot highlight and the line-up making room, all in the frame they happen), and a reply of 50 effects
// applied in one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalServer.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/net/PlayerManager.h"
#include "game/net/UserModel.h"
#include "game/net/WireCodec.h"
#include "game/net/responses/SellPetModel.h"
#include "game/shop/DeckController.h"
#include "game/shop/GameManager.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopScenePrefab.h"
#include "game/shop/ShopViewController.h"
#include "game/shop/SlotContainer.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/SharedServicesPrefab.h"
#include "game/ui/ViewManagerPrefab.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;

// The one slot number fills both formation_slot and shop_slot, so the same shape serves the
// line-up and the shop cards.
json Pet(const std::string& id, const std::string& name, int slot) {
    return {{"id", id},
            {"name", name},
            {"image_url", ""},
            {"tier", 1},
            {"level", 1},
            {"tag", "RODENT"},
            {"exp", {{"current", 0}, {"max", 2}}},
            {"power", 2},
            {"health", 3},
            {"buying_price", 3},
            {"selling_price", 1},
            {"formation_slot", slot},
            {"shop_slot", slot},
            {"frozen", false}};
}

double Ms(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The "Gameplay" shop as the scene builds it, over the default scenario's run with four pets and five cards.
struct ShopScene {
    // Declared first and so destroyed last: the event system below is built on the app and has to
    // go before it.
    engine::App app;
    std::unique_ptr<engine::ui::EventSystem> events;
    std::shared_ptr<game::net::PlayerManager> players;
    game::shop::ShopScenePrefab::Scene shop;

    // The order matters: screen sizes are set before any UI is laid out, and the player and game
    // managers are registered before the prefabs that make up the shop are built.
    ShopScene() {
        engine::Log::SetStderrEnabled(false);
        engine::ui::Screen::SetSize(1920, 1080);
        engine::world::Screen::ResetState();
        engine::world::Screen::SetSize(1920, 1080);
        events = std::make_unique<engine::ui::EventSystem>(app);

        // Used only as a source of JSON: the scenario file is loaded, two of its states are read,
        // and the object is gone when the constructor ends.
        localserver::LocalServer scenario;
        scenario.LoadScenarioFile(localserver::LocalServer::DefaultScenarioPath());
        json player = scenario.State("/player");
        const char* names[] = {"Scootie", "Woofle Squire", "Lab Rat", "Meowing Sneak", "Eliz"};
        player["formation_pets"] = json::array();
        player["shop_pets"] = json::array();
        // The shop gets five cards but the line-up only four pets, in slots 0 to 3, which leaves
        // slot 4 empty for the line-up to shift into.
        for (int i = 0; i < 5; ++i) {
            if (i < 4) {
                player["formation_pets"].push_back(Pet("own-" + std::to_string(i), names[i], i));
            }
            player["shop_pets"].push_back(Pet("shop-" + std::to_string(i), "Burrow Boar", i));
        }
        json charms = scenario.State("/charms");
        // Takes the scenario's first two charms; at() throws if the file holds fewer, so the scene
        // cannot be built with charms missing.
        player["equipment_charms"] = json::array({charms.at(0), charms.at(1)});
        player["inventory"]["mana"] = 10;
        players = std::make_shared<game::net::PlayerManager>();
        // The edited JSON is turned back into text and decoded, so the player model comes through
        // the same codec as the reply in the second benchmark.
        auto user = game::net::WireCodec::Decode<game::net::UserModel>(player.dump());
        players->SetPlayerNetwork(*user);
        framework::core::ServiceLocator::Add<game::net::PlayerManager>(players, true, "default");
        framework::core::ServiceLocator::Add<game::shop::GameManager>(
            std::make_shared<game::shop::GameManager>(), true, "default");

        game::ui::SharedServicesPrefab::BuildAudioManager();
        engine::GameObject::Create("PoolingManager")->AddComponent<game::ui::PoolingManager>();
        game::battle::BattleBoardPrefab::Board board = game::battle::BattleBoardPrefab::Build();
        game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();
        shop = game::shop::ShopScenePrefab::BuildOnBoard(board, views);
        // About sixty frames pass before anything is measured, so the work of the scene's first
        // second stays out of the figures.
        Run(1.0);
    }
    // The body runs before the members are destroyed, so the registry lets go of its services
    // while the app still exists.
    ~ShopScene() { framework::core::ServiceLocator::Clear(); }

    // Advances simulated time in whole frames: 1.5 seconds is about ninety ticks, and zero or less
    // is none.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            app.Tick(kFrame);
        }
    }
    // One frame with the pointer moved to the point, timed.
    double Frame(Vector2 pointer) {
        // Queued before the clock starts, so the time returned is that of the tick alone.
        engine::ui::Input::PushPointerMove(pointer);
        auto start = Clock::now();
        app.Tick(kFrame);
        return Ms(start);
    }
    // Slots stand in the world, so their position goes through the main camera; the cards below
    // are UI and go through their canvas instead. Both end as screen points that can be fed to the
    // pointer.
    Vector2 SlotPoint(int index) const {
        Vector3 s = engine::world::Camera::Main()->WorldToScreenPoint(
            shop.lineUp->GetSlot(index)->GetTransform()->Position());
        return {s.x, s.y};
    }
    Vector2 CardPoint(int index) const {
        engine::GameObject* card = shop.deck->LstCards().at(index)->GetGameObject();
        auto* rt = static_cast<engine::ui::RectTransform*>(card->GetTransform());
        Vector3 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 are opposite, so half their sum is the middle of the card: (100, 50) and
        // (300, 250) give (200, 150).
        return card->GetComponentInParent<engine::ui::Canvas>()->RootCanvas()->WorldToScreen((c[0] + c[2]) *
                                                                                             0.5f);
    }
};

// Frames of a card held over the line-up: it crosses from slot to slot, stays over each for a few frames, and
// every arrival over a pet makes room for it (one pet or several shift by a slot).
void BM_ShopDragFrame(benchmark::State& state) {
    ShopScene scene;
    Vector2 card = scene.CardPoint(0);
    engine::ui::Input::PushPointerDown(card);
    // The press gets a frame of its own before the pointer moves, so that press and movement are
    // not handled in one tick.
    scene.app.Tick(kFrame);
    // Ten even steps from the card to slot 0, the last landing exactly on it: from x = 200 to x =
    // 700 the pointer passes 250, 300 and so on.
    for (int i = 1; i <= 10; ++i) {
        scene.Frame(Vector2::Lerp(card, scene.SlotPoint(0), i / 10.0f));
    }
    // Without a drag the loop would time a pointer moving over an idle shop, so the run ends with
    // an error instead.
    if (!scene.shop.deck->LstCards().at(0)->IsDragging()) {
        state.SkipWithError("the card did not start its drag");
        return;
    }
    // There and back without repeating the ends, so that each move, including the wrap from the
    // last entry to the first, goes to a neighbouring slot.
    const int route[] = {0, 1, 2, 3, 4, 3, 2, 1};
    double total = 0, worst = 0, roomTotal = 0, roomWorst = 0;
    long long frames = 0, roomFrames = 0;
    int step = 0;
    std::vector<double> times;
    for (auto _ : state) {
        // Eight frames over each slot, the first of them moving there.
        int slot = route[(step / 8) % 8];
        // The offset of 0 to 7 pixels keeps the pointer moving while it stays over a slot. Step 19
        // gives route[2], slot 2, shifted by 3 pixels.
        Vector2 point = scene.SlotPoint(slot) + Vector2{static_cast<float>(step % 8), 0};
        // Held by value so that it can be compared with the line-up after the frame. Both reads
        // lie outside the time Frame returns, though inside the benchmark's own, which is why the
        // counters are built from ms.
        auto before = scene.shop.lineUp->GetCurrentFormations();
        double ms = scene.Frame(point);
        bool madeRoom = scene.shop.lineUp->GetCurrentFormations() != before;
        total += ms;
        worst = std::max(worst, ms);
        times.push_back(ms);
        ++frames;
        if (madeRoom) {
            roomTotal += ms;
            roomWorst = std::max(roomWorst, ms);
            ++roomFrames;
        }
        ++step;
    }
    // The card is let go 400 pixels away from the last slot, and the tick after it delivers the
    // release, so the scene is not torn down in the middle of a drag.
    engine::ui::Input::PushPointerUp(scene.SlotPoint(4) + Vector2{0, 400});
    scene.app.Tick(kFrame);
    state.counters["mean_frame_ms"] = total / static_cast<double>(frames);
    state.counters["worst_frame_ms"] = worst;
    // The worst frames of a shared machine are mostly the scheduler's; the 99th percentile is the drag's.
    std::sort(times.begin(), times.end());
    // With 4,000 sorted times this is index 3960, which leaves 39 slower frames above it.
    state.counters["p99_frame_ms"] = times[times.size() * 99 / 100];
    state.counters["make_room_frames"] = static_cast<double>(roomFrames);
    // If no frame made room the mean is reported as 0 rather than dividing by zero.
    state.counters["mean_make_room_frame_ms"] = roomFrames ? roomTotal / static_cast<double>(roomFrames) : 0;
    state.counters["worst_make_room_frame_ms"] = roomWorst;
}
// The count is fixed so that the percentile always rests on the same number of samples. One round
// of the route takes 8 * 8 = 64 frames, so this is 62.5 rounds.
BENCHMARK(BM_ShopDragFrame)->Iterations(4000)->Unit(benchmark::kMicrosecond);

// A purchase reply of 50 effects of every kind the shop plays itself or hands to the battle's dispatcher,
// decoded and dispatched in one frame; then the frame that starts their animations.
std::string Reply() {
    json effects = json::array();
    // The ids have to match the own-0 to own-3 pets that ShopScene puts in the line-up.
    auto member = [](int slot) {
        return json{{"pet_id", "own-" + std::to_string(slot)},
                    {"team_index", 0},
                    {"formation_order", slot},
                    {"remaining_health", 9},
                    {"remaining_power", 8},
                    {"received_amount", 1}};
    };
    // Each case adds exactly one effect, so the loop ends after fifty passes with ten effects of
    // each of the five kinds.
    for (int i = 0; effects.size() < 50; ++i) {
        int slot = i % 4;
        json charm = {
            {"pet_id", i % 2 ? "charm-clover" : "charm-shell"}, {"team_index", 3}, {"activated", true}};
        switch (i % 5) {
        case 0:
            effects.push_back(
                {{"action_type", "ReceiveMana"}, {"sender", member(slot)}, {"recipients", json::array()}});
            break;
        // The recipients are the next two slots, wrapping round, so the sender is never among
        // them: i = 6 sends from slot 2 to slots 3 and 0.
        case 1:
            effects.push_back(
                {{"action_type", "BuffStat"},
                 {"sender", member(slot)},
                 {"recipients", json::array({member((slot + 1) % 4), member((slot + 2) % 4)})}});
            break;
        // The recipient here carries prices instead of a pet. The nested braces give an array with
        // one object in it, since a list of name and value pairs is read as an object.
        case 2:
            effects.push_back({{"action_type", "ReduceShopCost"},
                               {"sender", charm},
                               {"recipients", json::array({{{"roll_cost", 1}, {"tier_up_cost", 4}}})}});
            break;
        case 3:
            effects.push_back({{"action_type", "UpdateCharge"},
                               {"sender", charm},
                               {"recipients", json::array({{{"current_charge", 1}, {"max_charge", 3}}})}});
            break;
        // A kind meant to be unknown; the log line it causes is the one error the sink below
        // leaves out of its count.
        default:
            effects.push_back({{"action_type", "Mystery"},
                               {"sender", member(slot)},
                               {"recipients", json::array({member((slot + 1) % 4)})}});
            break;
        }
    }
    return json{{"mana", 7}, {"effects", effects}}.dump();
}

void BM_ShopApplyReply50Effects(benchmark::State& state) {
    ShopScene scene;
    const std::string reply = Reply();
    // Anything but the unknown kind's line would mean an effect that did not play.
    int errors = 0;
    // The sink writes to the local errors counter by reference, so it has to be removed before
    // this function returns.
    int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
        bool failed = entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception;
        errors += failed && entry.message != "Not found action type = Mystery";
    });
    double decode = 0, dispatch = 0, frame = 0, worstApply = 0;
    long long replies = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto model = game::net::WireCodec::Decode<game::net::SellPetModel>(reply);
        double decoded = Ms(start);
        auto dispatchStart = Clock::now();
        // Called directly with the decoded effects, so no request or purchase is part of the
        // measured time.
        scene.shop.shop->PlayEffects(model->Effects);
        double dispatched = Ms(dispatchStart);
        // The frame that follows is timed separately and reported as first_frame_ms; apply_ms is
        // decoding and dispatching only.
        auto frameStart = Clock::now();
        scene.app.Tick(kFrame);
        frame += Ms(frameStart);
        decode += decoded;
        dispatch += dispatched;
        worstApply = std::max(worstApply, decoded + dispatched);
        ++replies;
        state.PauseTiming();
        scene.Run(1.5); // the sprites and shakes end and go back to their pools
        state.ResumeTiming();
    }
    state.counters["decode_ms"] = decode / static_cast<double>(replies);
    state.counters["dispatch_ms"] = dispatch / static_cast<double>(replies);
    state.counters["apply_ms"] = (decode + dispatch) / static_cast<double>(replies);
    state.counters["worst_apply_ms"] = worstApply;
    state.counters["first_frame_ms"] = frame / static_cast<double>(replies);
    state.counters["errors"] = errors;
    engine::Log::RemoveSink(sink);
}
// Each pass also runs about ninety untimed frames. The framework picks its own count from the
// timed part alone, so the fixed fifty keeps the whole run short.
BENCHMARK(BM_ShopApplyReply50Effects)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
