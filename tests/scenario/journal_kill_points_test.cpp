// The net's journal through SIGKILL. A console killed where it waits in the middle of a batch
// is carried on whole, and all that one key does reaches the journal in one write, however
// many beeps come between. And a scripted net of thirty check-ins, taking every kind of action
// the journal records, is killed after each of its journal writes, at seeded moments between
// them and while it waits inside each inner screen: after every kill the next start carries
// the net on, and it holds what the same net held, never killed, at the same action: the
// check-in list, the counts and the note pad as Alt-L, Alt-T, the count row and the note pad
// show them, the calls waiting in the batch, the alert row and the log sheet's counters, and
// the bytes of LOGSHEET.PRN.
//
// "The same action" is the last one whose journal write the killed console made. A check-in
// under way at that point is compared as the resumed console takes it up:
//   - confirmed: both consoles stand in its traffic screen at the same line, and both take
//     Enter there, which closes it; the check-ins left in the batch after it are left again
//     with "M" at their confirmation, so both come back to the main screen the same way;
//   - begun but not confirmed: the resumed console has it back in its batch, as after "M",
//     so the unkilled console is given "M" at that confirmation screen. At a new station's
//     name question, which has no "M", the unkilled console is taken as it stood at the
//     confirmation screen just before: in between only the call was logged, and the script
//     types its new stations' calls in full, so the call logged is the call typed;
//   - waiting for the answer to a contact alert: the resumed console goes on at the next
//     traffic line without asking again, which no unkilled console can be brought to by
//     keys, so only what the two hold is compared, not their screens.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "console/program.h"
#include "harness/scenario.h"
#include "harness/test_journal.h"
#include "journal/journal_format.h"
#include "net/checkin_list.h"
#include "net/console_state.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"
#include "services/printer_port.h"

namespace {

const LocalTime kNetStart{2026, 12, 20, 19, 30, 0, 0};

// ---- Running a console -----------------------------------------------------------------------

// A key, time passing while the program waits, lines of the log sheet counted as printed
// before the net, or a mark: the program now waits inside an inner screen, and is killed there
// too.
struct Step {
    std::string key;
    double wait = 0;
    int linesCounted = 0;
    std::string mark;
};

class Script {
public:
    Script& key(const std::string& k) { return add({k, 0, 0, ""}); }
    Script& type(const std::string& text) {
        for (char c : text) key(std::string(1, c));
        return *this;
    }
    Script& enter() { return key(kEnter); }
    Script& escape() { return key(kEscape); }
    Script& alt(char letter) { return key(ExtendedKey(AltScanCode(letter))); }
    Script& f1() { return key(ExtendedKey(kF1)); }
    Script& f2() { return key(ExtendedKey(kF2)); }
    Script& wait(double seconds) { return add({"", seconds, 0, ""}); }
    // The log sheet's first page counted this full already, so that the net fills it.
    Script& linesCounted(int lines) { return add({"", 0, lines, ""}); }
    Script& mark(const std::string& where) { return add({"", 0, 0, where}); }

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
    Script& noteLine(const std::string& text) { return type(text).enter(); }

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

    long killAt = 0;  // the moment at which the process is killed; 0 for never
    long moments = 0;
    int writes = 0;
    std::vector<int> writesAtMoment = {0};  // by moment, from 1

private:
    void Moment() {
        ++moments;
        struct stat info;
        const long long size = stat(kJournalName.c_str(), &info) == 0 ? info.st_size : -1;
        if (size != journalSize_) {
            journalSize_ = size;
            ++writes;
        }
        if (moments == killAt) raise(SIGKILL);
        writesAtMoment.push_back(writes);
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
        for (int n = 0; n < step.linesCounted; ++n) LogLinePrinted("", "", "", "");
        if (!step.key.empty()) s.key(step.key);
    }

