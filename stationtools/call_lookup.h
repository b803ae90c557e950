// Finding a station by its call: the operator rarely types a whole call, so the first stored
// call that ends with the typed text stands for it, unless a stored call is the text itself.
#pragma once

#include <string>

// The record of the station the key stands for: the first whose call is the key itself, else
// the first whose call ends with it; 0 when there is none. An exact match wins, so that a
// station such as W1AW can be reached by its full call beside KW1AW.
int LookUpCall(const std::string& key);

// The first record whose call is exactly call; 0 when there is none.
int RecordOfCall(const std::string& call);
