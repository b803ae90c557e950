/*
 * Shows pending screen changes, requests the tone, then waits it out at 18.2 ticks a second.
 */
#include "services/console_services.h"

#include "services/services_internal.h"

void Sound(int frequency, double ticks) {
    PresentIfChanged();
    theDevice->Sound(frequency, ticks);
    theClock->Sleep(ticks / 18.2);
    WaitEnded();
}

void WarningBeep() {
    Sound(2000, 1);
    Sound(1500, 1);
}
