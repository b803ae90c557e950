// The key soak through the terminal emulator: the same seeded runs as the headless soak, with
// the screen shown by the real terminal device of each common type compared, cell by cell,
// with the buffer after every update. The run in ./test is short; a failure names its seed
// and terminal type, and the same seed replays the same run:
//
//   TALLYRIG_SOAK_SEED=17 build/tests/emulator_tests --gtest_filter='*EmulatorSoak*/xterm*'
//
// TALLYRIG_SOAK_SEEDS, TALLYRIG_SOAK_FIRST and TALLYRIG_SOAK_KEYS set a longer run;
// tools/key-soak --terminals runs one under every terminal type at once.
#include <gtest/gtest.h>

#include <string>

#include "emulator/mirrored_device.h"
#include "harness/key_soak.h"

namespace {

class EmulatorSoak : public testing::TestWithParam<TerminalType> {};

TEST_P(EmulatorSoak, TheTerminalShowsWhatTheKeysDrew) {
    long keys = SoakSetting("TALLYRIG_SOAK_KEYS", 1500);
    for (long seed : SoakSeeds(4)) {
        EmulatorScenario s(GetParam());
        s.mirror.context = "seed " + std::to_string(seed);
        SoakOneSeed(s, seed, keys);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(, EmulatorSoak, testing::ValuesIn(kTerminalTypes), TerminalTypeName);

}  // namespace
