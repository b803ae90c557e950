// The key soak on the headless device. The run in ./test is short; tools/key-soak runs it long
// under the sanitizers. A failure names its seed; the same seed replays the same run:
//
//   TALLYRIG_SOAK_SEED=17 build-asan/tests/scenario_tests --gtest_filter='KeySoak.*'
#include <gtest/gtest.h>

#include "harness/key_soak.h"

namespace {

TEST(KeySoak, RandomKeysAcrossEveryScreen) {
    long keys = SoakSetting("TALLYRIG_SOAK_KEYS", 1500);
    for (long seed : SoakSeeds(12)) {
        Scenario s;
        SoakOneSeed(s, seed, keys);
        if (HasFailure()) break;
    }
}

}  // namespace
