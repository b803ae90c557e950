#include "services/console_services.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/large_pages.h"
#include "services/parallel_work.h"

namespace {

enum class FileMode { none, reading, writing, appending };

struct OpenFile {
    FileMode mode = FileMode::none;
    std::string name;
    // Reading: the whole file, read at open; Ctrl-Z ends the data.
    std::string data;
    size_t position = 0;
    size_t end = 0;
    // Writing and appending.
    int fd = -1;
    std::string tempName;
    std::string pending;
    // Appending to a file whose data ends at a Ctrl-Z: the Ctrl-Z and what follows it, which
    // come after the new lines.
    std::string tail;
    off_t oldLength = 0;
    mode_t permissions = 0;
};

OpenFile file;

int CodeForErrno(int errnum) {
    switch (errnum) {
    case ENOENT: return kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case ENAMETOOLONG: return kBadFileName;
    case ENOTDIR: return kPathNotFound;
    case EISDIR: return kPathFileAccessError;
    case ENOMEM: return kOutOfMemory;
    default: return kDeviceIoError;
    }
}

[[noreturn]] void RaiseErrno() { RaiseError(CodeForErrno(errno)); }

// Closes fd after a failure on it, reporting the failure, not the close.
[[noreturn]] void CloseAndRaiseErrno(int fd) {
    int saved = errno;
    close(fd);
    errno = saved;
    RaiseErrno();
}

// Where a file's data ends: at its first Ctrl-Z, or with its last byte.
size_t DataEnd(std::string_view bytes) { return std::min(bytes.find('\x1a'), bytes.size()); }

void CloseDescriptor() {
    if (file.fd >= 0) close(file.fd);
    file.fd = -1;
}

// A failure the tests inject: after this many more bytes, file writes fail with this errno.
long long writesBeforeFailure = -1;
int injectedErrno = 0;

ssize_t WriteSome(int fd, const char* bytes, size_t count) {
    if (writesBeforeFailure < 0) return write(fd, bytes, count);
    if (writesBeforeFailure == 0) {
        writesBeforeFailure = -1;
        errno = injectedErrno;
        return -1;
    }
    count = std::min(count, static_cast<size_t>(writesBeforeFailure));
    ssize_t n = write(fd, bytes, count);
    if (n > 0) writesBeforeFailure -= n;
    return n;
}

// Writes the buffered bytes; on failure reports the errno, leaving recovery to the caller.
bool WritePending() {
    size_t done = 0;
    while (done < file.pending.size()) {
        ssize_t n = WriteSome(file.fd, file.pending.data() + done, file.pending.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    file.pending.clear();
    return true;
}

// The whole file behind fd, read from its start, into memory made ready for its size.
bool ReadWholeFile(int fd, std::string& data) {
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        data.reserve(static_cast<size_t>(info.st_size));
        AskForLargePages(data.data(), data.capacity());
    }
    char chunk[1 << 16];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        data.append(chunk, static_cast<size_t>(n));
    }
}

// A rewrite goes to ".NAME.tmp.PID.XXXXXX" beside the file. The name says whose it is, so
// that one left by a rewrite that never finished (a killed program, a power cut) can be
// told from one that a live program is still writing.
std::string TemporaryPrefix(const std::string& name) { return "." + name + ".tmp."; }

// Set once this program holds the lock of the directory: then no other program of ours
// writes here, and every temporary file of ours that is found is a stale one.
bool holdingDirectoryLock = false;

bool OnlyLettersAndDigits(std::string_view s) {
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool StaleTemporaryFile(const std::string& entry, const std::string& name) {
    // Earlier versions named theirs ".NAME.XXXXXX", without whose it was.
    const std::string earlier = "." + name + ".";
    if (holdingDirectoryLock && entry.size() == earlier.size() + 6 && entry.starts_with(earlier) &&
        OnlyLettersAndDigits(std::string_view(entry).substr(earlier.size())))
        return true;
    const std::string prefix = TemporaryPrefix(name);
    if (!entry.starts_with(prefix)) return false;
    std::string_view rest = std::string_view(entry).substr(prefix.size());
    size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos || rest.size() - dot - 1 != 6) return false;
    std::string_view digits = rest.substr(0, dot);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos || digits.size() > 9)
        return false;
    if (!OnlyLettersAndDigits(rest.substr(dot + 1))) return false;
    if (holdingDirectoryLock) return true;
    pid_t pid = static_cast<pid_t>(std::atol(std::string(digits).c_str()));
    return pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH);
}

