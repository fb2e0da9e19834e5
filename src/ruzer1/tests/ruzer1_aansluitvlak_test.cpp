// Interface shear of a compression layer on the two-span case (300 x 600, C30/37, B500B, q = 40 kN/m, stirrups
// 8 mm with two legs, spacings "300;250;200;150;125;100;75;50"). By hand, with a rough joint (c 0.4, mu 0.7),
// beta 1, no normal stress, b_i = 300 mm and z = 0.9 x 552 = 496.8 mm:
//   inner support, V_Ed 174.88 kN: v_Edi = 174.88e3 / (496.8 x 300) = 1.1734 N/mm2; f_ctd = 0.7 x 0.3 x 30^(2/3)
//   / 1.5 = 1.3517, c f_ctd = 0.5407; 8-300 gives rho f_yd mu = 100.53 / 300 / 300 x 434.78 x 0.7 = 0.3400, so
//   v_Rdi = 0.8806; required (1.1734 - 0.5407) / (434.78 x 0.7) x 300 = 623.7 mm2/m (present 335.1);
//   0.5 nu f_cd = 0.5 x 0.528 x 20 = 5.28;
//   end support, V_Ed 104.88 kN: v_Edi = 0.7037, required 160.7 mm2/m, below the minimum stirrups
//   0.08 sqrt(30) / 500 x 300 = 262.9 mm2/m, which is then given.
// A layer of C20/25 (f_ctd 1.0316, c f_ctd 0.4126) governs the joint as the weaker concrete: at the inner
// support (1.1734 - 0.4126) / 304.35 x 300 = 749.9 mm2/m; with the section's shear concrete set to the layer,
// v_Rd,c of the zones follows C20/25.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "kpbet_en2_6.h"
#include "ruzer1_aansluitvlak.h"
#include "ruzer1_run.h"
#include "ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

// The two-span case with a compression layer of `dikte` m of material `laagMat` (1-based) and joint `vlak`.
const BetonBalkData* OntwerpMetDruklaag(double dikte, int laagMat, int vlak, int dwkBetonLaag = 0,
                                        double fckLaag = 0) {
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    if (fckLaag > 0.0) {
        Materiaal mat = *g_Model.g_pMaterialen->At<Materiaal>(0);
        KpZetTekst(mat.Description, "C20/25");
        mat.Quality = fckLaag;
        KpTabelVoegToe(KpModel_Materialen(g_Model), &mat);
    }
    ruzer1test::Druklaag(g_Model, dikte, laagMat, vlak);
    BetonGeg g = ruzer1test::TestBetonGegMetReeks();
    g.dwkBetonDruklaag = dwkBetonLaag;
    return ruzer1test::OntwerpEersteBalk(g_Model, g);
}

const DwkZone* ZoneTot(const BetonBalkData& d, double eind) {
    for (const DwkZone& z : d.resultaat[0].zones)
        if (z.eind == eind) return &z;
    return nullptr;
}

}  // namespace

