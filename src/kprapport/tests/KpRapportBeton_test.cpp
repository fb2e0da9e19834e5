// The concrete chapter of the report and the concrete results of the XML file on the hand case (two spans of
// 7 m, q = 40 kN/m, 300 x 600, C30/37: 598 mm2 bottom at 2.625 m, 1103 mm2 top over the inner support, 2 x 20
// and 4 x 20 bars, stirrups 8 mm at 300 with two legs, A_sw 324 mm2/m), and the rules of its rows.
#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeProfiel.h"
#include "KpRapportBeton.h"
#include "KpRapportJob.h"
#include "KpRapportVoorbeeld.h"
#include "KpXmlBetonResultaten.h"
#include "KpXmlResultaten.h"

#include "../../ruzer1/tests/ruzer1_testmodel.h"
#include "dazar.h"
#include "dazar_fig.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"
#include "ruzer1_dwarskracht.h"
#include "ruzer1_uitvoer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace {

std::string Fmt(const char* f, double a, double b)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}
std::string Fmt(const char* f, double a)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, f, a);
    return buf;
}

size_t Tel(const std::string& s, const std::string& w)
{
    size_t n = 0;
    for (size_t p = s.find(w); p != std::string::npos; p = s.find(w, p + 1))
        ++n;
    return n;
}

// The hand case with a characteristic and a quasi-permanent combination of factor 1.0 besides the ultimate one.
void HandGeval(int balken = 1, bool fundamenteel = true, std::initializer_list<int> typen = {2, 3})
{
    ruzer1test::BouwBetonBalken(g_Model, balken, 2, 7.0, 40.0);
    VrDynArray* t = g_Model.g_pCombinaties;
    for (int type : typen) {
        LoadCombination c = *t->At<LoadCombination>(0);
        c.Type = type;
        KpTabelVoegToe(t, &c);
    }
    if (!fundamenteel)
        t->At<LoadCombination>(0)->Type = 8;
    g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(ruzer1test::TestBetonGeg())};
    ruzer1::BetonResultaten_Wis();
}

// The text with every run of spaces and line ends as one space: a remark broken over lines within the page reads
// as one.
std::string Plat(const std::string& t)
{
    std::string uit;
    for (char c : t) {
        const bool wit = c == ' ' || c == '\r' || c == '\n';
        if (!wit)
            uit += c;
        else if (!uit.empty() && uit.back() != ' ')
            uit += ' ';
    }
    return uit;
}

// The concrete results of g_Model (no input, no mechanics) written as XML to `naam` in the work folder, as text;
// the exporter's remark in `opmerking`. Empty when the file is not written (the test says so).
std::string BetonXml(const char* naam, std::string* opmerking = nullptr)
{
    KpXmlExportSelectie sel;
    sel.invoer = false;
    sel.mechanica = false;
    sel.wapening = true;
    const fs::path pad = fs::path(VR_GetWerkDir()) / naam;
    std::string fout, o;
    const bool ok = XmlExportBestandSchrijven(pad.string(), g_Model, nullptr, sel, &fout, &o);
    EXPECT_TRUE(ok) << fout;
    if (opmerking) *opmerking = o;
    if (!ok) return {};
    std::ifstream in(pad);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The attributes before the remark number of the first ReinforcementRemark with that number ("" without one).
std::string OpmerkingKop(const std::string& x, int nummer)
{
    const size_t r = x.find("RemarkID=\"" + std::to_string(nummer) + "\"");
    if (r == std::string::npos) return {};
    const size_t begin = x.rfind("<ReinforcementRemark ", r);
    return begin == std::string::npos ? std::string() : x.substr(begin, r - begin);
}

class KpRapportBetonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        KpRapportZetInstellingenLezer([] {
            UitvoerInstellingen u = TestInstellingen();
            u.KantlOnd = 40;  // short pages: the heads repeat
            return u;
        });
        KpInstalleerBalkGeometrie();
    }
    void TearDown() override
    {
        KpRapportZetInstellingenLezer({});
        ruzer1::BetonResultaten_Wis();
        g_Model.VrijAlles();
    }
    static std::string Rapport(const BetonUitvoerSelectie& beton)
    {
        KpRapportOpdracht o;
        o.soort = kRapportTekst;
        o.bestand = (fs::path(VR_GetWerkDir()) / "beton.txt").string();
        KpRapportSelectie& s = o.selectie;
        s.belastingGevallen = s.combinaties = s.materialen = s.doorsneden = s.meldingen = s.normen = false;
        s.beton = beton;
        const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
        EXPECT_TRUE(u.ok) << u.melding;
        return kpg_TekstUitvoer(u.document);
    }
    // The chapter alone, printed straight into a context.
    static std::string Hoofdstuk(const BetonUitvoerSelectie& beton)
    {
        tagTHDC ctx;
        kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(TestInstellingen()));
        Uitvoer_BetonHoofdstuk(&ctx, g_Model, beton);
        kpg_EndPrintJob(&ctx);
        return kpg_TekstUitvoer(*ctx.doc);
    }
    static BetonUitvoerSelectie Met(std::initializer_list<int> aan)
    {
        BetonUitvoerSelectie s;
        for (int i : aan)
            s.schakelaar[static_cast<size_t>(i)] = 1;
        return s;
    }
    KpTaalBinding taal_;
};

TEST_F(KpRapportBetonTest, HandGevalInHetRapport)
{
    HandGeval();
    const std::string t = Rapport(BetonUitvoerSelectie::Alles());
    // main reinforcement: the span item at its governing point with 2 x 20, the support item with 4 x 20
    EXPECT_NE(t.find("S1+2625"), std::string::npos) << t;
    std::istringstream in(t);
    std::string regel;
    bool onder = false, boven = false, beugels = false;
    while (std::getline(in, regel)) {
        if (regel.find("S1+2625") != std::string::npos && regel.find("Ond") != std::string::npos) {
            onder = true;
            // ceil(598.4 x 1.0002) = 599 lies within 2 of the rounded 598: 598
            EXPECT_NE(regel.find("  598 "), std::string::npos) << regel;
            EXPECT_NE(regel.find("2\xC3\x98" "20"), std::string::npos) << regel;
        }
        if (regel.find("S2+0") != std::string::npos && regel.find("Bov") != std::string::npos) {
            boven = true;
            EXPECT_NE(regel.find(" 1103 "), std::string::npos) << regel;
            EXPECT_NE(regel.find("4\xC3\x98" "20"), std::string::npos) << regel;
        }
        if (regel.find("\xC3\x98" "8-300") != std::string::npos) {
            beugels = true;
            EXPECT_NE(regel.find("   324 "), std::string::npos) << regel;
            EXPECT_EQ(regel.find("(2s)"), std::string::npos) << "two legs of a two-legged section: " << regel;
        }
    }
    EXPECT_TRUE(onder && boven && beugels) << t;
    // deflection: 2.93 mm uncracked; analysed again with cracked stiffness the inner support takes 275 kNm and
    // the spans deflect 12.3 mm at 2.83 m (secant solution by hand); on the long term (creep 2.434) at least the
    // uncracked 2.93 x 3.434 = 10.06 mm and more than on the short term; the final (long-term) deflection is the
    // one checked against the limit
    {
        std::istringstream rijen(t);
        int gevonden = 0;
        while (std::getline(rijen, regel)) {
            int veld = 0;
            double L = 0, wOng = 0, w = 0, wLang = 0, grens = 0, pos = 0, uc = 0;
            if (std::sscanf(regel.c_str(), "%d %lf %lf %lf %lf %lf %lf %lf", &veld, &L, &wOng, &w, &wLang, &grens, &pos,
                            &uc) == 8 &&
                L == 7.0 && wOng > 0.5 && wOng < 100.0 && grens > 0.0) {  // not the stiffness rows (areas there)
                ++gevonden;
                EXPECT_NEAR(wOng, 2.93, 0.01) << regel;
                EXPECT_NEAR(w, 12.3, 0.3) << regel;
                EXPECT_GT(wLang, std::max(10.06, w)) << regel;
                // the final deflection (long term) is checked against the limit
                EXPECT_NEAR(uc, wLang / grens, 0.002) << regel;
            }
        }
        EXPECT_EQ(gevonden, 2) << t;
        EXPECT_NE(t.find("w;lang: eigen berekening met de stijfheid op lange duur"), std::string::npos) << t;
    }
    // the course of the bars: top before bottom, each group with the letter of its reinforcement range
    const std::size_t verloop = t.find("Verloop hoofdwapening");
    ASSERT_NE(verloop, std::string::npos) << t;
    const std::size_t staafBoven = t.find("a    Boven  2\xC3\x98" "20            S1+0", verloop);
    const std::size_t staafOnder = t.find("    Onder  1\xC3\x98" "20 ", verloop);
    EXPECT_NE(staafBoven, std::string::npos) << t;
    EXPECT_NE(staafOnder, std::string::npos) << t;
    EXPECT_LT(staafBoven, staafOnder);
    EXPECT_EQ(t.find("\n     Onder", verloop), std::string::npos) << "every group has its range letter";
    for (const char* titel : {"Hoofdwapening", "Dwarskrachtwapening", "Schuifspanningen", "Stijfheden",
                              "Doorbuiging - tussenresultaten", "Doorbuiging"})
        EXPECT_NE(t.find(titel), std::string::npos) << titel;
    // the heads repeat after a page break: more heads than tables
    EXPECT_GT(Tel(t, "Veld    Pos Aboven") + Tel(t, "Veld    Pos    MEk") + Tel(t, " Merk B/O") + Tel(t, "Veld  Lengte"), 4u)
        << t;
    EXPECT_NE(t.find("[90] Scheurvorming is niet berekend"), std::string::npos) << "no frequent combination";
    EXPECT_NE(t.find("Balk 1"), std::string::npos);
}

TEST_F(KpRapportBetonTest, ScheurwijdtenMetFrequenteCombinatie)
{
    // By hand (2 x 20 bottom, d = 552, x = 106.6): sigma_s = 137.8e6 / (628.3 (552 - 106.6 / 3)) = 424.6 N/mm2
    HandGeval(1, true, {8});
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    const auto rijen = Beton_VerzamelScheurwijdteRijen(g_Model, *ruzer1::GetBalkBetonResultaat(0));
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(rijen[1].label, "S1+2625");
    EXPECT_EQ(rijen[1].zijde, 0);
    EXPECT_NEAR(rijen[1].sigmaS, 424.6, 1.0);
    EXPECT_NEAR(rijen[1].uc, rijen[1].wk / 0.3, 1e-9);
    const std::string t = Hoofdstuk(Met({kBetonScheur}));
    EXPECT_NE(t.find("Scheurvorming volgens artikel 7.3.4"), std::string::npos) << t;
    EXPECT_NE(t.find("[62] 7.3.4"), std::string::npos) << "the widths exceed the limit: " << t;
    EXPECT_EQ(t.find("NE;freq"), std::string::npos) << "the axial force column is hidden";
    EXPECT_EQ(t.find("Ac,eff"), std::string::npos) << "the intermediate columns are hidden";
}

