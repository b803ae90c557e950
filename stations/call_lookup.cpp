#include "stations/call_lookup.h"

#include "net/console_state.h"
#include "stations/station_file.h"

std::string lookUpKey;
bool found = false;
int foundRecord = 0;

void LookUpCall(const std::string& key) {
    const std::string wanted = key;  // key may be lookUpKey itself
    lookUpKey = wanted;
    found = false;
    for (int r = 1; r <= StationCount(); ++r) {
        const std::string& call = StationFile[r].call;
        if (call.ends_with(wanted)) {
            lookUpKey = call;
            foundRecord = r;
            found = true;
            CheckInList[currentSlot].call = call;
            return;
        }
    }
}
