// The deflection section of the report against hand cases: a simply supported concrete beam of 6 m (EI = 17547.6
// kNm2) under a permanent load g = 10 kN/m and a variable load q = 5 kN/m, creep coefficient 2, camber L/500,
// with a permanent (g), a characteristic (g + q) and a quasi-permanent (g + 0.3 q) combination; a cantilever of
// 2 m whose free end deflects q a^4 / 8EI from the tangent at its support; the value formats; what the
// selection and the model's combination types leave out.
#include "KpRapportVoorbeeld.h"

#include "KpBetonAlgGeg.h"
#include "KpProjectBestand.h"
#include "KpRapportDoorbuiging.h"
#include "KpRapportOnbemand.h"
#include "KpRoosterBouwer.h"
#include "dazar.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace kprekdrvtest;

namespace {

constexpr double EI = Rooster::E * 1000.0 * Rooster::I;  // kNm2

// 5 q L^4 / 384 EI in mm for the 6 m span.
double Midden(double q) { return 5.0 * q * std::pow(6.0, 4) / (384.0 * EI) * 1000.0; }

class KpRapportDoorbuigingTest : public ::testing::Test {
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
    // The concrete beam of 6 m: load cases g and q, combinations permanent, characteristic and quasi-permanent.
    void MaakLigger(bool metZeeg = true)
    {
        Rooster r{g_Model};
        g_Model.g_AlgGeg.Standard = 2;
        g_Model.g_AlgGeg.CalculationType = 1;
        KpModel_Materialen(g_Model)->At<Materiaal>(0)->Creep = 2.0;
        KpImgZetF32(g_Model.proj.betonAlgGeg.data(), kBetCamber, metZeeg ? 0.002f : 0.0f);
        const int b = r.Balk(0, 0, 6, 0);
        r.Steunpunt(b, 0);
        r.Steunpunt(b, 6);
        const int g = r.Geval("g"), q = r.Geval("q");
        r.Last(b, g, 1, -10.0, 0, 6);
        r.Last(b, q, 1, -5.0, 0, 6);
        Type(r.Combinatie({{g, 1.0}}), 7);
        Type(r.Combinatie({{g, 1.0}, {q, 1.0}}), 2);
        Type(r.Combinatie({{g, 1.0}, {q, 0.3}}), 3);
    }
    static void Type(int c, int type) { g_Model.g_pCombinaties->At<LoadCombination>(c)->Type = type; }
    std::string Rapport(int soort, std::initializer_list<int> schakelaars)
    {
        kprekdrv::KpAnalyseOpties opties;
        opties.diagrammen = true;
        analyse_ = kprekdrv::KpAnaliseerProject(g_Model, opties);
        EXPECT_EQ(analyse_.code, 0);
        KpRapportSelectie sel;
        sel.belastingGevallen = sel.combinaties = sel.materialen = sel.doorsneden = sel.meldingen = sel.normen = false;
        sel.resultaten = false;
        sel.analyse = &analyse_;
        for (int s : schakelaars)
            sel.doorbuiging[static_cast<size_t>(s)] = 1;
        gewenst_ = IsDoorbuigingsUitvoerGewenst(sel);
        KpRapportOpdracht o;
        o.soort = soort;
        o.selectie = sel;
        o.bestand = (std::filesystem::path(::testing::TempDir()) / "doorbuiging.uit").string();
        const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
        EXPECT_TRUE(u.ok) << u.melding;
        return soort == kRapportCsv ? kpg_CsvUitvoer(u.document) : kpg_TekstUitvoer(u.document);
    }
    KpTaalBinding taal_;
    kprekdrv::KpAnalyse analyse_;
    bool gewenst_ = false;
};

bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

// The fields of the first line that starts with `begin` (blank-separated).
std::vector<std::string> Velden(const std::string& tekst, const std::string& begin)
{
    std::istringstream in(tekst);
    std::string regel;
    while (std::getline(in, regel)) {
        std::istringstream r(regel);
        std::vector<std::string> v;
        for (std::string w; r >> w;)
            v.push_back(w);
        std::string samen;
        for (const std::string& w : v)
            samen += (samen.empty() ? "" : " ") + w;
        if (samen.rfind(begin, 0) == 0)
            return v;
    }
    return {};
}

std::string F(double mm, const char* fmt = "%.1f")
{
    char b[32];
    std::snprintf(b, sizeof b, fmt, mm);
    return b;
}

}  // namespace

