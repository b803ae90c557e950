#include "services/console_services.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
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
#include "services/services_internal.h"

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
    // The old file's mode, owner and group, which a rewrite gives the new one; -1 for an
    // owner or group that is not the old file's to keep.
    mode_t permissions = 0;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

OpenFile file;

[[noreturn]] void RaiseErrno() { RaiseError(CodeForErrno(errno)); }

// Closes fd after a failure on it, reporting the failure, not the close.
[[noreturn]] void CloseAndRaiseErrno(int fd) {
    int saved = errno;
    close(fd);
    errno = saved;
    RaiseErrno();
}

// A file that is there and is no plain file: a pipe, a device, a socket or a directory.
bool NotPlainFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Where a file's data ends: at its first Ctrl-Z, or with its last byte.
size_t DataEnd(std::string_view bytes) { return std::min(bytes.find('\x1a'), bytes.size()); }

void CloseDescriptor() {
    if (file.fd >= 0) close(file.fd);
    file.fd = -1;
}

// A failure the tests inject into the files' writes.
InjectedFailure injected;

// Writes the buffered bytes; on failure reports the errno, leaving recovery to the caller.
bool WritePending() {
    size_t done = 0;
    while (done < file.pending.size()) {
        ssize_t n =
            WriteSome(file.fd, file.pending.data() + done, file.pending.size() - done, injected);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    file.pending.clear();
    return true;
}

// The part of a path up to and with its last slash ("" for a name in the current
// directory), and the name after it.
std::string DirectoryOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string BaseOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The directory that holds path, as a name that can be opened.
std::string DirectoryName(const std::string& path) {
    const std::string directory = DirectoryOf(path);
    return directory.empty() ? "." : directory;
}

int OpenDirectoryOf(const std::string& path) {
    return open(DirectoryName(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A rewrite goes to ".NAME.tmp.PID.XXXXXX" beside the file. The name says whose it is, so
// that one left by a rewrite that never finished (a killed program, a power cut) can be
// told from one that a live program is still writing.
std::string TemporaryPrefix(const std::string& name) { return "." + name + ".tmp."; }

// The files whose directories this program holds the locks of: no other program of ours
// rewrites them, and every temporary file of theirs that is found is a stale one.
struct LockedFile {
    dev_t device = 0;
    ino_t directory = 0;
    std::string name;
};
std::vector<LockedFile> lockedFiles;

bool LockHeldOn(const struct stat& directory) {
    for (const LockedFile& locked : lockedFiles)
        if (locked.device == directory.st_dev && locked.directory == directory.st_ino) return true;
    return false;
}

bool LockCovers(const struct stat& directory, const std::string& name) {
    for (const LockedFile& locked : lockedFiles)
        if (locked.device == directory.st_dev && locked.directory == directory.st_ino &&
            locked.name == name)
            return true;
    return false;
}

bool OnlyLettersAndDigits(std::string_view s) {
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Only the very names a rewrite gives its temporary files: the prefix, a process number as
// it is written, and the six letters or digits of mkstemp. A copy an operator keeps beside
// the file (".NET-LOG.DAT.backup", ".NET-LOG.DAT.saved1") never looks like one.
bool StaleTemporaryFile(const std::string& entry, const std::string& name, bool allOurs) {
    const std::string prefix = TemporaryPrefix(name);
    if (!entry.starts_with(prefix)) return false;
    std::string_view rest = std::string_view(entry).substr(prefix.size());
    size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos || rest.size() - dot - 1 != 6) return false;
    std::string_view digits = rest.substr(0, dot);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos || digits.size() > 9 ||
        digits[0] == '0')
        return false;
    if (!OnlyLettersAndDigits(rest.substr(dot + 1))) return false;
    if (allOurs) return true;
    pid_t pid = static_cast<pid_t>(std::atol(std::string(digits).c_str()));
    return pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH);
}

// Opens the temporary file that a rewrite of name goes to, beside the file the name stands
// for; the new file keeps the old one's permissions, owner and group.
void StartRewrite(const std::string& name) {
    const std::string path = PathBehind(name);
    struct stat old;
    mode_t permissions;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
    if (stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) RaiseError(kPathFileAccessError);
        if (access(path.c_str(), W_OK) != 0) RaiseErrno();
        permissions = old.st_mode & 07777;
        owner = old.st_uid;
        group = old.st_gid;
    } else {
        permissions = NewFileMode();
    }
    std::string temp = TemporaryNameFor(path);
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) RaiseErrno();
    file.mode = FileMode::writing;
    file.name = path;
    file.fd = fd;
    file.tempName = temp;
    file.permissions = permissions;
    file.owner = owner;
    file.group = group;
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

// Root's rewrite of an operator's file leaves it the operator's; anyone else keeps the
// group when they belong to it. What the system does not let this process set stays its own.
// Before the mode, which a change of owner may clear bits of.
bool KeepOwnerAndGroup() {
    if (fchown(file.fd, file.owner, file.group) == 0) return true;
    if (errno != EPERM) return false;
    return fchown(file.fd, static_cast<uid_t>(-1), file.group) == 0 || errno == EPERM;
}

void FinishFile() {
    file.pending += file.tail;
    if (!WritePending() || fsync(file.fd) != 0) FailFile();
    if (file.mode == FileMode::writing) {
        if (!KeepOwnerAndGroup() || fchmod(file.fd, file.permissions) != 0) FailFile();
        if (close(file.fd) != 0) {
            file.fd = -1;
            FailFile();
        }
        file.fd = -1;
        if (rename(file.tempName.c_str(), file.name.c_str()) != 0) FailFile();
        SyncDirectoryOf(file.name);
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

// The whole file behind fd, read from its start, into memory made ready for its size.
bool ReadWholeFile(int fd, const struct stat& info, std::string& data) {
    data.reserve(static_cast<size_t>(info.st_size));
    AskForLargePages(data.data(), data.capacity());
    char chunk[1 << 16];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        data.append(chunk, static_cast<size_t>(n));
    }
}

// Flushes the directory that holds path, so that a name made or moved there lasts.
void SyncDirectoryOf(const std::string& path) {
    int dir = OpenDirectoryOf(path);
    if (dir < 0) return;
    fsync(dir);
    close(dir);
}

std::string TemporaryNameFor(const std::string& path) {
    return DirectoryOf(path) + TemporaryPrefix(BaseOf(path)) + std::to_string(getpid()) + ".XXXXXX";
}

mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Removes what earlier rewrites of the file at path left beside it. A temporary file a live
// program is still writing is left alone; should one be taken all the same (a program of
// another machine or container), that program's rename fails and its old file stays whole.
void RemoveStaleTemporaryFiles(const std::string& path) {
    int saved = errno;
    int directory = OpenDirectoryOf(path);
    DIR* dir = directory < 0 ? nullptr : fdopendir(directory);
    struct stat where;
    if (dir != nullptr && fstat(directory, &where) == 0) {
        const std::string name = BaseOf(path);
        const bool allOurs = LockCovers(where, name);
        std::vector<std::string> stale;
        while (dirent* entry = readdir(dir))
            if (StaleTemporaryFile(entry->d_name, name, allOurs)) stale.push_back(entry->d_name);
        for (const std::string& entry : stale) {
            struct stat info;
            if (fstatat(directory, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(info.st_mode))
                unlinkat(directory, entry.c_str(), 0);
        }
    }
    if (dir != nullptr) {
        closedir(dir);
    } else if (directory >= 0) {
        close(directory);
    }
    errno = saved;
}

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
    case EISDIR:
    case ENXIO:  // a socket, or a pipe no one reads from
    case ELOOP: return kPathFileAccessError;
    case ENOMEM: return kOutOfMemory;
    default: return kDeviceIoError;
    }
}

ssize_t WriteSome(int fd, const char* bytes, size_t count, InjectedFailure& failure) {
    if (failure.afterBytes < 0) return write(fd, bytes, count);
    if (failure.afterBytes == 0) {
        failure.afterBytes = -1;
        errno = failure.errnum;
        return -1;
    }
    count = std::min(count, static_cast<size_t>(failure.afterBytes));
    ssize_t n = write(fd, bytes, count);
    if (n > 0) failure.afterBytes -= n;
    return n;
}

int OpenPlainFile(const std::string& path, int flags, struct stat& info) {
    // Looked at before it is opened, so that a device is never opened, and again once open,
    // for one put in its place meanwhile: O_NONBLOCK keeps that open from waiting on a pipe.
    if (NotPlainFile(path)) RaiseError(kPathFileAccessError);
    int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) RaiseErrno();
    if (fstat(fd, &info) != 0) CloseAndRaiseErrno(fd);
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        RaiseError(kPathFileAccessError);
    }
    return fd;
}

