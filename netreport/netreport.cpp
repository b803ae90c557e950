/*
 * Runs the report command from its arguments to the finished output. RunNetReport parses the
 * options, has MakeReport build the whole report in memory, and only then writes it to standard
 * output or to a file. MakeReport settles which journal to read, and NetOf turns that into a
 * record for one of the report writers; attendance gathers many nets instead. Failures come back
 * as false with their words in failure, which RunNetReport prints. It returns 0 for success, 1 for
 * a failure and 2 for bad arguments.
 */
#include "netreport/netreport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>

#include "journal/journal_format.h"
#include "netreport/adif.h"
#include "netreport/attendance.h"
#include "netreport/ics309.h"
#include "netreport/log_csv.h"
#include "netreport/report_text.h"
#include "netreport/report_time.h"
#include "services/console_services.h"

namespace {

constexpr const char* kProgram = "netreport";

// A journal of NETS/ by the name the console gives it, YYYY-MM-DD-HHMM.JNL or
// YYYY-MM-DD-HHMM-n.JNL, as the key its nets sort by: the start, then n.
struct ArchivedNet {
    std::string stamp;
    int suffix = 1;
    std::string path;
    // The stamps have a fixed width, so comparing them as text puts them in order of time. The
    // suffix is compared as a number, which puts 2 before 10; a name without one counts as 1.
    bool operator<(const ArchivedNet& other) const {
        return stamp != other.stamp ? stamp < other.stamp : suffix < other.suffix;
    }
};

bool ArchivedName(const std::string& name, ArchivedNet& net) {
    const std::string_view form = "dddd-dd-dd-dddd";
    // The length is tested first, so that the subtraction for rest below cannot wrap: 15
    // characters of form and 4 of .JNL.
    if (name.size() < form.size() + 4 || !name.ends_with(".JNL") ||
        !HasForm(std::string_view(name).substr(0, form.size()), form))
        return false;
    net.stamp = name.substr(0, form.size());
    const std::string rest = name.substr(form.size(), name.size() - form.size() - 4);
    if (!rest.empty()) {
        // What is left must be a hyphen and one to three digits, the first not 0, so stoi gets 999
        // at most. A name ending in -1930-2.JNL leaves "-2" and gives the suffix 2.
        if (rest.size() < 2 || rest.size() > 4 || rest[0] != '-' || rest[1] == '0' ||
            !std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        net.suffix = std::stoi(rest.substr(1));
    }
    net.path = kNetsDirectory + "/" + name;
    return true;
}

// The journals of NETS/, oldest first.
std::vector<ArchivedNet> ArchivedNets() {
    std::vector<ArchivedNet> nets;
    std::error_code error;
    // With the error code passed, a NETS/ that does not exist gives an empty list and not an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(kNetsDirectory, error)) {
        ArchivedNet net;
        if (ArchivedName(entry.path().filename().string(), net)) nets.push_back(net);
    }
    // A directory is read in no particular order, and MakeReport takes the last of these as the
    // newest.
    std::sort(nets.begin(), nets.end());
    return nets;
}

// A file that holds a net's journal, read; false for one that cannot be read or holds none.
bool ReadsAsJournal(const std::string& name, JournalRead& journal) {
    std::string bytes;
    if (!FileExists(name) || ReadAllBytes(name, bytes) != 0) return false;
    journal = ReadJournal(bytes);
    // A damaged journal counts too. NetInProgress then settles on it and NetOf names the bad line,
    // where passing it by would report some other net. RunNetReport also refuses to write over
    // one.
    return journal.status == JournalRead::Status::whole ||
           journal.status == JournalRead::Status::damaged;
}

// The net in progress: the first of NET.JNL, NET2.JNL ... that is a journal, with what it
// reads as; a path of "" for none.
struct FoundJournal {
    std::string path;
    JournalRead journal;
};
// The reading is returned beside the path, so callers hand both to NetOf without reading the file
// again.
FoundJournal NetInProgress() {
    for (int n = 1; n <= kJournalNames; ++n) {
        FoundJournal found{JournalNameNumber(n), {}};
        if (ReadsAsJournal(found.path, found.journal)) return found;
    }
    return {};
}

std::string NetControl(const ReportOptions& options) {
    return options.operatorCall.empty() ? "NCS" : options.operatorCall;
}

// The words of a failed file operation's code.
std::string CauseOf(int code) {
    const std::string cause = ErrorCause(code);
    // A code that has no words is given by its number, as in "ERROR # 99".
    return cause.empty() ? "ERROR # " + std::to_string(code) : cause;
}

// The net a journal read from path holds; false with the failure, which names the journal.
// What the report should say of it besides goes to notices, when they are asked for.
bool NetOf(const std::string& path, const JournalRead& journal, const ReportOptions& options,
           NetRecord& net, std::string& failure, std::vector<std::string>* notices) {
    // Only a whole journal goes on to ReadNetRecord; each other status ends here with words of its
    // own.
    switch (journal.status) {
    case JournalRead::Status::empty: failure = path + ": THE FILE IS EMPTY"; return false;
    case JournalRead::Status::notJournal:
        failure = path + ": IT IS NOT A NET'S JOURNAL";
        return false;
    case JournalRead::Status::newer:
        failure = path + ": A JOURNAL OF A LATER VERSION (" + std::to_string(journal.version) +
                  "), WHICH THIS netreport CANNOT READ";
        return false;
    case JournalRead::Status::damaged:
        failure = path + ": LINE " + std::to_string(journal.damagedLine) + " IS DAMAGED";
        return false;
    case JournalRead::Status::whole: break;
    }
    RecordProblem problem;
    if (!ReadNetRecord(journal, NetControl(options), net, problem)) {
        failure = path + ": LINE " + std::to_string(problem.line) + ": " + problem.what;
        return false;
    }
    // The ADIF log gives UTC whatever options.utc says, so it needs the notice as well.
    const bool inUtc = options.utc || options.kind == ReportKind::adif;
    if (net.localTimeOnly && inUtc && notices)
        notices->push_back(path + ": ITS JOURNAL (VERSION " + std::to_string(journal.version) +
                           ") GIVES LOCAL TIME ONLY: ITS TIMES ARE MADE UTC BY THIS MACHINE'S "
                           "TIME ZONE");
    return true;
}

bool ReadNet(const std::string& path, const ReportOptions& options, NetRecord& net,
             std::string& failure, std::vector<std::string>* notices) {
    std::string bytes;
    if (const int code = ReadAllBytes(path, bytes); code != 0) {
        failure = path + ": " + CauseOf(code);
        return false;
    }
    return NetOf(path, ReadJournal(bytes), options, net, failure, notices);
}

bool MakeAttendance(const ReportOptions& options, std::string& report, std::string& failure,
                    std::vector<std::string>* notices) {
    std::vector<NetRecord> nets;
    // Keeps a net whose first day lies in the range. Both ends are included, and an empty one
    // leaves its side open. The net is moved into nets, so the caller must not read it afterwards.
    auto take = [&](NetRecord& net) {
        const std::string day = SortableDate(net.began.date);
        if (!options.from.empty() && day < SortableDate(options.from)) return;
        if (!options.to.empty() && day > SortableDate(options.to)) return;
        nets.push_back(std::move(net));
    };
    for (const ArchivedNet& archived : ArchivedNets()) {
        NetRecord net;
        // One journal that cannot be read fails the whole report; skipping it would leave the
        // attendance short without a word.
        if (!ReadNet(archived.path, options, net, failure, notices)) return false;
        take(net);
    }
    if (const FoundJournal running = NetInProgress(); !running.path.empty()) {
        NetRecord net;
        if (!NetOf(running.path, running.journal, options, net, failure, notices)) return false;
        take(net);
    }
    // The net in progress was added last, whenever it began, hence the sort. Nets with the same
    // start keep the order they were read in, which for archived ones is that of their suffixes.
    std::stable_sort(nets.begin(), nets.end(), [](const NetRecord& a, const NetRecord& b) {
        return SortableDate(a.began.date) + a.began.time <
               SortableDate(b.began.date) + b.began.time;
    });
    report = Attendance(nets, options);
    return true;
}

}  // namespace

