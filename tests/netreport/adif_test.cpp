// The ADIF log, byte for byte: its header, a record per station in UTC whatever the zone,
// lengths in bytes of the UTF-8 text, and the fields the command line adds.
#include <gtest/gtest.h>

#include <cstring>

#include "fixed_time_zone.h"
#include "harness/test_journal.h"
#include "netreport/adif.h"

namespace {

// Five hours behind UTC all year: an evening net ends on the next day in UTC.
constexpr const char* kZone = "EST5";

const Moment kCreated = {"12-20-2026", "20:00:00"};
// The header's fields for a log made at kCreated, which is 01:00 of the next day in UTC.
const std::string kHeaderFields = "<ADIF_VER:5>3.1.4 <PROGRAMID:8>tallyrig <PROGRAMVERSION:" +
                                  std::to_string(std::strlen(TALLYRIG_VERSION)) +
                                  ">" TALLYRIG_VERSION
                                  " <CREATED_TIMESTAMP:15>20261221 010000 <EOH>\r\n";

StationInNet Anna() {
    StationInNet s;
    s.call = "QQ1ABC";
    s.name = "ANNA";
    s.qth = "NORTHTOWN";
    s.firstCheckIn = {"12-20-2026", "18:55:10"};
    s.checkIns = 1;
    s.dropped = true;
    s.droppedAt = {"12-20-2026", "19:10:30"};
    return s;
}

NetRecord ThreeStations() {
    NetRecord net;
    net.began = {"12-20-2026", "18:50:00"};
    net.stations.push_back(Anna());
    StationInNet rene;
    rene.call = "QQ2BC";
    rene.name = "REN\xC3\xA9";  // é: four characters in five bytes
    rene.firstCheckIn = {"12-20-2026", "18:58:00"};
    rene.checkIns = 2;
    rene.traffic = {{"QQ3XYZ 1 ROUTINE", ListedItem::Fate::passed},
                    {"QQ4ABC 2", ListedItem::Fate::held}};
    net.stations.push_back(rene);
    StationInNet late;
    late.call = "QQ3XYZ";
    late.qth = "EASTON";
    late.firstCheckIn = {"12-20-2026", "19:20:00"};
    late.checkIns = 1;
    late.traffic = {{"QQ9Z 3", ListedItem::Fate::cancelled}};
    late.dropped = true;
    late.droppedAt = {"12-20-2026", "19:40:00"};
    net.stations.push_back(late);
    return net;
}

}  // namespace

TEST(AdifLog, WholeLogInUtcWithByteLengths) {
    FixedTimeZone zone(kZone);
    const std::string expected =
        "tallyrig netreport: the net of 12-20-2026 18:50\r\n" + kHeaderFields +
        "<CALL:6>QQ1ABC <QSO_DATE:8>20261220 <TIME_ON:6>235510 <NAME:4>ANNA <QTH:9>NORTHTOWN "
        "<QSO_DATE_OFF:8>20261221 <TIME_OFF:6>001030 <APP_TALLYRIG_CHECK_INS:1:N>1 "
        "<APP_TALLYRIG_DROPPED:1:B>Y <EOR>\r\n"
        "<CALL:5>QQ2BC <QSO_DATE:8>20261220 <TIME_ON:6>235800 <NAME:5>REN\xC3\xA9 "
        "<COMMENT:48>QQ3XYZ 1 ROUTINE (PASSED); QQ4ABC 2 (NOT PASSED) "
        "<APP_TALLYRIG_CHECK_INS:1:N>2 <APP_TALLYRIG_TRAFFIC:1:N>2 <EOR>\r\n"
        "<CALL:6>QQ3XYZ <QSO_DATE:8>20261221 <TIME_ON:6>002000 <QTH:6>EASTON "
        "<COMMENT:18>QQ9Z 3 (CANCELLED) <TIME_OFF:6>004000 <APP_TALLYRIG_CHECK_INS:1:N>1 "
        "<APP_TALLYRIG_DROPPED:1:B>Y <APP_TALLYRIG_TRAFFIC:1:N>1 <EOR>\r\n";
    EXPECT_EQ(AdifLog(ThreeStations(), ReportOptions{}, kCreated), expected);
}

// The net's name and the incident have no field of a record: they stand in the header's
// text, whose times follow --utc; the records' times are UTC either way.
TEST(AdifLog, TheCommandLinesFields) {
    FixedTimeZone zone(kZone);
    NetRecord net;
    net.began = {"12-20-2026", "18:50:00"};
    net.stations.push_back(Anna());
    ReportOptions options;
    options.net = "WEST <SIDE> NET";
    options.incident = "2026-114";
    options.operatorCall = "QQ0NCS";
    options.band = "2M";
    options.freq = "146.520";
    options.mode = "fm";
    options.utc = true;
    const std::string expected =
        "tallyrig netreport: WEST (SIDE) NET, the net of 12-20-2026 23:50 UTC, "
        "incident 2026-114\r\n" +
        kHeaderFields +
        "<CALL:6>QQ1ABC <QSO_DATE:8>20261220 <TIME_ON:6>235510 <NAME:4>ANNA <QTH:9>NORTHTOWN "
        "<QSO_DATE_OFF:8>20261221 <TIME_OFF:6>001030 <STATION_CALLSIGN:6>QQ0NCS "
        "<OPERATOR:6>QQ0NCS <BAND:2>2m <FREQ:7>146.520 <MODE:2>FM <APP_TALLYRIG_CHECK_INS:1:N>1 "
        "<APP_TALLYRIG_DROPPED:1:B>Y <EOR>\r\n";
    EXPECT_EQ(AdifLog(net, options, kCreated), expected);
}

// A station dropped and checked in again is in the net at the end: its record has no time
// off, as one that stays dropped has.
TEST(AdifLog, AStationCheckedInAgainAfterItsDropHasNoTimeOff) {
    TestJournal journal;
    journal.At("19:31:00").CheckIn("QQ1ABC", "ANNA", "NORTHTOWN");
    journal.At("19:35:00").CheckIn("QQ2DEF", "BOB", "SOUTHTOWN");
    journal.At("19:40:00").Add(StationDropped{"QQ1ABC"}).Add(StationDropped{"QQ2DEF"});
    journal.At("19:50:00").CheckIn("QQ1ABC", "ANNA", "NORTHTOWN");
    NetRecord net;
    RecordProblem problem;
    ASSERT_TRUE(ReadNetRecord(ReadJournal(journal.Bytes()), "NCS", net, problem)) << problem.what;
    const std::string log = AdifLog(net, ReportOptions{}, kCreated);
    EXPECT_EQ(log.substr(log.find("<EOH>\r\n") + 7),
              "<CALL:6>QQ1ABC <QSO_DATE:8>20261221 <TIME_ON:6>003100 <NAME:4>ANNA "
              "<QTH:9>NORTHTOWN <APP_TALLYRIG_CHECK_INS:1:N>2 <EOR>\r\n"
              "<CALL:6>QQ2DEF <QSO_DATE:8>20261221 <TIME_ON:6>003500 <NAME:3>BOB "
              "<QTH:9>SOUTHTOWN <TIME_OFF:6>004000 <APP_TALLYRIG_CHECK_INS:1:N>1 "
              "<APP_TALLYRIG_DROPPED:1:B>Y <EOR>\r\n");
}
