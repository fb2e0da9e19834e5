// The reinforcement drawing: the bar and stirrup notations, cut lengths, bar spacing in a cross-section,
// the remarks legend, the catalogue's variants, and the whole drawing of the prescribed hand case (two spans
// of 7 m, 300 x 600: 2x16 bottom 0..5800 (a), 4x20 top 4700..9300 (b), 3x16 bottom 8200..14000 (c)).
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <map>

#include "KpDocument.h"
#include "KpBetonGeg.h"
#include "KpModel.h"
#include "KpReferentie.h"
#include "ruzer1_balkdata.h"
#include "ruzer1_run.h"
#include "ruzer1_run.h"
#include "KpOnbemandeStart.h"
#include "TekenWapening.h"
#include "dazar_dxf.h"
#include "dxf_hulp.h"
#include "tekening_hulp.h"

namespace fs = std::filesystem;
using namespace tekentest;

namespace {

TEST(WapeningTeksten, BarNotation)
{
    const struct {
        double n, d, b;
        const char* uit;
    } gevallen[] = {
        {3, 16, 300, "3%%c16"},
        {2, 12.5, 300, "2%%c12.5"},  // a diameter with a fraction keeps one decimal
        {3.5, 16, 300, "%%c16-85"},  // not a whole count: the spacing 300 / 3.5 = 85.7, truncated
        {4, 20.004, 300, "4%%c20"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(WapStaafTekst(g.n, "%%c", g.d, g.b), g.uit) << g.n << " " << g.d;
}

TEST(WapeningTeksten, StirrupNotationAndArea)
{
    // Four legs in double sets: the set count before the sign, the legs after the spacing.
    EXPECT_EQ(BeugelTekst("%%c", 0, 2, 0, 8, 150, 4), "(2D)%%c8-150(4S)");
    EXPECT_EQ(BeugelTekst("%%c", 0, 2, 3, 8, 150, 4), "2*%%c8-150(4S)");
    EXPECT_EQ(BeugelTekst("%%c", 0, 1, 0, 8, 300, 2), "%%c8-300");
    EXPECT_EQ(BeugelTekst("%%c", 24, 1, 1, 10, 200, 2), "24bgls %%c10-200");
    EXPECT_EQ(FormatWapeningBoven60("Asl:%.0f", 40), "");
    EXPECT_EQ(FormatWapeningBoven60("Asl:%.0f", 61), "Asl:61");
}

TEST(WapeningTeksten, LengthsSignsAndClasses)
{
    EXPECT_EQ(TekstLengteZonderCodes("2%%c16"), 4);
    EXPECT_EQ(TekstLengteZonderCodes("\\U+2205" "12"), 3);
    EXPECT_EQ(TekstLengteZonderCodes("\xC3\x98" "8"), 2);
    const DxfTekenInstellingen t = DxfTekenStandaard();
    EXPECT_EQ(DiameterTeken(true, t, 0, 2), t.symbolen[0][2]);
    EXPECT_EQ(DiameterTeken(true, t, 3, 0), "???");
    EXPECT_EQ(DiameterTeken(false, t, 0, 0), "\xC3\x98");
    const std::pair<double, int> klassen[] = {{220, 0}, {399.99, 1}, {435, 1}, {500, 2}, {600, 3}};
    for (auto [f, k] : klassen)
        EXPECT_EQ(StaalKlasseVanSterkte(f), k) << f;
}

TEST(WapeningGeometrie, CutLengthsOnTheModule)
{
    // By hand: K 1000, a free bar of 2350 without hooks: 3 modules, 650 more, 325 at each end.
    double s = 1000, e = 3350, hs = 0, he = 0;
    KnipLengte(1000, 50, 9950, &s, &e, &hs, &he);
    EXPECT_DOUBLE_EQ(s, 675);
    EXPECT_DOUBLE_EQ(e, 3675);
    // A bar past the concrete end (hi 4950): the end stops there with a hook of 250; 3950 + 250 = 4200 needs
    // 5 modules, the 800 more go to the start.
    s = 1000, e = 5200, hs = 0, he = 0;
    KnipLengte(1000, 50, 4950, &s, &e, &hs, &he);
    EXPECT_DOUBLE_EQ(e, 4950);
    EXPECT_DOUBLE_EQ(he, 250);
    EXPECT_DOUBLE_EQ(s, 200);
    // Both ends at the concrete: the length is still whole modules (the hooks take the rest).
    s = -100, e = 5200, hs = 0, he = 0;
    KnipLengte(1000, 50, 4950, &s, &e, &hs, &he);
    EXPECT_NEAR(std::fmod(e - s + hs + he, 1000.0), 0, 1e-9);
    EXPECT_DOUBLE_EQ(s, 50);
    EXPECT_DOUBLE_EQ(e, 4950);
    // Module off (1 or less): nothing changes.
    s = 10, e = 20;
    KnipLengte(1, 50, 4950, &s, &e, &hs, &he);
    EXPECT_DOUBLE_EQ(s, 10);
}

TEST(WapeningGeometrie, BarsSpreadOverTheWidth)
{
    EXPECT_EQ(VerdeelStaven(0, 250, 5, 3), (std::vector<double>{0, 125, 250}));
    // Four bars over 250: spacing 83.3 rounded down to 80, the middle pair at 125 -/+ 40.
    EXPECT_EQ(VerdeelStaven(0, 250, 5, 4), (std::vector<double>{5, 85, 165, 245}));
    EXPECT_EQ(VerdeelStaven(0, 250, 5, 1), (std::vector<double>{125}));
    EXPECT_TRUE(VerdeelStaven(0, 250, 5, 0).empty());
    EXPECT_DOUBLE_EQ(RondAf(83.3, 5, -1), 80);
    EXPECT_DOUBLE_EQ(RondAf(81, 5, 1), 85);
    EXPECT_DOUBLE_EQ(RondAf(82.6, 5, 0), 85);
    double b[4];
    TekstBanden(1, 2.5, 300, 1, b);
    EXPECT_EQ(std::vector<double>(b, b + 4), (std::vector<double>{5, 10, 15, 20}));
    TekstBanden(0, 2.5, 300, -1, b);
    EXPECT_EQ(std::vector<double>(b, b + 4), (std::vector<double>{-310, -320, -330, -340}));
}

TEST(WapeningOpmerkingen, CodesAreSharedAndNumberedInOrder)
{
    Opmerkingen o;
    std::string a = "een lange tekst", b = "een andere lange tekst", c = "een lange tekst";
    VoegAfkortingToe(o, 2, a);
    VoegAfkortingToe(o, 2, b);
    VoegAfkortingToe(o, 2, c);
    EXPECT_EQ(a, "B1");
    EXPECT_EQ(b, "B2");
    EXPECT_EQ(c, "B1");
    EXPECT_EQ(o.lijst.size(), 2u);
    // The same concrete message of two beams is one entry; it does not advance the code counter.
    KpModel m;
    ruzer1::BetonRunUitslag& u = ruzer1::BetonRunOfLeeg(m).uitslag;
    const ruzer1::BetonReden x = ruzer1::MaakReden(ruzer1::kOpmGedrongen, ruzer1::kRedenHoofdwapening,
                                                   ruzer1::BetonGevolg::Opmerking, 1000.0, 0);
    const ruzer1::BetonReden y = ruzer1::MaakReden(ruzer1::kOpmMeerDanTweeSneden, ruzer1::kRedenDwarskracht,
                                                   ruzer1::BetonGevolg::Opmerking, 2000.0);
    u.balken.resize(2);
    u.balken[0].balk = 0;
    u.balken[0].uitslag.Voeg(x);
    u.balken[1].balk = 1;
    u.balken[1].uitslag.Voeg(x);
    u.balken[1].uitslag.Voeg(y);
    VerzamelBalkMeldingen(m, 0, o);
    EXPECT_EQ(VerzamelBalkMeldingen(m, 1, o), (std::vector<std::string>{"[1]", "[2]"}));
    ASSERT_EQ(o.lijst.size(), 4u);
    EXPECT_EQ(o.lijst[2].afkorting, "[1]");
    EXPECT_EQ(o.lijst[3].afkorting, "[2]");
    std::string d = "nog een";
    VoegAfkortingToe(o, 2, d);
    EXPECT_EQ(d, "B3");
}

TEST(WapeningCatalogus, VariantsPerBarLayout)
{
    // Section 2 (label "3") on three beams without sectors; beams 0 and 1 have the same layout.
    std::vector<DoorsnedeMerk> lijst(3);
    lijst[2].sectie = 2;
    lijst[2].balk = 0;
    lijst[2].label = "3";
    auto stukken = [](int) { return std::vector<BalkStuk>{{2, 0, 6000}}; };
    std::map<int, int> layout = {{0, 1}, {1, 1}, {2, 1}};
    auto gelijk = [&](int a, double, int b, double) { return layout[a] == layout[b]; };
    auto v = DoorsnedeVarianten(lijst, 2, stukken, gelijk);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].label, "3");
    EXPECT_DOUBLE_EQ(v[0].vergelijkPositie, 3000);
    layout[2] = 2;
    v = DoorsnedeVarianten(lijst, 3, stukken, gelijk);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].label, "3.1");
    EXPECT_EQ(v[1].label, "3.2");
    EXPECT_EQ(v[1].balk, 2);
}

