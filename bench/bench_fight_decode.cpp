// Decoding a fight reply of about 1 MB (some 2,000 turns) into the wire models, as the client does when the
// fight endpoint answers.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include "game/net/FightModel.h"
#include "game/net/RequestResult.h"
#include "game/net/WireCodec.h"

namespace {

// The reply is written as text directly, so that building it leaves no JSON tree behind in the measured peak.
std::string Member(int i, int team) {
    // The status and is_affected below test the same i % 11 == 0, so a member carries "poisoned"
    // exactly when it is marked affected: both hold for i = 22, neither for i = 23.
    std::string status = i % 11 == 0 ? "poisoned" : "";
    return "{\"pet_id\":\"pet-" + std::to_string(i % 10) + "\",\"formation_order\":" + std::to_string(i % 5) +
           ",\"damage_taken\":" + std::to_string(i % 7) +
           ",\"remaining_health\":" + std::to_string(10 - i % 10) +
           ",\"remaining_power\":" + std::to_string(3 + i % 4) + ",\"team_index\":" + std::to_string(team) +
           ",\"buffed_health\":" + std::to_string(i % 3) + ",\"status\":\"" + status +
           "\",\"is_affected\":" + (i % 11 == 0 ? "true" : "false") +
           ",\"is_dead\":" + (i % 13 == 0 ? "true" : "false") + ",\"can_dual_strike\":false}";
}

std::string Pet(int i) {
    return "{\"id\":\"pet-" + std::to_string(i) +
           "\",\"name\":\"Scootie\",\"image_url\":\"/images/pets/scootie.png\",\"tier\":" +
           std::to_string(1 + i % 6) +
           ",\"level\":1,\"tag\":\"CRITTER\",\"exp\":{\"current\":1,\"max\":3},\"power\":3,\"health\":4,"
           "\"formation_slot\":" +
           std::to_string(i % 5) +
           ",\"effect_description\":{\"description_key\":\"pet_effect_scootie\",\"params\":\"1,2\",\"hints\":"
           "[]}}";
}

std::string Side() {
    std::string pets;
    for (int i = 0; i < 5; ++i) {
        // The comma goes before each pet but the first, because JSON allows none after the last
        // element.
        pets += (i ? "," : "") + Pet(i);
    }
    return "{\"id\":\"player-1\",\"player_name\":\"Ann\",\"avatar\":\"Scootie\",\"mmr\":1200,\"immr\":900,"
           "\"formation_pets\":[" +
           pets + "],\"equipment_charms\":[]}";
}

// Every fifth turn has a second recipient, so the 2,000 turns hold 2,000 senders and 2,400
// recipients, 4,400 members in all. Turn 5 is an "Attack" sent by member 5 of team 1 to members 6
// and 7 of team 0.
std::string FightText() {
    const char* actions[] = {"Attack", "Dmg", "Move", "BuffStat", "Status"};
    std::string turns;
    for (int t = 0; t < 2000; ++t) {
        std::string recipients = Member(t + 1, 1 - t % 2);
        if (t % 5 == 0) {
            recipients += "," + Member(t + 2, 1 - t % 2);
        }
        // The comma is wrapped in a std::string because adding two plain literals would add
        // pointers, which does not compile.
        turns += std::string(t ? "," : "") + "{\"action_type\":\"" + actions[t % 5] +
                 "\",\"sender\":" + Member(t, t % 2) + ",\"recipients\":[" + recipients + "]}";
    }
    std::string battle = "{\"cup_after\":3,\"cup_before\":2,\"health_after\":5,\"health_before\":5,"
                         "\"is_champion\":false,\"is_elimination\":false,\"result\":\"VICTORY\",\"mmr\":1210,"
                         "\"diff_mmr\":10,\"reward_gold\":5,\"arena_id\":\"arena-1\",\"turns\":[" +
                         turns + "],\"reward_score\":\"bronze\"}";
    return "{\"success\":true,\"message\":\"\",\"statusCode\":200,\"data\":{\"player\":" + Side() +
           ",\"opponent\":" + Side() + ",\"battle\":" + battle + "}}";
}

// Linux gives ru_maxrss in KiB, so 51200 comes back as 50. It is the highest value the process has
// reached and does not fall when memory is freed.
double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_DecodeFight(benchmark::State& state) {
    const std::string text = FightText();
    // Read once the text exists, so that the text's own memory is already in the figure the final
    // peak is compared with.
    const double before = PeakRssMiB();
    std::size_t turns = 0;
    // The envelope is destroyed at the end of each pass, so the measured time covers freeing the
    // models as well as decoding them.
    for (auto _ : state) {
        auto envelope = game::net::WireCodec::Decode<game::net::RequestResult<game::net::FightModel>>(text);
        turns = envelope->data->Battle->Turns->size();
        benchmark::DoNotOptimize(envelope);
    }
    // Heap held by one decoded reply.
    std::size_t heapBefore = mallinfo2().uordblks;
    // This copy has to be alive when mallinfo2 is read again on the next line, as the difference
    // between the two readings is the size of the model.
    auto kept = game::net::WireCodec::Decode<game::net::RequestResult<game::net::FightModel>>(text);
    state.counters["model_MiB"] = static_cast<double>(mallinfo2().uordblks - heapBefore) / (1024.0 * 1024.0);
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["turns"] = static_cast<double>(turns);
    state.counters["rss_before_MiB"] = before;
    state.counters["peak_rss_MiB"] = PeakRssMiB();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeFight)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
