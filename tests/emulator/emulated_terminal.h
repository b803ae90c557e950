// The program's terminal device as the operator meets it: the device runs in a process of its
// own on a pseudo-terminal of the chosen type, and every byte it writes there is fed to
// libvterm, a real VT/xterm emulator, whose screen the tests read.
#pragma once

#include <sys/types.h>

#include <string>

#include "services/device.h"

struct VTerm;

// How a terminal type shows colours, as the device must find out from its description.
enum class TerminalColours {
    sixteen,       // the PC's sixteen colours
    eightAndBold,  // eight colours; bright ones in bold
    none,          // bright text in bold, dark text on a light ground in inverse video
};

struct TerminalType {
    const char* name;  // TERM
    TerminalColours colours;
    bool hidesCursor;  // false where the description has no way to hide the cursor
};

// The terminal types the terminal tests use.
extern const TerminalType kTerminalTypes[5];

// What a cell of the emulator's screen shows.
struct ShownCell {
    char32_t glyph = U' ';
    int foreground = -1;  // a colour number of the terminal's palette; -1 its own colour
    int background = -1;
    bool bold = false;
    bool reverse = false;
    bool blink = false;
    bool operator==(const ShownCell&) const = default;
};

class EmulatedTerminal {
public:
    // Starts the device on an 80 x 25 window.
    explicit EmulatedTerminal(const TerminalType& type);
    ~EmulatedTerminal();
    EmulatedTerminal(const EmulatedTerminal&) = delete;
    EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

    // Each passes the call to the device and returns once the emulator has taken in all
    // that the device wrote.
    void Present(const ScreenBuffer& screen);
    void Sound(int frequency, double ticks);
    void Shell(const std::string& command);
    // The window takes the new size, and the device polls for a key, as the program does
    // all the time: that is where it learns of the change.
    void Resize(int rows, int columns);
    // The device hands the terminal back, as at the program's end.
    void Close();

    // The emulator's screen, rows and columns from 1.
    ShownCell CellAt(int row, int column) const;
    std::string RowText(int row) const;  // UTF-8
    bool CursorVisible() const { return cursorVisible_; }
    int CursorRow() const;
    int CursorColumn() const;
    int rows() const { return rows_; }
    int columns() const { return columns_; }

private:
    void Command(char kind, const void* payload = nullptr, size_t size = 0, int number = 0,
                 double ticks = 0);
    void TakeOutput();

    pid_t pid_ = -1;
    int master_ = -1;
    int commands_ = -1;
    VTerm* vterm_ = nullptr;
    int rows_ = kRows;
    int columns_ = kColumns;
    bool cursorVisible_ = true;
};
