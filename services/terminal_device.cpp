#include "services/terminal_device.h"

#include "services/code_page_437.h"
#include "services/console_services.h"
#include "services/hang_up.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <limits>

// Wide-character curses: cchar_t and the wide add functions.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#if defined(__SANITIZE_ADDRESS__)
#define TALLYRIG_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLYRIG_ASAN 1
#endif
#endif

// Present only in sanitizer builds; the weak declaration lets an ordinary build link too.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

char32_t GlyphOf(unsigned char byte) {
    // The no-break blank would travel as U+00A0, which some terminals draw as a mark.
    if (byte == 255) return U' ';
    return kCodePage437[byte];
}

// The byte a typed character stands for, or -1. Only the upper half is looked up: a
// typed smiley is not Ctrl-A, the low bytes as keys are control keys.
int ByteOf(char32_t character) {
    for (int byte = 128; byte < 256; ++byte) {
        if (kCodePage437[byte] == character) return byte;
    }
    return -1;
}

constexpr int kEscapeDelayMilliseconds = 25;
constexpr int kNoInput = -1;

// PC colour numbers run black, blue, green, cyan, red, magenta, brown, grey; curses counts
// red before blue.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Alt with a letter, a digit, "-" or "="; "" for any other character.
std::string AltKey(int character) {
    if (character <= 0 || character >= 128) return "";
    if (int code = AltScanCode(static_cast<char>(character)); code != 0) return ExtendedKey(code);
    if (character == '-') return ExtendedKey(kAltMinus);
    if (character == '=') return ExtendedKey(kAltEquals);
    return "";
}

std::string CursesKey(int key) {
    if (key >= KEY_F(1) && key <= KEY_F(10)) return ExtendedKey(kF1 + key - KEY_F(1));
    // Terminals report Shift-F1 to Shift-F10 as F13 to F22.
    if (key >= KEY_F(13) && key <= KEY_F(22)) return ExtendedKey(kShiftF1 + key - KEY_F(13));
    switch (key) {
    case KEY_F(11): return ExtendedKey(kF11);
    case KEY_F(12): return ExtendedKey(kF12);
    case KEY_ENTER: return kEnter;
    case KEY_BACKSPACE: return kBackspace;
    case KEY_HOME:
    case KEY_A1: return ExtendedKey(kHome);
    case KEY_UP: return ExtendedKey(kUp);
    case KEY_PPAGE:
    case KEY_A3: return ExtendedKey(kPgUp);
    case KEY_LEFT: return ExtendedKey(kLeft);
    case KEY_B2: return ExtendedKey(kKeypadCentre);
    case KEY_RIGHT: return ExtendedKey(kRight);
    case KEY_END:
    case KEY_C1: return ExtendedKey(kEnd);
    case KEY_DOWN: return ExtendedKey(kDown);
    case KEY_NPAGE:
    case KEY_C3: return ExtendedKey(kPgDn);
    case KEY_IC: return ExtendedKey(kInsert);
    case KEY_DC: return ExtendedKey(kDelete);
    case KEY_BTAB: return ExtendedKey(kShiftTab);
    default: return "";  // keys a PC keyboard does not have
    }
}

// A key sequence that terminfo did not describe, as the common terminals send it: with the
// terminal type set wrongly the keys still work. Sequences with modifiers, and any other,
// are keys a PC keyboard does not have; they are dropped whole, so that their bytes never
// turn into typing.
std::string ControlSequenceKey(const std::string& parameters, int last) {
    if (parameters.find(';') != std::string::npos) return "";
    switch (last) {
    case 'A': return ExtendedKey(kUp);
    case 'B': return ExtendedKey(kDown);
    case 'C': return ExtendedKey(kRight);
    case 'D': return ExtendedKey(kLeft);
    case 'H': return ExtendedKey(kHome);
    case 'F': return ExtendedKey(kEnd);
    case 'M': return kEnter;  // keypad Enter in application mode
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return parameters.empty() ? ExtendedKey(kF1 + last - 'P') : "";  // F1-F4
    case '~': break;
    default: return "";
    }
    int number = std::atoi(parameters.c_str());
    switch (number) {
    case 1:
    case 7: return ExtendedKey(kHome);
    case 2: return ExtendedKey(kInsert);
    case 3: return ExtendedKey(kDelete);
    case 4:
    case 8: return ExtendedKey(kEnd);
    case 5: return ExtendedKey(kPgUp);
    case 6: return ExtendedKey(kPgDn);
    case 23: return ExtendedKey(kF11);
    case 24: return ExtendedKey(kF12);
    default: break;
    }
    if (number >= 11 && number <= 15) return ExtendedKey(kF1 + number - 11);      // F1-F5
    if (number >= 17 && number <= 21) return ExtendedKey(kF1 + 5 + number - 17);  // F6-F10
    return "";
}

