// NET-LOG.DAT: what any file loads as, the lines the console writes, and a failed write
// never changing what is on disk.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "net/console_state.h"
#include "services/console_services.h"
#include "stationtools/call_lookup.h"
#include "stationtools/station_file.h"

// Failures show the fields rather than the bytes of the strings.
void PrintTo(const StationRecord& record, std::ostream* os) {
    *os << testing::PrintToString(record.call) << "," << testing::PrintToString(record.name) << ","
        << testing::PrintToString(record.qth);
}

namespace {

using Records = std::vector<StationRecord>;

Records StoredRecords() {
    const StationRecords all = StationFile.Records();
    return Records(all.begin() + 1, all.end());
}

class StationFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartServices(s.device, s.device.clock, s.device.printer);
        StartConsoleState();
    }
    void TearDown() override { InjectWriteFailure(-1, 0); }

    Records Loaded(const std::string& bytes) {
        s.writeFile("NET-LOG.DAT", bytes);
        LoadStationFile();
        return StoredRecords();
    }

    size_t FilesInDirectory() {
        size_t files = 0;
        for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(".")) ++files;
        return files;
    }

    Scenario s;
};

TEST_F(StationFileTest, AnyFileLoadsAsTheseRecords) {
    const std::string longField(300, 'X');
    const struct {
        std::string bytes;
        Records records;
    } cases[] = {
        {"", {}},
        {"QQ1AB,ANNA,NORTHTOWN\r\n", {{"QQ1AB", "ANNA", "NORTHTOWN"}}},
        {"QQ1AB, ANNA ,NORTHTOWN\r\n", {{"QQ1AB", "ANNA ", "NORTHTOWN"}}},
        {"QQ2XYZ,N/A,N/A\r\n", {{"QQ2XYZ", "N/A", "N/A"}}},
        // Empty and blank lines between records, and at the end.
        {"\r\n\r\nA,B,C\r\n\r\n  \r\nD,E,F\r\n\r\n", {{"A", "B", "C"}, {"D", "E", "F"}}},
        {"   \r\n\r\n", {}},
        // The last line without its CR LF; other line ends.
        {"A,B,C\r\nD,E,F", {{"A", "B", "C"}, {"D", "E", "F"}}},
        {"A,B,C\nD,E,F\n", {{"A", "B", "C"}, {"D", "E", "F"}}},
        {"A,B,C\rD,E,F\r", {{"A", "B", "C"}, {"D", "E", "F"}}},
        // Three fields make a record; the fields of short lines are joined up to three, and a
        // line of three or more starts a record of its own, so that a damaged line costs only
        // its own record. A record that lacks fields keeps them empty.
        {"A,B,C,D\r\n", {{"A", "B", "C"}, {"D", "", ""}}},
        {"A,B,C,D\r\nE,F\r\n", {{"A", "B", "C"}, {"D", "E", "F"}}},
        {"A,B,C,D\r\nE,F,G\r\n", {{"A", "B", "C"}, {"D", "", ""}, {"E", "F", "G"}}},
        {"A\r\nB\r\nC\r\nD,E\r\nF\r\n", {{"A", "B", "C"}, {"D", "E", "F"}}},
        {"A,B\r\nC,D,E\r\n", {{"A", "B", ""}, {"C", "D", "E"}}},
        {"A,B,C\r\nD,E\r\n", {{"A", "B", "C"}, {"D", "E", ""}}},
        {"A,B,C\r\nD", {{"A", "B", "C"}, {"D", "", ""}}},
        {"A,B\r\n\r\nC\r\n", {{"A", "B", "C"}}},
        {",,\r\n", {{"", "", ""}}},
        {"A,B,\r\n", {{"A", "B", ""}}},
        // A field keeps its first 255 characters; the rest of it is passed over.
        {longField + ",B,C\r\nD,E,F\r\n", {{std::string(255, 'X'), "B", "C"}, {"D", "E", "F"}}},
        // NUL and other control bytes are data.
        {std::string("Q\0Q,\x01\x02,\x7f\x1b\r\n", 11),
         {{std::string("Q\0Q", 3), "\x01\x02", "\x7f\x1b"}}},
        {std::string("A,B,C\r\n\0Q,R,S\r\n", 15),
         {{"A", "B", "C"}, {std::string("\0Q", 2), "R", "S"}}},
        // Ctrl-Z is the end.
        {"A,B,C\r\n\x1a"
         "D,E,F\r\n",
         {{"A", "B", "C"}}},
        {"\x1a", {}},
        {"A,B\x1a,C\r\n", {{"A", "B", ""}}},
        // Quoted fields come back without their quotes, commas included; a quote ends with its
        // line, whether it is closed or not.
        {"\"SMITH, JOHN\",X,Y\r\n", {{"SMITH, JOHN", "X", "Y"}}},
        {"\"UNCLOSED,A,B", {{"UNCLOSED,A,B", "", ""}}},
        {"K9QT,\"SMITH,BOSTON\r\nQQ1AB,ANNA,NORTH\r\n",
         {{"K9QT", "SMITH,BOSTON", ""}, {"QQ1AB", "ANNA", "NORTH"}}},
        {"K1ABC,\"SMITH\r\nJOHN\",BOSTON\r\nQQ1AB,ANNA,NORTH\r\n",
         {{"K1ABC", "SMITH", "JOHN\""}, {"BOSTON", "", ""}, {"QQ1AB", "ANNA", "NORTH"}}},
        {"A,\"B\"X,C\r\n", {{"A", "B", "C"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Loaded(c.bytes), c.records) << testing::PrintToString(c.bytes);
        EXPECT_EQ(StationCount(), static_cast<int>(c.records.size()));
    }
}

TEST_F(StationFileTest, WhatIsReadIsWrittenSoThatItReadsBackTheSame) {
    const std::string files[] = {
        // A quoted field across a line end, as edited by hand.
        "K1ABC,\"SMITH\r\nJOHN\",BOSTON\r\nQQ1AB,ANNA,NORTH\r\nQQ2CD,BOB,SOUTH\r\n",
        "K9QT,\"SMITH,BOSTON\r\nQQ1AB,ANNA,NORTH\r\n",
        "A,\"  LEADING\",\"WITH, COMMA\"\r\n\"\",\" \",X\"Y\r\n",
        "A,B,C,D\r\nE\r\n\r\n   ,F\rG\n\"H",
        std::string("\0,\t,\x7f\r\n", 7),
    };
    for (const std::string& bytes : files) {
        const Records read = Loaded(bytes);
        EXPECT_EQ(WriteStationFile(), 0);
        LoadStationFile();
        EXPECT_EQ(StoredRecords(), read) << testing::PrintToString(bytes) << " written as "
                                         << testing::PrintToString(s.fileBytes("NET-LOG.DAT"));
    }
}

TEST_F(StationFileTest, ADamagedLineCostsNoOtherLineItsRecord) {
    std::string bytes;
    Records records;
    for (int r = 1; r <= 1000; ++r) {
        StationRecord record{"QQ" + std::to_string(r), "NAME" + std::to_string(r), "TOWN"};
        bytes += r == 10 ? std::string("K9QT,\"SMITH,BOSTON\r\n") : StationLine(record) + "\r\n";
        records.push_back(r == 10 ? StationRecord{"K9QT", "SMITH,BOSTON", ""} : record);
    }
    EXPECT_EQ(Loaded(bytes), records);
}

// A long file is read in stretches at once; a record whose lines a stretch begins among, and
// every other, is read as one reading from the start reads it.
TEST_F(StationFileTest, ALongFileReadsAsItDoesFromTheStart) {
    std::string bytes;
    const std::string lines[] = {"QQ1A,ANNA,ATOWN\r\n",
                                 "QQ2B\r\n",
                                 "BERT,BTOWN\r\n",
                                 "QQ3C,CARL\r\n",
                                 "\"QQ4D\",\"DORA\r\n",
                                 "  ,\r\n",
                                 "E,F,G,H\n",
                                 "\r\n",
                                 "QQ5E\n"};
    unsigned seed = 1;
    while (bytes.size() < (6u << 20)) {
        seed = seed * 1103515245 + 12345;
        bytes += lines[(seed >> 16) % std::size(lines)];
    }
    const StationRecords fromTheStart = StationRecordsOf(bytes);
    EXPECT_TRUE(Loaded(bytes) == Records(fromTheStart.begin() + 1, fromTheStart.end()));
}

// Records of short lines, each the call, the name and the QTH on lines of their own, between
// plain ones: for any number of stretches, wherever a stretch begins among the short lines,
// the records are those one reading from the start makes.
TEST(StationStoreStretches, ARecordOfShortLinesReadsTheSameWhereverAStretchBegins) {
    const std::string plain = "QQ1A,ANNA,ATOWN\r\n", shortLines = "QQ2B\r\nBERT\r\nBTOWN\r\n";
    for (size_t stretches = 1; stretches <= 16; ++stretches) {
        for (size_t shift = 0; shift <= plain.size() + shortLines.size(); ++shift) {
            std::string bytes = "QQ0," + std::string(shift, 'N') + ",TOWN\r\n";
            for (int k = 0; k < 64; ++k) bytes += plain + shortLines;
            const StationStore store = StationStore::Of(FileBytes(bytes), stretches);
            ASSERT_EQ(store.Records(), StationRecordsOf(bytes)) << stretches << " " << shift;
        }
    }
}

TEST_F(StationFileTest, ANewStationsLineGoesWhereItIsReadBack) {
    const std::string line = "QQ5EEE,EVE,WEST";
    const struct {
        std::string old;
        std::string appended;
    } cases[] = {
        {"", "QQ5EEE,EVE,WEST\r\n"},
        {"QQ1AAA,ANNA,NORTH\r\n", "QQ1AAA,ANNA,NORTH\r\nQQ5EEE,EVE,WEST\r\n"},
        // The last line without its line end gets one first.
        {"QQ4DDD,DAVE,EAST", "QQ4DDD,DAVE,EAST\r\nQQ5EEE,EVE,WEST\r\n"},
        {"QQ4DDD,DAVE,\"EAST", "QQ4DDD,DAVE,\"EAST\r\nQQ5EEE,EVE,WEST\r\n"},
        {"QQ4DDD,DAVE,EAST\n", "QQ4DDD,DAVE,EAST\nQQ5EEE,EVE,WEST\r\n"},
        // The line goes before the Ctrl-Z that ends the data; it and all after it are kept.
        {"QQ1AAA,ANNA,NORTH\r\n\x1a", "QQ1AAA,ANNA,NORTH\r\nQQ5EEE,EVE,WEST\r\n\x1a"},
        {"QQ1AAA,ANNA,NORTH\x1a", "QQ1AAA,ANNA,NORTH\r\nQQ5EEE,EVE,WEST\r\n\x1a"},
        {"\x1a", "QQ5EEE,EVE,WEST\r\n\x1a"},
        {"QQ1AAA,ANNA,NORTH\r\n\x1aQQ2BBB,OLD,LINE\r\n\x1a\x1a",
         "QQ1AAA,ANNA,NORTH\r\nQQ5EEE,EVE,WEST\r\n\x1aQQ2BBB,OLD,LINE\r\n\x1a\x1a"},
    };
    for (const auto& c : cases) {
        const Records before = Loaded(c.old);
        chmod("NET-LOG.DAT", 0640);
        AppendStationLine(line);
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), c.appended) << testing::PrintToString(c.old);
        Records after = before;
        after.push_back({"QQ5EEE", "EVE", "WEST"});
        EXPECT_EQ(Loaded(s.fileBytes("NET-LOG.DAT")), after) << testing::PrintToString(c.old);
        EXPECT_EQ(FilesInDirectory(), 1u);
        struct stat info;
        ASSERT_EQ(stat("NET-LOG.DAT", &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
    }
}

TEST_F(StationFileTest, AMissingFileIsCreatedEmpty) {
    LoadStationFile();
    EXPECT_EQ(StationCount(), 0);
    ASSERT_TRUE(s.fileExists("NET-LOG.DAT"));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");
}

TEST_F(StationFileTest, WrittenLinesReadBackAsTheSameRecords) {
    const Records records = {
        {"QQ1AB", "ANNA", "NORTHTOWN"},
        {"QQ2XYZ", "N/A", "N/A"},
        {"QQ3CD", "ANNA ", "TWO  BLANKS  "},
        // A reply in quotes can hold a comma; a field read in quotes can start with a blank.
        {"QQ4EF", "SMITH, JOHN", " LEADING"},
        {"QQ5GH", std::string("\0\x01", 2), "O\"BRIEN"},
    };
    StationFile = StationRecords(1);
    for (const StationRecord& record : records) AddStationRecord(record);
    EXPECT_EQ(WriteStationFile(), 0);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT").substr(0, 41),
              "QQ1AB,ANNA,NORTHTOWN\r\nQQ2XYZ,N/A,N/A\r\nQQ3");
    EXPECT_NE(s.fileBytes("NET-LOG.DAT").find("QQ4EF,\"SMITH, JOHN\",\" LEADING\"\r\n"),
              std::string::npos);
    LoadStationFile();
    EXPECT_EQ(StoredRecords(), records);
}

// Records changed, added, removed and put in another order, among lines that stand as they
// were read and lines that did not: the file written holds exactly the records in memory.
TEST_F(StationFileTest, ChangedAddedAndRemovedRecordsAreWrittenAsTheyStandInMemory) {
    Loaded(
        "QQ1A,ANNA,ATOWN\r\n\"QQ2B\",BERT,BTOWN\r\nQQ3C,CARL\r\nCTOWN\r\nQQ4D,DORA,DTOWN\n"
        "QQ5E,EVE,\r\n");
    ASSERT_EQ(StationCount(), 5);
    StationFile.Change(1, {"QQ1A", "ANN, JR", "ATOWN"});
    StationFile.Change(4, {"QQ4D", "DORA", "NEWTOWN"});
    StationFile.Change(4, {"QQ4D", "DORIS", "NEWTOWN"});
    AddStationRecord({"QQ6F", "FRED", "FTOWN"});
    RemoveStationRecord(2);
    StationFile.Reorder({0, 5, 4, 3, 2, 1});
    EXPECT_EQ(StationFile.Call(1), "QQ6F");
    EXPECT_EQ(StationFile.Qth(2), "");
    EXPECT_EQ(StationFile.Name(3), "DORIS");
    EXPECT_EQ(WriteStationFile(), 0);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              "QQ6F,FRED,FTOWN\r\nQQ5E,EVE,\r\nQQ4D,DORIS,NEWTOWN\r\nQQ3C,CARL,CTOWN\r\n"
              "QQ1A,\"ANN, JR\",ATOWN\r\n");
}

