/*
 * Lays a net's log out as pages of fixed-width plain text. CommunicationsLog first has TableRows
 * break each entry into rows and deals these out to pages, and only then writes the pages, because
 * each foot gives the page's number out of the total. The head is built once and repeated on each
 * page. Table rows and form blocks alike pass through FormLine, which holds them to the page's
 * width.
 */
#include "netreport/ics309.h"

#include <algorithm>

#include "netreport/report_text.h"
#include "netreport/report_time.h"

namespace {

constexpr size_t kWidth = 80;
constexpr size_t kTimeWidth = 5, kCallWidth = 11, kGap = 2;
// What the other columns leave: 80 - 5 - 2 * 11 - 3 * 2 = 47 characters.
constexpr size_t kMessageWidth = kWidth - kTimeWidth - 2 * kCallWidth - 3 * kGap;

const std::string kDoubleRule(kWidth, '=');
const std::string kRule(kWidth, '-');

// A line of the form as the page holds it: cut to the page's width.
std::string FormLine(const std::string& text) { return TextLine(Cut(text, kWidth)); }

std::string Block(const std::string& label, const std::string& value) {
    return FormLine(label + (value.empty() ? "" : " " + value));
}

// "NAME, CALL" of the operator, as far as it was given.
std::string Operator(const ReportOptions& options) {
    if (options.operatorName.empty()) return options.operatorCall;
    if (options.operatorCall.empty()) return options.operatorName;
    return options.operatorName + ", " + options.operatorCall;
}

std::string DateAndTime(const Moment& moment) { return moment.date + " " + HourMinute(moment); }

// The rows of the table an entry takes: each column broken to its width, side by side.
std::vector<std::string> TableRows(const LogEntry& entry, bool utc) {
    const std::vector<std::string> from = Wrap(entry.from, kCallWidth);
    const std::vector<std::string> to = Wrap(entry.to, kCallWidth);
    const std::vector<std::string> message = Wrap(entry.message, kMessageWidth);
    const size_t rows = std::max({from.size(), to.size(), message.size()});
    // The columns may break into different numbers of pieces. One that has run out gives an empty
    // piece, which is padded like the others, so the columns to its right stay in line.
    auto piece = [](const std::vector<std::string>& pieces, size_t row) {
        return row < pieces.size() ? pieces[row] : std::string();
    };
    const std::string gap(kGap, ' ');
    std::vector<std::string> lines;
    for (size_t row = 0; row < rows; ++row) {
        // Only an entry's first row has the time; a row without one carries on the entry above it.
        const std::string time = row == 0 ? HourMinute(ReportTime(entry.at, utc)) : "";
        lines.push_back(FormLine(Padded(time, kTimeWidth) + gap +
                                 Padded(piece(from, row), kCallWidth) + gap +
                                 Padded(piece(to, row), kCallWidth) + gap + piece(message, row)));
    }
    return lines;
}

// These count what CommunicationsLog writes: ten lines from the title to the row of dashes, four
// from the rule to the page number. Of 60 lines, 46 are left for the table. A line added to head
// or foot needs its count changed here, or the pages outgrow kPageLines.
constexpr int kHeadLines = 10, kFootLines = 4;
constexpr size_t kTableRows = kPageLines - kHeadLines - kFootLines;

}  // namespace

std::string CommunicationsLog(const NetRecord& net, const ReportOptions& options,
                              const Moment& prepared) {
    // The table's rows, page by page; an entry is not split between two pages unless it is
    // longer than a page.
    std::vector<std::vector<std::string>> pages(1);
    for (const LogEntry& entry : net.log) {
        const std::vector<std::string> rows = TableRows(entry, options.utc);
        // With 44 rows on the page, an entry of 3 would make 47, so it starts a new page. One of
        // 50 rows fits no page: it starts right after the entry before it, and the loop below
        // breaks it when the page is full.
        if (pages.back().size() + rows.size() > kTableRows && !pages.back().empty() &&
            rows.size() <= kTableRows)
            pages.emplace_back();
        for (const std::string& row : rows) {
            if (pages.back().size() == kTableRows) pages.emplace_back();
            pages.back().push_back(row);
        }
    }

    // A journal of version 1 says nothing of its zone: UTC is this machine's reckoning.
    const std::string zone = !options.utc        ? "TIMES ARE LOCAL"
                             : net.localTimeOnly ? "TIMES ARE UTC BY THIS MACHINE'S TIME ZONE"
                                                 : "TIMES ARE UTC";
    const std::string title = "COMMUNICATIONS LOG (ICS 309)";
    // The spaces push zone to the right edge. Their count is unsigned, so title and zone together
    // must not exceed 80: the longest zone gives 28 + 41 and leaves 11.
    std::string head =
        FormLine(title + std::string(kWidth - title.size() - zone.size(), ' ') + zone);
    head += FormLine(kDoubleRule);
    head += Block("1. INCIDENT NAME / ACTIVATION NUMBER:", options.incident);
    head += Block("2. OPERATIONAL PERIOD  FROM:",
                  DateAndTime(ReportTime(net.began, options.utc)) +
                      "  TO: " + DateAndTime(ReportTime(net.lastAction, options.utc)) +
                      (net.ended ? "" : " (SO FAR)"));
    head += Block("3. RADIO NET NAME:", options.net);
    head += Block("4. RADIO OPERATOR (NAME, CALL SIGN):", Operator(options));
    head += FormLine(kRule);
    head += FormLine("5. COMMUNICATIONS LOG");
    head += FormLine(Padded("TIME", kTimeWidth + kGap) + Padded("FROM", kCallWidth + kGap) +
                     Padded("TO", kCallWidth + kGap) + "MESSAGE");
    head += FormLine(std::string(kTimeWidth, '-') + "  " + std::string(kCallWidth, '-') + "  " +
                     std::string(kCallWidth, '-') + "  " + std::string(kMessageWidth, '-'));

    // In the net's own time, wherever the report is made.
    const Moment preparedAt = ReportTime(InZoneOf(prepared, net.lastAction), options.utc);
    std::string log;
    // There is at least one page, so a net with an empty log still gives a form, its table blank.
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) log += '\f';
        log += head;
        for (const std::string& row : pages[p]) log += row;
        // Blank lines fill a short page, so that the foot stands at the same height on each: 10
        // rows are followed by 36 empty lines.
        log += std::string(kTableRows - pages[p].size(), '\n');
        log += FormLine(kRule);
        log += Block("6. PREPARED BY (NAME, CALL SIGN):", Operator(options));
        log += Block("7. DATE AND TIME PREPARED:", DateAndTime(preparedAt));
        log += FormLine("8. PAGE " + std::to_string(p + 1) + " OF " + std::to_string(pages.size()));
    }
    return log;
}
