/*
 * Runs the note pad screen as a chain of steps: each step function draws or reads keys and returns
 * the step to come, and OpenNotePad loops until one returns close. Typed text goes straight into
 * NotePad, where the line after lineCount is the one in progress until Enter hands it to
 * StoreNoteLine. ShowKeyHelp looks at lineCount and leads on to typing or, with the pad full, to
 * FullState.
 */
#include "notepad/note_pad.h"

#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

bool notePadFromTraffic = false;

namespace {

// Line i stands on row i + 3, so fifteen lines fill rows 4 to 18, above the messages on row 21 and
// the key help on row 23.
constexpr int kMostLines = 15;
// From column 8, 65 characters end in column 72 and leave column 73 for the cursor mark.
constexpr int kLongestLine = 65;

enum class Step { redraw, keyHelp, typing, full, edit, close };

// The number's last digit stands in column 5 and the text starts in column 8.
void DrawLine(int i, bool withCursorMark) {
    Locate(i + 3, 3);
    // PrintNumber writes a blank, the digits and a blank, so 9 needs one more blank in front to
    // end in the same column as 10.
    if (i < 10) PrintText(" ");
    PrintNumber(i);
    PrintText(" " + NotePad[i]);
    if (withCursorMark) {
        SetColour(colours.highlight + kBlink);
        PrintText("_");
        SetColour(colours.highlight);
    }
}

void EraseKeyHelp() { Blanks(23, 5, 74); }
void EraseMessage() { Blanks(21, 30, 25); }

void AppendKey(std::string& line, const std::string& key) {
    line += key;
    if (Len(line) <= kLongestLine) return;
    WarningBeep();
    SetColour(colours.highlight);
    Locate(21, 30);
    PrintText("LINE IS AT MAXIMUM");
    NewLine();
    // The key was added before the test, so the cut drops just what went past the limit.
    line = Left(line, kLongestLine);
}

Step DrawPad() {
    SetColour(colours.prompt);
    ClearScreen();
    Locate(1, 35);
    PrintText("NOTE PAD");
    SetColour(colours.highlight);
    for (int i = 1; i <= lineCount; ++i) DrawLine(i, false);
    return Step::keyHelp;
}

Step ShowKeyHelp() {
    Locate(23, 35);
    SetColour(colours.highlight);
    PrintText("[ENTER] ");
    SetColour(colours.prompt);
    PrintText("- Return");
    if (lineCount >= 1) {
        Locate(23, 5);
        SetColour(colours.highlight);
        PrintText("ALT-E ");
        SetColour(colours.prompt);
        PrintText("- Edit/Delete line");
        Locate(23, 59);
        SetColour(colours.highlight);
        PrintText("ALT-C ");
        SetColour(colours.prompt);
        PrintText("- Clear Buffer");
    }
    SetColour(colours.highlight);

    // Tested before the next line is drawn, because a full pad has no line left to type on.
    if (lineCount == kMostLines) {
        Locate(21, 18);
        SetColour(colours.prompt + kBlink);
        PrintText("YOU HAVE REACHED THE MAXIMUM OF THE NOTE PAD BUFFER!");
        NewLine();
        return Step::full;
    }
    DrawLine(lineCount + 1, true);
    return Step::typing;
}

// Backspace on line n, being typed or retyped; true when the pad must be drawn again.
bool EraseLastCharacter(int n) {
    std::string& line = NotePad[n];
    if (line.empty()) {
        WarningBeep();
        return false;
    }
    line.pop_back();
    EraseMessage();
    // The whole pad is drawn again because typing wiped the key help, and with the line empty the
    // keys it names work again.
    if (line.empty()) return true;
    Blanks(n + 3, 8, 72);
    DrawLine(n, true);
    return false;
}

Step TypeLine() {
    const int c = lineCount + 1;
    std::string& line = NotePad[c];
    for (;;) {
        std::string key = NextKey();
        // The commands wait for an empty line, so that they leave no half-typed line behind. With
        // no stored lines there is nothing to edit or clear.
        bool commandsWork = line.empty() && lineCount >= 1;
        if (commandsWork && ScanCode(key) == kAltE) {
            Blanks(c + 3, 8, 1);
            return Step::edit;
        }
        if (commandsWork && ScanCode(key) == kAltC) {
            ClearNotes();
            return Step::redraw;
        }
        if (key == kEnter) {
            if (line.empty()) return Step::close;
            // The cursor mark stands just after the text and is wiped before the next line gets
            // its own.
            Blanks(c + 3, 8 + Len(line), 1);
            StoreNoteLine(c, line);
            return Step::keyHelp;
        }
        if (key == kBackspace) {
            if (EraseLastCharacter(c)) return Step::redraw;
            continue;
        }
        AppendKey(line, key);
        EraseKeyHelp();
        DrawLine(c, true);
    }
}

Step FullState() {
    for (;;) {
        std::string key = UpperCase(NextKey());
        if (key == kEnter) return Step::close;
        if (ScanCode(key) == kAltE) return Step::edit;
        Sound(2000, 1);
        Sound(15000, 1);
    }
}

int AskWhichLine() {
    for (;;) {
        EraseKeyHelp();
        SetColour(colours.prompt);
        Locate(23, 30);
        double n = Val(ReadLine("WHICH LINE"));
        if (n >= 1 && n <= lineCount + 1) return static_cast<int>(RoundHalfEven(n));
        ErrorBeep();
    }
}

// The line is retyped in its place; what it holds when the operator leaves it is kept.
Step RetypeLine(int n) {
    std::string& line = NotePad[n];
    // The old text is gone from here on; no key brings it back.
    line.clear();
    Blanks(23, 1, 79);
    Blanks(n + 3, 3, 76);
    DrawLine(n, true);
    for (;;) {
        std::string key = NextKey();
        if (key == kEnter) {
            RetypeNoteLine(n, line);
            if (line.empty()) return Step::redraw;
            Blanks(n + 3, 8 + Len(line), 1);
            // At full length the warning on row 21 may still be showing.
            if (Len(line) == kLongestLine) EraseMessage();
            return Step::keyHelp;
        }
        if (key == kBackspace) {
            if (EraseLastCharacter(n)) {
                RetypeNoteLine(n, line);
                return Step::redraw;
            }
            continue;
        }
        AppendKey(line, key);
        Locate(n + 3, 8);
        PrintText(line);
        NewLine();
        DrawLine(n, true);
    }
}

Step Edit() {
    int n = AskWhichLine();
    for (;;) {
        Blanks(23, 5, 64);
        Locate(23, 27);
        SetColour(colours.highlight);
        PrintText("D)");
        SetColour(colours.prompt);
        PrintText("ELETE OR ");
        SetColour(colours.highlight);
        PrintText("R)");
        SetColour(colours.prompt);
        PrintText("ETYPE ");
        SetColour(colours.highlight);
        PrintText("(D/R)?");
        NewLine();
        SetColour(colours.highlight);
        std::string key = UpperCase(NextKey());
        if (key == "D") {
            Blanks(23, 1, 79);
            DeleteNoteLine(n);
            // Drawn anew so that rows and numbers match the lines that remain.
            return Step::redraw;
        }
        if (key == "R") return RetypeLine(n);
    }
}

}  // namespace

void StartNotePad() { notePadFromTraffic = false; }

void OpenNotePad() {
    Step step = Step::redraw;
    while (step != Step::close) {
        switch (step) {
        case Step::redraw: step = DrawPad(); break;
        case Step::keyHelp: step = ShowKeyHelp(); break;
        case Step::typing: step = TypeLine(); break;
        case Step::full: step = FullState(); break;
        case Step::edit: step = Edit(); break;
        case Step::close: break;
        }
    }
    notePadFromTraffic = false;
}

Entry NotePadCommand() {
    // Cleared before the pad opens, so that a pad opened from the main screen is not taken for one
    // opened by a traffic line.
    notePadFromTraffic = false;
    OpenNotePad();
    return Entry::ShowMainScreen;
}