bool MakeReport(const ReportOptions& options, const Moment& now, std::string& report,
                std::string& failure, std::vector<std::string>* notices) {
    if (options.kind == ReportKind::attendance)
        return MakeAttendance(options, report, failure, notices);
    NetRecord net;
    // A journal named in the options comes first, then the net in progress, then the newest in
    // NETS/. If the net in progress turns out damaged, that is the failure reported; no archived
    // net takes its place.
    if (!options.journal.empty()) {
        if (!ReadNet(options.journal, options, net, failure, notices)) return false;
    } else if (const FoundJournal running = NetInProgress(); !running.path.empty()) {
        if (!NetOf(running.path, running.journal, options, net, failure, notices)) return false;
    } else {
        const std::vector<ArchivedNet> nets = ArchivedNets();
        if (nets.empty()) {
            failure = "NO NET TO REPORT: NO NET.JNL HERE, AND NO JOURNAL IN NETS/";
            return false;
        }
        if (!ReadNet(nets.back().path, options, net, failure, notices)) return false;
    }
    // Attendance has returned above, so default makes the ICS 309 log.
    switch (options.kind) {
    case ReportKind::adif: report = AdifLog(net, options, now); break;
    case ReportKind::csv: report = CommunicationsLogAsCsv(net, options); break;
    default: report = CommunicationsLog(net, options, now); break;
    }
    return true;
}

