#include "console/net_journal.h"

#include <algorithm>
#include <functional>
#include <map>

#include "checkin/call_entry.h"
#include "journal/journal_writer.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"

namespace {

// NET.JNL first; when it is not one of ours it is left alone and the net goes to the next.
constexpr int kJournalNames = 9;

std::string JournalNameNumber(int n) {
    return n == 1 ? kJournalName : "NET" + std::to_string(n) + ".JNL";
}

// ---- Replaying a journal ---------------------------------------------------------------------
// Each line is replayed through the operation that wrote it, and only where that operation
// could have been made: a line that the console could not have written at that point stops
// the replay as a damaged line does.

struct Fields {
    const JournalLine& line;
    const std::string& Text(size_t i) const {
        static const std::string none;
        return i < line.fields.size() ? line.fields[i] : none;
    }
    // A whole number from low to high; false for anything else.
    bool Number(size_t i, int low, int high, int& n) const {
        const std::string& text = Text(i);
        if (text.empty() || text.size() > 6) return false;
        n = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        return n >= low && n <= high;
    }
};

bool Completing() { return checkInStage != CheckInStage::none; }
bool Begun() { return checkInStage == CheckInStage::begun; }
bool Confirmed() { return checkInStage == CheckInStage::confirmed; }

// A call typed into the batch waits in the slot to be completed.
bool TypedCallWaitsAt(int slot) {
    return slot <= lastSlot && !CheckInList[slot].scratchCall.empty();
}

bool ReplayTyped(const Fields& f) {
    const std::string& call = f.Text(0);
    // Between two check-ins of a batch the call field stands on the next call to be
    // completed, which the console goes on to at once: no call is typed over it.
    if (Completing() || TypedCallWaitsAt(currentSlot) || CallFieldIsPastTheList() ||
        !FollowsCallRules(call) || currentSlot - pendingStart >= 10)
        return false;
    ClearCallField();
    TypeIntoCallField(call);
    TakeTypedCall();
    return true;
}

// A slot that holds a call typed or checked in, corrected.
bool ReplaySlotCorrection(const Fields& f, void (*correct)(int, const std::string&)) {
    int slot;
    if (Completing() || !f.Number(0, 1, currentSlot - 1, slot)) return false;
    correct(slot, f.Text(1));
    return true;
}

bool ReplayNumbered(const Fields& f, int low, int high, void (*replay)(int)) {
    int n;
    if (!f.Number(0, low, high, n)) return false;
    replay(n);
    return true;
}

// Each replay gives false, and changes nothing, where its operation could not have been made.
using Replay = std::function<bool(const Fields&)>;

const std::map<std::string, Replay>& Replays() {
    static const std::map<std::string, Replay> replays = {
        // The batch of typed calls and the completion of its check-ins.
        {"TYPED", ReplayTyped},
        {"COMPLETING",
         [](const Fields&) {
             if (Completing()) return false;
             ClearScratchPad();
             return true;
         }},
        {"BEGIN",
         [](const Fields&) {
             // A call typed into the batch waits at its start: after a check-in closes, the
             // call field stands there too, as the next one is begun at once.
             if (Completing() || !TypedCallWaitsAt(pendingStart)) return false;
             BeginCheckIn();
             return true;
         }},
        {"TYPED-AS",
         [](const Fields& f) {
             if (!Begun()) return false;
             ReplaceTypedCall(f.Text(0));
             return true;
         }},
        {"LOGGED-AS",
         [](const Fields& f) {
             if (!Begun()) return false;
             LogCallAs(f.Text(0));
             return true;
         }},
        {"STATION",
         [](const Fields& f) {
             if (!Begun()) return false;
             SetStation(f.Text(0), f.Text(1));
             return true;
         }},
        {"SCRATCHED",
         [](const Fields&) {
             if (!Begun()) return false;
             ScratchPendingCall();
             return true;
         }},
        {"MORE",
         [](const Fields&) {
             if (!Begun()) return false;
             ReturnToTyping();
             return true;
         }},
        {"CONFIRMED",
         [](const Fields&) {
             if (!Begun()) return false;
             ConfirmCheckIn();
             return true;
         }},
        {"TRAFFIC",
         [](const Fields& f) {
             int k;
             if (!Confirmed() || !f.Number(0, 1, 5, k) || k != trafficItemsTaken + 1 ||
                 (k >= 2 && ListIsFull()) || f.Text(1).empty())
                 return false;
             TakeTrafficItem(k, f.Text(1), f.Text(2));
             return true;
         }},
        {"NO-TRAFFIC",
         [](const Fields& f) {
             if (!Confirmed() || trafficItemsTaken != 0) return false;
             TakeNoTraffic(f.Text(0));
             return true;
         }},
        {"CHECKED-IN",
         [](const Fields&) {
             if (!Confirmed()) return false;
             CloseCheckIn();
             return true;
         }},
        // Changes to slots already taken.
        {"PASSED", [](const Fields& f) { return ReplayNumbered(f, 1, lastSlot, TrafficPassed); }},
        {"CANCELLED",
         [](const Fields& f) {
             return !Completing() && ReplayNumbered(f, 1, currentSlot - 1, CancelTraffic);
         }},
        {"DROPPED",
         [](const Fields& f) {
             if (f.Text(0).empty()) return false;
             DropStation(f.Text(0));
             return true;
         }},
        {"CALL-CORRECTED", [](const Fields& f) { return ReplaySlotCorrection(f, CorrectCall); }},
        {"NAME-CORRECTED", [](const Fields& f) { return ReplaySlotCorrection(f, CorrectName); }},
        {"QTH-CORRECTED", [](const Fields& f) { return ReplaySlotCorrection(f, CorrectQth); }},
        {"TRAFFIC-CORRECTED",
         [](const Fields& f) { return ReplaySlotCorrection(f, CorrectTraffic); }},
        {"REMOVED",
         [](const Fields& f) {
             return !Completing() && ReplayNumbered(f, 1, currentSlot - 1, RemoveSlot);
         }},
        // The rest of the net's state.
        {"ALERT",
         [](const Fields& f) {
             int row;
             if (!f.Number(0, 17, 22, row)) return false;
             AlertShown(row, f.Text(1), f.Text(2), f.Text(3));
             return true;
         }},
        {"ALERTS-CLEARED",
         [](const Fields&) {
             ResetAlertRow();
             return true;
         }},
        {"PREVIOUS-COUNT",
         [](const Fields& f) {
             int count;
             if (!f.Number(0, 0, 9999, count)) return false;
             SetPreviousCount(count);
             return true;
         }},
        {"LOG-HEADING",
         [](const Fields&) {
             LogSheetHeadingPrinted();
             return true;
         }},
        {"LOG-LINE",
         [](const Fields& f) {
             LogLinePrinted(f.Text(0), f.Text(1), f.Text(2), f.Text(3));
             return true;
         }},
        {"NOTE",
         [](const Fields& f) {
             int n;
             if (!f.Number(0, 1, 15, n) || n != lineCount + 1) return false;
             StoreNoteLine(n, f.Text(1));
             return true;
         }},
        {"NOTE-RETYPED",
         [](const Fields& f) {
             int n;
             if (!f.Number(0, 1, std::min(lineCount + 1, 16), n)) return false;
             RetypeNoteLine(n, f.Text(1));
             return true;
         }},
        {"NOTE-DELETED",
         [](const Fields& f) {
             return lineCount >= 1 && ReplayNumbered(f, 1, lineCount + 1, DeleteNoteLine);
         }},
        {"NOTES-CLEARED",
         [](const Fields&) {
             ClearNotes();
             return true;
         }},
        // What the report of the net wants to know; the net itself holds nothing of it.
        {"NEW-STATION", [](const Fields&) { return true; }},
        {"SORTED", [](const Fields&) { return true; }},
    };
    return replays;
}

}  // namespace

