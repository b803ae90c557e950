#include "checkin/call_entry.h"

#include "checkin/batch_completion.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// From column 36 to the cursor mark of the longest call.
constexpr int kCallFieldWidth = kLongestCall + 1;

bool IsCallCharacter(const std::string& key) {
    if (key.size() != 1) return false;
    char c = key[0];
    return c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int PromptRow() { return 10 + scratchRow; }

std::string& Field() { return CheckInList[currentSlot].scratchCall; }

// A call with a one-character suffix such as /M or /P goes to the front of the batch.
void MoveSuffixCallToFront() {
    std::string call = CheckInList[lastSlot].scratchCall;
    if (call.size() < 2 || call[call.size() - 2] != '/') return;
    for (int slot = lastSlot; slot > pendingStart; --slot)
        CheckInList[slot].scratchCall = CheckInList[slot - 1].scratchCall;
    CheckInList[pendingStart].scratchCall = call;
}

// Slot 201 is only the call field of a full list: a call typed there is not taken.
Entry RefuseCallForFullList() {
    RefuseForFullList(21, 27);
    Blanks(21, 27, 25);
    Field().clear();
    Blanks(PromptRow(), 36, kCallFieldWidth);
    NewLine();
    Locate(PromptRow(), 36);
    return Entry::ResetCallField;
}

Entry AcceptCall() {
    if (currentSlot > kLastSlot) return RefuseCallForFullList();
    lastSlot = currentSlot;
    ++currentSlot;
    ++yourCount;
    if (currentSlot - pendingStart > 9) {
        scratchRow = 0;
        return CompleteBatch();
    }
    Blanks(PromptRow(), 36, kCallFieldWidth);
    NewLine();
    Locate(PromptRow(), 36);
    SetColour(colours.highlight);
    PrintText(CheckInList[lastSlot].scratchCall);
    NewLine();
    ++scratchRow;
    MoveSuffixCallToFront();
    return Entry::ResetCallField;
}

Entry EnterKey() {
    NewLine();
    if (Field().empty()) {
        scratchRow = 0;
        SetColour(colours.normal);
        return CompleteBatch();
    }
    if (Field().size() == 1) {
        WarningBeep();
        Field().clear();
        Blanks(PromptRow(), 36, 30);
        NewLine();
        Locate(PromptRow(), 36);
        return Entry::ResetCallField;
    }
    return AcceptCall();
}

Entry BackspaceKey() {
    Blanks(PromptRow(), 36, kCallFieldWidth);
    NewLine();
    Field().pop_back();
    Locate(PromptRow(), 36);
    SetColour(colours.highlight);
    PrintText(Field());
    SetColour(colours.normal);
    return Entry::ShowCallPrompt;
}

}  // namespace

bool FollowsCallRules(const std::string& call) {
    if (call.empty() || Len(call) > kLongestCall) return false;
    for (char c : call)
        if (!IsCallCharacter(std::string(1, c))) return false;
    return true;
}

void RefuseForFullList(int row, int column) {
    ErrorBeep();
    Locate(row, column);
    SetColour(colours.highlight);
    PrintText("THE CHECK-IN LIST IS FULL");
    NewLine();
    SetColour(colours.normal);
    Delay(3);
}

Entry EnterCallKey(const std::string& key) {
    if (IsExtendedKey(key) || !(IsCallCharacter(key) || key == kBackspace || key == kEnter)) {
        WarningBeep();
        return Entry::ShowCallPrompt;
    }
    if (IsCallCharacter(key)) {
        if (Len(Field()) >= kLongestCall) {
            WarningBeep();
            return Entry::ShowCallPrompt;
        }
        Field() += key;
        SetColour(colours.highlight);
        PrintText(key);
        SetColour(colours.prompt);
        return Entry::ShowCallPrompt;
    }
    bool noBatch = currentSlot == pendingStart || currentSlot == 1;
    if (Field().empty() && noBatch) return Entry::ShowCallPrompt;
    if (key == kBackspace) return Field().empty() ? Entry::ShowCallPrompt : BackspaceKey();
    return EnterKey();
}
