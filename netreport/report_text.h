// The text of the reports: the journal's bytes are code page 437, as the console shows them;
// the reports are UTF-8, with the same glyphs, so that no byte of a journal reaches a
// terminal, a printer or a spreadsheet as a control character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string Utf8Of(std::string_view cp437);

// The text in pieces of at most width characters, broken after a blank where one falls
// within the piece, else at the width. Empty text is one empty piece.
std::vector<std::string> Wrap(std::string_view text, size_t width);

// One record of a CSV file (RFC 4180): fields quoted when they hold a comma, a quote or a line
// end, quotes doubled, ended by CR LF. The fields are UTF-8 already.
std::string CsvRecord(const std::vector<std::string>& fields);