// ---- Handing the terminal back on every way out -------------------------------------------

volatile std::sig_atomic_t terminalActive = 0;

// The screen is written without curses, which therefore does not know that the terminal is
// left in the colours of the last cell written: they are reset before the terminal is
// handed on. Only write here, which a signal handler may call.
const char* resetColours = nullptr;

void ResetColours() {
    if (resetColours == nullptr) return;
    size_t length = std::strlen(resetColours);
    while (length > 0) {
        ssize_t n = write(STDOUT_FILENO, resetColours, length);
        if (n <= 0) return;
        length -= static_cast<size_t>(n);
    }
}

void RestoreTerminal() {
    if (!terminalActive) return;
    terminalActive = 0;
    ResetColours();
    endwin();
}

extern "C" void RestoreAtExit() { RestoreTerminal(); }

extern "C" void RestoreAndRaise(int signalNumber) {
    RestoreTerminal();
    // The handler was reset on entry and the signal is not blocked, so this ends the
    // process the way the signal would have without us.
    std::raise(signalNumber);
}

std::terminate_handler previousTerminate = nullptr;

void RestoreAndTerminate() {
    RestoreTerminal();
    if (previousTerminate) previousTerminate();
    std::abort();
}

#ifdef TALLYRIG_ASAN
// Under AddressSanitizer its own handlers report memory faults; taking those signals over
// would swallow the report.
constexpr int kFatalSignals[] = {SIGTERM, SIGINT, SIGQUIT, SIGABRT};
#else
constexpr int kFatalSignals[] = {SIGTERM, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT};
#endif
constexpr int kFatalSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];
struct sigaction previousActions[kFatalSignalCount];

void InstallRestorers() {
    static bool atExitRegistered = false;
    if (!atExitRegistered) {
        std::atexit(RestoreAtExit);
        atExitRegistered = true;
    }
    struct sigaction action {};
    action.sa_handler = RestoreAndRaise;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int i = 0; i < kFatalSignalCount; ++i) {
        sigaction(kFatalSignals[i], &action, &previousActions[i]);
    }
    // A hang-up is not fatal on the spot: the program is told at its next screen update or
    // key poll.
    NoteHangUps();
    previousTerminate = std::set_terminate(RestoreAndTerminate);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(RestoreAtExit);
}

void RemoveRestorers() {
    for (int i = 0; i < kFatalSignalCount; ++i) {
        sigaction(kFatalSignals[i], &previousActions[i], nullptr);
    }
    StopNotingHangUps();
    std::set_terminate(previousTerminate);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
}

void UseUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_ALL, "C.UTF-8");
    // Numbers are printed the PC way whatever the operator's language says about commas.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

#ifdef TALLYRIG_ASAN
// Called by AddressSanitizer before it prints a report, so the report lands on the normal
// screen instead of vanishing with the program's own.
extern "C" void __asan_on_error() { RestoreTerminal(); }
#endif

// ---- Start and end --------------------------------------------------------------------------

TerminalDevice::TerminalDevice(PlainColours plain) : plainColours_(plain) {
    UseUtf8Locale();
    initscr();
    // After initscr, which would take an ESCDELAY from the environment instead.
    set_escdelay(kEscapeDelayMilliseconds);
    raw();  // no flow control and no signal keys: Ctrl-Q, Ctrl-S and Ctrl-C arrive as keys
    noecho();
    nonl();
    WINDOW* pad = newpad(1, 1);
    keypad(pad, TRUE);
    meta(pad, TRUE);
    input_ = pad;
    curs_set(0);
    if (has_colors() && start_color() == OK && COLORS >= 8)
        colourMode_ = COLORS >= 16 ? ColourMode::sixteen : ColourMode::eight;
    terminfo_ = TerminalControls::Load();
    resetColours = terminfo_.reset;
    open_ = true;
    terminalActive = 1;
    // After initscr, which puts its own handlers on some of these signals.
    InstallRestorers();
    FitToWindow();
}

