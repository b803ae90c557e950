#include "console/net_journal.h"

#include "journal/journal_writer.h"
#include "logprint/log_sheet.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/net_replay.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "services/console_services.h"

namespace {

// ---- The screens -----------------------------------------------------------------------------

int CentredColumn(const std::string& text) { return (kColumns - Len(text)) / 2 + 1; }

void ShowCentred(int row, const std::string& text) {
    Locate(row, CentredColumn(text));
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

// The operator's own count, as the main screen will show it, and when the last check-in was
// made; lastConfirmed has no date when no call was confirmed.
std::string HowFarItGot(const Moment& opened, const Moment& lastConfirmed) {
    const std::string count = yourCount == 0 ? "NO CHECK-INS YET; "
                                             : "YOUR COUNT WAS " + std::to_string(yourCount) + "; ";
    if (lastConfirmed.date.empty())
        return count + "THE NET BEGAN AT " + opened.time.substr(0, 5) + " ON " + opened.date + ".";
    return count + "THE LAST CHECK-IN AT " + lastConfirmed.time.substr(0, 5) + " ON " +
           lastConfirmed.date + ".";
}

bool AskToContinue(const std::string& howFar, int unusedLines, const std::string& setAside) {
    SetColour(colours.highlight, colours.background);
    ClearScreen();
    ShowCentred(10, "A NET WAS IN PROGRESS WHEN THE PROGRAM LAST STOPPED:");
    ShowCentred(12, howFar);
    if (unusedLines > 0) {
        SetColour(colours.prompt);
        ShowCentred(14, std::to_string(unusedLines) + (unusedLines == 1 ? " LINE" : " LINES") +
                            " OF ITS JOURNAL COULD NOT BE USED: SEE " + setAside);
        SetColour(colours.highlight);
    }
    ShowCentred(16, "DO YOU WISH TO CONTINUE THAT NET (Y/N)?");
    return AnswerKey("YN") == 'Y';
}

// The warning stands on row 24 for as long as the trouble lasts, over every screen, and no
// key waits on it: the operator is told once, with a beep, and goes on working.
void ShowJournalTrouble(const std::string& reason, bool begins) {
    if (reason.empty()) {
        TakeAwayStandingNotice();
        return;
    }
    const std::string text = "THE NET IS NOT BEING SAVED: " + reason;
    ShowStandingNotice(24, CentredColumn(text), text, colours.highlight + kBlink);
    if (begins) SingleBeep();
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

// A net ended with "N" has its log sheet closed as a quit closes it, with its own counts.
void CloseItsLogSheet() {
    if (printLogSheet == 0 || !logSheetBegun) return;
    try {
        PrintClosingBlock();
    } catch (const PrintingGivenUp&) {
        // The new net starts all the same.
    }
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
    if (int code = ReadAllBytes(name, bytes); code == kFileNotFound)
        return {Found::free, ""};
    else if (code == kPathFileAccessError)
        return LeftAlone("IS NOT A PLAIN FILE");
    else if (code != 0)
        return LeftAlone("CANNOT BE READ");
    const JournalRead journal = ReadJournal(bytes);
    if (journal.status == JournalRead::Status::empty || NothingWasDone(journal)) {
        // No net, or one that a start opened and nothing was done in: nothing to carry on.
        return RemoveFile(name) == 0 ? Found{Found::free, ""} : LeftAlone("CANNOT BE REMOVED");
    }
    if (journal.status == JournalRead::Status::newer)
        return LeftAlone("WAS WRITTEN BY A NEWER VERSION OF THE PROGRAM");
    const std::optional<Moment> opened = NetOpening(journal);
    if (!opened) return LeftAlone("IS NOT THE JOURNAL OF A NET");

    if (NetHasEnded(journal)) {
        // It ended, but did not reach its place: it goes there now.
        FileEndedNet(name, *opened);
        return FreeUnlessStillThere(name);
    }
    Moment lastConfirmed;
    const Replayed replayed = ReplayNet(journal, [&lastConfirmed](const JournalEntry& entry) {
        if (std::holds_alternative<CheckInConfirmed>(entry.event)) lastConfirmed = entry.at;
    });
    // What a stop left printed beyond what the journal kept will be printed again.
    if (logSheetLength >= 0) CutPrintedBackTo(logSheetLength);
    const int unused =
        journal.unusedLines + static_cast<int>(journal.lines.size() - replayed.lines);
    std::string aside;
    if (unused > 0) {
        aside = SetAside(name, bytes, journal.lineEnds[replayed.lines - 1]);
        if (aside.empty()) {
            StartConsoleState();
            return LeftAlone("IS DAMAGED AND COULD NOT BE SET ASIDE");
        }
    }

    const bool yes = AskToContinue(HowFarItGot(*opened, lastConfirmed), unused, aside);
    // A net of an earlier version goes on in that version, so that all its lines read alike.
    ContinueNet(name, *opened, journal.version);
    if (yes) return {Found::resumed, ""};
    EndNet();
    CloseItsLogSheet();
    StartConsoleState();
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
    ShowJournalTrouble("NO FREE NAME FOR ITS JOURNAL", true);
}