TEST_F(StationFileTest, RewritingAnEmptyStationFileLeavesAnEmptyFile) {
    s.writeFile("NET-LOG.DAT", "QQ1AB,ANNA,NORTHTOWN\r\n");
    StationFile = StationRecords(1);
    EXPECT_EQ(WriteStationFile(), 0);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");
    s.expectRow(12, 20, "One moment please... Writing data to disk");
}

TEST_F(StationFileTest, AFailedAppendLeavesTheFileExactlyAsItWas) {
    const std::string line = "QQ2XYZ,BOB,SOUTHTOWN";
    // A plain append, one that first ends the last line, and one that moves a Ctrl-Z.
    for (const std::string old :
         {"QQ1AB,ANNA,NORTHTOWN\r\n", "QQ1AB,ANNA,NORTHTOWN", "QQ1AB,ANNA,NORTHTOWN\r\n\x1aZ"}) {
        s.writeFile("NET-LOG.DAT", old);
        AppendStationLine(line);
        const std::string appended = s.fileBytes("NET-LOG.DAT");
        const long long written = old.find('\x1a') == std::string::npos
                                      ? static_cast<long long>(appended.size() - old.size())
                                      : static_cast<long long>(appended.size());
        for (auto [errnum, code] : {std::pair{ENOSPC, 61}, std::pair{EIO, 57}}) {
            for (long long failAt = 0; failAt < written; ++failAt) {
                s.writeFile("NET-LOG.DAT", old);
                InjectWriteFailure(failAt, errnum);
                EXPECT_EQ(ErrorCodeOf([&] { AppendStationLine(line); }), code) << failAt;
                EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), old) << failAt;
                EXPECT_EQ(FilesInDirectory(), 1u);
            }
            InjectWriteFailure(-1, 0);
        }
        s.writeFile("NET-LOG.DAT", old);
        AppendStationLine(line);
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), appended);
    }
}