// Crack control without calculation (method 1) on the span item (2 x 20 bottom, d = 552, alpha_e = 6.09, cracked
// x = 106.6 mm): sigma_s = alpha_e M (d - x) / I_II = 3.082 N/mm2 per kNm; the largest bar by Table 7.2N (w_k
// 0.3) and (7.6N) with k_c 0.4, h_cr 300, h - d 48 and f_ct,eff = f_ctm: phi_max = 1.25 phi_s*; the spacing of two
// bars 300 - 2 (30 + 8) - 20 = 204 mm against Table 7.3N. M_cr = 2.90 x 300 x 600^2 / 6 = 52.1 kNm.
TEST_F(KpRapportBetonTest, ScheurvormingZonderBerekening)
{
    const struct {
        double factor;  // of the frequent combination (M = 137.81 kNm at 1.0)
        bool rij;
        double sigma, phiMax, sMax;  // sMax 0: beyond Table 7.3N
        bool voldoet;
    } gevallen[] = {
        {1.0, true, 424.7, 1.25 * (6 - 24.7 / 50), 0.0, false},  // beyond 360 N/mm2: no spacing; phi 6.9 < 20
        {0.3, true, 127.4, 1.25 * 32, 300.0, true},              // 41.3 kNm: the first rows of both tables
        {0.55, true, 233.6, 1.25 * (25 - 33.6 / 40 * 9), 208.0, true},  // 75.8 kNm: 204 mm within 208 mm
        {0.15, false, 0, 0, 0, false},                           // 20.7 kNm below M_cr / 2: no row
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.factor);
        HandGeval(1, true, {8});
        KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetCrackControl, 1);
        VrDynArray* c = g_Model.g_pCombinaties;
        c->At<LoadCombination>(c->count - 1)->Sets[0].Factor = g.factor;
        ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
        const Scheurvorming733Uitslag u = Beton_VerzamelScheurvormingRijen(g_Model, *ruzer1::GetBalkBetonResultaat(0));
        ASSERT_EQ(u.status, 1) << u.tekst;
        const Scheurvorming733Rij* r = nullptr;
        for (const Scheurvorming733Rij& x : u.rijen)
            if (x.label == "S1+2625" && x.zijde == 0)
                r = &x;
        ASSERT_EQ(r != nullptr, g.rij);
        const std::string t = Hoofdstuk(Met({kBetonScheur}));
        EXPECT_NE(t.find("Scheurvorming volgens artikel 7.3.3"), std::string::npos) << t;
        EXPECT_EQ(t.find("7.3.4"), std::string::npos);
        if (!g.rij) {
            EXPECT_EQ(t.find("S1+2625"), std::string::npos) << t;
            ruzer1::BetonResultaten_Wis();
            g_Model.VrijAlles();
            continue;
        }
        EXPECT_NEAR(r->MEd, -137.81e6 * g.factor, 0.005e6);
        EXPECT_NEAR(r->Mcr, 52.1e6, 0.1e6);
        EXPECT_NEAR(r->sigmaS, g.sigma, 0.005 * g.sigma);
        EXPECT_NEAR(r->diameterMax, g.phiMax, 0.01 * g.phiMax);
        EXPECT_EQ(r->hohVlag, g.sMax > 0.0);
        if (g.sMax > 0.0) {
            EXPECT_NEAR(r->hohMax, g.sMax, 0.01 * g.sMax);
        }
        EXPECT_EQ(r->diameter, 20.0);
        EXPECT_NEAR(r->hoh, 204.0, 0.5);
        EXPECT_EQ(r->voldoet, g.voldoet);
        // the row: number, position, moment, side, stress, article, spacings, diameters and the remark
        std::istringstream in(t);
        std::string regel, gevonden;
        while (std::getline(in, regel))
            if (regel.find("S1+2625") != std::string::npos)
                gevonden = regel;
        EXPECT_NE(gevonden.find(Fmt("%7.2f Ond %6.1f 7.3.3", r->MEd / 1e6, r->sigmaS)), std::string::npos) << gevonden;
        EXPECT_NE(gevonden.find(Fmt("%4.1f", r->diameterMax)), std::string::npos) << gevonden;
        const bool opmerking = gevonden.find(Fmt("%4.1f 24", r->diameterMax)) != std::string::npos;
        EXPECT_EQ(opmerking, !g.voldoet) << gevonden;
        EXPECT_EQ(t.find("[24] 7.3.3") != std::string::npos, !g.voldoet) << t;
        // the XML results: the smaller of 20 / phi_max and 204 / s_max when either holds, else the larger (without
        // a spacing of Table 7.3N the diameter alone)
        double uc = -1;
        for (const BetonUcRegel& e : BetonVerificaties(g_Model))
            if (e.type == "CrackFormation" && e.balk == 0 && e.veld == 0 && e.zijde == 0)
                uc = e.waarde;
        const double a = 20.0 / g.phiMax, b = 204.0 / g.sMax;
        EXPECT_NEAR(uc, g.sMax <= 0.0 ? a : a <= 1.0 || b <= 1.0 ? std::min(a, b) : std::max(a, b), 0.02);
        ruzer1::BetonResultaten_Wis();
        g_Model.VrijAlles();
    }
    // without a combination of the crack-width type: the table says so instead of rows
    HandGeval();
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetCrackControl, 1);
    const std::string t = Hoofdstuk(Met({kBetonScheur}));
    EXPECT_NE(t.find("Geen scheurvorming berekend !"), std::string::npos) << t;
    EXPECT_NE(t.find("Probleem : [90] Scheurvorming is niet berekend"), std::string::npos) << t;
}

// Crack control and the deflection are checks of the design run: bars they do not admit, or a span that deflects
// beyond its limit, fail the beam, in the run's verdict, the batch output, the report and the XML results alike.
// The hand case with one serviceability combination of factor f: M = 245 f kNm over the inner support (4 x 20),
// 137.81 f kNm in the spans (2 x 20); d = 552, alpha_e = 200000 / 33000 = 6.06, cracked x = 143.9 / 106.6 mm.
// - 7.3.3, f = 1.0: sigma_s = 386.8 N/mm2 over the support, 424.6 in the spans; Table 7.2N (w_k 0.3) gives
//   6.66 / 5.51 mm, with (7.6N) (k_c 0.4, h_cr 300, h - d 48: x 1.25) 8.3 / 6.9 mm < 20 mm, and both stresses lie
//   beyond Table 7.3N (360): remark 24 over the support (top) and in both spans (bottom);
// - 7.3.3, f = 0.55: 212.7 / 233.6 N/mm2, 1.25 x 22.1 = 27.7 mm and 1.25 x 17.4 = 21.8 mm, both above 20: passes;
// - 7.3.4, f = 1.0: the span's crack-controlled moment with 2 x 20 is 83.9 kNm < 137.81 kNm (w_k above 0.3 mm):
//   remark 62 in both spans; over the support (4 x 20, h_c,ef 120, rho_p,eff = 1256.6 / 36000 = 0.0349) s_r,max =
//   3.4 x 38 + 0.425 x 0.8 x 0.5 x 20 / 0.0349 = 226.6 mm, eps_sm - eps_cm = (386.8 - 0.4 x 2.9 / 0.0349 (1 + 6.06 x
//   0.0349)) / 200000 = 1.73e-3 (k_t 0.6: 1.63e-3), w_k = 0.39 (0.37) mm > 0.3 mm: remark 62 there too;
// - no crack-width combination, a quasi-permanent one for the deflection: the long-term deflection lies above
//   the uncracked 2.93 x 3.434 = 10.06 mm, so a limit of L / 1000 = 7 mm fails both spans (remark 164) and the
//   default L / 250 = 28 mm (the deflection is about 18 mm) passes.
TEST_F(KpRapportBetonTest, BruikbaarheidBepaaltHetOordeel)
{
    const struct Geval {
        const char* naam;
        int methode;               // crack control: 1 without calculation, 2 crack widths
        int type;                  // the serviceability combination: 8 frequent, 3 quasi-permanent
        double factor;
        float grens;               // relative deflection limit (0: the project's default)
        std::map<int, int> aantal; // reasons per remark number (24, 62, 164)
    } gevallen[] = {
        {"7.3.3 voldoet niet", 1, 8, 1.0, 0.0f, {{24, 3}}},
        {"7.3.3 voldoet", 1, 8, 0.55, 0.0f, {}},
        {"7.3.4 voldoet niet", 2, 8, 1.0, 0.0f, {{62, 3}}},
        {"doorbuiging voldoet niet", 2, 3, 1.0, 0.001f, {{164, 2}}},
        {"doorbuiging voldoet", 2, 3, 1.0, 0.0f, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        HandGeval(1, true, {g.type});
        KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetCrackControl, g.methode);
        if (g.grens > 0.0f)
            KpImgZetF32(g_Model.proj.betonAlgGeg.data(), kBetRelativeLimitForDeflectionWmax, g.grens);
        VrDynArray* c = g_Model.g_pCombinaties;
        c->At<LoadCombination>(c->count - 1)->Sets[0].Factor = g.factor;
        ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
        const ruzer1::BetonOntwerpRun* run = ruzer1::BetonRun(g_Model);
        ASSERT_NE(run, nullptr);
        const ruzer1::BetonBalkUitslag* bu = run->uitslag.Balk(0);
        ASSERT_NE(bu, nullptr);
        const bool voldoet = g.aantal.empty();
        // the run: its verdict and its serviceability reasons
        std::map<int, int> aantal;
        for (const ruzer1::BetonReden& r : bu->uitslag.redenen)
            if (r.nummer == 24 || r.nummer == 25 || r.nummer == 62 || r.nummer == 164) {
                ++aantal[r.nummer];
                EXPECT_EQ(r.gevolg, ruzer1::BetonGevolg::VoldoetNiet) << r.nummer;
            }
        EXPECT_EQ(aantal, g.aantal);
        EXPECT_EQ(bu->uitslag.oordeel,
                  voldoet ? ruzer1::BetonOordeel::Voldoet : ruzer1::BetonOordeel::VoldoetNiet);
        if (g.aantal.count(24)) {
            // over the support on top, in the spans at the bottom
            std::vector<std::pair<int, int>> plaatsen;
            for (const ruzer1::BetonReden& r : bu->uitslag.redenen)
                if (r.nummer == 24)
                    plaatsen.push_back({static_cast<int>(std::lround(r.positie / 100.0)), r.zijde});
            std::sort(plaatsen.begin(), plaatsen.end());
            EXPECT_EQ(plaatsen, (std::vector<std::pair<int, int>>{{26, 0}, {70, 1}, {114, 0}}));
        }
        // the batch output
        std::ostringstream bo;
        ruzer1::SchrijfBetonUitvoer(bo, g_Model);
        const std::string batch = bo.str();
        EXPECT_NE(batch.find(voldoet ? "verdict 1 passes\n" : "verdict 1 fails\n"), std::string::npos) << batch;
        for (const auto& [nummer, n] : g.aantal)
            EXPECT_EQ(Tel(batch, "reason 1 " + std::to_string(nummer) + " "), static_cast<size_t>(n)) << batch;
        // the report: the verdict line and the remarks under the tables
        const std::string t = Plat(Rapport(BetonUitvoerSelectie::Alles()));
        EXPECT_NE(t.find(voldoet ? "Oordeel Balk 1: voldoet " : "Oordeel Balk 1: voldoet niet"), std::string::npos)
            << t;
        if (voldoet) {
            EXPECT_EQ(t.find("Oordeel Balk 1: voldoet niet"), std::string::npos) << t;
        }
        EXPECT_EQ(t.find("[24] 7.3.3") != std::string::npos, g.aantal.count(24) == 1) << t;
        EXPECT_EQ(t.find("[62] 7.3.4") != std::string::npos, g.aantal.count(62) == 1) << t;
        if (g.aantal.count(164)) {
            for (const char* veld : {"1", "2"})
                EXPECT_NE(t.find(std::string("[164] De doorbuiging van veld ") + veld + " ("), std::string::npos) << t;
            EXPECT_NE(t.find("mm) is groter dan de grens (7 mm): de doorbuiging voldoet niet."), std::string::npos)
                << t;
        } else {
            EXPECT_EQ(t.find("[164]"), std::string::npos) << t;
        }
        // the XML results: the beam's remarks with an error for each failing check
        const std::string x = BetonXml("bruikbaarheid.xml");
        for (int nummer : {24, 62, 164}) {
            const size_t n = Tel(x, "RemarkID=\"" + std::to_string(nummer) + "\"");
            EXPECT_EQ(n, static_cast<size_t>(g.aantal.count(nummer) ? g.aantal.at(nummer) : 0)) << nummer << "\n" << x;
        }
        EXPECT_EQ(x.find("RemarkType=\"Error\"") != std::string::npos, !voldoet) << x;
        ruzer1::BetonResultaten_Wis();
        g_Model.VrijAlles();
    }
}

