/*
 * Draws the station table's heading and rows; both tab to columns 35 and 55, so a change to one
 * needs the same change in the other.
 */
#include "stationtools/station_table.h"

#include "net/colour_scheme.h"
#include "services/console_services.h"

void ShowTableHeading() {
    ClearScreen();
    SetColour(colours.prompt);
    Locate(2, 11);
    PrintText("CALL");
    Tab(35);
    PrintText("NAME");
    Tab(55);
    PrintText("LOCATION");
    NewLine();
    Tab(3);
    PrintText(Repeat(75, "="));
    NewLine();
}

void ShowStationFields(const StationRecord& record) {
    PrintText(record.call);
    Tab(35);
    PrintText(record.name);
    Tab(55);
    PrintText(record.qth);
    NewLine();
}