// Removes what earlier rewrites of the named file left behind. A temporary file a live
// program is still writing is left alone; should one be taken all the same (a program of
// another machine or container), that program's rename fails and its old file stays whole.
void RemoveStaleTemporaryFiles(const std::string& name) {
    int saved = errno;
    if (DIR* dir = opendir(".")) {
        std::vector<std::string> stale;
        while (dirent* entry = readdir(dir))
            if (StaleTemporaryFile(entry->d_name, name)) stale.push_back(entry->d_name);
        closedir(dir);
        for (const std::string& entry : stale) {
            struct stat info;
            if (lstat(entry.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(entry.c_str());
        }
    }
    errno = saved;
}

// Opens the temporary file that a rewrite of name goes to; the file keeps its permissions.
void StartRewrite(const std::string& name) {
    struct stat old;
    mode_t permissions;
    if (stat(name.c_str(), &old) == 0) {
        if (access(name.c_str(), W_OK) != 0) RaiseErrno();
        permissions = old.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        permissions = 0666 & ~mask;
    }
    std::string temp = TemporaryPrefix(name) + std::to_string(getpid()) + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) RaiseErrno();
    file.mode = FileMode::writing;
    file.name = name;
    file.fd = fd;
    file.tempName = temp;
    file.permissions = permissions;
}

// Undoes a write or append that cannot finish, keeping errno for the report.
void UndoFile() {
    int saved = errno;
    if (file.mode == FileMode::writing) {
        CloseDescriptor();
        unlink(file.tempName.c_str());
    } else if (file.mode == FileMode::appending) {
        if (ftruncate(file.fd, file.oldLength) == 0) fsync(file.fd);
        CloseDescriptor();
    }
    file = OpenFile{};
    errno = saved;
}

[[noreturn]] void FailFile() {
    UndoFile();
    RaiseErrno();
}

void SyncDirectory() {
    int dir = open(".", O_RDONLY | O_DIRECTORY);
    if (dir < 0) return;
    fsync(dir);
    close(dir);
}

void FinishFile() {
    file.pending += file.tail;
    if (!WritePending() || fsync(file.fd) != 0) FailFile();
    if (file.mode == FileMode::writing) {
        if (fchmod(file.fd, file.permissions) != 0) FailFile();
        if (close(file.fd) != 0) {
            file.fd = -1;
            FailFile();
        }
        file.fd = -1;
        if (rename(file.tempName.c_str(), file.name.c_str()) != 0) FailFile();
        SyncDirectory();
        RemoveStaleTemporaryFiles(file.name);
    } else {
        CloseDescriptor();
    }
    file = OpenFile{};
}

void RequireMode(FileMode mode) {
    if (file.mode == FileMode::none) RaiseError(kBadFileNumber);
    if (file.mode != mode && !(mode == FileMode::writing && file.mode == FileMode::appending))
        RaiseError(kBadFileMode);
}

void ConsumeDelimiter() {
    if (file.position >= file.end) return;
    char c = file.data[file.position];
    if (c == ',' || c == '\n' || c == ' ') {
        ++file.position;
    } else if (c == '\r') {
        ++file.position;
        if (file.position < file.end && file.data[file.position] == '\n') ++file.position;
    }
}

bool IsFieldEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

void OpenForReading(const std::string& name) {
    CloseAll();
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) RaiseErrno();
    std::string data;
    if (!ReadWholeFile(fd, data)) CloseAndRaiseErrno(fd);
    close(fd);
    file.mode = FileMode::reading;
    file.name = name;
    file.end = DataEnd(data);
    file.data = std::move(data);
    file.position = 0;
}