TEST(WapeningAnnotatie, EqualStretchesAreOneText)
{
    // Three zones with the same stirrups in a row: one text over the three, ending at the last.
    AnnotatieRegel r;
    for (double b : {2000.0, 4000.0, 6000.0})
        VoegAnnotatieToe(r, b, "%%c8-150", "", true);
    VoegAnnotatieToe(r, 7000, "%%c10-100", "Asl:61", true);
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_DOUBLE_EQ(r.items[0].positie, 6000);
    EXPECT_EQ(r.items[1].tekst2, "Asl:61");
    // Without merging each zone keeps its own item.
    AnnotatieRegel los;
    for (double b : {2000.0, 4000.0})
        VoegAnnotatieToe(los, b, "%%c8-150", "", false);
    EXPECT_EQ(los.items.size(), 2u);
}

TEST(WapeningMerken, LabelsOfBeamsAt30And60DegreesLieOnOppositeSides)
{
    const fs::path map = dxftest::Kladmap("wapening_merken");
    const std::string bestand = (map / "merken.dxf").string();
    auto data = [](const char* n) { return std::string(KP_PROGRAMMA_DATA) + "/" + n; };
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    ASSERT_TRUE(kpg_InitDxfthDC(&ctx, bestand.c_str(), data("DXFSTART.DAT").c_str(), data("VRPAAL.DXF").c_str(), "",
                                data("DXFEINDE.DAT").c_str(), 0, 0, 10000, 10000));
    DxfTekenInstellingen t = DxfTekenStandaard();
    TekenJob job;
    job.ctx = &ctx;
    job.t = &t;
    job.soort = 2;
    job.s = 20;
    // Each mark at x 1000 on a section 150 wide: the triangle points away from the label's side.
    TekenDoorsnedeMerk(job, 1000, 150, 30, "3", 0, 0);
    TekenDoorsnedeMerk(job, 3000, 150, 60, "3", 0, 0);
    ASSERT_EQ(kpg_DxfEnd(&ctx), 1);
    std::vector<double> punt;
    for (const auto& e : Entiteiten(dxftest::Lees(bestand)))
        if (e.soort == "SOLID")
            punt.push_back(e.Getal(12) - e.Getal(10));  // the triangle's tip relative to its base
    ASSERT_EQ(punt.size(), 2u);
    EXPECT_DOUBLE_EQ(punt[0], -100);  // 5 s to the left
    EXPECT_DOUBLE_EQ(punt[1], 100);
    fs::remove_all(map);
}

