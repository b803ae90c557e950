// The real terminal: presents the screen buffer through ncursesw and reads the keyboard,
// turning the terminal's bytes into the keys a PC keyboard would have delivered. Every
// terminal call of the program lives in terminal_device.cpp, so nothing of curses shows here.
#pragma once

#include <deque>
#include <string>

#include "services/device.h"

// How cells in the power-on colours, light grey on black, are shown: in those colours, as on
// the PC, or in the terminal's own default colours, for a program that sets none of its own.
enum class PlainColours { pcGrey, terminalDefault };

class TerminalDevice : public Device {
public:
    explicit TerminalDevice(PlainColours plain = PlainColours::pcGrey);
    ~TerminalDevice() override;
    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    void Present(const ScreenBuffer& screen) override;
    std::string PollKey(int waitMilliseconds) override;
    void Sound(int frequency, double ticks) override;
    void SetBorder(int colour) override;
    double FreeSpace() override;
    int EquipmentByte() override;
    void Shell(const std::string& command) override;

    // Hands the terminal back in the state the program found it; later calls do nothing.
    void Close();

private:
    enum class ColourMode { none, eight, sixteen };

    // The colours and attributes the terminal writes in; a colour of -1 is the terminal's own.
    struct Pen {
        int foreground = -1;
        int background = -1;
        bool blink = false;
        bool bold = false;
        bool reverse = false;
        bool operator==(const Pen&) const = default;
    };
    // The terminal's control strings, from its terminfo entry; null where it has none.
    struct TerminalControls {
        const char* move = nullptr;
        const char* left = nullptr;
        const char* clear = nullptr;
        const char* reset = nullptr;
        const char* blink = nullptr;
        const char* bold = nullptr;
        const char* reverse = nullptr;
        const char* foreground = nullptr;
        const char* background = nullptr;
        const char* showCursor = nullptr;
        const char* hideCursor = nullptr;
        static TerminalControls Load();
    };

    void Paint(const ScreenBuffer& screen, bool everything);
    void PaintCell(int row, int column, const Cell& cell);
    Pen PenFor(const Cell& cell) const;
    void SetPen(const Pen& pen);
    void MoveTo(int row, int column);
    void PlaceCursor(const ScreenBuffer& screen);
    void Emit(const char* controls);
    void WriteOutput();
    void ForgetTerminalState();
    void FitToWindow();
    void ShowTooSmallNotice();

    void CheckTerminal();
    void CheckInputEnded();
    [[noreturn]] void Lost();

    int NextInput(int waitMilliseconds);
    void PushBack(int input);
    std::string Decode(int input);
    std::string DecodeEscape();
    std::string DecodeHighByte(int lead);

    bool open_ = false;
    bool tooSmall_ = false;
    // True while the terminal shows `shown_` exactly; false forces the next Present to
    // paint every cell.
    bool inSync_ = false;
    bool cursorShown_ = false;
    bool cursorKnown_ = false;
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    ScreenBuffer shown_;
    ColourMode colourMode_ = ColourMode::none;
    TerminalControls terminfo_;
    // Where the terminal's cursor is (from 0; -1 unknown) and the pen it writes with.
    int terminalRow_ = -1;
    int terminalColumn_ = -1;
    Pen pen_;
    bool penKnown_ = false;
    std::string output_;       // the update being built
    void* input_ = nullptr;    // the curses pad the keys are read through
    PlainColours plainColours_;
    std::deque<int> pending_;  // input read ahead while deciding what a byte meant
};
