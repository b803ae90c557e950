#include "logsort/sort_utility.h"

#include <new>

#include "services/console_services.h"
#include "stations/station_format.h"
#include "stations/station_sort.h"

std::string sortUtilityReport;
std::string sortUtilitySummary;

namespace {

class NoPrinter : public PrinterPort {
public:
    int Send(const std::string&) override { return 57; }
};

void ShowReading() {
    ClearScreen();
    Locate(12, 10);
    PrintText("ONE MOMENT PLEASE....   READING DATA");
    NewLine();
}

// Over the words READING DATA, so that row 12 now says what is going on.
void ShowSorting() {
    Locate(12, 34);
    PrintText("SORTING DATA");
    NewLine();
}

void WriteSortedRecords(const StationStore& store, const std::vector<std::uint32_t>& order) {
    Locate(12, 34);
    PrintText("WRITING DATA TO DISK");
    NewLine();
    // Each call over the one before, without blanking it first.
    WriteStationStore(store, order, [](std::string_view call) {
        Locate(21, 37);
        PrintText(call);
        NewLine();
    });
    ClearScreen();
}

// A file that cannot be read or written stops the utility. The report goes below what the
// screen shows, so that a failed rewrite still shows the last call written; the rewrite went
// to a temporary file that takes the old one's place only when complete, so the old file is
// still whole.
void ReportFileError(int code, bool writing) {
    AbandonFile();
    // Memory runs out in the reading or in the sort, which the operator cannot tell apart.
    std::string what = writing                 ? "WHILE WRITING NET-LOG.DAT - THE OLD FILE IS KEPT"
                       : code == kFileNotFound ? ": NET-LOG.DAT WAS NOT FOUND - NOTHING WAS WRITTEN"
                       : code == kOutOfMemory  ? ": OUT OF MEMORY - NOTHING WAS WRITTEN"
                                               : "WHILE READING NET-LOG.DAT - NOTHING WAS WRITTEN";
    sortUtilityReport = "ERROR #" + NumberText(code) + what;
    Locate(24, 10);
    PrintText(sortUtilityReport);
    NewLine();
    Delay(3);
}

int SortAndRewrite(Device& device, Clock& clock) {
    NoPrinter printer;
    StartServices(device, clock, printer);
    sortUtilityReport.clear();
    sortUtilitySummary.clear();
    bool writing = false;
    try {
        ShowReading();
        const StationStore store = ReadStationStore();
        const size_t count = store.Count();
        if (count <= 3) {
            ClearScreen();
            ShowTooFewToSort(count);
            ClearScreen();
            sortUtilitySummary = count == 0 ? "NET-LOG.DAT holds no records"
                                 : count == 1
                                     ? "NET-LOG.DAT holds 1 record"
                                     : "NET-LOG.DAT holds " + std::to_string(count) + " records";
            sortUtilitySummary += ", too few to sort - the file was not changed";
        } else {
            ShowSorting();
            std::vector<std::uint32_t> order =
                CallOrder(count, [&store](size_t record) { return store.Call(record); });
            writing = true;
            WriteSortedRecords(store, order);
            sortUtilitySummary =
                std::to_string(count) + " records sorted by call and written to NET-LOG.DAT";
        }
        End();
    } catch (const ProgramEnd&) {
        return 0;
    } catch (const RunTimeError& error) {
        ReportFileError(error.code, writing);
        return 1;
    } catch (const std::bad_alloc&) {
        // The file's records have been given back by now: there is room for the report.
        ReportFileError(kOutOfMemory, writing);
        return 1;
    }
}

}  // namespace

int RunSortUtility(Device& device, Clock& clock) {
    try {
        int status = SortAndRewrite(device, clock);
        ShowFinalScreen();
        return status;
    } catch (const TerminalLost&) {
        // The rewrite under way is dropped whole, so the old file stays.
        AbandonFile();
        sortUtilitySummary.clear();
        sortUtilityReport = "THE TERMINAL WENT AWAY - NET-LOG.DAT WAS NOT CHANGED";
        return 1;
    }
}
