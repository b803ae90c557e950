// The command line of both programs: they take no arguments of their own, only --help and
// --version, answered on standard output before the terminal is touched.
#pragma once

#include <string>

// Answers --help (with helpText) or --version and returns the exit status the program ends
// with; an unknown argument gets a one-line error on standard error and 2. Returns -1 when
// there is no argument, so the program runs.
int AnswerCommandLine(int argc, char** argv, const char* program, const char* helpText);

// Takes the lock of the named file for the run (LockFile). When another program holds it,
// says so on standard error, naming the file and what this program leaves undone, and
// returns false; the program then ends with status 1, before the terminal is touched.
bool ClaimFile(const char* program, const std::string& name, const char* undone);
