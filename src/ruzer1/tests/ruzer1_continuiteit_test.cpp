// Equality of bar groups and the points of a moment line.
#include <gtest/gtest.h>

#include <cmath>

#include "ruzer1_continuiteit.h"

using namespace ruzer1;

TEST(Continuiteit, WapItemsGelijk) {
    LangsWapItem a;
    a.diameter = 20, a.start = 100, a.eind = 5000, a.niveau = -552, a.veldStart = 500, a.veldEind = 4600;
    a.verankeringStart = 400, a.verankeringEind = 400;
    double LangsWapItem::*velden[] = {&LangsWapItem::diameter,  &LangsWapItem::start,
                                      &LangsWapItem::eind,      &LangsWapItem::niveau,
                                      &LangsWapItem::veldStart, &LangsWapItem::veldEind,
                                      &LangsWapItem::verankeringStart, &LangsWapItem::verankeringEind};
    LangsWapItem b = a;
    for (double LangsWapItem::*v : velden) b.*v += 0.04;
    EXPECT_TRUE(WapItemsGelijk(a, b));  // every value 0.04 apart
    for (double LangsWapItem::*v : velden) {
        LangsWapItem c = a;
        c.*v += 0.0501;  // 0.05 itself may come out a hair below 0.05 as a difference of doubles
        EXPECT_FALSE(WapItemsGelijk(a, c));
        c.*v = NAN;
        EXPECT_FALSE(WapItemsGelijk(a, c));
    }
    // a further bar set makes a group unequal even to its own copy; the number of bars does not count
    LangsWapItem d = a;
    d.aantal = 7;
    EXPECT_TRUE(WapItemsGelijk(a, d));
    d.extraSet = 1;
    EXPECT_FALSE(WapItemsGelijk(d, d));
}

TEST(Continuiteit, MomentLijnPunten) {
    std::vector<MomentLijnPunt> lijn;
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 1.0, 10, 11));
    // 1.5 mm on: one point, a jump from the first left value to the second right value
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 1.0015, 12, 13));
    ASSERT_EQ(lijn.size(), 1u);
    EXPECT_EQ(lijn[0].x, 1.0);
    EXPECT_EQ(lijn[0].links, 10);
    EXPECT_EQ(lijn[0].rechts, 13);
    // 3 mm on: a point of its own
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 1.0045, 14, 15));
    ASSERT_EQ(lijn.size(), 2u);
    EXPECT_EQ(lijn[1].links, 14);
    // a full line takes no more points but still merges into its last one
    lijn.resize(kMomentLijnMaxPunten);
    lijn.back() = {100.0, 1, 1};
    EXPECT_FALSE(VwapMomentLijnVoegPuntToe(lijn, 101.0, 2, 2));
    EXPECT_EQ(lijn.size(), kMomentLijnMaxPunten);
    EXPECT_TRUE(VwapMomentLijnVoegPuntToe(lijn, 100.001, 3, 3));
    EXPECT_EQ(lijn.back().rechts, 3);
}
