// The run-time error codes, numbered as PC BASIC numbers them, by name. The printer port
// returns them as well as the services, so they stand below both.
#pragma once

#include <string>

constexpr int kOutOfMemory = 7;
constexpr int kPrinterTimeOut = 24;
constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kBadFileNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kDeviceIoError = 57;
constexpr int kFileAlreadyExists = 58;
constexpr int kDiskFull = 61;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccessError = 75;
constexpr int kPathNotFound = 76;

// What went wrong, in the programs' words; "" for a code without words of its own. Short
// enough to follow what failed on a report's row.
std::string ErrorCause(int code);
