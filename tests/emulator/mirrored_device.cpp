/*
 * Runs the program on a headless device and an emulated terminal at once and checks one against
 * the other. Present keeps a copy of the buffer, and CompareScreens turns each of its cells into
 * the look expected on this terminal type and compares that with the emulator's cell. Sound, Shell
 * and Resize check against the same copy, since none of them may disturb the screen. OpenTerminal
 * must come before these calls, as there is no terminal until then; EmulatorScenario sees to it
 * through its beforeStart hook.
 */
#include "emulator/mirrored_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "services/code_page_437.h"
#include "services/console_services.h"

namespace {

// PC colours count blue first, the terminal's palette red first.
constexpr int kPaletteNumber[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// How many of the keys that led to a difference its report names.
constexpr size_t kKeysReported = 60;

// What the terminal must show for a cell of the buffer.
ShownCell ShownFor(const Cell& cell, TerminalColours colours) {
    // The colours stay at -1, the terminal's own, unless the type has colours. PC colour 12 is 4
    // with the bright bit: 4 maps to palette number 1, so sixteen colours expect 1 + 8 = 9, and
    // eight colours expect 1 in bold.
    ShownCell shown;
    // The no-break blank is shown as a blank: some terminals draw U+00A0 as a mark.
    shown.glyph = cell.ch == 255 ? U' ' : kCodePage437[cell.ch];
    shown.blink = (cell.fg & kBlink) != 0;
    // fg carries the blink flag besides the colour number, hence the mask.
    const int foreground = cell.fg & 15;
    switch (colours) {
    case TerminalColours::sixteen:
        shown.foreground = kPaletteNumber[foreground & 7] + (foreground & 8);
        shown.background = kPaletteNumber[cell.bg & 7];
        break;
    case TerminalColours::eightAndBold:
        shown.foreground = kPaletteNumber[foreground & 7];
        shown.background = kPaletteNumber[cell.bg & 7];
        shown.bold = foreground >= 8;
        break;
    case TerminalColours::none:
        shown.bold = foreground >= 8;
        // Only black or dark grey text (0 or 8) on a ground other than black is inverse; colour 7
        // on 1 stays plain. Colour 8 is bold as well.
        shown.reverse = cell.bg != 0 && (foreground & 7) == 0;
        break;
    }
    return shown;
}

std::string ColourName(int number) {
    return number < 0 ? "the terminal's own colour" : "colour " + std::to_string(number);
}

std::string Described(const ShownCell& cell) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cell.glyph));
    std::string text = code;
    // The character is added only for visible ASCII, so an A reads U+0041 'A' while a blank gives
    // just its code.
    if (cell.glyph > U' ' && cell.glyph < 127)
        text += std::string(" '") + static_cast<char>(cell.glyph) + "'";
    text += " in " + ColourName(cell.foreground) + " on " + ColourName(cell.background);
    if (cell.bold) text += ", bold";
    if (cell.reverse) text += ", inverse";
    if (cell.blink) text += ", blinking";
    return text;
}

std::string Described(const Cell& cell, TerminalColours colours) {
    std::string text = "byte " + std::to_string(cell.ch) + " in PC colour " +
                       std::to_string(cell.fg & 15) + " on " + std::to_string(cell.bg);
    if (cell.fg & kBlink) text += ", blinking";
    return text + ", to be shown as " + Described(ShownFor(cell, colours));
}

std::string Position(int row, int column) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

// The key must not be empty, since key[0] is read; PollKey records none that are.
std::string KeyName(const std::string& key) {
    if (IsExtendedKey(key)) {
        const int code = ScanCode(key);
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (AltScanCode(letter) == code) return std::string("Alt-") + letter;
        return "<scan code " + std::to_string(code) + ">";
    }
    // The keys with names of their own come before the Ctrl range, which would otherwise claim
    // those below 32. There byte 1 becomes Ctrl-A, as 1 + 64 is the code of A.
    if (key == kEnter) return "Enter";
    if (key == kBackspace) return "Backspace";
    if (key == kEscape) return "Escape";
    const auto byte = static_cast<unsigned char>(key[0]);
    if (byte == ' ') return "Space";
    if (byte < 32) return std::string("Ctrl-") + static_cast<char>(byte + 64);
    if (byte >= 127) return "<byte " + std::to_string(byte) + ">";
    return key;
}

}  // namespace

MirroredDevice::MirroredDevice(HeadlessDevice& headless, const TerminalType& type)
    : headless_(headless), type_(type) {}

void MirroredDevice::Present(const ScreenBuffer& screen) {
    headless_.Present(screen);
    presented_ = screen;
    presentedAny_ = true;
    terminal_->Present(screen);
    CompareScreens();
}

std::string MirroredDevice::PollKey(int waitMilliseconds) {
    std::string key = headless_.PollKey(waitMilliseconds);
    // An empty string means that no key was waiting, and would only fill the report with blanks.
    if (!key.empty()) keys_.push_back(key);
    return key;
}

