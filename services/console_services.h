// The console services: the one vocabulary both programs are written in. Screen, keyboard,
// reply lines, strings, clock, sound, files, printer and program control, with the output
// rules of a PC text screen. Nothing above this header touches the terminal, the clock or
// the file system directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/device.h"
#include "services/error_codes.h"

// ---- Programs: their start, their end and their failures ---------------------------------
// Leaving the normal flow is an exception, each caught at exactly one place: the place that
// knows where control resumes.

struct ProgramEnd {};      // End(): the program is over
struct ProgramRestart {};  // Restart(): start again from the first step, all data cleared

// A failing file, printer or screen operation. The code follows the PC BASIC numbering
// (53 file not found, 61 disk full, 24/27/57 printer trouble...); the marker names the
// place in the program where it happened.
struct RunTimeError {
    int code;
    int marker;
};

// The place that later failures will report as their marker.
void SetErrorMarker(int marker);
[[noreturn]] void RaiseError(int code);
// The failure RaiseError(code) would throw: the code at the place last set. Memory that
// cannot be had (std::bad_alloc, thrown anywhere) becomes FailureHere(kOutOfMemory) where
// each program catches its failures.
RunTimeError FailureHere(int code);

// Installs the device, clock and printer the services work on, and resets the screen,
// colours, open file and printer column to their power-on state.
void StartServices(Device& device, Clock& clock, PrinterPort& printer);

void Shell(const std::string& command);
[[noreturn]] void Restart();
[[noreturn]] void End();
// Shows the screen as the program leaves it, once it has ended: a terminal without a screen
// of its own for programs, such as the Linux console, keeps what it shows then.
void ShowFinalScreen();

// ---- Screen and colours -------------------------------------------------------------------

const ScreenBuffer& Screen();
void ClearScreen();
void Locate(int row, int column);
void SetColour(int foreground);
void SetColour(int foreground, int background);
void SetColour(int foreground, int background, int border);
void PrintText(std::string_view s);
void PrintNumber(double x);
void Tab(int column);
void NewLine();
// Runs task whenever the program is about to wait, for a key or through a pause (Delay),
// before the screen is shown: what the screen then shows done is done on disk too. Beeps and
// drawing between two waits do not run it, so that all the program does for one key
// reaches the disk as one.
void BeforeEachWait(void (*task)());
// Text on a row, in its colours, for a number of seconds; then the row, the cursor and the
// colours are as they were.
void ShowPassingNotice(int row, int column, std::string_view text, int colour, double seconds);
// Text on a row that the operator sees over whatever the program draws there, on every
// screen, until it is taken away; the screen the program draws is not changed by it, so
// nothing waits on it and nothing is lost under it.
void ShowStandingNotice(int row, int column, std::string_view text, int colour);
void TakeAwayStandingNotice();
// While a program waits for a key, the task of BeforeEachWait runs again every so many
// seconds; 0, the start, runs it only as each wait begins.
void RepeatWhileWaiting(double seconds);
// The PC equipment byte: bits 4 and 5 both set mean a monochrome display.
int EquipmentByte();

// ---- Keys ---------------------------------------------------------------------------------

std::string ReadKey();
// Waits for a key without polling: a waiting program is woken by the key alone.
std::string AwaitKey();
// A reply stops at the end of the row it starts on: a key past it gets the warning beep.
std::string ReadLine(const std::string& prompt, bool showQuestionMark = true);
// As ReadLine with its question mark, where Escape gives the question up at once: no reply.
std::optional<std::string> ReadLineOrEscape(const std::string& prompt);

