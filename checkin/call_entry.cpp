/*
 * Turns each key into an edit of the call field, an echo on the prompt row and an Entry telling
 * the caller where to go on. Characters gather in the field until Enter, which hands the call to
 * TakeTypedCall; Enter on an empty field completes the open batch instead. The field and
 * scratchRow are kept elsewhere, so the screen must be redrawn in step with them.
 */
#include "checkin/call_entry.h"

#include "checkin/batch_completion.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// From column 36 to the cursor mark of the longest call.
constexpr int kCallFieldWidth = kLongestCall + 1;

int PromptRow() { return 10 + scratchRow; }

// A call typed past the last slot is not taken.
Entry RefuseCallForFullList() {
    RefuseForFullList(21, 27);
    Blanks(21, 27, 25);
    ClearCallField();
    Blanks(PromptRow(), 36, kCallFieldWidth);
    NewLine();
    Locate(PromptRow(), 36);
    return Entry::ResetCallField;
}

// The call stays on its row of the scratch pad, and the prompt moves to the row below.
Entry AcceptCall() {
    if (CallFieldIsPastTheList()) return RefuseCallForFullList();
    const std::string call = CallField();
    // Read before TakeTypedCall, which can move scratchRow on: the call is reprinted on the row
    // where it was typed.
    const int row = PromptRow();
    if (TakeTypedCall() == Batch::full) return CompleteBatch();
    Blanks(row, 36, kCallFieldWidth);
    NewLine();
    Locate(row, 36);
    SetColour(colours.highlight);
    PrintText(call);
    NewLine();
    return Entry::ResetCallField;
}

Entry EnterKey() {
    NewLine();
    if (CallField().empty()) {
        SetColour(colours.normal);
        return CompleteBatch();
    }
    // One character is too short for a call, so it is wiped and typing starts again on the same
    // row.
    if (CallField().size() == 1) {
        WarningBeep();
        ClearCallField();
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
    EraseLastOfCallField();
    Locate(PromptRow(), 36);
    SetColour(colours.highlight);
    PrintText(CallField());
    SetColour(colours.normal);
    return Entry::ShowCallPrompt;
}

}  // namespace

void RefuseForFullList(int row, int column) {
    ShowNotice(row, column, colours.highlight, "THE CHECK-IN LIST IS FULL", ErrorBeep);
}

Entry EnterCallKey(const std::string& key) {
    if (IsExtendedKey(key) || !(IsCallCharacter(key) || key == kBackspace || key == kEnter)) {
        WarningBeep();
        return Entry::ShowCallPrompt;
    }
    if (IsCallCharacter(key)) {
        if (Len(CallField()) >= kLongestCall) {
            WarningBeep();
            return Entry::ShowCallPrompt;
        }
        TypeIntoCallField(key);
        SetColour(colours.highlight);
        PrintText(key);
        SetColour(colours.prompt);
        return Entry::ShowCallPrompt;
    }
    // Enter gets past this line with an empty field only while a batch is open, so EnterKey can
    // take it as the end of the batch.
    if (CallField().empty() && !BatchIsOpen()) return Entry::ShowCallPrompt;
    if (key == kBackspace) return CallField().empty() ? Entry::ShowCallPrompt : BackspaceKey();
    return EnterKey();
}
