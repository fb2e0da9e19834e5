// The buckling table of a concrete-filled tube, the torsional buckling block and the bottom-flange restraint block
// of the steel element report, on records of our own.
#include "KpRapportStaal.h"
#include "KpRapportVoorbeeld.h"

#include "dazar.h"
#include "dazar_fig.h"
#include "kplib_texts.h"
#include "kpstl.h"
#include "kpstl_norm.h"
#include "kpstb_toets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace {

class StaalBlokken : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError(); }
    KpTaalBinding taal_;
};

std::string Tekst(const tagTHDC& ctx)
{
    std::string t = kpg_TekstUitvoer(*ctx.doc);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    return t;
}

bool Bevat(const std::string& t, const char* patroon) { return std::regex_search(t, std::regex(patroon)); }

// An element of one bar with an IPE 300 profile over 6 m.
KpstlWerkRecord Element()
{
    KpstlWerkRecord w;
    w.ig.eersteStaaf = w.ig.laatsteStaaf = 1;
    w.ig.lengte = 6000;
    w.kr.systeemLengte = {6000, 6000};
    KpstlSg bar;
    bar.profiel = 1, bar.materiaal = 1, bar.lengte = 6000;
    w.ig.staven = {bar};
    KpstlPg p;
    p.naam = "IPE300";
    p.type = 4;
    p.h = 300, p.b = 150, p.tw = 7.1f, p.tf = 10.7f, p.r = 15, p.A = 5381;
    w.pg = {p};
    w.mg.resize(1);
    w.ig.punten.resize(3);
    w.kr.krachten.resize(3);
    return w;
}

// The steel norm for the time of a test.
class Norm {
public:
    explicit Norm(int norm) : oud_(KPLIB_GetNormStaal()), oudUt_(KPSTL_GetNormRecord()->isUnitTesting)
    {
        Init_Staal_Dlls(nullptr, norm, KPSTL_GetNormRecord());
        KPSTL_GetNormRecord()->isUnitTesting = 1;
    }
    ~Norm()
    {
        Init_Staal_Dlls(nullptr, oud_, KPSTL_GetNormRecord());
        KPSTL_GetNormRecord()->isUnitTesting = oudUt_;
    }

private:
    int oud_, oudUt_;
};

std::string Druk(const std::function<void(tagTHDC*)>& f)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    f(&ctx);
    return Tekst(ctx);
}

TEST_F(StaalBlokken, TorsionalBucklingLines)
{
    KpstlWerkRecord w = Element();
    w.res.vlaggen.normaalKracht = 1;
    w.res.chiT = 0.5207f, w.res.chiTF = 0.4480f;
    w.kr.NcrT = 1000e3f, w.kr.NcrTF = 800e3f;
    const std::string beide = Druk([&](tagTHDC* c) { UitvoerStaal_TorsieKnik(c, w); });
    EXPECT_NE(beide.find("TORSIE- EN TORSIEKNIKSTABILITEIT"), std::string::npos) << beide;
    EXPECT_TRUE(Bevat(beide, "N cr,T        \\[kN\\]: +1000\\.000 +Chi T +: +0\\.521\\n")) << beide;
    EXPECT_TRUE(Bevat(beide, "N cr,TF       \\[kN\\]: +800\\.000 +Chi TF +: +0\\.448\\n")) << beide;
    // a force of exactly 0.01 N is not given: the heading with the other line only
    w.kr.NcrTF = 0.01f;
    const std::string een = Druk([&](tagTHDC* c) { UitvoerStaal_TorsieKnik(c, w); });
    EXPECT_NE(een.find("N cr,T "), std::string::npos) << een;
    EXPECT_EQ(een.find("N cr,TF"), std::string::npos) << een;
    // without a normal force, or without either force, nothing at all
    w.res.vlaggen.normaalKracht = 0;
    EXPECT_EQ(Druk([&](tagTHDC* c) { UitvoerStaal_TorsieKnik(c, w); }), "");
    w.res.vlaggen.normaalKracht = 1;
    w.kr.NcrT = w.kr.NcrTF = 0;
    EXPECT_EQ(Druk([&](tagTHDC* c) { UitvoerStaal_TorsieKnik(c, w); }), "");
}