TEST(Aansluitvlak, TweeVeldenMetDruklaag) {
    const BetonBalkData* d = OntwerpMetDruklaag(0.1, 1, kpbet::AANSLUIT_RUW);
    ASSERT_NE(d, nullptr);
    const DwkZone* steun = ZoneTot(*d, 7000.0);
    ASSERT_NE(steun, nullptr);
    const AansluitvlakResultaat& a = steun->aansluit;
    EXPECT_EQ(a.vlag, 1);
    EXPECT_EQ(a.soort, kpbet::AANSLUIT_RUW);
    EXPECT_NEAR(a.vEdi, 1.1734, 0.002);
    EXPECT_NEAR(a.AsNodig, 623.7, 1.5);
    EXPECT_NEAR(a.vRdiMax, 5.28, 1e-6);
    EXPECT_EQ(a.teHoog, 0);
    // the stirrups 8-300 of the shear do not hold the joint: they are laid at 100.53 / 0.6237 = 161 -> 150 mm,
    // which gives 670.2 mm2/m and v_Rdi = 0.5407 + 0.6702 / 300 x 434.78 x 0.7 = 1.2206
    EXPECT_EQ(steun->hoh, 150.0);
    EXPECT_EQ(steun->diameter, 8.0);
    EXPECT_NEAR(steun->Asw, 623.7, 1.5);
    EXPECT_NEAR(a.AsAanwezig, 670.2, 0.2);
    EXPECT_NEAR(a.vRdi, 1.2206, 0.002);
    EXPECT_EQ(steun->status & 0x40, 0);
    // the joint holds: the zone passes and the beam has no reason of the interface
    EXPECT_EQ(steun->uitslag.oordeel, BetonOordeel::Voldoet);
    for (const BetonReden& r : steun->uitslag.redenen) EXPECT_NE(r.soort, kRedenAansluitvlak) << r.nummer;
    // towards the support the joint asks for 8-250 above V = (0.5407 + 0.4021 x 1.0145) x 496.8 x 300 = 131.4 kN,
    // 8-200 above 141.4 kN and 8-150 above 156.6 kN: the spacings of span 1 only ever close in (a band of 10 kN
    // may fall within one interval of 300 mm, over which V changes by 12 kN)
    std::vector<double> hoh;
    for (const DwkZone& z : d->resultaat[0].zones)
        if (z.eind <= 7000.0 && (hoh.empty() || hoh.back() != z.hoh)) hoh.push_back(z.hoh);
    ASSERT_GE(hoh.size(), 3u);
    EXPECT_EQ(hoh.front(), 300.0);
    EXPECT_EQ(hoh.back(), 150.0);
    EXPECT_TRUE(std::is_sorted(hoh.rbegin(), hoh.rend()));
    EXPECT_EQ(std::adjacent_find(hoh.begin(), hoh.end()), hoh.end());
    // the end support (8-300): the minimum stirrups govern the required area
    AansluitvlakResultaat eind;
    ASSERT_EQ(BerekenAansluitvlakGebied(g_Model, *d, 100.0, 104.88e3, 0.0, 100.53 / 300.0, 262.9, eind), 1);
    EXPECT_EQ(eind.vlag, 1);
    EXPECT_NEAR(eind.vEdi, 0.7037, 0.002);
    EXPECT_NEAR(eind.AsNodig, 262.9, 1e-9);
    // without reinforcement need the stress is not raised; with a need v_Edi is at least 0.1
    ASSERT_EQ(BerekenAansluitvlakGebied(g_Model, *d, 100.0, 10.0, 0.0, 0.0, 0.0, eind), 1);
    EXPECT_LT(eind.vEdi, 1e-3);
    EXPECT_EQ(eind.AsNodig, 0.0);
}

TEST(Aansluitvlak, ZonderDruklaagGeenControle) {
    // a layer thinner than 1 mm is no layer
    const BetonBalkData* d = OntwerpMetDruklaag(0.0005, 1, kpbet::AANSLUIT_RUW);
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->resultaat[0].zones.empty());
    for (const DwkZone& z : d->resultaat[0].zones) {
        EXPECT_EQ(z.aansluit.vlag, 0);
        for (const BetonReden& r : z.uitslag.redenen) EXPECT_NE(r.soort, kRedenAansluitvlak) << r.nummer;
    }
}

