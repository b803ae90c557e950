// Pieces that many screens share.
#pragma once

#include <string>

// WarningBeep, the beep for a key or answer that is not taken, lives in the services, which
// refuse keys of their own.
#include "services/console_services.h"

// A refused entry.
void ErrorBeep();
// An edge of a paged list reached.
void SingleBeep();

// ReadKey polled until a key arrives.
std::string NextKey();
// A one-key answer: the first key, upper-cased, that is one of answers; every other key is
// refused with the given beep.
char AnswerKey(const std::string& answers, void (*refuse)() = WarningBeep);

// Each row from first to last: 79 blanks from column 1 in the current colours, then a line
// break.
void BlankRows(int first, int last);
// n blanks at row, column, in the current colours.
void Blanks(int row, int column, int n);

// A notice at row, column in colour that stays three seconds, the colour then back to normal,
// before the screen it leads to is drawn. beep, when given, sounds once the notice shows.
void ShowNotice(int row, int column, int colour, const std::string& text, void (*beep)() = nullptr);
