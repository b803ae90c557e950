/*
 * Replays a net's journal to rebuild what the check-in list held. ReadNetRecord checks the opening
 * lines and every date, then feeds the remaining lines in order to a NetReader. Each line may
 * change the reader's slots, add an entry to the log, or both. Slots are addressed by their
 * position, so the lines must be taken in journal order and none skipped. Once all are taken,
 * Finish folds the slots into one record per station. The first line that does not fit stops the
 * reading and is reported by its number.
 */
#include "netreport/net_record.h"

#include <algorithm>
#include <cctype>

#include "net/checkin_list.h"
#include "netreport/report_text.h"

namespace {

// A slot of the check-in list as the reports see it: the calls still waiting in the batch
// are not among them, since they have not checked in.
struct Slot {
    std::string station;
    std::string name;
    std::string qth;
    Moment checkedIn;
    bool opensCheckIn = false;  // the first slot of a check-in, not a further traffic slot
    bool hasItem = false;
    ListedItem item;
    bool dropped = false;
    Moment droppedAt;
};

// Holds references to the net control name and the record, so both must outlive it. Take is called
// for each line in turn, then Finish once.
class NetReader {
public:
    NetReader(const std::string& netControl, NetRecord& net) : netControl_(netControl), net_(net) {}

    // False, with why, for a line that lacks a field it must have or that no console could
    // have written where it stands.
    bool Take(const JournalLine& line) {
        line_ = &line;
        // Set before the line is tried, so a handler can simply return false; ListIsFull puts its
        // own reason in place of this one.
        why_ = "ITS FIELDS ARE NOT THOSE OF A " + line.kind + " LINE";
        const std::string& kind = line.kind;
        if (kind == "CONFIRMED") return Confirmed();
        if (kind == "TRAFFIC") return Traffic();
        if (kind == "ALERT") return Alert();
        if (kind == "PASSED") return Passed();
        if (kind == "CANCELLED") return Cancelled();
        if (kind == "DROPPED") return Dropped();
        if (kind == "CALL-CORRECTED") return CallCorrected();
        if (kind == "NAME-CORRECTED") return Corrected("NAME", &Slot::name);
        if (kind == "QTH-CORRECTED") return Corrected("QTH", &Slot::qth);
        if (kind == "TRAFFIC-CORRECTED") return TrafficCorrected();
        if (kind == "REMOVED") return Removed();
        // Kinds not listed above change nothing in the reports and are passed over, not refused.
        return true;
    }

    void Finish() {
        for (const Slot& slot : slots_) {
            auto station =
                std::find_if(net_.stations.begin(), net_.stations.end(),
                             [&](const StationInNet& s) { return s.call == slot.station; });
            // The first slot left for a call gives the name, QTH and first check-in; later slots
            // of that call add only check-ins, traffic and the drop.
            if (station == net_.stations.end()) {
                station = net_.stations.insert(net_.stations.end(), StationInNet{});
                station->call = slot.station;
                station->name = slot.name;
                station->qth = slot.qth;
                station->firstCheckIn = slot.checkedIn;
            }
            if (slot.opensCheckIn) ++station->checkIns;
            if (slot.hasItem) station->traffic.push_back(slot.item);
            // The last slot decides. A station that was dropped and then checked in again has a
            // newer slot without the mark, so it ends as not dropped.
            station->dropped = slot.dropped;
            station->droppedAt = slot.droppedAt;
        }
        // A check-in whose first slot was deleted still counts once by its other slots.
        for (StationInNet& station : net_.stations)
            station.checkIns = std::max(station.checkIns, 1);
    }

    const std::string& Why() const { return why_; }

private:
    // A slot more than the check-in list holds.
    bool ListIsFull() {
        if (slots_.size() < kLastSlot) return false;
        why_ = "THE CHECK-IN LIST HOLDS NO MORE THAN " + std::to_string(kLastSlot) + " SLOTS";
        return true;
    }

    // A field the line lacks reads as empty; handlers test Has first where a field is required.
    std::string Field(size_t i) const {
        return i < line_->fields.size() ? Utf8Of(line_->fields[i]) : "";
    }
    bool Has(size_t fields) const { return line_->fields.size() >= fields; }

