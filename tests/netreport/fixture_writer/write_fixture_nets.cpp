// Writes the journals of the fixture nets, as the console left them, into the directory that
// NETREPORT_FIXTURE_DIR names: NETS/ with the three nets that ended. The tests that read the
// reports with other programs' readers start from them.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "netreport/fixture_nets.h"

TEST(FixtureNets, WrittenForOtherReaders) {
    const char* target = std::getenv("NETREPORT_FIXTURE_DIR");
    if (target == nullptr) GTEST_SKIP() << "NETREPORT_FIXTURE_DIR names no directory";
    Scenario s;
    RunFirstFixtureNet(s);
    RunSecondFixtureNet(s);
    RunThirdFixtureNet(s);
    const std::string nets = std::string(target) + "/NETS";
    std::filesystem::remove_all(nets);
    std::filesystem::create_directories(target);
    std::filesystem::copy(s.directory + "/NETS", nets, std::filesystem::copy_options::recursive);
}
