#include "stations/station_sort.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>

#include "services/console_services.h"
#include "services/parallel_work.h"

namespace {

// A record with the first seven bytes of its call packed most significant first and the
// call's length, up to 8, in the lowest byte. Calls compare as these numbers do, except
// two that agree in seven bytes and are both eight or more long: only those need their
// strings compared. Two shorter calls are equal exactly when their numbers are (a zero byte
// is told from the end of a call by the length). Twelve bytes, so that a file of a million
// records needs no more than a dozen megabytes of keys.
struct __attribute__((packed)) SortKey {
    std::uint64_t leading;
    std::uint32_t record;
};

std::uint64_t LeadingBytes(std::string_view call) {
    std::uint64_t leading = 0;
    for (size_t k = 0; k < 7; ++k) {
        unsigned char byte = k < call.size() ? static_cast<unsigned char>(call[k]) : 0;
        leading = leading << 8 | byte;
    }
    return leading << 8 | std::min(call.size(), size_t{8});
}

bool NeedsWholeCalls(std::uint64_t leading) { return (leading & 255) == 8; }

int FirstByte(const SortKey& key) { return static_cast<int>(key.leading >> 56); }

// Sorts keys whose calls all begin with the same byte.
void SortKeysOfOneByte(SortKey* first, SortKey* last, const CallOfRecord& callOf) {
    std::sort(first, last,
              [](const SortKey& a, const SortKey& b) { return a.leading < b.leading; });
    for (SortKey* run = first; run != last;) {
        const std::uint64_t leading = run->leading;
        SortKey* end = std::find_if(
            run, last, [leading](const SortKey& key) { return key.leading != leading; });
        if (end - run > 1 && NeedsWholeCalls(leading)) {
            std::sort(run, end, [&callOf](const SortKey& a, const SortKey& b) {
                return callOf(a.record) < callOf(b.record);
            });
        }
        run = end;
    }
}

// The records' keys in call order, equal calls side by side. The keys are first put in
// groups by the first byte of their call, in place, and the groups are then sorted on
// several processors at once.
std::vector<SortKey> KeysInCallOrder(size_t count, const CallOfRecord& callOf) {
    std::vector<SortKey> keys(count);
    const size_t threads = ThreadsFor(count, 256);
    RunInParallel(threads, [&](size_t part) {
        for (size_t k = count * part / threads; k < count * (part + 1) / threads; ++k)
            keys[k] = {LeadingBytes(callOf(k + 1)), static_cast<std::uint32_t>(k + 1)};
    });
    size_t starts[257] = {};
    for (const SortKey& key : keys) ++starts[FirstByte(key) + 1];
    for (int b = 0; b < 256; ++b) starts[b + 1] += starts[b];
    size_t next[256];
    std::copy(starts, starts + 256, next);
    for (int b = 0; b < 256; ++b) {
        while (next[b] < starts[b + 1]) {
            SortKey key = keys[next[b]];
            for (int to = FirstByte(key); to != b; to = FirstByte(key))
                std::swap(key, keys[next[to]++]);
            keys[next[b]++] = key;
        }
    }
    RunInParallel(threads, [&](size_t part) {
        // Each takes the groups whose start lies in its share of the keys.
        for (int b = 0; b < 256; ++b) {
            if (starts[b] * threads / std::max(count, size_t{1}) != part) continue;
            SortKeysOfOneByte(keys.data() + starts[b], keys.data() + starts[b + 1], callOf);
        }
    });
    return keys;
}

// A record with the rank of its call among the calls on file, equal calls sharing one:
// comparing ranks is comparing calls, only faster. Four bytes each are room for more
// records than memory holds.
struct RankedRecord {
    std::uint32_t rank;
    std::uint32_t record;
};

// The passes at a gap with a half, as SortByCallWithGapPasses makes them: record i meets
// record i + gap rounded half to even, which ties each record of the upper half to two of
// the lower one, so there are no classes to sort apart.
void PassesAtHalfGap(std::vector<RankedRecord>& ranked, double gap) {
    const double count = static_cast<double>(ranked.size()) - 1;
    const long last = static_cast<long>(Int(count - gap));
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (long i = 1; i <= last; ++i) {
            long j = RoundHalfEven(static_cast<double>(i) + gap);
            if (ranked[i].rank > ranked[j].rank) {
                std::swap(ranked[i], ranked[j]);
                exchanged = true;
            }
        }
    }
}

// One class of a gap: its places are first, first + gap ... (m counting along them), and
// places m and m' were in one class of the gap before when m - m' is a multiple of runs.
struct GapClass {
    size_t first, gap, length, runs;
};