// The intermediate results of the main reinforcement (course and intermediate switches) at the check points of
// the hand case. Span item, bottom, at 2.625 m: 2 x 20 (628.3 mm2, f_yd 434.8, f_cd 20, parabola-rectangle
// 0.810 / 0.416): x = 628.3 x 434.8 / (0.810 x 300 x 20) = 56.2 mm, M_Rd = 273.2 kN (552 - 0.416 x 56.2) =
// 144.4 kNm against M_Ed = 137.81 kNm. Inner support, top, 4 x 20: x = 112.4 mm, M_Rd = 546.4 kN (552 - 46.8) =
// 276.0 kNm against 245 kNm. The crack-controlled moment with 2 x 20 (7.3.4, w_k 0.3 mm): h_c,ef = 2.5 x 48 =
// 120, rho = 628.3 / 36000 = 0.01745, s_r,max = 3.4 x 38 + 0.425 x 0.8 x 0.5 x 20 / 0.01745 = 324.0 mm,
// sigma_s = 0.3 / 324.0 x 200000 + 0.4 x 2.9 / 0.01745 (1 + 6.09 x 0.01745) = 258.7 N/mm2, so
// M = 258.7 / 3.082 = 83.9 kNm.
TEST_F(KpRapportBetonTest, TussenresultatenHoofdwapening)
{
    HandGeval(1, true, {8});
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    const std::vector<TussenHoofdwapeningPunt> p = Beton_TussenHoofdwapeningPunten(g_Model, *ruzer1::GetBalkBetonResultaat(0));
    ASSERT_FALSE(p.empty());
    const TussenHoofdwapeningPunt* veld = nullptr;
    const TussenHoofdwapeningPunt* steun = nullptr;
    for (const TussenHoofdwapeningPunt& x : p) {
        if (x.zijde == 0 && x.label == "S1+2625")
            veld = &x;
        if (x.zijde == 1 && (steun == nullptr || std::fabs(x.x - 7000.0) < std::fabs(steun->x - 7000.0)))
            steun = &x;
    }
    ASSERT_NE(veld, nullptr);
    // the design lays out additional ranges only (no basic bars in the area layout)
    EXPECT_EQ(veld->basis + veld->bijleg, "2\xC3\x98" "20");
    EXPECT_NEAR(veld->MEd, -137.81e6, 0.1e6);
    EXPECT_NEAR(veld->MRd, -144.4e6, 0.01 * 144.4e6);
    ASSERT_TRUE(veld->heeftFreq);
    EXPECT_NEAR(veld->MEfreq, -137.81e6, 0.1e6);
    EXPECT_NEAR(veld->MRfreq, -83.9e6, 0.02 * 83.9e6);
    EXPECT_FALSE(veld->voldoetNiet);
    ASSERT_NE(steun, nullptr);
    EXPECT_NEAR(steun->x, 7000.0, 2.0);
    EXPECT_EQ((steun->basis + steun->bijleg).substr(0, 1), "4") << steun->bijleg;
    EXPECT_NEAR(steun->MEd, 245.0e6, 1e6);
    // 276.0 kNm without the bottom bars in compression, 281.3 kNm with 2 x 20 of them
    EXPECT_GT(steun->MRd, 0.995 * 276.0e6);
    EXPECT_LT(steun->MRd, 1.005 * 281.3e6);
    // the top points come first, every point of a side in order along the beam
    EXPECT_EQ(p.front().zijde, 1);
    for (size_t i = 1; i < p.size(); ++i)
        if (p[i].zijde == p[i - 1].zijde) {
            EXPECT_LT(p[i - 1].x, p[i].x);
        }
    // printed after the course of the bars when the intermediate results are asked, not without them
    const std::string met = Hoofdstuk(Met({kBetonVerloop, kBetonTussen}));
    const size_t kop = met.find("Tussenresultaten hoofdwapening");
    ASSERT_NE(kop, std::string::npos) << met;
    EXPECT_LT(met.find("Verloop hoofdwapening"), kop);
    EXPECT_NE(met.find("S1+2625    O +2\xC3\x98" "20", kop), std::string::npos) << met;
    EXPECT_NE(met.find(Fmt("%8.2f %8.2f", -137.81, veld->MRd / 1e6), kop), std::string::npos) << met;
    EXPECT_EQ(Hoofdstuk(Met({kBetonVerloop})).find("Tussenresultaten"), std::string::npos);
}

TEST_F(KpRapportBetonTest, SchakelaarsZonderTabelDrukkenNiets)
{
    HandGeval();
    for (int s : {kBetonInvoer, kBetonTussen, kBetonToetsDoorbuiging, kBetonBrand}) {
        const std::string t = Hoofdstuk(Met({s}));
        EXPECT_EQ(t.find("Hoofdwapening"), std::string::npos) << s;
        EXPECT_EQ(t.find("Doorbuiging"), std::string::npos) << s;
        EXPECT_EQ(t.find("Profielgegevens"), std::string::npos) << s;
    }
    // with a table the input part comes first, once
    const std::string t = Rapport(Met({kBetonUitvoer, kBetonInvoer, kBetonHoofdwapening}));
    EXPECT_EQ(Tel(t, "Profielgegevens beton"), 1u) << t;
    EXPECT_LT(t.find("Profielgegevens beton"), t.find("Hoofdwapening"));
}

// The fire hand case with a fire combination of `factor` times the load.
static void BrandGeval(double factor)
{
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 8.0, 12.5, 1, false, 0.5);
    VrDynArray* c = g_Model.g_pCombinaties;
    LoadCombination brand = *c->At<LoadCombination>(0);
    brand.Type = 6;
    brand.Sets[0].Factor = factor;
    KpTabelVoegToe(c, &brand);
    g_Model.g_AlgGeg.FireResistance = 1;
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireResistanceInMinutes, 90);
    KpImgZetI32(g_Model.proj.betonAlgGeg.data(), kBetFireExposureSide, 2);
    ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(500);
    for (int z = 0; z < 2; ++z)
        g.Zijde(z).dekking = g.Zijde(z).zijDekking = 27;
    g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    ruzer1::BetonResultaten_Wis();
}

