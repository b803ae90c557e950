// Sorting station records in memory: the gap passes on the records as the method states
// them, against SortByCall. Both are timed on the same generated files: distinct calls in
// random order; distinct calls as an operator's file usually stands (sorted, with new
// stations added at the end since the last sort); and every call twice, in random order,
// where SortByCall must leave equal calls where the passes do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>

#include "stations/station_sort.h"

namespace {

enum Arrangement { kRandom, kMostlySorted, kEveryCallTwice };

// Calls shaped like real ones: one or two letters, a digit, one to three letters.
StationRecords GeneratedRecords(size_t count, long arrangement) {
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
        if (arrangement == kEveryCallTwice && records.size() <= count)
            records.push_back({call, "BERT", "SOUTHVILLE"});
    }
    auto byCall = [](const StationRecord& a, const StationRecord& b) { return a.call < b.call; };
    if (arrangement == kMostlySorted)
        std::sort(records.begin() + 1, records.end() - static_cast<long>(count / 100), byCall);
    else
        std::shuffle(records.begin() + 1, records.end(), random);
    return records;
}

template <void (*Sort)(StationRecords&)>
void Sorting(benchmark::State& state) {
    const StationRecords original =
        GeneratedRecords(static_cast<size_t>(state.range(0)), state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        StationRecords records = original;
        state.ResumeTiming();
        Sort(records);
        benchmark::DoNotOptimize(records.data());
        state.PauseTiming();
        records = StationRecords();  // its memory given back outside the timing
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void GapPasses(StationRecords& records) { SortByCallWithGapPasses(records); }
void FastPath(StationRecords& records) { SortByCall(records); }

}  // namespace

// arrangement: 0 distinct calls in random order, 1 mostly sorted, 2 every call twice.
BENCHMARK(Sorting<GapPasses>)
    ->Name("GapPasses")
    ->ArgNames({"records", "arrangement"})
    ->ArgsProduct({{4000, 100000}, {kRandom, kMostlySorted, kEveryCallTwice}})
    ->Unit(benchmark::kMillisecond);
// Seconds a run at a million records: one run shows the order of magnitude.
BENCHMARK(Sorting<GapPasses>)
    ->Name("GapPasses")
    ->ArgNames({"records", "arrangement"})
    ->ArgsProduct({{1000000}, {kRandom, kMostlySorted, kEveryCallTwice}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Sorting<FastPath>)
    ->Name("SortByCall")
    ->ArgNames({"records", "arrangement"})
    ->ArgsProduct({{4000, 100000, 1000000}, {kRandom, kMostlySorted, kEveryCallTwice}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
