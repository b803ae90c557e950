#include "checkin/batch_completion.h"

#include "console/console_state.h"

// Until check-ins are taken, a finished batch is simply closed.
Entry CompleteBatch() {
    pendingStart = currentSlot;
    lastSlot = currentSlot - 1;
    return Entry::ShowMainScreen;
}
