// The bundled sample project in the beam view: the supports under its beams are drawn, also when a
// project's stored list of points along the beam is empty.
#include "GrafAanzicht.h"

#include <gtest/gtest.h>

#include "KpDocument.h"
#include "KpModel.h"
#include "KpProjectBestand.h"
#include "LmtInstellingen.h"

namespace {

int RegiosVanSoort(const KpgRegioTabel& t, int soort)
{
    int n = 0;
    for (const KpgRegio& r : t.regios)
        n += r.soort == soort;
    return n;
}

int SymboolTeksten(const GrafVenster& v, const std::string& label)
{
    int n = 0;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        n += op.soort == KpgOpdracht::Tekst && op.tekst == label;
    return n;
}

class GrafVoorbeeld : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetTekenInstellingen() = TekenInstellingen{};
        GetTekenInstellingen().vlag[17].teken = 0;  // the section panel's own support is counted in its tests
        ASSERT_EQ(KpDocOpenen(LMT_VOORBEELD), 1);
    }
    void TearDown() override { g_Model.VrijAlles(); }
    int Teken(int balk)
    {
        v = GrafVenster{};
        v.soort = kGrafAanzicht;
        kpg_InitthDC(&v.ctx);
        kpg_Init(&v.ctx, 900, 500);
        v.clientBreedte = 900;
        v.clientHoogte = 500;
        return TekenAanzichtFiguur(v, g_Model, balk, AanzichtOpties{});
    }
    GrafVenster v;
};

TEST_F(GrafVoorbeeld, SupportsUnderTheSampleBeams)
{
    // Beams A, B and C stand on a column at each end; beam 2 rests on them.
    const int verwacht[] = {2, 2, 2, 0};
    ASSERT_EQ(GetAantalBalken(g_Model), 4);
    for (int b = 0; b < 4; ++b) {
        ASSERT_EQ(Teken(b), 1);
        EXPECT_EQ(RegiosVanSoort(v.regios, 5), verwacht[b]) << b;
    }
    Teken(0);
    EXPECT_EQ(SymboolTeksten(v, "S1"), 1);
    EXPECT_EQ(SymboolTeksten(v, "S2"), 1);
}

TEST_F(GrafVoorbeeld, EmptyStoredPointListStillShowsTheSupportsAndStaysEmpty)
{
    for (int b = 0; b < GetAantalBalken(g_Model); ++b)
        GetBalk(g_Model, b)->onderverdeling->count = 0;
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    ASSERT_EQ(Teken(1), 1);
    EXPECT_EQ(RegiosVanSoort(v.regios, 5), 2);
    EXPECT_EQ(SymboolTeksten(v, "S3"), 1);
    EXPECT_EQ(GetBalk(g_Model, 1)->onderverdeling->count, 0);
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

}  // namespace