TEST_F(StaalBlokken, TorsionFollowsTheBucklingSwitch)
{
    // the element report sets the torsion switch to the buckling switch: with buckling on and torsion off the block
    // still prints; the element need not be in compression for it
    KpstlWerkRecord w = Element();
    w.res.vlaggen.normaalKracht = 1;
    w.kr.NcrT = 1000e3f;
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    s.torsion = 0;
    s.profiles = s.materials = s.forces = s.ltb = s.verification = 0;
    KpstlUc u;
    u.norm = NORM_TXT_EN3_P11, u.artikel = ART_EN3_P11_6_2_4, u.formule = FRM_6_9, u.unity = 0.1f;
    w.uc = {u};
    StaalRapportElement el;
    el.balkLabel = "Balk 1";
    el.veld = 1;
    const std::string t = Druk([&](tagTHDC* c) { UitvoerStaal_Element(c, w, el, s); });
    EXPECT_NE(t.find("TORSIE- EN TORSIEKNIKSTABILITEIT"), std::string::npos) << t;
    s.buckling = 0;
    const std::string zonder = Druk([&](tagTHDC* c) { UitvoerStaal_Element(c, w, el, s); });
    EXPECT_EQ(zonder.find("TORSIE-"), std::string::npos) << zonder;
}

TEST_F(StaalBlokken, BottomFlangeRestraintBlock)
{
    Norm nl(2);
    KpstlWerkRecord w = Element();
    w.ig.eindSteunType = {2, 3};
    w.kr.eindOplegKrachten = {-30e3f, 5e3f, 30e3f, -25e3f};
    w.kr.oplegBreedte = {99.9f, 120};
    w.kr.oplegEindMaat = {50.7f, 80};
    w.res.NwRd = {252.61e3f, 285.98e3f};
    w.res.chiX = {0.0886f, 0.0886f};
    const std::string t = Druk([&](tagTHDC* c) { UitvoerStaal_OnderflensInklemming(c, w, true); });
    EXPECT_NE(t.find("KIPSTABILITEIT"), std::string::npos) << t;
    EXPECT_NE(t.find("ONDERFLENSINKLEMMING    Begin      Einde                   Begin    Einde"), std::string::npos)
        << t;
    // an end support takes its own reaction, a continuous one both sides' (30 + 25 = 55 kN)
    EXPECT_NE(t.find("Oplegtype        : Onderflens Onderflens  Oplegreactie:   30.000   55.000"), std::string::npos)
        << t;
    EXPECT_NE(t.find("                 :   uiteinde  doorgaand"), std::string::npos) << t;
    // 99.9 mm prints 99; the end distance only at the end support
    EXPECT_NE(t.find("Oplegbreedte [mm]:         99        120  Nw;Rd   [kN]:  252.610  285.980"), std::string::npos)
        << t;
    // the C under the Symbol attribute is the Greek chi
    EXPECT_NE(t.find("Opleg-eindm. [mm]:         50" + std::string(13, ' ') + "\u03A7x          :    0.089    0.089"),
              std::string::npos)
        << t;
    // restrained at the begin only: the end is a fork with blank cells
    w.ig.eindSteunType = {2, 1};
    const std::string begin = Druk([&](tagTHDC* c) { UitvoerStaal_OnderflensInklemming(c, w, false); });
    EXPECT_EQ(begin.find("KIPSTABILITEIT"), std::string::npos) << begin;
    EXPECT_NE(begin.find("Oplegtype        : Onderflens Gaffelopl.  Oplegreactie:   30.000"), std::string::npos)
        << begin;
    EXPECT_TRUE(Bevat(begin, "Oplegbreedte \\[mm\\]:         99 +Nw;Rd   \\[kN\\]:  252\\.610 *\\n")) << begin;
    // forks at both ends print nothing; neither does the Eurocode without national annex
    w.ig.eindSteunType = {1, 1};
    EXPECT_EQ(Druk([&](tagTHDC* c) { UitvoerStaal_OnderflensInklemming(c, w, true); }), "");
    w.ig.eindSteunType = {2, 3};
    Norm cen(4);
    EXPECT_EQ(Druk([&](tagTHDC* c) { UitvoerStaal_OnderflensInklemming(c, w, true); }), "");
    Norm be(3);  // the Belgian annex in a unit test: nothing and no warning
    EXPECT_EQ(Druk([&](tagTHDC* c) { UitvoerStaal_OnderflensInklemming(c, w, true); }), "");
}

