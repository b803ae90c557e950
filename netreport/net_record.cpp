/*
 * Turns a journal into the record the reports are made from, by replaying the net. ReadNetRecord
 * checks the two opening lines, then runs the replay with a LogWriter, which is handed each line
 * and adds what a station did to the log. The replay works on the shared check-in list. LogWriter
 * reads that list as it goes and StationsOnTheList reads it once the replay is through, so nothing
 * may change it in between.
 */
#include "netreport/net_record.h"

#include <algorithm>

#include "net/net_replay.h"
#include "netreport/report_text.h"

namespace {

// The log of the net, from each line as the replay takes it, with the check-in list beside
// it as it stood before the line's operation.
class LogWriter {
public:
    LogWriter(const std::string& netControl, NetRecord& net) : netControl_(netControl), net_(net) {}

    // The type of the event picks the Log that is called; an event without one of its own falls to
    // the template at the end and adds nothing. at_ is set first, as the lines Log adds are
    // stamped with it.
    void Take(const JournalEntry& entry) {
        at_ = entry.at;
        std::visit([this](const auto& event) { Log(event); }, entry.event);
    }

private:
    void Entry(const std::string& from, const std::string& to, const std::string& message) {
        net_.log.push_back({at_, Utf8Of(from), Utf8Of(to), Utf8Of(message)});
    }
    // netControl_ goes in as it was given; only the other texts are converted here.
    void ToNetControl(const std::string& from, const std::string& message) {
        net_.log.push_back({at_, Utf8Of(from), netControl_, Utf8Of(message)});
    }

    // The slot holds a check-in, not a call still waiting in the batch.
    static bool CheckedIn(int slot) { return slot >= 1 && slot <= CheckedInSlots(); }
    static std::string StationOf(int slot) { return StationCall(CheckInList[slot].call); }

    void Log(const CheckInConfirmed& e) {
        const std::string station = StationCall(e.call);
        // The slots before it are the check-ins completed.
        bool again = false;
        for (int s = 1; s < currentSlot && !again; ++s) again = StationOf(s) == station;
        // Name and QTH may each be empty: PAT and DAYTON give "CHECKED IN: PAT, DAYTON", one alone
        // stands without the comma, and with neither the colon goes too.
        std::string gave = e.name;
        if (!e.qth.empty()) gave += (gave.empty() ? "" : ", ") + e.qth;
        ToNetControl(station, (again ? "CHECKED IN AGAIN" : "CHECKED IN") +
                                  (gave.empty() ? "" : ": " + gave));
    }

    void Log(const TrafficTaken& e) { ToNetControl(e.station, "TRAFFIC: " + e.text); }

    // Adds no line itself. The pair is kept until the next alert replaces it, so that a later
    // ItemPassed can tell which station the contact was with.
    void Log(const AlertGiven& e) {
        alertListedBy_ = e.listedBy;
        alertListedFor_ = e.listedFor;
    }

    // A station's item was passed: the contact the last alert about that station arranged.
    void Log(const ItemPassed& e) {
        if (e.item.empty()) return;
        const std::string holder = StationCall(e.call);
        // The holder may be on either side of the alert, and the line runs from it to the other
        // side. With a holder on neither side, the line goes to net control.
        if (holder == alertListedBy_)
            Entry(holder, alertListedFor_, "CONTACT ARRANGED, TRAFFIC PASSED: " + e.item);
        else if (holder == alertListedFor_)
            Entry(holder, alertListedBy_, "CONTACT ARRANGED, TRAFFIC PASSED: " + e.item);
        else
            ToNetControl(holder, "CONTACT ARRANGED, TRAFFIC PASSED: " + e.item);
    }

    void Log(const ItemCancelled& e) {
        if (!e.item.empty()) ToNetControl(StationCall(e.call), "TRAFFIC CANCELLED: " + e.item);
    }

    void Log(const StationDropped& e) { ToNetControl(e.station, "DROPPED FROM THE NET"); }

    // The list still has the old call at this point, so the station is named by the new call from
    // the event, where the other corrections read it from the slot.
    void Log(const CallCorrected& e) {
        if (CheckedIn(e.slot))
            ToNetControl(StationCall(e.call), "CALL CORRECTED FROM " + StationCall(e.was));
    }

    void Log(const NameCorrected& e) { Corrected(e.slot, "NAME", e.name, e.was); }
    void Log(const QthCorrected& e) { Corrected(e.slot, "QTH", e.qth, e.was); }

