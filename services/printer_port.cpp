#include "services/printer_port.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/major.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "services/error_codes.h"

namespace {

const char kLogSheetFile[] = "LOGSHEET.PRN";
constexpr int kRetryMilliseconds = 20;

int MillisecondsUntil(Clock& clock, double deadline) {
    double left = (deadline - clock.Elapsed()) * 1000;
    return static_cast<int>(std::clamp(left, 0.0, static_cast<double>(kRetryMilliseconds)));
}

void Pause(Clock& clock, int milliseconds) { clock.Sleep(milliseconds / 1000.0); }

// A printer whose reader has gone away must give an error, not end the program with SIGPIPE.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~PipeSignalHeld() {
        if (!alreadyPending_) {
            timespec none{};
            while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_{}, old_{};
    bool alreadyPending_ = false;
};

void CutBack(int fd, off_t length) {
    while (ftruncate(fd, length) != 0 && errno == EINTR) {
    }
}

// The log sheet file: a line that cannot be written whole is cut off again, so that the
// retried line is not printed after a piece of itself.
int AppendToFile(int fd, const std::string& bytes) {
    off_t oldLength = lseek(fd, 0, SEEK_END);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (oldLength >= 0) CutBack(fd, oldLength);
            return kDeviceIoError;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

bool IsParallelPort(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISCHR(info.st_mode) && major(info.st_rdev) == LP_MAJOR;
}

// A device: written without blocking, so that a printer that takes nothing for the time
// limit is a time-out instead of a console that hangs. Only a parallel port says why it
// stopped; for any other device every failed write is an input/output error.
int WriteToDevice(int fd, const std::string& bytes, Clock& clock, double timeLimit) {
    bool parallel = IsParallelPort(fd);
    PipeSignalHeld held;
    double deadline = clock.Elapsed() + timeLimit;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            deadline = clock.Elapsed() + timeLimit;
            int status = 0;
            if (parallel && ioctl(fd, LPGETSTATUS, &status) == 0) {
                if (int code = PrinterStatusCode(status); code != 0) return code;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (clock.Elapsed() >= deadline) return kPrinterTimeOut;
            pollfd wanted{fd, POLLOUT, 0};
            // A port that cannot be polled answers at once; the pause keeps that from spinning.
            if (poll(&wanted, 1, MillisecondsUntil(clock, deadline)) > 0) Pause(clock, 1);
            continue;
        }
        if (parallel && n < 0 && errno == ENOSPC) return kOutOfPaper;
        return kDeviceIoError;
    }
    return 0;
}

// Opens a named printer for writing only: it is never created and never run. A printer
// that is there but does not answer (a pipe with no reader, a port in use) is waited for
// up to the time limit.
int OpenNamed(const std::string& path, Clock& clock, double timeLimit, int& code) {
    double deadline = clock.Elapsed() + timeLimit;
    for (;;) {
        int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) return fd;
        if (errno == EINTR) continue;
        if (errno == ENXIO || errno == EBUSY || errno == EAGAIN) {
            if (clock.Elapsed() >= deadline) {
                code = kPrinterTimeOut;
                return -1;
            }
            Pause(clock, MillisecondsUntil(clock, deadline));
            continue;
        }
        // A parallel port out of paper may refuse to open at all.
        code = errno == ENOSPC ? kOutOfPaper : kDeviceIoError;
        return -1;
    }
}

}  // namespace

int PrinterStatusCode(int status) {
    if (status & LP_POUTPA) return kOutOfPaper;
    if (!(status & LP_PSELECD) || !(status & LP_PERRORP)) return kDeviceIoError;
    return 0;
}

LogSheetPrinter::LogSheetPrinter(Clock& clock)
    : LogSheetPrinter(std::getenv("TALLYRIG_PRINTER") ? std::getenv("TALLYRIG_PRINTER") : "",
                      clock) {}

LogSheetPrinter::LogSheetPrinter(const std::string& named, Clock& clock, double timeLimit)
    : named_(named), clock_(clock), timeLimit_(timeLimit) {}

// The printer is opened for each line, so nothing stays open between lines and a printer
// that comes back after trouble is simply found again.
int LogSheetPrinter::Send(const std::string& bytes) {
    int fd;
    if (named_.empty()) {
        fd = open(kLogSheetFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return kDeviceIoError;
    } else {
        int code = 0;
        fd = OpenNamed(named_, clock_, timeLimit_, code);
        if (fd < 0) return code;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        close(fd);
        return kDeviceIoError;
    }
    int code;
    if (S_ISREG(info.st_mode)) {
        // On disk before the net's journal says it was printed.
        code = AppendToFile(fd, bytes);
        if (code == 0 && fdatasync(fd) != 0) code = kDeviceIoError;
        if (close(fd) != 0 && code == 0) code = kDeviceIoError;  // a file system that writes late
    } else {
        code = WriteToDevice(fd, bytes, clock_, timeLimit_);
        close(fd);
    }
    return code;
}

std::string LogSheetPrinter::Path() const { return named_.empty() ? kLogSheetFile : named_; }

long long LogSheetPrinter::Length() {
    struct stat info;
    if (stat(Path().c_str(), &info) != 0) return named_.empty() && errno == ENOENT ? 0 : -1;
    return S_ISREG(info.st_mode) ? static_cast<long long>(info.st_size) : -1;
}

void LogSheetPrinter::CutBackTo(long long length) {
    const int fd = open(Path().c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > length) {
        CutBack(fd, length);
        fdatasync(fd);
    }
    close(fd);
}
