#include "journal/journal_writer.h"

#include <vector>

#include "services/console_services.h"

namespace {

// NET.JNL, or another name when NET.JNL is not one of ours.
std::string journalName = kJournalName;
bool netOpen = false;
bool operatorActed = false;     // since the net opened: a net in which nothing was done is not kept
int version = kJournalVersion;  // the version the journal's lines are written in
bool replaying = false;
Moment replayed;  // the moment of the line being replayed
// The journal is there and open to append to; until then a write makes it first.
bool fileOpen = false;
bool fileMade = false;
Moment netOpened;  // when the net began, for its name in NETS/
// The lines of the action under way, and of any before it that could not be written.
std::vector<JournalLine> pending;
// How many of them the last write that failed held, and when it was tried: they are tried
// again with the next action, or once the program has waited this long for a key.
size_t triedAndFailed = 0;
double lastTry = 0;
constexpr double kSecondsBeforeTryingAgain = 2;
JournalTroubleHandler trouble = nullptr;
std::string troubleNow;  // the reason the journal cannot be written, or "" while it is

std::string Reason(int code) {
    switch (code) {
    case kDiskFull: return "DISK FULL";
    case kPermissionDenied: return "NO PERMISSION TO WRITE";
    case kFileNotFound: return "THE FILE IS GONE";
    default: return "INPUT/OUTPUT ERROR";
    }
}

std::string Encoded(const std::vector<JournalLine>& lines) {
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i) bytes += EncodeLine(lines[i], i + 1 == lines.size());
    return bytes;
}

int Write(const std::string& bytes) {
    if (!fileMade) {
        if (int code = CreateWholeFile(journalName, bytes); code != 0) return code;
        fileMade = true;
        fileOpen = OpenToAppend(journalName) == 0;
        return 0;
    }
    if (!fileOpen) {
        if (int code = OpenToAppend(journalName); code != 0) return code;
        fileOpen = true;
    }
    return AppendDurably(bytes);
}

// The trouble is told when it begins, changes or ends, never at each try.
void SayTrouble(const std::string& reason) {
    if (reason == troubleNow) return;
    const bool begins = troubleNow.empty();
    troubleNow = reason;
    RepeatWhileWaiting(reason.empty() ? 0 : kSecondsBeforeTryingAgain);
    if (trouble != nullptr) trouble(reason, begins);
}

// Before the operator is shown the screen, the actions it shows done are on disk.
void FlushJournal() {
    if (pending.empty()) return;
    if (pending.size() == triedAndFailed && SecondsElapsed() - lastTry < kSecondsBeforeTryingAgain)
        return;
    lastTry = SecondsElapsed();
    if (int code = Write(Encoded(pending)); code == 0) {
        pending.clear();
        triedAndFailed = 0;
        SayTrouble("");
    } else {
        triedAndFailed = pending.size();
        SayTrouble(Reason(code));
    }
}

// The clock's moment, as the journal's version writes it.
Moment MomentNow() {
    Moment now = Now();
    if (version < kFirstVersionWithOffsets) now.utcOffset.clear();
    return now;
}

void Open(const std::string& name, bool made, const Moment& opened, int inVersion) {
    CloseAppendedFile();
    journalName = name;
    netOpened = opened;
    version = inVersion;
    netOpen = true;
    operatorActed = false;
    fileMade = made;
    fileOpen = false;
    pending.clear();
    triedAndFailed = 0;
    // The trouble of a journal left before, if any, is not this one's.
    SayTrouble("");
    BeforeEachWait(FlushJournal);
}

}  // namespace

void OpenNewNet(const std::string& name, const std::vector<std::string>& settings) {
    const Moment now = Now();
    Open(name, false, now, kJournalVersion);
    pending = {LineOf(JournalOpened{kJournalVersion}, now),
               LineOf(NetOpened{"tallyrig", TALLYRIG_VERSION, settings}, now)};
    FlushJournal();
}

void ContinueNet(const std::string& name, const Moment& opened, int inVersion) {
    Open(name, true, opened, inVersion);
    operatorActed = true;  // a journal holding nothing done is removed, not carried on
}

void EndNet() {
    if (!netOpen) return;
    Journal(NetEnded{});
    FlushJournal();
    const bool whole = pending.empty();
    LeaveNet();
    // A journal not all on disk stays, to be carried on.
    if (!whole) return;
    if (!operatorActed && RemoveFile(journalName) == 0) return;
    FileEndedNet(journalName, netOpened);
}

void LeaveNet() {
    CloseAppendedFile();
    netOpen = false;
    fileOpen = false;
    pending.clear();
    triedAndFailed = 0;
}

void FileEndedNet(const std::string& name, const Moment& opened) {
    if (MakeDirectory(kNetsDirectory) != 0) return;
    for (int suffix = 1; suffix < 1000; ++suffix) {
        const std::string archived =
            kNetsDirectory + "/" + ArchiveName(opened.date, opened.time, suffix);
        if (RenameFile(name, archived) != kFileAlreadyExists) return;
    }
}

Moment Journal(const JournalEvent& event) {
    if (replaying) return replayed;
    const Moment now = MomentNow();
    if (netOpen) pending.push_back(LineOf(event, now));
    operatorActed = operatorActed || IsOperatorAction(event);
    return now;
}

void BeginReplay() { replaying = true; }
void ReplayLineAt(const Moment& at) { replayed = at; }
void EndReplay() { replaying = false; }

void SetJournalTroubleHandler(JournalTroubleHandler handler) { trouble = handler; }

std::string ArchiveName(const std::string& date, const std::string& time, int suffix) {
    // MM-DD-YYYY and HH:MM:SS become YYYY-MM-DD-HHMM, which sorts by the net's start.
    std::string name =
        date.substr(6, 4) + "-" + date.substr(0, 5) + "-" + time.substr(0, 2) + time.substr(3, 2);
    if (suffix > 1) name += "-" + std::to_string(suffix);
    return name + ".JNL";
}
