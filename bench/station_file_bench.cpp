// Loading a large NET-LOG.DAT at start, and looking a call up in it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "net/console_state.h"
#include "services/console_services.h"
#include "services/headless_device.h"
#include "stations/call_lookup.h"
#include "stations/station_file.h"

namespace {

// A directory of its own holding a station file of this many records.
class StationFileOnDisk {
public:
    explicit StationFileOnDisk(int records) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyrig-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        directory = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(directory);
        std::ofstream file("NET-LOG.DAT", std::ios::binary);
        for (int r = 1; r <= records; ++r)
            file << "QQ" << r << "AB,OPERATOR " << r % 997 << ",TOWN NUMBER " << r % 4001 << "\r\n";
        StartServices(device, device.clock, device.printer);
    }
    ~StationFileOnDisk() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(directory);
    }

private:
    HeadlessDevice device;
    std::filesystem::path directory, previous;
};

void LoadStationFile100k(benchmark::State& state) {
    StationFileOnDisk disk(100000);
    for (auto _ : state) {
        LoadStationFile();
        benchmark::DoNotOptimize(StationFile.Count());
    }
    state.counters["records"] = StationCount();
    state.SetItemsProcessed(state.iterations() * StationCount());
}
BENCHMARK(LoadStationFile100k)->Unit(benchmark::kMillisecond);

// The worst look-up: a call that no record ends with scans all of them.
void LookUpMissingCall100k(benchmark::State& state) {
    StationFileOnDisk disk(100000);
    LoadStationFile();
    StartConsoleState();
    for (auto _ : state) {
        LookUpCall("ZZ9ZZ");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(LookUpMissingCall100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
