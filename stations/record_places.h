// Where the station store finds each of its records: a place in the station file's bytes
// as read, or a record kept beside them. The compact store keeps one for every record, so
// that a record read from the file costs little more than its bytes and its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A record's place: where its line starts in the file's bytes, or, with kBeside, which of
// the records kept beside them it is.
using Place = std::uint64_t;
constexpr Place kBeside = Place{1} << 63;

// Four bytes a place in a file of up to 2 GiB; one more for each in a longer file, whose
// places four bytes cannot count (up to 512 GiB, more than any memory holds the file in). A
// place past what the places can count raises error 7.
class RecordPlaces {
public:
    RecordPlaces() = default;
    // Places in a file of dataSize bytes.
    explicit RecordPlaces(std::size_t dataSize);

    std::size_t Count() const { return low_.size(); }
    Place operator[](std::size_t k) const;
    void Set(std::size_t k, Place place);
    void Add(Place place);
    // Those of other, which are places in a file of the same size, after these.
    void Add(const RecordPlaces& other);
    // The places after k move up by one, keeping their order.
    void Remove(std::size_t k);
    // Place k becomes the one that was place order[k + 1] - 1: the store's record numbers,
    // which count from 1, in their new order (element 0 is not used).
    void Reorder(const std::vector<std::uint32_t>& order);
    // Room for count places made at once.
    void Reserve(std::size_t count);
    // Asks for the room made to be kept in the system's large pages (AskForLargePages).
    void UseLargePages() const;

private:
    // The low 32 bits of each place; in a long file the rest of it in highs_, where the
    // top bit stands for kBeside; in a shorter one the top bit of its own does.
    std::vector<std::uint32_t> low_;
    std::vector<std::uint8_t> highs_;
    bool wide_ = false;
};
