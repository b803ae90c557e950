// The last column, presented straight to the terminal device of each common type. A cell
// written there leaves the terminal's cursor waiting to wrap; with the cursor hidden nothing
// moves it on, and the next change must still land where the program drew it: in the same
// cell, a column or two to the left, at the row's start or on the row below (the first row
// after the last).
#include <gtest/gtest.h>

#include <string>

#include "emulator/mirrored_device.h"

namespace {

class LastColumn : public testing::TestWithParam<TerminalType> {};

TEST_P(LastColumn, AChangeAfterItLandsWhereItWasDrawn) {
    for (int row : {1, 12, 25}) {
        HeadlessDevice headless;
        MirroredDevice mirror(headless, GetParam());
        mirror.context = "row " + std::to_string(row);
        mirror.OpenTerminal();
        ScreenBuffer screen;  // the cursor hidden
        mirror.Present(screen);
        // Each change a new letter in a cell of its own update.
        const struct {
            int row, column;
        } changes[] = {
            {row, 80}, {row, 80}, {row, 79},
            {row, 80}, {row, 78}, {row, 80},
            {row, 1},  {row, 80}, {row % kRows + 1, 1},
        };
        unsigned char letter = 'A';
        for (const auto& change : changes) {
            screen.cells[change.row - 1][change.column - 1] = Cell{letter++, 14, 1};
            mirror.Present(screen);
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(, LastColumn, testing::ValuesIn(kTerminalTypes), TerminalTypeName);

}  // namespace
