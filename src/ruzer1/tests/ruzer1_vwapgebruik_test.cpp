// Crack widths, stiffness and deflections with the prescribed ranges on a single span: 6 m, 300 x 500, C30/37,
// B500B, cover 30 + stirrup 8, q = 30 kN/m in every combination (factor 1.0), 3 x 20 at the bottom over the
// whole beam (d = 452 mm). By hand (python, EN 1992-1-1):
//   f_ctm = 2.896, E_cm = 22000 (3.8)^0.3 = 32837 N/mm2, alpha_e = 6.091, A_s = 942.5 mm2;
//   7.3.4 at mid-span, M = q L^2 / 8 = 135 kNm: x = 113.8 mm, I_II = 8.040e8 mm4, sigma_s = 345.9 N/mm2,
//   h_c,ef = 2.5 (h - d) = 120, rho = 0.02618, s_r,max = 3.4 38 + 0.8 0.5 0.425 20 / rho = 259.1 mm,
//   eps_sm - eps_cm = (345.9 - 0.4 2.896 / rho (1 + alpha_e rho)) / E_s = 1.473e-3, w_k = 0.382 mm > 0.3;
//   stiffness of the 0.5 m segment at 2.75 m (M = 134.06 kNm, M_cr = 36.21 kNm, zeta = 0.927):
//   E I_eff = 27911 kNm2 against E I = 102614 kNm2;
//   creep by annex B (RH 50, t0 = 28 d, cement S, h0 = 187.5 mm): phi = 2.457; the final deflection with
//   E_cm / (1 + phi) and beta 0.5 is 25.51 mm (> L / 300 = 20 mm), the short-term cracked one 17.59 mm, so
//   the additional deflection Wbij = 25.51 - 17.59 = 7.92 mm (< min(0.002 L, 15) = 12 mm).
#include <gtest/gtest.h>

#include <cmath>

#include "KpBetonAlgGeg.h"
#include "ruzer1_run.h"
#include "ruzer1_vwap.h"
#include "ruzer1_vwapgebruik.h"
#include "tests/ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

constexpr double kPi = 3.14159265358979323846;

VwapBereik Onder(double n, double diameter) {
    VwapBereik r;
    r.Laag = 0;
    r.Zijde = 0;
    r.Aantal = n, r.Diameter = diameter, r.Mm2 = n * kPi * diameter * diameter / 4.0;
    r.Begin = r.NodigBegin = 0, r.Eind = r.NodigEind = 6000;
    r.StaafSoort = 1, r.BreedteAfhankelijk = 1, r.BundelSoort = 1;
    return r;
}

// The span designed in bar diameters, then the engineer's bottom bars over the whole beam.
BetonBalkData* EenVeld(std::vector<int> typen = {2, 8, 3, 7}) {
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 6.0, 30.0, 1, false, 0.5);
    for (int type : typen) {
        LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
        c.Type = type;
        KpTabelVoegToe(g_Model.g_pCombinaties, &c);
    }
    BetonGeg g = ruzer1test::TestBetonGeg(500);
    g.rekenType = 1;
    if (ruzer1test::OntwerpEersteBalk(g_Model, g) == nullptr) return nullptr;
    BetonBalkData* d = GetBalkBetonResultaat(0);
    VwapBereikTabel t;
    t.r = {Onder(3, 20)};
    Balk& b = *GetBalk(g_Model, 0);
    b.rec.PrescribedReinforcementPresent = 1;
    VwapTabel_Schrijf(b, t);
    VwapControleerBalk(g_Model, 0, *d, t);
    return d;
}

const VwapDoorbuigingVeld* Veld(const VwapGebruik& u, int check) {
    const auto& v = u.doorbuiging[static_cast<std::size_t>(check)].velden;
    return v.size() == 1 && v[0].status == 1 ? &v[0] : nullptr;
}

}  // namespace

