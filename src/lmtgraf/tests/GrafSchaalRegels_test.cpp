// The rules of the size popup: the structure ranges by group from the model's extent and the value, the slider
// set-up (a value above its range widens it: Knoop 10 in the paper range 1 .. 5 puts the top at 100), the value of
// a position (never below 0), and the flags the visibility popup's check boxes set.
#include "GrafSchaalRegels.h"

#include <gtest/gtest.h>

TEST(GrafSchaalRegels, StructureRangesByGroup)
{
    const auto& t = SchaalTabel();
    const struct {
        int rij;
        double x, c, hoog, laag;
    } gevallen[] = {
        {0, 10, 0.3, 1.0, 0.1},      // A: max(0.6, 10/10), min(0.15, 10/100)
        {0, 10, 0.8, 1.6, 0.1},      // A: twice the value
        {12, 30, 2.5, 10.0, 1.25},   // B (Kader boven): max(5, 30/3), min(1.25, 30/20)
        {7, 10, 1.0, 2.0, 0.2},      // C (Momentkracht): max(2, 10/5), min(0.5, 10/50)
        {13, 10, 0.2, 0.4, 0.1},     // the section size keeps 0.1 .. 0.4
    };
    for (const auto& g : gevallen) {
        double hoog = 0, laag = 0;
        SchaalWereldBereik(t[static_cast<size_t>(g.rij)], g.x, g.c, &hoog, &laag);
        EXPECT_DOUBLE_EQ(hoog, g.hoog) << g.rij;
        EXPECT_DOUBLE_EQ(laag, g.laag) << g.rij;
    }
    EXPECT_EQ(t[2].control, 1337);
    EXPECT_EQ(t[2].maat, 2);     // Steunpunt sets Steunp
    EXPECT_EQ(t[11].maat, 8);    // Wringkracht sets the torsion force
    EXPECT_EQ(t[13].maat, 16);   // Doorsnede the section size
}

TEST(GrafSchaalRegels, SliderPositionsAndValues)
{
    const struct {
        double c, vmax, vmin;
        int pmin, pmax, positie;
    } gevallen[] = {
        {3, 5, 1, 10, 50, 30},     // 10 + (3 - 1) x 40 / 4
        {10, 5, 1, 10, 100, 100},  // above the range: step 0.1, the top at 100
        {0.5, 5, 1, 5, 50, 5},     // below: the bottom at trunc(0.5 / 0.1) = 5
        {-2, 5, 1, 0, 50, 0},      // a negative value counts as 0
    };
    for (const auto& g : gevallen) {
        const SchaalSlider s = SchaalSliderOpzet(g.c, g.vmax, g.vmin);
        EXPECT_EQ(s.pmin, g.pmin) << g.c;
        EXPECT_EQ(s.pmax, g.pmax) << g.c;
        EXPECT_EQ(s.positie, g.positie) << g.c;
    }
    // value = vmin + (pos - 10)(vmax - vmin) / 40, never below 0.
    EXPECT_DOUBLE_EQ(SchaalWaardeVanPositie(30, 5, 1), 3.0);
    EXPECT_DOUBLE_EQ(SchaalWaardeVanPositie(50, 5, 1), 5.0);
    EXPECT_DOUBLE_EQ(SchaalWaardeVanPositie(5, 5, 1), 0.5);
    EXPECT_DOUBLE_EQ(SchaalWaardeVanPositie(0, 5, 1), 0.0);  // 1 - 10 x 0.1 = 0
    EXPECT_DOUBLE_EQ(SchaalWaardeVanPositie(0, 40, 10), 2.5);
    EXPECT_DOUBLE_EQ(SchaalWaardeVanPositie(0, 15, 0.5), 0.0);  // would be negative
}

TEST(GrafSchaalRegels, VisibilityFlags)
{
    TekenInstellingen t;
    const auto& z = ZichtbaarheidTabel();
    int verborgen = 0;
    for (const ZichtbaarheidRij& r : z) {
        verborgen += r.verborgen;
        ZichtbaarheidVlag(t, r) = 7;
        EXPECT_EQ(r.waarde ? t.vlag[r.paar].waarde : t.vlag[r.paar].teken, 7) << r.control;
    }
    EXPECT_EQ(verborgen, 4);
    EXPECT_EQ(z[11].control, 1608);  // "Doorsnede:" is the section panel's flag
    EXPECT_EQ(z[11].paar, 17);
}
