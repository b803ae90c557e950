// The text of the reports. The journal's bytes are code page 437, as the console shows them;
// the net record holds them in UTF-8, with the same glyphs, and so do the reports, so that no
// byte of a journal or of the command line reaches a terminal, a printer or a spreadsheet as a
// control character. Widths are counted in characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string Utf8Of(std::string_view cp437);
// UTF-8 text with its control characters shown as the console shows those bytes.
std::string WithoutControls(std::string_view utf8);

size_t Width(std::string_view utf8);
// The text cut to width characters, or padded with blanks to them.
std::string Cut(std::string_view utf8, size_t width);
std::string Padded(std::string_view utf8, size_t width);

// The text in pieces of at most width characters, broken after a blank where one falls
// within the piece, else at the width. Empty text is one empty piece.
std::vector<std::string> Wrap(std::string_view utf8, size_t width);

// A line of a text report: its blanks at the end dropped, a line end after it.
std::string TextLine(std::string_view text);

// One record of a CSV file (RFC 4180): fields quoted when they hold a comma, a quote or a line
// end, quotes doubled, ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);
