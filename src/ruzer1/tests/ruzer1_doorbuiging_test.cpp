// Deflection with cracked stiffness on the hand case: two spans of 7 m, q = 40 kN/m, 300 x 600, C30/37.
// By hand: E_cm = 22000 (38/10)^0.3 = 32837 N/mm2, I = 300 600^3 / 12 = 5.4e9 mm4, uncracked
// w = q L^4 / (185 E I) = 2.93 mm at 0.4215 L = 2.95 m; M_cr = 0.3 30^(2/3) 300 600^2 / 6 = 52.1 kNm; cracked
// 2 x 20 bottom (d = 552): x = 106.6 mm, I_II = 8.80e8 mm4; 4 x 20 top: x = 144.2 mm, I_II = 1.57e9 mm4; with
// these fully cracked everywhere 18.7 mm; interpolated by 7.18 (beta 1) under the uncracked moment line 15.0 mm
// at 2.95 m. Analysed again with that stiffness the softer spans shed moment to the inner support: the secant
// solution (rotation zero over the inner support) gives R_A = 100.7 kN, M_B = 275.2 kNm and 12.3 mm at 2.83 m.
#include <gtest/gtest.h>

#include "KpBetonAlgGeg.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekenen.h"
#include "ruzer1_doorbuiging.h"
#include "ruzer1_scheurmodel.h"
#include "ruzer1_testmodel.h"

using namespace ruzer1;

namespace {

// The hand case with a combination of `type` (factor 1.0) besides the ultimate one.
const BetonBalkData* HandGeval(int type) {
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    VrDynArray* t = g_Model.g_pCombinaties;
    LoadCombination c = *t->At<LoadCombination>(0);
    c.Type = type;
    KpTabelVoegToe(t, &c);
    return ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGeg());
}

TEST(BetonDoorbuiging, GescheurdeDoorsnedeVanDeHand) {
    StijfheidDoorsnede s;
    s.b = 300, s.h = 600, s.As = 628.3, s.d = 552, s.Ecm = 32837, s.fctm = 2.8965;
    const struct {
        double M, zeta;
    } gevallen[] = {{-40e6, 0.0}, {-52.1e6, 0.0}, {-137.8e6, 1.0 - (52.14 / 137.8) * (52.14 / 137.8)}};
    for (const auto& g : gevallen) {
        const StijfheidPunt p = BepaalGescheurdeStijfheid(s, g.M, s.Ecm, 1.0);
        EXPECT_NEAR(p.II, 5.4e9, 1.0);
        EXPECT_NEAR(p.x, 106.6, 0.1);
        EXPECT_NEAR(p.III, 8.80e8, 0.005e8);
        EXPECT_NEAR(p.Mcr, 52.14e6, 0.01e6);
        EXPECT_NEAR(p.zeta, g.zeta, 1e-3) << g.M;
        const double kappa = g.zeta * g.M / (s.Ecm * p.III) + (1 - g.zeta) * g.M / (s.Ecm * p.II);
        EXPECT_NEAR(p.kappa, kappa, 1e-3 * std::fabs(kappa));
        EXPECT_LT(p.kappa, 0.0) << "sagging keeps its sign";
    }
    // sustained load (beta 0.5) leaves less tension stiffening: more of the cracked curvature
    EXPECT_GT(BepaalGescheurdeStijfheid(s, -137.8e6, s.Ecm, 0.5).zeta, BepaalGescheurdeStijfheid(s, -137.8e6, s.Ecm, 1.0).zeta);
    // no bars: the uncracked section whatever the moment
    s.As = 0;
    EXPECT_NEAR(BepaalGescheurdeStijfheid(s, -137.8e6, s.Ecm, 1.0).kappa, -137.8e6 / (s.Ecm * 5.4e9), 1e-12);
}

