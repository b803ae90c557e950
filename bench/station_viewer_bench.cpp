// Paging through a station file of 100,000 records in the viewer (Alt-V): the A listing and
// a name search that matches every record. Each iteration is one page, from the key to the
// page drawn, on the headless device.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/station_file_on_disk.h"
#include "net/colour_scheme.h"
#include "services/console_services.h"
#include "services/headless_device.h"
#include "stationtools/station_file.h"
#include "stationtools/station_viewer.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kPages = (kRecords + 14) / 15;

class ViewerOnLargeFile {
public:
    ViewerOnLargeFile() : disk(kRecords) {
        device.StartProgram([this] {
            StartServices(device, device.clock, device.printer);
            UseColourScheme(1);
            LoadStationFile();
            for (;;) ViewStationFileCommand();
        });
    }
    ~ViewerOnLargeFile() { device.StopProgram(); }
    void Keys(const std::string& keys) {
        for (char c : keys) device.QueueKey(std::string(1, c));
    }
    HeadlessDevice device;

private:
    StationFileOnDisk disk;
};

// From the first page, each iteration shows the next; at the end the listing starts again.
void Page(benchmark::State& state, const std::string& startKeys) {
    ViewerOnLargeFile viewer;
    viewer.Keys(startKeys);
    int page = 1;
    for (auto _ : state) {
        if (page == kPages) {
            state.PauseTiming();
            viewer.device.QueueKey(kEscape);
            viewer.Keys(startKeys);
            page = 1;
            state.ResumeTiming();
        }
        viewer.device.QueueKey(ExtendedKey(kPgDn));
        ++page;
    }
    state.counters["records"] = kRecords;
}

void ListingPageDown100k(benchmark::State& state) { Page(state, "A"); }
BENCHMARK(ListingPageDown100k)->Unit(benchmark::kMicrosecond);

// The pause of a name search takes any key; PgDn is one.
void NameSearchPage100k(benchmark::State& state) { Page(state, "NOPERATOR\r"); }
BENCHMARK(NameSearchPage100k)->Unit(benchmark::kMicrosecond);

// A call search that matches nothing looks at every record before it says so.
void CallSearchNoMatch100k(benchmark::State& state) {
    ViewerOnLargeFile viewer;
    for (auto _ : state) viewer.Keys("CZZ9ZZ\r");
    state.counters["records"] = kRecords;
}
BENCHMARK(CallSearchNoMatch100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