// The fire hand case (a simply supported beam 300 x 500, axis distance 45 mm from the underside and the sides,
// M_Ed = 100 kNm, in fire 65 kNm, R90 from below; see the design's own test for the hand values): the project's
// fire data, the section's table (h_fi = 500 - 30.6 = 469; the corner bars at 45 mm: 565 degrees, k_s 0.58,
// f_sd,fi 290; the cold top: k_s 1.00, f_sd,fi 500) and the main reinforcement in fire (505 mm2 against the
// 2 bars 20 the normal design laid).
TEST_F(KpRapportBetonTest, BrandTabellen)
{
    BrandGeval(0.65);
    const std::string t = Hoofdstuk(Met({kBetonUitvoer, kBetonHoofdwapening, kBetonDwarskracht, kBetonBrand}));
    for (const char* s : {"Brandgegevens", "Eis brandwerendheid", "90 minuten", "Verhitte zijde", "Onder",
                          "500\xC2\xB0 isotherm", "Profiel 1:B*H 300*500", "Brandwerendheid - Hoofdwapening"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    auto regel = [&](const std::string& begin) {
        const size_t p = t.find("\n" + begin);
        return p == std::string::npos ? std::string() : t.substr(p + 1, t.find('\n', p + 1) - p - 1);
    };
    int hfi = 0;
    EXPECT_EQ(std::sscanf(regel("hfi").c_str(), "hfi [mm] : %d", &hfi), 1) << t;
    EXPECT_EQ(hfi, 469);
    double boven = 0, onder = 0;
    EXPECT_EQ(std::sscanf(regel("\xCE\xB8s").c_str(), "\xCE\xB8s [\xC2\xB0" "C] : %lf %lf", &boven, &onder), 2) << t;
    EXPECT_NEAR(onder, 565.0, 3.0);
    EXPECT_LT(boven, 400.0);
    EXPECT_EQ(std::sscanf(regel("ks ").c_str(), "ks [-] : %lf %lf", &boven, &onder), 2) << t;
    EXPECT_DOUBLE_EQ(boven, 1.0);
    EXPECT_NEAR(onder, 0.58, 0.011);
    // the fire row: A_s,fi 505 against the 628 of 2 bars 20
    const size_t fire = t.find("Brandwerendheid - Hoofdwapening");
    ASSERT_NE(fire, std::string::npos);
    const size_t rij = t.find("Ond", t.find("mm2", fire));
    ASSERT_NE(rij, std::string::npos) << t;
    const std::string r = t.substr(rij, t.find('\n', rij) - rij);
    int Ab = 0, Aa = 0;
    EXPECT_EQ(std::sscanf(r.c_str(), "Ond %d %d", &Ab, &Aa), 2) << r;
    EXPECT_NEAR(Ab, 505, 3);
    EXPECT_EQ(Aa, 629);
    EXPECT_NE(r.find("2\xC3\x98" "20"), std::string::npos) << r;
    // the stirrups in fire: the leg beside the corner bars at 655 degrees (657 by my own solution), the cold
    // worked B500A at k_s 0.247: f_swd,fi 123 N/mm2
    const size_t beugels = t.find("Brandwerendheid - Dwarskrachtwapening");
    ASSERT_NE(beugels, std::string::npos) << t;
    const size_t zone = t.find("\n  1 ", beugels);
    ASSERT_NE(zone, std::string::npos) << t;
    const std::string z = t.substr(zone + 1, t.find('\n', zone + 1) - zone - 1);
    int nr = 0, lengte = 0, Asw = 0, thetaP = 0, fswd = 0;
    double VEd = 0;
    char van[16], tot[16], bgl[16];
    ASSERT_EQ(std::sscanf(z.c_str(), "%d %15s %15s %15s %d %d %lf %d %d", &nr, van, tot, bgl, &lengte, &Asw, &VEd,
                          &thetaP, &fswd),
              9)
        << z;
    EXPECT_NEAR(thetaP, 657, 5) << z;
    EXPECT_NEAR(fswd, 500 * (0.40 - 0.28 * (thetaP - 600) / 100.0), 1.0) << z;
    EXPECT_NEAR(VEd, 0.65 * 50.0, 0.1) << z;  // 0.65 x 12.5 x 8 / 2 at the support's face
    // without fire resistance the chapter has no fire tables
    g_Model.g_AlgGeg.FireResistance = 0;
    ruzer1::BetonResultaten_Wis();
    const std::string zonder = Hoofdstuk(Met({kBetonUitvoer, kBetonHoofdwapening, kBetonBrand}));
    EXPECT_EQ(zonder.find("Brand"), std::string::npos) << zonder;
}

// The fire situation checks the bars the normal design laid: its course table comes after the main
// reinforcement in fire, under its own title, with the rows of the normal course (the 2 bars 20 at the bottom and
// the top bars, marks, ends, lengths and anchorages alike).
TEST_F(KpRapportBetonTest, BrandVerloopHoofdwapening)
{
    BrandGeval(0.65);
    const std::string t = Hoofdstuk(Met({kBetonUitvoer, kBetonHoofdwapening, kBetonVerloop, kBetonBrand}));
    const size_t normaal = t.find("\nVerloop hoofdwapening");
    const size_t hoofdBrand = t.find("Brandwerendheid - Hoofdwapening");
    const size_t brand = t.find("Brandwerendheid - Verloop hoofdwapening");
    ASSERT_NE(normaal, std::string::npos) << t;
    ASSERT_NE(brand, std::string::npos) << t;
    ASSERT_NE(hoofdBrand, std::string::npos) << t;
    EXPECT_LT(normaal, hoofdBrand);
    EXPECT_LT(hoofdBrand, brand);
    // the rows of a course table: the lines under its head up to the hook note or an empty line, rules left out
    auto rijen = [&](size_t van) {
        std::vector<std::string> r;
        size_t p = t.find('\n', t.find(" Merk", van));
        for (size_t q = t.find('\n', p + 1); q != std::string::npos; p = q, q = t.find('\n', p + 1)) {
            std::string regel = t.substr(p + 1, q - p - 1);
            if (!regel.empty() && regel.back() == '\r') regel.pop_back();
            if (regel.empty() || regel[0] == '*') break;
            if (regel.find("Boven") != std::string::npos || regel.find("Onder") != std::string::npos)
                r.push_back(regel);
        }
        return r;
    };
    const std::vector<std::string> a = rijen(normaal), b = rijen(brand);
    ASSERT_EQ(a.size(), 3u) << t;  // the top bars, the bottom bar to the ends and the curtailed bottom bar
    EXPECT_EQ(a, b) << t;
    EXPECT_EQ(b[0].rfind("a    Boven  2\xC3\x98" "20", 0), 0u) << b[0];
    EXPECT_EQ(b[1].rfind("b    Onder  1\xC3\x98" "20", 0), 0u) << b[1];
    // the course in fire belongs to the fire situation: not printed without the fire chapter's switch
    const std::string zonder = Hoofdstuk(Met({kBetonUitvoer, kBetonHoofdwapening, kBetonVerloop}));
    EXPECT_EQ(zonder.find("Brandwerendheid - Verloop"), std::string::npos);
    EXPECT_NE(zonder.find("Verloop hoofdwapening"), std::string::npos);
}

// In fire 85 kNm needs 665 mm2 where the normal design laid 628: remark 139 under the fire table and in the XML
// remarks of the main reinforcement in fire.
TEST_F(KpRapportBetonTest, BrandTeWeinigWapening)
{
    BrandGeval(0.85);
    const std::string t = Plat(Hoofdstuk(Met({kBetonUitvoer, kBetonHoofdwapening, kBetonBrand})));
    const size_t fire = t.find("Brandwerendheid - Hoofdwapening");
    ASSERT_NE(fire, std::string::npos) << t;
    EXPECT_NE(t.find("[139] Brand: de gelegde staven (628 mm2) blijven onder de bij brand benodigde wapening (665 mm2)",
                     fire),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("[139]"), t.find("[139]", fire)) << "only under the fire table";
    const std::string x = BetonXml("brand.xml");
    EXPECT_NE(OpmerkingKop(x, 139).find("TableTypeID=\"MainReinforcementFire\""), std::string::npos) << x;
}

// One span of 2 m on point supports under q = 400 kN/m: F_E = 400 x 2.5 / 2 = 500 kN at each end support, more
// than its 3 x 20 hold (942.48 x 434.78 = 409.78 kN): remark 163 under the course table, the beam's verdict
// "voldoet niet", and the remark in the XML results with the main reinforcement.
TEST_F(KpRapportBetonTest, NietVerankerdBijDeEindoplegging)
{
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 2.0, 400.0);
    g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(ruzer1test::TestBetonGeg())};
    ruzer1::BetonResultaten_Wis();
    const std::string t = Plat(Rapport(BetonUitvoerSelectie::Alles()));
    const size_t verloop = t.find("Verloop hoofdwapening");
    ASSERT_NE(verloop, std::string::npos) << t;
    EXPECT_NE(t.find("[163] De onderwapening is bij het begin niet op de oplegging te verankeren (8.4.4, 9.2.1.4): "
                     "F_E = 500.00 kN, As = 942.48 mm2 < 1150.00 mm2 nodig.",
                     verloop),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("[163] De onderwapening is bij het eind niet op de oplegging", verloop), std::string::npos) << t;
    EXPECT_NE(t.find("Oordeel Balk 1: voldoet niet"), std::string::npos) << t;
    const std::string x = BetonXml("verankering.xml");
    EXPECT_NE(OpmerkingKop(x, 163).find("TableTypeID=\"MainReinforcement\""), std::string::npos) << x;
}

TEST_F(KpRapportBetonTest, ZonderFundamenteleCombinatieEenMeldingPerRapport)
{
    HandGeval(3, false);
    kplib::ClearMessageBoxLog();
    const std::string t = Rapport(BetonUitvoerSelectie::Alles());
    EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(t.find("Hoofdwapening"), std::string::npos);
    Rapport(BetonUitvoerSelectie::Alles());
    EXPECT_EQ(kplib::MessageBoxLog().size(), 2u) << "once per report";
}

TEST_F(KpRapportBetonTest, BalkZonderResultatenEenRegel)
{
    HandGeval(2);
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    // the second beam loses its design: its input stays, one line instead of tables
    ruzer1::BetonBalkData* d = ruzer1::GetBalkBetonResultaat(1);
    ASSERT_NE(d, nullptr);
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(TestInstellingen()));
    Uitvoer_BetonResultatenBalk(&ctx, g_Model, 0, BetonUitvoerSelectie::Alles(), true);
    const size_t voor = ctx.doc->paginas.size();
    EXPECT_GT(voor, 0u);
    ruzer1::BetonBalkData leeg;
    leeg.balkIndex = 1;
    leeg.resultaat[0].status.status = -1;
    leeg.resultaat[0].status.redenen = {
        ruzer1::MaakReden(ruzer1::kOpmResultatenOntbreken, ruzer1::kRedenBalk, ruzer1::BetonGevolg::NietOntworpen)};
    leeg.resultaat[0].heeftStatus = true;
    *d = std::move(leeg);
    Uitvoer_BetonResultatenBalk(&ctx, g_Model, 1, BetonUitvoerSelectie::Alles(), false);
    kpg_EndPrintJob(&ctx);
    const std::string t = kpg_TekstUitvoer(*ctx.doc);
    EXPECT_NE(t.find("Geen wapening berekend !"), std::string::npos) << t;
    EXPECT_NE(t.find("Er zijn geen resultaten van de uiterste belastingcombinaties"), std::string::npos) << t;
}

TEST_F(KpRapportBetonTest, PositieLabels)
{
    HandGeval();
    const struct {
        float x;
        const char* label;
    } gevallen[] = {{7.1496f, "S2+150"}, {6.9997f, "S2-0"}, {0.0f, "S1+0"}, {2.625f, "S1+2625"}, {13.0f, "S3-1000"}};
    for (const auto& g : gevallen)
        EXPECT_EQ(Beton_PositieLabel(g_Model, 0, g.x), g.label) << g.x;
    float a = 0;
    EXPECT_EQ(Beton_ZoekSteunpuntBijPositie(g_Model, 0, 7.1496f, a), 2);
    EXPECT_NEAR(a, 0.1496, 1e-5);
    // the end of a row whose reference lies 0.3 mm before it shows the support with "-0"
    EXPECT_EQ(Beton_EindLabel("S2+0", 7000.0, 6999.7), "S2-0");
    EXPECT_EQ(Beton_EindLabel("S2+0", 7000.0, 6999.0), "S2+0");
    // a beam without supports on its list: the position in mm in 8 characters
    g_Model.g_pSteunpunten->count = 0;
    EXPECT_EQ(Beton_PositieLabel(g_Model, 0, 2.625f), "    2625");
}

