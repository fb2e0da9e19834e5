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
    t.BelBibType = 0;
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
    EXPECT_EQ(t.BelBibType, 0);
    ZetTabelWerkingHaak(nullptr);
}

}  // namespace

namespace {

TEST(GrUitWinTeksten, LinesOfTheResultWindowTable)
{
    // The resource library is bound for the whole test program (see the beam view's tests).
    VrijGrUitWinTeksten();
    EXPECT_FALSE(GrUitWinTekstenGeladen());
    ASSERT_TRUE(LaadGrUitWinTeksten());
    const std::pair<int, const char*> regels[] = {
        {0, "B.G:%d %s"}, {1, "B.C:%d %s"}, {2, "OMH:%d %s"}, {5, "MOMENTEN"}, {23, "23"}, {44, "F:%.1f"},
        {51, "Inhoud:%.1lf m3"}, {61, "Balk %d"}, {118, "Er is geen combinatie van dit type ingevoerd."},
        {144, "Legenda:"}, {150, "kan daarom niet verrekend worden."}};
    for (const auto& [i, tekst] : regels)
        EXPECT_STREQ(GrUitWinTekst(i), tekst) << i;
    EXPECT_STREQ(GrUitWinTekst(151), "");
    EXPECT_STREQ(GrUitWinTekst(-1), "");
    VrijGrUitWinTeksten();
    EXPECT_FALSE(GrUitWinTekstenGeladen());
    // Asking for a line loads the table again.
    EXPECT_STREQ(GrUitWinTekst(3), "VERPLAATSINGEN");
    EXPECT_TRUE(GrUitWinTekstenGeladen());
}

}  // namespace
