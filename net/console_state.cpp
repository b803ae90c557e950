#include "net/console_state.h"

std::array<CheckIn, kLastSlot + 2> CheckInList;
int currentSlot;
int lastSlot;
int pendingStart;
int scratchRow;
int yourCount;
double previousCount;
bool showFreeSpace;
int alertRow;
int logPage;
int logLinesOnPage;

void StartConsoleState() {
    CheckInList.fill(CheckIn{});
    currentSlot = 1;
    lastSlot = 1;
    pendingStart = 1;
    scratchRow = 0;
    yourCount = 0;
    previousCount = 0;
    showFreeSpace = false;
    alertRow = 16;
    logPage = 1;
    logLinesOnPage = 0;
}

std::string BaseCall(const std::string& call) {
    if (!call.empty() && call.back() == '+') return call.substr(0, call.size() - 1);
    return call;
}

void MarkStationDropped(const std::string& call) {
    for (int slot = 1; slot <= lastSlot; ++slot) {
        CheckIn& checkIn = CheckInList[slot];
        if (checkIn.call != call && checkIn.call != call + "+") continue;
        checkIn.call += " *";
        checkIn.qth = "* " + checkIn.qth;
        checkIn.traffic.clear();
    }
}