class WapeningsTekening : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = dxftest::Kladmap("wapening_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        project_ = map_ / "twee_velden_voorgeschreven.lmw";
        fs::copy_file(std::string(KP_BETON_DATA) + "/twee_velden_voorgeschreven.lmw", project_);
    }
    void TearDown() override
    {
        g_Model.VrijAlles();
        fs::remove_all(map_);
    }
    TekenUitslag Teken()
    {
        DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
        t.Directory = map_.string();
        TekenBestanden b;
        b.programmaMap = KP_PROGRAMMA_DATA;
        return MaakTekeningDxf(g_Model, t, 2, b);
    }
    fs::path map_, project_;
};

std::vector<std::string> Teksten(const std::vector<Entiteit>& e, const std::string& laag)
{
    std::vector<std::string> t;
    for (const auto& x : e)
        if (x.soort == "TEXT" && x.laag == laag)
            t.push_back(x.Tekst(1));
    return t;
}

TEST_F(WapeningsTekening, TheHandCaseIsDrawnTheSameEveryTimeAndReadByOutsideReaders)
{
    ASSERT_EQ(KpDocOpenen(project_.string().c_str()), 1);
    const TekenUitslag u = Teken();
    ASSERT_EQ(u.code, 1) << u.melding;
    const std::string eerste = dxftest::Lees(u.bestand);
    ASSERT_EQ(Teken().code, 1);
    EXPECT_EQ(dxftest::Lees(u.bestand), eerste);
    const auto e = Entiteiten(eerste);
    const DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    // The three ranges with their cut lengths (multiples of the 100 mm module already).
    auto bars = Teksten(e, t.lagen[kLaagHoofdwap].tekstLaag);
    auto heeft = [&](const std::string& s) { return std::find(bars.begin(), bars.end(), s) != bars.end(); };
    EXPECT_TRUE(heeft("2%%c16 lg=5800"));
    EXPECT_TRUE(heeft("4%%c20 lg=4600"));
    EXPECT_TRUE(heeft("3%%c16 lg=5800"));
    // The one section: at its middle (7000) only the top bars of range a pass; one cross-section. Its mark
    // would stand at a fifth of the beam (2800), where only the 2 x 16 of the bottom pass: no mark names it
    // there (it named the bars of 7000 before).
    auto maat = Teksten(e, t.lagen[kLaagMaatv].tekstLaag);
    EXPECT_NE(std::find(maat.begin(), maat.end(), "Doorsnede 1:300*600"), maat.end());
    EXPECT_EQ(std::find(maat.begin(), maat.end(), "1"), maat.end());
    EXPECT_NE(std::find(maat.begin(), maat.end(), "4%%c20 a"), maat.end());
    // Four bars of 20 and, over the free height of 600 - 2 x 30 - 2 x 8 - 20 = 504 mm, one pair of side bars
    // of 8 (at most 300 apart), at 250 above the bottom layer.
    EXPECT_EQ(TelPerLaag(e, "CIRCLE")[t.lagen[kLaagHoofdwap].lijnLaag], 6);
    EXPECT_NE(std::find(maat.begin(), maat.end(), "2%%c8"), maat.end());
    const std::string py = dxftest::PythonMetEzdxf();
    if (!py.empty()) {
        std::string json;
        ASSERT_EQ(dxftest::Draai(py + " " + KP_DXF_TESTSCRIPTS + "/dxf_controle.py " + u.bestand, &json), 0) << json;
        EXPECT_NE(json.find("\"fouten\": 0"), std::string::npos) << json.substr(0, 400);
    }
    std::string pad;
    if (dxftest::Draai("command -v librecad", &pad) == 0 && !pad.empty()) {
        fs::permissions(map_, fs::perms::owner_all, fs::perm_options::replace);
        const fs::path pdf = map_ / fs::path(u.bestand).filename().replace_extension(".pdf");
        std::string uit;
        EXPECT_EQ(dxftest::Draai("cd " + map_.string() + " && XDG_RUNTIME_DIR=" + map_.string() +
                                     " QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -o " + pdf.string() + " " +
                                     fs::path(u.bestand).filename().string() + " 2>&1",
                                 &uit),
                  0)
            << uit;
        EXPECT_TRUE(fs::exists(pdf)) << uit;
    }
}

