// The printer the log sheet goes to: by default the file LOGSHEET.PRN in the current
// directory, or the path that TALLYRIG_PRINTER names, usually a printer device such as
// /dev/lp0 or /dev/usb/lp0.
#pragma once

#include <string>

#include "services/device.h"

// How long a printer may stay busy, or take no bytes, before it counts as timed out.
constexpr double kPrinterTimeLimit = 5;

class LogSheetPrinter : public PrinterPort {
public:
    // The printer that TALLYRIG_PRINTER names, or LOGSHEET.PRN; the time limit is measured
    // on `clock`.
    explicit LogSheetPrinter(Clock& clock);
    // A named printer path, or "" for LOGSHEET.PRN.
    LogSheetPrinter(const std::string& named, Clock& clock, double timeLimit = kPrinterTimeLimit);
    int Send(const std::string& bytes) override;
    long long Length() override;
    void CutBackTo(long long length) override;

private:
    // The path written to: LOGSHEET.PRN, or the printer named.
    std::string Path() const;

    std::string named_;
    Clock& clock_;
    double timeLimit_;
};

// The code for a parallel port's status byte (as LPGETSTATUS reads it): 27 out of paper,
// 57 off line or in error, 0 ready.
int PrinterStatusCode(int status);