    Scenario s;
    LogSheetPrinter printer{"", s.device.clock};
};

// Runs the console in a child process, in console's directory, through steps, and kills it
// with SIGKILL at the given moment, counted from its start.
void RunKilled(Console& console, const std::vector<Step>& steps, long moment) {
    pid_t child = fork();
    if (child == 0) {
        try {
            MomentCounter killer(console.s.device);
            killer.killAt = moment;
            console.s.programDevice = &killer;
            console.Start(0);
            for (const Step& step : steps) console.Play(step);
        } catch (...) {
        }
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// ---- One kill --------------------------------------------------------------------------------

TEST(JournalKill, AtTheSecondCheckInOfABatchTheFirstIsKeptAndTheSecondWaits) {
    Scenario s;
    s.stationFile(NumberedStations(2)).start();
    s.type("QQ1ABC").enter().type("QQ2ABC").enter().enter();
    s.enter().type("DAYTON").enter().enter();
    s.expectRow(2, 25, "QQ2ABC, NAME2 IN TOWN2");
    s.killAndStartAgain();
    s.expectRow(12, 11, "YOUR COUNT WAS 2; THE LAST CHECK-IN AT 19:30 ON 12-20-2026.");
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

// ---- The scripted net ------------------------------------------------------------------------

// Stations QQ1ABC to QQ40ABC are known; QQ6XYZ and QQ7NEW are new.
Script TheNet() {
    Script s;
    s.linesCounted(40);
    s.key(" ");  // the printer is at the top of its form: the first heading

    // Known stations with no traffic, one item, and five items on further slots.
    s.call("QQ1ABC").call("QQ2ABC").call("QQ3ABC").complete();
    s.known({"DAYTON"});
    s.known();
    s.known({"ITEM ONE", "ITEM TWO", "ITEM THREE", "ITEM FOUR", "ITEM FIVE"});

    // A suffix takes its call to the front of the batch; "M" leaves the batch for more calls.
    s.call("QQ4ABC").call("QQ5ABC").call("QQ6XYZ").call("QQ7ABC/M").complete();
    s.known();  // QQ7ABC/M
    s.wait(40).type("M").enter();
    s.call("QQ8ABC").complete();
    // QQ4ABC corrected at its confirmation; its traffic is for QQ1ABC, who is reached.
    s.wait(40).type("QQ9ABC").enter().enter().item("QQ1ABC").key("Y").endTraffic();
    s.wait(40).type("S").enter();  // QQ5ABC scratched
    // A new station, whose traffic is for QQ2ABC, who does not answer and is dropped.
    s.confirm().type("DORA").enter().type("SPRINGFIELD").enter();
    s.item("QQ2ABC").key("N").endTraffic();
    // Traffic for a town nobody is in yet, and for the new station's town.
    s.confirm().item("LAKEVIEW").item("SPRINGFIELD").key("Y").endTraffic();

    // The note pad from the main screen: lines stored, one retyped, one deleted.
    s.alt('P').mark("note pad").noteLine("NET CONTROL QQ0NC").noteLine("WX CLEAR");
    s.noteLine("THIRD LINE");
    s.alt('E').type("2").enter().mark("note pad's delete or retype question").type("R");
    s.type("WX RAIN").enter();
    s.alt('E').type("3").enter().type("D").enter();
    s.f2().mark("previous count question").type("12").enter();

    s.call("QQ10ABC").call("QQ11ABC").call("QQ12ABC").call("QQ13ABC").complete();
    s.known({"MEMPHIS"});
    s.known({"QQ20ABC"});  // not on frequency yet
    // The note pad from a traffic line, then the item.
    s.confirm().alt('P').mark("note pad from a traffic line").noteLine("QQ12ABC HAS A QUESTION");
    s.enter().item("PORTLAND").endTraffic();
    s.known();

    // Alt-D: a call dropped; one piece of five cancelled; a station's only piece cancelled.
    s.alt('D').mark("drop question").type("C").type("QQ10ABC").enter();
    s.alt('D').type("T").type("QQ3ABC").enter().mark("traffic pieces").type("2");
    s.alt('D').type("T").type("QQ1ABC").enter();
    // Alt-E: each field of a slot corrected.
    s.alt('E').mark("edit question").type("QQ12ABC").enter().mark("field question");
    s.type("2").type("TWELVE").enter().type("3").type("NEWPORT").enter();
    s.type("4").type("BOSTON").enter().key(" ");
    s.type("1").type("QQ12ABD").enter().enter();
    s.alt('X').mark("delete question").type("QQ13ABC").enter().mark("delete confirmation");
    s.type("Y");
    s.alt('S');

    // A full batch of ten is completed at once: QQ20ABC is the station listed for, and
    // QQ1ABC checks in a second time.
    for (int n = 14; n <= 22; ++n) s.call("QQ" + std::to_string(n) + "ABC");
    s.call("QQ1ABC");
    for (int n = 14; n <= 22; ++n) n % 3 == 0 ? s.known({"ITEM " + std::to_string(n)}) : s.known();
    s.known({"SECOND TIME"});

    // The pad cleared from the main screen and begun again.
    s.alt('P').alt('C').noteLine("AFTER THE CLEAR").enter();

    // A new station in the town traffic was listed for.
    s.call("QQ7NEW").call("QQ24ABC").call("QQ25ABC").call("QQ30ABC").call("QQ31ABC").complete();
    s.confirm().type("EVE").enter().mark("new station's QTH question").type("LAKEVIEW").enter();
    s.endTraffic();
    s.known({"QQ40ABC"});
    s.known().known().known();

    // Every other screen that changes nothing, entered and left.
    s.alt('V').mark("viewer menu").type("A").mark("viewer listing").escape();
    s.alt('N').mark("editor menu").escape();
    s.alt('L').mark("list entries").key(" ").key(" ");
    s.alt('T').mark("list traffic").key(" ");
    s.alt('F').mark("find city question").type("TOWN1").enter().mark("find city").key(" ");
    s.alt('C').mark("find call question").type("ABC").enter().mark("find call");
    s.key(" ").key(" ");
    s.f1().mark("names question").type("1ABC").enter().mark("names").key(" ");
    s.alt('Q').mark("quit question").type("N");

    s.call("QQ26ABC").call("QQ27ABC").call("QQ32ABC").call("QQ33ABC").complete();
    s.known({"ALBANY", "TROY"});
    s.known().known().known();
    // The net is left with a batch open.
    s.call("QQ28ABC").call("QQ29ABC");
    return s;
}

// ---- What the console holds and shows --------------------------------------------------------

bool At(Scenario& s, int row, int column, const std::string& text) {
    return s.text(row, column, static_cast<int>(text.size())) == text;
}
bool OnMainScreen(Scenario& s) { return At(s, 1, 3, "MENU - (Alt Keys"); }
bool OnConfirmation(Scenario& s) { return At(s, 4, 17, "HIT [ENTER] IF THE ABOVE CALL"); }
bool OnNameQuestion(Scenario& s) { return At(s, 8, 22, "WHAT IS THE NAME"); }
bool OnContactQuestion(Scenario& s) { return At(s, 23, 28, "HAS CONTACT BEEN ESTABLISHED"); }

// Everything the net holds, some of which no screen shows: the calls waiting in the batch,
// the alert row, the log sheet's page and line.
std::string HeldNet() {
    std::ostringstream out;
    for (int n = 1; n <= std::max(lastSlot, currentSlot); ++n) {
        const CheckIn& slot = CheckInList[n];
        out << n << "|" << slot.call << "|" << slot.name << "|" << slot.qth << "|" << slot.traffic
            << "|" << slot.time << "|" << slot.scratchCall << "\n";
    }
    out << "slots current " << currentSlot << " last " << lastSlot << " pending " << pendingStart
        << " first " << firstSlot << " row " << scratchRow << " stage "
        << static_cast<int>(checkInStage) << " items " << trafficItemsTaken << "\n"
        << "count " << yourCount << " previous " << previousCount << " alert row " << alertRow
        << " log sheet " << logSheetBegun << " page " << logPage << " line " << logLinesOnPage
        << "\n";
    for (int n = 1; n <= lineCount; ++n) out << "note " << n << " " << NotePad[n] << "\n";
    return out.str();
}

// From wherever the console waits after an action to its main screen, by the keys that
// change nothing or the same thing in both consoles.
void ToMainScreen(Scenario& s) {
    for (int tries = 0; tries < 20 && !OnMainScreen(s); ++tries) {
        if (OnConfirmation(s)) {
            s.type("M").enter();
        } else if (At(s, 8, 20, "WHAT IS THE TRAFFIC?") || At(s, 1, 35, "NOTE PAD") ||
                   At(s, 8, 4, "WHICH FIELD")) {
            s.enter();
        } else if (At(s, 23, 28, "HIT ANY KEY") || At(s, 12, 10, "Be sure the printer")) {
            s.key(" ");
        } else {
            ADD_FAILURE() << "no way back to the main screen from:\n" << s.screenText();
            return;
        }
    }
}

// Alt-L or Alt-T, every page of it.
std::string Listing(Scenario& s, char command) {
    s.alt(command);
    std::string pages;
    for (int page = 0; page < 20 && !OnMainScreen(s); ++page) {
        pages += s.screenText();
        s.key(" ");
    }
    return pages;
}

struct Observed {
    std::string held;
    std::string shown;  // empty when the screens are not compared
};

// What the console holds where it stands, and what it shows once back on its main screen.
Observed Observe(Console& console) {
    Scenario& s = console.s;
    // As a resumed console has a check-in that was begun and not confirmed.
    if (OnConfirmation(s)) s.type("M").enter();
    Observed seen{HeldNet(), ""};
    if (OnContactQuestion(s)) return seen;
    ToMainScreen(s);
    seen.shown = Listing(s, 'L') + Listing(s, 'T');
    s.alt('P');
    seen.shown += s.screenText();
    s.enter();
    seen.shown += s.screenText() + "LOGSHEET.PRN:\n" + s.fileBytes("LOGSHEET.PRN");
    return seen;
}

// ---- The net killed at every write -----------------------------------------------------------

// What a run of the whole net, never killed, showed of its journal writes and inner screens.
struct Record {
    std::vector<int> writesAtMoment;    // by moment
    std::vector<int> stepOfWrite;       // by write, from 1: the step that made it, -1 the start
    std::map<long, std::string> marks;  // moment: the inner screen the program waits in
    std::vector<std::string> stepsWithTwoWrites;
    std::string journal, logSheet;
};

Record RunWholeNet(const std::vector<Step>& steps) {
    Console console;
    MomentCounter counter(console.s.device);
    console.s.programDevice = &counter;
    Record record;
    console.Start(0);
    record.stepOfWrite.assign(counter.writes + 1, -1);
    for (size_t i = 0; i < steps.size(); ++i) {
        const int before = counter.writes;
        if (!steps[i].mark.empty()) record.marks[counter.moments] = steps[i].mark;
        console.Play(steps[i]);
        for (int w = before; w < counter.writes; ++w) record.stepOfWrite.push_back(int(i));
        if (counter.writes > before + 1)
            record.stepsWithTwoWrites.push_back(std::to_string(i) + ": " + console.s.screenText());
    }
    record.writesAtMoment = counter.writesAtMoment;
    record.journal = console.s.fileBytes(kJournalName);
    record.logSheet = console.s.fileBytes("LOGSHEET.PRN");
    console.s.device.StopProgram();  // before the counter it calls goes
    return record;
}

struct Expected {
    Observed observed;
    double elapsed;  // the clock where the console stopped
};

class JournalKillPoints : public ::testing::Test {
protected:
    void SetUp() override {
        // A kill leaves the page cache as it was, so memory shows just what a disk would;
        // there the net's many thousand flushes cost nothing.
        if (const char* tmp = std::getenv("TMPDIR")) previousTmp = tmp;
        if (std::filesystem::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0)
            setenv("TMPDIR", "/dev/shm", 1);
        steps = TheNet().steps;
        record = RunWholeNet(steps);
    }
    void TearDown() override {
        if (previousTmp.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", previousTmp.c_str(), 1);
        }
    }

    // The unkilled net stopped where its k-th journal write left it.
    const Expected& Reference(int k) {
        if (auto found = references.find(k); found != references.end()) return found->second;
        std::optional<Expected> expected;
        {
            Console console;
            console.Start(0);
            const int last = record.stepOfWrite[k];
            for (int i = 0; i <= last; ++i) console.Play(steps[i]);
            const double elapsed = console.s.device.clock.elapsed;
            if (!OnNameQuestion(console.s)) expected = Expected{Observe(console), elapsed};
        }
        if (!expected) expected = Reference(k - 1);
        return references[k] = *expected;
    }

    // The net killed at moment, then started again and carried on.
    void KillAndResume(long moment, const std::string& where) {
        SCOPED_TRACE(where + ", moment " + std::to_string(moment));
        const int k = record.writesAtMoment[moment];
        const Expected& expected = Reference(k);

        Console console;
        RunKilled(console, steps, moment);

        console.Start(expected.elapsed);
        // A journal of its first lines alone holds nothing to carry on: a new net begins.
        if (k >= 2) console.s.continueNet('Y');
        const Observed resumed = Observe(console);
        EXPECT_EQ(resumed.held, expected.observed.held);
        if (!expected.observed.shown.empty()) {
            EXPECT_EQ(resumed.shown, expected.observed.shown);
        }
    }

    std::string previousTmp;
    std::vector<Step> steps;
    Record record;
    std::map<int, Expected> references;
};

TEST_F(JournalKillPoints, TheScriptedNetTakesEveryKindOfActionEachInOneWrite) {
    EXPECT_EQ(record.stepsWithTwoWrites, std::vector<std::string>{});
    const JournalRead journal = ReadJournal(record.journal);
    ASSERT_EQ(journal.status, JournalRead::Status::whole);
    std::set<std::string> kinds;
    for (const JournalLine& line : journal.lines) kinds.insert(line.kind);
    // Every kind of line the console writes.
    const std::set<std::string> everyKind = {"JOURNAL",
                                             "NET",
                                             "LOG-HEADING",
                                             "LOG-LINE",
                                             "TYPED",
                                             "COMPLETING",
                                             "BEGIN",
                                             "TYPED-AS",
                                             "LOGGED-AS",
                                             "STATION",
                                             "NEW-STATION",
                                             "SCRATCHED",
                                             "MORE",
                                             "CONFIRMED",
                                             "TRAFFIC",
                                             "NO-TRAFFIC",
                                             "CHECKED-IN",
                                             "PASSED",
                                             "CANCELLED",
                                             "DROPPED",
                                             "CALL-CORRECTED",
                                             "NAME-CORRECTED",
                                             "QTH-CORRECTED",
                                             "TRAFFIC-CORRECTED",
                                             "REMOVED",
                                             "ALERT",
                                             "ALERTS-CLEARED",
                                             "PREVIOUS-COUNT",
                                             "NOTE",
                                             "NOTE-RETYPED",
                                             "NOTE-DELETED",
                                             "NOTES-CLEARED",
                                             "SORTED",
                                             "ALERT-ROWS-BLANKED",
                                             "NOT-ON-FREQUENCY",
                                             "CONTACT-ASKED",
                                             "CONTACT-ANSWERED",
                                             "LOG-PRINTED"};
    EXPECT_EQ(kinds, everyKind);
    ExpectEachLineWrittenAgainTheSame(record.journal);
    EXPECT_NE(record.logSheet.find("Page  2"), std::string::npos) << record.logSheet;
    EXPECT_EQ(std::count_if(journal.lines.begin(), journal.lines.end(),
                            [](const JournalLine& line) { return line.kind == "CHECKED-IN"; }),
              30);
}

TEST_F(JournalKillPoints, AfterEachJournalWriteTheNetIsCarriedOnWhole) {
    const int writes = static_cast<int>(record.stepOfWrite.size()) - 1;
    long moment = 1;
    for (int k = 1; k <= writes; ++k) {
        while (record.writesAtMoment[moment] < k) ++moment;
        KillAndResume(moment, "after write " + std::to_string(k));
    }
}

TEST_F(JournalKillPoints, AtMomentsBetweenTheWritesTheNetIsCarriedOnWhole) {
    const long moments = static_cast<long>(record.writesAtMoment.size()) - 1;
    std::mt19937 random(2026);
    std::uniform_int_distribution<long> anyMoment(1, moments);
    for (int kill = 0; kill < 40; ++kill) KillAndResume(anyMoment(random), "a moment between");
}

TEST_F(JournalKillPoints, InsideEachInnerScreenTheNetIsCarriedOnWhole) {
    const auto isMark = [](const Step& step) { return !step.mark.empty(); };
    EXPECT_EQ(record.marks.size(),
              static_cast<size_t>(std::count_if(steps.begin(), steps.end(), isMark)));
    for (const auto& [moment, where] : record.marks) KillAndResume(moment, "inside the " + where);
}

}  // namespace