TEST_F(WapeningsTekening, ASectionMarkStandsWhereItsCrossSectionsBarsPass)
{
    // One span of 6 m with 3 x 20 at the bottom over the whole beam: the same bars pass at the middle (3000),
    // where the cross-section is taken, and at a fifth (1200), where the mark stands; the mark's line runs across
    // the beam at x = 1200 from the beam's start.
    const fs::path p = map_ / "een_veld_voorgeschreven.lmw";
    fs::copy_file(std::string(KP_BETON_DATA) + "/een_veld_voorgeschreven.lmw", p);
    ASSERT_EQ(KpDocOpenen(p.string().c_str()), 1);
    const TekenUitslag u = Teken();
    ASSERT_EQ(u.code, 1) << u.melding;
    const auto e = Entiteiten(dxftest::Lees(u.bestand));
    const DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    const std::string laag = t.lagen[kLaagMaatv].tekstLaag;
    const Entiteit* merk = nullptr;
    for (const auto& x : e)
        if (x.soort == "TEXT" && x.laag == laag && x.Tekst(1) == "1")
            merk = &x;
    ASSERT_NE(merk, nullptr);
    const auto maat = Teksten(e, laag);
    EXPECT_NE(std::find(maat.begin(), maat.end(), "3%%c20 a"), maat.end());
    // the mark: its line across the beam and the base of its triangle at one x, a fifth of the beam from its start
    // (the bars of the elevation run from the beam's start to its end)
    double x = NAN;
    for (const auto& s : e)
        if (s.soort == "SOLID" && s.laag == laag)
            x = s.Getal(10);
    bool lijn = false;
    for (const auto& l : e)
        if (l.soort == "LINE" && l.laag == laag && std::fabs(l.Getal(10) - x) < 1e-6 && std::fabs(l.Getal(11) - x) < 1e-6)
            lijn = true;
    EXPECT_TRUE(lijn) << x;
    // the beam is drawn from (scale x the block's x + the beam's start x) along x (it lies along x)
    double x1, y1, x2, y2;
    ASSERT_TRUE(Dxf_GetBalkEindpuntenMm(g_Model, 0, &x1, &y1, &x2, &y2));
    ASSERT_NEAR(y2 - y1, 0.0, 1e-9);
    const DxfTekenBlok& blok = t.blokken[2];
    EXPECT_NEAR(x - (blok.Schaal * blok.Xpos + x1), (x2 - x1) / 5, 1e-6) << x;
}

