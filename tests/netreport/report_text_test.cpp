// The CSV record as a spreadsheet reads it back, byte for byte: a field that holds a comma, a
// quote or a line end quoted with its quotes doubled, any other field as it is.
#include <gtest/gtest.h>

#include "netreport/report_text.h"

TEST(CsvRecord, QuotesOnlyTheFieldsThatNeedIt) {
    const struct {
        std::vector<std::string> fields;
        std::string record;
    } cases[] = {
        {{"12-20-2026", "19:31", "QQ1ABC"}, "12-20-2026,19:31,QQ1ABC\r\n"},
        {{"QQ5MNO", "CONTACT ARRANGED, TRAFFIC PASSED: 3GHI"},
         "QQ5MNO,\"CONTACT ARRANGED, TRAFFIC PASSED: 3GHI\"\r\n"},
        {{"QQ1ABC", "TRAFFIC: \"URGENT\" RADIOGRAM 5"},
         "QQ1ABC,\"TRAFFIC: \"\"URGENT\"\" RADIOGRAM 5\"\r\n"},
        {{"\"", "5\" OF SNOW"}, "\"\"\"\",\"5\"\" OF SNOW\"\r\n"},
        {{"LINE\rEND", "LINE\nEND", "\r\n"}, "\"LINE\rEND\",\"LINE\nEND\",\"\r\n\"\r\n"},
        {{"", "QQ1ABC", "", ""}, ",QQ1ABC,,\r\n"},
        {{" QQ1ABC", "ANNA ", "  "}, " QQ1ABC,ANNA ,  \r\n"},
        {{"JOS\xC3\x89, SAN JOS\xC3\x89"}, "\"JOS\xC3\x89, SAN JOS\xC3\x89\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(CsvRecord(c.fields), c.record);
    }
}
