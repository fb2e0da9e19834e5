// The lines of the prescribed-reinforcement view: sampling of the envelope, its shaping per side (zero points,
// the shift a_l carried to both sides, fixed points), the resisting moment of the ranges along the beam on the
// hand case (two spans of 7 m, 300 x 600, C30/37, B500B, d = 552 mm, q = 40 kN/m: M_span = 9/128 q L^2 =
// 137.81 kNm at 2.625 m, M_support = q L^2 / 8 = 245 kNm), and the edits of a range's ends and area.
#include <gtest/gtest.h>

#include <cmath>

#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwaplijnen.h"
#include "ruzer1_vwapmodus.h"
#include "tests/ruzer1_taaltest.h"
#include "tests/ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

MomentTabel Tabel(std::initializer_list<std::array<double, 3>> punten) {
    MomentTabel t;
    for (const auto& p : punten) MomentPuntToevoegen(t, p[0], p[1], p[2]);
    return t;
}
// No shift: every point stays where it is.
void GeenVerschuiving(MomentPunt& p) { p.XLinks = p.XRechts = p.X; }
VwapVerschuiving Schuif(double al) {
    return [al](MomentPunt& p) {
        p.XLinks = p.X - al;
        p.XRechts = p.X + al;
    };
}
const MomentPunt* Op(const MomentTabel& t, double x) {
    for (const MomentPunt& p : t)
        if (std::fabs(p.X - x) < 1e-6) return &p;
    return nullptr;
}

TEST(VwapLijnen, PuntenPerElement) {
    const struct {
        double F, staaf;
        int punten;
    } gevallen[] = {{0.2, 1.0, 3},    {0.125, 1.0, 2},  {0.1250009, 1.0, 2}, {1.0, 1.0, 10},
                    {7.0, 7.0, 12},  {0.5, 7.0, 2},    {0.126, 0.5, 3}};
    for (const auto& g : gevallen) EXPECT_EQ(VwapElementPunten(g.F, g.staaf), g.punten) << g.F << " " << g.staaf;
}

TEST(VwapLijnen, PuntenToevoegenEnInterpoleren) {
    // a point 0.001 past the last keeps the jump in one point
    MomentTabel t = Tabel({{0, 0, 0}, {1, -10, -10}, {1.001, -20, 30}, {2, 40, 40}});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].MLinks, -10);
    EXPECT_EQ(t[1].MRechts, 30);
    MomentPunt p;
    EXPECT_EQ(MomentPuntInterpoleren(t, 1.004, p), 1);  // within 0.005: the point itself
    EXPECT_EQ(p.MRechts, 30);
    EXPECT_EQ(MomentPuntInterpoleren(t, 1.5, p), 2);    // between: after-value of 1 to before-value of 2
    EXPECT_NEAR(p.MLinks, 35, 1e-12);
    EXPECT_EQ(p.Vast, 0);
    EXPECT_EQ(MomentPuntInterpoleren(t, 2.1, p), -1);
}

TEST(VwapLijnen, TekenwisselingGeeftNulpunt) {
    // +30 at 0, -10 at 2: zero at 0 + 30 / 40 x 2 = 1.5
    for (int zijde : {0, 1}) {
        MomentTabel t = Tabel({{0, 30, 30}, {2, -10, -10}});
        VwapMomentLijnVormen(t, zijde, &GeenVerschuiving);
        ASSERT_EQ(t.size(), 3u) << zijde;
        EXPECT_NEAR(t[1].X, 1.5, 1e-12);
        EXPECT_EQ(t[1].MLinks, 0.0);
        // the side keeps its own sign only
        EXPECT_EQ(t[0].MRechts, zijde == 1 ? 30.0 : 0.0);
        EXPECT_EQ(t[2].MLinks, zijde == 0 ? -10.0 : 0.0);
    }
}

TEST(VwapLijnen, VerschuivingNaarBeideKanten) {
    // a triangle of -100 at 1 m shifted by 0.5 m: the shifted line is -100 over 0.5 .. 1.5 and reaches the value
    // the envelope has 0.5 m further in (-50 at 0 and 2)
    MomentTabel t = Tabel({{0, 0, 0}, {1, -100, -100}, {2, 0, 0}});
    VwapMomentLijnVormen(t, 0, Schuif(0.5));
    for (double x : {0.5, 1.0, 1.5}) {
        const MomentPunt* p = Op(t, x);
        ASSERT_NE(p, nullptr) << x;
        EXPECT_NEAR(p->MsLinks, -100, 1e-9) << x;
        EXPECT_NEAR(p->MsRechts, -100, 1e-9) << x;
    }
    EXPECT_NEAR(Op(t, 0.5)->MLinks, -50, 1e-9);  // the envelope itself stays
    EXPECT_NEAR(Op(t, 0.0)->MsRechts, -50, 1e-9);
    EXPECT_NEAR(Op(t, 2.0)->MsLinks, -50, 1e-9);
    // a fixed point (a border of the section) stops the carrying
    MomentTabel v = Tabel({{0, 0, 0}, {1, -100, -100}, {1.2, -60, -60}, {2, 0, 0}});
    VwapMomentLijnVormen(v, 0, [](MomentPunt& p) {
        p.XLinks = p.X - 0.5, p.XRechts = p.X + 0.5;
        p.Vast = std::fabs(p.X - 1.2) < 1e-9 ? 1 : 0;
    });
    EXPECT_NEAR(Op(v, 1.2)->MsLinks, -100, 1e-9);
    EXPECT_NEAR(Op(v, 1.2)->MsRechts, -60, 1e-9);
    EXPECT_GT(Op(v, 1.5)->MsLinks, -100 + 1);
}