TEST_F(WapeningsTekening, CrossSectionsAreDrawnAt1To20WhateverTheScale)
{
    ASSERT_EQ(KpDocOpenen(project_.string().c_str()), 1);
    // The bars of 20 of the cross-section: radius 10 mm at 1:20, so 10 x s / 20 drawing units; the side
    // bars of 8: 4 x s / 20.
    for (float schaal : {20.0f, 50.0f}) {
        DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
        t.Directory = map_.string();
        t.blokken[2].Schaal = schaal;
        TekenBestanden b;
        b.programmaMap = KP_PROGRAMMA_DATA;
        const TekenUitslag u = MaakTekeningDxf(g_Model, t, 2, b);
        ASSERT_EQ(u.code, 1) << u.melding;
        int n = 0;
        for (const auto& e : Entiteiten(dxftest::Lees(u.bestand)))
            if (e.soort == "CIRCLE" && std::fabs(e.Getal(40) - 10.0 * schaal / 20.0) < 1e-9)
                ++n;
            else if (e.soort == "CIRCLE")
                EXPECT_DOUBLE_EQ(e.Getal(40), 4.0 * schaal / 20.0) << schaal;
        EXPECT_EQ(n, 4) << schaal;
    }
}

TEST_F(WapeningsTekening, ReinforcementInSquareMillimetresIsRefused)
{
    ASSERT_EQ(KpDocOpenen(project_.string().c_str()), 1);
    ASSERT_FALSE(g_Model.proj.wapDoorsneden.empty());
    ruzer1::BetonGeg g = ruzer1::BetonGeg_UitOpslag(g_Model.proj.wapDoorsneden.front());
    g.rekenType = 0;
    g_Model.proj.wapDoorsneden.front() = ruzer1::BetonGeg_NaarOpslag(g);
    const TekenUitslag u = Teken();
    EXPECT_EQ(u.code, -1);
    EXPECT_EQ(u.melding, "Wapening in mm2 kan niet getekend worden.");
    EXPECT_TRUE(u.bestand.empty() || !fs::exists(u.bestand));
}

