/*
 * Turns the words of the command line into a filled ReportOptions or one line of error.
 * ParseReportOptions takes the words in turn, through a table for the options that carry plain
 * text and a chain of tests for the rest, and sets aside what is no option. Only after the last
 * word does it settle what --csv means and whether the words set aside are dates or a journal, so
 * options and operands may come in any order. JournalDate brings both date forms to the journal's
 * one.
 */
#include "netreport/report_options.h"

#include "journal/journal_format.h"
#include "netreport/report_text.h"

const char* const kNetReportHelp =
    "Usage: netreport [OPTION]... [JOURNAL]\n"
    "       netreport --attendance [--csv] [FROM [TO]]\n"
    "Reports of a net from its journal: the last net (NET.JNL while a net runs, else the\n"
    "newest in NETS/) unless a JOURNAL is named. The journal is only read.\n"
    "  (no report option)   the ICS-309 communications log: 80 columns, pages of 60 lines\n"
    "  --adif               an ADIF 3.1 log, one record per station that checked in\n"
    "  --csv                the communications log as CSV\n"
    "  --attendance         every net of NETS/ and the one running, FROM and TO its dates\n"
    "                       (MM-DD-YYYY or YYYY-MM-DD): each station, then each net\n"
    "  -o, --output FILE    write the report to FILE, whole or not at all\n"
    "  --net NAME           the radio net's name\n"
    "  --incident TEXT      the incident name or activation number\n"
    "  --operator \"CALL NAME\"  the net control operator\n"
    "  --band BAND, --freq MHZ, --mode MODE   for the ADIF log\n"
    "  --utc                times in UTC (local time otherwise)\n"
    "  --help, --version\n"
    "Exit status 0, 1 when a journal cannot be read or the report written, 2 for a wrong\n"
    "command line. See netreport(1).\n";

namespace {

// The options that take a value, and where it goes.
struct ValueOption {
    const char* name;
    std::string ReportOptions::*value;
};
// -o and --output lead to the same field, so the later of the two on a command line wins.
// --operator is not in the table because its one value fills two fields.
constexpr ValueOption kValueOptions[] = {
    {"-o", &ReportOptions::output},   {"--output", &ReportOptions::output},
    {"--net", &ReportOptions::net},   {"--incident", &ReportOptions::incident},
    {"--band", &ReportOptions::band}, {"--freq", &ReportOptions::freq},
    {"--mode", &ReportOptions::mode},
};

// ics309 is the default and so also stands for no choice made yet. Repeating an option is
// accepted, while --adif followed by --attendance is refused.
bool SetKind(ReportOptions& options, ReportKind kind, std::string& error) {
    if (options.kind != ReportKind::ics309 && options.kind != kind) {
        error = "choose one report: --adif, --csv or --attendance";
        return false;
    }
    options.kind = kind;
    return true;
}

}  // namespace

