// The printer the log sheet goes to: by default the file LOGSHEET.PRN in the current
// directory, or the device that TALLYRIG_PRINTER names.
#pragma once

#include <string>

#include "services/device.h"

class LogSheetPrinter : public PrinterPort {
public:
    LogSheetPrinter();
    int Send(const std::string& bytes) override;

private:
    std::string path;
};
