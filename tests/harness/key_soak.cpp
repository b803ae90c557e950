/*
 * Turns a seed into a run of the console: station file, settings, device faults and then a stream
 * of keys and waits, all drawn from one generator. The files and faults must be in place before
 * the program starts, since it is started only once. After that each step sends keys or moves the
 * clock, then checks the screen. An invalid screen or an exception ends the run as a test failure
 * that names the seed.
 */
#include "harness/key_soak.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "services/console_services.h"

namespace {

using Random = std::mt19937;

// Both ends can come up, so an index into n entries is drawn from 0 to n - 1.
int Pick(Random& random, int first, int last) {
    return std::uniform_int_distribution<int>(first, last)(random);
}

bool Chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }

// Every kind of key a terminal can deliver, each kind weighted so that the soak spends its
// keys on reaching screens rather than on beeps at the first one.
std::string RandomKey(Random& random);

std::string Alt(char letter) { return ExtendedKey(AltScanCode(letter)); }

// Now and then a few keys that lead from an empty call field into a command's inner screens,
// which single random keys seldom reach; random keys take it from there.
std::vector<std::string> RandomKeys(Random& random) {
    static const std::vector<std::vector<std::string>> kOpenings = {
        {Alt('N'), "A"},    {Alt('N'), "E"}, {Alt('N'), "D"},
        {Alt('V'), "A"},    {Alt('V'), "C"}, {Alt('V'), "N"},
        {Alt('D'), "C"},    {Alt('D'), "T"}, {Alt('E')},
        {Alt('X')},         {Alt('F')},      {Alt('C')},
        {Alt('L')},         {Alt('T')},      {ExtendedKey(kF1)},
        {ExtendedKey(kF2)}, {Alt('P')},      {"Q", "Q", "1", "A", "B", kEnter, kEnter},
    };
    // Most steps are one random key; about 3 in 100 are an opening, which with its four backspaces
    // can be as long as 11 keys.
    if (!Chance(random, 0.03)) return {RandomKey(random)};
    std::vector<std::string> keys(4, kBackspace);  // an empty call field first
    const auto& opening = kOpenings[Pick(random, 0, static_cast<int>(kOpenings.size()) - 1)];
    keys.insert(keys.end(), opening.begin(), opening.end());
    return keys;
}

std::string RandomKey(Random& random) {
    static const std::string kCallKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
    static const std::string kOtherPrintable =
        "abcdefghijklmnopqrstuvwxyz !\"#$%&'()*+,-.:;<=>?@[\\]^_`{|}~";
    static const int kMoveKeys[] = {kHome, kUp,   kPgUp,   kLeft,   kRight,   kEnd,
                                    kDown, kPgDn, kInsert, kDelete, kShiftTab};
    // Each bound below is a running total in percent, so a kind's share is its bound less the one
    // before: 24 for call characters, 30 - 24 = 6 for other printable ones, 12 for Enter. To
    // change one share, shift every later bound too; the last return takes what is left, 97 to 99.
    int kind = Pick(random, 0, 99);
    if (kind < 24) return std::string(1, kCallKeys[Pick(random, 0, Len(kCallKeys) - 1)]);
    if (kind < 30)
        return std::string(1, kOtherPrintable[Pick(random, 0, Len(kOtherPrintable) - 1)]);
    // The string has 18 characters, hence 0 to 17; Y and N stand in it twice and come up twice as
    // often as the others.
    if (kind < 40) return std::string(1, "YNYNCEBSMQADRTV123"[Pick(random, 0, 17)]);  // answers
    if (kind < 52) return kEnter;
    if (kind < 56) return kBackspace;
    if (kind < 60) return kEscape;
    if (kind < 72) return ExtendedKey(AltScanCode(static_cast<char>('A' + Pick(random, 0, 25))));
    // Alt with a digit, "-" or "=".
    if (kind < 73) return ExtendedKey(Pick(random, AltScanCode('1'), kAltEquals));
    if (kind < 79) {
        int f = Pick(random, 1, 12);  // F1 to F12
        // F11 and F12 are numbered from their own base: f = 3 gives kF1 + 2, f = 12 gives kF11 +
        // 1.
        return ExtendedKey(f <= 10 ? kF1 + f - 1 : kF11 + f - 11);
    }
    if (kind < 80) return ExtendedKey(Pick(random, kShiftF1, kShiftF1 + 9));  // Shift-F1-F10
    if (kind < 87) return ExtendedKey(kMoveKeys[Pick(random, 0, 10)]);
    if (kind < 92) {
        // Control bytes; the terminal delivers Ctrl-@ as an extended key, never a lone NUL.
        int code = Pick(random, 0, 31);
        return code == 0 ? ExtendedKey(kCtrlAt) : std::string(1, static_cast<char>(code));
    }
    if (kind < 96) return std::string(1, static_cast<char>(Pick(random, 127, 255)));
    if (kind < 97)
        return std::vector<std::string>{ExtendedKey(kAltQ), ExtendedKey(kAltW),
                                        "\x11"}[Pick(random, 0, 2)];  // the quit keys
    return ExtendedKey(Pick(random, 1, 255));                         // any scan code at all
}

