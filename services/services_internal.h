// What the sections of the console services share among themselves and show nobody else:
// the devices under them, the cells of the screen, the moments the screen is shown, and the
// printer's line at the start and the end of a program.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "services/device.h"

// The devices that StartServices installed.
extern Device* theDevice;
extern Clock* theClock;
extern PrinterPort* thePrinter;

// ---- Screen and colours -------------------------------------------------------------------

// The power-on screen and colours; the first line a program writes is shown at once.
void StartScreen();
Cell& CellAt(int row, int column);
// One character at the cursor in the current colours; the cursor advances.
void PutChar(unsigned char ch);
void ShowCursor(bool visible);
// The screen reaches the device whenever the program waits: before the wait, when it has
// changed, and the wait's end is noted, so that what is drawn after it is shown at the next.
void PresentIfChanged();
// Runs the task of BeforeEachWait, as a key wait or a pause begins.
void BeforeWaiting();
void WaitEnded();

// ---- Printer ------------------------------------------------------------------------------

// No line begun, the print head at column 1, no trouble handler.
void StartPrinter();
// Sends a line begun and not yet ended, as a program ends.
void FinishPrinterLine();

// ---- Files --------------------------------------------------------------------------------

// The run-time error code of a failed file operation's errno.
int CodeForErrno(int errnum);
// A write failure that a test injects: once afterBytes more bytes are written, the next write
// fails with errnum, once. Off while afterBytes is below 0.
struct InjectedFailure {
    long long afterBytes = -1;
    int errnum = 0;
};
// write(), through the injected failure.
ssize_t WriteSome(int fd, const char* bytes, size_t count, InjectedFailure& failure);
// The whole file behind fd, read from its start, into memory made ready for its size.
bool ReadWholeFile(int fd, const struct stat& info, std::string& data);
void SyncDirectoryOf(const std::string& path);
// The pattern, for mkstemp, of a temporary file beside path that is to take its name: the
// name says whose it is, so that the clean-up can tell a killed program's from a live one's.
std::string TemporaryNameFor(const std::string& path);
// The permissions of a file made new: 0666 less the umask.
mode_t NewFileMode();
// Removes what rewrites of the file at path that never finished left beside it.
void RemoveStaleTemporaryFiles(const std::string& path);
// Opens path (O_CREAT makes it 0666 less the umask) as the plain file it must be, with what
// fstat says of it: anything else raises 75 without a read or write that could wait on it.
int OpenPlainFile(const std::string& path, int flags, struct stat& info);