int RunNetReport(const std::vector<std::string>& arguments, Clock& clock) {
    ReportOptions options;
    std::string error;
    if (!ParseReportOptions(arguments, options, error)) {
        std::fprintf(stderr, "%s: %s (try '%s --help')\n", kProgram, error.c_str(), kProgram);
        return 2;
    }
    if (options.help || options.version) {
        if (options.help)
            std::fputs(kNetReportHelp, stdout);
        else
            std::printf("%s %s\n", kProgram, TALLYRIG_VERSION);
        // Standard output may be buffered, so a failed write may show only at the flush.
        if (std::fflush(stdout) == 0) return 0;
        std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram);
        return 1;
    }

    std::string report, failure;
    std::vector<std::string> notices;
    try {
        if (!MakeReport(options, MomentOf(clock.Now()), report, failure, &notices)) {
            std::fprintf(stderr, "%s: %s - NOTHING WAS WRITTEN\n", kProgram, failure.c_str());
            return 1;
        }
        // Notices go to standard error, so that standard output holds the report alone.
        for (const std::string& notice : notices)
            std::fprintf(stderr, "%s: %s\n", kProgram, notice.c_str());
        if (options.output.empty()) {
            if (std::fwrite(report.data(), 1, report.size(), stdout) == report.size() &&
                std::fflush(stdout) == 0)
                return 0;
            std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram);
            return 1;
        }
        if (JournalRead journal; ReadsAsJournal(options.output, journal)) {
            std::fprintf(stderr, "%s: %s: IT IS A NET'S JOURNAL, WHICH %s NEVER WRITES OVER\n",
                         kProgram, options.output.c_str(), kProgram);
            return 1;
        }
        // Written beside its place and renamed into it when whole: a failure leaves the
        // file that was there as it was, and no part of the report.
        OpenForWriting(options.output);
        WriteBytes(report);
        CloseAll();
        return 0;
    } catch (const RunTimeError& failed) {
        // The exception can come with the file partly written, so it is given up before the
        // message says that nothing was written.
        AbandonFile();
        std::fprintf(stderr, "%s: %s: %s - NOTHING WAS WRITTEN\n", kProgram, options.output.c_str(),
                     CauseOf(failed.code).c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        // The report is built whole before any of it is put out, so memory that runs out during
        // the building leaves the output untouched.
        AbandonFile();
        std::fprintf(stderr, "%s: OUT OF MEMORY - NOTHING WAS WRITTEN\n", kProgram);
        return 1;
    }
}
