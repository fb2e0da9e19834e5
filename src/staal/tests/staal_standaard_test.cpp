// Default check data of steel elements: buckling records, lateral-torsional records with their supports and
// cantilever models, displacement limits, the mappings of the displacement choices, the general record.
#include <gtest/gtest.h>

#include "KpMaterialenTabel.h"
#include "StaalInit.h"
#include "StaalStandaard.h"
#include "StaalVragen.h"
#include "kplib_msgbox.h"
#include "kpstl_norm.h"
#include "staal_test_steun.h"

using namespace staaltest;

namespace {

// The elements of a project after the complete initialisation.
void Initialiseer(Project& p) {
    StaalContext c = p.Omzetten();
    p.m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
    ASSERT_EQ(StaalGeg_InitialiseerMet(c), 1);
}

TEST(StaalStandaard, GeneralRecordDefaultsAndResetValues) {
    const StaalAlgGegRec a = InitStaalGegevens(2), b = InitStaalGegevens(1);
    EXPECT_EQ(a.CLimitationForSupports, 1);
    EXPECT_FLOAT_EQ(a.SecondOrderEffectsIncreasingFactor, 1.1f);
    EXPECT_EQ(b.CLimitationForSupports, 0);
    EXPECT_FLOAT_EQ(b.SecondOrderEffectsIncreasingFactor, 1.0f);
    StaalAlgGegRec r = a;
    r.BeamMaximumAngle = 7.0f;
    StaalAlgGeg_Herstel(r);
    EXPECT_EQ(r.FrameType, 2);
    EXPECT_EQ(r.SwayBucklingLoadCaseID, 0);
    EXPECT_EQ(r.CLimitationForSupports, 0);
    EXPECT_EQ(r.ConstructionType, 1);
    EXPECT_EQ(r.InitBgVlag, 1);
    EXPECT_FLOAT_EQ(r.BeamMaximumAngle, 7.0f);  // kept
}

TEST(StaalStandaard, DisplacementChoiceMappings) {
    const int keuzeNaarType[][2] = {{1, 8}, {2, 3}, {3, 2}, {0, 0}, {4, 0}};
    for (auto [k, t] : keuzeNaarType) EXPECT_EQ(DoorbKeuzeNaarCombType(k), t) << k;
    const int typeNaarKeuze[][2] = {{2, 3}, {3, 2}, {8, 1}, {0, 0}, {7, 0}, {11, 0}, {5, 0}};
    for (auto [t, k] : typeNaarKeuze) EXPECT_EQ(CombType_NaarDoorbKeuze(t), k) << t;
    const int typeNaarIndex[][2] = {{2, 0}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {1, -1}};
    for (auto [t, i] : typeNaarIndex) EXPECT_EQ(CombType_NaarDoorbIndex(t), i) << t;
    const int keuzeNaarIndex[][2] = {{1, 3}, {2, 1}, {3, 0}, {0, -1}, {9, -1}};
    for (auto [k, i] : keuzeNaarIndex) EXPECT_EQ(DoorbKeuze_NaarIndex(k), i) << k;
    const int indexNaarKeuze[][2] = {{0, 3}, {1, 2}, {3, 1}, {-1, 0}, {2, 0}, {4, 0}};
    for (auto [i, k] : indexNaarKeuze) EXPECT_EQ(DoorbIndex_NaarKeuze(i), k) << i;
    const int indexNaarType[][2] = {{0, 2}, {1, 3}, {3, 8}, {-1, 0}, {2, 0}, {4, 0}};
    for (auto [i, t] : indexNaarType) EXPECT_EQ(DoorbIndex_NaarCombType(i), t) << i;
    // combination choices by element type; a timber record always 3 and 3
    const int typen[][3] = {{1, 3, 3}, {8, 3, 3}, {4, 3, 2}, {2, 1, 2}, {5, 1, 2}, {0, 9, 9}, {-1, 9, 9}};
    for (auto [type, wbij, wmax] : typen) {
        DoorbEis d;
        d.ElementType = static_cast<int16_t>(type);
        d.CombinationTypeWbij = d.CombinationTypeWmax = 9;
        DoorbEis_ZetCombinatieTypen(d, kStaalSoort);
        EXPECT_EQ(d.CombinationTypeWbij, wbij) << type;
        EXPECT_EQ(d.CombinationTypeWmax, wmax) << type;
        DoorbEis_ZetCombinatieTypen(d, kHoutSoort);
        EXPECT_EQ(d.CombinationTypeWbij, 3);
    }
}

// A floor element (construction type 2 of the initial data) gets the choices 1 and 2 and the limits of the
// annex: 0.003 and 0.004 under the Dutch annex, 0.002 and 0.002 with the recommended values.
TEST(StaalStandaard, FloorElementDisplacementLimits) {
    for (auto [norm, wbij, wmax] : {std::tuple{2, 0.003f, 0.004f}, std::tuple{4, 0.002f, 0.002f}}) {
        Project p;
        p.m.g_AlgGeg.Standard = static_cast<int16_t>(norm);
        p.Balk(0, 5, 0, {0, 5});
        Initialiseer(p);
        const DoorbEis d = p.Rec<DoorbEis>(p.m.proj.stlDrb, 0);
        EXPECT_EQ(d.ElementType, 2) << norm;
        EXPECT_EQ(d.CombinationTypeWbij, 1) << norm;
        EXPECT_EQ(d.CombinationTypeWmax, 2) << norm;
        EXPECT_FLOAT_EQ(d.Wbij, wbij) << norm;
        EXPECT_FLOAT_EQ(d.Wmax, wmax) << norm;
        EXPECT_EQ(d.ElementID, 1);
    }
    InitNormDlls(nullptr, 2);
}

// TypeKipsteun 1 with a spacing of 2.0 m: an element of 3.5 m keeps its length texts, one of 4.0 m gets the
// spacing text on its upper flange.
TEST(StaalStandaard, LateralSupportsAtASpacing) {
    Project p(1);
    StlInitGeg init = StlInitGeg_Uit(p.m.proj);
    init.KipSteunAfstand = 2.0f;
    init.PlaatsAangrijpen = 0.5f;
    StlInitGeg_Naar(p.m.proj, init);
    p.Balk(0, 3.5, 0, {0, 3.5});
    p.Balk(0, 4.0, 5, {0, 4.0});
    Initialiseer(p);
    const KipGeg a = p.Rec<KipGeg>(p.m.proj.stlKip, 0), b = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
    EXPECT_EQ(StaalTekst(a.Boven), "3.500");
    EXPECT_EQ(StaalTekst(a.Onder), "3.500");
    EXPECT_EQ(StaalTekst(b.Boven), "LST=2.000");
    EXPECT_EQ(StaalTekst(b.Onder), "4.000");
    EXPECT_FLOAT_EQ(a.LoadApplicationPoint, 0.5f);
    EXPECT_FLOAT_EQ(a.Lengte, 3500.0f);
    EXPECT_FLOAT_EQ(a.LengthBetweenForkSupports, 3.5f);
}

// A cantilever element (the free end of a beam that is not hinged) takes its calculation model from the loads
// on it: a distributed load gives model 2 and a fork length of 0.82 L, a point load model 3 (1.13 L).
TEST(StaalStandaard, CantileverCalculationModel) {
    struct Geval {
        int type;
        int model;
        double vork;
    };
    for (const Geval g : {Geval{1, 2, 0.82 * 5.0}, Geval{8, 3, 1.13 * 5.0}}) {
        Project p;
        const int b = p.Balk(0, 10, 0, {0, 5});
        p.r->Geval("G1");
        p.r->Last(b, 0, g.type, -10.0, 7.0, 10.0);
        Initialiseer(p);
        ASSERT_EQ(p.m.proj.stlKip.size(), 2u);
        const KipGeg veld = p.Rec<KipGeg>(p.m.proj.stlKip, 0), uitkraging = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
        EXPECT_EQ(uitkraging.SteelBucklingCalculationModel, g.model) << g.type;
        EXPECT_NEAR(uitkraging.LengthBetweenForkSupports, g.vork, 1e-5) << g.type;
        EXPECT_EQ(StaalTekst(uitkraging.Boven), "") << g.type;
        EXPECT_EQ(veld.SteelBucklingCalculationModel, 0) << g.type;  // the start lies on a support
        EXPECT_EQ(p.Rec<DoorbEis>(p.m.proj.stlDrb, 1).CantileverEnd, 1) << g.type;
    }
}

// A hinged free end is no cantilever candidate; its fork length stays twice the element length.
TEST(StaalStandaard, HingedEndIsNoCantilever) {
    Project p;
    const int b = p.Balk(0, 10, 0, {0, 5});
    KpZetTekst(GetBalk(p.m, b)->rec.ConnectionCodeEnd, "ND-");
    Initialiseer(p);
    const KipGeg k = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
    EXPECT_EQ(k.SteelBucklingCalculationModel, 0);
    EXPECT_NEAR(k.LengthBetweenForkSupports, 10.0, 1e-5);
}

// TypeKipsteun 2: the lateral supports of an element come from the beams connected to it along its length; the
// ends on supports are fork supports.
TEST(StaalStandaard, LateralSupportsFromTheConnections) {
    Project p;
    p.Balk(0, 12, 0, {0, 12});
    for (double x : {4.0, 8.0}) {
        const int dwars = p.r->Balk(x, -1, x, 1);
        p.r->Steunpunt(dwars, 0), p.r->Steunpunt(dwars, 2);
    }
    Initialiseer(p);
    std::vector<StaalElement> v = p.Velden();
    ASSERT_EQ(v.size(), 5u);  // the crossings divide the first beam into three fields
    // the engineer joined them into one element of 12 m
    StaalContext c{p.m, p.conv.model.get()};
    v[0].AantalStaven = 3, v[0].Lengte = 12.0f;
    v.erase(v.begin() + 1, v.begin() + 3);
    Staalvelden_Schrijf(c, v);
    Balk_BepaalKipsteunen(c, v, 0);
    const KipGeg k = p.Rec<KipGeg>(p.m.proj.stlKip, 0);
    EXPECT_EQ(StaalTekst(k.Boven), "3*4");
    EXPECT_EQ(StaalTekst(k.Onder), "3*4");
    const StaalOplegSet o = p.Rec<StaalOplegSet>(p.m.proj.stlOnderflens, 0);
    EXPECT_EQ(o.StartType, 1);
    EXPECT_EQ(o.EindType, 1);
    // a support set of bottom-flange restraints when the supports are not forks
    StlInitGeg init = StlInitGeg_Uit(p.m.proj);
    init.TypeOpleg = 2, init.SteunBreedte = 120.0f, init.EindMaat = 30.0f;
    StlInitGeg_Naar(p.m.proj, init);
    Balk_BepaalKipsteunen(c, v, 0);
    const StaalOplegSet q = p.Rec<StaalOplegSet>(p.m.proj.stlOnderflens, 0);
    EXPECT_EQ(q.StartType, 2);
    EXPECT_FLOAT_EQ(q.StartBreedte, 120.0f);
    EXPECT_FLOAT_EQ(q.EindRandAfstand, 30.0f);
    // every beam at once (the restraining nodes found once) gives what each beam gives alone, both from records
    // without supports
    auto wis = [&] {
        for (KpBytes& r : p.m.proj.stlOnderflens) {
            StaalOplegSet o = StaalLees<StaalOplegSet>(r);
            o.StartType = o.EindType = 0;
            StaalSchrijf(r, o);
        }
        for (KpBytes& r : p.m.proj.stlKip) {
            KipGeg k = StaalLees<KipGeg>(r);
            StaalZetTekst(k.Boven, "");
            StaalZetTekst(k.Onder, "");
            StaalSchrijf(r, k);
        }
    };
    wis();
    for (int b = 0; b < GetAantalBalken(p.m); ++b) Balk_BepaalKipsteunen(c, v, b);
    const std::vector<KpBytes> opleg = p.m.proj.stlOnderflens, kip = p.m.proj.stlKip;
    EXPECT_EQ(StaalLees<StaalOplegSet>(opleg.at(2)).StartType, 2);  // an element of a cross beam
    wis();
    Balken_BepaalKipsteunen(c, v);
    EXPECT_EQ(p.m.proj.stlOnderflens, opleg);
    EXPECT_EQ(p.m.proj.stlKip, kip);
}

// The flexural buckling defaults: the frame type about the axis the profile bends about, non-sway about the
// other, both lengths the element length, automatic lengths.
TEST(StaalStandaard, FlexuralBucklingDefaults) {
    Project p;
    StaalAlgGegRec alg = StaalAlgGeg_Lees(p.m.proj);
    alg.FrameType = 1;
    StaalAlgGeg_Schrijf(p.m.proj, alg);
    p.Balk(0, 6, 0, {0, 6});
    Initialiseer(p);
    const KnikGeg k = p.Rec<KnikGeg>(p.m.proj.stlKnik, 0);
    EXPECT_EQ(k.BalkNr, 0);
    EXPECT_EQ(k.VeldNr, 1);
    EXPECT_EQ(k.Classificatie[0], 1);
    EXPECT_EQ(k.Classificatie[1], 2);
    EXPECT_FLOAT_EQ(k.KnikLengte[0], 6000.0f);
    EXPECT_FLOAT_EQ(k.VeldLengte, 6000.0f);
    EXPECT_EQ(k.KnikResKeuze[0], 2);
    EXPECT_EQ(k.KeuzeHerInitKnikLengte[1], 1);
    EXPECT_EQ(k.SteelElementID, 1);
}

// A project without steel or connections has no steel data: the initialisation refuses with a message.
TEST(StaalStandaard, NoSteelDataWithoutTheSteelCalculationType) {
    Project p;
    p.m.g_AlgGeg.CalculationType = 1;
    EXPECT_EQ(GetStaalAlgGeg(p.m, 0), nullptr);
    EXPECT_EQ(GetStaalAlgGeg(p.m, 1), &p.m.proj);
    p.Balk(0, 5, 0, {0, 5});
    StaalContext c = p.Omzetten();
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(StaalGeg_InitialiseerMet(c), 0);
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("geen staalgegevens"), std::string::npos);
    EXPECT_TRUE(p.m.proj.stlVelden.empty());
}

}  // namespace
