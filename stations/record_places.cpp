/*
 * Packs each 64-bit place into four or five bytes and unpacks it on reading. The width is fixed at
 * construction from the file size, and Set and operator[] must agree on where the kBeside flag
 * sits. When places are wide, low_ and highs_ run in step, so whatever adds, removes or reorders
 * entries treats both alike.
 */
#include "stations/record_places.h"

#include "services/console_services.h"
#include "services/large_pages.h"

namespace {

constexpr std::uint32_t kNarrowBeside = std::uint32_t{1} << 31;
constexpr std::uint8_t kWideBeside = 0x80;
// What a place of five bytes counts up to, its top bit being kBeside.
constexpr Place kWidest = Place{1} << 39;

// Four bytes count the places of a file of up to 2^31 bytes, its last byte at 2^31 - 1.
bool NeedsWidePlaces(std::size_t dataSize) { return dataSize > kNarrowBeside; }

}  // namespace

RecordPlaces::RecordPlaces(std::size_t dataSize) : wide_(NeedsWidePlaces(dataSize)) {
    if (dataSize > kWidest) RaiseError(kOutOfMemory);
}


Place RecordPlaces::operator[](std::size_t k) const {
    const std::uint32_t low = low_[k];
    // A narrow entry 0x80000005 reads back as kBeside | 5.
    if (!wide_) return low & kNarrowBeside ? kBeside | (low & ~kNarrowBeside) : low;
    const std::uint8_t high = highs_[k];
    const Place value = Place{static_cast<std::uint8_t>(high & ~kWideBeside)} << 32 | low;
    return high & kWideBeside ? kBeside | value : value;
}

void RecordPlaces::Set(std::size_t k, Place place) {
    const Place value = place & ~kBeside;
    const bool beside = (place & kBeside) != 0;
    // A value this large would spill into the bit that holds the flag.
    if (value >= (wide_ ? kWidest : kNarrowBeside)) RaiseError(kOutOfMemory);
    low_[k] = static_cast<std::uint32_t>(value) | (!wide_ && beside ? kNarrowBeside : 0);
    if (wide_) highs_[k] = static_cast<std::uint8_t>(value >> 32) | (beside ? kWideBeside : 0);
}

void RecordPlaces::Add(Place place) {
    low_.push_back(0);
    if (wide_) highs_.push_back(0);
    Set(low_.size() - 1, place);
}

void RecordPlaces::Add(const RecordPlaces& other) {
    // Entries are copied in packed form, so both objects must have the same width.
    low_.insert(low_.end(), other.low_.begin(), other.low_.end());
    highs_.insert(highs_.end(), other.highs_.begin(), other.highs_.end());
}

void RecordPlaces::Remove(std::size_t k) {
    low_.erase(low_.begin() + static_cast<std::ptrdiff_t>(k));
    if (wide_) highs_.erase(highs_.begin() + static_cast<std::ptrdiff_t>(k));
}

void RecordPlaces::Reorder(const std::vector<std::uint32_t>& order) {
    std::vector<std::uint32_t> low(low_.size());
    // Built in a new vector because old places are still being read: order {0, 3, 1, 2} puts old
    // places 2, 0, 1 at 0, 1, 2.
    for (std::size_t k = 1; k < order.size(); ++k) low[k - 1] = low_[order[k] - 1];
    if (wide_) {
        std::vector<std::uint8_t> highs(highs_.size());
        for (std::size_t k = 1; k < order.size(); ++k) highs[k - 1] = highs_[order[k] - 1];
        highs_ = std::move(highs);
    }
    low_ = std::move(low);
}

void RecordPlaces::Reserve(std::size_t count) {
    low_.reserve(count);
    if (wide_) highs_.reserve(count);
}

void RecordPlaces::UseLargePages() const {
    // Capacity, not size, covers room reserved but not yet filled; growth beyond it moves the
    // entries to memory this request did not cover.
    AskForLargePages(low_.data(), low_.capacity() * sizeof(std::uint32_t));
    AskForLargePages(highs_.data(), highs_.capacity());
}
