#include "stations/station_sort.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "services/console_services.h"

namespace {

// A record with the first eight bytes of its call packed most significant first: comparing
// two of these numbers orders the calls by those bytes, so only calls that agree on all
// eight need their strings compared.
struct SortKey {
    std::uint64_t leading;
    size_t record;
};

std::uint64_t LeadingBytes(const std::string& call) {
    std::uint64_t leading = 0;
    for (size_t k = 0; k < 8; ++k) {
        unsigned char byte = k < call.size() ? static_cast<unsigned char>(call[k]) : 0;
        leading = leading << 8 | byte;
    }
    return leading;
}

// A radix sort on the leading bytes: one stable pass per byte, from the last to the first;
// a byte that all calls share needs no pass.
void SortByLeadingBytes(std::vector<SortKey>& keys) {
    std::vector<SortKey> sorted(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        size_t counts[256] = {};
        for (const SortKey& key : keys) ++counts[key.leading >> shift & 255];
        if (std::find(std::begin(counts), std::end(counts), keys.size()) != std::end(counts))
            continue;
        size_t place = 0;
        for (size_t& count : counts) place += std::exchange(count, place);
        for (const SortKey& key : keys) sorted[counts[key.leading >> shift & 255]++] = key;
        keys.swap(sorted);
    }
}

// The records' keys in call order, equal calls side by side.
std::vector<SortKey> KeysInCallOrder(const StationRecords& records) {
    std::vector<SortKey> keys;
    keys.reserve(records.size());
    for (size_t r = 1; r < records.size(); ++r) keys.push_back({LeadingBytes(records[r].call), r});
    SortByLeadingBytes(keys);
    for (auto run = keys.begin(); run != keys.end();) {
        auto end = std::find_if(run, keys.end(),
                                [run](const SortKey& key) { return key.leading != run->leading; });
        std::sort(run, end, [&records](const SortKey& a, const SortKey& b) {
            return records[a.record].call < records[b.record].call;
        });
        run = end;
    }
    return keys;
}

// A record with the rank of its call among the calls on file, equal calls sharing one:
// comparing ranks is comparing calls, only faster. Four bytes each are room for more
// records than memory holds.
struct RankedRecord {
    std::uint32_t rank;
    std::uint32_t record;
};

// The same passes as SortByCallWithGapPasses, on the ranks.
void SortWithGapPasses(std::vector<RankedRecord>& ranked) {
    const double count = static_cast<double>(ranked.size()) - 1;
    for (double gap = count / 2; gap > 0; gap = Int(gap / 2)) {
        // Only the first gap can hold a half; at the others i + gap needs no rounding.
        const bool whole = gap == Int(gap);
        const long last = static_cast<long>(Int(count - gap));
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (long i = 1; i <= last; ++i) {
                long j = whole ? i + static_cast<long>(gap)
                               : RoundHalfEven(static_cast<double>(i) + gap);
                if (ranked[i].rank > ranked[j].rank) {
                    std::swap(ranked[i], ranked[j]);
                    exchanged = true;
                }
            }
        }
    }
}

// Moves every record to its place, one cycle of the order at a time, without a second copy
// of the records in memory; a place done is marked 0.
void MoveIntoOrder(StationRecords& records, std::vector<size_t>& order) {
    for (size_t start = 1; start < order.size(); ++start) {
        if (order[start] == start || order[start] == 0) continue;
        StationRecord first = std::move(records[start]);
        size_t place = start;
        while (order[place] != start) {
            size_t from = order[place];
            records[place] = std::move(records[from]);
            order[place] = 0;
            place = from;
        }
        records[place] = std::move(first);
        order[place] = 0;
    }
}

}  // namespace

std::vector<size_t> CallOrder(const StationRecords& records) {
    std::vector<SortKey> keys = KeysInCallOrder(records);
    auto sameCall = [&records](const SortKey& a, const SortKey& b) {
        return a.leading == b.leading && records[a.record].call == records[b.record].call;
    };
    std::vector<size_t> order(1);
    order.reserve(records.size());
    // With no two calls equal there is only one ascending order, and from four records on
    // the passes find it too (three end before a gap of 1).
    if (keys.size() >= 4 && std::adjacent_find(keys.begin(), keys.end(), sameCall) == keys.end()) {
        for (const SortKey& key : keys) order.push_back(key.record);
        return order;
    }
    // Otherwise only the passes tell where they leave equal calls.
    std::vector<RankedRecord> ranked(records.size());
    std::uint32_t rank = 0;
    for (size_t k = 0; k < keys.size(); ++k) {
        if (k > 0 && !sameCall(keys[k - 1], keys[k])) ++rank;
        ranked[keys[k].record] = {rank, static_cast<std::uint32_t>(keys[k].record)};
    }
    SortWithGapPasses(ranked);
    for (size_t k = 1; k < ranked.size(); ++k) order.push_back(ranked[k].record);
    return order;
}

void SortByCall(StationRecords& records) {
    std::vector<size_t> order = CallOrder(records);
    MoveIntoOrder(records, order);
}

bool ShowTooFewToSort(size_t count) {
    if (count > 3) return false;
    if (count == 0) {
        Locate(12, 16);
        PrintText("THERE IS NO DATA IN THE NET-LOG.DAT FILE TO SORT!");
        NewLine();
    } else {
        Locate(12, 8);
        PrintText("YOU MUST HAVE MORE THAN");
        NewLine();
        Locate(13, 3);
        PrintText("THREE RECORDS TO PERFORM A SORT!");
        NewLine();
    }
    Delay(3);
    return true;
}

void SortByCallWithGapPasses(StationRecords& records) {
    const double count = static_cast<double>(records.size()) - 1;
    for (double gap = count / 2; gap > 0; gap = Int(gap / 2)) {
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (long i = 1; i <= count - gap; ++i) {
                long j = RoundHalfEven(static_cast<double>(i) + gap);
                // std::string compares bytes as unsigned, a prefix before the longer string.
                if (records[i].call > records[j].call) {
                    std::swap(records[i], records[j]);
                    exchanged = true;
                }
            }
        }
    }
}
