// Deleting a record: the records after it close up, and NET-LOG.DAT is rewritten. The record
// deleted is the one the operator was shown, wherever another program has moved it since.
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/call_lookup.h"
#include "stationtools/station_editing.h"
#include "stationtools/station_file.h"

EditorExit DeleteStation() {
    ClearScreen();
    Locate(5, 12);
    PrintText("THIS ROUTINE WILL DELETE AN ENTRY FROM THE NET-LOG.DAT FILE");
    Locate(12, 20);
    const std::string reply = UpperCase(ReadLine("WHAT CALL WOULD YOU LIKE DELETED"));
    if (reply.empty()) return EditorExit::toMenu;
    // Record numbers start at 1, so 0 is free to mean that no record was found.
    const int target = LookUpCall(reply);
    if (target == 0) {
        ShowNotice(16, 18, colours.prompt, "  " + reply + " IS NOT PART OF THE NET-LOG.DAT FILE!",
                   WarningBeep);
        return LeaveForMainScreen();
    }
    SetColour(colours.prompt);
    Locate(16, 18);
    // A copy, kept while the operator answers: it finds the record again, names it in a refusal
    // and puts it back if the write fails.
    const StationRecord record = StationFile.Record(target);
    PrintText(record.call + ", " + record.name + " IN " + record.qth + " WILL BE DELETED!");
    SetColour(colours.highlight);
    Locate(18, 20);
    PrintText("ARE YOU SURE YOU WANT TO DO THAT (Y/N)?");
    if (AnswerKey("YN") == 'N') return EditorExit::toMenu;
    // The number looked up before the question may be stale by now, so from here on only this one
    // is used.
    const int now = RecordNow(target, record);
    if (now == 0) {
        ShowNoLongerOnFile(record.call);
        return LeaveForMainScreen();
    }

    ClearScreen();
    Locate(12, 20);
    PrintText("ONE MOMENT PLEASE");
    RemoveStationRecord(now);
    // Column 37 directly follows the 17 letters and spaces printed from column 20.
    Locate(12, 37);
    SetColour(colours.prompt);
    PrintText(" - WRITING DATA TO DISK");
    if (const int failure = WriteStationFile(); failure != 0) {
        // Undoes the removal at the same place: with record 3 of 5 deleted, it is added as the
        // fifth and the order becomes 1, 2, 5, 3, 4.
        InsertStationRecord(now, record);
        return RefuseUnwritten(failure);
    }
    return EditorExit::toMenu;
}