TEST(BetonRapportRegels, BeugelTeksten)
{
    const struct {
        int extra, poten, profiel;
        bool alternatief;
        double diameter, hoh;
        const char* tekst;
    } gevallen[] = {
        {0, 2, 2, false, 8, 300, "\xC3\x98" "8-300"},
        {0, 2, 4, false, 8, 200, "\xC3\x98" "8-200(2s)"},
        {1, 2, 4, false, 8, 200, "2*\xC3\x98" "8-200(2s)"},      // a set of two stirrups: 4 legs
        {1, 4, 2, false, 8, 200, "2\xC3\x98" "8-200(2s)"},       // legs 4 of a 2-legged section: 2*... restarts
        {0, 4, 2, true, 8, 200, "\xC3\x98" "8-200(4s)"},
        {0, 2, 2, false, 8, 0, ""},
        {0, 2, 2, false, 8, 100000, ""},
        {0, 3, 2, false, 10, 150, "\xC3\x98" "10-150(3s)"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Beton_BeugelTekst(g.extra, g.poten, g.profiel, g.alternatief, g.diameter, g.hoh), g.tekst)
            << g.extra << " " << g.poten << " " << g.profiel;
    EXPECT_EQ(Beton_AfgerondeOppervlakte(251, 250), 250);
    EXPECT_EQ(Beton_AfgerondeOppervlakte(248, 250), 250);
    EXPECT_EQ(Beton_AfgerondeOppervlakte(253, 250), 253);
    EXPECT_TRUE(Beton_DoorbuigingVoldoetNiet(1.002));
    EXPECT_FALSE(Beton_DoorbuigingVoldoetNiet(1.0005));
}

TEST(BetonRapportRegels, OpmerkingenVanEenRij)
{
    KpTaalBinding taal;
    ASSERT_TRUE(taal.Gebonden());
    std::vector<BetonMelding> l;
    Beton_VoegMeldingToe(l, 3, 1000, -1, kMeldDwarskracht);
    Beton_VoegMeldingToe(l, 62, 1002, -1, kMeldDwarskracht);
    Beton_VoegMeldingToe(l, 12, 5000, -1, kMeldDwarskracht);          // elsewhere: more than 5 mm away
    Beton_VoegMeldingToe(l, 13, kBetonGeenWaarde, -1, kMeldDwarskracht); // no place: under the table only
    Beton_VoegMeldingToe(l, 8, 1000, -1, kMeldAansluitvlak);          // another table
    EXPECT_EQ(Beton_MeldingNummers(l, kMeldDwarskracht, 0, 2000, 1000, -1, 0), "3 Voldoet niet!,62!!!");

    // same number and text twice: once; same number with another text: twice
    std::vector<BetonMelding> d;
    Beton_VoegMeldingToe(d, 24, 100, 0, kMeldScheur);
    Beton_VoegMeldingToe(d, 24, 100, 0, kMeldScheur);
    EXPECT_EQ(Beton_MeldingNummers(d, kMeldScheur, 0, 200, 100, 0, 0), "24");
    d[1].tekst = "another text";
    EXPECT_EQ(Beton_MeldingNummers(d, kMeldScheur, 0, 200, 100, 0, 0), "24,24");

    // main reinforcement: within the row and on its face (14 on either face)
    std::vector<BetonMelding> h;
    Beton_VoegMeldingToe(h, 2, 2625, 0, kMeldHoofdwapening);
    Beton_VoegMeldingToe(h, 28, 2625, 1, kMeldHoofdwapening);
    Beton_VoegMeldingToe(h, 14, 2625, 1, kMeldHoofdwapening);
    Beton_VoegMeldingToe(h, 7, 6000, 0, kMeldHoofdwapening);
    EXPECT_EQ(Beton_MeldingNummers(h, kMeldHoofdwapening, 0, 5250, 2625, 0, 0), "2,14");
}

// The rows of the course of the main reinforcement. Ranges: "a" bottom 1 x 20 over 0..6000, "b" top 2 x 16 over
// 0..6000, "c" bottom 2 x 12 over 1000..5000. The layout joined two groups of 1 x 20 (0..3500, anchored 400 past
// its end, and 3000..6000) into range "a": one row "a" from 0 to 6000. Bars of 1 x 20 lying beside them inside
// "a" (1500..4500) are other bars: a row of their own with the letter after the last range's ("d"); so is a
// group no range holds (1 x 25). Groups that do not reach the range's end (0..3500 and 3200..5500) are no run:
// the closest takes the range's letter, the other its own.
TEST(BetonRapportRegels, EenBereikIsEenRij)
{
    auto groep = [](int laag, double n, double dia, double van, double tot) {
        ruzer1::LangsWapItem g;
        g.laag = laag, g.zijde = static_cast<int16_t>(laag % 2), g.aantal = n, g.diameter = dia, g.start = van, g.eind = tot;
        return g;
    };
    const std::vector<VwapBereik> bereiken = {ruzer1test::TestBereik(0, 0, 1, 20, 0, 6000),
                                              ruzer1test::TestBereik(1, 1, 2, 16, 0, 6000),
                                              ruzer1test::TestBereik(2, 0, 2, 12, 1000, 5000)};
    ruzer1::LangsWapItem eerste = groep(0, 1, 20, 0, 3500);
    eerste.verankeringEind = 400;
    const struct {
        const char* naam;
        std::vector<ruzer1::LangsWapItem> staven;
        std::vector<std::tuple<std::string, size_t, size_t>> rijen;  // mark, first and last group
    } gevallen[] = {
        {"run",
         {eerste, groep(0, 1, 20, 3000, 6000), groep(1, 2, 16, 0, 6000), groep(0, 1, 20, 1500, 4500),
          groep(0, 2, 12, 1000, 5000), groep(0, 1, 25, 0, 2000)},
         {{"a", 0, 1}, {"b", 2, 2}, {"d", 3, 3}, {"c", 4, 4}, {"e", 5, 5}}},
        {"one group is the range", {groep(0, 1, 20, 1500, 4500), groep(0, 1, 20, 0, 6000)}, {{"d", 0, 0}, {"a", 1, 1}}},
        {"no run to the end", {eerste, groep(0, 1, 20, 3200, 5500)}, {{"a", 0, 0}, {"d", 1, 1}}},
        // 400 mm apart: two bars; the one whose ends lie closer to the range's (2900 against 3500 mm) takes "a"
        {"a gap wider than the layout bridges", {groep(0, 1, 20, 0, 2500), groep(0, 1, 20, 2900, 6000)},
         {{"d", 0, 0}, {"a", 1, 1}}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::vector<VerloopRij> rijen = Beton_VerloopRijen(bereiken, g.staven);
        ASSERT_EQ(rijen.size(), g.rijen.size());
        for (size_t i = 0; i < rijen.size(); ++i) {
            EXPECT_EQ(rijen[i].merk, std::get<0>(g.rijen[i])) << i;
            EXPECT_EQ(rijen[i].eerste, std::get<1>(g.rijen[i])) << i;
            EXPECT_EQ(rijen[i].laatste, std::get<2>(g.rijen[i])) << i;
        }
    }
}

TEST(BetonRapportRegels, GelijkeZonesSamen)
{
    std::vector<ruzer1::DwkZone> z(4);
    for (size_t i = 0; i < z.size(); ++i) {
        z[i].start = 1000.0 * static_cast<double>(i);
        z[i].eind = z[i].start + 1000.0;
        z[i].diameter = 8, z[i].hoh = 200, z[i].poten = 2;
        z[i].VEd = 100e3 + 10e3 * static_cast<double>(i % 3);
        z[i].Aopg = 10;
    }
    z[3].hoh = 150;
    ruzer1::DwkZone k = z[0];
    EXPECT_EQ(Beton_VoegGelijkeDwkZonesSamen(k, z, 0), 2u);
    EXPECT_DOUBLE_EQ(k.eind, 3000.0);
    EXPECT_DOUBLE_EQ(k.VEd, 120e3);
    EXPECT_DOUBLE_EQ(k.Aopg, 30.0);
    ruzer1::DwkZone l = z[3];
    EXPECT_EQ(Beton_VoegGelijkeDwkZonesSamen(l, z, 3), 3u);
}

TEST(BetonRapportRegels, ScheurwijdteRijen)
{
    // one group of 10 rows with 7 peaks of the unity check: the first 5 chosen
    std::vector<ScheurwijdteRij> r(10);
    const double uc[10] = {0.1, 0.5, 0.2, 0.6, 0.1, 0.7, 0.2, 0.8, 0.3, 0.9};
    for (size_t i = 0; i < r.size(); ++i) {
        r[i].positie = 100.0 * static_cast<double>(i);
        r[i].uc = uc[i];
        r[i].MEd = 0.1;
        r[i].zijde = 0;
    }
    const std::vector<size_t> k = Beton_KiesScheurwijdteRijen(r);
    EXPECT_EQ(k, (std::vector<size_t>{0, 1, 3, 5, 7}));
    ScheurwijdteRij w;
    w.MEd = 1e8;
    const struct {
        double wk, uc;
        bool telt;
    } gevallen[] = {{120.0, 0.5, false}, {0.00005, 0.5, false}, {0.00005, 1.2, true}, {0.2, 0.67, true}};
    for (const auto& g : gevallen) {
        w.wk = g.wk;
        w.uc = g.uc;
        EXPECT_EQ(Beton_ScheurwijdteRijTelt(w), g.telt) << g.wk;
    }
    const int breedtes[27] = {4, 8, 5, 8, 8, 6, 7, 5, 4, 5, 4, 4, 4, 7, 4, 1, 7, 5, 6, 3, 3, 3, 5, 5, 7, 4, 5};
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(kScheurwijdteKolomBreedte[i], breedtes[i]) << i;
}

TEST(BetonRapportRegels, Verificaties)
{
    EXPECT_DOUBLE_EQ(BetonScheurUc733(0.8, 1.4), 0.8);
    EXPECT_DOUBLE_EQ(BetonScheurUc733(1.2, 1.4), 1.4);
    // no resistance: the check fails without a ratio; nothing over nothing is no load
    EXPECT_TRUE(std::isinf(BetonUcDeling(1.0, 0.0)));
    EXPECT_EQ(BetonUcDeling(0.0, 0.0), 0.0);
    std::vector<BetonUcRegel> r(3);
    r[0].type = "MainReinforcement", r[0].waarde = 0.7, r[0].zijde = 1;
    r[1].type = "TransverseReinforcement", r[1].waarde = 0.7;
    r[2].type = "Deflection", r[2].waarde = 0.2;
    const BetonUcRegel d = BetonUcMaatgevend(r, 0, 0);
    EXPECT_EQ(d.type, "Decisive");
    EXPECT_EQ(d.zijde, 1) << "the first of equal entries";
    BetonUcNeem(r[2], 0.2, 5, 5);
    EXPECT_DOUBLE_EQ(r[2].start, 0.0) << "only a larger value replaces";
    EXPECT_EQ(BetonUcMaatgevend({}, 0, 0).zijde, -1);
}

TEST_F(KpRapportBetonTest, XmlBetonResultaten)
{
    HandGeval();
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    std::string opmerking;
    const std::string x = BetonXml("beton.xml", &opmerking);
    ASSERT_FALSE(x.empty());
    EXPECT_TRUE(opmerking.empty()) << opmerking;
    for (const char* g : {"<MainReinforcements", "<TransverseReinforcements", "<Verifications", "<ReinforcementRemarks"})
        EXPECT_NE(x.find(g), std::string::npos) << g;
    EXPECT_LT(x.find("<Verifications"), x.find("<ReinforcementRemarks"));
    // the stirrups of the hand case and their area per metre
    EXPECT_NE(x.find("StirrupDiameter=\"8\""), std::string::npos) << x;
    EXPECT_NE(x.find("StirrupCenterToCenter=\"300\""), std::string::npos);
    EXPECT_NE(x.find("StirrupAreaPerM=\"323."), std::string::npos);
    // the bars: two of 20 at the bottom and four on top
    EXPECT_NE(x.find("BarDiameter=\"20\" BarCount=\"2\""), std::string::npos);
    EXPECT_EQ(Tel(x, "<MainReinforcement "), 7u) << "bottom 1 + 1, top 2 + 1 + 1 bar groups";
    // a message without place writes no position
    const size_t p = x.find("RemarkID=\"15\"");
    ASSERT_NE(p, std::string::npos);
    const size_t s = x.rfind("<ReinforcementRemark ", p);
    EXPECT_EQ(x.substr(s, p - s).find("LocalXStart"), std::string::npos);
    // both spans: main reinforcement, stirrups, deflection and the decisive check
    EXPECT_EQ(Tel(x, "Type=\"Decisive\""), 2u);
    EXPECT_EQ(Tel(x, "Type=\"Deflection\""), 2u);
}

// The T beam of two spans of 6 m (2300 x 500, web 300, flange 150, q = 60 kN/m): per span the shear between web
// and flange is a verification of its own, v_Ed over the flange's strut: 0.62167 / 4.224 = 0.14718 (v_Ed =
// 104.906 kN / (150 x 1125 mm), the strut nu f_cd sin cos = 0.528 x 20 x 0.4 at cot theta_f = 2).
TEST_F(KpRapportBetonTest, XmlFlensSchuifVanEenTBalk)
{
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 6.0, 60.0, 1, false, 0.5, 2.3);
    KpDoorsnede& s = g_Model.proj.doorsneden[0];
    DoorsnedeGeg d{};
    ASSERT_TRUE(DoorsnedeGeg_UitImage(s, &d));
    d.Type = 2;
    d.ShapeType = 5;
    d.GapWidthLowerLeft = d.GapWidthUpperLeft = 1.0;
    d.GapHeightLowerLeft = d.GapHeightUpperLeft = 0.35;
    DoorsnedeGeg_NaarImage(d, &s);
    DoorsnedeGeg_VrijDelen(&d);
    DoorsnedenHerbepalen(g_Model, false);
    ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(500);
    g.dwkBreedte = 300;
    g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    ruzer1::BetonResultaten_Wis();
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    const std::string x = BetonXml("tbalk.xml");
    EXPECT_EQ(Tel(x, "Type=\"FlangeShear\""), 2u) << x;
    const size_t p = x.find("Type=\"FlangeShear\"");
    ASSERT_NE(p, std::string::npos);
    const size_t uc = x.find("UC_Value=\"", p);
    ASSERT_NE(uc, std::string::npos);
    EXPECT_NEAR(std::atof(x.c_str() + uc + 10), 0.14718, 0.0001) << x.substr(p, 300);
}

TEST_F(KpRapportBetonTest, XmlZonderBetonbalken)
{
    HandGeval();
    // no beam: no concrete beam, no concrete groups, the remark says so
    g_Model.g_pBalken->count = 0;
    KpXmlExportSelectie sel;
    sel.mechanica = false;
    sel.wapening = true;
    std::string fout, opmerking;
    const fs::path pad = fs::path(VR_GetWerkDir()) / "staal.xml";
    ASSERT_TRUE(XmlExportBestandSchrijven(pad.string(), g_Model, nullptr, sel, &fout, &opmerking)) << fout;
    EXPECT_FALSE(opmerking.empty());
}

// The intermediate results of the prescribed reinforcement on the hand case: rows of the top side before those
// of the bottom side; where the span's shifted moment exceeds 130 kNm the bottom bars 2 x 20 carry M_Rd =
// 144.41 kNm (by hand: x = 628.3 x 434.8 /
// (0.8095 x 300 x 20) = 56.2 mm, z = 552 - 0.416 x 56.2 = 528.6 mm), shown negative as the sagging moments are.
TEST_F(KpRapportBetonTest, TussenresultatenVanDeVoorgeschrevenWapening)
{
    HandGeval();
    const std::string t = Hoofdstuk(Met({kBetonVerloop, kBetonTussen}));
    const std::size_t kop = t.find("Tussenresultaten hoofdwapening");
    ASSERT_NE(kop, std::string::npos) << t;
    std::istringstream in(t.substr(kop));
    std::string regel;
    int boven = 0, onder = 0;
    bool spanning = false, volgorde = true;
    while (std::getline(in, regel)) {
        char positie[32], zijde[4];
        if (std::sscanf(regel.c_str(), "%31s %3s", positie, zijde) != 2 || std::string(positie).rfind("S", 0) != 0)
            continue;
        if (std::string(zijde) == "B") {
            ++boven;
            volgorde = volgorde && onder == 0;
        } else if (std::string(zijde) == "O") {
            ++onder;
            // position, side, bars, then M_Ed and M_Rd (the bar text holds a two-byte diameter sign)
            std::istringstream woorden(regel);
            std::string p, z, staven;
            double med = 0, mrd = 0;
            if ((woorden >> p >> z >> staven >> med >> mrd) && med < -130.0)
                spanning = spanning || std::fabs(mrd + 144.41) < 0.005 * 144.41;
        }
    }
    EXPECT_GT(boven, 0) << t;
    EXPECT_GT(onder, 0) << t;
    EXPECT_TRUE(volgorde) << t;
    EXPECT_TRUE(spanning) << t;
    // without the switch of the intermediate results the table is not there
    EXPECT_EQ(Hoofdstuk(Met({kBetonVerloop})).find("Tussenresultaten hoofdwapening"), std::string::npos);
}

}  // namespace