std::string JournalDate(const std::string& date) {
    std::string mmddyyyy;
    // The form is tested before anything is cut or converted, so the positions exist and std::stoi
    // gets digits. 2024-03-05 gives 03, 05 and 2024 from positions 5, 8 and 0, joined as
    // 03-05-2024.
    if (HasForm(date, "dd-dd-dddd")) {
        mmddyyyy = date;
    } else if (HasForm(date, "dddd-dd-dd")) {
        mmddyyyy = date.substr(5, 2) + "-" + date.substr(8, 2) + "-" + date.substr(0, 4);
    } else {
        return "";
    }
    const int month = std::stoi(mmddyyyy.substr(0, 2)), day = std::stoi(mmddyyyy.substr(3, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return "";
    return mmddyyyy;
}

bool ParseReportOptions(const std::vector<std::string>& arguments, ReportOptions& options,
                        std::string& error) {
    // Nothing lingers from an earlier call. After a false return the fields set so far stay set,
    // so options is then of no use to the caller.
    options = ReportOptions{};
    bool csvAsked = false;
    std::vector<std::string> positional;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // --name=value is --name value.
        std::string inlineValue;
        bool hasInlineValue = false;
        // Only the first = divides, so --net=A=B has the value A=B. An option with a single dash
        // is not divided: -o=FILE ends as an unknown argument.
        if (argument.starts_with("--")) {
            if (size_t equals = argument.find('='); equals != std::string::npos) {
                inlineValue = argument.substr(equals + 1);
                argument.resize(equals);
                hasInlineValue = true;
            }
        }
        // Takes the inline value, even an empty one, or else the next word, which ++i keeps the
        // outer loop from reading again. That word is taken whatever it looks like: --net --utc
        // names the net "--utc" and leaves the times local.
        auto value = [&](std::string& into) {
            if (hasInlineValue) {
                into = inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };

        bool known = false;
        for (const ValueOption& option : kValueOptions) {
            if (argument != option.name) continue;
            if (!value(options.*option.value)) return false;
            known = true;
        }
        if (known) continue;
        if (hasInlineValue) {
            error = "unknown argument '" + arguments[i] + "'";
            return false;
        }
        if (argument == "--operator") {
            std::string both;
            if (!value(both)) return false;
            // The call ends at the first blank and the rest is the name: "N0CALL Ann Lee" gives
            // N0CALL and Ann Lee. Without a blank the whole value is the call and the name is
            // empty. A value that starts with a blank has an empty call and is refused.
            const size_t blank = both.find(' ');
            options.operatorCall = both.substr(0, blank);
            options.operatorName = blank == std::string::npos ? "" : both.substr(blank + 1);
            if (options.operatorCall.empty()) {
                error = "--operator needs a call sign first: --operator \"CALL NAME\"";
                return false;
            }
        } else if (argument == "--adif") {
            if (!SetKind(options, ReportKind::adif, error)) return false;
        } else if (argument == "--attendance") {
            if (!SetKind(options, ReportKind::attendance, error)) return false;
        } else if (argument == "--csv") {
            // Only noted here, because an --attendance still to come changes its meaning.
            csvAsked = true;
        } else if (argument == "--utc") {
            options.utc = true;
        } else if (argument == "--help" || argument == "-h") {
            // Help and version only set a flag: the rest of the line is still parsed and can still
            // fail.
            options.help = true;
        } else if (argument == "--version" || argument == "-V") {
            options.version = true;
        } else if (argument.starts_with("-") && argument != "-") {
            error = "unknown argument '" + argument + "'";
            return false;
        } else {
            // A lone - comes here too, as an operand.
            positional.push_back(argument);
        }
    }

    if (csvAsked) {
        if (options.kind == ReportKind::adif) {
            error = "choose one report: --adif, --csv or --attendance";
            return false;
        }
        // With --attendance, --csv picks the format of that table; alone it is a report of its
        // own.
        if (options.kind == ReportKind::attendance)
            options.csv = true;
        else
            options.kind = ReportKind::csv;
    }
    // What the command line gives the reports shows no control character.
    for (std::string* text : {&options.net, &options.incident, &options.operatorCall,
                              &options.operatorName, &options.band, &options.freq, &options.mode})
        *text = WithoutControls(*text);
    if (options.kind == ReportKind::attendance) {
        if (positional.size() > 2) {
            error = "--attendance takes two dates at most: FROM and TO";
            return false;
        }
        // One date sets from and leaves to empty. Both are stored in the journal's form, whichever
        // was typed.
        for (size_t p = 0; p < positional.size(); ++p) {
            std::string date = JournalDate(positional[p]);
            if (date.empty()) {
                error = "'" + positional[p] + "' is no date: MM-DD-YYYY or YYYY-MM-DD";
                return false;
            }
            (p == 0 ? options.from : options.to) = date;
        }
    } else if (positional.size() > 1) {
        error = "one journal at most, not '" + positional[1] + "' as well";
        return false;
    } else if (!positional.empty()) {
        // Kept byte for byte, as output is, since a changed character would name another file.
        options.journal = positional[0];
    }
    return true;
}