TEST_F(WapeningsTekening, ABeamTheDesignLeavesAloneSaysSoAndTheLegendSaysWhy)
{
    ASSERT_EQ(KpDocOpenen(project_.string().c_str()), 1);
    // The section becomes a T without overhangs, an outline the design does not take: the beam keeps its
    // prescribed ranges but gets no design to draw them on.
    ASSERT_FALSE(g_Model.proj.doorsneden.empty());
    KpImgZetI16(g_Model.proj.doorsneden.front().img.data(), kDoorsnedeVormType, 5);
    ASSERT_TRUE(ruzer1::BalkHeeftBetonDoorsnede(g_Model, 0));
    const TekenUitslag u = Teken();
    ASSERT_EQ(u.code, 1) << u.melding;
    EXPECT_EQ(ruzer1::GetBalkBetonResultaat(0), nullptr);
    const auto e = Entiteiten(dxftest::Lees(u.bestand));
    const DxfTekenInstellingen t = LaadDxfTekenInstellingen(g_Model);
    const auto bars = Teksten(e, t.lagen[kLaagHoofdwap].tekstLaag);
    EXPECT_NE(std::find(bars.begin(), bars.end(), "De huidige balk heeft geen beton resultaten. [1] [2]"), bars.end());
    for (const std::string& b : bars)
        EXPECT_EQ(b.find("lg="), std::string::npos) << b;
    const auto legenda = Teksten(e, t.lagen[kLaagHeirenvooi].tekstLaag);
    EXPECT_NE(std::find(legenda.begin(), legenda.end(), "[1]"), legenda.end());
    // the verdict of the design run and its reason, as the batch output and the report give them
    EXPECT_NE(std::find(legenda.begin(), legenda.end(), "Oordeel Balk 1: niet ontworpen"), legenda.end());
    EXPECT_NE(std::find(legenda.begin(), legenda.end(),
                        "[115] Doorsnede 1 heeft een vorm die niet ontworpen wordt: alleen rechthoeken en T- en L-vormen met "
                        "de flens boven of onder worden ontworpen."),
              legenda.end());
}

TEST_F(WapeningsTekening, TheUnattendedRunWritesTheThirdDrawing)
{
    if (!fs::exists(fs::path(kplib::ExecutableFolder()) / "VRPAAL.DXF"))
        GTEST_SKIP() << "the program's data files are not beside the programs (no user interface built)";
    const auto u = kprekdrvtest::StartOnbemand("--dxf " + project_.string());
    EXPECT_EQ(u.code, 0) << u.uit;
    for (const char* naam : {"twee_velden_voorgeschreven_palenplan.dxf", "twee_velden_voorgeschreven_balkenplan.dxf",
                             "twee_velden_voorgeschreven.dxf"})
        EXPECT_TRUE(fs::exists(map_ / naam)) << naam << "\n" << u.uit;
}

}  // namespace
