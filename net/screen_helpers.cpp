/*
 * Drawing, beeping and key-waiting routines built on the console services; the row and blank
 * routines print in whatever colour is already set.
 */
#include "net/screen_helpers.h"

#include "net/colour_scheme.h"
#include "services/console_services.h"

void ErrorBeep() {
    Sound(2000, 1);
    Sound(1000, 1);
}

void SingleBeep() { Sound(2000, 1); }

std::string NextKey() { return AwaitKey(); }

char AnswerKey(const std::string& answers, void (*refuse)()) {
    for (;;) {
        std::string key = UpperCase(NextKey());
        // The length test comes first, so that key[0] is read only from a one-character key; an
        // empty or longer one is refused like a wrong letter.
        if (key.size() == 1 && answers.find(key[0]) != std::string::npos) return key[0];
        refuse();
    }
}

void BlankRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        Locate(row, 1);
        PrintText(Repeat(79, " "));
        NewLine();
    }
}

void Blanks(int row, int column, int n) {
    Locate(row, column);
    PrintText(Repeat(n, " "));
}

void ShowNotice(int row, int column, int colour, const std::string& text, void (*beep)()) {
    Locate(row, column);
    SetColour(colour);
    PrintText(text);
    NewLine();
    SetColour(colours.normal);
    if (beep != nullptr) beep();
    Delay(3);
}
