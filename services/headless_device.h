// The devices the tests run the programs on: no terminal, a clock that moves only when the
// program waits or the test says so, and a printer that keeps every byte.
//
// The program runs on a thread of its own. Whenever it polls for a key and none is queued it
// is idle: it stops and hands control to the test, which looks at the screen, queues keys or
// moves the clock, and lets it go on. The two never run at the same time.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/device.h"

class FakeClock : public Clock {
public:
    LocalTime Now() override;
    void Sleep(double seconds) override;
    double Elapsed() override;
    // The wall time; the zone stays utcOffset.
    void Set(LocalTime time);
    void Advance(double seconds);
    double elapsed = 0;                   // seconds since the start time
    std::vector<double> sleeps;           // every wait of the program, in order
    std::function<void(double)> onSleep;  // called before each wait
    double stepPerReading = 0;            // time that passes at each reading of Elapsed
    int utcOffset = -5 * 60;              // the zone's minutes ahead of UTC: the tests' nets
                                          // run five hours behind, as a winter evening in the
                                          // east of North America

private:
    LocalTime start{2026, 12, 20, 19, 30, 0, 0};
};

class CapturePrinter : public PrinterPort {
public:
    int Send(const std::string& bytes) override;
    // As a log sheet file is.
    long long Length() override { return static_cast<long long>(bytes.size()); }
    void CutBackTo(long long length) override;
    // The next failLines sends from line failAtLine on (1 = the first line sent) return code.
    void FailAt(int line, int code, int lines = 1);
    std::string bytes;  // everything the printer took
    int linesSent = 0;  // lines taken
    int attempts = 0;   // sends, failed ones included

private:
    int failAtAttempt = 0;
    int failCode = 0;
    int failLines = 0;
};

struct SoundMade {
    int frequency;
    double ticks;
    bool operator==(const SoundMade&) const = default;
};

// Thrown into the program when the test has finished with it, to unwind it.
struct ScriptEnded {};

class HeadlessDevice : public Device {
public:
    HeadlessDevice();
    ~HeadlessDevice() override;

    // Device, used by the program's thread.
    void Present(const ScreenBuffer& screen) override;
    std::string PollKey(int waitMilliseconds) override;
    void Sound(int frequency, double ticks) override;
    void SetBorder(int colour) override;
    double FreeSpace() override;
    int EquipmentByte() override;
    void Shell(const std::string& command) override;

    // The test's side. Each of these lets the program run until it is idle again or over.
    void StartProgram(std::function<void()> program);
    void QueueKey(const std::string& key);
    void AdvanceClock(double seconds);
    void StopProgram();  // unwinds the program, if it still runs
    // The terminal goes away: the program's next key poll, and its presentation from the
    // given one on (counted as `presentations` counts them), throw TerminalLost.
    void LoseTerminal();
    long loseTerminalAtPresentation = -1;
    bool ProgramOver();
    std::exception_ptr programFailure;  // an exception the program did not catch

    FakeClock clock;
    CapturePrinter printer;
    std::vector<SoundMade> sounds;
    std::vector<std::string> shellCommands;
    std::function<void()> onShell;           // called as each command runs, while the program waits
    std::vector<ScreenBuffer> pauseScreens;  // the screen at each wait of a second or more
    ScreenBuffer presented;
    long presentations = 0;  // how often the screen was presented
    int border = 0;
    double freeSpace = 65000;
    int equipmentByte = 0x20;  // colour display

private:
    void RunUntilIdle(std::unique_lock<std::mutex>& lock);

    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> keys;
    bool idle = false;
    bool over = true;
    bool stopping = false;
    bool terminalLost = false;
    long wakeups = 0;
};