RankedRecord& PlaceOf(std::vector<RankedRecord>& ranked, const GapClass& c, size_t m) {
    return ranked[c.first + m * c.gap];
}

// The first place of run t from which the ranks are lo or more.
size_t RunStart(std::vector<RankedRecord>& ranked, const GapClass& c, size_t t, std::uint64_t lo) {
    size_t low = 0, high = (c.length - t + c.runs - 1) / c.runs;
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (PlaceOf(ranked, c, t + middle * c.runs).rank < lo) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return t + low * c.runs;
}

// How many records of the class rank below lo: where those from lo on start in its order.
size_t CountBelow(std::vector<RankedRecord>& ranked, const GapClass& c, std::uint64_t lo) {
    size_t below = 0;
    for (size_t t = 0; t < c.runs; ++t) below += (RunStart(ranked, c, t, lo) - t) / c.runs;
    return below;
}

// Merges the records of the class whose ranks lie from lo up to hi into out, in their
// order: by rank, and of equal ranks the one that stood first. heads is room kept from one
// merge to the next.
void MergeRanks(std::vector<RankedRecord>& ranked, const GapClass& c, std::uint64_t lo,
                std::uint64_t hi, RankedRecord* out, std::vector<std::uint64_t>& heads) {
    auto place = [&](size_t m) -> RankedRecord& { return PlaceOf(ranked, c, m); };
    auto inRange = [&](size_t m) { return m < c.length && place(m).rank < hi; };
    if (c.runs == 2) {
        // The common case, when the gap before was twice this one: the even and the odd
        // places.
        size_t even = RunStart(ranked, c, 0, lo), odd = RunStart(ranked, c, 1, lo);
        while (inRange(even) && inRange(odd)) {
            const std::uint32_t oddRank = place(odd).rank, evenRank = place(even).rank;
            if (oddRank < evenRank || (oddRank == evenRank && odd < even)) {
                *out++ = place(odd);
                odd += 2;
            } else {
                *out++ = place(even);
                even += 2;
            }
        }
        for (; inRange(even); even += 2) *out++ = place(even);
        for (; inRange(odd); odd += 2) *out++ = place(odd);
        return;
    }
    // Rank and place in the class: the smallest of the runs' heads goes first.
    auto head = [&](size_t m) { return std::uint64_t{place(m).rank} << 32 | m; };
    heads.clear();
    for (size_t t = 0; t < c.runs; ++t)
        if (size_t m = RunStart(ranked, c, t, lo); inRange(m)) heads.push_back(head(m));
    std::make_heap(heads.begin(), heads.end(), std::greater<>());
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), std::greater<>());
        const size_t m = heads.back() & 0xFFFFFFFF;
        *out++ = place(m);
        if (inRange(m + c.runs)) {
            heads.back() = head(m + c.runs);
            std::push_heap(heads.begin(), heads.end(), std::greater<>());
        } else {
            heads.pop_back();
        }
    }
}

constexpr std::uint64_t kAllRanks = std::uint64_t{1} << 32;

void CopyBack(std::vector<RankedRecord>& ranked, const GapClass& c, const RankedRecord* merged) {
    for (size_t m = 0; m < c.length; ++m) PlaceOf(ranked, c, m) = merged[m];
}

// A few long classes are merged on several processors at once, each taking the records of
// a stretch of ranks from every class: those of a lower stretch all come before those of a
// higher one, so each knows where its own go.
void MergeClassesInParts(std::vector<RankedRecord>& ranked, const std::vector<GapClass>& classes,
                         size_t parts) {
    const std::uint64_t ranks = ranked.size();
    std::vector<RankedRecord> merged(ranked.size());
    RunInParallel(parts, [&](size_t part) {
        std::vector<std::uint64_t> heads;
        const std::uint64_t lo = ranks * part / parts;
        const std::uint64_t hi = part + 1 == parts ? kAllRanks : ranks * (part + 1) / parts;
        size_t classStart = 0;
        for (const GapClass& c : classes) {
            MergeRanks(ranked, c, lo, hi, merged.data() + classStart + CountBelow(ranked, c, lo),
                       heads);
            classStart += c.length;
        }
    });
    size_t classStart = 0;
    for (const GapClass& c : classes) {
        CopyBack(ranked, c, merged.data() + classStart);
        classStart += c.length;
    }
}

