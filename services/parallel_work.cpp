#include "services/parallel_work.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

size_t ThreadsFor(size_t count, size_t parts, size_t perThread) {
    return std::max(std::min({size_t{std::thread::hardware_concurrency()}, size_t{8}, parts,
                              count / perThread + 1}),
                    size_t{1});
}

void RunInParallel(size_t parts, const std::function<void(size_t part)>& work) {
    std::exception_ptr failure;
    std::mutex failureLock;
    auto run = [&](size_t part) {
        try {
            work(part);
        } catch (...) {
            std::lock_guard<std::mutex> hold(failureLock);
            if (!failure) failure = std::current_exception();
        }
    };
    // Room for both lists first: a thread already started must be joined, so nothing may
    // fail between its start and the joins but the start of another.
    std::vector<std::thread> helpers;
    std::vector<size_t> leftOver;
    helpers.reserve(parts);
    leftOver.reserve(parts);
    for (size_t part = 1; part < parts; ++part) {
        try {
            helpers.emplace_back(run, part);
        } catch (const std::system_error&) {
            leftOver.push_back(part);
        } catch (const std::bad_alloc&) {
            // No memory for a thread's state or its stack: the caller does the part.
            leftOver.push_back(part);
        }
    }
    run(0);
    for (size_t part : leftOver) run(part);
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
}