// Keys as ReadKey returns them.
const std::string kEnter = "\r";
const std::string kBackspace = "\b";
const std::string kEscape = "\x1b";
std::string ExtendedKey(int scanCode);
bool IsExtendedKey(const std::string& key);
int ScanCode(const std::string& key);  // 0 for an ordinary key
// The scan code of Alt with a letter (either case) or a digit; 0 for any other character.
int AltScanCode(char c);
// The PC scan codes the screens test, by name.
constexpr int kAltQ = 16;
constexpr int kAltW = 17;
constexpr int kAltE = 18;
constexpr int kAltT = 20;
constexpr int kAltP = 25;
constexpr int kAltS = 31;
constexpr int kAltD = 32;
constexpr int kAltF = 33;
constexpr int kAltL = 38;
constexpr int kAltX = 45;
constexpr int kAltC = 46;
constexpr int kAltV = 47;
constexpr int kAltN = 49;
constexpr int kAltM = 50;
constexpr int kF1 = 59;
constexpr int kF2 = 60;
constexpr int kPgUp = 73;
constexpr int kPgDn = 81;
// The other keys of a PC keyboard that a terminal delivers. F1 to F10 and Shift-F1 to
// Shift-F10 each run on from their first.
constexpr int kCtrlAt = 3;
constexpr int kShiftTab = 15;
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kLeft = 75;
constexpr int kKeypadCentre = 76;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kInsert = 82;
constexpr int kDelete = 83;
constexpr int kShiftF1 = 84;
constexpr int kAltMinus = 130;
constexpr int kAltEquals = 131;
constexpr int kF11 = 133;
constexpr int kF12 = 134;

// ---- Text and numbers ---------------------------------------------------------------------
// Counts and indexes are rounded to the nearest whole number, halves to the even neighbour.

// The text that PrintNumber writes: sign blank or "-", the digits, one trailing blank.
std::string NumberText(double x);
// The item rule of a reply: leading blanks skipped, a quoted item, or up to the first comma.
std::string ReplyItem(const std::string& line);
std::string UpperCase(const std::string& s);
long RoundHalfEven(double x);
std::string Left(const std::string& s, double n);
std::string Right(const std::string& s, double n);
std::string Mid(const std::string& s, double start, double n);
int Len(const std::string& s);
int Asc(const std::string& s);
std::string Chr(double code);
std::string Repeat(double n, const std::string& s);
double Val(const std::string& s);
double Int(double x);

// ---- Clock and time -----------------------------------------------------------------------

std::string Date();  // MM-DD-YYYY
std::string Time();  // HH:MM:SS
// A moment on the clock as text: its local date and time, and how far the zone was from UTC.
struct Moment {
    std::string date;            // MM-DD-YYYY
    std::string time;            // HH:MM:SS
    std::string utcOffset = "";  // "+HH:MM" or "-HH:MM"; "" where it is not known
    bool operator==(const Moment&) const = default;
};
Moment MomentOf(const LocalTime& time);
Moment Now();    // date, time and offset from one reading of the clock
double Timer();  // seconds since midnight
// Seconds on a clock that only runs forward, from an arbitrary start: for how long something
// has lasted, whatever happens to the time of day meanwhile.
double SecondsElapsed();
void Delay(double seconds);

// ---- Sound --------------------------------------------------------------------------------

void Sound(int frequency, double ticks);  // 18.2 ticks a second
// A key or answer that is not taken.
void WarningBeep();

// ---- Memory -------------------------------------------------------------------------------

double FreeStringSpace();

// ---- Files: one open at a time, in the current directory --------------------------------
// A file opened for writing is written to a temporary file beside it and takes its name
// only when CloseAll succeeds, so a failure at any byte leaves the old file whole; what
// rewrites that never finished left behind is removed then. A file opened for appending is
// cut back to its old length when the append fails. Reading, a Ctrl-Z ends the data.
// Only a plain file is read or written: a pipe, a device, a socket or a directory is 75 at
// once, and never waited on. A name that is a symbolic link stands for the file it leads
// to: that file is rewritten, beside it, and the link stays a link.

// The file a name stands for: its symbolic links followed, a relative one from the link's
// own directory, to a name that is no link (and may not be there yet).
std::string PathBehind(const std::string& name);

void OpenForReading(const std::string& name);
void OpenForWriting(const std::string& name);
// The lines appended follow the last line of the data on lines of their own: a last line
// without its line end gets one first, and a Ctrl-Z with the bytes after it stays after them.
void OpenForAppending(const std::string& name);
void WriteLine(std::string_view s);
// The bytes as they stand, without a line end of their own.
void WriteBytes(std::string_view s);
// One field: blanks at its start skipped; a field in double quotes runs to the next quote
// on its line and loses them; any other to the first comma or line end. A CR LF pair is one
// line end. At most 255 characters are kept.
std::string ReadItem();
// The same rule on one line (it holds no CR or LF), from at: at is left on the comma that
// ended the field, or at the end of the line.
std::string_view FieldOfLine(std::string_view line, size_t& at);
constexpr size_t kLongestField = 255;
// The bytes of a file read whole, in memory of their own.
class FileBytes {
public:
    FileBytes() = default;
    // A copy of bytes that stand in no file, such as a test's.
    explicit FileBytes(std::string_view bytes);
    const char* data() const { return data_.get(); }
    size_t size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }

