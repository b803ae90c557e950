// What the operator's note pad keeps: up to 15 numbered lines of free text, never printed.
// Its screen types a line in place; each change to what it keeps is made by an operation
// below, which journals it with the rest of the net.
#pragma once

#include <array>
#include <string>

// Lines 1 to 16, element 0 unused: lines 1 to lineCount are stored, line lineCount + 1 is
// the one being typed.
extern std::array<std::string, 17> NotePad;
extern int lineCount;

void StoreNoteLine(int n, const std::string& text);
void RetypeNoteLine(int n, const std::string& text);
// The lines below n move up one place; deleting the line being typed makes the last stored
// line the one being typed again.
void DeleteNoteLine(int n);
void ClearNotes();

// No line kept.
void StartNotes();