TEST(BetonDoorbuiging, TweeVeldenMetGescheurdeStijfheid) {
    const BetonBalkData* d = HandGeval(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DoorbuigingCombinatieType(g_Model), 3);
    const DoorbuigingResultaat r = BerekenBetonDoorbuiging(g_Model, kprekdrv::KpHuidigRekenModel(), *d, 3);
    ASSERT_EQ(r.status, 1) << r.reden.nummer;
    ASSERT_EQ(r.velden.size(), 2u);
    for (const DoorbuigingVeld& v : r.velden) {
        ASSERT_EQ(v.status, 1);
        EXPECT_NEAR(v.eind - v.start, 7000.0, 1.0);
        EXPECT_NEAR(v.wOngescheurd, 2.93, 0.03);
        // the largest deflection lies 2.95 m from the outer support
        const double x = v.veld == 1 ? v.xOngescheurd - v.start : v.eind - v.xOngescheurd;
        EXPECT_NEAR(x, 2950.0, 60.0);
        EXPECT_GT(v.w, 2.93);
        EXPECT_LT(v.w, 18.7);
        EXPECT_NEAR(v.w, 12.3, 0.5);
        EXPECT_NEAR(v.veld == 1 ? v.xw - v.start : v.eind - v.xw, 2830.0, 100.0);
        EXPECT_EQ(v.kombinatie, 2) << "the quasi-permanent combination";
        ASSERT_EQ(v.punten.size(), 11u);
        EXPECT_NEAR(v.punten[5].Aonder, 628.3, 1.0) << "2 x 20 at mid-span";
    }
    EXPECT_TRUE(r.gescheurdModel);
    EXPECT_EQ(r.scheurCode, 0);
    EXPECT_GE(r.iteraties, 3);
}

// The cracked model read back: without an update it carries the uncracked moment line of the hand case
// (M = -(105 x - 20 x^2) kNm, sagging negative; 245 kNm over the inner support); settled, the inner support
// takes 275 kNm and the span end reaction drops to 100.7 kN.
TEST(BetonDoorbuiging, MomentLijnVanHetGescheurdeModel) {
    const BetonBalkData* d = HandGeval(3);
    ASSERT_NE(d, nullptr);
    const kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    const struct {
        int grens;
        double RA, code;
        int iteraties;
    } gevallen[] = {{0, 105.0, kScheurIteratieGrens, 1},
                    {1, -1.0, kScheurIteratieGrens, 2},  // the limit ends after the second solution
                    {50, 100.7, 0, -1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.grens);
        ScheurInstellingen inst;
        inst.iteratieGrens = g.grens;
        ScheurStijfheidModel sm;
        ASSERT_TRUE(sm.Bouw(*rm, {d}, 3, inst)) << sm.Tekst();
        ASSERT_EQ(sm.Combinaties().size(), 1u);
        const ScheurCombinatie& c = sm.Combinaties()[0];
        EXPECT_EQ(c.kombinatie, 1);
        EXPECT_EQ(c.code, g.code);
        if (g.iteraties > 0)
            EXPECT_EQ(c.iteraties, g.iteraties);
        else
            EXPECT_GE(c.iteraties, 3) << "at least three solutions";
        if (g.RA < 0) continue;
        for (double x : {0.0, 1.0, 2.625, 5.0, 7.0, 9.0, 14.0}) {
            const double xs = x <= 7.0 ? x : 14.0 - x;
            const double MB = g.RA * 7.0 - 20.0 * 49.0;
            const double M = -(g.RA * xs - 20.0 * xs * xs) * 1e6;
            double v = 0;
            ASSERT_TRUE(sm.Moment(0, 0, 1000.0 * x, v)) << x;
            EXPECT_NEAR(v, M, std::max(1.5e6, 0.01 * std::fabs(MB) * 1e6)) << x;
        }
        double v = 0;
        EXPECT_FALSE(sm.Moment(0, 0, 14100.0, v)) << "beyond the beam";
        EXPECT_FALSE(sm.Moment(5, 0, 1000.0, v)) << "a beam without design";
        EXPECT_FALSE(sm.Moment(0, 1, 1000.0, v)) << "no second combination";
    }
    // the bars of the beam are cut into segments of at most 0.5 m with sections of their own
    ScheurStijfheidModel sm;
    ASSERT_TRUE(sm.Bouw(*rm, {d}, 3));
    EXPECT_EQ(sm.Model().staafDelen.size(), rm->staafDelen.size() - 2 + 28);
    // no combination of the type: nothing solved, nothing to read
    ASSERT_TRUE(sm.Bouw(*rm, {d}, 8));
    EXPECT_TRUE(sm.Combinaties().empty());
    double v = 0;
    EXPECT_FALSE(sm.Moment(0, 0, 1000.0, v));
}

