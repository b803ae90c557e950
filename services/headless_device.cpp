/*
 * Stands in for the clock, the printer and the console, and runs a program against them in step
 * with its caller. Control passes back and forth under one mutex and one condition variable:
 * RunUntilIdle raises wakeups and waits for idle or over, while PollKey sets idle and waits for
 * wakeups to change. Stopping and a lost terminal become exceptions thrown inside the program's
 * own calls, which unwind its stack.
 */
#include "services/headless_device.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// ---- FakeClock --------------------------------------------------------------------------------

LocalTime FakeClock::Now() {
    std::tm tm{};
    tm.tm_year = start.year - 1900;
    tm.tm_mon = start.month - 1;
    tm.tm_mday = start.day;
    tm.tm_hour = start.hour;
    tm.tm_min = start.minute;
    tm.tm_sec = start.second;
    double total = start.millisecond / 1000.0 + elapsed;
    double whole = std::floor(total);
    // The seconds may run far past 59, and timegm carries them over: 19:30:00 with 90.25 elapsed
    // gives second 90, which becomes 19:31:30 with 250 milliseconds.
    tm.tm_sec += static_cast<int>(whole);
    timegm(&tm);  // normalises the fields without any time zone
    return LocalTime{tm.tm_year + 1900,
                     tm.tm_mon + 1,
                     tm.tm_mday,
                     tm.tm_hour,
                     tm.tm_min,
                     tm.tm_sec,
                     static_cast<int>(std::lround((total - whole) * 1000)) % 1000,
                     utcOffset};
}

void FakeClock::Sleep(double seconds) {
    if (onSleep) onSleep(seconds);
    sleeps.push_back(seconds);
    elapsed += seconds;
}

double FakeClock::Elapsed() {
    elapsed += stepPerReading;
    return elapsed;
}

void FakeClock::Set(LocalTime time) {
    start = time;
    elapsed = 0;
}

void FakeClock::Advance(double seconds) { elapsed += seconds; }

// ---- CapturePrinter ---------------------------------------------------------------------------

int CapturePrinter::Send(const std::string& line) {
    ++attempts;
    int lineNumber = linesSent + 1;
    // A refused line leaves linesSent alone, so its retry has the same number: after FailAt(3,
    // code, 2) the third line fails twice and is taken on the third try.
    if (failLines > 0 && lineNumber >= failAtAttempt) {
        --failLines;
        return failCode;
    }
    bytes += line;
    ++linesSent;
    return 0;
}

void CapturePrinter::CutBackTo(long long length) {
    if (length < static_cast<long long>(bytes.size())) bytes.resize(static_cast<size_t>(length));
}

void CapturePrinter::FailAt(int line, int code, int lines) {
    failAtAttempt = line;
    failCode = code;
    failLines = lines;
}

// ---- HeadlessDevice ---------------------------------------------------------------------------

HeadlessDevice::HeadlessDevice() {
    clock.onSleep = [this](double seconds) {
        if (seconds >= 1) pauseScreens.push_back(presented);
    };
}

HeadlessDevice::~HeadlessDevice() { StopProgram(); }

void HeadlessDevice::Present(const ScreenBuffer& screen) {
    // The number tested is that of the screen about to be shown: with 3 given, two are shown and
    // the third throws. terminalLost then stays set, so a later key poll throws too.
    if (loseTerminalAtPresentation >= 0 && presentations + 1 >= loseTerminalAtPresentation)
        terminalLost = true;
    if (terminalLost) throw TerminalLost{};
    presented = screen;
    ++presentations;
}

std::string HeadlessDevice::PollKey(int) {
    std::unique_lock<std::mutex> lock(mutex);
    auto nextKey = [this] {
        std::string key = keys.front();
        keys.erase(keys.begin());
        return key;
    };
    if (stopping) throw ScriptEnded{};
    if (terminalLost) throw TerminalLost{};
    if (!keys.empty()) return nextKey();
    // Taken under the lock, so a chance waking finds the count unchanged and the wait goes on. A
    // new count with no key queued, as after AdvanceClock, makes the poll return an empty string.
    long seen = wakeups;
    idle = true;
    changed.notify_all();
    changed.wait(lock, [&] { return wakeups != seen || stopping; });
    idle = false;
    if (stopping) throw ScriptEnded{};
    if (terminalLost) throw TerminalLost{};
    return keys.empty() ? "" : nextKey();
}

void HeadlessDevice::Sound(int frequency, double ticks) { sounds.push_back({frequency, ticks}); }

void HeadlessDevice::SetBorder(int colour) { border = colour; }

double HeadlessDevice::FreeSpace() { return freeSpace; }

int HeadlessDevice::EquipmentByte() { return equipmentByte; }

void HeadlessDevice::Shell(const std::string& command) {
    shellCommands.push_back(command);
    if (onShell) onShell();
}

void HeadlessDevice::StartProgram(std::function<void()> program) {
    // Comes before the lock, as StopProgram takes the same mutex. Assigning to a thread that is
    // still joinable would end the whole process.
    StopProgram();
    std::unique_lock<std::mutex> lock(mutex);
    over = false;
    stopping = false;
    terminalLost = false;
    idle = false;
    programFailure = nullptr;
    thread = std::thread([this, program] {
        try {
            program();
        } catch (const ScriptEnded&) {
        } catch (...) {
            programFailure = std::current_exception();
        }
        std::lock_guard<std::mutex> guard(mutex);
        over = true;
        changed.notify_all();
    });
    RunUntilIdle(lock);
}

void HeadlessDevice::QueueKey(const std::string& key) {
    std::unique_lock<std::mutex> lock(mutex);
    if (over) return;
    keys.push_back(key);
    RunUntilIdle(lock);
}

void HeadlessDevice::AdvanceClock(double seconds) {
    std::unique_lock<std::mutex> lock(mutex);
    clock.Advance(seconds);
    if (!over) RunUntilIdle(lock);
}

void HeadlessDevice::StopProgram() {
    {
        std::unique_lock<std::mutex> lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    // Joined with the lock released: the program's thread needs the mutex to leave PollKey and to
    // set over.
    if (thread.joinable()) thread.join();
    keys.clear();
}

void HeadlessDevice::LoseTerminal() {
    std::unique_lock<std::mutex> lock(mutex);
    terminalLost = true;
    if (!over) RunUntilIdle(lock);
}

bool HeadlessDevice::ProgramOver() {
    std::lock_guard<std::mutex> guard(mutex);
    return over;
}

void HeadlessDevice::RunUntilIdle(std::unique_lock<std::mutex>& lock) {
    ++wakeups;
    // Cleared here as well as in PollKey, whose thread may not have woken yet: left true from the
    // last poll, it would end the wait below at once.
    idle = false;
    changed.notify_all();
    if (!changed.wait_for(lock, std::chrono::seconds(30), [this] { return idle || over; })) {
        std::fprintf(stderr, "the program under test neither waited for a key nor ended\n");
        std::abort();
    }
}