    // The slot the first field numbers, among those checked in; nullptr for a call still
    // waiting in the batch. False when the field is no slot number at all.
    bool SlotOf(Slot*& slot) {
        const std::string text = Field(0);
        const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
        // Six digits at most, all of them checked, so that stoul below can neither throw nor
        // overflow.
        if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), digit))
            return false;
        const size_t n = std::stoul(text);
        if (n == 0) return false;
        // Slots count from 1: with two slots, "2" finds the second and "3" gives nullptr, which
        // the callers must test for.
        slot = n <= slots_.size() ? &slots_[n - 1] : nullptr;
        return true;
    }

    Moment Now() const { return {line_->date, line_->time}; }

    void Log(const std::string& from, const std::string& to, const std::string& message) {
        net_.log.push_back({Now(), from, to, message});
    }
    void LogToNetControl(const std::string& from, const std::string& message) {
        Log(from, netControl_, message);
    }

    bool Listed(const std::string& station) const {
        return std::any_of(slots_.begin(), slots_.end(),
                           [&](const Slot& slot) { return slot.station == station; });
    }

    bool Confirmed() {
        // The fullness test comes second, so a line short of fields is reported for its fields and
        // not for the list.
        if (!Has(4) || ListIsFull()) return false;
        Slot slot;
        slot.station = StationCall(Field(1));
        slot.name = Field(2);
        slot.qth = Field(3);
        slot.checkedIn = Now();
        slot.opensCheckIn = true;
        // Joins what was given: both parts read ": NAME, QTH", the QTH alone ": QTH", and neither
        // leaves out the colon as well.
        std::string gave = slot.name;
        if (!slot.qth.empty()) gave += (gave.empty() ? "" : ", ") + slot.qth;
        // Listed must be asked before the slot is added below, or every first check-in would read
        // CHECKED IN AGAIN.
        LogToNetControl(slot.station, (Listed(slot.station) ? "CHECKED IN AGAIN" : "CHECKED IN") +
                                          (gave.empty() ? "" : ": " + gave));
        slots_.push_back(slot);
        return true;
    }

    bool Traffic() {
        if (!Has(4) || slots_.empty() || Field(0).empty()) return false;
        // Item 1 goes into the slot the check-in opened. Any further item takes a slot of its own,
        // copied from the last one for its station, name, QTH and time, but not counted as a
        // check-in.
        if (Field(0) != "1") {
            if (ListIsFull()) return false;
            Slot further = slots_.back();
            further.opensCheckIn = false;
            slots_.push_back(further);
        }
        // Taken only now, because the push above can move the slots and would leave an earlier
        // reference dangling.
        Slot& slot = slots_.back();
        slot.hasItem = true;
        slot.item = {Field(1), ListedItem::Fate::held};
        LogToNetControl(Field(3), "TRAFFIC: " + Field(1));
        return true;
    }

    // Adds nothing to the log; the pair is kept until the next alert, for Passed to find the other
    // station.
    bool Alert() {
        if (!Has(4)) return false;
        alertListedBy_ = Field(2);
        alertListedFor_ = Field(3);
        return true;
    }

    // A station's item was passed: the contact the last alert about that station arranged.
    bool Passed() {
        Slot* slot;
        // SlotOf sets slot whenever it returns true, so it is never read unset below.
        if (!Has(3) || !SlotOf(slot)) return false;
        const std::string item = Field(2);
        // A pass without an item is valid but leaves no trace in the log or the slot.
        if (item.empty()) return true;
        // A call still waiting has no slot to mark, yet its contact is logged all the same.
        if (slot) slot->item.fate = ListedItem::Fate::passed;
        const std::string holder = StationCall(Field(1));
        // If the last alert was listed by A for B, a pass by A is logged to B and one by B to A; a
        // holder outside that pair is logged to net control.
        const std::string other = holder == alertListedBy_    ? alertListedFor_
                                  : holder == alertListedFor_ ? alertListedBy_
                                                              : netControl_;
        Log(holder, other, "CONTACT ARRANGED, TRAFFIC PASSED: " + item);
        return true;
    }

    bool Cancelled() {
        Slot* slot;
        if (!Has(3) || !SlotOf(slot)) return false;
        if (Field(2).empty()) return true;
        if (slot) slot->item.fate = ListedItem::Fate::cancelled;
        LogToNetControl(StationCall(Field(1)), "TRAFFIC CANCELLED: " + Field(2));
        return true;
    }

    bool Dropped() {
        if (!Has(1)) return false;
        for (Slot& slot : slots_) {
            // Marks all the station's open slots at once. Those dropped earlier keep their own
            // time, so a second drop after a new check-in does not overwrite the first.
            if (slot.station != Field(0) || slot.dropped) continue;
            slot.dropped = true;
            slot.droppedAt = Now();
        }
        LogToNetControl(Field(0), "DROPPED FROM THE NET");
        return true;
    }

    bool CallCorrected() {
        Slot* slot;
        if (!Has(3) || !SlotOf(slot)) return false;
        // Nothing on the list to correct, so the line is accepted without a log entry.
        if (!slot) return true;
        // Changed before logging, so the entry stands under the new call and names the old one in
        // its text. Only the numbered slot changes.
        slot->station = StationCall(Field(1));
        LogToNetControl(slot->station, "CALL CORRECTED FROM " + StationCall(Field(2)));
        return true;
    }

    // The member pointer lets one method serve both name and QTH; what is the word for it in the
    // log.
    bool Corrected(const std::string& what, std::string Slot::*field) {
        Slot* slot;
        if (!Has(4) || !SlotOf(slot)) return false;
        if (!slot) return true;
        slot->*field = Field(1);
        LogToNetControl(slot->station,
                        what + " CORRECTED TO " + Field(1) + " (WAS " + Field(2) + ")");
        return true;
    }

    bool TrafficCorrected() {
        Slot* slot;
        if (!Has(4) || !SlotOf(slot)) return false;
        if (!slot) return true;
        slot->hasItem = true;
        // A corrected item counts as held again, even if it had been passed or cancelled. A slot
        // that had no item gains one, and the log then leaves out the WAS part.
        slot->item = {Field(1), ListedItem::Fate::held};
        LogToNetControl(slot->station, "TRAFFIC CORRECTED TO " + Field(1) +
                                           (Field(2).empty() ? "" : " (WAS " + Field(2) + ")"));
        return true;
    }

    bool Removed() {
        Slot* slot;
        if (!Has(2) || !SlotOf(slot)) return false;
        if (!slot) return true;
        // Logged before the erase, after which slot would point at the following entry or past the
        // end.
        LogToNetControl(slot->station, "ENTRY DELETED");
        // The slots behind move up, so after slot 2 of 3 goes, the former 3 is addressed as 2 by
        // the lines that follow.
        slots_.erase(slots_.begin() + (slot - slots_.data()));
        return true;
    }

    const std::string& netControl_;
    NetRecord& net_;
    const JournalLine* line_ = nullptr;
    std::string why_;
    // In list order, the index being the slot number less one; nothing may reorder them.
    std::vector<Slot> slots_;
    std::string alertListedBy_;
    std::string alertListedFor_;
};

