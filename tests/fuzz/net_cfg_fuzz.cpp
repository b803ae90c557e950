// The NET.CFG reader on any file: the console starts with settings it can use, and the
// settings saved from them read back the same.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/configuration.h"
#include "net/settings.h"
#include "services/console_services.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

struct Settings {
    int configured, colourChoice, useClock, printLogSheet, sortOnQuit;
    bool operator==(const Settings&) const = default;
};

Settings Loaded() {
    ResetSettings();
    LoadConfiguration();
    return {configured, colourChoice, useClock, printLogSheet, sortOnQuit};
}

}  // namespace

// The files go to a directory of their own, in memory where the machine has one, so that
// saving the settings costs no disk flush.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::path base =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tallyrig-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::filesystem::current_path(pattern);
    static std::string directory = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::ofstream("NET.CFG", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    const Settings read = Loaded();
    Require(read.configured == 0 || read.configured == 1);
    Require(read.colourChoice >= 0 && read.colourChoice <= 3);
    for (int value : {read.useClock, read.printLogSheet, read.sortOnQuit})
        Require(value == 0 || value == 1);
    SaveConfiguration();
    Require(Loaded() == read);
    return 0;
}
