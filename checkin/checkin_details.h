// Finishing a confirmed call: name and QTH of a station the station file does not know, the
// repeat check, the alerts, up to five traffic items and the log-sheet line.
#pragma once

// For a new call in currentSlot, shown on row 2: asks name and QTH and adds the station to
// the station file at once; then FinishCheckIn. False when the operator gave either question
// up with Escape: nothing is stored, so that a mistyped call never becomes a station.
bool AskNewStation();
// Ends with currentSlot and pendingStart after the station's last slot.
void FinishCheckIn();
// A confirmed check-in whose traffic was being taken when the program stopped goes on with
// its next item.
void ContinueCheckIn();
