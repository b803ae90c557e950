// The places a failure is reported at, as "at MARKER #" on the report screen. Each operation
// that can fail names itself before it starts; the hundreds tell the file or the printout
// (100 NET.CFG, 200 NET-LOG.DAT, 300 the log sheet), the rest the step.
#pragma once

constexpr int kMarkerLoadConfiguration = 100;
constexpr int kMarkerCreateConfiguration = 110;
constexpr int kMarkerSaveConfiguration = 120;

constexpr int kMarkerLoadStationFile = 200;
constexpr int kMarkerCreateStationFile = 210;
constexpr int kMarkerAppendStationLine = 220;
constexpr int kMarkerWriteStationFile = 230;

constexpr int kMarkerFirstHeading = 300;
constexpr int kMarkerCheckInLine = 310;
constexpr int kMarkerPageHeader = 320;
constexpr int kMarkerClosingBlock = 330;
constexpr int kMarkerOutOfMemoryList = 340;
constexpr int kMarkerOutOfMemoryCounts = 350;