private:
    friend FileBytes ReadFileBytes(const std::string& name);
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
};
// The named file's bytes up to the end of its data, read in one go rather than field by
// field: a long file in several pieces at once, on as many processors. A file that cannot
// be read raises its error (53 when it is missing, 75 when it is no plain file), as
// OpenForReading does. A file that grows while it is read is read as long as it was; one
// that shrinks, up to where a piece of it was found missing.
FileBytes ReadFileBytes(const std::string& name);
double ReadNumberItem();
bool AtEnd();
// Passes over blanks and line ends, so that empty lines between records are not read as
// fields.
void SkipEmptyLines();
void CloseAll();
// Drops the open file without finishing it: a write in progress leaves no trace.
void AbandonFile();
// An advisory lock that keeps the named file for this program for the rest of the run, so
// that a second program cannot rewrite it without what this one adds, whatever name it
// knows the file by. False when another program holds it. What killed rewrites of the file
// left behind is removed. A name that stands for no plain file takes no lock and is true:
// its open refuses it.
bool LockFile(const std::string& name);
// For the tests: once file writes have taken afterBytes more bytes, the next write fails
// with errnum (ENOSPC, EIO ...), once.
void InjectWriteFailure(long long afterBytes, int errnum);
// True when the named file can take what is written to it: the file itself when it is
// there, and its directory, where a rewrite of it or a file not there yet is made.
bool CanWrite(const std::string& name);
// What tells one state of a file from another: which file the name leads to (its device and
// inode, through any link), its size and the time it was last written, to the nanosecond.
// Another program that changes the file changes one of them, whether it writes in place or
// puts a new file in its place. A name that leads to no file has the identity of none.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const std::string& name);

// ---- The net's journal: a file appended to while a net runs ----------------------------
// The functions give 0, or the run-time error code of what failed (61 a full disk, 70 no
// permission, 57 any other input/output error ...). They keep the station file's rules: a
// name that is a link stands for the file it leads to, and anything but a plain file is
// refused (75) without being waited on.

// A new file holding these bytes: made whole beside its place, on disk, and only then given
// its name, which it never takes from a file that has it already (58).
int CreateWholeFile(const std::string& name, std::string_view bytes);
// Keeps the named file open to append to, until CloseAppendedFile or the next open.
int OpenToAppend(const std::string& name);
// The bytes are on disk at the end of the file when it returns 0. An append that fails is
// cut back off, so that the file only ever holds whole appends.
int AppendDurably(std::string_view bytes);
void CloseAppendedFile();
// The whole of the named file, Ctrl-Z and all.
int ReadAllBytes(const std::string& name, std::string& bytes);
// Another name, in the same directory or one below it; a name that is taken is never
// taken over (58).
int RenameFile(const std::string& from, const std::string& to);
// A directory made unless it is there already.
int MakeDirectory(const std::string& name);
bool FileExists(const std::string& name);
int RemoveFile(const std::string& name);
// For the tests: InjectWriteFailure for these files.
void InjectJournalWriteFailure(long long afterBytes, int errnum);

// ---- Printer ------------------------------------------------------------------------------
// The printer receives whole lines. When a line fails, the printer trouble handler decides:
// it returns to send the line again, or throws PrintingGivenUp (or a RunTimeError) to give
// the printing up; the line is then dropped.

struct PrintingGivenUp {};

void LPrintText(const std::string& s);
void LPrintNumber(double x);
void LPrintTab(int column);
void LPrintNewLine();
using PrinterTroubleHandler = void (*)(int code);
void SetPrinterTroubleHandler(PrinterTroubleHandler handler);
// The bytes the printer holds where it is a file (LOGSHEET.PRN): what was printed, for the
// net's journal to record; -1 for a printer device. A file longer than the journal says is
// cut back to it, so that what a stop kept from the journal is not printed twice.
long long PrintedLength();
void CutPrintedBackTo(long long length);
