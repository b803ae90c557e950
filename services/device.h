// The seams under the console services: a device that presents the screen buffer and
// delivers keys, a clock, and a printer port. The services own all behaviour; a device only
// shows, reads and reports, so the programs run the same on a terminal and in the tests.
#pragma once

#include <string>

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr int kBlink = 16;  // added to a foreground colour for its blinking form
constexpr int kWaitForKey = -1;

struct Cell {
    unsigned char ch = ' ';  // a code page 437 byte
    unsigned char fg = 7;    // 0-15, + kBlink when blinking
    unsigned char bg = 0;    // 0-7
    bool operator==(const Cell&) const = default;
};

struct ScreenBuffer {
    Cell cells[kRows][kColumns];  // [row - 1][column - 1]
    int cursorRow = 1;
    int cursorColumn = 1;
    bool cursorVisible = false;  // shown while a reply line is typed
};

// Thrown by a device whose terminal has gone away: hung up, or answering end of file or an
// input/output error. Nobody is left to answer a question, so the program ends at once.
struct TerminalLost {};

class Device {
public:
    virtual ~Device() = default;
    // Shows the buffer as it stands; called whenever the program waits. Throws TerminalLost
    // once the terminal has gone away, as PollKey does.
    virtual void Present(const ScreenBuffer& screen) = 0;
    // The next key in ReadKey form ("" none, one byte, or "\0" + scan code); waits at most
    // waitMilliseconds for one to arrive, or until one does for kWaitForKey.
    virtual std::string PollKey(int waitMilliseconds) = 0;
    // Starts a tone; the services wait its duration on the clock.
    virtual void Sound(int frequency, double ticks) = 0;
    virtual void SetBorder(int colour) = 0;
    // Bytes of memory the process can still use for its data.
    virtual double FreeSpace() = 0;
    // The PC equipment byte: bits 4 and 5 both set mean a monochrome display.
    virtual int EquipmentByte() = 0;
    // Runs a command line through the command interpreter and waits for it; the screen is
    // handed to the command meanwhile and shown again afterwards.
    virtual void Shell(const std::string& command) = 0;
};

struct LocalTime {
    int year, month, day;      // month 1-12
    int hour, minute, second;  // 24-hour clock
    int millisecond;
    int utcOffset = 0;  // minutes the zone is ahead of UTC at that moment: -300 for UTC-5
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() = 0;
    virtual void Sleep(double seconds) = 0;
    // Seconds from an arbitrary start on a clock that only runs forward: for measuring how
    // long something takes, whatever happens to the time of day meanwhile.
    virtual double Elapsed() = 0;
};

// One byte stream to the printer. Send returns 0, or the run-time error code of the
// printer's trouble: 24 time-out, 27 out of paper, 57 any other input/output error.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    virtual int Send(const std::string& bytes) = 0;
    // A printer that is a file can say how many bytes it holds, and be cut back to fewer;
    // a printer device cannot (-1), and is never cut back.
    virtual long long Length() { return -1; }
    virtual void CutBackTo(long long) {}
};