TEST(VwapGebruik, EenVeldVanDeHand) {
    ASSERT_NE(EenVeld(), nullptr);
    const VwapGebruik* u = VwapBerekenGebruik(g_Model, 0);
    ASSERT_NE(u, nullptr);
    // crack widths of the bottom: largest at mid-span, against 0.3 mm; the top has no bars and no crack width
    const VwapScheurPunt* p = nullptr;
    for (const VwapScheurPunt& q : u->wk[0])
        if (p == nullptr || std::max(q.links, q.rechts) > std::max(p->links, p->rechts)) p = &q;
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(std::max(p->links, p->rechts), 0.3816, 0.005 * 0.3816);
    EXPECT_NEAR(p->x, 3.0, 0.31);
    ASSERT_FALSE(u->wkMax[0].empty());
    EXPECT_NEAR(u->wkMax[0].front().links, 0.3, 1e-9);
    for (const VwapScheurPunt& q : u->wk[1]) EXPECT_EQ(std::max(q.links, q.rechts), 0.0) << q.x;
    // near the supports the moment stays below M_cr: no crack
    EXPECT_EQ(u->wk[0].front().rechts, 0.0);
    // stiffness: segments of at most 0.5 m, the softest two beside mid-span
    double EI = 0, x = 0, ref = 0, lengte = 0;
    for (const VwapStijfheidStaaf& s : u->stijfheden) {
        double pos = s.van;
        for (const VwapStijfheidDeel& d : s.delen) {
            EXPECT_LE(d.lengte, 500.0 + 1e-9);
            if (EI == 0.0 || d.EI < EI - 1e-6) EI = d.EI, x = pos + 0.5 * d.lengte, ref = s.referentie;
            pos += d.lengte;
            lengte += d.lengte;
        }
    }
    EXPECT_NEAR(lengte, 6000.0, 1e-6);
    EXPECT_NEAR(EI, 27911.0, 0.005 * 27911.0);
    EXPECT_NEAR(std::fabs(x - 3000.0), 250.0, 1e-6);
    EXPECT_NEAR(ref, 102614.0, 0.005 * 102614.0);
    // deflections of both checks against their limits
    const struct {
        int check;
        double w, grens;
    } gevallen[] = {{0, 7.92, 12.0}, {1, 25.51, 20.0}};
    for (const auto& g : gevallen) {
        const VwapDoorbuigingVeld* v = Veld(*u, g.check);
        ASSERT_NE(v, nullptr) << g.check;
        EXPECT_NEAR(v->wMax, g.w, 0.005 * g.w) << g.check;
        EXPECT_NEAR(v->xMax, 3000.0, 30.0) << g.check;
        EXPECT_NEAR(v->grens, g.grens, 1e-6) << g.check;
        EXPECT_NEAR(v->w.front(), 0.0, 1e-9);
        EXPECT_NEAR(v->w.back(), 0.0, 1e-9);
    }
    EXPECT_TRUE(u->doorbuiging[0].permanent);
    EXPECT_EQ(u->doorbuiging[0].type, 8);
    EXPECT_EQ(u->doorbuiging[1].type, 3);
}

TEST(VwapGebruik, ZonderPermanenteCombinatieIsWbijDeTotaleDoorbuiging) {
    ASSERT_NE(EenVeld({2, 8, 3}), nullptr);
    const VwapGebruik* u = VwapBerekenGebruik(g_Model, 0);
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->doorbuiging[0].permanent);
    // the frequent and the quasi-permanent combinations carry the same load here
    ASSERT_NE(Veld(*u, 0), nullptr);
    EXPECT_NEAR(Veld(*u, 0)->wMax, 25.51, 0.005 * 25.51);
}

TEST(VwapGebruik, HerberekenNaAndereStaven) {
    BetonBalkData* d = EenVeld();
    ASSERT_NE(d, nullptr);
    const double massa = VwapResultaat(g_Model, 0)->gewichten.bereiken;
    const double w = Veld(*VwapBerekenGebruik(g_Model, 0), 1)->wMax;
    // the dialog writes 4 x 20 into the beam; the deflection is computed again with them
    VwapBereikTabel t;
    t.r = {Onder(4, 20)};
    VwapTabel_Schrijf(*GetBalk(g_Model, 0), t);
    EXPECT_EQ(VwapHerBerekenDoorb(g_Model), 0);
    EXPECT_NEAR(VwapResultaat(g_Model, 0)->gewichten.bereiken, massa * 4.0 / 3.0, 1e-6 * massa);
    const double w4 = Veld(*VwapBerekenGebruik(g_Model, 0), 1)->wMax;
    EXPECT_LT(w4, w);
    EXPECT_GT(w4, 0.0);
}

