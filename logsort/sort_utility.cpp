#include "logsort/sort_utility.h"

#include "services/console_services.h"

namespace {
class NoPrinter : public PrinterPort {
public:
    int Send(const std::string&) override { return 57; }
};
}  // namespace

int RunSortUtility(Device& device, Clock& clock) {
    NoPrinter printer;
    StartServices(device, clock, printer);
    return 0;
}
