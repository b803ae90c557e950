#include "services/console_services.h"

#include <algorithm>

#include "services/services_internal.h"

namespace {

ScreenBuffer screen;
bool screenChanged = true;
// A notice that stands over what the program draws, on the screen the operator sees.
struct StandingNotice {
    int row = 0, column = 0;  // row 0: none
    std::string text;
    int colour = 0;
} notice;
int foreground = 7;
int background = 0;

void ScrollUp() {
    for (int row = 1; row < kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            CellAt(row, column) = CellAt(row + 1, column);
    for (int column = 1; column <= kColumns; ++column)
        CellAt(kRows, column) = Cell{' ', static_cast<unsigned char>(foreground),
                                     static_cast<unsigned char>(background)};
}

// The screen reaches the device whenever the program waits. Output that runs on without a
// wait (a long file written with a line shown for each record) is shown too, at a line's
// end, but at most this often, so that the terminal is not sent every change; a screen drawn
// right after a wait is shown whole at the next one.
constexpr long long kPresentationInterval = 40;  // milliseconds
long long lastShown = 0;  // the last presentation, or the end of the last wait

long long MillisecondsNow() { return static_cast<long long>(theClock->Elapsed() * 1000); }

void PresentIfDue() {
    if (!screenChanged) return;
    long long now = MillisecondsNow();
    if (now - lastShown < kPresentationInterval) return;
    PresentIfChanged();
    lastShown = now;
}

}  // namespace

void StartScreen() {
    foreground = 7;
    background = 0;
    screen = ScreenBuffer{};
    notice = StandingNotice{};
    screenChanged = true;
    // The first line a program writes is shown at once.
    lastShown = MillisecondsNow() - kPresentationInterval;
}

Cell& CellAt(int row, int column) { return screen.cells[row - 1][column - 1]; }

void PutChar(unsigned char ch) {
    CellAt(screen.cursorRow, screen.cursorColumn) =
        Cell{ch, static_cast<unsigned char>(foreground), static_cast<unsigned char>(background)};
    screenChanged = true;
    if (++screen.cursorColumn > kColumns) NewLine();
}

void ShowCursor(bool visible) {
    screen.cursorVisible = visible;
    screenChanged = true;
}

void PresentIfChanged() {
    if (!screenChanged) return;
    if (notice.row == 0) {
        theDevice->Present(screen);
    } else {
        // On the background the program drew there.
        ScreenBuffer shown = screen;
        Cell* cell = &shown.cells[notice.row - 1][notice.column - 1];
        for (unsigned char ch : notice.text) {
            cell->ch = ch;
            cell->fg = static_cast<unsigned char>(notice.colour);
            ++cell;
        }
        theDevice->Present(shown);
    }
    screenChanged = false;
}

void WaitEnded() { lastShown = MillisecondsNow(); }

const ScreenBuffer& Screen() { return screen; }

void ClearScreen() {
    for (auto& row : screen.cells)
        for (auto& cell : row)
            cell = Cell{' ', static_cast<unsigned char>(foreground),
                        static_cast<unsigned char>(background)};
    screen.cursorRow = 1;
    screen.cursorColumn = 1;
    screenChanged = true;
}

void Locate(int row, int column) {
    screen.cursorRow = std::clamp(row, 1, kRows);
    screen.cursorColumn = std::clamp(column, 1, kColumns);
    screenChanged = true;
}

void SetColour(int newForeground) { foreground = newForeground & 31; }

void SetColour(int newForeground, int newBackground) {
    SetColour(newForeground);
    background = newBackground & 7;
}

void SetColour(int newForeground, int newBackground, int border) {
    SetColour(newForeground, newBackground);
    theDevice->SetBorder(border & 15);
}

void PrintText(std::string_view s) {
    for (unsigned char ch : s) PutChar(ch);
}

void PrintNumber(double x) {
    std::string text = NumberText(x);
    if (screen.cursorColumn + Len(text) - 1 > kColumns) NewLine();
    PrintText(text);
}

void Tab(int column) {
    column = std::clamp(column, 1, kColumns);
    if (screen.cursorColumn >= column) NewLine();
    while (screen.cursorColumn < column) PutChar(' ');
}

void NewLine() {
    screen.cursorColumn = 1;
    if (++screen.cursorRow > kRows) {
        ScrollUp();
        screen.cursorRow = kRows;
    }
    screenChanged = true;
    PresentIfDue();
}

int EquipmentByte() { return theDevice->EquipmentByte(); }

void ShowStandingNotice(int row, int column, std::string_view text, int colour) {
    // Kept off the row's last column, as every notice is.
    notice = {row, column, std::string(text.substr(0, std::max(0, kColumns - column))), colour};
    screenChanged = true;
}

void TakeAwayStandingNotice() {
    if (notice.row == 0) return;
    notice = StandingNotice{};
    screenChanged = true;
}

void ShowPassingNotice(int row, int column, std::string_view text, int colour, double seconds) {
    Cell(&cells)[kColumns] = screen.cells[row - 1];
    Cell saved[kColumns];
    std::copy(std::begin(cells), std::end(cells), saved);
    const int cursorRow = screen.cursorRow, cursorColumn = screen.cursorColumn;
    const int colourBefore = foreground;
    Locate(row, column);
    SetColour(colour);
    // Kept off the row's last column, from which the cursor would move on to the next row.
    PrintText(text.substr(0, std::max(0, kColumns - column)));
    Delay(seconds);
    std::copy(std::begin(saved), std::end(saved), cells);
    screen.cursorRow = cursorRow;
    screen.cursorColumn = cursorColumn;
    foreground = colourBefore;
    screenChanged = true;
}