TEST_F(KpRapportDoorbuigingTest, SpanTableOfTheCharacteristicAndQuasiPermanentKinds)
{
    MaakLigger();
    // Hand values [mm, upward positive]: w1 = -5 g L^4/384EI, w2 = phi x the quasi-permanent deflection,
    // wtot = the combination's deflection + w2, wbij = wtot - w1, wc = 6000 / 500, wmax = wtot + wc; all at
    // mid-span.
    const double w1 = -Midden(10), w2 = -2.0 * Midden(11.5), wc = 12.0;
    ASSERT_NEAR(w1, -9.617, 0.001);
    ASSERT_NEAR(w2, -22.118, 0.001);
    const std::string tekst = Rapport(kRapportTekst, {kDbKar, kDbKarTabel, kDbQuasi, kDbQuasiTabel});
    EXPECT_TRUE(gewenst_);
    EXPECT_TRUE(Bevat(tekst, "DOORBUIGINGEN")) << tekst;
    for (double wtot : {-Midden(15) + w2, -Midden(11.5) + w2}) {
        const double wbij = wtot - w1, wmax = wtot + wc;
        const std::vector<std::string> verwacht = {"Neg.", "3.000", "6000", F(w1), F(w2), F(wbij),
                                                   F(6000 / std::fabs(wbij), "%.0f"), F(wtot), F(wc), F(wmax),
                                                   F(6000 / std::fabs(wmax), "%.0f")};
        std::string begin = "1 1";
        for (const std::string& v : verwacht)
            begin += " " + v;
        // One row per kind: the largest wmax lies where the largest wbij does (mid-span), so it is not repeated.
        EXPECT_FALSE(Velden(tekst, begin).empty()) << begin << "\n" << tekst;
    }
    // Characteristic: wbij = -26.9 mm, lrep/wbij = 223; wmax = -24.5, 244.
    EXPECT_FALSE(Velden(tekst, "1 1 Neg. 3.000 6000 -9.6 -22.1 -26.9 223 -36.5 12.0 -24.5 244").empty()) << tekst;
    EXPECT_TRUE(Bevat(tekst, "Karakteristieke combinatie")) << tekst;
    EXPECT_TRUE(Bevat(tekst, "Quasi-blijvende combinatie")) << tekst;
    EXPECT_FALSE(Bevat(tekst, "Pos.")) << tekst;  // nothing deflects upward
    EXPECT_FALSE(Bevat(tekst, "niet berekend")) << tekst;
    // The same row in the CSV output.
    const std::string csv = Rapport(kRapportCsv, {kDbKar, kDbKarTabel});
    EXPECT_TRUE(Bevat(csv, "1,1,Neg.,3.000,6000,-9.6,-22.1,-26.9,223,-36.5,12.0,-24.5,244")) << csv;
}

TEST_F(KpRapportDoorbuigingTest, DeflectionLinesPerBeam)
{
    MaakLigger();
    const std::string tekst = Rapport(kRapportTekst, {kDbW1, kDbW2, kDbWc, kDbQuasi, kDbKar, kDbKarBij, kDbKarTot,
                                                      kDbKarMax});
    // Per line the least and largest value of the beam with their positions [mm].
    const double w1 = -Midden(10), w2 = -2.0 * Midden(11.5), wtot = -Midden(15) + w2;
    const struct {
        const char* titel;
        double min;
    } gevallen[] = {{"DOORBUIGINGEN w1", w1},          {"DOORBUIGINGEN w2", w2},
                    {"DOORBUIGINGEN Wbij", wtot - w1}, {"DOORBUIGINGEN Wtot", wtot},
                    {"DOORBUIGINGEN Wmax", wtot + 12}};
    size_t vanaf = 0;
    for (const auto& g : gevallen) {
        const size_t p = tekst.find(g.titel, vanaf);
        ASSERT_NE(p, std::string::npos) << g.titel << "\n" << tekst;
        const std::vector<std::string> rij = Velden(tekst.substr(p), "1 " + F(g.min, "%.2f"));
        EXPECT_EQ(rij.size(), 5u) << g.titel << "\n" << tekst.substr(p, 400);
        if (rij.size() == 5) {
            EXPECT_EQ(rij[2], "3.000") << g.titel;
        }
        vanaf = p + 1;
    }
    // The camber: 12 mm upward at mid-span, its caption without a combination text.
    const size_t p = tekst.find("ZEEG wc");
    ASSERT_NE(p, std::string::npos) << tekst;
    EXPECT_FALSE(Velden(tekst.substr(p), "1 0.00 0.000 12.00 3.000").empty()) << tekst.substr(p);
    EXPECT_TRUE(Bevat(tekst, "Blijvende combinatie")) << tekst;
}

