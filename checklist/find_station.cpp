/*
 * Searches the check-in list by town or by call and prints one line for each station found.
 * FindCity and FindCall differ in their test and their wording; both pass the test to
 * FirstSlotOfEachStation, which returns slot numbers, and hand these to ShowHits with a function
 * that words the line. An empty list, an empty reply or a search without a match ends before
 * ShowHits is reached.
 */
#include "checklist/find_station.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "checklist/list_entries.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// Hit lines stand on rows 12 to 21, above the return prompt.
constexpr int kHitsOnPage = 10;

// The reply, upper-cased; empty when the operator gave none.
std::string AskSearchText(const std::string& question) {
    Locate(8, 20);
    std::string reply = ReadLine(question);
    return UpperCase(reply);
}

Entry ShowNoHit(const std::string& searchText, int row) {
    ShowNotice(row, 22, colours.highlight, searchText + " IS NOT AVAILABLE AT THIS TIME",
               WarningBeep);
    return Entry::ShowMainScreen;
}

// Every station is shown once, at its first matching slot: continuation slots and a second
// check-in of the same station add nothing.
std::vector<int> FirstSlotOfEachStation(const std::function<bool(const CheckIn&)>& matches) {
    // The two vectors grow together: shown holds the station calls already taken, slots the slot
    // numbers to return. Slots are visited in ascending order, so the hits keep the order of the
    // list.
    std::vector<int> slots;
    std::vector<std::string> shown;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        if (!matches(CheckInList[slot])) continue;
        std::string base = StationCall(CheckInList[slot].call);
        if (std::find(shown.begin(), shown.end(), base) != shown.end()) continue;
        shown.push_back(base);
        slots.push_back(slot);
    }
    return slots;
}

// More stations than the rows hold are shown ten at a time, each page after a key.
Entry ShowHits(const std::vector<int>& slots,
               const std::function<std::string(const CheckIn&)>& hitLine) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const int onPage = static_cast<int>(i % kHitsOnPage);
        // The pause comes before the first hit of a further page, not after a full one: 23 hits
        // pause before the 11th and the 21st, while exactly 10 go straight to the return prompt.
        // The wipe down to row 23 also removes this prompt.
        if (i > 0 && onPage == 0) {
            Locate(23, 20);
            PrintText("HIT ANY KEY FOR MORE......");
            NextKey();
            BlankRows(12, 23);
        }
        Locate(12 + onPage, 20);
        PrintText(hitLine(CheckInList[slots[i]]));
        NewLine();
    }
    ReturnPrompt();
    return Entry::ShowMainScreen;
}

}  // namespace

Entry FindCity() {
    SetColour(colours.normal);
    ClearScreen();
    if (ListIsEmpty()) {
        ShowNotice(12, 20, colours.highlight, "THERE ARE NO CITIES ENTERED TO SEARCH!");
        return Entry::ShowMainScreen;
    }
    const std::string town = AskSearchText("WHAT CITY ARE YOU LOOKING FOR");
    // An empty text has to stop here, since starts_with would accept it for every town.
    if (town.empty()) return Entry::ShowMainScreen;
    SetColour(colours.highlight);
    // The reply is compared with the beginning of the town, so "NORTH" finds NORTHTOWN.
    std::vector<int> slots =
        FirstSlotOfEachStation([&](const CheckIn& slot) { return slot.qth.starts_with(town); });
    if (slots.empty()) return ShowNoHit(town, 12);
    return ShowHits(slots, [](const CheckIn& slot) {
        return slot.name + ", " + slot.call + " IN " + slot.qth + ", IS ON FREQUENCY";
    });
}

Entry FindCall() {
    SetColour(colours.normal);
    ClearScreen();
    if (ListIsEmpty()) {
        ShowNotice(12, 26, colours.highlight, "THERE ARE NO CALLS ENTERED!");
        return Entry::ShowMainScreen;
    }
    const std::string call = AskSearchText("WHAT CALL SIGN ARE YOU LOOKING FOR");
    if (call.empty()) return Entry::ShowMainScreen;
    SetColour(colours.highlight);
    // Here the end of the call is compared instead, so its last characters are enough to find a
    // station.
    std::vector<int> slots =
        FirstSlotOfEachStation([&](const CheckIn& slot) { return CallEndsWith(slot.call, call); });
    if (slots.empty()) return ShowNoHit(call, 22);
    return ShowHits(slots, [](const CheckIn& slot) {
        return slot.name + ", " + BaseCall(slot.call) + " IN " + slot.qth + " IS ON FREQUENCY.";
    });
}
