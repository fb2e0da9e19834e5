// Tests of the input tables' switch and its nesting counter.
#include <gtest/gtest.h>

#include <vector>

#include "LmtInvoerSchakelaar.h"

TEST(LmtInvoerSchakelaar, ADisableDuringAModalStateWaitsForItsEnd) {
    LmtInvoerSchakelaar s;
    std::vector<bool> log;
    s.zetActief = [&](bool a) { log.push_back(a); };
    s.Uit();
    s.In();
    EXPECT_EQ(log, (std::vector<bool>{false, true}));
    log.clear();
    s.NestingOp();
    s.NestingOp();
    s.Uit();  // nothing while the modal state holds the counter
    s.In();
    s.NestingAf();
    EXPECT_EQ(log, (std::vector<bool>{false}));
    s.NestingAf();
    EXPECT_EQ(log, (std::vector<bool>{false, true}));
    s.NestingAf();  // never below 0
    EXPECT_EQ(s.Nesting(), 0);
    // Without windows (during start-up) nothing happens.
    LmtInvoerSchakelaar leeg;
    leeg.Uit();
    leeg.NestingOp();
    EXPECT_EQ(leeg.Nesting(), 1);
}