// The texts of the messages come from the resource library.
class VwapHandgeval : public ruzer1test::MetResourceBibliotheek {
protected:
    void SetUp() override {
        ASSERT_NE(lib_, nullptr);
        d_ = ruzer1test::LeesEnOntwerp(std::string(KP_BETON_DATA_DIR) + "/twee_velden.lmw");
        ASSERT_NE(d_, nullptr);
        ASSERT_NEAR(d_->lengte, 14000, 1);
    }
    BetonBalkData* d_ = nullptr;
};

// M_Rd by hand (f_cd = 20, f_yd = 434.8, 0.8095 and 0.416 of the parabola-rectangle block):
// 2 x 16 = 402.1 mm2: x = 402.1 x 434.8 / (0.8095 x 300 x 20) = 36.0, z = 552 - 0.416 x 36.0 = 537.0 -> 93.89;
// 3 x 16: 138.87; 2 x 20: 144.41; 4 x 20 on top over the inner support: 276.0 kNm.
TEST_F(VwapHandgeval, WeerstandVanDeBereikenLangsDeBalk) {
    const struct {
        int laag;
        double n, dia, x, MRd;
    } gevallen[] = {{0, 2, 16, 2625, -93.89}, {0, 3, 16, 2625, -138.87}, {0, 2, 20, 2625, -144.41}, {1, 4, 20, 7000, 276.0}};
    for (const auto& g : gevallen) {
        VwapBereikTabel t;
        t.r = {ruzer1test::TestBereik(0, g.laag, g.n, g.dia, 0, 14000)};
        const double M = VwapMRdOpPositie(*d_, t, g.x, g.laag % 2) / 1e6;
        EXPECT_NEAR(M, g.MRd, 0.005 * std::fabs(g.MRd)) << g.n << "x" << g.dia;
    }
    // the provided line steps where a range's bars start to count (70 mm inside a free end)
    VwapBereikTabel t;
    t.r = {ruzer1test::TestBereik(0, 0, 3, 16, 1000, 6000)};
    const std::vector<VerloopPunt> lijn = VwapAanwezigLijn(*d_, t, 0);
    EXPECT_NEAR(VwapMarkeringWaarde(lijn, 3.0), -138.87, 0.005 * 138.87);
    EXPECT_EQ(VwapMarkeringWaarde(lijn, 0.5), 0.0);
    bool stap = false;
    for (const VerloopPunt& p : lijn) stap = stap || std::fabs(p.x - 1.0699) < 1e-6;
    EXPECT_TRUE(stap);
}

// The envelope of the strength type: the span's sagging moment on the bottom side, its exact peak 9/128 q L^2 =
// 137.8125 kNm at 3/8 L = 2.625 m (the samples of the span, 7/11 m apart, miss it: the nearest, 2.545 m, gives
// 105 x 2.545 - 20 x 2.545^2 = 137.68), the support's hogging moment on the top side; the shifted line carries
// the peak a_l = 0.9 x 552 x 2.5 / 2 = 621 mm to both sides.
TEST_F(VwapHandgeval, OmhullendeEnVerschovenLijn) {
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    ASSERT_NE(rm, nullptr);
    std::array<MomentTabel, 2> t;
    ASSERT_TRUE(VwapMomentOmhullende(*rm, *d_, 0, 1, t));
    double onder = 0, boven = 0, xOnder = 0;
    for (const MomentPunt& p : t[0]) {
        if (std::min(p.MLinks, p.MRechts) < onder) xOnder = p.X;
        onder = std::min(onder, std::min(p.MLinks, p.MRechts));
        EXPECT_LE(p.MLinks, 1e-9);
        EXPECT_LE(std::min(p.MsLinks, p.MsRechts), std::min(p.MLinks, p.MRechts) + 1e-9);
    }
    for (const MomentPunt& p : t[1]) boven = std::max(boven, std::max(p.MLinks, p.MRechts));
    EXPECT_NEAR(-onder, 137.8125, 0.002);
    // at 3/8 of either span (the spans are alike)
    EXPECT_NEAR(std::min(std::fabs(xOnder - 2.625), std::fabs(xOnder - 11.375)), 0.0, 0.002) << xOnder;
    EXPECT_NEAR(boven, 245.0, 0.005 * 245);
    // the shifted line at 2.625 +/- 0.6 m is (about) the peak
    for (double x : {2.05, 3.2}) {
        MomentPunt p;
        ASSERT_GE(MomentPuntInterpoleren(t[0], x, p), 0);
        EXPECT_LT(std::min(p.MsLinks, p.MsRechts), -0.98 * 137.81) << x;
    }
    // the lines of the view: 2 x 16 in the span does not carry them, 3 x 16 does at the peak
    for (const auto& [n, tekort] : {std::pair{2.0, true}, std::pair{3.0, false}}) {
        VwapBereikTabel b = VwapTabel_Lees(*GetBalk(g_Model, 0));
        b.r = {ruzer1test::TestBereik(0, 0, n, 16, 0, 6500), ruzer1test::TestBereik(1, 1, 4, 20, 4000, 10000),
               ruzer1test::TestBereik(2, 0, n, 16, 7500, 14000)};
        ASSERT_TRUE(VwapTabel_Schrijf(*GetBalk(g_Model, 0), b));
        const VwapLijnen* l = VwapBerekenBeideZijden(g_Model, 0, 1);
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->geldig);
        bool bijPiek = false;
        for (double x : l->tekorten[0]) bijPiek = bijPiek || (x > 1.5 && x < 3.8);
        EXPECT_EQ(bijPiek, tekort) << n;
    }
}

