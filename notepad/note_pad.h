// The operator's note pad: the screen on which its lines (net/notes.h) are typed, numbered,
// retyped and deleted.
#pragma once

#include "net/entry.h"
#include "net/notes.h"

// Set by a traffic line just before it opens the pad; the pad clears it when it hands back.
extern bool notePadFromTraffic;

// At every start of the program; the lines are the net's, started with it.
void StartNotePad();
// Returns when the operator leaves the pad; the caller draws its own screen again.
void OpenNotePad();
// Alt-P on the main screen.
Entry NotePadCommand();
