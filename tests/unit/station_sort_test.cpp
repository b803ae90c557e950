// The call order of the station file: the gap passes as the method states them, and the
// faster forms the programs use, which must put every record, equal calls included, exactly
// where the passes do.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "stations/station_sort.h"

namespace {

// Each record's name tells where it stood, so a test sees equal calls change places.
StationRecords RecordsOf(const std::vector<std::string>& calls) {
    StationRecords records(1);
    for (size_t k = 0; k < calls.size(); ++k)
        records.push_back({calls[k], std::to_string(k + 1), "QTH" + std::to_string(k + 1)});
    return records;
}

std::vector<std::string> CallsOf(const StationRecords& records) {
    std::vector<std::string> calls;
    for (size_t r = 1; r < records.size(); ++r) calls.push_back(records[r].call);
    return calls;
}

std::vector<std::string> NamesOf(const StationRecords& records) {
    std::vector<std::string> names;
    for (size_t r = 1; r < records.size(); ++r) names.push_back(records[r].name);
    return names;
}

void SortInCallOrder(StationRecords& records) {
    std::vector<std::uint32_t> order = CallOrder(records);
    StationRecords sorted(1);
    for (size_t k = 1; k < order.size(); ++k) sorted.push_back(records[order[k]]);
    records = sorted;
}

const struct {
    const char* name;
    void (*sort)(StationRecords&);
} kSorts[] = {
    {"gap passes", SortByCallWithGapPasses},
    {"SortByCall", SortByCall},
    {"CallOrder", SortInCallOrder},
};

TEST(CallOrder, BytesInOrderAPrefixFirst) {
    using Calls = std::vector<std::string>;
    const struct {
        Calls given, sorted;
    } cases[] = {
        {{"QQ2B", "QQ1A", "QQ2A", "QA9Z"}, {"QA9Z", "QQ1A", "QQ2A", "QQ2B"}},
        {{"QQ1ABC", "QQ1AB", "QQ1", "QQ1ABCD"}, {"QQ1", "QQ1AB", "QQ1ABC", "QQ1ABCD"}},
        // "/" before the digits, the digits before the letters.
        {{"QQA", "QQ9", "QQ/", "QQ0"}, {"QQ/", "QQ0", "QQ9", "QQA"}},
        // Bytes above 127 after the letters, as unsigned bytes.
        {{"\x82X", "ZZ", "\xff", "A", "\x80"}, {"A", "ZZ", "\x80", "\x82X", "\xff"}},
        {{"QQ1", "", "A", "B"}, {"", "A", "B", "QQ1"}},
        // Calls alike in their first eight bytes, and a zero byte after a prefix.
        {{"QQ1ABCDEFGH2", "QQ1ABCDEFGH1", "QQ1ABCDE", std::string("QQ1ABCDE\0", 9)},
         {"QQ1ABCDE", std::string("QQ1ABCDE\0", 9), "QQ1ABCDEFGH1", "QQ1ABCDEFGH2"}},
        {{std::string("AB\0", 3), "AB", "A", "B"}, {"A", "AB", std::string("AB\0", 3), "B"}},
    };
    for (const auto& c : cases) {
        for (const auto& sort : kSorts) {
            StationRecords records = RecordsOf(c.given);
            sort.sort(records);
            EXPECT_EQ(CallsOf(records), c.sorted) << sort.name;
            // Name and QTH travel with their call.
            for (size_t r = 1; r < records.size(); ++r) {
                size_t from = std::stoul(records[r].name);
                EXPECT_EQ(records[r].call, c.given[from - 1]) << sort.name;
                EXPECT_EQ(records[r].qth, "QTH" + records[r].name) << sort.name;
            }
        }
    }
}

TEST(CallOrder, EqualCallsEndWhereTheGapPassesLeaveThem) {
    const struct {
        std::vector<std::string> calls;
        std::vector<std::string> names;
    } cases[] = {
        // Five records: the first gap is 2.5, so the first pass compares record 1 with
        // record 4 (3.5 rounds to 4) and record 2 with record 4 (4.5 rounds to 4), and
        // exchanges 1 and 4. At gap 1 the passes exchange 2 with 3, 4 with 5, then 3 with 4.
        // A stable sort would give 3 4 5 1 2.
        {{"C", "C", "A", "A", "B"}, {"4", "3", "5", "2", "1"}},
        // Records in order: nothing is ever exchanged, equal calls included.
        {{"A", "B", "B", "B", "C"}, {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        for (const auto& sort : kSorts) {
            StationRecords records = RecordsOf(c.calls);
            sort.sort(records);
            EXPECT_EQ(NamesOf(records), c.names) << sort.name;
        }
    }
}

// ---- The faster forms against the gap passes on many generated files ---------------------

std::string RealisticCall(std::mt19937& random) {
    auto letter = [&] { return static_cast<char>('A' + random() % 26); };
    std::string call(1, letter());
    if (random() % 2) call += letter();
    call += static_cast<char>('0' + random() % 10);
    for (unsigned n = 1 + random() % 3; n > 0; --n) call += letter();
    if (random() % 10 == 0) call += "/M";
    return call;
}

std::string CallFrom(std::mt19937& random, const std::string& alphabet, size_t shortest,
                     size_t longest) {
    std::string call;
    for (size_t n = shortest + random() % (longest - shortest + 1); n > 0; --n)
        call += alphabet[random() % alphabet.size()];
    return call;
}

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(CallOrder, FasterFormsMatchTheGapPassesOnGeneratedFiles) {
    const std::string allBytes = AllBytes();
    const struct {
        const char* name;
        std::function<std::string(std::mt19937&)> call;
    } shapes[] = {
        {"realistic", RealisticCall},
        {"two letters, empty calls and prefixes", [](auto& r) { return CallFrom(r, "AB", 0, 3); }},
        {"long calls alike in eight bytes",
         [](auto& r) { return "QQ1ABCDE" + CallFrom(r, "/0A", 0, 6); }},
        {"any byte", [&](auto& r) { return CallFrom(r, allBytes, 0, 10); }},
        {"prefixes of one call",
         [](auto& r) { return std::string("QQ1ABCDEFGHIJ").substr(0, r() % 14); }},
    };
    // Small counts, odd and even ones (an odd count starts with a gap that holds a half),
    // and counts whose halving gaps are often odd, so that few classes of one gap lie inside
    // a class of the gap before.
    const size_t sizes[] = {0,  1,  2,  3,  4,   5,   6,   7,    8,    9,    10,  12,
                            16, 31, 61, 62, 100, 123, 257, 1000, 1953, 2500, 3907};
    enum class Arrangement { random, sorted, reversed, sortedWithNewAtTheEnd };
    int withEqualCalls = 0, withDistinctCalls = 0;
    std::mt19937 random(2026);
    for (const auto& shape : shapes) {
        for (bool distinct : {true, false}) {
            for (size_t size : sizes) {
                std::vector<std::string> calls;
                std::set<std::string> seen;
                for (int tries = 0; calls.size() < size && tries < 100000; ++tries) {
                    std::string call = shape.call(random);
                    if (!distinct || seen.insert(call).second) calls.push_back(call);
                }
                for (auto arrangement :
                     {Arrangement::random, Arrangement::sorted, Arrangement::reversed,
                      Arrangement::sortedWithNewAtTheEnd}) {
                    std::vector<std::string> given = calls;
                    if (arrangement != Arrangement::random) {
                        auto end = arrangement == Arrangement::sortedWithNewAtTheEnd
                                       ? given.end() - static_cast<long>(given.size() / 10)
                                       : given.end();
                        std::stable_sort(given.begin(), end);
                        if (arrangement == Arrangement::reversed) std::reverse(given.begin(), end);
                    }
                    std::set<std::string> unique(given.begin(), given.end());
                    (unique.size() < given.size() ? withEqualCalls : withDistinctCalls)++;

                    StationRecords expected = RecordsOf(given);
                    SortByCallWithGapPasses(expected);
                    for (const auto& sort : kSorts) {
                        StationRecords records = RecordsOf(given);
                        sort.sort(records);
                        ASSERT_EQ(records, expected)
                            << sort.name << ", " << shape.name << ", " << given.size()
                            << " records, arrangement " << static_cast<int>(arrangement);
                    }
                }
            }
        }
    }
    // Both ways through the faster sort were taken.
    EXPECT_GT(withEqualCalls, 100);
    EXPECT_GT(withDistinctCalls, 100);
}

// A file large enough that the faster forms share their work among processors.
TEST(CallOrder, FasterFormsMatchTheGapPassesOnALargeFile) {
    std::mt19937 random(11);
    std::vector<std::string> calls;
    while (calls.size() < 140001) {
        std::string call = random() % 8 == 0
                               ? "QQ1ABCD" + CallFrom(random, std::string("\0AZ", 3), 0, 3)
                               : RealisticCall(random);
        // Three in ten stand more than once.
        for (unsigned copies = random() % 10 < 3 ? 2 + random() % 2 : 1; copies > 0; --copies)
            calls.push_back(call);
    }
    std::shuffle(calls.begin(), calls.end(), random);
    StationRecords expected = RecordsOf(calls);
    SortByCallWithGapPasses(expected);
    StationRecords records = RecordsOf(calls);
    SortInCallOrder(records);
    EXPECT_TRUE(records == expected);
}

}  // namespace
