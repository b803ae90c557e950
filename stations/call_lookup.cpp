/*
 * Scans the calls from record 1 upwards and leaves the first match in shared globals.
 */
#include "stations/call_lookup.h"

#include "net/console_state.h"
#include "stations/station_file.h"

std::string lookUpKey;
bool found = false;
int foundRecord = 0;

int FirstCallEndingWith(const std::string& key) {
    // An empty key ends every call, so it finds record 1 unless there are none.
    for (int r = 1; r <= StationCount(); ++r)
        if (StationFile.Call(r).ends_with(key)) return r;
    return 0;
}

void LookUpCall(const std::string& key) {
    const int r = FirstCallEndingWith(key);
    found = r != 0;
    if (!found) {
        lookUpKey = key;
        return;
    }
    lookUpKey = StationFile.Call(r);
    foundRecord = r;
    CheckInList[currentSlot].call = lookUpKey;
}
