// Runs the console on the headless device in a fresh temporary directory, key by key:
//
//   Scenario s;
//   s.start();                  // the main screen is up
//   s.startAtTitle();           // or: the title screen, with only the files the test wrote
//   s.type("QQ1ABC").enter();
//   s.expectRow(10, 36, "QQ1ABC");
//   s.expectColour(10, 36, colours.highlight, colours.background);
//
// After each key the program runs until it waits for the next one; then the test looks at
// the screen, the files, the printer and the sounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/headless_device.h"

class Scenario {
public:
    Scenario();
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Before the start.
    Scenario& writeFile(const std::string& name, const std::string& bytes);
    // NET-LOG.DAT of these lines, each ended with CR LF.
    Scenario& stationFile(const std::vector<std::string>& lines);

    // Runs the console to its main screen. Unless the test wrote NET.CFG, a confirmed one
    // comes first (colour, no clock, no log sheet, no sort); the title wait is passed and the
    // clock set back, so the main screen comes up at the clock's start time.
    Scenario& start();
    // Runs the console with exactly the files the test wrote until it first waits: on the
    // title screen.
    Scenario& startAtTitle();
    // Waits out the title screen's 5 seconds.
    Scenario& passTitle();
    // The program killed where it waits, as SIGKILL or a hang-up would leave it, and started
    // again in the same directory, up to the end of the title screen.
    Scenario& killAndStartAgain();
    // Answers the question that offers to continue the net in progress, once it is asked.
    Scenario& continueNet(char answer);
    // Runs any program on the headless device the same way.
    Scenario& startProgram(std::function<void()> program);

    // Keys.
    Scenario& key(const std::string& key);
    Scenario& type(const std::string& text);  // one key per character
    Scenario& enter();
    Scenario& escape();
    Scenario& backspace();
    Scenario& alt(char letter);
    Scenario& f1();
    Scenario& f2();
    Scenario& pgUp();
    Scenario& pgDn();
    Scenario& ctrl(char letter);
    // Lets time pass while the program waits.
    Scenario& wait(double seconds);

    // The screen as it stands.
    std::string row(int row) const;  // all 80 characters
    std::string text(int row, int column, int length) const;
    Cell cell(int row, int column) const;
    // The screen at the program's wait of a second or more number `index` (from 0), or at
    // its last one. With no such wait the test fails, and a blank screen is returned.
    const ScreenBuffer& pauseScreen(int index = -1) const;
    int cursorRow() const;
    int cursorColumn() const;
    void expectRow(int row, int column, const std::string& text) const;
    void expectColour(int row, int column, int foreground, int background = -1) const;
    // The whole screen, one line per row, for failure messages.
    std::string screenText() const;

    // Files and the program's end.
    std::string fileBytes(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    bool ended();
    // Sounds made since the last call.
    std::vector<SoundMade> takeSounds();

    HeadlessDevice device;
    // The device the program is given: the headless one, or one that passes its calls on to
    // it and shows the screen elsewhere as well.
    Device* programDevice = &device;
    // Called before each start of the program.
    std::function<void()> beforeStart;
    std::string directory;
    int exitStatus = -1;  // what the console returned, once it has ended

private:
    std::string previousDirectory;
    size_t soundsTaken = 0;
};

// The names in a directory, sorted.
std::vector<std::string> FilesIn(const std::string& directory);

// Station file lines QQ1ABC,NAME1,TOWN1 to QQnABC,NAMEn,TOWNn.
std::vector<std::string> NumberedStations(int n);

// The code of the run-time error the operation raises; 0 when it raises none.
int ErrorCodeOf(const std::function<void()>& operation);

// All 80 characters of a row of a screen kept earlier, such as a pauseScreen.
std::string RowOf(const ScreenBuffer& screen, int row);

// Sound sequences the program makes.
extern const std::vector<SoundMade> kWarningBeep;
extern const std::vector<SoundMade> kErrorBeep;
