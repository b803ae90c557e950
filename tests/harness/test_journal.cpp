/*
 * Builds a net's journal in memory and checks that a journal's lines survive being read and
 * written again. Each line goes through Add, which encodes an event at the current moment, so At
 * or On must come before the events they time.
 */
#include "harness/test_journal.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

// An empty offset stays empty on later lines too, since At and On change only time and date.
TestJournal::TestJournal(const Moment& opened)
    : at_(opened), version_(opened.utcOffset.empty() ? 1 : kJournalVersion) {
    Add(JournalOpened{version_});
    Add(NetOpened{"tallyrig", "5.8", {"COLOUR=1", "CLOCK=0", "LOG-SHEET=0", "SORT-ON-QUIT=0"}});
}

TestJournal& TestJournal::At(const std::string& time) {
    at_.time = time;
    return *this;
}

TestJournal& TestJournal::On(const std::string& date, const std::string& time) {
    at_.date = date;
    return At(time);
}

TestJournal& TestJournal::Add(const JournalEvent& event) {
    bytes_ += EncodeLine(LineOf(event, at_), true);
    ++lines_;
    return *this;
}

TestJournal& TestJournal::CheckIn(const std::string& call, const std::string& name,
                                  const std::string& qth, const std::vector<std::string>& items) {
    const int slot = nextSlot_;
    Add(CallTyped{call, slot}).Add(BatchCompleting{}).Add(CheckInBegun{slot, call});
    Add(CallLogged{call}).Add(StationGiven{name, qth, call});
    Add(CheckInConfirmed{slot, call, name, qth});
    if (items.empty()) Add(NoTrafficTaken{at_.time, call});
    for (size_t k = 0; k < items.size(); ++k)
        Add(TrafficTaken{static_cast<int>(k) + 1, items[k], at_.time, call});
    // One slot per item, but at least one: from slot 3, two items end at 4, none at 3. The cast
    // precedes the subtraction because an unsigned 0 - 1 would wrap.
    const int last = slot + std::max<int>(0, static_cast<int>(items.size()) - 1);
    nextSlot_ = last + 1;
    return Add(CheckInClosed{slot, last, call, name, qth, at_.time});
}

void ExpectEachLineWrittenAgainTheSame(const std::string& journal) {
    const JournalRead read = ReadJournal(journal);
    ASSERT_EQ(read.status, JournalRead::Status::whole);
    // Bytes after the last line would otherwise go uncompared.
    ASSERT_EQ(read.lineEnds.back(), journal.size());
    size_t start = 0;
    for (size_t i = 0; i < read.lines.size(); ++i) {
        const std::string line = journal.substr(start, read.lineEnds[i] - start);
        start = read.lineEnds[i];
        std::string why;
        const std::optional<JournalEntry> entry = EntryOf(read.lines[i], read.version, why);
        ASSERT_TRUE(entry) << "line " << i + 1 << ": " << why << ": " << line;
        // The flag is taken from the line itself, since EncodeLine needs the same one to give
        // equal bytes.
        const bool lastOfAction = line[line.size() - 10] == '=';
        EXPECT_EQ(EncodeLine(LineOf(entry->event, entry->at), lastOfAction), line)
            << "line " << i + 1;
    }
}

std::string VersionOneJournal() {
    // Binary mode keeps the line ends as they are stored.
    std::ifstream file(std::string(TEST_FIXTURES) + "/version-1-net.JNL", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
