#include <benchmark/benchmark.h>

#include <string>

#include "game/ui/PlayerNameRule.h"

namespace {

// Names of the given length that a backtracking pattern matcher finds hardest: letters to the end, then a
// hyphen that makes the whole name fail; and a valid name of marks and letters, which is read to its end.
std::string Rejected(size_t length) {
    return std::string(length - 1, 'a') + "-";
}

std::string Accepted(size_t length) {
    std::string name = "Player";
    while (name.size() < length) {
        name += "-Ab. c'd";
    }
    name.resize(length);
    while (!game::ui::PlayerNameRule::IsValid(name)) {
        name.back() = 'a';
    }
    return name;
}

void BM_NameCheckRejected(benchmark::State& state) {
    std::string name = Rejected(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ui::PlayerNameRule::IsValid(name));
    }
    state.SetComplexityN(state.range(0));
}

void BM_NameCheckAccepted(benchmark::State& state) {
    std::string name = Accepted(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ui::PlayerNameRule::IsValid(name));
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Goal: 100,000 characters under 5 ms, growing linearly (the fitted complexity reports O(N)).
BENCHMARK(BM_NameCheckRejected)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NameCheckAccepted)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
