// The terminal's hang-up. Its signal only notes it: the program acts on it where it next
// looks at its terminal, and unwinds from there, so that a rewrite under way is abandoned
// whole. Every wait ends on it, whatever the program waits for.
#pragma once

// From here on a hang-up is noted. After one, the terminal's output goes nowhere: a write
// to a terminal that nothing reads any more (a stalled connection) returns at once instead
// of blocking for good, and so does every write after it.
void NoteHangUps();
// The hang-up signal does again what it did before NoteHangUps.
void StopNotingHangUps();
bool HungUp();
