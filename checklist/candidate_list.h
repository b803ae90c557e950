// The numbered list of candidates that Alt-D, Alt-E and Alt-X show when several slots answer
// to what the operator typed, the line that tells of those that did not fit, and the number
// question that picks one.
#pragma once

#include <functional>
#include <string>

// Shows candidates from, from + 1 ... before count, each through show from the cursor's row
// down, as long as it starts on or above lastRow; returns the first one not shown.
int ShowCandidates(int from, int count, int lastRow, const std::function<void(int)>& show);

// The line that tells of the candidates left out, on a row of its own.
void ShowNotShown(int row, int column, const std::string& text);

// Draws the question through ask until the reply is a whole number from lowest to highest,
// and one that listed takes where it is given, which it returns; a refused reply beeps and
// the row is drawn again. 0 for an empty reply.
int AskNumber(int row, const std::function<void()>& ask, int lowest, int highest,
              const std::function<bool(int)>& listed = {});
