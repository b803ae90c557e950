// Memory that the programs fill in one go, such as a long station file's bytes.
#pragma once

#include <cstddef>

// Asks for the memory from data, size bytes long, to be kept in the system's large pages
// (2 MB) where it has them. Fresh memory costs a page fault for every page it is filled
// through, and a large page stands for 512 small ones. Only advice: the memory is the same
// memory without it. Less than one large page is left as it is.
void AskForLargePages(const void* data, std::size_t size);
// The size of a large page on the machines that have them.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
