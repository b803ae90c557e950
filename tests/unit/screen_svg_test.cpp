// The pictures of the screen: cells, colours, glyphs and blinking as SVG.
#include <gtest/gtest.h>

#include "pictures/screen_svg.h"

namespace {

// Compares whole SVG documents, character for character, with what ScreenSvg makes of a screen
// buffer filled by hand. The expected text is the fixed head plus the shapes, so their order
// counts too: backgrounds first, then the runs of glyphs, the cursor last. A cell is 9 by 16
// units, which makes 80 columns and 25 rows a picture of 720 by 400.
constexpr int kBlue = 1, kCyan = 3, kRed = 4, kYellow = 14, kWhite = 15;

// Rows and columns count from 1 here, and the cell comes back by reference so that a test can
// assign to it. The range is not checked.
Cell& At(ScreenBuffer& screen, int row, int column) { return screen.cells[row - 1][column - 1]; }

const std::string kHead =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"400\" "
    "viewBox=\"0 0 720 400\" font-family=\"DejaVu Sans Mono, Consolas, Menlo, monospace\" "
    "font-size=\"15\" xml:space=\"preserve\">\n"
    "<style>.blink{animation:blink 1s step-end infinite}"
    "@keyframes blink{50%{opacity:0}}</style>\n"
    "<rect width=\"720\" height=\"400\" fill=\"#000000\"/>\n";

TEST(ScreenSvg, ABlankScreenIsItsBlackBackgroundOnly) {
    EXPECT_EQ(ScreenSvg(ScreenBuffer{}), kHead + "</svg>\n");
}

TEST(ScreenSvg, CellsInTheirColoursGlyphsAndBlinking) {
    ScreenBuffer screen;
    At(screen, 1, 1) = {'A', kYellow, kBlue};
    At(screen, 1, 2) = {0x01, kYellow, kBlue};  // the smiley of code page 437
    // The blue background spans all four cells (36 wide), but the first text ends at the smiley
    // (18 wide); the blinking sign starts a run of its own at x 27.
    At(screen, 1, 3) = {' ', kYellow, kBlue};
    At(screen, 1, 4) = {'<', kYellow + kBlink, kBlue};
    for (int column = 10; column <= 12; ++column) At(screen, 2, column) = {' ', kCyan, kRed};
    At(screen, 3, 1) = {'A', kCyan, 0};
    At(screen, 3, 2) = {' ', kWhite, 0};  // a blank in another colour stays in the run
    At(screen, 3, 3) = {'&', kCyan, 0};
    At(screen, 25, 80) = {0xDB, kWhite, 0};
    screen.cursorVisible = true;
    screen.cursorRow = 2;
    // The cursor's x is (10 - 1) * 9 = 81. Its bar lies 13 units down row 2, at 16 + 13 = 29, in
    // the cell's cyan foreground.
    screen.cursorColumn = 10;

    EXPECT_EQ(ScreenSvg(screen),
              kHead +
                  "<rect x=\"0\" y=\"0\" width=\"36\" height=\"16\" fill=\"#0000AA\"/>\n"
                  "<rect x=\"81\" y=\"16\" width=\"27\" height=\"16\" fill=\"#AA0000\"/>\n"
                  "<text x=\"0\" y=\"12\" textLength=\"18\" lengthAdjust=\"spacingAndGlyphs\" "
                  "fill=\"#FFFF55\">A\u263A</text>\n"
                  "<text x=\"27\" y=\"12\" textLength=\"9\" lengthAdjust=\"spacingAndGlyphs\" "
                  "fill=\"#FFFF55\" class=\"blink\">&lt;</text>\n"
                  "<text x=\"0\" y=\"44\" textLength=\"27\" lengthAdjust=\"spacingAndGlyphs\" "
                  "fill=\"#00AAAA\">A &amp;</text>\n"
                  "<text x=\"711\" y=\"396\" textLength=\"9\" lengthAdjust=\"spacingAndGlyphs\" "
                  "fill=\"#FFFFFF\">\u2588</text>\n"
                  "<rect class=\"blink\" x=\"81\" y=\"29\" width=\"9\" height=\"2\" "
                  "fill=\"#00AAAA\"/>\n"
                  "</svg>\n");
}

}  // namespace
