#include "emulator/emulated_terminal.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "services/code_page_437.h"
#include "services/terminal_device.h"

const TerminalType kTerminalTypes[5] = {
    {"xterm-256color", TerminalColours::sixteen, true},
    {"screen-256color", TerminalColours::sixteen, true},
    {"tmux-256color", TerminalColours::sixteen, true},
    {"linux", TerminalColours::eightAndBold, true},
    {"vt100", TerminalColours::none, false},
};

namespace {

// The calls the device's process takes, one byte each.
constexpr char kPresent = 'P';
constexpr char kSound = 'S';
constexpr char kShell = 'H';
constexpr char kPoll = 'K';
constexpr char kClose = 'C';

struct CommandHeader {
    char kind;
    int number;  // the frequency of a sound
    double ticks;
    size_t size;  // of the payload that follows: a screen buffer or a command line
};

// Written by the device's process after each call, when the device has written all of its
// update: an application program command, which no terminal shows and the device never sends.
const std::string kSyncMark = "\x1b_tallyrig-sync\x1b\\";

// A guard against a hung device, never part of what a test checks.
constexpr int kAnswerTimeoutMilliseconds = 10000;

bool ReadAll(int fd, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// MSG_NOSIGNAL: a device's process that has died is a failure to report, not a SIGPIPE.
bool SendAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = send(fd, bytes, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void WriteSyncMark() {
    const char* bytes = kSyncMark.data();
    size_t left = kSyncMark.size();
    while (left > 0) {
        ssize_t n = write(STDOUT_FILENO, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(3);
        bytes += n;
        left -= static_cast<size_t>(n);
    }
}

// The device's process: the terminal device on the pseudo-terminal, doing what it is told.
[[noreturn]] void ServeDevice(int commands) {
    TerminalDevice device;
    WriteSyncMark();
    for (;;) {
        CommandHeader header;
        if (!ReadAll(commands, &header, sizeof header)) _exit(0);
        std::string payload(header.size, '\0');
        if (!ReadAll(commands, payload.data(), payload.size())) _exit(0);
        switch (header.kind) {
        case kPresent: {
            ScreenBuffer screen;
            std::memcpy(&screen, payload.data(), sizeof screen);
            device.Present(screen);
            break;
        }
        case kSound: device.Sound(header.number, header.ticks); break;
        case kShell: device.Shell(payload); break;
        case kPoll: device.PollKey(0); break;
        case kClose: device.Close(); break;
        default: _exit(4);
        }
        WriteSyncMark();
    }
}

int NoteCursorVisibility(VTermProp property, VTermValue* value, void* visible) {
    if (property == VTERM_PROP_CURSORVISIBLE) *static_cast<bool*>(visible) = value->boolean;
    return 1;
}

VTermScreenCallbacks ScreenCallbacks() {
    VTermScreenCallbacks callbacks{};
    callbacks.settermprop = NoteCursorVisibility;
    return callbacks;
}

// A colour given as red, green and blue, which the device never sends.
constexpr int kDirectColour = 256;

int ColourNumber(const VTermColor& colour, bool isDefault) {
    if (isDefault) return -1;
    return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : kDirectColour;
}

[[noreturn]] void Fail(const std::string& what) {
    ADD_FAILURE() << what;
    throw std::runtime_error(what);
}

}  // namespace

EmulatedTerminal::EmulatedTerminal(const TerminalType& type) {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        throw std::runtime_error("no socket pair");
    int errors = dup(STDERR_FILENO);
    winsize size{};
    size.ws_row = kRows;
    size.ws_col = kColumns;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("no pseudo-terminal");
    if (pid_ == 0) {
        close(sockets[1]);
        // A sanitizer's report goes where the test's own messages go, not onto the screen
        // under test.
        dup2(errors, STDERR_FILENO);
        setenv("TERM", type.name, 1);
        unsetenv("NO_COLOR");
        unsetenv("ESCDELAY");
        ServeDevice(sockets[0]);
    }
    close(errors);
    close(sockets[0]);
    commands_ = sockets[1];

    vterm_ = vterm_new(kRows, kColumns);
    vterm_set_utf8(vterm_, 1);
    VTermScreen* screen = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen, 1);
    static const VTermScreenCallbacks callbacks = ScreenCallbacks();
    vterm_screen_set_callbacks(screen, &callbacks, &cursorVisible_);
    vterm_screen_reset(screen, 1);
    TakeOutput();  // what the device writes as it starts
}

EmulatedTerminal::~EmulatedTerminal() {
    close(commands_);  // the device's process ends when it finds no more calls
    int status;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    close(master_);
    vterm_free(vterm_);
}

void EmulatedTerminal::Present(const ScreenBuffer& screen) {
    Command(kPresent, &screen, sizeof screen);
}

void EmulatedTerminal::Sound(int frequency, double ticks) {
    Command(kSound, nullptr, 0, frequency, ticks);
}

void EmulatedTerminal::Shell(const std::string& command) {
    Command(kShell, command.data(), command.size());
}

void EmulatedTerminal::Resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    // Everything written before has been taken in, so the emulator changes size exactly
    // where the window does.
    ioctl(master_, TIOCSWINSZ, &size);
    vterm_set_size(vterm_, rows, columns);
    rows_ = rows;
    columns_ = columns;
    Command(kPoll);
}

void EmulatedTerminal::Close() { Command(kClose); }

void EmulatedTerminal::Command(char kind, const void* payload, size_t size, int number,
                               double ticks) {
    CommandHeader header{kind, number, ticks, size};
    if (!SendAll(commands_, &header, sizeof header) || !SendAll(commands_, payload, size))
        Fail("the terminal device's process has ended");
    TakeOutput();
}

// Reads what the device wrote up to its sync mark and feeds it to the emulator.
void EmulatedTerminal::TakeOutput() {
    std::string output;
    size_t mark;
    while ((mark = output.find(kSyncMark)) == std::string::npos) {
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, kAnswerTimeoutMilliseconds) <= 0)
            Fail("the terminal device did not finish its update in time");
        char buffer[1 << 16];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("the terminal device's process has ended");
        output.append(buffer, static_cast<size_t>(n));
    }
    vterm_input_write(vterm_, output.data(), mark);
}

ShownCell EmulatedTerminal::CellAt(int row, int column) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(vterm_obtain_screen(vterm_), VTermPos{row - 1, column - 1}, &cell);
    ShownCell shown;
    shown.glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
    shown.foreground = ColourNumber(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
    shown.background = ColourNumber(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
    shown.bold = cell.attrs.bold;
    shown.reverse = cell.attrs.reverse;
    shown.blink = cell.attrs.blink;
    return shown;
}

std::string EmulatedTerminal::RowText(int row) const {
    std::string text;
    for (int column = 1; column <= columns_; ++column) AppendUtf8(text, CellAt(row, column).glyph);
    return text;
}

int EmulatedTerminal::CursorRow() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.row + 1;
}

int EmulatedTerminal::CursorColumn() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.col + 1;
}