TerminalDevice::~TerminalDevice() { Close(); }

TerminalDevice::TerminalControls TerminalDevice::TerminalControls::Load() {
    auto control = [](const char* name) -> const char* {
        char* value = tigetstr(name);
        return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
    };
    TerminalControls controls;
    controls.move = control("cup");
    controls.left = control("cub1");
    controls.clear = control("clear");
    controls.reset = control("sgr0");
    controls.blink = control("blink");
    controls.bold = control("bold");
    controls.reverse = control("rev");
    controls.foreground = control("setaf");
    controls.background = control("setab");
    controls.showCursor = control("cnorm");
    controls.hideCursor = control("civis");
    return controls;
}

void TerminalDevice::Close() {
    if (!open_) return;
    open_ = false;
    RemoveRestorers();
    RestoreTerminal();
}

// ---- Presenting the screen ------------------------------------------------------------------

void TerminalDevice::Present(const ScreenBuffer& screen) {
    if (!open_) return;
    CheckTerminal();
    if (tooSmall_) {
        shown_ = screen;  // kept for the repaint once the window is large enough
        return;
    }
    bool sameCursor =
        screen.cursorVisible == cursorShown_ &&
        (!cursorShown_ || (screen.cursorRow == cursorRow_ && screen.cursorColumn == cursorColumn_));
    // The common case by far: an idle poll with nothing new to show.
    if (inSync_ && sameCursor &&
        std::memcmp(screen.cells, shown_.cells, sizeof shown_.cells) == 0) {
        return;
    }
    Paint(screen, !inSync_);
}

// The update is built in one buffer and written at once, with the terminal's own control
// strings: only the cells that changed, the colours sent only where a cell's differ from the
// cell written before it, and the terminal left in the last colours rather than reset, so
// that the next update need not set them again. Curses still reads the keys and hands the
// terminal back.
void TerminalDevice::Paint(const ScreenBuffer& screen, bool everything) {
    output_.clear();
    if (everything) {
        // The window may be larger than the screen, with old text around it.
        SetPen(Pen{});
        Emit(terminfo_.clear);
        terminalRow_ = terminalColumn_ = -1;
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Cell& cell = screen.cells[row][column];
            if (everything || !(cell == shown_.cells[row][column])) {
                PaintCell(row, column, cell);
                shown_.cells[row][column] = cell;
            }
        }
    }
    shown_.cursorRow = screen.cursorRow;
    shown_.cursorColumn = screen.cursorColumn;
    shown_.cursorVisible = screen.cursorVisible;
    PlaceCursor(screen);
    WriteOutput();
    inSync_ = true;
}

void TerminalDevice::PaintCell(int row, int column, const Cell& cell) {
    MoveTo(row, column);
    SetPen(PenFor(cell));
    AppendUtf8(output_, GlyphOf(cell.ch));
    // After the last column a terminal either wraps or waits to: the cursor's place is
    // then its own affair.
    terminalColumn_ = column + 1 < kColumns ? column + 1 : -1;
}

TerminalDevice::Pen TerminalDevice::PenFor(const Cell& cell) const {
    int foreground = cell.fg & 15;
    int background = cell.bg & 7;
    Pen pen;
    pen.blink = (cell.fg & kBlink) != 0;
    // Grey on black painted as on a terminal without colours is the terminal's own colours.
    bool plain = plainColours_ == PlainColours::terminalDefault && cell.fg == 7 && cell.bg == 0;
    switch (plain ? ColourMode::none : colourMode_) {
    case ColourMode::sixteen:
        pen.foreground = kCursesColour[foreground & 7] + (foreground >= 8 ? 8 : 0);
        pen.background = kCursesColour[background];
        break;
    case ColourMode::eight:
        pen.bold = foreground >= 8;
        pen.foreground = kCursesColour[foreground & 7];
        pen.background = kCursesColour[background];
        break;
    case ColourMode::none:
        // Bright text stands out by weight; dark text on a light ground is inverse video.
        pen.bold = foreground >= 8;
        pen.reverse = background != 0 && (foreground & 7) == 0;
        break;
    }
    return pen;
}

