#include "console/quit.h"

#include "console/settings.h"
#include "services/console_services.h"

Entry QuitNow() {
    quitting = true;
    SetColour(7, 0, 0);
    ClearScreen();
    End();
}
