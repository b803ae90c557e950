/*
 * Both look-ups and RecordNow scan StationFile from record 1, after ReadStationFileAgain, so a
 * number they return holds until the copy is next read again or changed.
 */
#include "stationtools/call_lookup.h"

#include "stationtools/station_file.h"

int LookUpCall(const std::string& key) {
    ReadStationFileAgain();
    int firstEnding = 0;
    for (int r = 1; r <= StationCount(); ++r) {
        const std::string_view call = StationFile.Call(r);
        if (!call.ends_with(key)) continue;
        if (call.size() == key.size()) return r;
        if (firstEnding == 0) firstEnding = r;
    }
    return firstEnding;
}

int RecordOfCall(const std::string& call) {
    ReadStationFileAgain();
    for (int r = 1; r <= StationCount(); ++r)
        if (StationFile.Call(r) == call) return r;
    return 0;
}

int RecordNow(int r, const StationRecord& shown) {
    // With the file unchanged, r stands without comparing fields, which keeps two records alike in
    // all three apart.
    if (!ReadStationFileAgain()) return r;
    for (int k = 1; k <= StationCount(); ++k)
        if (StationFile.Call(k) == shown.call && StationFile.Name(k) == shown.name &&
            StationFile.Qth(k) == shown.qth)
            return k;
    return 0;
}
