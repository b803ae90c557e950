// Reading fields and numbers back, and writing files so that a failure never loses the old one.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "services/console_services.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { StartServices(s.device, s.device.clock, s.device.printer); }

    std::vector<std::string> ItemsOf(const std::string& bytes) {
        s.writeFile("DATA", bytes);
        OpenForReading("DATA");
        std::vector<std::string> items;
        while (!AtEnd()) items.push_back(ReadItem());
        CloseAll();
        return items;
    }

    Scenario s;
};

using Items = std::vector<std::string>;

TEST_F(FilesTest, ReadItemEndsFieldsAtCommasAndLineEnds) {
    EXPECT_EQ(ItemsOf("QQ1AB,ANNA,NORTHTOWN\r\n"), (Items{"QQ1AB", "ANNA", "NORTHTOWN"}));
    EXPECT_EQ(ItemsOf("A,B,C\nD,E,F\n"), (Items{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(ItemsOf("A,B,C\rD"), (Items{"A", "B", "C", "D"}));
    EXPECT_EQ(ItemsOf("A,B,C"), (Items{"A", "B", "C"}));
    EXPECT_EQ(ItemsOf(""), Items{});
    // A CR LF pair is one delimiter, LF CR two.
    EXPECT_EQ(ItemsOf("A\r\nB\n\rC"), (Items{"A", "B", "", "C"}));
}

TEST_F(FilesTest, ReadItemSkipsLeadingBlanksAndKeepsTrailingOnes) {
    EXPECT_EQ(ItemsOf("QQ1AB, ANNA ,NORTHTOWN\r\n"), (Items{"QQ1AB", "ANNA ", "NORTHTOWN"}));
    EXPECT_EQ(ItemsOf("   \r\n"), (Items{""}));
}

TEST_F(FilesTest, ReadItemTakesQuotedFieldsWithoutTheirQuotes) {
    EXPECT_EQ(ItemsOf("\"SMITH, JOHN\",X\r\n"), (Items{"SMITH, JOHN", "X"}));
    EXPECT_EQ(ItemsOf("\"AB\"CD,E\r\n"), (Items{"AB", "E"}));
    EXPECT_EQ(ItemsOf("\"UNCLOSED,FIELD"), (Items{"UNCLOSED,FIELD"}));
    EXPECT_EQ(ItemsOf("O\"BRIEN,X"), (Items{"O\"BRIEN", "X"}));
    // A quote ends with its line.
    EXPECT_EQ(ItemsOf("\"OPEN,A\r\nB,\"C\nD\"\r\n"), (Items{"OPEN,A", "B", "C", "D\""}));
}

TEST_F(FilesTest, CtrlZEndsTheData) {
    EXPECT_EQ(ItemsOf("A,B,C\r\n\x1a"
                      "D,E,F\r\n"),
              (Items{"A", "B", "C"}));
    EXPECT_EQ(ItemsOf("A,B\x1a,C"), (Items{"A", "B"}));
    EXPECT_EQ(ItemsOf("\"QUOTED\x1a\"X"), (Items{"QUOTED"}));
}

TEST_F(FilesTest, FieldsKeepTheir255FirstCharactersAndControlBytes) {
    std::string longField(300, 'X');
    EXPECT_EQ(ItemsOf(longField + ",B\r\n"), (Items{std::string(255, 'X'), "B"}));
    EXPECT_EQ(ItemsOf(std::string("A\0B,\x01\x7f", 6)),
              (Items{std::string("A\0B", 3), "\x01\x7f"}));
}

TEST_F(FilesTest, ReadNumberItemSkipsBlanksAndLineEnds) {
    s.writeFile("NUMBERS", " 1 \r\n 2 \r\n\r\n-3,4.5 X\r\n");
    OpenForReading("NUMBERS");
    std::vector<double> numbers;
    while (!AtEnd()) numbers.push_back(ReadNumberItem());
    CloseAll();
    EXPECT_EQ(numbers, (std::vector<double>{1, 2, -3, 4.5, 0}));
}

TEST_F(FilesTest, MissingFileIsError53) {
    EXPECT_EQ(ErrorCodeOf([] { OpenForReading("NOSUCH.DAT"); }), 53);
    EXPECT_EQ(ErrorCodeOf([] { ReadFileBytes("NOSUCH.DAT"); }), 53);
}

// A long file is read in pieces at once: every byte must come back in its place, up to the
// first Ctrl-Z, in whichever piece it falls.
TEST_F(FilesTest, ALongFileIsReadWholeUpToItsFirstCtrlZ) {
    std::string bytes(9 << 20, ' ');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('A' + (i * 7 + i / 4093) % 26);
    struct Case {
        std::vector<size_t> ctrlZs;
        size_t end;
    };
    const size_t late = bytes.size() - 12345;
    for (const Case& c : {Case{{}, bytes.size()}, Case{{late}, late}, Case{{3, late}, 3},
                          Case{{bytes.size() - 1}, bytes.size() - 1}}) {
        std::string file = bytes;
        for (size_t at : c.ctrlZs) file[at] = '\x1a';
        s.writeFile("LONG.DAT", file);
        const FileBytes read = ReadFileBytes("LONG.DAT");
        EXPECT_EQ(read.size(), c.end);
        EXPECT_TRUE(read.View() == std::string_view(file).substr(0, c.end))
            << "ending at " << c.end;
    }
}

// A pipe has no size to be read by, and is read to its end all the same.
TEST_F(FilesTest, APipeIsReadToItsEndOrCtrlZ) {
    ASSERT_EQ(mkfifo("PIPE", 0600), 0);
    std::thread writer([] {
        std::ofstream pipe("PIPE", std::ios::binary);
        pipe << std::string(100000, 'Q') << "A,B,C\r\n\x1a"
             << "AFTER";
    });
    const FileBytes read = ReadFileBytes("PIPE");
    writer.join();
    EXPECT_EQ(read.View(), std::string(100000, 'Q') + "A,B,C\r\n");
}

TEST_F(FilesTest, WriteLineEndsLinesWithCrLf) {
    OpenForWriting("OUT");
    WriteLine("QQ1AB,ANNA,NORTHTOWN");
    WriteLine("");
    CloseAll();
    EXPECT_EQ(s.fileBytes("OUT"), "QQ1AB,ANNA,NORTHTOWN\r\n\r\n");
}

TEST_F(FilesTest, AWriteReplacesTheFileOnlyWhenItIsClosed) {
    s.writeFile("OUT", "OLD\r\n");
    chmod("OUT", 0640);
    OpenForWriting("OUT");
    WriteLine("NEW");
    EXPECT_EQ(s.fileBytes("OUT"), "OLD\r\n");
    CloseAll();
    EXPECT_EQ(s.fileBytes("OUT"), "NEW\r\n");
    struct stat info;
    ASSERT_EQ(stat("OUT", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // An abandoned write leaves the old file and no temporary file behind.
    OpenForWriting("OUT");
    WriteLine("HALF");
    AbandonFile();
    EXPECT_EQ(s.fileBytes("OUT"), "NEW\r\n");
    size_t files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(FilesTest, AppendAddsLinesAndCreatesAMissingFile) {
    OpenForAppending("LOG");
    WriteLine("A");
    CloseAll();
    OpenForAppending("LOG");
    WriteLine("B");
    CloseAll();
    EXPECT_EQ(s.fileBytes("LOG"), "A\r\nB\r\n");
}

TEST_F(FilesTest, WritingIntoAReadOnlyDirectoryIsReportedAndChangesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    s.writeFile("OUT", "OLD\r\n");
    chmod(".", 0555);
    EXPECT_EQ(ErrorCodeOf([] { OpenForWriting("OUT"); }), 70);
    chmod(".", 0755);
    EXPECT_EQ(s.fileBytes("OUT"), "OLD\r\n");
}

TEST_F(FilesTest, AFullDiskIsError61AndLeavesTheOldFile) {
    // /dev/full fails every write with "no space left on device".
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    s.writeFile("OUT", "OLD\r\n");
    std::filesystem::create_symlink("/dev/full", "FULL");
    OpenForAppending("FULL");
    WriteLine("LINE");
    EXPECT_EQ(ErrorCodeOf([] { CloseAll(); }), 61);
    EXPECT_EQ(s.fileBytes("OUT"), "OLD\r\n");
}

// A write past the size a file may have (ulimit -f) is a full disk too, not the end of the
// program.
TEST_F(FilesTest, AFileSizeLimitIsError61AndLeavesTheOldFile) {
    s.writeFile("OUT", "OLD\r\n");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    OpenForWriting("OUT");
    WriteLine("QQ2CD,BOB,SOUTHTOWN");
    const int code = ErrorCodeOf([] { CloseAll(); });
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(code, 61);
    EXPECT_EQ(s.fileBytes("OUT"), "OLD\r\n");
}

TEST_F(FilesTest, AFailureAtAnyByteLeavesTheOldFileWhole) {
    const std::string old = "QQ1AB,ANNA,NORTHTOWN\r\n";
    for (long long failAt : {0LL, 1LL, 10LL, 20LL}) {
        s.writeFile("OUT", old);
        OpenForWriting("OUT");
        WriteLine("QQ2CD,BOB,SOUTHTOWN");
        InjectWriteFailure(failAt, ENOSPC);
        EXPECT_EQ(ErrorCodeOf([] { CloseAll(); }), 61) << failAt;
        EXPECT_EQ(s.fileBytes("OUT"), old) << failAt;

        OpenForAppending("OUT");
        WriteLine("QQ3EF,CY,EASTTOWN");
        InjectWriteFailure(failAt, EIO);
        EXPECT_EQ(ErrorCodeOf([] { CloseAll(); }), failAt < 19 ? 57 : 0) << failAt;
        EXPECT_EQ(s.fileBytes("OUT"), failAt < 19 ? old : old + "QQ3EF,CY,EASTTOWN\r\n");
        InjectWriteFailure(-1, 0);
    }
    size_t files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(FilesTest, ReadingAWriteFileIsABadFileMode) {
    OpenForWriting("OUT");
    EXPECT_EQ(ErrorCodeOf([] { ReadItem(); }), 54);
    AbandonFile();
    EXPECT_EQ(ErrorCodeOf([] { WriteLine("X"); }), 52);
}

}  // namespace
