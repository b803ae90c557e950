// The journal's reader on any bytes, and the resume's replay of whatever it accepts.
//  - What the reader takes from a file is what it reads again once those lines are written
//    afresh, and the file's bytes up to the last line it used (all that a damaged journal
//    keeps) read back as the same lines, whole, with a torn line after them or without.
//  - Replayed through the console's operations, the lines leave a net the console could have
//    reached: the check-in list's counters in their ranges and in step, nothing past the last
//    slot, the note pad, the alert row and the log sheet's counters where their operations
//    keep them.
//  - The reports of the net read from those lines: the communications log in pages of 60
//    lines of 80 characters at most, no control character in any report but the line ends
//    and the form feeds between pages.
// Almost no mutation of a line keeps its check right, so each input is also read with the
// checks of its lines made right: its lines reach the replay with whatever fields they hold.
// The corpus holds journals the console wrote, the longest (a full list) without its dates
// and checks, and some with a last line the console could not have written at that point.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_format.h"
#include "net/checkin_list.h"
#include "net/console_state.h"
#include "net/net_replay.h"
#include "net/notes.h"
#include "netreport/adif.h"
#include "netreport/attendance.h"
#include "netreport/ics309.h"
#include "netreport/log_csv.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool SameLine(const JournalLine& a, const JournalLine& b) {
    return a.kind == b.kind && a.date == b.date && a.time == b.time && a.fields == b.fields;
}

bool SameLines(const std::vector<JournalLine>& a, const std::vector<JournalLine>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameLine(a[i], b[i])) return false;
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

// Each line of the input written as the journal's writer writes it: its tab-separated parts
// as kind, date, time and fields, the end of an action where its own check says so.
std::string WithTheirChecks(std::string_view input) {
    std::string journal;
    for (std::string_view text : Split(input, '\n')) {
        bool lastOfAction = true;
        if (text.size() >= 10 && text[text.size() - 10] == '\t') {
            const char mark = text[text.size() - 9];
            if (mark == '=' || mark == '+') {
                lastOfAction = mark == '=';
                text.remove_suffix(10);
            }
        }
        std::vector<std::string_view> parts = Split(text, '\t');
        parts.resize(std::max<size_t>(parts.size(), 3));
        JournalLine line{std::string(parts[0]), std::string(parts[1]), std::string(parts[2]), {}};
        line.fields.assign(parts.begin() + 3, parts.end());
        journal += EncodeLine(line, lastOfAction);
    }
    return journal;
}

std::string Written(const std::vector<JournalLine>& lines) {
    std::string bytes;
    for (const JournalLine& line : lines) bytes += EncodeLine(line, true);
    return bytes;
}

JournalRead CheckReading(std::string_view bytes) {
    const JournalRead read = ReadJournal(bytes);
    using Status = JournalRead::Status;
    const bool used = read.status == Status::whole || read.status == Status::damaged;
    Require(used || read.lines.empty());
    Require((read.status == Status::damaged) == (read.unusedLines > 0));
    Require(read.lineEnds.size() == read.lines.size());
    if (used) Require(read.version >= 1 && read.version <= kJournalVersion);
    if (read.lines.empty()) return read;

    std::string why;
    const std::optional<JournalEvent> first =
        EventOf(read.lines[0].kind, read.lines[0].fields, why);
    Require(first && std::holds_alternative<JournalOpened>(*first));
    size_t before = 0;
    for (size_t end : read.lineEnds) {
        Require(end > before && end <= bytes.size() && bytes[end - 1] == '\n');
        before = end;
    }
    const std::vector<JournalLine>& lines = read.lines;
    Require(SameLines(ReadJournal(Written(lines)).lines, lines));

    // What a damaged journal keeps in its place, with a torn line after it or not.
    const std::string torn =
        EncodeLine(JournalLine{"TYPED", "12-20-2026", "19:42:07-05:00", {"QQ1ABC", "1"}}, true);
    const JournalRead kept = ReadJournal(std::string(bytes.substr(0, read.lineEnds.back())) +
                                         torn.substr(0, bytes.size() % torn.size()));
    Require(kept.status == Status::whole && SameLines(kept.lines, lines));
    return read;
}