TEST_F(StaalBlokken, CompositeBucklingTable)
{
    // the values of a filled tube 219.1 x 8 of 4 m under 1500 kN (the composite check's hand case)
    KpstlWerkRecord w = Element();
    w.ig.classificatie = {KNIK_GESCHOORD, KNIK_GESCHOORD};
    w.res.knikLengte = {4000, 4000};
    w.res.rStaalBeton = {1, 0.5f};
    w.res.muStaalBeton = {0.82f, 0.82f};
    w.res.NsdStaalBeton = {1500e3f, 1500e3f};
    w.res.Ncr = {4302.6e3f, 4302.6e3f};
    w.res.lambdaRel = {0.767f, 0.767f};
    w.res.phi = {0.8537f, 0.8537f};
    w.res.alpha = {0.21f, 0.21f};
    w.res.chi = {0.814f, 0.814f};
    w.res.kromme = {KROMME_A, KROMME_A};
    w.res.NbRd = {2060.6e3f, 2060.6e3f};
    w.res.NEd = -1500e3f;
    w.kr.knikLengteModus = {0, 3};
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    const std::string t = Druk([&](tagTHDC* c) { UitvoerStaal_KnikStaalBeton(c, w, s); });
    EXPECT_NE(t.find("Geschoord y"), std::string::npos) << t;
    EXPECT_TRUE(Bevat(t, "Kniklengte    \\[m\\]: +4\\.000 +2e orde\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Moment factor r  : +1\\.000 +0\\.500\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Factor mu        : +0\\.820 +0\\.820\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Nsd          \\[kN\\]: +1500\\.000 +1500\\.000\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Ncr \\(F Euler\\)\\[kN\\]: +4302\\.6 +4302\\.6\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Phi              : +0\\.854")) << t;
    EXPECT_TRUE(Bevat(t, "Red\\.factor chi   : +kromme a +0\\.814")) << t;
    EXPECT_TRUE(Bevat(t, "Nb\\.Rd        \\[kN\\]: +2060\\.6")) << t;
    // an adjusted design load for the stability of axis y follows with its own line
    w.kr.nStab = {-1800e3f, -1500e3f};
    const std::string aangepast = Druk([&](tagTHDC* c) { UitvoerStaal_KnikStaalBeton(c, w, s); });
    EXPECT_TRUE(Bevat(aangepast, "Stab\\. bel\\.   \\[kN\\]: +1800\\.000 *\\n")) << aangepast;
    // the short form leaves out r, mu, N_sd, Phi and N_b,Rd
    s.buckling = 1;
    const std::string kort = Druk([&](tagTHDC* c) { UitvoerStaal_KnikStaalBeton(c, w, s); });
    EXPECT_EQ(kort.find("Moment factor r"), std::string::npos) << kort;
    EXPECT_EQ(kort.find("Nb.Rd"), std::string::npos) << kort;
    EXPECT_NE(kort.find("Red.factor chi"), std::string::npos) << kort;
}

// A filled tube 219.1 x 8 of S355 with C30/37 and no bars under 1500 kN over 6 m, checked by the composite check and
// printed by the element report: its own buckling table with N_Ed 1500 kN, r 1 (no end moments) and
// mu_d = (N_pl,Rd - N_Ed) / (N_pl,Rd - N_pm,Rd) = (2531.4 - 1500) / (2531.4 - 647.9) = 0.548, where
// N_pl,Rd = 5305.5 x 355 + 32397.4 x 30 / 1.5 = 2531.4 kN and N_pm,Rd = 32397.4 x 20 = 647.9 kN.
TEST_F(StaalBlokken, CompositeColumnThroughItsCheck)
{
    KpstlWerkRecord w = Element();
    KpstlPg& p = w.pg[0];
    p.naam = "CC-B219.1/8", p.type = 41, p.h = p.b = 219.1f, p.tw = p.tf = 8.0f;
    p.extra.emplace();
    KpstlStaalBetonGeg g;
    g.betonNaam = "C30/37";
    g.kwaliteitStaal = 355, g.kwaliteitBeton = 30, g.kwaliteitWapening = 500, g.dekking = 30;
    p.extra->staalBeton = g;
    w.mg[0].naam = "S355";
    for (size_t i = 0; i < 3; ++i) {
        w.ig.punten[i].positie = 3000.0f * i;
        w.kr.krachten[i].N = -1500e3f;
    }
    KPSTB_Toets_StaalBeton(&w);
    ASSERT_EQ(w.res.berekeningOk, 1);
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    s.profiles = s.materials = s.forces = s.ltb = s.verification = 0;
    StaalRapportElement el;
    el.balkLabel = "Balk 1";
    el.veld = 1;
    const std::string t = Druk([&](tagTHDC* c) { UitvoerStaal_Element(c, w, el, s); });
    EXPECT_TRUE(Bevat(t, "Nsd          \\[kN\\]: +1500\\.000 +1500\\.000\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Moment factor r  : +1\\.000 +1\\.000\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Factor mu        : +0\\.548 +0\\.548\\n")) << t;
    EXPECT_TRUE(Bevat(t, "Red\\.factor chi   : +kromme a ")) << t;
    // no steel member table and no torsion block for a composite column
    EXPECT_EQ(t.find("Slankheid lambda"), std::string::npos) << t;
    EXPECT_EQ(t.find("TORSIE-"), std::string::npos) << t;
}