TEST_F(KpRapportDoorbuigingTest, CantileverEndFromTheTangentAtItsSupport)
{
    // A beam of 8 m on supports at 0 and 6 m, q = 10 kN/m on the cantilever of 2 m only, one characteristic
    // combination: the free end deflects q a^4 / 8EI = 1.14 mm from the tangent at the support, lrep = 4 m,
    // lrep / w = 3510. No permanent combination: no w1, and the table says so.
    Rooster r{g_Model};
    g_Model.g_AlgGeg.Standard = 2;
    g_Model.g_AlgGeg.CalculationType = 1;
    const int b = r.Balk(0, 0, 8, 0);
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int q = r.Geval("q");
    r.Last(b, q, 1, -10.0, 6, 8);
    Type(r.Combinatie({{q, 1.0}}), 2);
    const double tip = 10.0 * 16.0 / (8.0 * EI) * 1000.0;
    ASSERT_NEAR(tip, 1.140, 0.001);
    const std::string tekst = Rapport(kRapportTekst, {kDbKar, kDbKarTabel});
    const std::vector<std::string> rij = Velden(tekst, "1 2 Neg. / 4000");
    // w1, w2 and wc are empty: Balk Veld Zijde positie lrep wbij lrep/ wtot wmax lrep/.
    ASSERT_EQ(rij.size(), 10u) << tekst;
    EXPECT_EQ(rij[5], F(-tip)) << tekst;                          // wbij
    EXPECT_EQ(rij[6], F(4000 / tip, "%.0f")) << tekst;            // lrep / wbij
    EXPECT_EQ(rij[8], F(-tip)) << tekst;                          // wmax
    EXPECT_TRUE(Bevat(tekst, "De waarden voor w1 zijn niet berekend, omdat een blijvende combinatie ontbreekt"))
        << tekst;
    // The back span lifts under the support moment M = q a^2 / 2 = 20 kNm: at most M L^2 / (9 sqrt(3) EI) =
    // 2.63 mm at L / sqrt(3) = 3.46 m from its pinned end (the nearest sample point is 3.5 m).
    const double op = 20.0 * 36.0 / (9.0 * std::sqrt(3.0) * EI) * 1000.0;
    ASSERT_NEAR(op, 2.632, 0.001);
    const std::vector<std::string> terug = Velden(tekst, "1 1 Pos.");
    ASSERT_EQ(terug.size(), 10u) << tekst;
    EXPECT_EQ(terug[3], "3.500");
    EXPECT_EQ(terug[5], F(op));
}

TEST_F(KpRapportDoorbuigingTest, WhatIsLeftOut)
{
    MaakLigger(false);
    // No camber: neither the wc figure nor the wtot slot.
    std::string tekst = Rapport(kRapportTekst, {kDbWc, kDbKar, kDbKarTot});
    EXPECT_FALSE(gewenst_);
    EXPECT_FALSE(Bevat(tekst, "ZEEG")) << tekst;
    EXPECT_FALSE(Bevat(tekst, "DOORBUIGINGEN")) << tekst;
    // Nothing below the detection limit: only the title and the one line.
    tekst = Rapport(kRapportTekst, {kDbFreq, kDbFreqTabel});
    EXPECT_FALSE(gewenst_);  // no frequent combination
    // Mechanics only, or no Eurocode: nothing.
    g_Model.g_AlgGeg.Standard = 0;
    tekst = Rapport(kRapportTekst, {kDbW1, kDbKar, kDbKarTabel});
    EXPECT_FALSE(gewenst_);
    EXPECT_FALSE(Bevat(tekst, "DOORBUIGINGEN")) << tekst;
}

