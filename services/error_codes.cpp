/*
 * Maps file and memory error codes to fixed upper-case wording, keeping no state.
 */
#include "services/error_codes.h"

std::string ErrorCause(int code) {
    switch (code) {
    case kOutOfMemory: return "OUT OF MEMORY";
    case kBadFileNumber: return "THE FILE WAS NOT OPEN";
    case kFileNotFound: return "NO SUCH FILE OR DIRECTORY";
    case kBadFileMode: return "WRONG FILE MODE";
    case kDeviceIoError: return "INPUT/OUTPUT ERROR";
    case kDiskFull: return "THE DISK IS FULL";
    case kBadFileName: return "THE FILE NAME IS NOT VALID";
    case kTooManyFiles: return "TOO MANY FILES ARE OPEN";
    case kPermissionDenied: return "PERMISSION DENIED";
    case kPathFileAccessError: return "IT IS NOT A PLAIN FILE";
    case kPathNotFound: return "PATH NOT FOUND";
    // Codes 24, 25, 27 and 58 have names but no words here, so a caller must cope with an empty
    // cause.
    default: return "";
    }
}
