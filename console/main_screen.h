// The main screen: the command menu, the scratch pad for typing calls, the counts, and the
// command loop behind them.
#pragma once

// The points at which the main screen's loop can be entered; each continues into the next.
// Every command and every key handler returns the one at which the loop goes on.
enum class Entry { ShowMainScreen, ShowCounts, ResetCallField, ShowCallPrompt, WaitForKey };

// Runs the main screen from the full drawing on; leaves only by an exception.
void RunMainScreen();
