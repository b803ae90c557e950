// NET-LOG.DAT: what any file loads as, the lines the console writes, and a failed write
// never changing what is on disk.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "net/console_state.h"
#include "harness/scenario.h"
#include "services/console_services.h"
#include "stations/call_lookup.h"
#include "stations/station_file.h"

namespace {

using Records = std::vector<StationRecord>;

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
        return Records(StationFile.begin() + 1, StationFile.end());
    }

    int ErrorCodeOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const RunTimeError& error) {
            return error.code;
        }
        return 0;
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
        // Three fields make a record, whatever lines they stand on; a last record that lacks
        // fields keeps them empty.
        {"A,B,C,D\r\n", {{"A", "B", "C"}, {"D", "", ""}}},
        {"A,B\r\nC,D,E\r\n", {{"A", "B", "C"}, {"D", "E", ""}}},
        {"A,B,C\r\nD,E\r\n", {{"A", "B", "C"}, {"D", "E", ""}}},
        {"A,B,C\r\nD", {{"A", "B", "C"}, {"D", "", ""}}},
        {",,\r\n", {{"", "", ""}}},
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
        // Quoted fields come back without their quotes, commas included.
        {"\"SMITH, JOHN\",X,Y\r\n", {{"SMITH, JOHN", "X", "Y"}}},
        {"\"UNCLOSED,A,B", {{"UNCLOSED,A,B", "", ""}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Loaded(c.bytes), c.records) << testing::PrintToString(c.bytes);
        EXPECT_EQ(StationCount(), static_cast<int>(c.records.size()));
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
    StationFile.insert(StationFile.end(), records.begin(), records.end());
    WriteStationFile();
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT").substr(0, 41),
              "QQ1AB,ANNA,NORTHTOWN\r\nQQ2XYZ,N/A,N/A\r\nQQ3");
    EXPECT_NE(s.fileBytes("NET-LOG.DAT").find("QQ4EF,\"SMITH, JOHN\",\" LEADING\"\r\n"),
              std::string::npos);
    LoadStationFile();
    EXPECT_EQ(Records(StationFile.begin() + 1, StationFile.end()), records);
}

TEST_F(StationFileTest, RewritingAnEmptyStationFileLeavesAnEmptyFile) {
    s.writeFile("NET-LOG.DAT", "QQ1AB,ANNA,NORTHTOWN\r\n");
    StationFile = StationRecords(1);
    WriteStationFile();
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");
    s.expectRow(12, 20, "One moment please... Writing data to disk");
}

TEST_F(StationFileTest, AFailedAppendLeavesTheFileExactlyAsItWas) {
    const std::string old = "QQ1AB,ANNA,NORTHTOWN\r\n";
    const std::string line = "QQ2XYZ,BOB,SOUTHTOWN";  // 22 bytes with its CR LF
    for (auto [errnum, code] : {std::pair{ENOSPC, 61}, std::pair{EIO, 57}}) {
        for (long long failAt : {0LL, 1LL, 10LL, 21LL}) {
            s.writeFile("NET-LOG.DAT", old);
            InjectWriteFailure(failAt, errnum);
            EXPECT_EQ(ErrorCodeOf([&] { AppendStationLine(line); }), code) << failAt;
            EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), old) << failAt;
        }
    }
    AppendStationLine(line);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), old + line + "\r\n");
}

TEST_F(StationFileTest, AFailedRewriteLeavesTheOldFileWhole) {
    // A small file fails as it is closed; a large one while its lines are still written.
    for (int count : {3, 60000}) {
        std::string old;
        StationFile = StationRecords(1);
        for (int r = 1; r <= count; ++r) {
            StationRecord record{"QQ" + std::to_string(r), "NAME", "TOWN"};
            StationFile.push_back(record);
            old += StationLine(record) + "\r\n";
        }
        s.writeFile("NET-LOG.DAT", old);
        chmod("NET-LOG.DAT", 0640);
        StationFile[1].name = "CHANGED";
        for (long long failAt : {0LL, 7LL, static_cast<long long>(old.size()) - 1}) {
            InjectWriteFailure(failAt, ENOSPC);
            EXPECT_EQ(ErrorCodeOf([] { WriteStationFile(); }), 61) << count << " " << failAt;
            EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), old) << count << " " << failAt;
            EXPECT_EQ(FilesInDirectory(), 1u);  // no temporary file is left behind
        }
        WriteStationFile();
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT").substr(0, 20), "QQ1,CHANGED,TOWN\r\nQQ");
        struct stat info;
        ASSERT_EQ(stat("NET-LOG.DAT", &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
    }
}

// ---- Look-up by the ending of a call --------------------------------------------------

TEST_F(StationFileTest, LookUpTakesTheFirstCallThatEndsWithTheKey) {
    StationFile = {{}, {"QQ1ABC", "ANNA", "N"}, {"QQ9XYZ", "BOB", "S"}, {"QR2ABC", "CY", "E"}};
    const struct {
        const char* key;
        int record;  // 0: not found
    } cases[] = {
        {"XYZ", 2}, {"QQ9XYZ", 2},  {"C", 1},       {"ABC", 1},      {"QR2ABC", 3}, {"", 1},
        {"ZZ", 0},  {"XQQ9XYZ", 0}, {"QQ1ABC+", 0}, {"QQ1ABC *", 0}, {"abc", 0},    {"Q", 0},
    };
    for (const auto& c : cases) {
        currentSlot = 3;
        CheckInList[3].call = "TYPED";
        foundRecord = 99;
        LookUpCall(c.key);
        EXPECT_EQ(found, c.record != 0) << c.key;
        if (c.record != 0) {
            EXPECT_EQ(foundRecord, c.record) << c.key;
            EXPECT_EQ(lookUpKey, StationFile[c.record].call) << c.key;
            EXPECT_EQ(CheckInList[3].call, StationFile[c.record].call) << c.key;
        } else {
            EXPECT_EQ(foundRecord, 99) << c.key;
            EXPECT_EQ(lookUpKey, c.key);
            EXPECT_EQ(CheckInList[3].call, "TYPED") << c.key;
        }
    }
}

TEST_F(StationFileTest, ALookUpThatFindsNothingReportsNotFound) {
    StationFile = {{}, {"QQ1ABC", "ANNA", "N"}};
    LookUpCall("ABC");
    ASSERT_TRUE(found);
    LookUpCall("XYZ");
    EXPECT_FALSE(found);
    EXPECT_EQ(foundRecord, 1);
    StationFile = StationRecords(1);
    LookUpCall("");
    EXPECT_FALSE(found);
}

}  // namespace