// Station records as an operator's file may have them: ordinary ones, and names and towns
// holding escape sequences, control bytes, quotes and the upper half of code page 437.
std::string RandomStationFile(Random& random) {
    // The "\x9b" literal is split because a hex escape would take the digits 3 and 1 after it as
    // its own. The entry with a NUL inside needs its length, 5, or it would end at the NUL.
    static const std::vector<std::string> kHostile = {
        "\x1b]0;PWNED\x07",
        "\x1b[2J\x1b[31m",
        "\x9b"
        "31m",
        "\x07\x08\x0b\x0c",
        "\x1b",
        "\"QUOTED, FIELD\"",
        " LEADING",
        "\x82\x84\x94\xdb\xff",
        std::string("NUL\0X", 5),
        "\x7f\x0e\x0f\x1c",
    };
    std::string bytes;
    // One file in four is nearly or wholly empty, with 0 to 4 records; the others have 4 to 40.
    int records = Pick(random, 0, 3) == 0 ? Pick(random, 0, 4) : Pick(random, 4, 40);
    for (int n = 0; n < records; ++n) {
        // Q, a letter from A to D, a digit and one letter repeated up to three times, such as
        // QB7KK. So small a range lets calls share beginnings or repeat.
        std::string call =
            "Q" + std::string(1, static_cast<char>('A' + Pick(random, 0, 3))) +
            std::to_string(Pick(random, 0, 9)) +
            std::string(Pick(random, 1, 3), static_cast<char>('A' + Pick(random, 0, 25)));
        auto field = [&](const char* plain) {
            // Three fields in ten are hostile; a plain one carries the record's number, such as
            // TOWN7. The text goes into the line as it is, so a comma or quote in it also tests
            // how the line is split.
            return Chance(random, 0.3)
                       ? kHostile[Pick(random, 0, static_cast<int>(kHostile.size()) - 1)]
                       : std::string(plain) + std::to_string(n);
        };
        bytes += call + "," + field("NAME") + "," + field("TOWN") + "\r\n";
    }
    return bytes;
}

std::string RandomConfiguration(Random& random) {
    auto number = [](int n) { return " " + std::to_string(n) + " \r\n"; };
    return number(Chance(random, 0.8) ? 1 : 0) + number(Pick(random, 1, 3)) +
           number(Pick(random, 0, 1)) + number(Pick(random, 0, 1)) + number(Pick(random, 0, 1));
}

// The screen the program shows is a text screen whatever it was told to draw.
void ExpectValidScreen(const ScreenBuffer& screen, long seed, long keyNumber) {
    // ASSERT_TRUE returns from this function only; the caller has to look for the fatal failure
    // itself.
    for (const auto& row : screen.cells)
        for (const Cell& cell : row)
            ASSERT_TRUE(cell.fg <= 31 && cell.bg <= 7)
                << "seed " << seed << ", key " << keyNumber << ": colours " << int(cell.fg)
                << " on " << int(cell.bg);
    ASSERT_TRUE(screen.cursorRow >= 1 && screen.cursorRow <= kRows && screen.cursorColumn >= 1 &&
                screen.cursorColumn <= kColumns)
        << "seed " << seed << ", key " << keyNumber;
}

}  // namespace

long SoakSetting(const char* name, long fallback) {
    // An empty variable counts as not set. Text that does not start with a number reads as 0, not
    // as the fallback.
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

std::vector<long> SoakSeeds(long fallbackCount) {
    // A single seed overrides both the first seed and the count.
    if (const char* only = std::getenv("TALLYRIG_SOAK_SEED"); only != nullptr && *only != '\0')
        return {std::strtol(only, nullptr, 10)};
    long first = SoakSetting("TALLYRIG_SOAK_FIRST", 1);
    std::vector<long> seeds;
    for (long n = 0; n < SoakSetting("TALLYRIG_SOAK_SEEDS", fallbackCount); ++n)
        seeds.push_back(first + n);
    return seeds;
}

void SoakOneSeed(Scenario& s, long seed, long keys) {
    std::fprintf(stderr, "key soak: seed %ld, %ld keys (TALLYRIG_SOAK_SEED=%ld replays it)\n", seed,
                 keys, seed);
    Random random(static_cast<Random::result_type>(seed));
    // The order of the draws from here on is part of what a seed means: one draw added, removed or
    // moved changes everything after it, and a seed noted from an earlier failure no longer
    // replays that run.
    s.writeFile("NET-LOG.DAT", RandomStationFile(random));
    if (Chance(random, 0.85)) s.writeFile("NET.CFG", RandomConfiguration(random));
    if (Chance(random, 0.15)) s.device.equipmentByte = 0x30;  // monochrome
    if (Chance(random, 0.1)) s.device.freeSpace = Pick(random, 400, 1200);
    if (Chance(random, 0.3))
        s.device.printer.FailAt(Pick(random, 1, 20),
                                Pick(random, 0, 2) == 0 ? kPrinterTimeOut : kOutOfPaper,
                                Pick(random, 1, 3));
    if (Chance(random, 0.2))
        InjectWriteFailure(Pick(random, 0, 400), Chance(random, 0.5) ? ENOSPC : EACCES);

    long starts = 0;
    try {
        s.startAtTitle();
        ++starts;
        for (long n = 1; n <= keys; ++n) {
            // Started again with startAtTitle, not start, so the directory's files stay as the
            // last run left them and the title screen gets random keys too.
            if (s.ended()) {
                s.startAtTitle();
                ++starts;
            }
            if (Chance(random, 0.04)) {
                s.wait(Pick(random, 1, 6));
            } else {
                for (const std::string& key : RandomKeys(random)) {
                    // A key within an opening may end the program, and Scenario::key reports a
                    // failure for a key sent after that.
                    if (s.ended()) break;
                    s.key(key);
                }
            }
            ExpectValidScreen(Screen(), seed, n);
            if (::testing::Test::HasFatalFailure()) break;
        }
    } catch (...) {
        ADD_FAILURE() << "seed " << seed << ": the program failed with an exception";
    }
    // Placed after the catch so that it also runs when the program threw. The failure is set by a
    // free function, not on s, and could otherwise last into the next seed's run.
    InjectWriteFailure(-1, 0);
    EXPECT_GE(starts, 1);
}
