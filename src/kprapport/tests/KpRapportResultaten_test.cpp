// The results section of the report against hand cases: a simply supported beam of 6 m under 10 kN/m (M = qL^2/8
// at mid-span, reactions qL/2, deflection 5qL^4/384EI) and a beam of two spans of 5 m under 8 kN/m (support moment
// qL^2/8), in the text and CSV outputs; the combinations and envelopes the selection asks for; nothing without
// an analysis.
#include "KpRapportVoorbeeld.h"

#include "KpRapportResultaten.h"
#include "KpProjectData.h"
#include "KpRapportFiguur.h"
#include "dazar_fig.h"
#include "kpprf.h"
#include "KpRoosterBouwer.h"
#include "dazar.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace kprekdrvtest;

namespace {

constexpr double EI = Rooster::E * 1000.0 * Rooster::I;  // kNm2

class KpRapportResultatenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden());
        KpRapportZetInstellingenLezer([] { return TestInstellingen(); });
    }
    void TearDown() override
    {
        KpRapportZetInstellingenLezer({});
        g_Model.VrijAlles();
    }
    // The report of the results only, as text or CSV, with the analysis of g_Model.
    std::string Rapport(int soort, KpRapportSelectie sel = {})
    {
        const KpgDocument d = Document(soort, std::move(sel));
        return soort == kRapportCsv ? kpg_CsvUitvoer(d) : kpg_TekstUitvoer(d);
    }
    KpgDocument Document(int soort, KpRapportSelectie sel = {})
    {
        kprekdrv::KpAnalyseOpties opties;
        opties.diagrammen = true;
        analyse_ = kprekdrv::KpAnaliseerProject(g_Model, opties);
        EXPECT_EQ(analyse_.code, 0);
        sel.belastingGevallen = sel.combinaties = sel.materialen = sel.doorsneden = sel.meldingen = sel.normen = false;
        sel.analyse = &analyse_;
        KpRapportOpdracht o;
        o.soort = soort;
        o.selectie = sel;
        o.bestand = (std::filesystem::path(::testing::TempDir()) / "resultaten.uit").string();
        const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
        EXPECT_TRUE(u.ok) << u.melding;
        return u.document;
    }
    static std::string F(double v)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        return b;
    }
    KpTaalBinding taal_;
    kprekdrv::KpAnalyse analyse_;
};

bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

}  // namespace

TEST_F(KpRapportResultatenTest, SimplySupportedBeamInTextAndCsv)
{
    Rooster r{g_Model};
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    r.Last(b, r.Geval("q"), 1, -10.0, 0, 6);
    // Hand values: M = 10 * 36 / 8 = 45 kNm at 3 m (sagging: negative), R = 30 kN, V = 30 kN at the ends,
    // w = 5 * 10 * 6^4 / (384 EI) in mm.
    const double w = 5 * 10.0 * std::pow(6.0, 4) / (384 * EI) * 1000.0;
    ASSERT_NEAR(w, 9.617, 0.001);
    const std::string tekst = Rapport(kRapportTekst);
    EXPECT_TRUE(Bevat(tekst, "RESULTATEN Belastinggeval 1")) << tekst;
    EXPECT_TRUE(Bevat(tekst, "M [kNm]")) << tekst;
    EXPECT_TRUE(Bevat(tekst, "-45.00    3.000")) << tekst;
    EXPECT_TRUE(Bevat(tekst, "-" + F(w) + "    3.000")) << tekst;
    const std::string csv = Rapport(kRapportCsv);
    EXPECT_TRUE(Bevat(csv, "-45.00,3.000")) << csv;
    EXPECT_TRUE(Bevat(csv, "-" + F(w) + ",3.000")) << csv;
    // The supports: no moment, the shear of 30 kN and the reaction of 30 kN at both ends.
    EXPECT_TRUE(Bevat(csv, ",0.000,0.00,")) << csv;
    EXPECT_TRUE(Bevat(csv, ",6.000,0.00,")) << csv;
    size_t n = 0;
    for (size_t p = csv.find(",30.00\r\n"); p != std::string::npos; p = csv.find(",30.00\r\n", p + 1))
        ++n;
    EXPECT_EQ(n, 2u) << csv;
}

