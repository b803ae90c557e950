#include "console/configuration.h"

#include "net/error_markers.h"
#include "net/settings.h"
#include "services/console_services.h"

namespace {

const std::string kConfigurationFile = "NET.CFG";

// Only the values the program itself writes are taken; anything else in a file edited by
// hand is 0, so that the questions are asked again or the switch stays off. The tests are
// made on the number as read, before any conversion, so that no value can overflow.
int Switch(double value) { return value == 1 ? 1 : 0; }

int Choice(double value) {
    for (int choice : {1, 2, 3})
        if (value == choice) return choice;
    return 0;
}

void ReadSettings() {
    OpenForReading(kConfigurationFile);
    // Each group of five numbers replaces the one before; a short last group ends in zeros.
    for (SkipEmptyLines(); !AtEnd(); SkipEmptyLines()) {
        configured = Switch(ReadNumberItem());
        colourChoice = Choice(ReadNumberItem());
        useClock = Switch(ReadNumberItem());
        printLogSheet = Switch(ReadNumberItem());
        sortOnQuit = Switch(ReadNumberItem());
    }
    CloseAll();
}

}  // namespace

void LoadConfiguration() {
    CloseAll();
    SetErrorMarker(kMarkerLoadConfiguration);
    try {
        ReadSettings();
    } catch (const RunTimeError& error) {
        if (error.code != kFileNotFound) throw;
        SetErrorMarker(kMarkerCreateConfiguration);
        OpenForWriting(kConfigurationFile);
        CloseAll();
    }
}

void SaveConfiguration() {
    CloseAll();
    SetErrorMarker(kMarkerSaveConfiguration);
    OpenForWriting(kConfigurationFile);
    for (int value : {configured, colourChoice, useClock, printLogSheet, sortOnQuit})
        WriteLine(NumberText(value));
    CloseAll();
}
