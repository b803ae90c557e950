// Writes a journal for the tests of netreport: write_journal LINES JOURNAL. Each line of
// LINES, its fields separated by tabs (the kind, the date, the time, then the line's own
// fields, in code page 437 as the console keeps them), becomes one journal line with its
// check, an action of its own.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "journal/journal_format.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write_journal LINES JOURNAL\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "write_journal: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::string journal;
    for (std::string text; std::getline(in, text);) {
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            const size_t tab = text.find('\t', start);
            parts.push_back(text.substr(start, tab == std::string::npos ? tab : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (parts.size() < 3) {
            std::cerr << "write_journal: a line needs its kind, date and time: " << text << '\n';
            return 1;
        }
        journal +=
            EncodeLine({parts[0], parts[1], parts[2], {parts.begin() + 3, parts.end()}}, true);
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << journal;
    if (out.flush()) return 0;
    std::cerr << "write_journal: cannot write " << argv[2] << '\n';
    return 1;
}