TEST(Aansluitvlak, ZwakkereDruklaagEnDwarskrachtBeton) {
    const BetonBalkData* normaal = OntwerpMetDruklaag(0.1, 2, kpbet::AANSLUIT_RUW, 0, 20.0);
    ASSERT_NE(normaal, nullptr);
    const DwkZone* steun = ZoneTot(*normaal, 7000.0);
    ASSERT_NE(steun, nullptr);
    EXPECT_NEAR(steun->aansluit.AsNodig, 749.9, 1.5);
    const double vRdcElement = steun->vRdc;
    // the section asks for the layer's concrete in its shear checks: v_Rd,c = 0.12 k (100 rho f_ck)^(1/3) scales
    // with f_ck^(1/3) (the minimum 0.035 k^1.5 f_ck^0.5 lies below it here)
    const BetonBalkData* laag = OntwerpMetDruklaag(0.1, 2, kpbet::AANSLUIT_RUW, 1, 20.0);
    ASSERT_NE(laag, nullptr);
    const DwkZone* steunLaag = ZoneTot(*laag, 7000.0);
    ASSERT_NE(steunLaag, nullptr);
    EXPECT_NEAR(steunLaag->vRdc / vRdcElement, std::cbrt(20.0 / 30.0), 1e-3);
}

TEST(Aansluitvlak, HerberekeningBijAnderStaal) {
    // v_Rdi = c f_ctd + staalFactor x A, at most 0.5 nu f_cd
    struct Geval {
        double As, vRdi;
    };
    AansluitvlakResultaat r;
    r.vlag = 1;
    r.vRdiBeton = 0.5;
    r.staalFactor = 1.0;
    r.vRdiMax = 2.0;
    for (const Geval& g : {Geval{0.0, 0.5}, Geval{1.0, 1.5}, Geval{5.0, 2.0}, Geval{-1.0, 0.5}, Geval{NAN, 0.5}}) {
        HerberekenAansluitvlak(r, g.As);
        EXPECT_DOUBLE_EQ(r.vRdi, g.vRdi) << g.As;
    }
    AansluitvlakResultaat leeg;
    HerberekenAansluitvlak(leeg, 1.0);
    EXPECT_EQ(leeg.vRdi, 0.0);
}

TEST(Aansluitvlak, DichtsteHohHoudtNiet) {
    // a very smooth joint (c 0.025, mu 0.5) with the spacings "300;250" only: at the inner support the joint needs
    // (1.1734 - 0.025 x 1.3517) / (434.78 x 0.5 / 300) = 1572.6 mm2/m; the densest spacing 250 gives 402.1 mm2/m,
    // so the stirrups are 8-250 there and the beam keeps the joint's message
    KpInstalleerBalkGeometrie();
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    ruzer1test::Druklaag(g_Model, 0.1, 1, kpbet::AANSLUIT_ZEER_GLAD);
    BetonGeg g = ruzer1test::TestBetonGeg();
    g.beugelAfstanden = "300;250";
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, g);
    ASSERT_NE(d, nullptr);
    const DwkZone* steun = ZoneTot(*d, 7000.0);
    ASSERT_NE(steun, nullptr);
    EXPECT_EQ(steun->hoh, 250.0);
    EXPECT_NEAR(steun->aansluit.AsNodig, 1572.6, 3.0);
    EXPECT_NEAR(steun->aansluit.AsAanwezig, 402.1, 0.2);
    EXPECT_NE(steun->status & 0x40, 0);  // the stirrups are too few
    // the zone fails with the interface's remark 69 and the reason with both areas at the zone's place
    EXPECT_EQ(steun->uitslag.oordeel, BetonOordeel::VoldoetNiet);
    const BetonReden* r = nullptr;
    for (const BetonReden& x : steun->uitslag.redenen)
        if (x.nummer == kOpmAansluitvlakDicht) r = &x;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->soort, kRedenAansluitvlak);
    EXPECT_EQ(r->gevolg, BetonGevolg::VoldoetNiet);
    EXPECT_NEAR(r->waarde, 1572.6, 3.0);
    EXPECT_NEAR(r->grens, 402.1, 0.2);
    EXPECT_EQ(r->positie, steun->referentie);
    EXPECT_TRUE(std::any_of(steun->uitslag.redenen.begin(), steun->uitslag.redenen.end(),
                            [](const BetonReden& x) { return x.nummer == kOpmAansluitvlak; }));
}
