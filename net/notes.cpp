/*
 * Stores, retypes, deletes and clears note lines, journalling each change before making it.
 */
#include "net/notes.h"

#include "journal/journal_writer.h"

std::array<std::string, 17> NotePad;
int lineCount = 0;

void StoreNoteLine(int n, const std::string& text) {
    Journal(NoteStored{n, text});
    NotePad[n] = text;
    lineCount = n;
}

void RetypeNoteLine(int n, const std::string& text) {
    Journal(NoteRetyped{n, text});
    NotePad[n] = text;
}

void DeleteNoteLine(int n) {
    Journal(NoteDeleted{n, NotePad[n]});
    for (int i = n; i <= lineCount; ++i) NotePad[i] = NotePad[i + 1];
    if (n <= lineCount) NotePad[lineCount + 1].clear();
    --lineCount;
}

void ClearNotes() {
    Journal(NotesCleared{});
    for (std::string& each : NotePad) each.clear();
    lineCount = 0;
}

void StartNotes() {
    for (std::string& line : NotePad) line.clear();
    lineCount = 0;
}
