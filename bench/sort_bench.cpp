// Sorting station records in memory: the gap passes against the sort that is used when no
// two calls are equal. Both are timed on the same generated files of distinct calls, in
// random order and as an operator's file usually stands (sorted, with new stations added at
// the end since the last sort).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>

#include "stations/station_sort.h"

namespace {

// Distinct calls shaped like real ones: one or two letters, a digit, one to three letters.
StationRecords GeneratedRecords(size_t count, bool mostlySorted) {
    std::mt19937 random(static_cast<unsigned>(count));
    auto letter = [&] { return static_cast<char>('A' + random() % 26); };
    std::unordered_set<std::string> calls;
    StationRecords records(1);
    records.reserve(count + 1);
    while (records.size() <= count) {
        std::string call(1, letter());
        if (random() % 2) call += letter();
        call += static_cast<char>('0' + random() % 10);
        for (unsigned n = 1 + random() % 3; n > 0; --n) call += letter();
        if (!calls.insert(call).second) continue;
        records.push_back({call, "ANNA", "NORTHTOWN"});
    }
    if (mostlySorted) {
        // All but the last hundredth in order.
        auto end = records.end() - static_cast<long>(count / 100);
        std::sort(records.begin() + 1, end,
                  [](const StationRecord& a, const StationRecord& b) { return a.call < b.call; });
    }
    return records;
}

template <void (*Sort)(StationRecords&)>
void Sorting(benchmark::State& state) {
    const StationRecords original =
        GeneratedRecords(static_cast<size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        StationRecords records = original;
        state.ResumeTiming();
        Sort(records);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void GapPasses(StationRecords& records) { SortByCallWithGapPasses(records); }
void FastPath(StationRecords& records) { SortByCall(records); }

}  // namespace

BENCHMARK(Sorting<GapPasses>)
    ->Name("GapPasses")
    ->ArgNames({"records", "mostlySorted"})
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
// One run is enough to see the order of magnitude at a million records.
BENCHMARK(Sorting<GapPasses>)
    ->Name("GapPasses")
    ->ArgNames({"records", "mostlySorted"})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sorting<FastPath>)
    ->Name("FastPath")
    ->ArgNames({"records", "mostlySorted"})
    ->ArgsProduct({{4000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