namespace {
// The texts of a page's figures, each on a line of its own.
std::string FiguurTeksten(const KpgPaginaFiguur& f)
{
    std::string t;
    for (const KpgOpdracht& o : f.tekening->opdrachten)
        if (o.soort == KpgOpdracht::Tekst)
            t += o.tekst + "\n";
    return t;
}
}  // namespace

// The figures of a beam (switches 5 and 6): the strength moment line over the reinforcement picture and the
// shear figure, on the outputs that carry figures only. The moment line's written extreme is the exact peak
// 9/128 q L^2 = 137.8125 kNm (the samples alone give 137.7), the support 245.0 kNm.
TEST_F(KpRapportBetonTest, FigurenVanDeBalk)
{
    HandGeval();
    for (int apparaat : {KpRapportApparaat(kRapportVoorbeeld), KpRapportApparaat(kRapportTekst)}) {
        tagTHDC ctx;
        ctx.iOutputMode = apparaat;
        kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(TestInstellingen()));
        Uitvoer_BetonHoofdstuk(&ctx, g_Model, Met({kBetonUitvoer, kBetonGrafLangs, kBetonGrafDwars}));
        kpg_EndPrintJob(&ctx);
        std::vector<const KpgPaginaFiguur*> figuren;
        for (const KpgPagina& p : ctx.doc->paginas)
            for (const KpgPaginaFiguur& f : p.figuren)
                figuren.push_back(&f);
        if (!KpRapportMetFiguren(apparaat)) {
            EXPECT_TRUE(figuren.empty()) << apparaat;
            continue;
        }
        ASSERT_EQ(figuren.size(), 2u);
        const std::string langs = FiguurTeksten(*figuren[0]), dwars = FiguurTeksten(*figuren[1]);
        for (const char* w : {"Momentenlijn: Sterkte (kNm)", "-137.8", "245.0", "2\xC3\x98" "20 (629 mm2) a",
                              "2\xC3\x98" "20 (629 mm2) b", "S2", "aanwezig (MRd)"})
            EXPECT_NE(langs.find(w), std::string::npos) << w << "\n" << langs;
        for (const char* w : {"Dwarskrachten (kN) en dwarskrachtwapening", "\xC3\x98" "8-300", " VRd,C ", " VEd"})
            EXPECT_NE(dwars.find(w), std::string::npos) << w << "\n" << dwars;
        const std::string t = kpg_TekstUitvoer(*ctx.doc);
        EXPECT_LT(t.find("Wapening Balk 1"), t.find("Dwarskrachtwapening Balk 1")) << t;
    }
    // the RTF file carries both as pictures
    KpRapportOpdracht o;
    o.soort = kRapportRtf;
    o.bestand = (fs::path(VR_GetWerkDir()) / "beton_figuren.rtf").string();
    KpRapportSelectie& s = o.selectie;
    s.belastingGevallen = s.combinaties = s.materialen = s.doorsneden = s.meldingen = s.normen = false;
    s.beton = Met({kBetonUitvoer, kBetonGrafLangs, kBetonGrafDwars});
    ASSERT_TRUE(UitvAfdrukken(o, nullptr).ok);
    std::ifstream in(o.bestand, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Tel(rtf, "{\\pict"), 2u);
}

// The detailed shear verification of the zone at 2 m printed through the print engine: V_Rd,s = A_sw / s z f_ywd
// cot(theta) = 100.53 / 300 x 496.8 x 434.78 x 2.5 = 181.0 kN (z = 0.9 d = 496.8 mm); the list output adds the
// beam's stirrup table; a beam without design prints that the shear reinforcement is not there.
TEST_F(KpRapportBetonTest, DwarskrachtDetailPagina)
{
    HandGeval();
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(TestInstellingen()));
    Uitvoer_BetonDwarskrachtDetail(&ctx, g_Model, 0, 2.0, "Balk 1");
    kpg_EndPrintJob(&ctx);
    const std::string t = kpg_TekstUitvoer(*ctx.doc);
    for (const char* w : {"DWARSKRACHT berekening details", "Balk 1 op positie:2.000", "Art 6.2.3 VRd", "Sl,max:"})
        EXPECT_NE(t.find(w), std::string::npos) << w << "\n" << t;
    std::istringstream in(t);
    std::string regel;
    double VRds = 0;
    while (std::getline(in, regel))
        if (std::sscanf(regel.c_str(), "VRd,s [kN] : %lf", &VRds) == 1)
            break;
    EXPECT_NEAR(VRds, 181.0, 0.1) << t;
    // the list output: the page, then the stirrup table of the beam
    tagTHDC lijst;
    kpg_InitPrintJob(&lijst, KpRapportPaginaInstellingen(TestInstellingen()));
    Uitvoer_BetonDwarskrachtDetailLijst(&lijst, g_Model, 0, 2.0, "Balk 1");
    kpg_EndPrintJob(&lijst);
    const std::string l = kpg_TekstUitvoer(*lijst.doc);
    EXPECT_LT(l.find("DWARSKRACHT berekening details"), l.find("Schuifspanningen")) << l;
    EXPECT_NE(l.find("\xC3\x98" "8-300", l.find("Sl,max:")), std::string::npos) << l;
    // no design: the title and one line
    const std::vector<std::string> geen = Beton_DwarskrachtDetailRegels(g_Model, 5, 1.0, "Balk 6");
    ASSERT_EQ(geen.size(), 2u);
    EXPECT_EQ(geen[1], "Dwarskrachtwapening is niet berekend/voorzien.");
}