void TerminalDevice::SetPen(const Pen& pen) {
    if (penKnown_ && pen == pen_) return;
    // An attribute can only be switched on; one that goes off needs a reset, which takes
    // the colours with it.
    bool reset = !penKnown_ || (pen_.blink && !pen.blink) || (pen_.bold && !pen.bold) ||
                 (pen_.reverse && !pen.reverse) || (pen_.foreground >= 0 && pen.foreground < 0) ||
                 (pen_.background >= 0 && pen.background < 0);
    Pen now = reset ? Pen{} : pen_;
    if (reset) Emit(terminfo_.reset);
    if (pen.blink && !now.blink) Emit(terminfo_.blink);
    if (pen.bold && !now.bold) Emit(terminfo_.bold);
    if (pen.reverse && !now.reverse) Emit(terminfo_.reverse);
    if (pen.foreground >= 0 && pen.foreground != now.foreground && terminfo_.foreground)
        Emit(tiparm(terminfo_.foreground, pen.foreground));
    if (pen.background >= 0 && pen.background != now.background && terminfo_.background)
        Emit(tiparm(terminfo_.background, pen.background));
    pen_ = pen;
    penKnown_ = true;
}

void TerminalDevice::MoveTo(int row, int column) {
    if (row == terminalRow_ && column == terminalColumn_) return;
    // A step or two back on the same row is shorter than the full move.
    if (row == terminalRow_ && terminalColumn_ > column && terminalColumn_ - column <= 2 &&
        terminfo_.left != nullptr) {
        for (int step = column; step < terminalColumn_; ++step) Emit(terminfo_.left);
    } else {
        Emit(tiparm(terminfo_.move, row, column));
    }
    terminalRow_ = row;
    terminalColumn_ = column;
}

void TerminalDevice::PlaceCursor(const ScreenBuffer& screen) {
    cursorRow_ = screen.cursorRow;
    cursorColumn_ = screen.cursorColumn;
    if (screen.cursorVisible) {
        MoveTo(std::clamp(cursorRow_, 1, kRows) - 1, std::clamp(cursorColumn_, 1, kColumns) - 1);
    }
    // A hidden cursor may stay wherever the last change left it: no bytes to move it back.
    if (!cursorKnown_ || screen.cursorVisible != cursorShown_)
        Emit(screen.cursorVisible ? terminfo_.showCursor : terminfo_.hideCursor);
    cursorShown_ = screen.cursorVisible;
    cursorKnown_ = true;
}

// The delays some terminal descriptions ask for after a control ("$<5>") are for terminals
// on slow lines; they are left out rather than sent as text.
void TerminalDevice::Emit(const char* controls) {
    if (controls == nullptr) return;
    for (std::string_view rest = controls; !rest.empty();) {
        size_t delay = rest.find("$<");
        size_t close = delay == std::string_view::npos ? delay : rest.find('>', delay);
        if (close == std::string_view::npos) {
            output_ += rest;
            break;
        }
        std::string_view inside = rest.substr(delay + 2, close - delay - 2);
        bool isDelay = !inside.empty() && inside.find_first_not_of("0123456789.*/") == inside.npos;
        output_ += rest.substr(0, isDelay ? delay : close + 1);
        rest.remove_prefix(close + 1);
    }
}