TEST_F(KpRapportResultatenTest, TwoSpanBeamPrintsTheSupportMoment)
{
    Rooster r{g_Model};
    const int b = r.Balk(0, 0, 10, 0);
    for (double x : {0.0, 5.0, 10.0})
        r.Steunpunt(b, x);
    r.Last(b, r.Geval("q"), 1, -8.0, 0, 10);
    // q L^2 / 8 = 8 * 25 / 8 = 25 kNm hogging over the middle support; its reaction 10 q L / 8 = 50 kN, the
    // shear 25 kN on either side of it (5 q L / 8).
    const std::string csv = Rapport(kRapportCsv);
    EXPECT_TRUE(Bevat(csv, "25.00,5.000")) << csv;               // the largest moment, at 5 m
    EXPECT_TRUE(Bevat(csv, ",5.000,25.00,")) << csv;             // the value at the support
    EXPECT_TRUE(Bevat(csv, "25.00,-25.00,50.00\r\n") || Bevat(csv, "-25.00,25.00,50.00\r\n")) << csv;
}

TEST_F(KpRapportResultatenTest, SelectionOfSetsAndEnvelopes)
{
    Rooster r{g_Model};
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int g1 = r.Geval("q"), g2 = r.Geval("P");
    r.Last(b, g1, 1, -10.0, 0, 6);
    r.Last(b, g2, 8, -20.0, 3.0);
    r.Combinatie({{g1, 1.2}, {g2, 1.5}});
    r.Combinatie({{g1, 1.0}});
    struct Geval {
        const char* wat;
        std::vector<int32_t> belGevallen;
        bool perCombinatie, omhullende;
        std::vector<std::string> wel, niet;
    };
    // M at mid-span: q 45, P 20 * 6 / 4 = 30; combination 1: 1.2 * 45 + 1.5 * 30 = 99, combination 2: 45.
    const Geval gevallen[] = {
        {"all", {}, true, true,
         {"RESULTATEN Belastinggeval 1", "RESULTATEN Belastinggeval 2", "RESULTATEN Combinatie 1",
          "RESULTATEN Combinatie 2", "OMHULLENDE", "-99.00    3.000     1"},
         {}},
        {"second load case only", {0, 1}, false, false, {"RESULTATEN Belastinggeval 2", "-30.00    3.000"},
         {"RESULTATEN Belastinggeval 1", "RESULTATEN Combinatie", "OMHULLENDE"}},
        {"envelope only", {0, 0}, false, true, {"OMHULLENDE"}, {"RESULTATEN Combinatie"}},
    };
    for (const Geval& g : gevallen) {
        KpRapportSelectie sel;
        sel.belGevVlaggen = g.belGevallen;
        sel.combinatieUitvoer.schakelaarA = g.perCombinatie;
        sel.combinatieUitvoer.schakelaarB = g.omhullende;
        const std::string tekst = Rapport(kRapportTekst, sel);
        for (const std::string& t : g.wel)
            EXPECT_TRUE(Bevat(tekst, t)) << g.wat << ": " << t << "\n" << tekst;
        for (const std::string& t : g.niet)
            EXPECT_FALSE(Bevat(tekst, t)) << g.wat << ": " << t << "\n" << tekst;
    }
}

