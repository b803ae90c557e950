// The call field of the main screen: calls typed one key at a time into the scratch pad.
#pragma once

#include <string>

#include "net/entry.h"

// A call or traffic item that would need a slot past the last is refused: the error beep and
// a message at row, column for three seconds.
void RefuseForFullList(int row, int column);

// The call field's rules for a whole call: letters, digits and "/", at most 43 characters
// (the longest that leaves room for the cursor mark on the prompt's row).
constexpr int kLongestCall = 43;
bool FollowsCallRules(const std::string& call);

// Handles one key, already upper-cased, for the call field.
Entry EnterCallKey(const std::string& key);