void TerminalDevice::WriteOutput() {
    size_t done = 0;
    while (done < output_.size()) {
        ssize_t n = write(STDOUT_FILENO, output_.data() + done, output_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // a terminal that is gone takes nothing more
        done += static_cast<size_t>(n);
    }
    output_.clear();
}

// After curses has written to the terminal itself, nothing is known of where it left the
// cursor or which colours are in force.
void TerminalDevice::ForgetTerminalState() {
    terminalRow_ = terminalColumn_ = -1;
    penKnown_ = false;
    cursorKnown_ = false;
}

// Decides from the window's size whether the buffer can be shown, and repaints what fits.
void TerminalDevice::FitToWindow() {
    tooSmall_ = LINES < kRows || COLS < kColumns;
    inSync_ = false;
    ForgetTerminalState();
    if (tooSmall_) {
        werase(stdscr);
        clearok(curscr, TRUE);
        ShowTooSmallNotice();
    } else {
        Paint(shown_, true);
    }
}

void TerminalDevice::ShowTooSmallNotice() {
    static const char notice[] = "Please make this window at least 80 x 25";
    int length = static_cast<int>(sizeof notice) - 1;
    int width = std::min(length, COLS);
    curs_set(0);
    cursorShown_ = false;
    attrset(A_NORMAL);
    mvaddnstr(LINES / 2, (COLS - width) / 2, notice, width);
    wnoutrefresh(stdscr);
    doupdate();
}

// ---- A terminal that goes away ---------------------------------------------------------------

// A terminal that has gone away without a hang-up reaching us (its session is led by a
// tracer or another wrapper, and the window was closed or the connection dropped) answers
// every update and every read with an error; carrying on would spin unseen for good.
void TerminalDevice::CheckTerminal() {
    bool gone = HungUp();
    for (int fd : {STDIN_FILENO, STDOUT_FILENO}) {
        pollfd state{fd, 0, 0};
        if (poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLERR | POLLNVAL)))
            gone = true;
    }
    if (gone) Lost();
}

// No key came: a wait that ran out, or a read that failed or found the end of the input.
void TerminalDevice::CheckInputEnded() {
    if (errno == EIO) Lost();
    // Input that is readable yet holds no byte is the end of it.
    pollfd state{STDIN_FILENO, POLLIN, 0};
    int waiting = 0;
    if (poll(&state, 1, 0) == 1 && (state.revents & POLLIN) &&
        (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0)) {
        Lost();
    }
}

void TerminalDevice::Lost() {
    Close();
    throw TerminalLost{};
}

// ---- Keys -----------------------------------------------------------------------------------

int TerminalDevice::NextInput(int waitMilliseconds) {
    if (!pending_.empty()) {
        int input = pending_.front();
        pending_.pop_front();
        return input;
    }
    // Keys are read through a pad, which curses never refreshes: the screen is written here.
    WINDOW* pad = static_cast<WINDOW*>(input_);
    wtimeout(pad, waitMilliseconds < 0 ? -1 : waitMilliseconds);
    int input = wgetch(pad);
    return input == ERR ? kNoInput : input;
}

void TerminalDevice::PushBack(int input) { pending_.push_front(input); }

// A wait for a key however long is made of waits of a quarter of a second, each after a
// look at the terminal: a hang-up whose signal came just before a wait began ends it at the
// next look.
std::string TerminalDevice::PollKey(int waitMilliseconds) {
    if (!open_) return "";
    constexpr int kLongestWait = 250;
    const bool endless = waitMilliseconds == kWaitForKey;
    int input = kNoInput;
    do {
        CheckTerminal();
        errno = 0;
        input = NextInput(endless ? kLongestWait : waitMilliseconds);
        if (input == kNoInput) CheckInputEnded();
    } while (endless && input == kNoInput);
    if (input == kNoInput) return "";
    if (input == KEY_RESIZE) {
        FitToWindow();
        return "";
    }
    if (tooSmall_) return "";  // the operator cannot see what the key would do
    return Decode(input);
}

std::string TerminalDevice::Decode(int input) {
    if (input >= KEY_MIN) return CursesKey(input);
    switch (input) {
    case 0: return ExtendedKey(kCtrlAt);  // as the PC keyboard reports it
    case 10:
    case 13: return kEnter;
    case 8:
    case 127: return kBackspace;
    case 27: return DecodeEscape();
    default: break;
    }
    if (input >= 128) return DecodeHighByte(input);
    return std::string(1, static_cast<char>(input));
}

// ESC with a key right behind it is how terminals send Alt with that key. Curses has
// already waited the escape delay, so whatever follows at once belongs to this ESC.
std::string TerminalDevice::DecodeEscape() {
    int next = NextInput(0);
    if (next == kNoInput) return kEscape;
    if (next == '[' || next == 'O') {
        int after = NextInput(0);
        if (after == kNoInput) return AltKey(next);
        std::string parameters;
        while (next == '[' && after >= 0x20 && after <= 0x3F) {
            parameters += static_cast<char>(after);
            after = NextInput(0);
        }
        if (after >= KEY_MIN) PushBack(after);  // a resize, say, must not be lost in here
        return ControlSequenceKey(parameters, after);
    }
    if (next < KEY_MIN) {
        std::string alt = AltKey(next);
        if (!alt.empty()) return alt;
    }
    PushBack(next);
    return kEscape;
}

