// Check-ins taken as an operator takes them: the call typed into the scratch pad, Enter on
// the empty field, the confirmation and the traffic lines. The slots are exactly what the
// program makes of them: continuation slots, times, repeated check-ins and all.
#pragma once

#include <string>
#include <vector>

#include "harness/scenario.h"

// A station the station file knows, by a call that no earlier record ends with, and up to
// five traffic items that name no station or town on the list.
void CheckInKnown(Scenario& s, const std::string& call, const std::vector<std::string>& items = {});

// A station the station file does not know: its call of four characters or more, name and
// QTH.
void CheckInNew(Scenario& s, const std::string& call, const std::string& name,
                const std::string& qth, const std::vector<std::string>& items = {});

// Text of the screen as it stood during the last pause, such as a three-second message.
std::string PausedText(Scenario& s, int row, int column, int length);

// The main screen is back, its call prompt on the row given.
void ExpectMainScreen(Scenario& s, int promptRow = 10);
