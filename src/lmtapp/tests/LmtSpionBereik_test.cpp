// The range of the large output spy page: span texts, start and length, the spin steps and the marker.
#include <gtest/gtest.h>

#include "LmtSpionBereik.h"

namespace {
const std::vector<double> kVelden = {4.0, 5.0, 6.0};  // a beam of 15 m
}

TEST(LmtSpionBereik, SpanTextsGiveStartAndLength)
{
    struct Geval {
        const char* tekst;
        bool ok;
        const char* velden;
        double vanaf, lengte;
    };
    const Geval gevallen[] = {
        {"2-3", true, "2-3", 4.0, 11.0}, {"2", true, "2", 4.0, 5.0},   {"3,1", true, "1-3", 0.0, 15.0},
        {"1", true, "1", 0.0, 4.0},      {"4", false, "", 0, 0},       {"a", false, "", 0, 0},
        {"", false, "", 0, 0},           {"0", false, "", 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        LmtSpionBereik b{"1", 0.0, 4.0, 2.0};
        EXPECT_EQ(SpionLeesVelden(g.tekst, kVelden, b), g.ok);
        if (!g.ok) {
            // Unchanged.
            EXPECT_EQ(b.velden, "1");
            EXPECT_EQ(b.lengte, 4.0);
            continue;
        }
        EXPECT_EQ(b.velden, g.velden);
        EXPECT_DOUBLE_EQ(b.vanaf, g.vanaf);
        EXPECT_DOUBLE_EQ(b.lengte, g.lengte);
        // The marker at 2 m is moved into the range.
        EXPECT_DOUBLE_EQ(b.positie, std::max(2.0, g.vanaf));
    }
}

TEST(LmtSpionBereik, StartAndLengthGiveTheSpans)
{
    EXPECT_EQ(SpionVeldenVanBereik(4.0, 11.0, kVelden), "2-3");
    EXPECT_EQ(SpionVeldenVanBereik(0.0, 4.0, kVelden), "1");
    EXPECT_EQ(SpionVeldenVanBereik(1.0, 5.0, kVelden), "1-2");
    EXPECT_EQ(SpionVeldenVanBereik(9.5, 1.0, kVelden), "3");
    EXPECT_EQ(SpionHeleBalkVelden(1), "1");
    EXPECT_EQ(SpionHeleBalkVelden(3), "1-3");
}

TEST(LmtSpionBereik, BeamNumbersAndSteps)
{
    EXPECT_EQ(SpionKlemBalk(0, 5), 1);
    EXPECT_EQ(SpionKlemBalk(9, 5), 5);
    EXPECT_EQ(SpionKlemBalk(3, 5), 3);
    // The span spin keeps the width: "1-2" one step on is "2-3", then it stays.
    LmtSpionBereik b{"1-2", 0.0, 9.0, 1.0};
    SpionVerschuifVelden(b, 1, kVelden);
    EXPECT_EQ(b.velden, "2-3");
    EXPECT_DOUBLE_EQ(b.vanaf, 4.0);
    EXPECT_DOUBLE_EQ(b.lengte, 11.0);
    EXPECT_DOUBLE_EQ(b.positie, 4.0);
    SpionVerschuifVelden(b, 1, kVelden);
    EXPECT_EQ(b.velden, "2-3");
    SpionVerschuifVelden(b, -1, kVelden);
    EXPECT_EQ(b.velden, "1-2");
    // The start spin moves by the length, inside the beam.
    LmtSpionBereik c{"", 2.0, 5.0, 3.0};
    SpionVerschuifVanaf(c, 1, 15.0);
    EXPECT_DOUBLE_EQ(c.vanaf, 7.0);
    SpionVerschuifVanaf(c, 1, 15.0);
    EXPECT_DOUBLE_EQ(c.vanaf, 10.0);
    EXPECT_DOUBLE_EQ(c.positie, 10.0);
    // A marker dragged beyond the range stays at its end.
    EXPECT_DOUBLE_EQ(SpionKlemPositie(c, 99.0), 15.0);
    EXPECT_DOUBLE_EQ(SpionKlemPositie(c, -1.0), 10.0);
}