// The texts of a drawing with their colours.
std::vector<std::pair<std::string, KpgRgb>> Teksten(const KpgTekening& t)
{
    std::vector<std::pair<std::string, KpgRgb>> r;
    for (const KpgOpdracht& o : t.opdrachten)
        if (o.soort == KpgOpdracht::Tekst)
            r.push_back({o.tekst, o.pen.kleur});
    return r;
}

TEST_F(StaalBlokken, OverviewFigureOfABeam)
{
    // two elements of 6 m: the first within its checks, the second over 1.0 in lateral-torsional buckling
    std::vector<StaalOverzichtElement> els(2);
    els[0].van = 0, els[0].tot = 6, els[0].label = "V1", els[0].heeft = true;
    els[0].r.geldig = 1, els[0].r.unity = 0.62f;
    els[0].r.cat.kip = 0.62f;
    els[0].r.cat.diagram = {{0, 0.0f}, {3000, 0.305f}, {6000, 0.0f}};
    els[1].van = 6, els[1].tot = 12, els[1].label = "V2", els[1].heeft = true;
    els[1].r.geldig = 1, els[1].r.unity = 1.24f;
    els[1].r.cat.kip = 1.24f;
    els[1].r.cat.diagram = {{0, 0.0f}, {3000, 0.61f}, {6000, 0.0f}};
    const std::shared_ptr<KpgTekening> f = UitvoerStaal_OverzichtFiguur(els, 12, 73, 8);
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->breedte, 73 * 8.0);
    EXPECT_DOUBLE_EQ(f->hoogte, 8 * 16.0);
    const auto teksten = Teksten(*f);
    auto heeft = [&](const std::string& t) {
        return std::any_of(teksten.begin(), teksten.end(), [&](const auto& p) { return p.first == t; });
    };
    EXPECT_TRUE(heeft("V1") && heeft("V2") && heeft("0.62") && heeft("1.24") && heeft("1.0 "));
    // lines: the lateral-torsional level of V2 is red, that of V1 green; the cross-section courses black
    int rood = 0, groen = 0, zwart = 0;
    for (const KpgOpdracht& o : f->opdrachten) {
        if (o.soort != KpgOpdracht::Lijn)
            continue;
        rood += o.pen.kleur == KpgMaakRgb(210, 0, 0);
        groen += o.pen.kleur == KpgMaakRgb(0, 140, 0);
        zwart += o.pen.kleur == 0;
    }
    EXPECT_EQ(rood, 1);
    EXPECT_EQ(groen, 1);
    EXPECT_GE(zwart, 4);  // the two courses of two pieces, the axis and the element limits
    // a beam without length draws nothing
    EXPECT_TRUE(UitvoerStaal_OverzichtFiguur(els, 0, 73, 8)->opdrachten.empty());
    // an element the library could not check shows "n.m." in red; forty elements on one beam keep their labels
    // apart (those that would overlap are left out)
    std::vector<StaalOverzichtElement> veel(40);
    for (int i = 0; i < 40; ++i) {
        veel[i].van = i, veel[i].tot = i + 1, veel[i].label = "V" + std::to_string(i + 1), veel[i].heeft = true;
        veel[i].r.geldig = 1, veel[i].r.unity = i == 7 ? 1000.0f : 0.5f;
    }
    const auto t2 = Teksten(*UitvoerStaal_OverzichtFiguur(veel, 40, 73, 8));
    int labels = 0;
    bool nm = false;
    for (const auto& [t, kleur] : t2) {
        labels += t[0] == 'V';
        nm |= t == "n.m." && kleur == KpgMaakRgb(210, 0, 0);
    }
    EXPECT_TRUE(nm);
    EXPECT_GT(labels, 5);
    EXPECT_LT(labels, 40);
}

}  // namespace