bool Empty(const CheckIn& slot) {
    return slot.call.empty() && slot.name.empty() && slot.qth.empty() && slot.traffic.empty() &&
           slot.time.empty() && slot.scratchCall.empty() && slot.item.empty() &&
           slot.fate == ItemFate::none && slot.checkedIn == Moment{} && slot.dropped == Moment{};
}

void CheckTheNet() {
    Require(lastSlot >= 0 && lastSlot <= kLastSlot);
    Require(pendingStart >= 1 && pendingStart <= currentSlot && currentSlot <= lastSlot + 1);
    Require(scratchRow >= 0 && scratchRow <= 9);
    Require(yourCount >= 0 && yourCount <= lastSlot);
    if (checkInStage == CheckInStage::none) {
        Require(currentSlot - pendingStart <= 10);
    } else {
        // The check-in under way stands on the list, its further slots behind its first.
        Require(pendingStart == currentSlot && currentSlot <= lastSlot);
        Require(firstSlot >= 1 && firstSlot <= currentSlot);
        Require(trafficItemsTaken >= 0 && trafficItemsTaken <= 5);
        Require(currentSlot - firstSlot == std::max(0, trafficItemsTaken - 1));
        if (checkInStage == CheckInStage::begun) Require(trafficItemsTaken == 0);
    }
    Require(Empty(CheckInList[0]));
    for (int s = lastSlot + 1; s <= kLastSlot + 1; ++s) Require(Empty(CheckInList[s]));

    Require(lineCount >= 0 && lineCount <= 15 && NotePad[0].empty());
    for (int n = lineCount + 2; n <= 16; ++n) Require(NotePad[n].empty());
    Require(alertRow >= 16 && alertRow <= 22);
    Require(logPage >= 1 && logLinesOnPage >= 0 && logLinesOnPage < 50);
    Require(previousCount >= 0);
}

// Characters of UTF-8 text, and whether it holds a control character other than those allowed.
size_t Characters(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(),
                                             [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}
bool OnlyTheseControls(std::string_view text, std::string_view allowed) {
    return std::none_of(text.begin(), text.end(), [&](unsigned char c) {
        return (c < 32 || c == 127) && allowed.find(static_cast<char>(c)) == std::string_view::npos;
    });
}

void CheckTheReports(const JournalRead& journal) {
    NetRecord net;
    RecordProblem problem;
    if (!ReadNetRecord(journal, "NCS", net, problem)) {
        Require(problem.line >= 1 && problem.line <= static_cast<int>(journal.lines.size()));
        return;
    }
    ReportOptions options;
    const Moment now{"12-20-2026", "21:00:00"};
    const std::string log = CommunicationsLog(net, options, now);
    Require(OnlyTheseControls(log, "\n\f"));
    for (std::string_view page : Split(log, '\f')) {
        std::vector<std::string_view> lines = Split(page, '\n');
        Require(lines.size() == 61 && lines.back().empty());
        for (std::string_view line : lines) Require(Characters(line) <= 80);
    }
    Require(OnlyTheseControls(CommunicationsLogAsCsv(net, options), "\r\n"));
    Require(OnlyTheseControls(AdifLog(net, options, now), "\r\n"));
    Require(OnlyTheseControls(Attendance({net}, options), "\n"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    CheckReading(input);
    const JournalRead journal = CheckReading(WithTheirChecks(input));
    // As the resume takes it: a journal that opens a net.
    if (!NetOpening(journal)) return 0;
    if (journal.status == JournalRead::Status::whole) CheckTheReports(journal);
    const Replayed replayed = ReplayNet(journal);
    Require(replayed.lines >= 2 && replayed.lines <= journal.lines.size());
    Require(replayed.stoppedBy.empty() == (replayed.lines == journal.lines.size()));
    CheckTheNet();
    return 0;
}
