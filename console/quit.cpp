/*
 * Carries out the quit, with or without a question first. QuitSequence closes the net before the
 * optional printing and sorting, and leaves through End rather than by returning.
 */
#include "console/quit.h"

#include "journal/journal_writer.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "logprint/log_sheet.h"
#include "services/console_services.h"
#include "stationtools/sort_command.h"

namespace {

[[noreturn]] void QuitSequence() {
    // Set before any step that can fail: RunStarts then reports a failure here and ends with
    // status 1 instead of starting the program again.
    quitting = true;
    // On a second pass the net is already closed, so this returns at once.
    EndNet();
    if (printLogSheet != 0) PrintClosingBlock();
    if (sortOnQuit != 0) SortStationFile(SortMode::quit);
    if (useClock != 0) {
        SetColour(7, 0);
        ClearScreen();
        Shell("TIKTAKR.COM");
    }
    SetColour(7, 0, 0);
    ClearScreen();
    End();
}

}  // namespace

Entry AskQuit() {
    SetColour(colours.highlight);
    ClearScreen();
    Locate(12, 22);
    PrintText("ARE YOU SURE YOU WANT TO QUIT (Y/N)?");
    NewLine();
    if (AnswerKey("YN") == 'Y') QuitNow();
    return Entry::ShowMainScreen;
}

Entry QuitNow() {
    for (;;) {
        try {
            QuitSequence();
        } catch (const PrintingGivenUp&) {
            // The log sheet is off now, so the sequence starts again without its closing block.
        }
    }
}
