// The places of the station store's records, in files of every length up to past 2^32
// bytes without a file of that length: a place is a number, and the file's size only says
// how wide its places are kept.
#include <gtest/gtest.h>

#include <vector>

#include "harness/scenario.h"
#include "services/console_services.h"
#include "stations/record_places.h"

namespace {

constexpr size_t kGiB = size_t{1} << 30;

struct LongFile {
    const char* what;
    size_t size;
};

const LongFile kFiles[] = {
    {"a short file", 100},
    {"one byte short of 2 GiB", 2 * kGiB - 1},
    {"2 GiB", 2 * kGiB},
    {"just past 2^31 bytes", 2 * kGiB + 23},
    {"just past 2^32 bytes", 4 * kGiB + 23},
    {"a file of 300 GiB", 300 * kGiB},
};

// The start and the last byte of the file, each side of every power of two within it, and
// records kept beside from the first to the furthest its places count.
std::vector<Place> PlacesIn(const LongFile& file) {
    std::vector<Place> places = {0, file.size - 1, kBeside | 0, kBeside | 7};
    for (int bit = 8; bit < 40 && (Place{1} << bit) < file.size; ++bit) {
        places.push_back((Place{1} << bit) - 1);
        places.push_back(Place{1} << bit);
        places.push_back(kBeside | (Place{1} << bit));
    }
    places.push_back(kBeside | (file.size - 1));
    return places;
}

TEST(RecordPlaces, EveryPlaceInAFileOfAnyLengthReadsBackAsItself) {
    for (const LongFile& file : kFiles) {
        const std::vector<Place> places = PlacesIn(file);
        const size_t n = places.size();
        RecordPlaces at(file.size);
        for (Place place : places) at.Add(place);
        ASSERT_EQ(at.Count(), n) << file.what;
        for (size_t k = 0; k < n; ++k) EXPECT_EQ(at[k], places[k]) << file.what << ", place " << k;

        // Put in reverse order, as a sort would, by record numbers from 1.
        std::vector<std::uint32_t> reverse(n + 1);
        for (size_t k = 1; k <= n; ++k) reverse[k] = static_cast<std::uint32_t>(n + 1 - k);
        at.Reorder(reverse);
        for (size_t k = 0; k < n; ++k)
            EXPECT_EQ(at[k], places[n - 1 - k]) << file.what << ", reordered place " << k;

        // The last one changed and the first removed, then the places of a second stretch.
        at.Set(n - 1, kBeside | 3);
        at.Remove(0);
        RecordPlaces more(file.size);
        for (Place place : places) more.Add(place);
        at.Add(more);
        ASSERT_EQ(at.Count(), 2 * n - 1) << file.what;
        for (size_t k = 0; k + 2 < n; ++k)
            EXPECT_EQ(at[k], places[n - 2 - k]) << file.what << ", place " << k << " after";
        EXPECT_EQ(at[n - 2], kBeside | 3) << file.what;
        for (size_t k = 0; k < n; ++k)
            EXPECT_EQ(at[n - 1 + k], places[k]) << file.what << ", added place " << k;
    }
}

TEST(RecordPlaces, APlacePastWhatThePlacesCountIsOutOfMemory) {
    RecordPlaces shortFile(100);
    EXPECT_EQ(ErrorCodeOf([&] { shortFile.Add(kBeside | (Place{1} << 31)); }), kOutOfMemory);
    RecordPlaces longFile(4 * kGiB);
    EXPECT_EQ(ErrorCodeOf([&] { longFile.Add(kBeside | (Place{1} << 39)); }), kOutOfMemory);
    EXPECT_EQ(ErrorCodeOf([] { RecordPlaces tooLong(size_t{600} * kGiB); }), kOutOfMemory);
}

}  // namespace
