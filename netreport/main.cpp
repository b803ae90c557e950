/*
 * Hands the arguments after the program name to RunNetReport, returning its result.
 */
#include <vector>

#include "netreport/netreport.h"
#include "services/system_clock.h"

int main(int argc, char** argv) {
    SystemClock clock;
    return RunNetReport(std::vector<std::string>(argv + 1, argv + argc), clock);
}
