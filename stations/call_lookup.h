// Finding a station by the last characters of its call: the operator rarely types a whole
// call, so the first stored call that ends with the typed text stands for it.
#pragma once

#include <string>

// The working values of the look-up, read by its callers afterwards.
extern std::string lookUpKey;  // the text looked for; once found, the full stored call
extern bool found;             // whether the last look-up found a record
extern int foundRecord;        // the record found; unchanged when none was

// The number of the first record whose call ends with key; 0 when there is none. Changes
// nothing, so the station editor can test a call without touching the check-in list.
int FirstCallEndingWith(const std::string& key);

// Scans StationFile in record order for the first call that ends with key. When one is
// found, the call of the check-in slot currentSlot becomes that stored call too.
void LookUpCall(const std::string& key);
