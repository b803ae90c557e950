// Adding a record by hand: a call of at least four characters that no stored call ends
// with, then its name and QTH, and a confirmation before NET-LOG.DAT is rewritten.
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stations/call_lookup.h"
#include "stations/station_file.h"
#include "stationtools/station_editing.h"

namespace {

constexpr int kShortestCall = 4;

// An empty reply: none.
std::string AskCall() {
    for (;;) {
        Locate(10, 30);
        PrintText("CALL");
        Locate(10, 38);
        const std::string call = UpperCase(ReadLine(""));
        if (call.empty() || Len(call) >= kShortestCall) return call;
        Blanks(10, 38, 15);
        WarningBeep();
    }
}

// A name or QTH, shown again as stored.
std::string AskDetail(int row, const char* label, int width) {
    Locate(row, 30);
    PrintText(label);
    Locate(row, 38);
    std::string detail = UpperCase(ReadLine(""));
    Blanks(row, 38, width);
    if (detail.empty()) detail = "N/A";
    Locate(row, 38);
    PrintText(detail);
    return detail;
}

}  // namespace

EditorExit AddStation() {
    for (;;) {
        ClearScreen();
        Locate(5, 12);
        PrintText("THIS ROUTINE WILL ADD INFORMATION TO THE NET-LOG.DAT FILE");
        Locate(7, 12);
        PrintText("PLEASE BE SURE THE INFORMATION YOU ARE ADDING IS ACCURATE");
        const std::string call = AskCall();
        if (call.empty()) return EditorExit::toMenu;
        if (const int stored = FirstCallEndingWith(call); stored != 0) {
            ShowAlreadyExists(std::string(StationFile.Call(stored)));
            return EditRecord(stored);
        }

        AddStationRecord({call, "", ""});
        const int added = StationCount();
        Blanks(10, 38, 15);
        Locate(10, 38);
        PrintText(call);
        const std::string name = AskDetail(12, "NAME", 20);
        const std::string qth = AskDetail(14, "QTH", 25);
        StationFile.Change(added, {call, name, qth});

        Locate(20, 30);
        PrintText("IS THE ABOVE CORRECT (Y/N)?");
        if (AnswerKey("YN") == 'Y') {
            WriteStationFile();
            return EditorExit::toMenu;
        }
        RemoveStationRecord(added);
    }
}
