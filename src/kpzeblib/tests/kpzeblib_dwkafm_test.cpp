// Net dimensions of the section shapes.
#include <gtest/gtest.h>

#include "kpzeblib_dwkafm.h"

namespace {

TEST(PrfBepDwkAfm, EveryShapeGroup)
{
    // breedte 300, hoogte 400, b1 30, h1 50, b2 20, h2 40 unless the case says otherwise
    const struct {
        int vorm;
        double breedte, b1, b2, bnetto, hnetto;
    } cases[] = {
        {0, 300, 30, 20, 300, 400},    {97, 300, 30, 20, 300, 400},  {98, 300, 30, 20, 300, 400},
        {1, 300, 30, 20, 270, 400},    {4, 300, 30, 20, 270, 400},   {11, 300, 30, 20, 270, 400},
        {14, 300, 30, 20, 270, 400},   {5, 300, 30, 20, 250, 400},   {10, 300, 30, 20, 250, 400},
        {16, 300, 30, 20, 250, 400},   {20, 300, 30, 20, 250, 400},  {23, 300, 30, 20, 250, 400},
        {7, 300, 30, 20, 270, 400},    {17, 300, 30, 20, 270, 400},  {9, 300, 10, 12, 276, 400},
        {25, 300, 30, 20, 240, 400},   {15, 300, 30, 20, 50, 400},   {24, 300, 30, 20, 200, 400},
        {26, 300, 30, 20, 210, 280},
        // 18 and 19: plates as wide as the shape lower the height; narrower ones as shape 5
        {18, 300, 150, 150, 300, 310}, {19, 300, 200, 120, 300, 310}, {18, 300, 30, 20, 250, 400},
        // shapes without net dimensions
        {-1, 300, 30, 20, 0, 0},       {27, 300, 30, 20, 0, 0},      {96, 300, 30, 20, 0, 0},
        {99, 300, 30, 20, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vorm);
        double b = -1, h = -1;
        PrfB_BepDwkAfm(static_cast<int16_t>(c.vorm), c.breedte, 400, c.b1, 50, c.b2, 40, &b, &h);
        EXPECT_DOUBLE_EQ(b, c.bnetto);
        EXPECT_DOUBLE_EQ(h, c.hnetto);
    }
    // shape 18 with plates as wide as the shape but not lower than it: as 5
    double b = 0, h = 0;
    PrfB_BepDwkAfm(18, 300, 80, 150, 50, 150, 40, &b, &h);
    EXPECT_DOUBLE_EQ(b, 0);
    EXPECT_DOUBLE_EQ(h, 80);
    PrfB_BepDwkAfm(5, 300, 400, 30, 50, 20, 40, nullptr, nullptr);  // no outputs: nothing written
}

}  // namespace
