// Ending the console: Alt-Q asks first; Alt-W and Ctrl-Q quit at once.
#pragma once

#include "net/entry.h"

// Alt-Q.
Entry AskQuit();
// The quit sequence: the log sheet's closing block, the sort and write when the operator
// chose it, the clock program, the exit colours. It ends the program.
[[noreturn]] Entry QuitNow();