// Dragging and typing: a joined end moves 0.1 mm at most; start before end; an end dragged onto a free end of
// the same bars takes that range over; an area below the required one keeps the required one (with its message).
TEST_F(VwapHandgeval, LengtesEnOppervlak) {
    Balk& b = *GetBalk(g_Model, 0);
    VwapBereikTabel t;
    t.r = {ruzer1test::TestBereik(0, 0, 2, 20, 0, 5000), ruzer1test::TestBereik(1, 0, 2, 20, 5950, 9000),
           ruzer1test::TestBereik(2, 0, 2, 20, 9000, 14000)};
    // 1 and 2 are joined at 9000
    t.r[1].VerbindingEind = 3, t.r[1].PartnerEind = 2;
    t.r[2].VerbindingBegin = 2, t.r[2].PartnerBegin = 1;
    ASSERT_TRUE(VwapTabel_Schrijf(b, t));
    b.rec.PrescribedReinforcementPresent = 0;
    const struct {
        int r;
        double begin, eind;
        bool ok;
    } gevallen[] = {{2, 9000.1, 14000, true}, {2, 9000.3, 14000, false}, {1, 5950, 9000.2, false},
                    {0, 3000, 3000, false},   {0, 100, 4900, true}};
    for (const auto& g : gevallen) {
        const VwapBereikTabel voor = VwapTabel_Lees(b);
        EXPECT_EQ(VwapSaveLen(g_Model, 0, g.r, g.begin, g.eind, false), g.ok) << g.r << " " << g.begin;
        const VwapBereik r = VwapTabel_Lees(b).r[static_cast<std::size_t>(g.r)];
        if (g.ok) {
            EXPECT_EQ(r.Begin, g.begin);
            EXPECT_EQ(r.Eind, g.eind);
        } else {
            EXPECT_EQ(VwapTabel_Lees(b).r, voor.r);
        }
    }
    EXPECT_EQ(b.rec.PrescribedReinforcementPresent, 1);
    // the end of 0 dragged to 6000 meets the free start of 1 (5950, as many bars): 0 takes 1's end (9000) and 1
    // keeps no bars
    ASSERT_TRUE(VwapSaveLen(g_Model, 0, 0, 100, 6000, true));
    const VwapBereikTabel na = VwapTabel_Lees(b);
    EXPECT_EQ(na.r[0].Eind, 9000);
    EXPECT_EQ(na.r[1].Aantal, 0.0);
    // the required area over the span's items: the design's 2 x 20 area needed, at least 1 mm2
    const double minimum = VwapMinimumMm2(*GetBalkBetonResultaat(0), na.r[2]);
    ASSERT_GT(minimum, 1.0);
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(VwapSetMm2(g_Model, nullptr, 0, 2, 10.0));
    EXPECT_NEAR(VwapTabel_Lees(b).r[2].Mm2, minimum, 1e-9);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    char verwacht[128];
    std::snprintf(verwacht, sizeof verwacht, "De opgegeven wapening is minder dan de benodigde wapening (%.0f)", minimum);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find(verwacht), std::string::npos);
    // A_s,max = 0.04 x 300 x 600 = 7200 mm2
    kplib::ClearMessageBoxLog();
    ASSERT_TRUE(VwapSetMm2(g_Model, nullptr, 0, 2, 9000.0));
    EXPECT_NEAR(VwapTabel_Lees(b).r[2].Mm2, 7200.0, 1e-6);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("(7200)"), std::string::npos);
}

}  // namespace
