// netreport's command line: which report, of which journal, with what the journal cannot
// know (the incident, the net's name, the operator, the band).
#pragma once

#include <string>
#include <vector>

enum class ReportKind { ics309, adif, csv, attendance };

struct ReportOptions {
    ReportKind kind = ReportKind::ics309;
    bool csv = false;      // with --attendance: the table as CSV
    std::string journal;   // the journal named, or "" for the last net
    std::string from, to;  // --attendance's dates, MM-DD-YYYY or YYYY-MM-DD; "" for none
    std::string output;    // -o FILE, or "" for standard output
    std::string net, incident;
    std::string operatorCall, operatorName;
    std::string band, freq, mode;
    bool utc = false;
    bool help = false, version = false;
};

// The options, or false with the one line that says what is wrong with them.
bool ParseReportOptions(const std::vector<std::string>& arguments, ReportOptions& options,
                        std::string& error);

// A date of the command line as the journal writes it, MM-DD-YYYY; "" when it is none.
std::string JournalDate(const std::string& date);

extern const char* const kNetReportHelp;
