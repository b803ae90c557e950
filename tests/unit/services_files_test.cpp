// Reading fields and numbers back, and writing files so that a failure never loses the old one.
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>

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

// Only a plain file is read or written. A pipe no one writes to would hold the program
// before its first screen, /dev/zero never ends, and a rewrite would put a plain file in a
// device's place: each is refused at once and left as it was.
TEST_F(FilesTest, WhatIsNoPlainFileIsError75AtOnceAndLeftAsItWas) {
    ASSERT_EQ(mkfifo("PIPE", 0600), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "SOCKET");
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::filesystem::create_directory("DIRECTORY");
    const std::vector<std::string> devices = {"/dev/zero", "/dev/null", "/dev/full"};
    for (const std::string& device : devices)
        std::filesystem::create_symlink(device, "LINK" + device.substr(5));
    const std::vector<std::function<void(const std::string&)>> operations = {
        OpenForReading, [](const std::string& name) { ReadFileBytes(name); }, OpenForAppending,
        OpenForWriting};
    for (const std::string name :
         {"PIPE", "SOCKET", "DIRECTORY", "LINKzero", "LINKnull", "LINKfull"})
        for (size_t operation = 0; operation < operations.size(); ++operation) {
            EXPECT_EQ(ErrorCodeOf([&] { operations[operation](name); }), 75)
                << name << ", operation " << operation;
            CloseAll();
        }
    close(sock);
    EXPECT_TRUE(std::filesystem::is_fifo("PIPE"));
    EXPECT_TRUE(std::filesystem::is_socket("SOCKET"));
    EXPECT_TRUE(std::filesystem::is_empty("DIRECTORY"));
    for (const std::string& device : devices)
        EXPECT_EQ(std::filesystem::read_symlink("LINK" + device.substr(5)), device);
    size_t files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 6u);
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

TEST_F(FilesTest, ANameStandsForTheFileItsLinksLeadTo) {
    namespace fs = std::filesystem;
    fs::create_directories("shared/deeper");
    fs::create_symlink("shared/LINK", "NET-LOG.DAT");  // a link to a link, each relative
    fs::create_symlink("deeper/STATIONS", "shared/LINK");
    fs::create_symlink(fs::current_path() / "shared/deeper/STATIONS", "ABSOLUTE");
    fs::create_symlink("shared/NEW", "DANGLING");
    fs::create_symlink("LOOP2", "LOOP1");
    fs::create_symlink("LOOP1", "LOOP2");
    s.writeFile("PLAIN", "");
    const std::pair<std::string, std::string> cases[] = {
        {"NET-LOG.DAT", "shared/deeper/STATIONS"},
        {"ABSOLUTE", fs::current_path() / "shared/deeper/STATIONS"},
        {"DANGLING", "shared/NEW"},
        {"PLAIN", "PLAIN"},
        {"MISSING", "MISSING"},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(PathBehind(name), path) << name;
    EXPECT_EQ(ErrorCodeOf([] { OpenForReading("LOOP1"); }), 75);
}

// A rewrite through a link goes beside the file the link leads to and is renamed over that
// file, with its mode; the link stays a link. An append and a read go to the file too.
TEST_F(FilesTest, ALinkedFileIsWrittenWhereItIsAndTheLinkStays) {
    namespace fs = std::filesystem;
    fs::create_directory("shared");
    s.writeFile("shared/STATIONS", "OLD\r\n");
    chmod("shared/STATIONS", 0640);
    fs::create_symlink("shared/STATIONS", "NET-LOG.DAT");
    auto temporaries = [](const std::string& directory) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            if (entry.path().filename().string().find(".tmp.") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    };
    OpenForWriting("NET-LOG.DAT");
    WriteLine("NEW");
    EXPECT_EQ(temporaries(".").size(), 0u);
    ASSERT_EQ(temporaries("shared").size(), 1u);
    EXPECT_TRUE(temporaries("shared")[0].starts_with(".STATIONS.tmp.")) << temporaries("shared")[0];
    CloseAll();
    OpenForAppending("NET-LOG.DAT");
    WriteLine("ADDED");
    CloseAll();
    EXPECT_EQ(fs::read_symlink("NET-LOG.DAT"), "shared/STATIONS");
    EXPECT_EQ(s.fileBytes("shared/STATIONS"), "NEW\r\nADDED\r\n");
    EXPECT_EQ(fs::status("shared/STATIONS").permissions(), fs::perms(0640));
    EXPECT_EQ(temporaries("shared").size(), 0u);

    // A link to a file not there yet: the rewrite makes that file.
    fs::create_symlink("shared/LATER", "NET.CFG");
    OpenForWriting("NET.CFG");
    CloseAll();
    EXPECT_TRUE(fs::is_symlink("NET.CFG"));
    EXPECT_TRUE(fs::is_regular_file("shared/LATER"));
}

// Root's rewrite of an operator's file leaves it the operator's, with its mode (set-group-id
// bit too, which a change of owner after it would clear). Someone else keeps the group they
// share with the file, and the file becomes theirs.
TEST_F(FilesTest, ARewriteKeepsTheOwnerAndGroupItMaySet) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kOperator = 12345, kOther = 65534;
    constexpr gid_t kNetGroup = 12346;
    auto owner = [](const char* name) {
        struct stat info {};
        stat(name, &info);
        return std::tuple{info.st_uid, info.st_gid, info.st_mode & 07777};
    };
    s.writeFile("OUT", "OLD\r\n");
    ASSERT_EQ(chown("OUT", kOperator, kNetGroup), 0);
    ASSERT_EQ(chmod("OUT", 02750), 0);
    OpenForWriting("OUT");
    WriteLine("BY ROOT");
    CloseAll();
    EXPECT_EQ(owner("OUT"), (std::tuple{kOperator, kNetGroup, 02750u}));

    ASSERT_EQ(chmod("OUT", 0664), 0);
    ASSERT_EQ(chmod(".", 0777), 0);
    pid_t child = fork();
    if (child == 0) {
        if (setgroups(1, &kNetGroup) != 0 || setgid(kOther) != 0 || setuid(kOther) != 0) _exit(2);
        try {
            OpenForWriting("OUT");
            WriteLine("BY A MEMBER OF THE GROUP");
            CloseAll();
        } catch (const RunTimeError&) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(s.fileBytes("OUT"), "BY A MEMBER OF THE GROUP\r\n");
    EXPECT_EQ(owner("OUT"), (std::tuple{kOther, kNetGroup, 0664u}));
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

// The lock of a net covers its journal too: two directories whose NET.JNL links to one file
// cannot run two nets into it, while one directory's two files take one lock without trouble.
TEST_F(FilesTest, TheLockOfTheJournalIsTakenWhereItsFileIs) {
    namespace fs = std::filesystem;
    for (const char* directory : {"first", "second", "shared"}) fs::create_directory(directory);
    fs::create_symlink("../shared/NET.JNL", "first/NET.JNL");
    fs::create_symlink("../shared/NET.JNL", "second/NET.JNL");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        bool locked = chdir("second") == 0 && LockFile("NET-LOG.DAT") && LockFile("NET.JNL");
        if (write(ready[1], locked ? "Y" : "N", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'Y') << "the station file and the journal in one directory";
    fs::current_path("first");
    EXPECT_TRUE(LockFile("NET-LOG.DAT"));
    EXPECT_FALSE(LockFile("NET.JNL"));
    fs::current_path("..");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}
