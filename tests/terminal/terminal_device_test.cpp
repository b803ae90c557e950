// The terminal device on a real pseudo-terminal: the bytes that the common terminal types send
// for each key must arrive as the keys of a PC keyboard, and what it sends back must show
// every cell as its glyph, in colours only where the terminal has them and the operator
// wants them.
//
// Each case runs the device in a child process whose terminal is the pseudo-terminal; the
// test types into the terminal's other side, and the child reports each key it decoded on a
// pipe of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <regex>
#include <sstream>

#include "services/console_services.h"
#include "services/terminal_device.h"

namespace {

// How long a report may take before the case counts as broken: a guard against a hung
// child, never part of what a case checks.
constexpr int kReportTimeoutMilliseconds = 10000;

// What terminfo says terminal type `term` sends for capability `name`; "" when it has none.
std::string TerminfoString(const std::string& term, const std::string& name) {
    std::string command = "tput -T '" + term + "' " + name + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "";
    std::string value;
    char buffer[64];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) value.append(buffer, n);
    pclose(pipe);
    return value;
}

void Report(int fd, const std::string& text) {
    std::string record = std::to_string(text.size()) + ":" + text;
    const char* data = record.data();
    size_t left = record.size();
    while (left > 0) {
        ssize_t n = write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(3);
        data += n;
        left -= static_cast<size_t>(n);
    }
}

// Shows a key in failure messages: printable bytes as they are, the rest in hexadecimal.
std::string Shown(const std::string& bytes) {
    std::ostringstream out;
    for (unsigned char c : bytes) {
        if (c > 32 && c < 127) {
            out << c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02x>", c);
            out << hex;
        }
    }
    return out.str();
}

// The device in a child process on a fresh 80 x 25 pseudo-terminal of type `term`.
class OnPseudoTerminal {
public:
    using Body = std::function<void(TerminalDevice&, int reportFd)>;

