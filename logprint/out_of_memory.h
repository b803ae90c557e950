// The stop the console makes when string space runs out: the counts on screen, on paper the
// check-ins so far when the operator wants them, and the end of the program.
#pragma once

[[noreturn]] void OutOfMemoryStop();
