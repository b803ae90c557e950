// A whole net as an operator takes it, and a failing disk during a check-in.
#include <cerrno>

#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "net/console_state.h"
#include "net/settings.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"
#include "stationtools/station_file.h"

namespace {

// Known stations QQ11K to QQ30K: typed by their endings, 11K to 30K.
std::string Known(int n) { return "QQ" + std::to_string(n) + "K"; }
std::string NewCall(int n) { return "QR" + std::to_string(n) + "NW"; }
const char* kTowns[] = {"ALPHAVILLE", "BETAPORT", "GAMMAFORD", "DELTABURG"};

std::string KnownLines() {
    std::string bytes;
    for (int n = 11; n <= 30; ++n)
        bytes += Known(n) + ",OP" + std::to_string(n) + "," + kTowns[n % 4] + "\r\n";
    return bytes;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.writeFile("NET-LOG.DAT", KnownLines());
        s.start();
        printLogSheet = 1;
    }

    void Batch(const std::vector<std::string>& typed, bool endWithEnter = true) {
        for (const std::string& call : typed) s.type(call).enter();
        if (endWithEnter) s.enter();
    }
    void Traffic(const std::vector<std::string>& items) {
        for (const std::string& item : items) s.type(item).enter();
        if (items.size() < 5) s.enter();
    }
    void KnownCheckIn(int n, const std::vector<std::string>& items = {}) {
        s.expectRow(2, 25, Known(n) + ", OP" + std::to_string(n) + " IN " + kTowns[n % 4]);
        s.enter();
        Traffic(items);
        order.push_back(Known(n));
    }
    void NewCheckIn(int n) {
        s.expectRow(2, 25, NewCall(n) + " ");
        s.enter().type("new" + std::to_string(n)).enter();
        s.type("place " + std::to_string(n)).enter();
        Traffic({});
        order.push_back(NewCall(n));
        newLines +=
            NewCall(n) + ",NEW" + std::to_string(n) + ",PLACE " + std::to_string(n) + "\r\n";
    }

    Scenario s;
    std::vector<std::string> order;  // the stations in the order they were completed
    std::string newLines;
};

