// The call field of the main screen: calls typed one key at a time into the scratch pad.
#pragma once

#include <string>

#include "net/entry.h"

// A call or traffic item that would need a slot past the last is refused: the error beep and
// a message at row, column for three seconds.
void RefuseForFullList(int row, int column);

// Handles one key, already upper-cased, for the call field.
Entry EnterCallKey(const std::string& key);