TEST_F(KpRapportDoorbuigingTest, SmallDeflectionsAreNotPrinted)
{
    // A stiff beam: 6000 / 9999 = 0.6 mm is more than the largest deflection of 0.01 mm.
    MaakLigger(false);
    for (int c = 0; c < g_Model.g_pCombinaties->count; ++c)
        for (int t = 0; t < g_Model.g_pCombinaties->At<LoadCombination>(c)->NumberOfSets; ++t)
            g_Model.g_pCombinaties->At<LoadCombination>(c)->Sets[t].Factor *= 0.0005;
    const std::string tekst = Rapport(kRapportTekst, {kDbKar, kDbKarTabel});
    EXPECT_TRUE(Bevat(tekst, "Alle vervormingen zijn kleiner dan lrep/9999 of h/9999")) << tekst;
    EXPECT_FALSE(Bevat(tekst, "Neg.")) << tekst;
}

TEST_F(KpRapportDoorbuigingTest, UnattendedReportOfTheStoredSelection)
{
    // The switches stored in the project (characteristic kind with its span table) survive the project file,
    // and the unattended run's report prints the section with the results of the model as it is.
    MaakLigger();
    for (int s : {kDbKar, kDbKarTabel})
        KpImgZetI16(g_Model.proj.uitvoerBlok.data(), kUitvDoorbuiging + 2 * s, 1);
    const std::vector<uint8_t> bytes = SchrijfProjectBytes(g_Model);
    g_Model.VrijAlles();
    ASSERT_EQ(LeesProjectBytes(bytes, "ligger.lmw", 0, false, nullptr), 1);
    const std::string pad = (std::filesystem::path(::testing::TempDir()) / "ligger.report.txt").string();
    std::ostringstream fouten;
    ASSERT_EQ(KpRapportOnbemand(g_Model, pad, fouten), 0) << fouten.str();
    std::ifstream in(pad, std::ios::binary);
    const std::string tekst((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(Velden(tekst, "1 1 Neg. 3.000 6000 -9.6 -22.1 -26.9 223 -36.5 12.0 -24.5 244").empty()) << tekst;
    // A changed model: the report takes its results again (here g twice as large: w1 = -19.2 mm).
    for (int i = 0; i < GetAantalBalken(g_Model); ++i) {
        VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, i), 0);
        l->At<VeldLast>(0)->LoadStart = l->At<VeldLast>(0)->LoadEnd = -20.0f;
    }
    ASSERT_EQ(KpRapportOnbemand(g_Model, pad, fouten), 0) << fouten.str();
    std::ifstream in2(pad, std::ios::binary);
    const std::string tweede((std::istreambuf_iterator<char>(in2)), std::istreambuf_iterator<char>());
    const std::vector<std::string> rij = Velden(tweede, "1 1 Neg. 3.000 6000");
    ASSERT_GE(rij.size(), 6u) << tweede;
    EXPECT_EQ(rij[5], F(-Midden(20))) << tweede;
}

TEST(KpRapportDoorbuigingFormaat, ValuesAndRatios)
{
    const struct {
        double w;
        const char* tekst;
    } waarden[] = {{0.0994, " 99.4"}, {0.0996, "  100"}, {-0.0123, "-12.3"}, {0.000004, ""}, {0.0, ""},
                   {20e6, "+INF"},    {-20e6, "-INF"},   {1.5, " 1500"}};
    for (const auto& v : waarden)
        EXPECT_EQ(FormatDoorbuiging(v.w), v.tekst) << v.w;
    const struct {
        double w, lrep;
        const char* tekst;
    } verhoudingen[] = {{0.024, 6.0, "    250"}, {-0.024, 6.0, "    250"}, {0.00005, 6.0, ">99999"}, {0.0000601, 6.0, "  99834"},
                        {0.0, 6.0, ""},          {0.0000049, 6.0, ""}};
    for (const auto& v : verhoudingen)
        EXPECT_EQ(FormatDoorbuigingVerhouding(v.w, v.lrep), v.tekst) << v.w;
    EXPECT_DOUBLE_EQ(AbsVerhouding(0.0, 5.0), 1e10);
    EXPECT_DOUBLE_EQ(AbsVerhouding(-2.0, 5.0), 2.5);
}
