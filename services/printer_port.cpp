#include "services/printer_port.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

LogSheetPrinter::LogSheetPrinter() {
    const char* named = std::getenv("TALLYRIG_PRINTER");
    path = (named != nullptr && *named != '\0') ? named : "LOGSHEET.PRN";
}

// The printer is opened for each line, so nothing stays open between lines and a printer
// that comes back after trouble is simply found again.
int LogSheetPrinter::Send(const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return 57;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            return 57;
        }
        done += static_cast<size_t>(n);
    }
    return close(fd) == 0 ? 0 : 57;
}