    OnPseudoTerminal(const std::string& term, Body body, const char* noColour = nullptr) {
        int reports[2];
        if (pipe(reports) != 0) throw std::runtime_error("no pipe");
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ < 0) throw std::runtime_error("no pseudo-terminal");
        if (pid_ == 0) {
            close(reports[0]);
            setenv("TERM", term.c_str(), 1);
            if (noColour) {
                setenv("NO_COLOR", noColour, 1);
            } else {
                unsetenv("NO_COLOR");
            }
            unsetenv("ESCDELAY");
            {
                TerminalDevice device;
                body(device, reports[1]);
                device.Close();
            }
            _exit(0);
        }
        close(reports[1]);
        reports_ = reports[0];
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }

    ~OnPseudoTerminal() {
        if (pid_ > 0 && !finished_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(reports_);
    }

    OnPseudoTerminal(const OnPseudoTerminal&) = delete;
    OnPseudoTerminal& operator=(const OnPseudoTerminal&) = delete;

    // Types bytes into the terminal, all in one write, as a terminal sends one key.
    void send(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // The next thing the child reported, or "<none>" if it reported nothing in time.
    std::string nextReport() {
        for (;;) {
            if (size_t colon = pending_.find(':'); colon != std::string::npos) {
                size_t length = std::stoul(pending_.substr(0, colon));
                if (pending_.size() >= colon + 1 + length) {
                    std::string report = pending_.substr(colon + 1, length);
                    pending_.erase(0, colon + 1 + length);
                    return report;
                }
            }
            if (!waitForChild()) return "<none>";
        }
    }

    // Waits for the child to end and returns everything the terminal was sent.
    const std::string& finish() {
        while (!reportsClosed_ || !masterClosed_) {
            if (!waitForChild()) break;
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        finished_ = true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the device's process ended with status " << status;
        return output_;
    }

private:
    // Takes in whatever the child sent; false when it sent nothing in time.
    bool waitForChild() {
        // A side that has closed is left out, or poll would report it again and again.
        pollfd fds[2] = {{reportsClosed_ ? -1 : reports_, POLLIN, 0},
                         {masterClosed_ ? -1 : master_, POLLIN, 0}};
        int ready = poll(fds, 2, kReportTimeoutMilliseconds);
        if (ready <= 0) {
            ADD_FAILURE() << "the device's process reported nothing in time";
            return false;
        }
        char buffer[4096];
        if (fds[0].revents) {
            ssize_t n = read(reports_, buffer, sizeof buffer);
            if (n > 0) pending_.append(buffer, static_cast<size_t>(n));
            if (n == 0) reportsClosed_ = true;
            if (n == 0 && masterClosed_) return pending_.find(':') != std::string::npos;
        }
        if (fds[1].revents) {
            ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) output_.append(buffer, static_cast<size_t>(n));
            // The other side's last descriptor closed: the child has ended.
            if (n == 0 || (n < 0 && errno == EIO)) masterClosed_ = true;
        }
        if (reportsClosed_ && masterClosed_ && pending_.find(':') == std::string::npos) {
            return false;
        }
        return true;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int reports_ = -1;
    bool finished_ = false;
    bool reportsClosed_ = false;
    bool masterClosed_ = false;
    std::string pending_;
    std::string output_;
};

// The child's side for the key cases: every key it decodes is reported, until "~".
void ReportKeys(TerminalDevice& device, int reportFd) {
    for (;;) {
        std::string key = device.PollKey(100);
        if (key.empty()) continue;
        Report(reportFd, key);
        if (key == "~") return;
    }
}

struct KeyCase {
    std::string what;
    std::string bytes;     // what the terminal sends
    std::string expected;  // the key the program must get; "" when the key must be dropped
};

// Sends each case and checks the key that arrives. A key that must be dropped is followed
// by "z", which must then be the next key: nothing of the dropped one may turn into typing.
void ExpectKeys(const std::string& term, const std::vector<KeyCase>& cases) {
    OnPseudoTerminal terminal(term, ReportKeys);
    for (const KeyCase& c : cases) {
        terminal.send(c.bytes);
        if (c.expected.empty()) terminal.send("z");
        std::string expected = c.expected.empty() ? "z" : c.expected;
        EXPECT_EQ(Shown(terminal.nextReport()), Shown(expected))
            << term << ": " << c.what << " sent as " << Shown(c.bytes);
    }
    terminal.send("~");
    EXPECT_EQ(terminal.nextReport(), "~");
    terminal.finish();
}

std::string Alt(char letter) { return ExtendedKey(AltScanCode(letter)); }

TEST(TerminalKeys, EnterBackspaceAndEscape) {
    // Both kinds of Backspace terminal: one that sends 127 and one that sends 8.
    for (const char* term : {"xterm-256color", "vt100"}) {
        ExpectKeys(term, {
                             {"carriage return", "\r", kEnter},
                             {"line feed", "\n", kEnter},
                             {"DEL", "\x7f", kBackspace},
                             {"backspace", "\b", kBackspace},
                             {"a lone Escape", "\x1b", kEscape},
                             {"Ctrl-Q", "\x11", "\x11"},
                             {"Ctrl-S", "\x13", "\x13"},
                             {"a letter", "q", "q"},
                         });
    }
}

TEST(TerminalKeys, AltLettersByEscapeOrByTheMetaBit) {
    ExpectKeys("xterm-256color", {
                                     {"Escape m", "\x1bm", Alt('M')},
                                     {"Escape q", "\x1bq", Alt('Q')},
                                     {"Escape W", "\x1bW", Alt('W')},
                                     {"Escape 1",
                                      "\x1b"
                                      "1",
                                      ExtendedKey(120)},
                                     {"meta m", "\xed", Alt('M')},
                                     {"meta q", "\xf1", Alt('Q')},
                                     {"meta x", "\xf8", Alt('X')},
                                     {"meta L", "\xcc", Alt('L')},
                                     {"a lone Escape after them", "\x1b", kEscape},
                                 });
}

TEST(TerminalKeys, TypedLettersBecomeCodePage437Bytes) {
    ExpectKeys("xterm-256color",
               {
                   {"e acute", "\xc3\xa9", "\x82"},
                   {"u umlaut", "\xc3\xbc", "\x81"},
                   {"capital A umlaut", "\xc3\x84", "\x8e"},
                   {"n tilde", "\xc3\xb1", "\xa4"},
                   {"peseta sign", "\xe2\x82\xa7", "\x9e"},
                   {"a box line", "\xe2\x94\x80", "\xc4"},
                   {"the euro sign, which code page 437 lacks", "\xe2\x82\xac", ""},
                   {"a smiley, which is no Ctrl-A", "\xe2\x98\xba", ""},
               });
}

// Every function and cursor key as terminfo says the terminal sends it.
TEST(TerminalKeys, FunctionAndCursorKeysOfTheCommonTerminals) {
    const struct {
        const char* capability;
        std::string key;
    } keys[] = {
        {"kf1", ExtendedKey(59)},   {"kf2", ExtendedKey(60)},   {"kf3", ExtendedKey(61)},
        {"kf4", ExtendedKey(62)},   {"kf5", ExtendedKey(63)},   {"kf6", ExtendedKey(64)},
        {"kf7", ExtendedKey(65)},   {"kf8", ExtendedKey(66)},   {"kf9", ExtendedKey(67)},
        {"kf10", ExtendedKey(68)},  {"kf11", ExtendedKey(133)}, {"kf12", ExtendedKey(134)},
        {"kcuu1", ExtendedKey(72)}, {"kcud1", ExtendedKey(80)}, {"kcub1", ExtendedKey(75)},
        {"kcuf1", ExtendedKey(77)}, {"khome", ExtendedKey(71)}, {"kend", ExtendedKey(79)},
        {"kpp", ExtendedKey(73)},   {"knp", ExtendedKey(81)},   {"kich1", ExtendedKey(82)},
        {"kdch1", ExtendedKey(83)}, {"kcbt", ExtendedKey(15)},  {"kbs", kBackspace},
        {"kent", kEnter},
    };
    for (const char* term : {"xterm", "xterm-256color", "screen", "screen-256color",
                             "tmux-256color", "linux", "vt100", "vt220"}) {
        std::vector<KeyCase> cases;
        for (const auto& key : keys) {
            std::string bytes = TerminfoString(term, key.capability);
            if (!bytes.empty()) cases.push_back({key.capability, bytes, key.key});
        }
        ASSERT_GE(cases.size(), 5u) << "no terminfo description of " << term;
        ExpectKeys(term, cases);
    }
}

// Keys that terminfo does not describe for the terminal type set, as terminals still send
// them (cursor keys outside keypad mode, a terminal type set wrongly); keys with modifiers,
// which a PC keyboard does not have, are dropped whole.
TEST(TerminalKeys, SequencesTerminfoDoesNotDescribe) {
    ExpectKeys("vt100", {
                            {"Up outside keypad mode", "\x1b[A", ExtendedKey(72)},
                            {"Left outside keypad mode", "\x1b[D", ExtendedKey(75)},
                            {"Page Down", "\x1b[6~", ExtendedKey(81)},
                            {"Delete", "\x1b[3~", ExtendedKey(83)},
                            {"F5", "\x1b[15~", ExtendedKey(63)},
                            {"F12", "\x1b[24~", ExtendedKey(134)},
                            {"Ctrl-Right", "\x1b[1;5C", ""},
                            {"F20", "\x1b[34~", ""},
                        });
}

// ---- The memory left -------------------------------------------------------------------------

// Pages of this process, as /proc/self/statm counts them: field 1 all of it, field 6 its data.
double PagesInUse(int field) {
    FILE* statm = std::fopen("/proc/self/statm", "r");
    double values[7] = {};
    for (double& value : values) {
        if (statm == nullptr || std::fscanf(statm, "%lf", &value) != 1) break;
    }
    if (statm) std::fclose(statm);
    return values[field - 1];
}

// A limit on the process counts: the free memory is what is left under it, not what the
// machine has.
TEST(TerminalMemory, TheFreeMemoryIsWhatTheProcessLimitLeaves) {
    constexpr double kRoom = 8 << 20;
    const struct {
        const char* limit;
        int resource, field;
    } limits[] = {{"RLIMIT_AS", RLIMIT_AS, 1}, {"RLIMIT_DATA", RLIMIT_DATA, 6}};
    for (const auto& limit : limits) {
        OnPseudoTerminal terminal("xterm-256color", [&](TerminalDevice& device, int reportFd) {
            double unlimited = device.FreeSpace();
            rlimit tight{};
            getrlimit(limit.resource, &tight);
            tight.rlim_cur = static_cast<rlim_t>(
                PagesInUse(limit.field) * static_cast<double>(sysconf(_SC_PAGESIZE)) + kRoom);
            if (setrlimit(limit.resource, &tight) != 0) _exit(4);
            char text[64];
            std::snprintf(text, sizeof text, "%.0f %.0f", unlimited, device.FreeSpace());
            Report(reportFd, text);
        });
        std::istringstream report(terminal.nextReport());
        double unlimited = 0, limited = 0;
        report >> unlimited >> limited;
        EXPECT_GT(unlimited, 2 * kRoom) << limit.limit;
        EXPECT_LE(limited, kRoom) << limit.limit;
        EXPECT_GT(limited, kRoom / 2) << limit.limit;
        terminal.finish();
    }
}

// ---- What the terminal is sent ---------------------------------------------------------------

void ReportEquipment(TerminalDevice& device, int reportFd) {
    Report(reportFd, std::to_string(device.EquipmentByte()));
}

TEST(TerminalScreen, NoColourOrATerminalWithoutColoursIsAMonochromeDisplay) {
    const struct {
        const char* term;
        const char* noColour;
        int equipment;
    } cases[] = {
        {"xterm-256color", nullptr, 0x20},
        {"xterm", nullptr, 0x20},
        {"linux", nullptr, 0x20},
        {"xterm-256color", "1", 0x30},
        {"linux", "yes", 0x30},
        {"xterm-256color", "", 0x20},  // set but empty: not asked for
        {"vt100", nullptr, 0x30},
        {"vt220", nullptr, 0x30},
    };
    for (const auto& c : cases) {
        OnPseudoTerminal terminal(c.term, ReportEquipment, c.noColour);
        EXPECT_EQ(terminal.nextReport(), std::to_string(c.equipment))
            << c.term << " with NO_COLOR " << (c.noColour ? c.noColour : "unset");
        terminal.finish();
    }
}

// A screen of every control byte, in bright yellow on blue, as a file or a key may put them
// into cells.
ScreenBuffer ControlBytesScreen() {
    ScreenBuffer screen;
    for (int byte = 0; byte < 32; ++byte) {
        screen.cells[4][10 + byte] = Cell{static_cast<unsigned char>(byte), 14, 1};
    }
    screen.cells[4][50] = Cell{127, 14, 1};
    screen.cells[4][51] = Cell{0x9b, 14, 1};  // the C1 control sequence introducer in Latin-1
    return screen;
}

void PresentControlBytes(TerminalDevice& device, int reportFd) {
    device.Present(ControlBytesScreen());
    Report(reportFd, "shown");
}

// The parameters of every SGR sequence sent that choose a colour, or all of them.
std::vector<int> SgrParameters(const std::string& output, bool coloursOnly = true) {
    std::vector<int> colours;
    static const std::regex sgr("\x1b\\[([0-9;]*)m");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), sgr);
         it != std::sregex_iterator(); ++it) {
        std::stringstream parameters((*it)[1].str());
        std::string parameter;
        while (std::getline(parameters, parameter, ';')) {
            int value = parameter.empty() ? 0 : std::stoi(parameter);
            if (!coloursOnly || (value >= 30 && value <= 49) || (value >= 90 && value <= 107)) {
                colours.push_back(value);
            }
        }
    }
    return colours;
}