    void Corrected(int slot, const std::string& what, const std::string& now,
                   const std::string& was) {
        if (CheckedIn(slot))
            ToNetControl(StationOf(slot), what + " CORRECTED TO " + now + " (WAS " + was + ")");
    }

    void Log(const ItemCorrected& e) {
        if (CheckedIn(e.slot))
            ToNetControl(StationOf(e.slot), "TRAFFIC CORRECTED TO " + e.item +
                                                (e.was.empty() ? "" : " (WAS " + e.was + ")"));
    }

    void Log(const SlotRemoved& e) {
        // This relies on the line being taken before the slot is removed: afterwards the slot
        // would no longer name this station.
        if (CheckedIn(e.slot)) ToNetControl(StationOf(e.slot), "ENTRY DELETED");
    }

    // The rest changes nothing a station did.
    void Log(const auto&) {}

    // A reference, so the string given to the constructor must outlive the writer.
    const std::string& netControl_;
    NetRecord& net_;
    Moment at_;
    std::string alertListedBy_;
    std::string alertListedFor_;
};

// The stations as the check-in list holds them, in the order of their first slot.
std::vector<StationInNet> StationsOnTheList() {
    std::vector<StationInNet> stations;
    for (int s = 1; s <= CheckedInSlots(); ++s) {
        const CheckIn& slot = CheckInList[s];
        const std::string call = Utf8Of(StationCall(slot.call));
        auto station = std::find_if(stations.begin(), stations.end(),
                                    [&](const StationInNet& each) { return each.call == call; });
        if (station == stations.end()) {
            station = stations.insert(stations.end(), StationInNet{});
            station->call = call;
            station->name = Utf8Of(slot.name);
            station->qth = Utf8Of(StationQth(slot));
            station->firstCheckIn = slot.checkedIn;
        }
        // A further slot can add traffic but no check-in: three slots of one call, one of them a
        // further slot, count as 2.
        if (!IsFurtherSlot(slot.call)) ++station->checkIns;
        if (slot.fate != ItemFate::none) station->traffic.push_back({Utf8Of(slot.item), slot.fate});
        // Set anew by each slot, so the station's last slot decides: one that dropped and then
        // checked in again does not end as dropped.
        station->dropped = IsDroppedSlot(slot.call);
        station->droppedAt = slot.dropped;
    }
    // A check-in whose first slot was deleted still counts once by its other slots.
    for (StationInNet& station : stations) station.checkIns = std::max(station.checkIns, 1);
    return stations;
}

}  // namespace

// net is emptied first and filled as the reading goes on, so after a false return it may hold part
// of a net and is not to be used.
bool ReadNetRecord(const JournalRead& journal, const std::string& netControl, NetRecord& net,
                   RecordProblem& problem) {
    net = NetRecord{};
    std::string why;
    const std::optional<JournalEntry> first =
        journal.lines.empty() ? std::nullopt : EntryOf(journal.lines[0], journal.version, why);
    const std::optional<JournalEntry> opening =
        journal.lines.size() < 2 ? std::nullopt : EntryOf(journal.lines[1], journal.version, why);
    if (!first) {
        problem = {1, why};
        return false;
    }
    const auto* opened = opening ? std::get_if<NetOpened>(&opening->event) : nullptr;
    if (!opened) {
        // A second line that is none at all is named for what is wrong with it.
        problem = {2, opening || journal.lines.size() < 2 ? "THE NET LINE IS MISSING" : why};
        return false;
    }
    net.program = Utf8Of(opened->program + " " + opened->version);
    net.began = first->at;
    net.localTimeOnly = journal.version < kFirstVersionWithOffsets;

    LogWriter log(netControl, net);
    const Replayed replayed =
        ReplayNet(journal, [&log](const JournalEntry& entry) { log.Take(entry); });
    if (replayed.lines < journal.lines.size()) {
        problem = {static_cast<int>(replayed.lines) + 1, replayed.stoppedBy};
        return false;
    }
    // Used without a test: the replay took every line, the last one included, and the checks above
    // saw to it that there are at least two.
    std::optional<JournalEntry> last = EntryOf(journal.lines.back(), journal.version, why);
    net.lastAction = last->at;
    net.ended = std::holds_alternative<NetEnded>(last->event);
    net.stations = StationsOnTheList();
    return true;
}

const char* FateName(ListedItem::Fate fate) {
    switch (fate) {
    case ListedItem::Fate::passed: return "PASSED";
    case ListedItem::Fate::cancelled: return "CANCELLED";
    case ListedItem::Fate::none:
    case ListedItem::Fate::held: break;
    }
    return "NOT PASSED";
}