TEST(VwapGebruik, DoorbuigingseisenUitDeBetongegevens) {
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 6.0, 30.0);
    uint8_t* b = g_Model.proj.betonAlgGeg.data();
    const struct {
        int soort, type;
    } soorten[] = {{1, 8}, {2, 3}, {3, 2}, {0, 0}, {4, 0}};
    for (const auto& s : soorten) {
        KpImgZetI32(b, kBetLoadCombinationForDeflectionWmax, s.soort);
        EXPECT_EQ(VwapDoorbuigingCombType(g_Model, true), s.type) << s.soort;
    }
    // the smaller of the share of the span and the absolute limit
    KpImgZetF32(b, kBetRelativeLimitForDeflectionWbij, 0.002f);
    KpImgZetF32(b, kBetAbsoluteLimitForDeflectionWbij, 15.0f);
    EXPECT_NEAR(VwapDoorbuigingGrens(g_Model, false, 6000.0), 12.0, 1e-4);
    EXPECT_NEAR(VwapDoorbuigingGrens(g_Model, false, 9000.0), 15.0, 1e-4);
}

// Two spans of 7 m (q = 40 kN/m in every combination, 300 x 500, the designed bars as the ranges): the final
// deflection of the mode takes the moment line of the structure analysed again with cracked stiffness. The
// spans, less reinforced than the inner support, crack and shed moment to it, so the span deflects less than
// under the uncracked analysis's moment line (9/128 q L^2 in the span): 23.6 mm against 26.7 mm; with the ranges'
// bars equal to the design's, the concrete report's long-term deflection of the same combination type (23.6 mm)
// is found again.
TEST(VwapGebruik, DoorbuigingMetHetGescheurdeMomentenverloop) {
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0, 1, false, 0.5);
    for (int type : {2, 8, 3, 7}) {
        LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
        c.Type = type;
        KpTabelVoegToe(g_Model.g_pCombinaties, &c);
    }
    BetonGeg g = ruzer1test::TestBetonGeg(500);
    g.rekenType = 1;
    ASSERT_NE(ruzer1test::OntwerpEersteBalk(g_Model, g), nullptr);
    BetonBalkData* d = GetBalkBetonResultaat(0);
    ASSERT_NE(d, nullptr);
    const VwapGebruik* u = VwapBerekenGebruik(g_Model, 0);
    ASSERT_NE(u, nullptr);
    const VwapDoorbuiging& wmax = u->doorbuiging[1];
    EXPECT_TRUE(wmax.gescheurd) << wmax.scheurTekst;
    EXPECT_EQ(wmax.scheurCode, 0);
    ASSERT_EQ(wmax.velden.size(), 2u);
    // the same span under the uncracked analysis's envelope, with the ranges' bars
    kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    ASSERT_NE(rm, nullptr);
    WapResultaatSet lijn;
    ASSERT_TRUE(LeesOmhullendeLangsBalk(*rm, 0, wmax.type, 1, lijn));
    const VwapBereikTabel t = VwapTabel_Lees(*GetBalk(g_Model, 0));
    kprek::RekContext ctx;
    DoorbuigingVeld a = DoorbuigingVeldIndeling(g_Model, *d).front();
    VulDoorbuigingVeld([&](double x) { return OmhullendeMoment(ctx, lijn, x); },
                       [&](double x) { return BetonKruipCoefficient(g_Model, *ZoekWapBereikNode(*d, x)); },
                       [&](double x, double M) { return VwapDoorsnedeOpPositie(*d, t, x, M); }, a);
    double ongescheurdeLijn = 0;
    for (double w : a.lijnLang) ongescheurdeLijn = std::max(ongescheurdeLijn, w);
    const double w = wmax.velden[0].wMax;
    EXPECT_GT(w, 0.0);
    EXPECT_LT(w, 0.98 * ongescheurdeLijn) << w << " " << ongescheurdeLijn;
    // the report's final deflection of the span (the design's bars) under the same combination type
    const DoorbuigingResultaat r = BerekenBetonDoorbuiging(g_Model, rm, *d, wmax.type);
    ASSERT_EQ(r.velden.size(), 2u);
    EXPECT_NEAR(w, r.velden[0].wLang, 0.005 * r.velden[0].wLang);
}