TEST_F(NetTest, ThirtyStationsWithTrafficCorrectionsScratchesMoreAndNotes) {
    Batch({"11K", "12K", "QR1NW", "13K", "14K"});
    KnownCheckIn(11, {"MSG 1"});
    KnownCheckIn(12);
    NewCheckIn(1);
    KnownCheckIn(13, {"MSG 2", "MSG 3"});  // 14K, still pending, moves up one slot
    KnownCheckIn(14);

    Batch({"15K", "QR2NW", "16K"});
    KnownCheckIn(15);
    s.type("M").enter();  // more check-ins while QR2NW waits
    Batch({"17K", "QR3NW"});
    NewCheckIn(2);
    KnownCheckIn(16);
    KnownCheckIn(17);
    NewCheckIn(3);

    Batch({"18K", "18K", "19K/M"});  // the call with a suffix comes first
    KnownCheckIn(19);
    s.enter().type("21K").enter();  // looking for QQ21K, not here yet
    s.expectRow(21, 27, "21K IS NOT ON FREQUENCY");
    s.enter();
    order.push_back(Known(18));
    s.type("s").enter();  // the second 18K was a slip

    // Ten calls: the completion starts with the tenth.
    Batch({"ZZZ", "20K", "QR4NW", "QR5NW", "21K", "QR6NW", "22K", "23K", "QR7NW", "24K"}, false);
    s.expectRow(2, 25, "ZZZ ");
    s.enter().type("25K").enter();  // "YOU MUST ENTER THE COMPLETE CALL"
    KnownCheckIn(25);
    KnownCheckIn(20);
    NewCheckIn(4);
    NewCheckIn(5);
    s.enter();
    s.expectRow(17, 20, "OP21 CALL OP18, QQ18K.  HE IS LOOKING FOR YOU");
    s.enter();
    order.push_back(Known(21));
    NewCheckIn(6);
    KnownCheckIn(22);
    s.enter().alt('P').type("ask 23 about the antenna").enter().enter();
    Traffic({"MSG 4"});
    order.push_back(Known(23));
    NewCheckIn(7);
    KnownCheckIn(24);

    s.alt('P').type("twenty-two in").enter().enter();
    Batch({"26K", "QR8NW", "27K", "28K", "QR9NW", "29K", "30K", "QR10NW"});
    KnownCheckIn(26);
    NewCheckIn(8);
    KnownCheckIn(27, {"X1", "X2", "X3", "X4", "X5"});  // five items: five pending calls move up
    KnownCheckIn(28);
    NewCheckIn(9);
    KnownCheckIn(29);
    KnownCheckIn(30);
    NewCheckIn(10);

    s.expectRow(23, 35, "YOUR COUNT:  30 ");
    s.expectRow(10, 24, "ENTER CALL? _");
    ASSERT_EQ(order.size(), 30u);

    // The list: every station once, in completion order, with its further slots behind it.
    std::vector<std::string> listed;
    int further = 0;
    for (int slot = 1; slot < currentSlot; ++slot) {
        const std::string& call = CheckInList[slot].call;
        if (call.ends_with("+")) {
            ++further;
            EXPECT_EQ(call, listed.back() + "+") << slot;
            EXPECT_EQ(CheckInList[slot].name, CheckInList[slot - 1].name);
        } else {
            listed.push_back(call);
        }
    }
    EXPECT_EQ(listed, order);
    EXPECT_EQ(further, 5);
    EXPECT_EQ(currentSlot, 36);
    EXPECT_EQ(lastSlot, 35);
    EXPECT_EQ(pendingStart, 36);
    EXPECT_EQ(CheckInList[36].call, "");

    // Every new station is on file exactly once, after the stations that were there.
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), KnownLines() + newLines);
    EXPECT_EQ(StationCount(), 30);

    // One printed line per station, in the same order.
    std::vector<std::string> printed;
    const std::string& paper = s.device.printer.bytes;
    for (size_t at = 0; at < paper.size(); at = paper.find("\r\n", at) + 2)
        printed.push_back(paper.substr(at + 9, paper.find(' ', at + 9) - at - 9));
    EXPECT_EQ(printed, order);

    EXPECT_EQ(lineCount, 2);
    EXPECT_EQ(NotePad[1], "ask 23 about the antenna");
}

// ---- A disk that fails while a new station is added, as no operator can mend -----------

TEST(FailingDisk, AFailedAppendChangesNothingOnDiskAndTheStationIsAddedOnceLater) {
    const std::string line = "QQ5NEW,DAN,LAKE\r\n";
    for (long long failAt : {0LL, 1LL, 9LL, 16LL}) {
        Scenario s;
        s.writeFile("NET-LOG.DAT", KnownLines());
        s.start().alt('P').type("a note").enter().enter();
        s.type("QQ5NEW").enter().enter().enter().type("dan").enter().type("lake");
        InjectWriteFailure(failAt, EIO);
        s.enter();
        InjectWriteFailure(-1, 0);
        // The restart begins with the title screen, and the net is carried on.
        s.passTitle().continueNet('Y');
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), KnownLines()) << failAt;
        // The station file is read afresh; the note is kept, and the call whose station
        // could not be saved waits in its batch, still counted.
        s.expectRow(23, 35, "YOUR COUNT:  1 ");
        EXPECT_EQ(StationCount(), 20);
        EXPECT_EQ(lineCount, 1);

        s.enter().enter().type("dan").enter().type("lake").enter();
        s.enter();
        s.expectRow(23, 35, "YOUR COUNT:  1 ");
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), KnownLines() + line) << failAt;
        s.type("NEW").enter().enter();
        s.expectRow(2, 25, "QQ5NEW, DAN IN LAKE");
    }
}

}  // namespace
