// The call field of the main screen: calls typed one key at a time into the scratch pad.
#pragma once

#include <string>

#include "console/main_screen.h"

// Handles one key, already upper-cased, for the call field.
Entry EnterCallKey(const std::string& key);