TEST_F(StationFileTest, AFailedRewriteLeavesTheOldFileWhole) {
    // A small file fails as it is closed; a large one while its lines are still written.
    for (int count : {3, 60000}) {
        std::string old;
        StationFile = StationRecords(1);
        for (int r = 1; r <= count; ++r) {
            StationRecord record{"QQ" + std::to_string(r), "NAME", "TOWN"};
            AddStationRecord(record);
            old += StationLine(record) + "\r\n";
        }
        s.writeFile("NET-LOG.DAT", old);
        chmod("NET-LOG.DAT", 0640);
        StationFile.Change(1, {"QQ1", "CHANGED", "TOWN"});
        // Every byte of the small file; of the large one, its first and last.
        std::vector<long long> failures = {0, 1, static_cast<long long>(old.size()) - 1};
        if (count == 3)
            for (long long failAt = 2; failAt + 1 < static_cast<long long>(old.size()); ++failAt)
                failures.push_back(failAt);
        // A full disk is returned, for the console to go on; an input/output error is raised,
        // and nothing returned.
        for (auto [errnum, returned, raised] :
             {std::tuple{ENOSPC, 61, 0}, std::tuple{EIO, -1, 57}}) {
            for (long long failAt : failures) {
                InjectWriteFailure(failAt, errnum);
                int code = -1;
                EXPECT_EQ(ErrorCodeOf([&] { code = WriteStationFile(); }), raised)
                    << count << " " << failAt;
                EXPECT_EQ(code, returned) << count << " " << failAt;
                EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), old) << count << " " << failAt;
                EXPECT_EQ(FilesInDirectory(), 1u);  // no temporary file is left behind
            }
        }
        EXPECT_EQ(WriteStationFile(), 0);
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT").substr(0, 20), "QQ1,CHANGED,TOWN\r\nQQ");
        struct stat info;
        ASSERT_EQ(stat("NET-LOG.DAT", &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
    }
}