void OpenForWriting(const std::string& name) {
    CloseAll();
    StartRewrite(name);
}

// The new lines go where a reader will find them: on a line of their own after the last one
// of the data. A file whose data ends at a Ctrl-Z keeps the Ctrl-Z and every byte after it,
// after the new lines; as that moves bytes the file already has, it is rewritten, in the
// same safe way as any rewrite.
void OpenForAppending(const std::string& name) {
    CloseAll();
    int fd = open(name.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) RaiseErrno();
    // Only a plain file has lines to follow; a device (a printer, /dev/full) is written to.
    std::string data;
    struct stat info;
    if (fstat(fd, &info) != 0 || (S_ISREG(info.st_mode) && !ReadWholeFile(fd, data)))
        CloseAndRaiseErrno(fd);
    size_t end = DataEnd(data);
    bool lineOpen = end > 0 && data[end - 1] != '\n' && data[end - 1] != '\r';
    if (end < data.size()) {
        close(fd);
        StartRewrite(name);
        file.tail = data.substr(end);
        data.resize(end);
        file.pending = std::move(data);
    } else {
        file.mode = FileMode::appending;
        file.name = name;
        file.fd = fd;
        file.oldLength = static_cast<off_t>(data.size());
    }
    if (lineOpen) file.pending += "\r\n";
}

void WriteLine(std::string_view s) {
    RequireMode(FileMode::writing);
    file.pending += s;
    file.pending += "\r\n";
    if (file.pending.size() >= (1 << 20) && !WritePending()) FailFile();
}

std::string_view FieldOfLine(std::string_view line, size_t& at) {
    while (at < line.size() && line[at] == ' ') ++at;
    size_t start, length;
    if (at < line.size() && line[at] == '"') {
        size_t close = std::min(line.find('"', at + 1), line.size());
        start = at + 1;
        length = close - start;
        at = std::min(line.find(',', close), line.size());  // text after the quotes is dropped
    } else {
        start = at;
        at = std::min(line.find(',', at), line.size());
        length = at - start;
    }
    return line.substr(start, std::min(length, kLongestField));
}

std::string ReadItem() {
    RequireMode(FileMode::reading);
    const std::string_view data(file.data.data(), file.end);
    size_t lineStart = file.position;
    size_t lineEnd = lineStart;
    while (lineEnd < data.size() && data[lineEnd] != '\r' && data[lineEnd] != '\n') ++lineEnd;
    std::string_view line = data.substr(lineStart, lineEnd - lineStart);
    size_t at = 0;
    std::string field(FieldOfLine(line, at));
    file.position = lineStart + at;
    ConsumeDelimiter();
    return field;
}

FileBytes::FileBytes(std::string_view bytes)
    : data_(std::make_unique_for_overwrite<char[]>(bytes.size())), size_(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), data_.get());
}

