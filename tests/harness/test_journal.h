// Journals for the tests, written as a console writes them: each line from its event, at a
// moment the test moves on, every line an action of its own.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_format.h"

class TestJournal {
public:
    // A net opened at that moment, with its first two lines; a moment without an offset
    // opens a journal of version 1.
    explicit TestJournal(const Moment& opened = {"12-20-2026", "19:30:00", "-05:00"});

    // The lines from here on are written at this time of the day, or of the day given.
    TestJournal& At(const std::string& time);
    TestJournal& On(const std::string& date, const std::string& time);
    TestJournal& Add(const JournalEvent& event);
    // The lines of a check-in of a station the station file knows, in the next slots.
    TestJournal& CheckIn(const std::string& call, const std::string& name, const std::string& qth,
                         const std::vector<std::string>& items = {});

    const std::string& Bytes() const { return bytes_; }
    // The number of the next line, counted from 1.
    int NextLine() const { return lines_ + 1; }

private:
    Moment at_;
    int version_;
    std::string bytes_;
    int lines_ = 0;
    int nextSlot_ = 1;
};

// Each line of a journal the console wrote holds an entry, which written again is the line's
// own bytes.
void ExpectEachLineWrittenAgainTheSame(const std::string& journal);

// The journal of the third fixture net as the console wrote it before its times said their
// offset from UTC: version 1, ended by a quit.
std::string VersionOneJournal();