TEST(TerminalScreen, EveryCellReachesTheTerminalAsItsGlyph) {
    OnPseudoTerminal terminal("xterm-256color", PresentControlBytes);
    EXPECT_EQ(terminal.nextReport(), "shown");
    const std::string& output = terminal.finish();
    for (const char* glyph : {"\u263a", "\u2022", "\u25d8", "\u25cb", "\u266a", "\u263c", "\u2190",
                              "\u25bc", "\u2302", "\u00a2"}) {
        EXPECT_NE(output.find(glyph), std::string::npos) << "no " << Shown(glyph);
    }
    // Neither a bell, a character set shift, a NUL nor a DEL: nothing that a terminal would
    // act on instead of showing it.
    for (char control : {'\x07', '\x0e', '\x0f', '\x00', '\x7f', '\x05', '\x18', '\x1a'}) {
        EXPECT_EQ(output.find(control), std::string::npos) << Shown(std::string(1, control));
    }
    EXPECT_EQ(output.find("\xc2\x9b"), std::string::npos);
    EXPECT_FALSE(SgrParameters(output).empty()) << "the colour terminal got no colours";
}

TEST(TerminalScreen, ATerminalWithoutColoursGetsNoColourSequences) {
    OnPseudoTerminal terminal("vt100", PresentControlBytes);
    EXPECT_EQ(terminal.nextReport(), "shown");
    const std::string& output = terminal.finish();
    EXPECT_TRUE(SgrParameters(output).empty()) << Shown(output);
    // Bright text stands out by weight instead.
    std::vector<int> all = SgrParameters(output, false);
    EXPECT_NE(std::find(all.begin(), all.end(), 1), all.end()) << Shown(output);
    EXPECT_NE(output.find("\u263a"), std::string::npos);
}

}  // namespace