void MirroredDevice::Sound(int frequency, double ticks) {
    headless_.Sound(frequency, ticks);
    terminal_->Sound(frequency, ticks);
    CompareScreens();
}

// A terminal has no border to colour.
void MirroredDevice::SetBorder(int colour) { headless_.SetBorder(colour); }

double MirroredDevice::FreeSpace() { return headless_.FreeSpace(); }

// A terminal without colours is a monochrome display, as the terminal device reports it; on
// one with colours the test decides, as NO_COLOR would.
int MirroredDevice::EquipmentByte() {
    return type_.colours == TerminalColours::none ? 0x30 : headless_.EquipmentByte();
}

void MirroredDevice::Shell(const std::string& command) {
    headless_.Shell(command);
    terminal_->Shell(command);
    CompareScreens();
}

void MirroredDevice::OpenTerminal() {
    if (terminal_) {
        // The last screen is checked before Close, which hands the terminal back and so ends what
        // can be compared.
        ProgramEnded();
        terminal_->Close();
    }
    // Gone before the new one starts, so that the new device's process holds nothing of it.
    terminal_.reset();
    terminal_ = std::make_unique<EmulatedTerminal>(type_);
    // The new terminal has not been sent the old buffer, so comparing waits for the next Present.
    presentedAny_ = false;
}

void MirroredDevice::Resize(int rows, int columns) {
    terminal_->Resize(rows, columns);
    CompareScreens();
}

void MirroredDevice::ProgramEnded() {
    // The console's own screen replaces the last buffer presented, and nothing is sent to the
    // terminal. Anything drawn but never presented therefore shows up as a difference.
    presented_ = Screen();
    CompareScreens("once the program had ended, ");
}

void MirroredDevice::CompareScreens(const std::string& when) {
    // After one difference this object compares no more, so a single fault does not bring a
    // failure at every later update.
    if (differed_ || !presentedAny_) return;
    // While the window is too small the terminal shows a notice instead of the screen.
    if (terminal_->rows() < kRows || terminal_->columns() < kColumns) return;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = presented_.cells[row - 1][column - 1];
            const ShownCell shown = terminal_->CellAt(row, column);
            if (shown == ShownFor(cell, type_.colours)) continue;
            ReportDifference(when + "at " + Position(row, column), Described(shown),
                             Described(cell, type_.colours));
            return;
        }
    }
    // The cursor is looked at only when all the cells agree. Its place counts only while the
    // buffer shows it, and a terminal type that cannot hide it may leave it visible.
    const bool cursorShown = terminal_->CursorVisible();
    const std::string cursorAt = Position(terminal_->CursorRow(), terminal_->CursorColumn());
    if (presented_.cursorVisible) {
        const std::string wanted = Position(presented_.cursorRow, presented_.cursorColumn);
        if (!cursorShown || cursorAt != wanted)
            ReportDifference(when + "in the cursor", cursorShown ? "at " + cursorAt : "hidden",
                             "at " + wanted);
    } else if (cursorShown && type_.hidesCursor) {
        ReportDifference(when + "in the cursor", "at " + cursorAt, "hidden");
    }
}

void MirroredDevice::ReportDifference(const std::string& where, const std::string& shown,
                                      const std::string& drawn) {
    differed_ = true;
    // With 75 keys this is 75 - 60 = 15, so the last 60 are named; with 20 it is 0 and all are.
    // The minimum keeps the unsigned subtraction from wrapping.
    const size_t first = keys_.size() - std::min(keys_.size(), kKeysReported);
    std::string keys;
    for (size_t n = first; n < keys_.size(); ++n) keys += " " + KeyName(keys_[n]);
    const std::string keysTold =
        keys_.empty() ? "before any key"
                      : "after " + std::to_string(keys_.size()) + " keys, the last " +
                            std::to_string(keys_.size() - first) + " of them:" + keys;
    ADD_FAILURE() << type_.name << (context.empty() ? "" : ", " + context)
                  << ": the terminal and the buffer differ " << where << "\n  the terminal shows "
                  << shown << "\n  the buffer holds   " << drawn << "\n  " << keysTold;
}

// The headless device belongs to the base class, so it exists before the mirror that refers to it
// and outlives it.
EmulatorScenario::EmulatorScenario(const TerminalType& type) : mirror(device, type) {
    programDevice = &mirror;
    beforeStart = [this] { mirror.OpenTerminal(); };
}

// The program stops before the device it runs on goes.
EmulatorScenario::~EmulatorScenario() { device.StopProgram(); }

void PrintTo(const TerminalType& type, std::ostream* out) { *out << type.name; }

std::string TerminalTypeName(const testing::TestParamInfo<TerminalType>& info) {
    std::string name = info.param.name;
    // Test names in gtest may hold only letters, digits and underscores, so xterm-256color becomes
    // xterm_256color.
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}
