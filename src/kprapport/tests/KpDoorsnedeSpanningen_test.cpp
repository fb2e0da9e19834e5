// The stress data of the sections and the report's last section tables: the section moduli of an IPE 300 (Wy, Sy,
// Sy at the web root and Wt computed by hand from its dimensions), blank for a section without stress data and
// left out for a rigid one, printed only when asked; the Deltabeam plates; the stresses of a section under
// forces.
#include "KpRapportVoorbeeld.h"

#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeSpanningen.h"
#include "dazar.h"
#include "kpprf.h"

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

void Sectie(int type, int vorm, const char* naam, double h, double b, double tf = 0, double tw = 0, double r = 0)
{
    DoorsnedeGeg g{};
    g.Type = static_cast<int16_t>(type);
    g.ShapeType = static_cast<int16_t>(vorm);
    g.Height = h;
    g.Width = b;
    g.Area = b * h;
    g.InertiaY = b * h * h * h / 12;
    g.ThicknessFlange = tf;
    g.ThicknessWeb = tw;
    g.RootRadius = r;
    std::snprintf(g.DescriptionSize24, sizeof g.DescriptionSize24, "%s", naam);
    std::snprintf(g.Description, sizeof g.Description, "%s", naam);
    g.MaterialID = 1;
    if (type == DRS_DELTABEAM) {
        g.Deltabeam.b1 = 480, g.Deltabeam.tb = 25, g.Deltabeam.b2 = 180, g.Deltabeam.tt = 10, g.Deltabeam.tw = 8;
        g.Deltabeam.h = 265;
    }
    KpDoorsnede d;
    DoorsnedeGeg_NaarImage(g, &d);
    g_Model.proj.doorsneden.push_back(d);
}

// The words of the line that follows `kop` and starts with the number `nr`.
std::vector<std::string> Rij(const std::string& tekst, const std::string& kop, int nr)
{
    const size_t k = tekst.find(kop);
    if (k == std::string::npos)
        return {};
    std::istringstream in(tekst.substr(k));
    std::string regel;
    while (std::getline(in, regel)) {
        std::istringstream w(regel);
        std::vector<std::string> woorden;
        for (std::string x; w >> x;)
            woorden.push_back(x);
        if (!woorden.empty() && woorden[0] == std::to_string(nr))
            return woorden;
    }
    return {};
}

class KpDoorsnedeTabellenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden());
        KpRapportZetInstellingenLezer([] { return TestInstellingen(); });
        g_Model.VrijAlles();
        g_Model.proj.doorsneden.clear();
        VoegMateriaalToe("S235", 1, 210000, 78.5, 0.3, 1.2e-5);
        Sectie(4, 0, "IPE300", 0.3, 0.15, 0.0107, 0.0071, 0.015);
        Sectie(96, 0, "Stijf", 0, 0);
        Sectie(2, 0, "Eigen 123", 0.4, 0.2);
        Sectie(DRS_DELTABEAM, 0, "DELTA D26-400", 0.265, 0.48);
    }
    void TearDown() override
    {
        KpRapportZetInstellingenLezer({});
        g_Model.proj.doorsneden.clear();
        g_Model.VrijAlles();
    }
    std::string Tekst(bool metWeerstandsmomenten)
    {
        tagTHDC ctx;
        ctx.iOutputMode = 4;
        kpg_InitPrintJob(&ctx, KpgInstellingen{});
        Uitvoer_Doorsneden(&ctx, false, 1, metWeerstandsmomenten);
        kpg_EndPrintJob(&ctx);
        return kpg_TekstUitvoer(*ctx.doc);
    }
    KpTaalBinding taal_;
};

}  // namespace

TEST_F(KpDoorsnedeTabellenTest, SectionModuliOfAnIpe300)
{
    // IPE 300: h 300, b 150, tf 10.7, tw 7.1, r 15 [mm]; Iy = 8356e4 mm4 (the profile table).
    // Wy = Iy / (h/2) = 557.1e3 mm3.
    // Sy = b tf (h - tf)/2 + tw (h/2 - tf)^2 / 2 + 2 (1 - pi/4) r^2 (h/2 - tf - 0.2234 r)
    //    = 232163 + 68886 + 13128 = 314.18e3 mm3 (half the plastic modulus 628.4e3).
    // Sy at the web root: z = h/2 - tf - r = 124.3, Sy - tw z^2 / 2 = 314.18e3 - 54.85e3 = 259.3e3 mm3.
    SpanningsGeg s;
    ASSERT_EQ(KpDoorsnedeSpanningen(g_Model, 0, 0, 0, 0, &s), SPS_GELDIG);
    EXPECT_NEAR(s.W, 557.1e3, 0.5e3);
    EXPECT_NEAR(s.S, 314.2e3, 0.5e3);
    EXPECT_NEAR(s.S1, 259.3e3, 0.5e3);
    // Wt = It / t with t = sqrt(tf^2 + tw^2 / 4) = 11.27 mm (the thickest place, at the web root):
    // 20.12e4 / 11.27 = 17.85e3 mm3 with the table's It (the library's It from the dimensions is 1 % lower).
    EXPECT_NEAR(s.Wt, 17.85e3, 0.3e3);

    const std::string t = Tekst(true);
    const std::vector<std::string> rij = Rij(t, "PROFIELEN - staafspanningen", 1);
    ASSERT_EQ(rij.size(), 5u) << t;
    const double verwacht[4] = {s.W, s.S, s.S1, s.Wt};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(std::atof(rij[static_cast<size_t>(k + 1)].c_str()), verwacht[k], 0.001 * verwacht[k]) << k;
    // The rigid section has no row, the section without stress data its number only.
    EXPECT_TRUE(Rij(t, "PROFIELEN - staafspanningen", 2).empty());
    EXPECT_EQ(Rij(t, "PROFIELEN - staafspanningen", 3), (std::vector<std::string>{"3"}));
    // Without section moduli the table is not printed.
    EXPECT_EQ(Tekst(false).find("staafspanningen"), std::string::npos);
}

TEST_F(KpDoorsnedeTabellenTest, DeltabeamPlates)
{
    const std::string t = Tekst(false);
    const std::vector<std::string> rij = Rij(t, "PROFIELEN DELTABEAM", 4);
    ASSERT_EQ(rij.size(), 8u) << t;
    EXPECT_EQ(std::vector<std::string>(rij.begin() + 3, rij.end()),
              (std::vector<std::string>{"480", "25", "180", "10", "8"}));
    // Only the Deltabeam section has a row.
    EXPECT_TRUE(Rij(t, "PROFIELEN DELTABEAM", 1).empty());
}

TEST_F(KpDoorsnedeTabellenTest, StressesUnderForces)
{
    // sigma = M / Wy = 50e6 / 557.1e3 = 89.7 N/mm2; tau = V Sy / (tw Iy) = 100e3 x 314.2e3 / (7.1 x 8356e4) =
    // 53.0 N/mm2.
    SpanningsGeg s;
    ASSERT_EQ(KpDoorsnedeSpanningen(g_Model, 0, 100, 50, 0, &s), SPS_GELDIG);
    EXPECT_NEAR(s.sigma, 50e6 / s.W, 1e-9);
    EXPECT_NEAR(s.sigma, 89.7, 0.2);
    EXPECT_NEAR(s.tauV, 53.0, 0.2);
    EXPECT_EQ(KpDoorsnedeSpanningen(g_Model, 99, 100, 50, 0, &s), SPS_ONBEKEND);
}
