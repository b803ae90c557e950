/*
 * Runs the console in a temporary directory of its own, with a simulated device, clock and
 * printer, and lets a test drive and inspect it. Keys and clock steps go in through the device;
 * the test then reads the screen, the pauses, the sounds and the files. An exception inside the
 * program is kept by the device and thrown again in the test by the call that started the program,
 * sent the key or moved the clock. Most steps return the scenario so that they can be chained.
 */
#include "harness/scenario.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "console/program.h"
#include "services/console_services.h"

const std::vector<SoundMade> kWarningBeep = {{2000, 1}, {1500, 1}};
const std::vector<SoundMade> kErrorBeep = {{2000, 1}, {1000, 1}};

Scenario::Scenario() {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr) previousDirectory = cwd;
    std::string pattern = (std::filesystem::temp_directory_path() / "tallyrig-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    directory = pattern;
    // The current directory belongs to the whole process, so bare names such as NET.CFG now mean
    // files in here, for the test and the program alike.
    std::filesystem::current_path(directory);
}

Scenario::~Scenario() {
    // The program is stopped first, while its files still exist; the test leaves the directory
    // before it is removed.
    device.StopProgram();
    if (!previousDirectory.empty()) std::filesystem::current_path(previousDirectory);
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

Scenario& Scenario::writeFile(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is closed by the end of this statement and complete
    // before a program starts.
    std::ofstream(name, std::ios::binary) << bytes;
    return *this;
}

Scenario& Scenario::stationFile(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return writeFile("NET-LOG.DAT", bytes);
}

Scenario& Scenario::start() {
    // Settings the test wrote beforehand are kept; these are only the default.
    if (!fileExists("NET.CFG")) writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n");
    // Passing the title moves the clock 5 seconds; setting it back lets the program's first times
    // be those the test chose.
    LocalTime startTime = device.clock.Now();
    startAtTitle().passTitle();
    device.clock.Set(startTime);
    return *this;
}

Scenario& Scenario::startAtTitle() {
    return startProgram(
        [this] { exitStatus = RunConsole(*programDevice, device.clock, device.printer); });
}

Scenario& Scenario::passTitle() { return wait(5); }

// No quit key is sent, so the new run finds the files just as the old one left them.
Scenario& Scenario::killAndStartAgain() { return startAtTitle().passTitle(); }

Scenario& Scenario::continueNet(char answer) {
    expectRow(10, 15, "A NET WAS IN PROGRESS WHEN THE PROGRAM LAST STOPPED:");
    return type(std::string(1, answer));
}

Scenario& Scenario::startProgram(std::function<void()> program) {
    // The hook runs before every start, restarts included.
    if (beforeStart) beforeStart();
    device.StartProgram([this, program] {
        StartServices(*programDevice, device.clock, device.printer);
        program();
    });
    // Without this a program that failed at its start would look like one that is running.
    if (device.programFailure) std::rethrow_exception(device.programFailure);
    return *this;
}

Scenario& Scenario::key(const std::string& key) {
    // Only records a failure; the key is queued all the same.
    EXPECT_FALSE(device.ProgramOver()) << "a key was sent after the program ended";
    device.QueueKey(key);
    if (device.programFailure) std::rethrow_exception(device.programFailure);
    return *this;
}

Scenario& Scenario::type(const std::string& text) {
    for (char c : text) key(std::string(1, c));
    return *this;
}

Scenario& Scenario::enter() { return key(kEnter); }
Scenario& Scenario::escape() { return key(kEscape); }
Scenario& Scenario::backspace() { return key(kBackspace); }
Scenario& Scenario::alt(char letter) { return key(ExtendedKey(AltScanCode(letter))); }
Scenario& Scenario::f1() { return key(ExtendedKey(kF1)); }
Scenario& Scenario::f2() { return key(ExtendedKey(kF2)); }
Scenario& Scenario::pgUp() { return key(ExtendedKey(kPgUp)); }
Scenario& Scenario::pgDn() { return key(ExtendedKey(kPgDn)); }
Scenario& Scenario::ctrl(char letter) {
    // Keeps the low five bits, so either case works: 'C' is 67 and 'c' is 99, and both give 3.
    return key(std::string(1, static_cast<char>(letter & 31)));
}

Scenario& Scenario::wait(double seconds) {
    device.AdvanceClock(seconds);
    if (device.programFailure) std::rethrow_exception(device.programFailure);
    return *this;
}

std::string Scenario::row(int row) const { return text(row, 1, kColumns); }

std::vector<std::string> FilesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order; sorting lets tests compare the names with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> NumberedStations(int n) {
    std::vector<std::string> lines;
    for (int r = 1; r <= n; ++r) {
        std::string k = std::to_string(r);
        // For r = 7 the line is QQ7ABC,NAME7,TOWN7.
        lines.push_back("QQ" + k + "ABC,NAME" + k + ",TOWN" + k);
    }
    return lines;
}

// Returns 0 when the operation throws nothing; an exception other than RunTimeError passes through
// to the test.
int ErrorCodeOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const RunTimeError& error) {
        return error.code;
    }
    return 0;
}