// Only what rewrites of ours left is taken; an operator's own copies beside the file, and
// any name that is not quite one of ours, stay.
TEST_F(StationFileTest, ARewriteRemovesWhatKilledRewritesLeftBehindAndNothingElse) {
    pid_t gone = fork();
    if (gone == 0) {  // a rewrite that never finished
        OpenForWriting("NET-LOG.DAT");
        WriteLine("HALF A COPY");
        _exit(0);
    }
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), live = std::to_string(getppid());
    std::vector<std::string> stale = {".NET-LOG.DAT.tmp." + dead + ".ZZZZZZ"};
    for (const auto& entry : std::filesystem::directory_iterator("."))
        stale.push_back(entry.path().filename().string());
    ASSERT_EQ(stale.size(), 2u);
    ASSERT_TRUE(stale[1].starts_with(".NET-LOG.DAT.tmp." + dead + ".")) << stale[1];
    const std::vector<std::string> kept = {
        ".NET-LOG.DAT.tmp." + live + ".a1B2c3",  // a live program may still be writing it
        ".NET-LOG.DAT.backup",
        ".NET-LOG.DAT.saved1",
        ".NET-LOG.DAT.ORIG99",
        ".NET-LOG.DAT.a1B2c3",
        ".NET-LOG.DAT.tmp.x" + dead + ".a1B2c3",
        ".NET-LOG.DAT.tmp.0" + dead + ".a1B2c3",
        ".NET-LOG.DAT.tmp." + dead + ".a1B2c",
        ".NET-LOG.DAT.tmp." + dead + ".a1B2c3d",
        ".NET-LOG.DAT.tmp." + dead + ".a1-2c3",
        ".NET-LOG.DAT.tmp." + dead + ".a1B2c3.old",
        ".NET.CFG.tmp." + dead + ".a1B2c3",
        "NET-LOG.DAT.tmp." + dead + ".a1B2c3",
        "NET-LOG.BAK"};
    s.writeFile(stale[0], "HALF A COPY");
    for (const std::string& name : kept) s.writeFile(name, "NOT OURS");
    StationFile = {{}, {"QQ1AB", "ANNA", "NORTHTOWN"}};
    EXPECT_EQ(WriteStationFile(), 0);
    for (const std::string& name : stale) EXPECT_FALSE(s.fileExists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(s.fileExists(name)) << name;
    EXPECT_EQ(FilesInDirectory(), kept.size() + 1);

    // Holding the directory's lock, the program knows that a temporary file of its own
    // kind is stale whoever made it; the rest stay.
    ASSERT_TRUE(LockFile("NET-LOG.DAT"));
    EXPECT_FALSE(s.fileExists(kept[0]));
    for (size_t i = 1; i < kept.size(); ++i) EXPECT_TRUE(s.fileExists(kept[i])) << kept[i];
    EXPECT_EQ(FilesInDirectory(), kept.size());
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "QQ1AB,ANNA,NORTHTOWN\r\n");
}

