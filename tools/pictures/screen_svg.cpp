/*
 * Builds an SVG document as one string by walking a ScreenBuffer row by row. Every helper appends
 * to the same output string, so call order is paint order: the black base, then backgrounds, then
 * text, then the cursor. Neighbouring cells of like colour are merged into runs, which keeps the
 * element count low. Positions come from cell indexes multiplied by the cell size.
 */
#include "pictures/screen_svg.h"

#include "services/code_page_437.h"

namespace {

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 16;
constexpr int kBaseline = 12;  // from the top of a cell

// The colours of a VGA text screen, by their numbers.
constexpr const char* kPalette[16] = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

// Escapes the characters that XML could read as markup. Quotes can stay as they are because the
// result goes into element content, not into an attribute.
void AppendGlyph(std::string& out, unsigned char byte) {
    switch (byte) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: AppendUtf8(out, kCodePage437[byte]);
    }
}

// Bytes that show nothing, so their foreground does not matter.
bool ShowsNothing(unsigned char byte) { return byte == 0 || byte == ' ' || byte == 255; }

std::string Number(int n) { return std::to_string(n); }

void AppendBackgrounds(std::string& out, const ScreenBuffer& screen, int row) {
    const Cell* cells = screen.cells[row];
    for (int start = 0; start < kColumns;) {
        int end = start + 1;
        while (end < kColumns && cells[end].bg == cells[start].bg) ++end;
        // Colour 0 needs no rectangle, since the black base already covers the whole picture.
        if (cells[start].bg != 0) {
            out += "<rect x=\"" + Number(start * kCellWidth) + "\" y=\"" +
                   Number(row * kCellHeight) + "\" width=\"" + Number((end - start) * kCellWidth) +
                   "\" height=\"" + Number(kCellHeight) + "\" fill=\"" +
                   kPalette[cells[start].bg & 7] + "\"/>\n";
        }
        start = end;
    }
}

// One text element for each run of cells in one foreground; blanks inside a run go with it.
void AppendTexts(std::string& out, const ScreenBuffer& screen, int row) {
    const Cell* cells = screen.cells[row];
    for (int start = 0; start < kColumns;) {
        if (ShowsNothing(cells[start].ch)) {
            ++start;
            continue;
        }
        // This value still holds the blink bit, so a run also ends where blinking starts or stops.
        int fg = cells[start].fg;
        int end = start + 1;  // one past the last cell that shows something
        for (int c = start + 1; c < kColumns; ++c) {
            // A blank does not move end, so blanks before more text of the same foreground are
            // kept and trailing ones are dropped.
            if (ShowsNothing(cells[c].ch)) continue;
            if (cells[c].fg != fg) break;
            end = c + 1;
        }
        // textLength makes the run fill its cells whatever font is found: cells 10 to 14 give x 90
        // and length 45.
        out += "<text x=\"" + Number(start * kCellWidth) + "\" y=\"" +
               Number(row * kCellHeight + kBaseline) + "\" textLength=\"" +
               Number((end - start) * kCellWidth) + "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" +
               kPalette[fg & 15] + "\"";
        if (fg & kBlink) out += " class=\"blink\"";
        out += ">";
        for (int c = start; c < end; ++c) AppendGlyph(out, cells[c].ch);
        out += "</text>\n";
        start = end;
    }
}

void AppendCursor(std::string& out, const ScreenBuffer& screen) {
    if (!screen.cursorVisible) return;
    // The cursor position counts from 1, the cell array from 0.
    int row = screen.cursorRow - 1, column = screen.cursorColumn - 1;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    out += "<rect class=\"blink\" x=\"" + Number(column * kCellWidth) + "\" y=\"" +
           Number(row * kCellHeight + kCellHeight - 3) + "\" width=\"" + Number(kCellWidth) +
           "\" height=\"2\" fill=\"" + kPalette[screen.cells[row][column].fg & 15] + "\"/>\n";
}

}  // namespace

std::string ScreenSvg(const ScreenBuffer& screen) {
    std::string width = Number(kColumns * kCellWidth), height = Number(kRows * kCellHeight);
    // xml:space keeps several blanks in a row from collapsing into one, which would shift the
    // glyphs after them.
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width +
                      "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" font-family=\"DejaVu Sans Mono, Consolas, Menlo, monospace\" "
                      "font-size=\"15\" xml:space=\"preserve\">\n"
                      "<style>.blink{animation:blink 1s step-end infinite}"
                      "@keyframes blink{50%{opacity:0}}</style>\n"
                      "<rect width=\"" +
                      width + "\" height=\"" + height + "\" fill=\"#000000\"/>\n";
    // All backgrounds come before any text, so no rectangle can cover part of a glyph that reaches
    // out of its cell.
    for (int row = 0; row < kRows; ++row) AppendBackgrounds(out, screen, row);
    for (int row = 0; row < kRows; ++row) AppendTexts(out, screen, row);
    AppendCursor(out, screen);
    out += "</svg>\n";
    return out;
}