// What the design knows reaches the report in Dutch: the reason a deflection was not determined, and which limit a
// stirrup zone fails (the struts or the stirrups laid), in the remark column and in the list under the table.
// Hand values (300 x 600, d = 600 - 30 - 8 - 10 = 552, z = 0.9 d = 496.8 mm, f_ywd = 434.8, cot theta 2.5):
// - q = 80 kN/m on two spans of 7 m: V_Ed = 1.25 x 80 x 7 / 2 = 349.8 kN at the inner support needs
//   A_sw/s = 349.8e3 / (496.8 x 434.8 x 2.5) = 0.648 mm2/mm; with the diameter 8 alone and the spacing 300 alone
//   the stirrups give 2 x 50.27 / 300 = 0.335 mm2/mm (335 mm2/m); v_Ed = 349.8e3 / (300 x 496.8) = 2.35 N/mm2 stays
//   below v_Rd,max = 0.6 (1 - 30/250) x 20 / (2.5 + 0.4) = 3.64 N/mm2: the stirrups fall short, not the struts.
// - q = 700 kN/m on two spans of 3 m: V_Ed = 1.25 x 700 x 3 / 2 = 1312.5 kN, at d from the support still
//   1312.5 - 700 x 0.552 = 926 kN, v_Ed = 6.21 N/mm2 above v_Rd,max at cot theta 1: 0.528 x 20 / 2 = 5.28 N/mm2.
TEST_F(KpRapportBetonTest, DeRedenenVanHetOntwerpInHetRapport)
{
    const std::string diameters = GetAlgInstStr("beton", "std_diam_BglDiam", "");
    const struct Geval {
        const char* naam;
        int velden;
        double veld, q;
        const char* reeks;      // stirrup spacings
        const char* beugels;    // stirrup diameters of the settings
        std::initializer_list<int> typen;  // serviceability combinations
        std::initializer_list<int> schakelaars;
        std::vector<std::string> verwacht;
        const char* rij;        // the stirrup row of the zone at the inner support ("" none)
        const char* opmerking;  // and its remark column
        bool uitkraging = false;  // without the last support: the second span is a cantilever
        double dekkingOnder = 30;  // mm
    } gevallen[] = {
        {"geen bruikbaarheidscombinatie", 2, 7.0, 40.0, "300", "", {}, {kBetonHoofdwapening, kBetonStijfheden, kBetonToetsDoorbuiging},
         {"Doorbuiging niet bepaald",
          "Probleem : [145] De doorbuiging is niet bepaald: er zijn geen resultaten van een karakteristieke"},
         "", ""},
        {"beugels te weinig", 2, 7.0, 80.0, "300", "8", {3}, {kBetonDwarskracht},
         {"[149] De beugels geven 335 mm2/m, de dwarskracht vraagt 648 mm2/m",
          "[149] De beugels geven 335 mm2/m, de dwarskracht vraagt 388 mm2/m"},
         "S2-2300", "  1438 149"},
        {"drukdiagonaal", 2, 3.0, 700.0, "300;250;200;150;125;100;75;50", "", {3}, {kBetonDwarskracht},
         {"[3] 6.2.3 (3) VEd is groter dan VRd;max"}, "S2-600", " 3 Voldoet niet!"},
        {"uitkraging", 2, 7.0, 10.0, "300;250;200;150;125;100;75;50", "", {3},
         {kBetonHoofdwapening, kBetonStijfheden, kBetonToetsDoorbuiging},
         {"[146] Veld 2 is een uitkraging: de doorbuiging is niet bepaald."}, "", "", true},
        // a bottom cover of 10 mm lies below any minimum cover (c_min >= 10 mm + the bond of the stirrup)
        {"dekking", 2, 7.0, 40.0, "300;250;200;150;125;100;75;50", "", {3}, {kBetonHoofdwapening},
         {"[150] De dekking aan de onderzijde van doorsnede 1 (10 mm) is kleiner dan de minimale dekking (",
          "Oordeel Balk 1: voldoet niet"},
         "", "", false, 10},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SetAlgInstStr("beton", "std_diam_BglDiam", g.beugels);
        ruzer1test::BouwBetonBalken(g_Model, 1, g.velden, g.veld, g.q);
        if (g.uitkraging)
            --KpModel_Steunpunten(g_Model)->count;
        for (int type : g.typen) {
            LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
            c.Type = type;
            KpTabelVoegToe(g_Model.g_pCombinaties, &c);
        }
        ruzer1::BetonGeg b = ruzer1test::TestBetonGeg();
        b.beugelAfstanden = g.reeks;
        b.onder.dekking = g.dekkingOnder;
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(b)};
        ruzer1::BetonResultaten_Wis();
        ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
        const std::string t = Hoofdstuk(Met(g.schakelaars));
        for (const std::string& v : g.verwacht)
            EXPECT_NE(Plat(t).find(v), std::string::npos) << v << "\n" << t;
        if (*g.rij != '\0') {
            // the zone at the inner support carries the remark in its last column
            std::istringstream in(t);
            std::string regel, gevonden;
            while (std::getline(in, regel))
                if (regel.find(g.rij) != std::string::npos && regel.find("\xC3\x98") != std::string::npos)
                    gevonden = regel;
            EXPECT_NE(gevonden.find(g.opmerking), std::string::npos) << g.opmerking << "\n" << t;
        }
        // no reason in English
        for (const char* engels : {"no results", "cantilever", "shorter than", "could not", "not designed", "designed"})
            EXPECT_EQ(t.find(engels), std::string::npos) << engels << "\n" << t;
        ruzer1::BetonResultaten_Wis();
        g_Model.VrijAlles();
    }
    SetAlgInstStr("beton", "std_diam_BglDiam", diameters.c_str());
}

// One span of 6 m, 300 x 500, q = 30 kN/m designed in bar diameters, the engineer's range "a" of 1 x 20 over the
// whole bottom: the design lays three bottom groups of 1 x 20 of different lengths, each within range "a" (all
// three were marked "a"). The range names the one closest to its ends; the other bars get marks of their own.
TEST_F(KpRapportBetonTest, TweeVerschillendeStavenNooitHetzelfdeMerk)
{
    ruzer1test::BouwBetonBalken(g_Model, 1, 1, 6.0, 30.0, 1, false, 0.5);
    ruzer1::BetonGeg g = ruzer1test::TestBetonGeg(500);
    g.rekenType = 1;
    g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
    VwapBereikTabel t;
    t.r = {ruzer1test::TestBereik(0, 0, 1, 20, 0, 6000)};
    Balk& b = *GetBalk(g_Model, 0);
    b.rec.PrescribedReinforcementPresent = 1;
    ASSERT_TRUE(VwapTabel_Schrijf(b, t));
    ruzer1::BetonResultaten_Wis();
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    const std::string tekst = Hoofdstuk(Met({kBetonVerloop}));
    // the rows of the course: mark -> the rest of the row
    std::map<std::string, std::vector<std::string>> rijen;
    int heleLengte = 0;  // bottom rows of 1 x 20: range "a" holds each of them
    std::istringstream in(tekst.substr(tekst.find("Verloop hoofdwapening")));
    std::string regel;
    while (std::getline(in, regel)) {
        if (regel.find("Onder") == std::string::npos && regel.find("Boven") == std::string::npos)
            continue;
        const std::string merk = regel.substr(0, regel.find(' '));
        EXPECT_FALSE(merk.empty()) << regel;
        rijen[merk].push_back(regel.substr(merk.size()));
        if (regel.find("Onder  1\xC3\x98" "20") != std::string::npos)
            ++heleLengte;
    }
    EXPECT_GE(heleLengte, 2) << tekst;
    for (const auto& [merk, r] : rijen)
        EXPECT_EQ(r.size(), 1u) << merk << "\n" << tekst;
    EXPECT_EQ(rijen.count("a"), 1u) << tekst;
}

// What the input check finds in a beam's section is a reason of the beam: in the report under its verdict and in
// the batch output's reason lines, in Dutch. A cover, a side cover, basic bars spaced too wide, a floor notation and
// a second layer where none fits fail the beam; what the design corrects by its own rule stays a remark and the
// beam passes. Two spans of 7 m, 300 x 600 (1000 x 600 for the spacing), q = 40 kN/m, covers 30, side cover 35,
// stirrups 8, grain 31.5, designed in bar diameters with 2x20 top and bottom. Hand values:
// - least clear spacing (8.2(2)): max(phi 20, d_g + 5 = 36.5, 20) = 36.5 mm;
// - distance between layers: at least 36.5 + 20/2 + 20/2 = 56.5 mm; the first layers lie 30 + 8 + 10 = 48 mm from
//   each face, 600 - 2 x 48 = 504 mm apart, so the top's largest is 504 - 0 (the bottom's) - 56.5 - 10 - 10 =
//   427.5 mm;
// - minimum cover (Dutch annex, Delta c_dev = 5 mm): main bars c_min,b = phi = 20, c_nom = 25, less the stirrup
//   outside them 25 - 8 = 17 mm; the stirrups max(8, c_min,dur 10 (X0), 10) + 5 = 15 mm: the side cover needs 17 mm;
// - basic bars 2x12 in 1000 mm: (1000 - 2 (35 + 8) - 12) / (2 - 1) = 902 mm against min(0.75 x 600, 300) = 300 mm
//   (and the top's 2x20: 1000 - 86 - 20 = 894 mm).
TEST_F(KpRapportBetonTest, DeBevindingenVanDeInvoercontroleInHetRapport)
{
    const struct Geval {
        const char* naam;
        std::function<void(ruzer1::BetonGeg&)> zet;
        const char* verwacht;  // the remark ("" none)
        bool voldoet;          // the verdict passes
        double breedte = 0.3;
    } gevallen[] = {
        {"geen", [](ruzer1::BetonGeg&) {}, "", true},
        {"zijdekking", [](ruzer1::BetonGeg& g) { g.boven.zijDekking = 12; },
         "[154] De zijdekking van doorsnede 1 (12 mm) is kleiner dan de minimale dekking (17 mm) volgens 4.4.1.", false},
        {"nuttige hoogte", [](ruzer1::BetonGeg& g) { g.onder.hoofdDiameter = 25; },
         "[155] De diameter voor de nuttige hoogte aan de onderzijde van doorsnede 1 (25 mm) is niet die van de "
         "basiswapening: er is gerekend met 20 mm.",
         true},
        {"hart-op-hart", [](ruzer1::BetonGeg& g) { g.onder.wapening = "2x12"; },
         "[156] De hart-op-hart afstand van de basiswapening 2x12 aan de onderzijde van doorsnede 1 (902 mm) is groter "
         "dan de maximale hart-op-hart afstand (300 mm).",
         false, 1.0},
        {"vloernotatie", [](ruzer1::BetonGeg& g) { g.boven.wapening = "12-150"; },
         "[157] De wapening 12-150 aan de bovenzijde van doorsnede 1 staat in vloernotatie; die is in balken en "
         "kolommen niet toegestaan.",
         false},
        {"tussenruimte", [](ruzer1::BetonGeg& g) { g.boven.minTussenruimte = 25; },
         "[158] De opgegeven kleinste vrije tussenruimte aan de bovenzijde van doorsnede 1 (25 mm) is kleiner dan "
         "die volgens 8.2(2) (36.50 mm): er is gerekend met 8.2(2).",
         true},
        {"laagafstand klein", [](ruzer1::BetonGeg& g) { g.onder.laagAfstand = 30; },
         "[159] De laagafstand aan de onderzijde van doorsnede 1 (30 mm) is kleiner dan de kleinste laagafstand "
         "(56.50 mm)",
         true},
        // no bars in the top's second layer: the distance is wrong, the design is not
        {"laagafstand groot", [](ruzer1::BetonGeg& g) { g.boven.laagAfstand = 450; },
         "[160] De laagafstand aan de bovenzijde van doorsnede 1 (450 mm) is groter dan de grootste laagafstand "
         "(427.50 mm)",
         true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0, 1, false, 0.6, g.breedte);
        LoadCombination c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
        c.Type = 3;
        KpTabelVoegToe(g_Model.g_pCombinaties, &c);
        ruzer1::BetonGeg b = ruzer1test::TestBetonGeg();
        b.dwkBreedte = 1000.0 * g.breedte;
        b.rekenType = 1;
        b.beugelAfstanden = "300;250;200;150;125;100;75;50";
        for (int z : {0, 1}) {
            b.Zijde(z).wapening = "2x20";
            b.Zijde(z).zijDekking = 35;
            b.Zijde(z).minTussenruimte = 50;
        }
        g.zet(b);
        g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(b)};
        ruzer1::BetonResultaten_Wis();
        ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
        const std::string t = Hoofdstuk(Met({kBetonHoofdwapening}));
        std::ostringstream uit;
        ruzer1::SchrijfBetonUitvoer(uit, g_Model);
        const std::string batch = uit.str();
        EXPECT_NE(t.find(g.voldoet ? "Oordeel Balk 1: voldoet\r\n" : "Oordeel Balk 1: voldoet niet"), std::string::npos)
            << t;
        EXPECT_NE(batch.find(g.voldoet ? "verdict 1 passes" : "verdict 1 fails"), std::string::npos) << batch;
        if (*g.verwacht == '\0') {
            for (int n = 150; n <= 162; ++n)
                EXPECT_EQ(t.find("[" + std::to_string(n) + "]"), std::string::npos) << n << "\n" << t;
        } else {
            EXPECT_NE(Plat(t).find(g.verwacht), std::string::npos) << g.verwacht << "\n" << t;
            // the batch output's reason line: beam, number, the beam's table, no place, what it means, the text
            const std::string nummer = std::string(g.verwacht).substr(1, 3);
            const std::string reden =
                "reason 1 " + nummer + " 0 - - " + (g.voldoet ? "remark " : "fails ") + g.verwacht;
            EXPECT_NE(batch.find(reden), std::string::npos) << reden << "\n" << batch;
        }
        ruzer1::BetonResultaten_Wis();
        g_Model.VrijAlles();
    }
}