// The design's cracked model iterates within the limits of the output definition: its number (50) ends the
// iteration, its first and second share (0.5 m, 0.5 rad) bound the displacements and rotations. With the number
// at 1 the hand case stops after its second solution with code 13001.
TEST(BetonDoorbuiging, DeGrenzenKomenUitDeUitvoerDefinitie) {
    const BetonBalkData* d = HandGeval(3);
    ASSERT_NE(d, nullptr);
    const kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    const ScheurInstellingen inst = ScheurInstellingenVan(GetUitvoerBelComDef());
    EXPECT_EQ(inst.iteratieGrens, 50);
    EXPECT_DOUBLE_EQ(inst.verplaatsingsGrens, 0.5);
    EXPECT_DOUBLE_EQ(inst.rotatieGrens, 0.5);
    BelComDef& def = GetUitvoerBelComDef();
    const int bewaard = def.aantal;
    def.aantal = 1;
    ScheurModel_Wis(g_Model);
    const auto sm = GeefScheurModel(g_Model, rm, *d, 3);
    def.aantal = bewaard;
    ScheurModel_Wis(g_Model);
    ASSERT_TRUE(sm);
    ASSERT_EQ(sm->Combinaties().size(), 1u);
    EXPECT_EQ(sm->Combinaties()[0].code, kScheurIteratieGrens);
    EXPECT_EQ(sm->Combinaties()[0].iteraties, 2);
}

TEST(BetonDoorbuiging, ZonderCombinatieVanHetTypeGeenResultaat) {
    const BetonBalkData* d = HandGeval(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DoorbuigingCombinatieType(g_Model), 0);
    const DoorbuigingResultaat r = BerekenBetonDoorbuiging(g_Model, kprekdrv::KpHuidigRekenModel(), *d, 3);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.velden.empty());
    EXPECT_EQ(BerekenBetonDoorbuiging(g_Model, nullptr, *d, 3).status, 0);
}

// Long term (7.4.3(5)): creep by annex B with the project's defaults (RH 50 %, loaded at 28 days), h0 = 2 A_c / u
// = 200 mm, C30/37 (f_cm 38), cement class S of the section record: t0 = 28 (9 / (2 + 28^1.2) + 1)^-1 = 24.15,
// phi_RH = (1 + 0.5 / (0.1 200^(1/3)) (35/38)^0.7) (35/38)^0.2 = 1.778, beta(f_cm) = 16.8 / sqrt(38) = 2.725,
// beta(t0) = 1 / (0.1 + 24.15^0.2) = 0.5024: phi(inf, 28) = 2.434, E_c,eff = E_cm / 3.434.
TEST(BetonDoorbuiging, KruipVolgensBijlageB) {
    const BetonBalkData* d = HandGeval(3);
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->stroken.empty());
    EXPECT_NEAR(BetonKruipCoefficient(g_Model, d->stroken.front()), 2.434, 0.002);
    // drier air creeps more, a later loading less
    KpImgZetF32(g_Model.proj.betonAlgGeg.data(), kBetRelativeHumidity, 80.0f);
    EXPECT_LT(BetonKruipCoefficient(g_Model, d->stroken.front()), 2.0);
    KpImgZetF32(g_Model.proj.betonAlgGeg.data(), kBetRelativeHumidity, 50.0f);
    KpImgZetI16(g_Model.proj.betonAlgGeg.data(), kBetAgeAtLoading, 90);
    EXPECT_LT(BetonKruipCoefficient(g_Model, d->stroken.front()), 2.0);
}

