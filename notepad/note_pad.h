// The operator's note pad: up to 15 numbered lines of free text, never printed. Its lines are
// typed in place; each change to what it keeps is made by an operation below, which journals
// it with the rest of the net.
#pragma once

#include <array>
#include <string>

#include "net/entry.h"

// Lines 1 to 16, element 0 unused: lines 1 to lineCount are stored, line lineCount + 1 is
// the one being typed.
extern std::array<std::string, 17> NotePad;
extern int lineCount;
// Set by a traffic line just before it opens the pad; the pad clears it when it hands back.
extern bool notePadFromTraffic;

void StoreNoteLine(int n, const std::string& text);
void RetypeNoteLine(int n, const std::string& text);
void DeleteNoteLine(int n);
void ClearNotes();

// The pad is empty at every start of the program.
void StartNotePad();
// Returns when the operator leaves the pad; the caller draws its own screen again.
void OpenNotePad();
// Alt-P on the main screen.
Entry NotePadCommand();