// MM-DD-YYYY and HH:MM:SS, as the console's clock writes them.
bool IsMoment(const JournalLine& line) {
    return HasForm(line.date, "dd-dd-dddd") && HasForm(line.time, "dd:dd:dd");
}

}  // namespace

bool ReadNetRecord(const JournalRead& journal, const std::string& netControl, NetRecord& net,
                   RecordProblem& problem) {
    // Cleared first, so nothing of an earlier net remains; after a false return it may hold the
    // part read so far.
    net = NetRecord{};
    if (journal.lines.size() < 2 || journal.lines[1].kind != "NET") {
        problem = {2, "THE NET LINE IS MISSING"};
        return false;
    }
    // All moments are checked before any is used, since the reader copies them into slots and
    // entries without looking again.
    for (size_t i = 0; i < journal.lines.size(); ++i) {
        if (!IsMoment(journal.lines[i])) {
            problem = {static_cast<int>(i) + 1, "ITS DATE OR TIME IS NONE"};
            return false;
        }
    }
    const JournalLine& opening = journal.lines[1];
    net.program =
        opening.fields.size() >= 2 ? Utf8Of(opening.fields[0] + " " + opening.fields[1]) : "";
    net.began = {journal.lines[0].date, journal.lines[0].time};
    net.lastAction = {journal.lines.back().date, journal.lines.back().time};
    net.ended = NetHasEnded(journal);
    NetReader reader(netControl, net);
    for (size_t i = 2; i < journal.lines.size(); ++i) {
        if (!reader.Take(journal.lines[i])) {
            problem = {static_cast<int>(i) + 1, reader.Why()};
            return false;
        }
    }
    // Only after the last line, since a correction or removal can change any slot until then.
    reader.Finish();
    return true;
}

const char* FateName(ListedItem::Fate fate) {
    switch (fate) {
    case ListedItem::Fate::passed: return "PASSED";
    case ListedItem::Fate::cancelled: return "CANCELLED";
    // Held shares the return below the switch, which also gives the function a value on every
    // path.
    case ListedItem::Fate::held: break;
    }
    return "NOT PASSED";
}