// At a whole gap the passes compare only records a multiple of the gap apart, and they
// repeat until one exchanges nothing, exchanging only a greater call with a smaller one:
// each class of places with the same remainder by the gap ends sorted by call on its own,
// equal calls in the order they stood in. That is a stable sort of each class, done here
// as a merge of the runs the gap before left sorted: where two places of a class were in
// one class of that gap too, their records are already in order. Places m and m' of a
// class (m counted along it) were in one class of the gap before when m - m' is a multiple
// of `runs`, that gap divided by its greatest common divisor with this one. Before the
// first whole gap nothing is known, and every record is a run of its own.
//
// The classes share no record, so a large file has them merged on several processors at
// once: many short classes shared out among them, or each long one in parts.
void SortClasses(std::vector<RankedRecord>& ranked, size_t gap, size_t gapBefore) {
    const size_t count = ranked.size() - 1;
    auto classAt = [count, gap, gapBefore](size_t first) {
        const size_t length = (count - first) / gap + 1;
        const size_t runs =
            gapBefore == 0 ? length : std::min(length, gapBefore / std::gcd(gapBefore, gap));
        return GapClass{first, gap, length, runs};
    };
    auto mergeClasses = [&ranked, &classAt](size_t from, size_t to) {
        std::vector<RankedRecord> merged;
        std::vector<std::uint64_t> heads;
        for (size_t first = from; first < to; ++first) {
            const GapClass c = classAt(first);
            if (c.runs < 2) continue;
            merged.resize(c.length);
            MergeRanks(ranked, c, 0, kAllRanks, merged.data(), heads);
            CopyBack(ranked, c, merged.data());
        }
    };
    const size_t threads = ThreadsFor(count, 8);
    if (threads > gap) {
        std::vector<GapClass> classes;
        for (size_t first = 1; first <= gap; ++first)
            if (GapClass c = classAt(first); c.runs >= 2) classes.push_back(c);
        MergeClassesInParts(ranked, classes, threads);
        return;
    }
    // Each processor keeps room for a class of its own, no more than the gap of 1 needs.
    RunInParallel(threads, [&](size_t part) {
        mergeClasses(1 + gap * part / threads, 1 + gap * (part + 1) / threads);
    });
}

// The same order as SortByCallWithGapPasses leaves, on the ranks.
void SortWithGapPasses(std::vector<RankedRecord>& ranked) {
    const double count = static_cast<double>(ranked.size()) - 1;
    double gap = count / 2;
    // Only the first gap can hold a half.
    if (gap != Int(gap)) {
        PassesAtHalfGap(ranked, gap);
        gap = Int(gap / 2);
    }
    size_t gapBefore = 0;
    for (; gap > 0; gap = Int(gap / 2)) {
        SortClasses(ranked, static_cast<size_t>(gap), gapBefore);
        gapBefore = static_cast<size_t>(gap);
    }
}

// Moves every record to its place, one cycle of the order at a time, without a second copy
// of the records in memory; a place done is marked 0.
void MoveIntoOrder(StationRecords& records, std::vector<std::uint32_t>& order) {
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

std::vector<std::uint32_t> CallOrder(size_t count, const CallOfRecord& callOf) {
    std::vector<std::uint32_t> order(1);
    std::vector<std::uint32_t> rankOf;
    {
        std::vector<SortKey> keys = KeysInCallOrder(count, callOf);
        auto sameCall = [&callOf](const SortKey& a, const SortKey& b) {
            return a.leading == b.leading &&
                   (!NeedsWholeCalls(a.leading) || callOf(a.record) == callOf(b.record));
        };
        // With no two calls equal there is only one ascending order, and from four records
        // on the passes find it too (three end before a gap of 1).
        if (count >= 4 && std::adjacent_find(keys.begin(), keys.end(), sameCall) == keys.end()) {
            order.reserve(count + 1);
            for (const SortKey& key : keys) order.push_back(key.record);
            return order;
        }
        // Otherwise only the passes tell where they leave equal calls.
        rankOf.resize(count + 1);
        std::uint32_t rank = 0;
        for (size_t k = 0; k < keys.size(); ++k) {
            if (k > 0 && !sameCall(keys[k - 1], keys[k])) ++rank;
            rankOf[keys[k].record] = rank;
        }
    }
    std::vector<RankedRecord> ranked(count + 1);
    for (size_t r = 1; r <= count; ++r) ranked[r] = {rankOf[r], static_cast<std::uint32_t>(r)};
    rankOf = std::vector<std::uint32_t>();
    SortWithGapPasses(ranked);
    order.reserve(count + 1);
    for (size_t k = 1; k <= count; ++k) order.push_back(ranked[k].record);
    return order;
}

std::vector<std::uint32_t> CallOrder(const StationRecords& records) {
    return CallOrder(records.size() - 1,
                     [&records](size_t r) -> std::string_view { return records[r].call; });
}

void SortByCall(StationRecords& records) {
    std::vector<std::uint32_t> order = CallOrder(records);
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
