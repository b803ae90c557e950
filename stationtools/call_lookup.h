// Finding a station by its call: the operator rarely types a whole call, so the first stored
// call that ends with the typed text stands for it, unless a stored call is the text itself.
// Every look-up is made in NET-LOG.DAT as it stands then: when another program has changed
// the file, it is read again first, and a record number from before may stand for another
// record after.
#pragma once

#include <string>

#include "stations/station_format.h"

// The record of the station the key stands for: the first whose call is the key itself, else
// the first whose call ends with it; 0 when there is none. An exact match wins, so that a
// station such as W1AW can be reached by its full call beside KW1AW.
int LookUpCall(const std::string& key);

// The first record whose call is exactly call; 0 when there is none.
int RecordOfCall(const std::string& call);

// Where the record shown to the operator as record r, holding shown, stands in NET-LOG.DAT
// now: r itself while the file is as it was then, else, the file read again, the first record
// with the same call, name and QTH; 0 when none holds them any more. For a record shown since
// the last look-up.
int RecordNow(int r, const StationRecord& shown);