size_t ReplayNet(const JournalRead& journal) {
    BeginReplay();
    size_t i = 2;
    for (; i < journal.lines.size(); ++i) {
        const JournalLine& line = journal.lines[i];
        auto replay = Replays().find(line.kind);
        if (replay == Replays().end() || !replay->second(Fields{line})) break;
    }
    EndReplay();
    return i;
}

namespace {

// ---- The screens -----------------------------------------------------------------------------

void ShowCentred(int row, const std::string& text) {
    Locate(row, (kColumns - Len(text)) / 2 + 1);
    PrintText(text);
    NewLine();
}

// A journal left alone: the operator learns why, and where this net is kept instead.
void ShowJournalLeftAlone(const std::string& name, const std::string& why,
                          const std::string& insteadName) {
    SetColour(colours.highlight, colours.background);
    ClearScreen();
    ShowCentred(10, name + " " + why + ":");
    ShowCentred(12, "IT IS LEFT AS IT IS, AND THIS NET IS SAVED IN " + insteadName + ".");
    SetColour(colours.prompt);
    ShowCentred(22, "(HIT ANY KEY TO CONTINUE)");
    NextKey();
}

// The check-ins on the list, the one whose traffic was being taken with them; further traffic
// slots are not counted.
int CheckInsListed() {
    const int end = checkInStage == CheckInStage::confirmed ? currentSlot + 1 : pendingStart;
    int n = 0;
    for (int s = 1; s < end; ++s)
        if (!IsFurtherSlot(CheckInList[s].call)) ++n;
    return n;
}

std::string HowFarItGot(const JournalRead& journal, size_t replayed) {
    const JournalLine* last = nullptr;
    for (size_t i = 0; i < replayed; ++i)
        if (journal.lines[i].kind == "CONFIRMED") last = &journal.lines[i];
    const int n = CheckInsListed();
    if (n == 0 || last == nullptr) {
        const JournalLine& net = journal.lines[1];
        return "NO CHECK-INS YET; THE NET BEGAN AT " + net.time.substr(0, 5) + " ON " + net.date +
               ".";
    }
    return std::to_string(n) + (n == 1 ? " CHECK-IN" : " CHECK-INS") + ", THE LAST AT " +
           last->time.substr(0, 5) + " ON " + last->date + ".";
}

bool AskToContinue(const std::string& howFar, int unusedLines, const std::string& setAside) {
    SetColour(colours.highlight, colours.background);
    ClearScreen();
    ShowCentred(10, "A NET WAS IN PROGRESS WHEN THE PROGRAM LAST STOPPED:");
    ShowCentred(12, howFar);
    if (unusedLines > 0) {
        SetColour(colours.prompt);
        ShowCentred(14, std::to_string(unusedLines) +
                            (unusedLines == 1 ? " LINE" : " LINES") +
                            " OF ITS JOURNAL COULD NOT BE USED: SEE " + setAside);
        SetColour(colours.highlight);
    }
    ShowCentred(16, "DO YOU WISH TO CONTINUE THAT NET (Y/N)?");
    return AnswerKey("YN") == 'Y';
}

void ShowJournalTrouble(const std::string& reason) {
    const std::string text = "THE NET IS NOT BEING SAVED: " + reason;
    ShowPassingNotice(24, (kColumns - Len(text)) / 2 + 1, text, colours.highlight + kBlink, 3);
}

// ---- Starting a net --------------------------------------------------------------------------

void OpenNewNetIn(const std::string& name) {
    OpenNewNet(name, {"COLOUR=" + std::to_string(colourChoice), "CLOCK=" + std::to_string(useClock),
                      "LOG-SHEET=" + std::to_string(printLogSheet),
                      "SORT-ON-QUIT=" + std::to_string(sortOnQuit)});
}

// The damaged journal goes beside under a name of its own, and its good lines take its
// place; that name, or "" when it could not be set aside.
std::string SetAside(const std::string& name, const std::string& bytes, size_t goodBytes) {
    for (int n = 1; n < 100; ++n) {
        const std::string aside = name + ".DAMAGED" + (n == 1 ? "" : std::to_string(n));
        const int code = RenameFile(name, aside);
        if (code == kFileAlreadyExists) continue;
        if (code != 0) return "";
        if (CreateWholeFile(name, std::string_view(bytes).substr(0, goodBytes)) != 0) return "";
        return aside;
    }
    return "";
}

// What became of the journal of a name: none there, carried on, or left alone with why.
struct Found {
    enum { free, resumed, leftAlone } what;
    std::string why;
};

Found LeftAlone(const std::string& why) { return {Found::leftAlone, why}; }
Found FreeUnlessStillThere(const std::string& name) {
    return FileExists(name) ? LeftAlone("COULD NOT BE MOVED TO " + kNetsDirectory)
                            : Found{Found::free, ""};
}

Found OfferToResume(const std::string& name) {
    std::string bytes;
    if (int code = ReadAllBytes(name, bytes); code == kFileNotFound) return {Found::free, ""};
    else if (code == kPathFileAccessError) return LeftAlone("IS NOT A PLAIN FILE");
    else if (code != 0) return LeftAlone("CANNOT BE READ");
    const JournalRead journal = ReadJournal(bytes);
    if (journal.status == JournalRead::Status::newer)
        return LeftAlone("WAS WRITTEN BY A NEWER VERSION OF THE PROGRAM");
    if (journal.lines.size() < 2 || journal.lines[1].kind != "NET")
        return LeftAlone("IS NOT THE JOURNAL OF A NET");

    const JournalLine& net = journal.lines[1];
    if (journal.lines.size() == 2 && journal.status == JournalRead::Status::whole) {
        // A net that a failed start opened and nothing was done in: nothing to carry on.
        return RemoveFile(name) == 0 ? Found{Found::free, ""} : LeftAlone("CANNOT BE REMOVED");
    }
    if (NetHasEnded(journal)) {
        // It ended, but did not reach its place: it goes there now.
        FileEndedNet(name, net.date, net.time);
        return FreeUnlessStillThere(name);
    }
    const size_t replayed = ReplayNet(journal);
    const int unused = journal.unusedLines + static_cast<int>(journal.lines.size() - replayed);
    std::string aside;
    if (unused > 0) {
        aside = SetAside(name, bytes, journal.lineEnds[replayed - 1]);
        if (aside.empty()) {
            StartConsoleState();
            StartNotePad();
            return LeftAlone("IS DAMAGED AND COULD NOT BE SET ASIDE");
        }
    }

    const bool yes = AskToContinue(HowFarItGot(journal, replayed), unused, aside);
    ContinueNet(name, net);
    if (yes) return {Found::resumed, ""};
    EndNet();
    StartConsoleState();
    StartNotePad();
    return FreeUnlessStillThere(name);
}

}  // namespace

void StartOrResumeNet() {
    SetJournalTroubleHandler(ShowJournalTrouble);
    LeaveNet();
    Found first{Found::free, ""};
    for (int n = 1; n <= kJournalNames; ++n) {
        const std::string name = JournalNameNumber(n);
        const Found found = OfferToResume(name);
        if (found.what == Found::resumed) return;
        if (n == 1) first = found;
        if (found.what == Found::leftAlone) continue;
        if (first.what == Found::leftAlone) ShowJournalLeftAlone(kJournalName, first.why, name);
        OpenNewNetIn(name);
        return;
    }
    ShowJournalTrouble("NO FREE NAME FOR ITS JOURNAL");
}