// A floor (and a wide-slab floor) gets no stirrups: its shear tables leave the stirrup columns out and show the
// bent-up bars, or with the section's slab shear-reinforcement switch the shear reinforcement "A sw" / "v sw".
// Hand values of the hand case as a floor strip (300 x 600, d = 552 mm, z = 0.9 d, two spans of 7 m, 40 kN/m,
// factor 1.0, C30/37, f_ywd = 434.8, cot theta = 2.5):
// - V_Ed at the inner support 5/8 x 40 x 7 = 175 kN, 2 mm inside the zone 174.92 kN;
// - A_sw = 174.92e3 / (496.8 x 434.8 x 2.5) = 0.3239 mm2/mm = 324 mm2/m;
// - v_Ed = 174.92e3 / (300 x 552) = 1.056 N/mm2;
// - v_Rd,c = 0.12 k (100 rho f_ck)^(1/3) with k = 1 + sqrt(200/552) = 1.602, rho = 4 x 314.2 / (300 x 552) =
//   0.00759: 0.12 x 1.602 x 2.834 = 0.545 N/mm2;
// - v_Rd,max = 0.6 (1 - 30/250) x 20 / (2.5 + 0.4) x 0.9 = 3.277 N/mm2 (per b d);
// - v_Rd,s of the section's 8 mm at 300 (two legs, 335.1 mm2/m): 0.3351 x 496.8 x 434.8 x 2.5 / (300 x 552) =
//   1.093 N/mm2, so the bent-up bars take nothing (v_Ed - v_Rd,s < 0): no "vopg".
TEST_F(KpRapportBetonTest, DeKoppenVanEenVloer)
{
    for (int soort : {1, 4}) {
        for (int schakelaar : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "element " << soort << " schakelaar " << schakelaar);
            HandGeval();
            ruzer1::BetonGeg g = ruzer1test::TestBetonGeg();
            g.elementType = soort;
            g.dwkWapeningType = schakelaar;
            g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(g)};
            ruzer1::BetonResultaten_Wis();
            const std::string t = Hoofdstuk(BetonUitvoerSelectie::Alles());
            const char* kopBeugels = schakelaar ? " Nr Vanaf    Tot          Lengte     VEd  A sw Opm."
                                                : " Nr Vanaf    Tot          Lengte     VEd  Aopg Opm.";
            const char* kopSpanning = schakelaar ? " Nr Vanaf    Tot      theta     VEd    vEd    vRd vRd,max  v sw Opm."
                                                 : " Nr Vanaf    Tot      theta     VEd    vEd    vRd vRd,max  vopg Opm.";
            EXPECT_NE(t.find(kopBeugels), std::string::npos) << t;
            EXPECT_NE(t.find(kopSpanning), std::string::npos) << t;
            // no stirrups: neither the beam's stirrup heads nor a stirrup text
            EXPECT_EQ(t.find("Beugels         Lengte"), std::string::npos) << t;
            EXPECT_EQ(t.find("\xC3\x98" "8-300"), std::string::npos) << t;
            std::istringstream in(t);
            std::string regel;
            int beugelRijen = 0, spanningRijen = 0;
            while (std::getline(in, regel)) {
                int nr = 0;
                char van[16] = {}, tot[16] = {};
                double a = 0, b = 0, c = 0, e = 0, f = 0, h = 0;
                const int n = std::sscanf(regel.c_str(), "%d %15s %15s %lf %lf %lf %lf %lf %lf", &nr, van, tot, &a, &b,
                                          &c, &e, &f, &h);
                if (nr != 1 || std::string(van) != "S1+0" || std::string(tot) != "S3+0")
                    continue;
                if (a == 14000.0) {  // the shear row: length, V_Ed and A sw
                    ++beugelRijen;
                    EXPECT_NEAR(b, 174.92, 0.05) << regel;
                    EXPECT_EQ(n, schakelaar ? 6 : 5) << regel;
                    if (schakelaar)
                        EXPECT_NEAR(c, 324, 0.6) << regel;
                } else if (std::fabs(a - 21.8) < 0.05) {  // the stresses: theta, V_Ed, v_Ed, v_Rd, v_Rd,max, v sw
                    ++spanningRijen;
                    EXPECT_NEAR(b, 174.92, 0.05) << regel;
                    EXPECT_NEAR(c, 1.056, 0.006) << regel;
                    EXPECT_NEAR(e, 0.545, 0.006) << regel;
                    EXPECT_NEAR(f, 3.277, 0.006) << regel;
                    EXPECT_EQ(n, schakelaar ? 9 : 8) << regel;
                    if (schakelaar)
                        EXPECT_NEAR(h, 1.093, 0.006) << regel;
                }
            }
            EXPECT_EQ(beugelRijen, 1) << t;
            EXPECT_EQ(spanningRijen, 1) << t;
            g_Model.VrijAlles();
        }
    }
}

// Every line of the concrete chapter stays inside the page (80 characters a line here): the day's beam (two spans
// of 7 m, 300 x 600, q = 40 kN/m, covers 35, bars of 12) needs 11 bars of 12 over the middle support that do not fit
// two layers of five, so that item fails with remark 143. Its row "!!! Geen wapening mogelijk !!! 143" took 82
// characters (48 before the reason); the number now goes on the next line under "Opm.", and the remark texts of
// 100 and more characters are broken at spaces under the text after their number.
TEST_F(KpRapportBetonTest, ElkeRegelBlijftBinnenDePagina)
{
    ruzer1test::BouwBetonBalken(g_Model, 1, 2, 7.0, 40.0);
    ruzer1::BetonGeg b = ruzer1test::TestBetonGeg();
    b.rekenType = 1;
    b.beugelAfstanden = "300;250;200;150;125;100;75;50";
    for (int z : {0, 1}) {
        b.Zijde(z).wapening = "2x12";
        b.Zijde(z).dekking = 35;
        b.Zijde(z).hoofdDiameter = 12;
    }
    g_Model.proj.wapDoorsneden = {ruzer1::BetonGeg_NaarOpslag(b)};
    ruzer1::BetonResultaten_Wis();
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpRapportPaginaInstellingen(TestInstellingen()));
    Uitvoer_BetonHoofdstuk(&ctx, g_Model, Met({kBetonHoofdwapening, kBetonDwarskracht, kBetonVerloop}));
    kpg_EndPrintJob(&ctx);
    const KpgDocument& doc = *ctx.doc;
    const std::string t = kpg_TekstUitvoer(doc);
    ASSERT_EQ(doc.inst.tekensPerRegel, 80);
    auto tekens = [](const std::string& s) {
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    for (const KpgPagina& p : doc.paginas)
        for (const KpgTekstRun& r : p.runs)
            EXPECT_LE(r.kolom + tekens(r.tekst), 80) << r.tekst;
    // the failed row, and its remark under the remark column on the next line
    const size_t rij = t.find("!!! Geen wapening mogelijk !!!");
    ASSERT_NE(rij, std::string::npos) << t;
    const size_t begin = t.rfind('\n', rij) + 1;
    const size_t volgende = t.find('\n', rij) + 1;
    const std::string regel = t.substr(volgende, t.find('\n', volgende) - volgende);
    const std::string kop = t.substr(t.find(" Nr Vanaf"), 80);
    EXPECT_EQ(regel.find("143"), kop.find("Opm.")) << t.substr(begin, 300);
    EXPECT_NE(t.find("[143] De staven voor de benodigde wapening (1166 mm2) passen niet in twee lagen\r\n"
                     "      in de breedte van de doorsnede.\r\n"),
              std::string::npos)
        << t;
}

// Two beams of 4 m in one line joined rigidly over the middle support (q = 30 kN/m, 60 kNm at the joint): in the
// course of the main reinforcement the bars that reach the joint run on past the beam end into the other beam,
// marked ">" with the length beyond the end at least and a line under the table; the outer ends are simple
// supports and show no ">". By hand the bottom bars (good bond) run on by l_b,min = max(0.3 x 714.8, 10 x 20,
// 100) = 214 mm, the top bars (poor bond) by at least 306 mm (f_bd 3.0413 / 2.1289, l_b,rqd = 5 x 434.78 / f_bd).
TEST_F(KpRapportBetonTest, StavenDieDoorlopenInDeAansluitendeBalk)
{
    ruzer1test::BouwBetonLijn(g_Model, 2, 4.0, 30.0);
    ASSERT_TRUE(KpBetonZorgVoorResultaten(g_Model));
    const std::string t = Hoofdstuk(Met({kBetonVerloop}));
    EXPECT_NE(t.find("> loopt voorbij het balkeinde door in het aansluitende element"), std::string::npos) << t;
    std::istringstream in(t);
    std::string regel;
    int balk = 0;
    int doorBoven[2] = {0, 0}, doorOnder[2] = {0, 0};
    while (std::getline(in, regel)) {
        if (regel.find("Balk 1") != std::string::npos) balk = 0;
        if (regel.find("Balk 2") != std::string::npos) balk = 1;
        const bool boven = regel.find(" Boven ") != std::string::npos, onder = regel.find(" Onder ") != std::string::npos;
        if (!boven && !onder) continue;
        std::istringstream woorden(regel);
        std::vector<std::string> w{std::istream_iterator<std::string>(woorden), std::istream_iterator<std::string>()};
        ASSERT_GE(w.size(), 2u) << regel;
        // the joint is the end of beam 1 and the start of beam 2; the other end never runs on
        const std::string& joint = w[w.size() - (balk == 0 ? 1 : 2)];
        const std::string& buiten = w[w.size() - (balk == 0 ? 2 : 1)];
        EXPECT_EQ(buiten.find('>'), std::string::npos) << regel;
        if (joint.back() != '>') continue;
        const double lengte = std::stod(joint);
        if (boven) {
            ++doorBoven[balk];
            EXPECT_GE(lengte, 306.0) << regel;
        } else {
            ++doorOnder[balk];
            EXPECT_NEAR(lengte, 214.0, 0.5) << regel;
        }
    }
    for (int b = 0; b < 2; ++b)
        EXPECT_TRUE(doorBoven[b] > 0 && doorOnder[b] > 0) << b << "\n" << t;
}
