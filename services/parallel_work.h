// Work on a large file shared among the processors.
#pragma once

#include <cstddef>
#include <functional>

// How many processors to share work on count items among, when it falls into at most
// parts independent parts and a thread is worth starting for every perThread items: a
// small file is done at once on one. The items are records unless told otherwise.
size_t ThreadsFor(size_t count, size_t parts, size_t perThread = size_t{1} << 16);

// Runs work(0) to work(parts - 1) at once, each on a thread of its own but the first, which
// runs on the caller's. An exception thrown in any of them is thrown here once all have
// ended; a thread that cannot be started leaves its part to the caller.
void RunInParallel(size_t parts, const std::function<void(size_t part)>& work);