std::string RowOf(const ScreenBuffer& screen, int row) {
    std::string result;
    for (const Cell& cell : screen.cells[row - 1]) result += static_cast<char>(cell.ch);
    return result;
}

std::string Scenario::text(int row, int column, int length) const {
    std::string result;
    // Text that would run past the last column is cut there, so the result can be shorter than
    // length.
    for (int c = column; c < column + length && c <= kColumns; ++c)
        result += static_cast<char>(cell(row, c).ch);
    return result;
}

Cell Scenario::cell(int row, int column) const { return Screen().cells[row - 1][column - 1]; }

const ScreenBuffer& Scenario::pauseScreen(int index) const {
    static const ScreenBuffer none;
    const std::vector<ScreenBuffer>& pauses = device.pauseScreens;
    // A negative index means the latest pause. With no pauses the subtraction wraps round, which
    // does no harm because the empty check below comes before any use of it.
    size_t at = index < 0 ? pauses.size() - 1 : static_cast<size_t>(index);
    if (pauses.empty() || at >= pauses.size()) {
        ADD_FAILURE() << "the program made " << pauses.size() << " pauses, none numbered " << index
                      << "; the screen:\n"
                      << screenText();
        // The caller gets a reference, so a failed lookup needs a screen that outlives the call.
        return none;
    }
    return pauses[at];
}

int Scenario::cursorRow() const { return Screen().cursorRow; }
int Scenario::cursorColumn() const { return Screen().cursorColumn; }

void Scenario::expectRow(int row, int column, const std::string& expected) const {
    EXPECT_EQ(text(row, column, static_cast<int>(expected.size())), expected)
        << "at row " << row << ", column " << column << "; the screen:\n"
        << screenText();
}

void Scenario::expectColour(int row, int column, int foreground, int background) const {
    Cell c = cell(row, column);
    EXPECT_EQ(c.fg, foreground) << "foreground at row " << row << ", column " << column;
    // A negative background means that only the foreground is checked.
    if (background >= 0) {
        EXPECT_EQ(c.bg, background) << "background at row " << row << ", column " << column;
    }
}

std::string Scenario::screenText() const {
    std::string all;
    for (int r = 1; r <= kRows; ++r) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d|", r);
        all += number + row(r) + "|\n";
    }
    return all;
}

std::string Scenario::fileBytes(const std::string& name) const {
    // A file that cannot be opened gives an empty string, the same as an empty file; fileExists
    // tells them apart.
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Scenario::fileExists(const std::string& name) const { return std::filesystem::exists(name); }

bool Scenario::ended() { return device.ProgramOver(); }

std::vector<SoundMade> Scenario::takeSounds() {
    // Only the sounds made since the last call, so a test can check each step's beeps without
    // those of earlier steps.
    std::vector<SoundMade> recent(device.sounds.begin() + static_cast<long>(soundsTaken),
                                  device.sounds.end());
    soundsTaken = device.sounds.size();
    return recent;
}