// A single span of 7 m under 5 kN/m stays uncracked (M = 30.6 kNm < M_cr = 52.1 kNm): w = 5 q L^4 / (384 E I)
// = 0.882 mm, and on the long term 0.882 (1 + 2.434) = 3.027 mm from the long-term analysis of its own.
TEST(BetonDoorbuiging, LangeDuurEenVeldOngescheurd) {
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 7.0, 5.0);
    VrDynArray* t = g_Model.g_pCombinaties;
    LoadCombination c = *t->At<LoadCombination>(0);
    c.Type = 3;
    KpTabelVoegToe(t, &c);
    const BetonBalkData* d = ruzer1test::OntwerpEersteBalk(g_Model, ruzer1test::TestBetonGeg());
    ASSERT_NE(d, nullptr);
    const DoorbuigingResultaat r = BerekenBetonDoorbuiging(g_Model, kprekdrv::KpHuidigRekenModel(), *d, 3);
    ASSERT_EQ(r.status, 1) << r.reden.nummer;
    ASSERT_EQ(r.velden.size(), 1u);
    const DoorbuigingVeld& v = r.velden[0];
    EXPECT_NEAR(v.w, 0.882, 0.01);
    EXPECT_NEAR(v.wLang, 3.027, 0.03);
    EXPECT_DOUBLE_EQ(v.Maatgevend(), v.wLang) << "the final deflection is checked";
    EXPECT_EQ(v.kombinatieLang, 2);
    EXPECT_TRUE(r.langModel);
    EXPECT_EQ(r.scheurCodeLang, 0);
    EXPECT_GE(r.iteratiesLang, 3);
}

// Two spans under 40 kN/m on the long term (E_c,eff = E_cm / 3.434, beta 0.5, alpha_e = 20.92): the secant
// solution by hand as for the short term (rotation zero over the inner support, 2 x 20 in the spans and 4 x 20
// over the support) gives R_A = 100.4 kN, M_B = 277.0 kNm (short term 275.2) and 18.0 mm at 2.85 m; bounds: the
// uncracked long-term 2.93 x 3.434 = 10.06 mm, the fully cracked long-term 2 x 20 everywhere (x = 180.4 mm,
// I_II = 2.40e9 mm4) 40 7000^4 / (185 E_c,eff I_II) = 22.6 mm.
TEST(BetonDoorbuiging, LangeDuurMetEigenBerekening) {
    const BetonBalkData* d = HandGeval(3);
    ASSERT_NE(d, nullptr);
    const kprek::RekenModel* rm = kprekdrv::KpHuidigRekenModel();
    const DoorbuigingResultaat r = BerekenBetonDoorbuiging(g_Model, kprekdrv::KpHuidigRekenModel(), *d, 3);
    ASSERT_EQ(r.status, 1) << r.reden.nummer;
    ASSERT_TRUE(r.langModel);
    for (const DoorbuigingVeld& v : r.velden) {
        EXPECT_GT(v.wLang, 10.06);
        EXPECT_LT(v.wLang, 22.6);
        EXPECT_NEAR(v.wLang, 18.0, 0.8);
        EXPECT_GT(v.wLang, v.w + 1.0);
        EXPECT_EQ(v.kombinatieLang, 2);
    }
    EXPECT_GE(r.iteratiesLang, 3);
    EXPECT_EQ(r.scheurCodeLang, 0);
    const auto kort = GeefScheurModel(g_Model, rm, *d, 3);
    const auto lang = GeefScheurModel(g_Model, rm, *d, 3, nullptr, true);
    ASSERT_TRUE(kort && lang);
    EXPECT_NE(kort.get(), lang.get());
    double Mk = 0, Ml = 0;
    ASSERT_TRUE(kort->Moment(0, 0, 7000.0, Mk));
    ASSERT_TRUE(lang->Moment(0, 0, 7000.0, Ml));
    // over the inner support (hogging positive as the design reads it): the long-term solution takes more
    EXPECT_NEAR(Ml, 277.0e6, 0.01 * 277.0e6);
    EXPECT_GT(Ml, Mk + 0.1e6) << Mk << " " << Ml;
    // both are kept: asking again gives the same models
    EXPECT_EQ(GeefScheurModel(g_Model, rm, *d, 3, nullptr, true).get(), lang.get());
    EXPECT_EQ(GeefScheurModel(g_Model, rm, *d, 3).get(), kort.get());
}

}  // namespace
