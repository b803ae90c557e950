// Alt-L: the whole check-in list as a table, fifteen slots to a page.
#pragma once

#include "net/entry.h"

Entry ListCheckIns();

// The closing line of the list and search screens, and the wait for any key.
void ReturnPrompt();
