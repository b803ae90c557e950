// Pieces that many screens share.
#pragma once

// A key or answer that is not taken.
void WarningBeep();
// A refused entry.
void ErrorBeep();
// An edge of a paged list reached.
void SingleBeep();

// Each row from first to last: 79 blanks from column 1 in the current colours, then a line
// break.
void BlankRows(int first, int last);
// n blanks at row, column, in the current colours.
void Blanks(int row, int column, int n);
