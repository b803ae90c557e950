// Editing one record: the call, the name or the QTH, each in place, then a confirmation
// before NET-LOG.DAT is rewritten.
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/call_lookup.h"
#include "stationtools/station_editing.h"
#include "stationtools/station_file.h"

namespace {

void ShowRecordScreen(const StationRecord& record) {
    ClearScreen();
    Locate(8, 35);
    PrintText("C = " + record.call);
    Locate(10, 35);
    PrintText("N = " + record.name);
    Locate(12, 35);
    PrintText("Q = " + record.qth);
}

void ShowFieldMenu() {
    Locate(16, 19);
    PrintText("WHICH FIELD DO YOU WISH TO CHANGE ");
    SetColour(colours.prompt);
    PrintText("(C/N/Q)?");
    Locate(18, 23);
    PrintText("[ENTER] alone to return the MENU.");
    SetColour(colours.highlight);
}

// The new value of a field, typed where its old value stood.
std::string ReadField(int row, int width) {
    Blanks(row, 39, width);
    Locate(row, 39);
    return UpperCase(ReadLine("", false));
}

// In memory, as the edit found the file: a look-up could read it again under the edit.
bool CallStored(const std::string& call, int except = 0) {
    for (int r = 1; r <= StationCount(); ++r)
        if (r != except && StationFile.Call(r) == call) return true;
    return false;
}

// Y, Enter and Escape take the change; N keeps it in memory only.
bool EditConfirmed() {
    Locate(14, 30);
    PrintText("IS THE ABOVE CORRECT (Y/N)?");
    return AnswerKey("YN\r\x1b") != 'N';
}

// The edit goes to the record the operator was shown, wherever another program has moved it
// since, and only while no other record has taken the new call meanwhile.
EditorExit SaveEdit(int target, const StationRecord& shown, const StationRecord& edited) {
    target = RecordNow(target, shown);
    if (target == 0) {
        ShowNoLongerOnFile(shown.call);
        return LeaveForMainScreen();
    }
    if (edited.call != shown.call && CallStored(edited.call, target)) {
        ShowAlreadyExists(edited.call);
        return LeaveForMainScreen();
    }
    const StationRecord before = StationFile.Record(target);
    StationFile.Change(target, edited);
    if (const int failure = WriteStationFile(); failure != 0) {
        StationFile.Change(target, before);
        return RefuseUnwritten(failure);
    }
    return LeaveForMainScreen();
}

}  // namespace

EditorExit EditStation() {
    ClearScreen();
    Locate(12, 20);
    const std::string reply = UpperCase(ReadLine("WHICH CALL WOULD YOU LIKE TO EDIT"));
    if (reply.empty()) return EditorExit::toMenu;
    const int target = LookUpCall(reply);
    if (target == 0) {
        ShowNotice(20, 27, colours.prompt, "THAT CALL IS NOT ON FILE.", WarningBeep);
        return LeaveForMainScreen();
    }
    return EditRecord(target);
}

EditorExit EditRecord(int target) {
    const StationRecord shown = StationFile.Record(target);
    StationRecord record = shown;
    bool changed = false;
    for (;;) {
        ShowRecordScreen(record);
        if (changed) {
            changed = false;
            if (EditConfirmed()) return SaveEdit(target, shown, record);
            StationFile.Change(target, record);
            continue;
        }
        ShowFieldMenu();
        const char field = AnswerKey("CNQ\r\x1b", ErrorBeep);
        if (field == kEnter[0] || field == kEscape[0]) return EditorExit::toMenu;
        Blanks(16, 19, 50);
        Blanks(18, 23, 50);
        if (field == 'C') {
            const std::string call = ReadField(8, 15);
            if (call.empty()) {
                ErrorBeep();
                continue;
            }
            if (CallStored(call)) {
                ShowAlreadyExists(call);
                return LeaveForMainScreen();
            }
            record.call = call;
            Blanks(8, 39, 15);
            Locate(8, 39);
            PrintText(call);
        } else if (field == 'N') {
            const std::string name = ReadField(10, 20);
            if (!name.empty()) record.name = name;
        } else {
            const std::string qth = ReadField(12, 25);
            if (!qth.empty()) record.qth = qth;
        }
        changed = true;
        WarningBeep();
    }
}
