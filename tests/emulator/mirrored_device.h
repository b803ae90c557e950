// The device the program runs on in the emulator tests. The headless device runs the program
// as in every scenario (keys, clock, printer, memory); what the operator would see and hear
// goes to an emulated terminal as well, and after each of its updates the emulator's screen is
// compared, cell by cell, with the buffer the program presented. The first difference fails
// the test with its row and column, both cells and the keys that led there.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "emulator/emulated_terminal.h"
#include "harness/scenario.h"

class MirroredDevice : public Device {
public:
    MirroredDevice(HeadlessDevice& headless, const TerminalType& type);

    void Present(const ScreenBuffer& screen) override;
    std::string PollKey(int waitMilliseconds) override;
    void Sound(int frequency, double ticks) override;
    void SetBorder(int colour) override;
    double FreeSpace() override;
    int EquipmentByte() override;
    void Shell(const std::string& command) override;

    // A terminal of its own for a program started anew, as from the shell; the one before
    // is handed back first.
    void OpenTerminal();
    // The window changes size while the program waits.
    void Resize(int rows, int columns);
    // The program has ended: the terminal must show the screen it drew last.
    void ProgramEnded();
    EmulatedTerminal& terminal() { return *terminal_; }

    // Named in a difference's report besides the terminal type, such as the seed.
    std::string context;

private:
    // when, if not empty, says at what moment: "once the program had ended, ".
    void CompareScreens(const std::string& when = "");
    void ReportDifference(const std::string& where, const std::string& shown,
                          const std::string& drawn);

    HeadlessDevice& headless_;
    TerminalType type_;
    std::unique_ptr<EmulatedTerminal> terminal_;
    ScreenBuffer presented_;
    bool presentedAny_ = false;
    bool differed_ = false;
    std::vector<std::string> keys_;  // every key the program was given
};

// A scenario whose program shows its screens on an emulated terminal of the given type, a
// terminal of its own at each start.
class EmulatorScenario : public Scenario {
public:
    explicit EmulatorScenario(const TerminalType& type);
    ~EmulatorScenario();

    MirroredDevice mirror;
};

// A terminal type in gtest's messages: its TERM.
void PrintTo(const TerminalType& type, std::ostream* out);
// The name of a test run on a terminal type: its TERM, made a valid test name.
std::string TerminalTypeName(const testing::TestParamInfo<TerminalType>& info);
