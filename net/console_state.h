// The working state of one run of the console: the check-in list, the slot numbers that say
// where typing and completion stand, and the counts of the main screen. Nothing of it is
// saved between runs.
#pragma once

#include <array>
#include <string>

struct CheckIn {
    std::string call;  // C, C "+" for a further traffic slot, with " *" once dropped
    std::string name;
    std::string qth;
    std::string traffic;      // one item per slot
    std::string time;         // HH:MM:SS, when the slot's traffic line was opened
    std::string scratchCall;  // the call as typed in the scratch pad
};

constexpr int kLastSlot = 200;

// Slots 1 to 200 hold check-ins; slot 0 is never used. Slot 201 is only ever the call field
// of a full list, whose call is refused.
extern std::array<CheckIn, kLastSlot + 2> CheckInList;

extern int currentSlot;   // the slot being typed into, or being completed
extern int lastSlot;      // the highest slot holding a typed call or a check-in
extern int pendingStart;  // the first slot of the open batch
extern int scratchRow;    // 0-9: the call prompt stands on screen row 10 + scratchRow

extern int yourCount;
extern double previousCount;  // 0 when none was given

extern bool showFreeSpace;  // Alt-M: the next full drawing shows the free space
extern int alertRow;        // the row of the last alert line
extern int logPage;
extern int logLinesOnPage;

// Every value above takes its start value.
void StartConsoleState();

// The base call of a slot: its call with one trailing "+" removed.
std::string BaseCall(const std::string& call);

// A station that has left the net: each of its own slots, C and C "+", gets " *" after the
// call and "* " before the QTH, and loses its traffic. Its slots stay where they are. A call
// that merely ends in C belongs to another station and is left alone.
void MarkStationDropped(const std::string& call);