TEST_F(KpRapportResultatenTest, NoResultsWithoutAnAnalysisOrWhenNotChosen)
{
    Rooster r{g_Model};
    const int b = r.Balk(0, 0, 6, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    r.Last(b, r.Geval("q"), 1, -10.0, 0, 6);
    KpRapportOpdracht o;
    o.soort = kRapportTekst;
    o.bestand = (std::filesystem::path(::testing::TempDir()) / "zonder.txt").string();
    const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
    ASSERT_TRUE(u.ok);
    EXPECT_FALSE(Bevat(kpg_TekstUitvoer(u.document), "RESULTATEN"));
    KpRapportSelectie sel;
    sel.resultaten = false;
    EXPECT_FALSE(Bevat(Rapport(kRapportTekst, sel), "RESULTATEN"));
}

// The preview prints a beam of four spans of 4 m, two spans per figure, as two figures under titles that name
// their spans; with the figure of all beams chosen, one more figure per quantity (torque left out: there is
// none) and the plan of the reactions, each under its own title. The text output has the titles but no figures.
TEST_F(KpRapportResultatenTest, StripsOfSpansAndTheFigureOfAllBeams)
{
    Rooster r{g_Model};
    const int b = r.Balk(0, 0, 16, 0);
    for (double x : {0.0, 4.0, 8.0, 12.0, 16.0})
        r.Steunpunt(b, x);
    const int dwars = r.Balk(6, -3, 6, 3);
    r.Steunpunt(dwars, 0);
    r.Last(b, r.Geval("q"), 1, -10.0, 0, 16);
    auto figuren = [](const KpgDocument& d) {
        size_t n = 0;
        for (const KpgPagina& p : d.paginas)
            n += p.figuren.size();
        return n;
    };
    KpRapportSelectie sel;
    sel.veldenPerFiguur = 2;
    const KpgDocument strook = Document(kRapportVoorbeeld, sel);
    const std::string tekst = kpg_TekstUitvoer(strook);
    EXPECT_TRUE(Bevat(tekst, "Velden: 1 t/m 2")) << tekst;
    EXPECT_TRUE(Bevat(tekst, "Velden: 3 t/m 4")) << tekst;
    // Beam 1 in two strips; the cross beam of one span of 6 m on its own.
    EXPECT_EQ(figuren(strook), 3u);

    sel.isoResultaten = true;
    const KpgDocument iso = Document(kRapportVoorbeeld, sel);
    const std::string isoTekst = kpg_TekstUitvoer(iso);
    for (const char* titel : {"Momenten M [kNm]", "Dwarskrachten V [kN]", "Doorbuigingen w [mm]", "Reacties Rz [kN]"})
        EXPECT_TRUE(Bevat(isoTekst, titel)) << titel << "\n" << isoTekst;
    EXPECT_FALSE(Bevat(isoTekst, "Wringende momenten")) << isoTekst;
    EXPECT_EQ(figuren(iso), 7u);
    // Only the moments chosen for the load cases' combination types.
    sel.isoGrootheden[0][1] = 1u << kprekdrv::KP_MOMENT;
    EXPECT_EQ(figuren(Document(kRapportVoorbeeld, sel)), 4u);
    EXPECT_EQ(figuren(Document(kRapportTekst, sel)), 0u);
    EXPECT_TRUE(Bevat(Rapport(kRapportTekst, sel), "RESULTATEN Belastinggeval 1"));
    // A steel-checked model with castellated beams: under the deflections of every beam the note that they
    // leave out the shear deformation of such beams.
    const char* noot = "LET OP: In deze doorbuigingsfiguur is geen rekening gehouden met dwarskrachtvervorming";
    EXPECT_FALSE(Bevat(isoTekst, noot));
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
    KpZetTekstUtf8(reinterpret_cast<char*>(g_Model.proj.doorsneden[0].img.data() + kDoorsnedeOmschrijving), 48,
                   "RAAT-IPE400-100-100");
    g_Model.g_AlgGeg.CalculationType = static_cast<int16_t>(g_Model.g_AlgGeg.CalculationType | 2);
    const std::string raat = kpg_TekstUitvoer(Document(kRapportVoorbeeld, sel));
    KPPRF_Closedb();
    size_t n = 0;
    for (size_t p = raat.find(noot); p != std::string::npos; p = raat.find(noot, p + 1))
        ++n;
    EXPECT_EQ(n, 2u) << raat;
}
