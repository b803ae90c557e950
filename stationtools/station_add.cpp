// Adding a record by hand: a call of at least four characters that is not stored yet, then
// its name and QTH, and a confirmation before NET-LOG.DAT is rewritten. A call that is only
// the ending of a stored one is taken: typed in full, it finds its own record.
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/call_lookup.h"
#include "stationtools/station_editing.h"
#include "stationtools/station_file.h"

namespace {

constexpr int kShortestCall = 4;

// The echo of a reply runs as far as it was typed, up to the end of its row.
void BlankReply(int row) { Blanks(row, 38, kColumns - 38); }

// An empty reply: none.
std::string AskCall() {
    for (;;) {
        Locate(10, 30);
        PrintText("CALL");
        Locate(10, 38);
        const std::string call = UpperCase(ReadLine(""));
        if (call.empty() || Len(call) >= kShortestCall) return call;
        BlankReply(10);
        WarningBeep();
    }
}

// A name or QTH, shown again as stored.
std::string AskDetail(int row, const char* label) {
    Locate(row, 30);
    PrintText(label);
    Locate(row, 38);
    std::string detail = UpperCase(ReadLine(""));
    BlankReply(row);
    if (detail.empty()) detail = "N/A";
    Locate(row, 38);
    PrintText(detail);
    return detail;
}

// Another program may have stored the call while the operator typed.
EditorExit SaveNewStation(const StationRecord& record) {
    if (RecordOfCall(record.call) != 0) {
        ShowAlreadyExists(record.call);
        return LeaveForMainScreen();
    }
    AddStationRecord(record);
    if (const int failure = WriteStationFile(); failure != 0) {
        RemoveStationRecord(StationCount());
        return RefuseUnwritten(failure);
    }
    return EditorExit::toMenu;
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
        if (const int stored = RecordOfCall(call); stored != 0) {
            ShowAlreadyExists(std::string(StationFile.Call(stored)));
            return EditRecord(stored);
        }

        BlankReply(10);
        Locate(10, 38);
        PrintText(call);
        const std::string name = AskDetail(12, "NAME");
        const std::string qth = AskDetail(14, "QTH");

        Locate(20, 30);
        PrintText("IS THE ABOVE CORRECT (Y/N)?");
        if (AnswerKey("YN") == 'Y') return SaveNewStation({call, name, qth});
    }
}
