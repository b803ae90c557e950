#include "checkin/batch_completion.h"

#include <string>

#include "checkin/call_entry.h"
#include "checkin/checkin_details.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/call_lookup.h"
#include "stationtools/station_file.h"

namespace {

// A suffix such as /M of a re-typed call: shown after the call, never logged.
std::string suffix;
// The station file's record of the call being confirmed; 0 while it is not known.
int foundRecord = 0;

enum class Outcome { confirmAgain, done, scratched, moreCheckIns };

std::string BeforeLastSlash(const std::string& call) {
    size_t slash = call.rfind('/');
    return slash == std::string::npos ? call : call.substr(0, slash);
}

// A question whose answer is a call. An answer that the call field would not take (a blank,
// a comma's worth of text, a call too long for its row) would become a station in
// NET-LOG.DAT: it gets the warning beep and the question again. Enter alone stays empty.
std::string AskForCall(int row, int column, const std::string& question) {
    for (;;) {
        Locate(row, column);
        std::string answer = UpperCase(ReadLine(question));
        if (answer.empty() || FollowsCallRules(answer)) return answer;
        WarningBeep();
        Blanks(row, column, kColumns - column);
    }
}

// The call cannot be logged until it is known or long enough to be a new station.
Outcome CheckCall(std::string text) {
    for (;;) {
        size_t slash = text.rfind('/');
        suffix = slash == std::string::npos ? "" : text.substr(slash);
        std::string key = BeforeLastSlash(text);
        foundRecord = LookUpCall(key);
        if (foundRecord != 0) {
            const std::string call(StationFile.Call(foundRecord));
            LogCallAs(call);
            ReplaceTypedCall(call);
            ClearScreen();
            return Outcome::confirmAgain;
        }
        if (Len(key) >= 4) {
            LogCallAs(key);
            ClearScreen();
            Locate(2, 25);
            SetColour(colours.highlight);
            PrintText(key + suffix);
            NewLine();
            suffix.clear();
            SetColour(colours.normal);
            // Given up, the call waits in its batch as after "M", to be typed right.
            return AskNewStation() ? Outcome::done : Outcome::moreCheckIns;
        }
        SetColour(colours.highlight);
        std::string answer = AskForCall(8, 19, "YOU MUST ENTER THE COMPLETE CALL");
        if (answer.empty()) return Outcome::scratched;
        SetColour(colours.normal);
        BlankRows(3, 15);
        text = answer;
    }
}

Outcome ShowConfirmation() {
    const CheckIn& slot = CheckInList[currentSlot];
    Locate(2, 25);
    if (foundRecord != 0) {
        const StationRecord record = StationFile.Record(foundRecord);
        SetColour(colours.highlight);
        PrintText(slot.call + suffix + ", " + record.name + " IN " + record.qth);
        NewLine();
        SetStation(record.name, record.qth);
    } else {
        SetColour(colours.prompt);
        PrintText(slot.scratchCall);
    }

    SetColour(colours.normal);
    Locate(22, 16);
    PrintText("YOU MAY USE THE ");
    SetColour(colours.highlight);
    PrintText("S");
    SetColour(colours.normal);
    PrintText(")CRATCH KEY TO DELETE CURRENT ENTRY");
    NewLine();
    Locate(23, 17);
    PrintText("YOU MAY USE THE ");
    SetColour(colours.highlight);
    PrintText("M");
    SetColour(colours.normal);
    PrintText(")ORE KEY TO ENTER MORE CHECK-INS");
    NewLine();

    Locate(4, 17);
    PrintText("HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT.");
    NewLine();
    std::string answer = AskForCall(6, 17, "IF NOT, ENTER THE CORRECT CALL NOW");
    BlankRows(17, 23);

    if (answer == "M") return Outcome::moreCheckIns;
    if (answer == "S") return Outcome::scratched;
    if (!answer.empty()) {
        foundRecord = 0;
        return CheckCall(answer);
    }
    if (foundRecord == 0) return CheckCall(slot.scratchCall);
    FinishCheckIn();
    return Outcome::done;
}

Outcome TakeCheckIn() {
    BeginCheckIn();
    ResetAlertRow();
    suffix.clear();
    foundRecord = LookUpCall(BeforeLastSlash(CheckInList[currentSlot].scratchCall));
    if (foundRecord != 0) LogCallAs(std::string(StationFile.Call(foundRecord)));

    Outcome outcome = Outcome::confirmAgain;
    while (outcome == Outcome::confirmAgain) outcome = ShowConfirmation();
    if (outcome == Outcome::scratched) {
        ScratchPendingCall();
        ClearScreen();
    }
    return outcome;
}

}  // namespace

void ResumeCheckIn() {
    if (checkInStage == CheckInStage::begun) ReturnToTyping();
    if (checkInStage != CheckInStage::confirmed) return;
    ContinueCheckIn();
    CompleteBatch();
}

Entry CompleteBatch() {
    ClearScratchPad();
    ClearScreen();
    while (pendingStart <= lastSlot) {
        if (TakeCheckIn() == Outcome::moreCheckIns) {
            ReturnToTyping();
            return Entry::ShowMainScreen;
        }
    }
    return Entry::ShowMainScreen;
}
