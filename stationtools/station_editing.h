// The routines of the station editor's menu, and what they share.
#pragma once

#include <string>

// Where a routine hands back to: the editor's menu, or the main screen.
enum class EditorExit { toMenu, toMainScreen };

EditorExit EditStation();
// The edit screen of one record, with its field menu.
EditorExit EditRecord(int target);
EditorExit AddStation();
EditorExit DeleteStation();

// The main screen's colours again.
EditorExit LeaveForMainScreen();
// A call that may not be stored twice, shown for three seconds.
void ShowAlreadyExists(const std::string& call);
// A confirmed change whose record another program has changed or removed meanwhile: nothing
// is written.
void ShowNoLongerOnFile(const std::string& call);
// A confirmed change that NET-LOG.DAT could not take, for a failure the operator can mend.
// The routine has undone it in memory too: nothing is lost, and the copy stays the file's.
EditorExit RefuseUnwritten(int failure);