namespace {

// One piece of a file read on its own: the bytes of the file from its place, into the same
// place of the memory.
struct PieceRead {
    size_t from = 0;
    size_t to = 0;
    // Where the file's data ends in them, counted from their start: at a Ctrl-Z, where the
    // file had shrunk, or at their end.
    size_t dataEnd = 0;
    int failure = 0;  // the errno of a read that failed
};

void ReadPiece(int fd, char* memory, PieceRead& piece) {
    size_t got = 0;
    while (piece.from + got < piece.to) {
        const size_t at = piece.from + got;
        const ssize_t n = pread(fd, memory + at, piece.to - at, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) piece.failure = errno;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    piece.dataEnd = DataEnd({memory + piece.from, got});
}

}  // namespace

// The pieces are cut where the system's large pages begin, so that each page is filled by
// one processor alone.
FileBytes ReadFileBytes(const std::string& name) {
    CloseAll();
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) RaiseErrno();
    struct stat info;
    if (fstat(fd, &info) != 0) CloseAndRaiseErrno(fd);
    if (!S_ISREG(info.st_mode)) {
        // A device or a pipe has no size to read it by: it is read as any other file is.
        std::string data;
        if (!ReadWholeFile(fd, data)) CloseAndRaiseErrno(fd);
        close(fd);
        return FileBytes(std::string_view(data).substr(0, DataEnd(data)));
    }
    FileBytes bytes;
    const auto size = static_cast<size_t>(info.st_size);
    bytes.data_ = std::make_unique_for_overwrite<char[]>(size);
    AskForLargePages(bytes.data_.get(), size);
    const size_t parts = ThreadsFor(size, size / kLargePage + 1, kLargePage);
    const auto start = reinterpret_cast<uintptr_t>(bytes.data_.get());
    std::vector<PieceRead> pieces(parts);
    for (size_t part = 1; part < parts; ++part) {
        const uintptr_t page = (start + size / parts * part) / kLargePage * kLargePage;
        pieces[part].from = std::max(page > start ? page - start : 0, pieces[part - 1].from);
        pieces[part - 1].to = pieces[part].from;
    }
    pieces[parts - 1].to = size;
    RunInParallel(parts, [&](size_t part) { ReadPiece(fd, bytes.data_.get(), pieces[part]); });
    close(fd);
    bytes.size_ = size;
    for (const PieceRead& piece : pieces) {
        if (piece.failure != 0) {
            errno = piece.failure;
            RaiseErrno();
        }
        if (piece.dataEnd < piece.to - piece.from) {
            bytes.size_ = piece.from + piece.dataEnd;
            break;
        }
    }
    return bytes;
}

double ReadNumberItem() {
    RequireMode(FileMode::reading);
    const std::string& data = file.data;
    size_t& at = file.position;
    while (at < file.end && (data[at] == ' ' || data[at] == '\r' || data[at] == '\n')) ++at;
    size_t stop = at;
    while (stop < file.end && data[stop] != ' ' && !IsFieldEnd(data[stop])) ++stop;
    double value = Val(data.substr(at, stop - at));
    at = stop;
    ConsumeDelimiter();
    return value;
}

bool AtEnd() {
    RequireMode(FileMode::reading);
    return file.position >= file.end;
}

void SkipEmptyLines() {
    RequireMode(FileMode::reading);
    auto passedOver = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    while (file.position < file.end && passedOver(file.data[file.position])) ++file.position;
}

void CloseAll() {
    if (file.mode == FileMode::writing || file.mode == FileMode::appending) {
        FinishFile();
    } else {
        file = OpenFile{};
    }
}

void AbandonFile() { UndoFile(); }

// On the directory rather than the file: a rewrite puts a new file in the old one's place,
// which would leave a lock on the file behind with the old one.
bool LockFile(const std::string& name) {
    static int directory = -1;
    if (directory >= 0) return true;
    int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        close(fd);
        // A file system that has no locks cannot tell; the program runs as it did without.
        return !held;
    }
    directory = fd;
    holdingDirectoryLock = true;
    RemoveStaleTemporaryFiles(name);
    return true;
}

void InjectWriteFailure(long long afterBytes, int errnum) {
    writesBeforeFailure = afterBytes;
    injectedErrno = errnum;
}

bool CanWrite(const std::string& name) {
    bool fileWritable = access(name.c_str(), W_OK) == 0 || errno == ENOENT;
    return fileWritable && access(".", W_OK) == 0;
}

FileIdentity IdentityOf(const std::string& name) {
    struct stat info;
    if (stat(name.c_str(), &info) != 0) return {};
    return {static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec)};
}
