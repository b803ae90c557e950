// Comparing traffic items with the calls and towns on the check-in list, and telling the
// operator when two stations should be put in contact. The alert lines stand on rows 17 to
// 22 of the check-in screens; row 23 belongs to the questions and hints below them. No
// station is ever alerted about slots of its own.
#pragma once

#include <string>

#include "net/console_state.h"

// The tests by which a traffic item names a listed slot. A traffic item names a station by
// the last characters of its call, and an area by the beginning of its town.
bool NamesCall(const std::string& call, const std::string& traffic);
bool NamesArea(const std::string& qth, const std::string& traffic);
// A new item also finds a town that it begins with ("NORTHTOWN EAST" finds NORTHTOWN).
bool NewTrafficNames(const CheckIn& slot, const std::string& traffic);
// A corrected item also finds a station's further slots, whose calls end in "+".
bool CorrectedTrafficNames(const CheckIn& slot, const std::string& traffic);

// Run for currentSlot while it is being checked in: earlier traffic for this station's town.
void ScanArea();
// Earlier traffic for this station's call, then ScanArea; nothing while the list is empty.
void ScanLookingForYou();
// The station or town named by the item just stored in currentSlot, with the contact
// question for each station offered; the item is emptied once contact is made.
void MatchTraffic();

// The alert rows of the check-in under way as they stood, after its screen was drawn afresh.
void DrawShownAlerts();
// A check-in carried on at its contact question: the question again, and the rest of the
// matching of its item after the answer.
void GoOnWithTheContactQuestion();

// After a slot's call was corrected: traffic that is looking for it.
void CallAlert(int slot);
// After a slot's traffic item was corrected: the first station or town it names.
void TrafficAlert(int slot);
