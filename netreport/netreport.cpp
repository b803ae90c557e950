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
    bool operator<(const ArchivedNet& other) const {
        return stamp != other.stamp ? stamp < other.stamp : suffix < other.suffix;
    }
};

bool ArchivedName(const std::string& name, ArchivedNet& net) {
    const std::string pattern = "dddd-dd-dd-dddd";
    if (name.size() < pattern.size() + 4 || !name.ends_with(".JNL")) return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = name[i] >= '0' && name[i] <= '9';
        if (pattern[i] == 'd' ? !digit : name[i] != '-') return false;
    }
    net.stamp = name.substr(0, pattern.size());
    const std::string rest = name.substr(pattern.size(), name.size() - pattern.size() - 4);
    if (!rest.empty()) {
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
    for (const auto& entry : std::filesystem::directory_iterator(kNetsDirectory, error)) {
        ArchivedNet net;
        if (ArchivedName(entry.path().filename().string(), net)) nets.push_back(net);
    }
    std::sort(nets.begin(), nets.end());
    return nets;
}

bool IsJournal(const std::string& name) {
    std::string bytes;
    if (!FileExists(name) || ReadAllBytes(name, bytes) != 0) return false;
    const JournalRead::Status status = ReadJournal(bytes).status;
    return status == JournalRead::Status::whole || status == JournalRead::Status::damaged;
}

// The net in progress: the first of NET.JNL, NET2.JNL ... that is a journal; "" for none.
std::string NetInProgress() {
    for (int n = 1; n <= kJournalNames; ++n)
        if (IsJournal(JournalNameNumber(n))) return JournalNameNumber(n);
    return "";
}

std::string NetControl(const ReportOptions& options) {
    return options.operatorCall.empty() ? "NCS" : options.operatorCall;
}

// The net a journal holds; false with the failure, which names the journal.
bool ReadNet(const std::string& path, const ReportOptions& options, NetRecord& net,
             std::string& failure) {
    std::string bytes;
    const int code = ReadAllBytes(path, bytes);
    if (code != 0) {
        const std::string cause = ErrorCause(code);
        failure = path + ": " + (cause.empty() ? "ERROR # " + std::to_string(code) : cause);
        return false;
    }
    const JournalRead journal = ReadJournal(bytes);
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
    return true;
}

bool MakeAttendance(const ReportOptions& options, std::string& report, std::string& failure) {
    std::vector<std::string> paths;
    for (const ArchivedNet& net : ArchivedNets()) paths.push_back(net.path);
    if (std::string running = NetInProgress(); !running.empty()) paths.push_back(running);
    std::vector<NetRecord> nets;
    for (const std::string& path : paths) {
        NetRecord net;
        if (!ReadNet(path, options, net, failure)) return false;
        const std::string day = SortableDate(net.began.date);
        if (!options.from.empty() && day < SortableDate(options.from)) continue;
        if (!options.to.empty() && day > SortableDate(options.to)) continue;
        nets.push_back(std::move(net));
    }
    std::stable_sort(nets.begin(), nets.end(), [](const NetRecord& a, const NetRecord& b) {
        return SortableDate(a.began.date) + a.began.time <
               SortableDate(b.began.date) + b.began.time;
    });
    report = Attendance(nets, options);
    return true;
}

}  // namespace

bool MakeReport(const ReportOptions& options, const Moment& now, std::string& report,
                std::string& failure) {
    if (options.kind == ReportKind::attendance) return MakeAttendance(options, report, failure);
    std::string path = options.journal;
    if (path.empty()) path = NetInProgress();
    if (path.empty()) {
        const std::vector<ArchivedNet> nets = ArchivedNets();
        if (nets.empty()) {
            failure = "NO NET TO REPORT: NO NET.JNL HERE, AND NO JOURNAL IN NETS/";
            return false;
        }
        path = nets.back().path;
    }
    NetRecord net;
    if (!ReadNet(path, options, net, failure)) return false;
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
        if (std::fflush(stdout) == 0) return 0;
        std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram);
        return 1;
    }

    std::string report, failure;
    try {
        if (!MakeReport(options, MomentOf(clock.Now()), report, failure)) {
            std::fprintf(stderr, "%s: %s - NOTHING WAS WRITTEN\n", kProgram, failure.c_str());
            return 1;
        }
        if (options.output.empty()) {
            if (std::fwrite(report.data(), 1, report.size(), stdout) == report.size() &&
                std::fflush(stdout) == 0)
                return 0;
            std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram);
            return 1;
        }
        if (IsJournal(options.output)) {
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
        AbandonFile();
        const std::string cause = ErrorCause(failed.code);
        std::fprintf(stderr, "%s: %s: %s - NOTHING WAS WRITTEN\n", kProgram, options.output.c_str(),
                     (cause.empty() ? "ERROR # " + std::to_string(failed.code) : cause).c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        AbandonFile();
        std::fprintf(stderr, "%s: OUT OF MEMORY - NOTHING WAS WRITTEN\n", kProgram);
        return 1;
    }
}
