// F1: who is this station? Every station of the station file whose call ends with the typed
// text, with name and QTH, ten to a screen.
#pragma once

void ListStationsByCall();
