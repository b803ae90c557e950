// The tests by which a traffic item names a station on the check-in list.
#include <gtest/gtest.h>

#include "checkin/traffic_alerts.h"

namespace {

TEST(TrafficMatch, NewAndCorrectedItemsNameTheseSlots) {
    const struct {
        const char* call;
        const char* qth;
        const char* traffic;
        bool newItem, correctedItem;
    } cases[] = {
        {"QQ1ABC", "NORTHTOWN", "ABC", true, true},              // the call's ending
        {"QQ1ABC", "NORTHTOWN", "QQ1ABC", true, true},           // the whole call
        {"QQ1ABC", "NORTHTOWN", "XQQ1ABC", false, false},        // longer than the call
        {"QQ1ABC", "NORTHTOWN", "QQ1", false, false},            // the call's beginning
        {"QQ1ABC", "NORTHTOWN", "NORTH", true, true},            // the town's beginning
        {"QQ1ABC", "NORTHTOWN", "NORTHTOWN EAST", true, false},  // begins with the town
        {"QQ1ABC", "NORTHTOWN", "TOWN", false, false},
        {"QQ1ABC", "NORTHTOWN", "abc", false, false},  // exact bytes
        {"QQ1ABC+", "NORTHTOWN", "ABC", false, true},  // a further slot
        {"QQ1ABC+", "NORTHTOWN", "ABC+", true, true},
        {"QQ1ABC *", "* NORTHTOWN", "ABC", false, false},  // dropped
        {"QQ1ABC *", "* NORTHTOWN", "NORTH", false, false},
        {"QQ1ABC+ *", "* NORTHTOWN", "ABC", false, false},
        {"QQ1ABC", "", "ANYTHING", true, false},  // an empty town begins every item
    };
    for (const auto& c : cases) {
        CheckIn slot{c.call, "ANNA", c.qth, "", "", ""};
        EXPECT_EQ(NewTrafficNames(slot, c.traffic), c.newItem) << c.call << " / " << c.traffic;
        EXPECT_EQ(CorrectedTrafficNames(slot, c.traffic), c.correctedItem)
            << c.call << " / " << c.traffic;
    }
}

TEST(TrafficMatch, CallsByTheirEndingTownsByTheirBeginning) {
    EXPECT_TRUE(NamesCall("QQ9XYZ", "XYZ"));
    EXPECT_TRUE(NamesCall("QQ9XYZ", ""));
    EXPECT_FALSE(NamesCall("QQ9XYZ", "QQ9"));
    EXPECT_FALSE(NamesCall("XYZ", "QQ9XYZ"));
    EXPECT_TRUE(NamesArea("NORTHTOWN", "NORTH"));
    EXPECT_TRUE(NamesArea("NORTHTOWN", ""));
    EXPECT_FALSE(NamesArea("NORTHTOWN", "TOWN"));
    EXPECT_FALSE(NamesArea("NORTH", "NORTHTOWN"));
}

}  // namespace
