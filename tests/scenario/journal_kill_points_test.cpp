// The net's journal through SIGKILL: a console killed where it waits in the middle of a batch
// is carried on whole, and all that one key does reaches the journal in one write, however
// many beeps come between.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "console/program.h"
#include "harness/scenario.h"
#include "journal/journal_format.h"
#include "services/console_services.h"
#include "services/printer_port.h"

namespace {

const LocalTime kNetStart{2026, 12, 20, 19, 30, 0, 0};

// ---- Running a console -----------------------------------------------------------------------

// A key, or time passing while the program waits.
struct Step {
    std::string key;
    double wait = 0;
};

class Script {
public:
    Script& key(const std::string& k) { return add({k, 0}); }
    Script& type(const std::string& text) {
        for (char c : text) key(std::string(1, c));
        return *this;
    }
    Script& enter() { return key(kEnter); }
    Script& wait(double seconds) { return add({"", seconds}); }

    // A call typed into the batch; Enter on the empty call field completes the batch.
    Script& call(const std::string& c) { return type(c).enter(); }
    Script& complete() { return enter(); }
    // The confirmation screen, some time after the one before.
    Script& confirm() { return wait(40).enter(); }
    Script& item(const std::string& text) { return type(text).enter(); }
    // Enter on an empty traffic line; after a fifth item the traffic ends by itself.
    Script& endTraffic() { return enter(); }
    Script& known(std::initializer_list<std::string> items = {}) {
        confirm();
        for (const std::string& each : items) item(each);
        return items.size() < 5 ? endTraffic() : *this;
    }

    std::vector<Step> steps;

private:
    Script& add(Step step) {
        steps.push_back(std::move(step));
        return *this;
    }
};

// The device the program is given: the headless one, with each call at which the program
// shows the screen or lets time pass counted as a moment. At each moment NET.JNL is looked
// at: a change in its size is a journal write, made just before that moment.
class MomentCounter : public Device {
public:
    explicit MomentCounter(HeadlessDevice& headless) : headless_(headless) {
        headless.clock.onSleep = [this, before = headless.clock.onSleep](double seconds) {
            Moment();
            before(seconds);
        };
    }

    void Present(const ScreenBuffer& screen) override {
        Moment();
        headless_.Present(screen);
    }
    std::string PollKey(int waitMilliseconds) override {
        Moment();
        return headless_.PollKey(waitMilliseconds);
    }
    void Sound(int frequency, double ticks) override {
        Moment();
        headless_.Sound(frequency, ticks);
    }
    void SetBorder(int colour) override { headless_.SetBorder(colour); }
    double FreeSpace() override { return headless_.FreeSpace(); }
    int EquipmentByte() override { return headless_.EquipmentByte(); }
    void Shell(const std::string& command) override { headless_.Shell(command); }

    long moments = 0;
    int writes = 0;

private:
    void Moment() {
        ++moments;
        struct stat info;
        const long long size = stat(kJournalName.c_str(), &info) == 0 ? info.st_size : -1;
        if (size != journalSize_) {
            journalSize_ = size;
            ++writes;
        }
    }

    HeadlessDevice& headless_;
    long long journalSize_ = -1;
};

// Confirmed, colour, no clock, the log sheet, no sort at quit.
const std::string kSettings = " 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";

// The console as the operator runs it, its log sheet going to LOGSHEET.PRN, in a directory of
// its own with stations QQ1ABC to QQ40ABC.
class Console {
public:
    Console() {
        s.writeFile("NET.CFG", kSettings);
        s.stationFile(NumberedStations(40));
    }
    ~Console() { s.device.StopProgram(); }

    // Up to the title's end; the clock then stands at the net's start plus elapsed.
    void Start(double elapsed) {
        s.startProgram(
            [this] { s.exitStatus = RunConsole(*s.programDevice, s.device.clock, printer); });
        s.passTitle();
        s.device.clock.Set(kNetStart);
        s.device.clock.Advance(elapsed);
    }
    void Play(const Step& step) {
        if (step.wait > 0) s.wait(step.wait);
        if (!step.key.empty()) s.key(step.key);
    }

    Scenario s;
    LogSheetPrinter printer{"", s.device.clock};
};

// ---- One kill --------------------------------------------------------------------------------

TEST(JournalKill, AtTheSecondCheckInOfABatchTheFirstIsKeptAndTheSecondWaits) {
    Scenario s;
    s.stationFile(NumberedStations(2)).start();
    s.type("QQ1ABC").enter().type("QQ2ABC").enter().enter();
    s.enter().type("DAYTON").enter().enter();
    s.expectRow(2, 25, "QQ2ABC, NAME2 IN TOWN2");
    s.killAndStartAgain();
    s.expectRow(12, 19, "1 CHECK-IN, THE LAST AT 19:30 ON 12-20-2026.");
    EXPECT_EQ(s.row(14), std::string(80, ' ')) << "no line of the journal is left unused";
    s.continueNet('Y');
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    s.alt('L');
    s.expectRow(5, 10, "QQ1ABC    NAME1          TOWN1               DAYTON           19:30:00");
    s.enter().enter();
    s.expectRow(2, 25, "QQ2ABC, NAME2 IN TOWN2");
}

// Confirming a station that traffic was listed for beeps its alert before its traffic line
// waits: the confirmation, the alert and the traffic passed reach the disk together, so that
// a kill at the beep leaves the net as it stood before the key.
TEST(JournalKill, AllThatOneKeyDoesReachesTheDiskInOneWrite) {
    Console console;
    MomentCounter counter(console.s.device);
    console.s.programDevice = &counter;
    Script net;
    net.key(" ").call("QQ1ABC").complete().known({"QQ2ABC"}).call("QQ2ABC").complete();
    console.Start(0);
    for (const Step& step : net.steps) console.Play(step);
    console.s.takeSounds();
    const int writes = counter.writes;
    console.s.enter();
    console.s.expectRow(17, 20, "NAME2 CALL NAME1, QQ1ABC.  HE IS LOOKING FOR YOU");
    EXPECT_EQ(console.s.takeSounds(), kWarningBeep);
    EXPECT_EQ(counter.writes, writes + 1);
    console.s.device.StopProgram();  // before the counter it calls goes
}

}  // namespace
