// NET-LOG.DAT through SIGKILL: logsort and the console's sort at quit, killed at many moments
// of their rewrite of a 200,000-record file, leave it the whole old file or the whole new
// one; and however many rewrites were killed, the next one that runs leaves no temporary
// file behind, and the operator's own copies beside the file as they were.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "console/program.h"
#include "harness/scenario.h"
#include "logsort/sort_utility.h"
#include "services/console_services.h"
#include "services/headless_device.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> TemporaryFiles(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(".NET-LOG.DAT.tmp.")) names.push_back(name);
    }
    return names;
}

std::string LargeStationFile() {
    std::mt19937 random(10);
    std::uniform_int_distribution<int> letter('A', 'Z'), digit('0', '9');
    std::string bytes;
    for (int r = 0; r < 200000; ++r) {
        std::string call = {'Q', static_cast<char>(letter(random)),
                            static_cast<char>(digit(random))};
        for (int i = 0; i < 3; ++i) call += static_cast<char>(letter(random));
        bytes += call + ",NAME" + std::to_string(r) + ",TOWN" + std::to_string(r % 977) + "\r\n";
    }
    return bytes;
}

enum class Program { logsort, quitSort };

// The copies an operator may keep beside the file, under names of their own.
const std::vector<std::string> kOperatorCopies = {".NET-LOG.DAT.ORIG99", ".NET-LOG.DAT.backup",
                                                  ".NET-LOG.DAT.saved1"};

// Runs the program to its end in the directory, on the headless device, taking the lock
// first as the program does.
[[noreturn]] void RunChild(const std::string& directory, Program program) {
    if (chdir(directory.c_str()) != 0 || !LockFile("NET-LOG.DAT")) _exit(2);
    HeadlessDevice device;
    if (program == Program::logsort) {
        device.StartProgram([&] {
            StartServices(device, device.clock, device.printer);
            RunSortUtility(device, device.clock);
        });
    } else {
        device.StartProgram([&] {
            StartServices(device, device.clock, device.printer);
            RunConsole(device, device.clock, device.printer);
        });
        device.AdvanceClock(5);  // the title screen
        device.QueueKey(ExtendedKey(AltScanCode('W')));
    }
    _exit(device.ProgramOver() ? 0 : 3);
}

class KillPoints : public ::testing::TestWithParam<Program> {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyrig-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        station = directory + "/NET-LOG.DAT";
        // Confirmed, colour, no clock, no log sheet, the sort at quit.
        Write(directory + "/NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n");
        old = LargeStationFile();
        for (const std::string& copy : kOperatorCopies) Write(directory + "/" + copy, "A COPY");
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // Starts the program; when a delay is given, kills it that long after its rewrite began.
    // Returns how long the rewrite had run when the program ended or was killed.
    Clock::duration Run(std::optional<Clock::duration> killAfter) {
        pid_t child = fork();
        if (child == 0) RunChild(directory, GetParam());
        const std::string mine = ".NET-LOG.DAT.tmp." + std::to_string(child) + ".";
        auto rewriting = [&] {
            for (const std::string& name : TemporaryFiles(directory))
                if (name.starts_with(mine)) return true;
            return false;
        };
        int status = 0;
        auto ended = [&] { return waitpid(child, &status, WNOHANG) == child; };
        bool over = false;
        while (!rewriting() && !(over = ended())) std::this_thread::yield();
        Clock::time_point began = Clock::now();
        if (!over && killAfter) {
            while (Clock::now() - began < *killAfter && !(over = ended())) {
            }
            if (!over) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return Clock::now() - began;
            }
        }
        if (!over) waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return Clock::now() - began;
    }

    std::string directory, station, old;
};

TEST_P(KillPoints, AKilledRewriteLeavesTheOldFileOrTheNewOneWhole) {
    Write(station, old);
    Clock::duration rewrite = Run(std::nullopt);
    const std::string sorted = BytesOf(station);
    ASSERT_EQ(sorted.size(), old.size());
    ASSERT_NE(sorted, old);
    ASSERT_TRUE(TemporaryFiles(directory).empty());

    // Kills spread over the rewrite, from past its rename back to its first byte, so that
    // the last ones leave their temporary files to pile up.
#ifdef __SANITIZE_ADDRESS__
    constexpr int kKills = 4;  // the checks are on the file, which the plain build makes all of
#else
    constexpr int kKills = 16;
#endif
    int oldKept = 0, newWhole = 0;
    for (int k = kKills - 1; k >= 0; --k) {
        Write(station, old);
        Run(rewrite * k / (kKills - 2));
        const std::string now = BytesOf(station);
        EXPECT_TRUE(now == old || now == sorted) << "kill " << k << ": " << now.size() << " bytes";
        (now == old ? oldKept : newWhole) += 1;
    }
    EXPECT_GT(oldKept, 0);
    EXPECT_GT(TemporaryFiles(directory).size(), 0u);  // the killed rewrites' own leavings

    Write(station, old);
    Run(std::nullopt);
    EXPECT_EQ(BytesOf(station), sorted);
    EXPECT_EQ(TemporaryFiles(directory), std::vector<std::string>{});
    std::vector<std::string> expected = kOperatorCopies;
    expected.insert(expected.end(), {"NET-LOG.DAT", "NET.CFG"});
    // The console's net, in which nothing was done, left no journal.
    EXPECT_EQ(FilesIn(directory), expected);
    for (const std::string& copy : kOperatorCopies)
        EXPECT_EQ(BytesOf(directory + "/" + copy), "A COPY") << copy;
    std::printf("kills: %d left the old file, %d the new one; rewrite %lld ms\n", oldKept, newWhole,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(rewrite).count()));
}

INSTANTIATE_TEST_SUITE_P(, KillPoints, ::testing::Values(Program::logsort, Program::quitSort),
                         [](const auto& info) {
                             return info.param == Program::logsort ? "Logsort" : "SortAtQuit";
                         });

}  // namespace