// A byte of 128 or more starts a UTF-8 character, or, when what follows does not make one,
// is a meta key: Alt with the key of its low seven bits.
std::string TerminalDevice::DecodeHighByte(int lead) {
    int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                 : lead >= 0xE0 && lead <= 0xEF ? 3
                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                : 1;
    char32_t character = static_cast<char32_t>(lead & (0x7F >> length));
    int taken[3];
    int count = 0;
    bool valid = length > 1;
    for (int i = 1; valid && i < length; ++i) {
        int next = NextInput(kEscapeDelayMilliseconds);
        int low = 0x80, high = 0xBF;
        // Second-byte limits that rule out overlong forms, surrogates and values past U+10FFFF.
        if (i == 1) {
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        if (next == kNoInput) {
            valid = false;
        } else if (next < low || next > high) {
            PushBack(next);
            valid = false;
        } else {
            taken[count++] = next;
            character = (character << 6) | static_cast<char32_t>(next & 0x3F);
        }
    }
    if (!valid) {
        while (count > 0) PushBack(taken[--count]);
        return AltKey(lead & 0x7F);
    }
    int byte = ByteOf(character);
    if (byte < 0) return "";  // a character code page 437 does not have
    return std::string(1, static_cast<char>(byte));
}

// ---- The rest of the machine ----------------------------------------------------------------

void TerminalDevice::Sound(int, double) {
    if (!open_) return;
    // The bell goes out through curses, and with it whatever curses still holds back, such
    // as the colour reset of its start.
    beep();
    ForgetTerminalState();
}

void TerminalDevice::SetBorder(int) {}

namespace {

double MemoryAvailable() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    double kilobytes;
    std::string unit;
    while (meminfo >> name >> kilobytes) {
        std::getline(meminfo, unit);
        if (name == "MemAvailable:") return kilobytes * 1024;
    }
    return static_cast<double>(sysconf(_SC_AVPHYS_PAGES)) *
           static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Room left under a resource limit, given the pages already used against it.
double RoomUnder(int resource, double pagesUsed) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(limit.rlim_cur) -
           pagesUsed * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace

double TerminalDevice::FreeSpace() {
    double free = MemoryAvailable();
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    if (statm >> size >> resident >> shared >> text >> library >> data) {
        free = std::min({free, RoomUnder(RLIMIT_AS, size), RoomUnder(RLIMIT_DATA, data)});
    }
    return std::max(free, 0.0);
}

int TerminalDevice::EquipmentByte() {
    const char* noColour = std::getenv("NO_COLOR");
    bool monochrome = colourMode_ == ColourMode::none || (noColour && *noColour);
    return monochrome ? 0x30 : 0x20;
}

void TerminalDevice::Shell(const std::string& command) {
    if (!open_) return;
    def_prog_mode();
    ResetColours();
    endwin();
    // Like system(): a Ctrl-C meant for the command must not end the console.
    struct sigaction ignore {
    }, oldInterrupt{}, oldQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInterrupt);
    sigaction(SIGQUIT, &ignore, &oldQuit);
    pid_t child = fork();
    if (child == 0) {
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        // A command that is not there is passed over in silence: the shell's "not found"
        // would land on the operator's screen. The first word is looked up the way the shell
        // itself would (builtins and the PATH), and only a command found is run.
        static const char kRunIfFound[] =
            "c=$1; set -f; set -- $c; command -v \"$1\" >/dev/null 2>&1 || exit 127; "
            "set +f; eval \"$c\"";
        execl("/bin/sh", "sh", "-c", kRunIfFound, "sh", command.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child > 0) {
        // After a hang-up the command is not waited for: the program is about to end.
        int status;
        while (!HungUp() && waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    sigaction(SIGINT, &oldInterrupt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    reset_prog_mode();
    refresh();
    FitToWindow();
}
