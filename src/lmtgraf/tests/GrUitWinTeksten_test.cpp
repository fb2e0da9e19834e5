// The start-up read of the table working mode keeps the stored sort and library switches.
#include "GrUitWinTeksten.h"

#include <gtest/gtest.h>

#include "LmtInstellingen.h"

namespace {

TEST(GrUitWinTeksten, StoredSortAndLibrarySwitchesAreKept)
{
    TekenInstellingen& t = GetTekenInstellingen();
    t.AutoSortBG = 1;
    t.AutoSortBC = 1;
    t.BelBibType = 2;
    t.WerkingTabellen = 0;
    int gegeven = -1;
    ZetTabelWerkingHaak([&](int w) { gegeven = w; });
    EXPECT_EQ(BewaarTabelWerking(), 0);
    EXPECT_EQ(gegeven, 0);
    t.AutoSortBG = 0;
    t.AutoSortBC = 0;
    t.BelBibType = 1;
    t.WerkingTabellen = 1;
    EXPECT_EQ(LeesTabelWerking(), 0);
    EXPECT_EQ(gegeven, 0);
    EXPECT_EQ(t.AutoSortBG, 1);
    EXPECT_EQ(t.AutoSortBC, 1);
    EXPECT_EQ(t.BelBibType, 2);
    ZetTabelWerkingHaak(nullptr);
}

}  // namespace
