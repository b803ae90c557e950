// The points at which the main screen's loop can be entered; each continues into the next.
// Every command and every key handler returns the one at which the loop goes on.
#pragma once

enum class Entry { ShowMainScreen, ShowCounts, ResetCallField, ShowCallPrompt, WaitForKey };
