#include "services/console_services.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/services_internal.h"

namespace {

int appended = -1;  // the file OpenToAppend keeps open
InjectedFailure injected;

int Failure() { return CodeForErrno(errno); }

// The plain file a name stands for, as the station file is opened; its descriptor, or the
// code of the failure (75 for anything but a plain file) as a negative number.
int OpenPlain(const std::string& name, int flags, struct stat& info) {
    try {
        return OpenPlainFile(PathBehind(name), flags, info);
    } catch (const RunTimeError& error) {
        return -error.code;
    }
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = WriteSome(fd, bytes.data(), bytes.size(), injected);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure();
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Gives name to the file at from, unless a file has that name already.
int LinkWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno == EEXIST) return kFileAlreadyExists;
    if (errno != EINVAL && errno != ENOSYS) return Failure();
    // A file system without the exclusive rename: a hard link is just as exclusive.
    if (link(from.c_str(), to.c_str()) != 0)
        return errno == EEXIST ? kFileAlreadyExists : Failure();
    unlink(from.c_str());
    return 0;
}

}  // namespace

int CreateWholeFile(const std::string& linkedName, std::string_view bytes) {
    const std::string name = PathBehind(linkedName);
    // Named as the rewrites of the other files name theirs, so that the same clean-up knows it.
    std::string temp = TemporaryNameFor(name);
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Failure();
    int code = WriteAll(fd, bytes);
    if (code == 0 && (fchmod(fd, NewFileMode()) != 0 || fsync(fd) != 0)) code = Failure();
    if (close(fd) != 0 && code == 0) code = Failure();
    if (code == 0) code = LinkWithoutReplacing(temp, name);
    if (code != 0) {
        unlink(temp.c_str());
        return code;
    }
    SyncDirectoryOf(name);
    RemoveStaleTemporaryFiles(name);
    return 0;
}

int OpenToAppend(const std::string& name) {
    CloseAppendedFile();
    struct stat info;
    const int fd = OpenPlain(name, O_WRONLY | O_APPEND, info);
    if (fd < 0) return -fd;
    appended = fd;
    return 0;
}

int AppendDurably(std::string_view bytes) {
    if (appended < 0) return kBadFileNumber;
    off_t before = lseek(appended, 0, SEEK_END);
    if (before < 0) return Failure();
    int code = WriteAll(appended, bytes);
    if (code == 0 && fdatasync(appended) != 0) code = Failure();
    if (code != 0 && ftruncate(appended, before) == 0) fdatasync(appended);
    return code;
}

void CloseAppendedFile() {
    if (appended >= 0) close(appended);
    appended = -1;
}

int ReadAllBytes(const std::string& name, std::string& bytes) {
    bytes.clear();
    struct stat info;
    const int fd = OpenPlain(name, O_RDONLY, info);
    if (fd < 0) return -fd;
    const int code = ReadWholeFile(fd, info, bytes) ? 0 : Failure();
    close(fd);
    return code;
}

int RenameFile(const std::string& linkedFrom, const std::string& to) {
    const std::string from = PathBehind(linkedFrom);
    int code = LinkWithoutReplacing(from, to);
    if (code != 0) return code;
    SyncDirectoryOf(to);
    SyncDirectoryOf(from);
    return 0;
}

int MakeDirectory(const std::string& name) {
    if (mkdir(name.c_str(), 0777) == 0) {
        SyncDirectoryOf(name);
        return 0;
    }
    struct stat info;
    if (errno == EEXIST && stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return 0;
    return errno == EEXIST ? kPathFileAccessError : Failure();
}

void InjectJournalWriteFailure(long long afterBytes, int errnum) { injected = {afterBytes, errnum}; }

int RemoveFile(const std::string& name) {
    if (unlink(name.c_str()) != 0) return Failure();
    SyncDirectoryOf(name);
    return 0;
}

bool FileExists(const std::string& name) {
    struct stat info;
    return lstat(name.c_str(), &info) == 0;
}
