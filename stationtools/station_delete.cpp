// Deleting a record: the records after it close up, and NET-LOG.DAT is rewritten.
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stations/call_lookup.h"
#include "stations/station_file.h"
#include "stationtools/station_editing.h"

EditorExit DeleteStation() {
    ClearScreen();
    Locate(5, 12);
    PrintText("THIS ROUTINE WILL DELETE AN ENTRY FROM THE NET-LOG.DAT FILE");
    Locate(12, 20);
    const std::string reply = UpperCase(ReadLine("WHAT CALL WOULD YOU LIKE DELETED"));
    if (reply.empty()) return EditorExit::toMenu;
    const int target = FirstCallEndingWith(reply);
    SetColour(colours.prompt);
    Locate(16, 18);
    if (target == 0) {
        WarningBeep();
        PrintText("  " + reply + " IS NOT PART OF THE NET-LOG.DAT FILE!");
        LeaveForMainScreen();
        Delay(3);
        return EditorExit::toMainScreen;
    }
    const StationRecord record = StationFile.Record(target);
    PrintText(record.call + ", " + record.name + " IN " + record.qth + " WILL BE DELETED!");
    SetColour(colours.highlight);
    Locate(18, 20);
    PrintText("ARE YOU SURE YOU WANT TO DO THAT (Y/N)?");
    if (AnswerKey("YN") == 'N') return EditorExit::toMenu;

    ClearScreen();
    Locate(12, 20);
    PrintText("ONE MOMENT PLEASE");
    RemoveStationRecord(target);
    Locate(12, 37);
    SetColour(colours.prompt);
    PrintText(" - WRITING DATA TO DISK");
    WriteStationFile();
    return EditorExit::toMenu;
}
