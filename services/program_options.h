// The command line of both programs: they take no arguments of their own, only --help and
// --version, answered on standard output before the terminal is touched.
#pragma once

// Answers --help (with helpText) or --version and returns the exit status the program ends
// with; an unknown argument gets a one-line error on standard error and 2. Returns -1 when
// there is no argument, so the program runs.
int AnswerCommandLine(int argc, char** argv, const char* program, const char* helpText);