std::string PathBehind(const std::string& name) {
    std::string path = name;
    // As many links as the system itself follows; past them the open reports the loop.
    for (int links = 0; links < 40; ++links) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        char target[PATH_MAX];
        ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) == sizeof target) break;
        const std::string link(target, static_cast<size_t>(length));
        path = link.front() == '/' ? link : DirectoryOf(path) + link;
    }
    return path;
}

void OpenForReading(const std::string& name) {
    CloseAll();
    struct stat info;
    int fd = OpenPlainFile(name, O_RDONLY, info);
    std::string data;
    if (!ReadWholeFile(fd, info, data)) CloseAndRaiseErrno(fd);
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
    struct stat info;
    int fd = OpenPlainFile(name, O_RDWR | O_APPEND | O_CREAT, info);
    std::string data;
    if (!ReadWholeFile(fd, info, data)) CloseAndRaiseErrno(fd);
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

void WriteBytes(std::string_view s) {
    RequireMode(FileMode::writing);
    file.pending += s;
    if (file.pending.size() >= (1 << 20) && !WritePending()) FailFile();
}

void WriteLine(std::string_view s) {
    WriteBytes(s);
    WriteBytes("\r\n");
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
    struct stat info;
    int fd = OpenPlainFile(name, O_RDONLY, info);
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
// which would leave a lock on the file behind with the old one. The directory of the file
// the name stands for, so that two names linked to one file share one lock.
// A directory locked already is not locked again: a second flock of it, even by this
// program, would be refused. A file that is no plain file takes no lock: its open refuses
// it, and its directory (/dev, for a link to a device) is not ours to hold, where two runs
// at once would shut each other out.
bool LockFile(const std::string& name) {
    const std::string path = PathBehind(name);
    if (NotPlainFile(path)) return true;
    int fd = OpenDirectoryOf(path);
    struct stat where;
    if (fd < 0 || fstat(fd, &where) != 0) {
        if (fd >= 0) close(fd);
        return true;
    }
    if (LockHeldOn(where)) {
        close(fd);
    } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        close(fd);
        // A file system that has no locks cannot tell; the program runs as it did without.
        return !held;
    }
    // The descriptor of a lock taken stays open for the rest of the run: it is the lock.
    if (!LockCovers(where, BaseOf(path)))
        lockedFiles.push_back({where.st_dev, where.st_ino, BaseOf(path)});
    RemoveStaleTemporaryFiles(path);
    return true;
}

void InjectWriteFailure(long long afterBytes, int errnum) { injected = {afterBytes, errnum}; }

bool CanWrite(const std::string& name) {
    const std::string path = PathBehind(name);
    bool fileWritable = access(path.c_str(), W_OK) == 0 || errno == ENOENT;
    return fileWritable && access(DirectoryName(path).c_str(), W_OK) == 0;
}

FileIdentity IdentityOf(const std::string& name) {
    struct stat info;
    if (stat(name.c_str(), &info) != 0) return {};
    return {static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec)};
}