// ---- Look-up by the ending of a call --------------------------------------------------

TEST_F(StationFileTest, LookUpTakesTheCallItselfElseTheFirstThatEndsWithTheKey) {
    // The file on disk as the console knows it, whatever an earlier test read: the records
    // set in memory below are then not overtaken by a read of the disk.
    LoadStationFile();
    StationFile = {{},
                   {"QQ1ABC", "ANNA", "N"},
                   {"KW1AW", "KEN", "WETHERSFIELD"},
                   {"QQ9XYZ", "BOB", "S"},
                   {"QR2ABC", "CY", "E"},
                   {"W1AW", "HIRAM", "NEWINGTON"}};
    const struct {
        const char* key;
        int record;  // 0: not found
    } cases[] = {
        {"XYZ", 3}, {"QQ9XYZ", 3}, {"C", 1},       {"ABC", 1},     {"QR2ABC", 4},
        {"", 1},    {"ZZ", 0},     {"XQQ9XYZ", 0}, {"QQ1ABC+", 0}, {"QQ1ABC *", 0},
        {"abc", 0}, {"Q", 0},      {"1AW", 2},     {"W1AW", 5},    {"KW1AW", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(LookUpCall(c.key), c.record) << c.key;
    EXPECT_EQ(RecordOfCall("W1AW"), 5);
    EXPECT_EQ(RecordOfCall("1AW"), 0);
    StationFile = StationRecords(1);
    EXPECT_EQ(LookUpCall(""), 0);
}

}  // namespace
