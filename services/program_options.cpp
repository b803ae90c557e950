/*
 * Settles the arguments and the hold on a file while the standard streams are still plain text.
 * Neither function exits: the result tells the caller whether to go on or end.
 */
#include "services/program_options.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "services/console_services.h"

int AnswerCommandLine(int argc, char** argv, const char* program, const char* helpText) {
    if (argc < 2) return -1;
    bool help = false, version = false;
    // Every argument is checked before anything is answered, so "--help --bad" prints only the
    // error and gives 2. With both options given, help wins.
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version" || argument == "-V") {
            version = true;
        } else {
            std::fprintf(stderr, "%s: unknown argument '%s' (try '%s --help')\n", program, argv[i],
                         program);
            return 2;
        }
    }
    if (help) {
        std::printf("%s", helpText);
    } else if (version) {
        std::printf("%s %s\n", program, TALLYRIG_VERSION);
    }
    // A reply that never arrived (a full disk, a closed pipe) must not look like success.
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write to standard output\n", program);
        return 1;
    }
    return 0;
}

bool ClaimFile(const char* program, const std::string& name, const char* undone) {
    if (LockFile(name)) return true;
    // Joining an absolute name to the current directory yields that name alone, so either kind is
    // shown as a full path.
    std::fprintf(stderr, "%s: %s is in use by another tallyrig or logsort; %s\n", program,
                 (std::filesystem::current_path() / name).c_str(), undone);
    return false;
}
