// Times the net's journal in the current directory, for bench/figures.py, which prints the
// ratios. A net of 200 check-ins is taken through the operations the check-in screens call,
// in the five actions of a check-in as the console flushes them (the call typed; the
// check-in begun; its call confirmed; its traffic item; its log line and close). Each
// action's lines reach the disk at the next wait, as in the console; the same bytes are
// then appended to a file of their own with one write and one fdatasync, so that both are
// measured on the same disk at the same moment. The net's journal, 200 slots, is then read
// and replayed as a resume does, beside a bare read of the same file. Printed on one line:
// the seconds per check-in of the journal and of the bare writes, the seconds of the resume
// and of the bare read (medians of five), and the journal's lines and bytes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "journal/journal_writer.h"
#include "net/checkin_list.h"
#include "net/console_state.h"
#include "net/net_replay.h"
#include "services/console_services.h"
#include "services/headless_device.h"

namespace {

constexpr int kCheckIns = kLastSlot;
const std::string kBareName = "BARE.JNL";

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The journal's lines written since the last call, and the time to write them bare.
class BareWriter {
public:
    BareWriter() : fd(open(kBareName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644)) {
        if (fd < 0) std::abort();
    }
    ~BareWriter() { close(fd); }
    double WriteWhatWasAdded() {
        std::ifstream journal(kJournalName, std::ios::binary);
        journal.seekg(static_cast<std::streamoff>(written));
        const std::string added{std::istreambuf_iterator<char>(journal), {}};
        written += added.size();
        return Seconds([&] {
            if (write(fd, added.data(), added.size()) != static_cast<ssize_t>(added.size()) ||
                fdatasync(fd) != 0)
                std::abort();
        });
    }

private:
    int fd;
    size_t written = 0;
};

struct Costs {
    double journal = 0, bare = 0;
};

// One operator action: its operations, then the wait at which the console flushes them.
void Action(Costs& costs, BareWriter& bare, const std::function<void()>& operations) {
    costs.journal += Seconds([&] {
        operations();
        Delay(0);
    });
    costs.bare += bare.WriteWhatWasAdded();
}

Costs TakeTheNet() {
    StartConsoleState();
    OpenNewNet(kJournalName, {"COLOUR=1", "CLOCK=0", "LOG-SHEET=1", "SORT-ON-QUIT=0"});
    BareWriter bare;
    bare.WriteWhatWasAdded();
    Costs costs;
    for (int n = 1; n <= kCheckIns; ++n) {
        const std::string call = "QQ" + std::to_string(n) + "ABC",
                          name = "OPERATOR " + std::to_string(n),
                          qth = "TOWN NUMBER " + std::to_string(n);
        Action(costs, bare, [&] {
            ClearCallField();
            TypeIntoCallField(call);
            TakeTypedCall();
        });
        Action(costs, bare, [&] {
            ClearScratchPad();
            BeginCheckIn();
            ResetAlertRow();
            LogCallAs(call);
            SetStation(name, qth);
        });
        Action(costs, bare, [] { ConfirmCheckIn(); });
        Action(costs, bare, [&] { TakeTrafficItem(1, "MSG " + std::to_string(n), Time()); });
        Action(costs, bare, [&] {
            LogLinePrinted(call, name, qth, Time());
            CloseCheckIn();
        });
    }
    LeaveNet();
    return costs;
}

// What the resume does before it asks: the journal read, and replayed into a fresh net.
size_t Resume() {
    std::string bytes;
    if (ReadAllBytes(kJournalName, bytes) != 0) std::abort();
    const JournalRead journal = ReadJournal(bytes);
    return ReplayNet(journal).lines == journal.lines.size() ? journal.lines.size() : 0;
}

size_t BareRead() {
    static std::vector<char> buffer(1 << 16);
    size_t total = 0;
    const int fd = open(kJournalName.c_str(), O_RDONLY);
    for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) total += n;
    close(fd);
    return total;
}

}  // namespace

int main() {
    HeadlessDevice device;
    StartServices(device, device.clock, device.printer);
    std::vector<double> journal, bare, resume, readOnly;
    size_t lines = 0, bytes = 0;
    for (int run = 0; run < 5; ++run) {
        const Costs costs = TakeTheNet();
        journal.push_back(costs.journal / kCheckIns);
        bare.push_back(costs.bare / kCheckIns);
        resume.push_back(Seconds([&] { lines = Resume(); }));
        readOnly.push_back(Seconds([&] { bytes = BareRead(); }));
        if (lines == 0 || lastSlot != kLastSlot) std::abort();
        RemoveFile(kJournalName);
        RemoveFile(kBareName);
    }
    std::printf("%.9f %.9f %.9f %.9f %zu %zu\n", Median(journal), Median(bare), Median(resume),
                Median(readOnly), lines, bytes);
}
