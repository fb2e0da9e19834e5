// The steel chapter of the report: its small rules as tables of cases, and the bundled steel beam (IPE 300,
// S235, 6 m, 10 kN/m on the top flange) through the report job, the XML records and the XML file.
#include "KpRapportVoorbeeld.h"

#include "KpBalkVelden.h"
#include "KpRapportStaal.h"
#include "KpXmlProject.h"
#include "StaalRecords.h"
#include "StaalToetsRun.h"
#include "dazar.h"
#include "dazar_fig.h"
#include "kplib_folders.h"
#include "kplib_texts.h"
#include "kpprf.h"
#include "kpstl.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// ---- small rules ----------------------------------------------------------------------------------------------

TEST(StaalRapportRegels, KiesWaardeCombinesAndDropsTinyResults)
{
    struct Geval {
        int drempel, soort;
        double nieuw, lopend;
        int regel;
        float tol3;
        double verwacht;
    };
    const Geval gevallen[] = {
        {-1, 0, -5, 4, 0, 0, -5},      // the larger magnitude
        {-1, 0, 4, -4, 0, 0, -4},      // a tie keeps the running value
        {-1, 0, -3, -7, 2, 0, -7},     // both negative: the smaller
        {-1, 0, -3, 2, 2, 0, 2},       // otherwise the larger
        {-1, 0, 3, 7, -2, 0, 7},       // both positive: the larger
        {-1, 0, 3, -7, -2, 0, -7},     // otherwise the smaller
        {-1, 0, -1, -7, -2, 0, -7},
        {-1, 0, 3, 7, 9, 0, 0},        // unknown rule
        {1, 0, 0.004, 0, 1, 10000, 0}, // below tol3 / 1e6 and 0.005
        {1, 0, 0.02, 0, 1, 10000, 0.02},
        {4, 1, 0.3, 0, 1, 500, 0},     // limit 0.5
        {4, 2, -0.3, 0.2, -2, 500, 0},
        {4, 1, 0.5, 0, 1, 500, 0.5},
        {4, 3, 0.3, 0, 1, 500, 0.3},   // other kinds keep it
    };
    for (const Geval& g : gevallen)
        EXPECT_DOUBLE_EQ(StaalToets_KiesWaarde(g.drempel, g.soort, g.nieuw, g.lopend, g.regel, 0, 0, g.tol3), g.verwacht)
            << g.nieuw << " " << g.lopend << " rule " << g.regel;
    EXPECT_DOUBLE_EQ(StaalToets_KiesWaarde(-1, 0, 1e40, 0, 0, 0, 0, 0), 1e31);
}

TEST(StaalRapportRegels, RotationTurnsByMinusTheAngle)
{
    double x = 1, y = 0;
    RoteerVector(90, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
    x = 1, y = 0;
    RoteerVectorTerug(90, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
}

TEST(StaalRapportRegels, ValueFormatsStressesHighlightsAndSigns)
{
    struct Geval {
        double waarde;
        const char* formaat;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {999.5, "%7.2f", " 999.50"},
        {45.0, "%8.1f", "    45.0"},
        {99999999.0, "%8.1f", "99999999.0"},  // just below 10^8
        {1e8, "%8.1f", "1e+08"},              // from 10^8 on "%g"
        {-3e9, "%8.1f", "-3e+09"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(UitvoerStaal_FormatWaarde(12, g.formaat, g.waarde), g.verwacht);
    EXPECT_TRUE(UitvoerStaal_IsOverschreden(1.005f));
    EXPECT_FALSE(UitvoerStaal_IsOverschreden(1.004f));
    EXPECT_DOUBLE_EQ(UitvoerStaal_Spanning(50.0f, 235.0), 9999.0);
    EXPECT_NEAR(UitvoerStaal_Spanning(0.5f, 235.0), 117.5, 1e-9);
    EXPECT_EQ(UitvoerStaal_ToelaatbaarTeken(4), "-");
    EXPECT_EQ(UitvoerStaal_ToelaatbaarTeken(5), "-");
    EXPECT_EQ(UitvoerStaal_ToelaatbaarTeken(2), "\xC2\xB1");
    EXPECT_EQ(UitvoerStaal_FactorTekst(2.0f), "2*");
    EXPECT_EQ(UitvoerStaal_FactorTekst(1.0f), "  ");
    EXPECT_EQ(UitvoerStaal_StaafTekst(3, 3), "3");
    EXPECT_EQ(UitvoerStaal_StaafTekst(3, 5), "3-5");
}

TEST(StaalRapportRegels, PointsOfTheForcesTable)
{
    const std::pair<int32_t, bool> gevallen[] = {
        {0, false}, {0x400, false}, {0x800, false}, {0x400 | 0x10000, true}, {0x20000, true}, {1, true}, {0x4000, true},
    };
    for (const auto& [vlaggen, verwacht] : gevallen)
        EXPECT_EQ(UitvoerStaal_IsPuntAfdrukbaar(vlaggen), verwacht) << vlaggen;
}

TEST(StaalRapportRegels, RowsSortByPlaceAlongTheElement)
{
    // whole-element checks first, then by position, also beyond 100 m
    const std::string heel = UitvoerStaal_SorteerSleutel(0, 3000, "EN", "6.3.2", "(6.54)");
    const std::string a = UitvoerStaal_SorteerSleutel(3, 5000, "EN", "6.2.5", "(6.12)");
    const std::string b = UitvoerStaal_SorteerSleutel(4, 12000, "EN", "6.2.5", "(6.12)");
    const std::string c = UitvoerStaal_SorteerSleutel(5, 100000, "EN", "6.2.5", "(6.12)");
    const std::string d = UitvoerStaal_SorteerSleutel(5, 100000, "EN", "6.2.6", "(6.17)");
    EXPECT_LT(heel, a);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
}

class StaalRapportTeksten : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError(); }
    KpTaalBinding taal_;
};

TEST_F(StaalRapportTeksten, RemarksWrapAtSeventyThreeColumns)
{
    const std::string w73(73, 'x');
    EXPECT_EQ(UitvoerStaal_OpmerkingRegels(w73), std::vector<std::string>{w73});
    EXPECT_TRUE(UitvoerStaal_OpmerkingRegels("").empty());
    // 74 characters: the break at the last blank within 67 characters after the first six
    const std::string w74 = "[ 12] " + std::string(40, 'a') + " " + std::string(27, 'b');
    ASSERT_EQ(w74.size(), 74u);
    const std::vector<std::string> r = UitvoerStaal_OpmerkingRegels(w74);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "[ 12] " + std::string(40, 'a'));
    EXPECT_EQ(r[1], "      " + std::string(27, 'b'));
    // no line longer than 73; a text that does not fit six lines ends in "..."
    std::string lang = "[ 99]";
    for (int i = 0; i < 120; ++i)
        lang += " woord";
    const std::vector<std::string> z = UitvoerStaal_OpmerkingRegels(lang);
    ASSERT_EQ(z.size(), 6u);
    for (const std::string& l : z)
        EXPECT_LE(l.size(), 73u) << l;
    EXPECT_EQ(z.back().substr(70), "...");
    // a word longer than a line is cut, nothing of it lost
    const std::string woord = "[  1] " + std::string(100, 'q');
    const std::vector<std::string> q = UitvoerStaal_OpmerkingRegels(woord);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].size() + q[1].size() - 6, woord.size());
}

TEST_F(StaalRapportTeksten, MessageTextsFillTheTemplate)
{
    EXPECT_EQ(UitvoerStaal_MeldingTekst(-2, 1, "3-5", 12.5f, 0, 0, true, "[  6] f_y %.1f te klein."),
              "[  6] f_y 12.5 te klein. (Staaf: 3-5)");
    // a template without a conversion never gets the bar
    EXPECT_EQ(UitvoerStaal_MeldingTekst(-3, 1, "3-5", 1.2f, 0, 0, true, "[ 52] Kipstabiliteit voldoet niet."),
              "[ 52] Kipstabiliteit voldoet niet.");
    EXPECT_EQ(UitvoerStaal_MeldingTekst(-3, 0, "", 0, 0, 0, false, "[  2] 100%% a %d"), "[  2] 100%% a %d");
    EXPECT_EQ(UitvoerStaal_MeldingTekst(0, 1, "", 1, 0, 0, false, "[  6] %.1f"), "");  // not a message kind
    EXPECT_EQ(UitvoerStaal_MeldingTekst(-2, 4, "", 1, 0, 0, false, "[  6] %.1f"), "");  // no such value count
}

TEST_F(StaalRapportTeksten, RemarkFilterAndNumbers)
{
    // one code of each severity band, as the library grades them
    int zwaar = 0, licht = 0, stil = 0;
    for (int c = 1; c <= 176; ++c) {
        const int e = KPSTL_Bepaal_Ernst_Melding(c);
        if (e >= 6 && !zwaar)
            zwaar = c;
        else if (e >= 2 && e <= 5 && !licht)
            licht = c;
        else if (e == 1 && !stil)
            stil = c;
    }
    ASSERT_TRUE(zwaar && licht);
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    struct Geval {
        int kind, level, alles, code;
        bool streng, verwacht;
    };
    const Geval gevallen[] = {
        {1, 0, 0, zwaar, false, true}, {1, 0, 0, licht, false, false}, {1, 1, 0, licht, false, true},
        {1, 2, 0, licht, false, true}, {2, 0, 0, licht, false, false}, {2, 0, 1, licht, false, true},
        {2, 0, 0, zwaar, false, true}, {1, 0, 0, licht, true, true},
    };
    for (const Geval& g : gevallen) {
        s.kind = static_cast<int16_t>(g.kind), s.remarkLevel = static_cast<int16_t>(g.level);
        s.tabRemarksAll = static_cast<int16_t>(g.alles);
        EXPECT_EQ(UitvoerStaal_IsMeldingGeselecteerd(s, g.streng, g.code), g.verwacht) << g.code << " kind " << g.kind;
    }
    if (stil) {
        s.kind = 1, s.remarkLevel = 2;
        EXPECT_TRUE(UitvoerStaal_IsMeldingGeselecteerd(s, false, stil));
        EXPECT_FALSE(UitvoerStaal_IsMeldingGeselecteerd(s, true, stil));
    }
    // the numbers of the unity list
    StaalUitvoerSelectie t;
    StaalUitvoerSelectie_Init(t, 2);
    std::vector<int> verzameld;
    EXPECT_EQ(UitvoerStaal_OpmerkingNummers({3, 177, 12}, t, &verzameld), "3,?177,12");
    EXPECT_EQ(verzameld, (std::vector<int>{3, 12}));
    t.tabRemarksAll = 0;  // only severity 6 and up: a first message left out leaves its comma
    const std::string n = UitvoerStaal_OpmerkingNummers({licht, zwaar}, t, nullptr);
    EXPECT_EQ(n, "," + std::to_string(zwaar));
    EXPECT_EQ(UitvoerStaal_OpmerkingNummers({zwaar, 0, licht}, t, nullptr), std::to_string(zwaar));
}

TEST(StaalRapportSelectie, InitSetsTheDefaultsAndKeepsTheKind)
{
    StaalUitvoerSelectie s;
    s.allPoints = 1;
    s.fire = 2;
    StaalUitvoerSelectie_Init(s, 1);
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.combinationMode, 0);
    EXPECT_EQ(s.allPoints, 0);
    EXPECT_EQ(s.fire, 0);
    for (int16_t v : {s.general, s.materials, s.profiles, s.forces, s.buckling, s.ltb, s.torsion, s.verification,
                      s.displacements, s.remarkLevel, s.overviewSelection})
        EXPECT_EQ(v, 2);
    for (int16_t v : {s.tabGeneral, s.tabProfiles, s.tabStresses, s.tabDeflection, s.tabHorizontal, s.tabRemarksAll,
                      s.tabBuckling, s.tabLtb})
        EXPECT_EQ(v, 1);
    EXPECT_EQ(s.glossary, 0);
    EXPECT_EQ(GetStaalUitvoerSelectie().kind, 2);
    EXPECT_EQ(GetStaalUitvoerSelectie().combinationMode, 2);
}

TEST_F(StaalRapportTeksten, CaseHeadingAndPrintModeTen)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 2);
    kpg_Printf(&ctx, "%s", "eerste regel");
    UitvoerStaal_CombinatieKop(&ctx, s, -3);  // tabular: no page skip, no heading
    EXPECT_EQ(ctx.doc->paginas.size(), 1u);
    EXPECT_TRUE(ctx.doc->inhoud.empty());
    s.kind = 1;
    UitvoerStaal_CombinatieKop(&ctx, s, -3);
    ASSERT_EQ(ctx.doc->inhoud.size(), 1u);
    EXPECT_EQ(ctx.doc->inhoud[0].titel, "STAAL - BC 3");
    EXPECT_EQ(ctx.doc->inhoud[0].code, 20500);
    kpg_Printf(&ctx, "%s", "volgende pagina");
    EXPECT_EQ(ctx.doc->paginas.size(), 2u);
    UitvoerStaal_CombinatieKop(&ctx, s, 4);
    EXPECT_EQ(ctx.doc->inhoud.back().titel, "STAAL - BG 4");
    // mode 10 prints nothing
    tagTHDC x;
    x.iOutputMode = kKpgXmlModus;
    kpg_InitPrintJob(&x, KpgInstellingen{});
    kpg_Printf(&x, "%s", "niets");
    kpg_PrintSkipLine(&x, 3);
    const int32_t blok[2] = {10, 0};
    kpg_PrintVrij(&x, blok, 2, 0.0f, nullptr, nullptr, 1);
    EXPECT_TRUE(x.doc->paginas.empty());
    EXPECT_STREQ(XmlLoadCombinationType(1), "Fundamental");
    EXPECT_STREQ(XmlLoadCombinationType(2), "Characteristic");
    EXPECT_STREQ(XmlLoadCombinationType(4), "Unknown");
}

// ---- the verification table on a record of our own -------------------------------------------------------------

// An element of 6000 mm, one bar of one profile (f_y,d 235), points at 0.5 mm (begin), 3000 mm and 6000 mm (end).
KpstlWerkRecord Element()
{
    KpstlWerkRecord w;
    w.ig.eersteStaaf = w.ig.laatsteStaaf = 7;
    w.ig.belastingGeval = -3, w.ig.situatie = 1, w.ig.combinatieType = 1;
    w.ig.lengte = 6000;
    w.kr.systeemLengte = {6000, 6000};
    KpstlSg bar;
    bar.profiel = 1, bar.materiaal = 1, bar.lengte = 6000;
    w.ig.staven = {bar};
    KpstlPg p;
    p.naam = "IPE 300";
    p.type = 1;
    w.pg = {p};
    w.mg = {KpstlMg{}};
    const std::pair<float, int32_t> punten[] = {{0.5f, PUNT_BEGIN}, {3000, PUNT_KWART}, {6000, PUNT_EIND}};
    for (const auto& [pos, vlag] : punten) {
        KpstlDg d;
        d.positie = pos, d.vlaggen = vlag | PUNT_RAPPORT, d.staaf = 1, d.klasse = 1, d.fy = 235;
        w.ig.punten.push_back(d);
    }
    w.ig.aantalPunten = 3;
    w.kr.krachten.resize(3);
    return w;
}
KpstlUc Toets(int punt, float pos, STL_LIT_ART art, STL_LIT_FRM frm, float unity)
{
    KpstlUc u;
    u.punt = static_cast<int16_t>(punt), u.positie = pos, u.norm = NORM_TXT_EN3_P11, u.artikel = art, u.formule = frm;
    u.unity = unity;
    return u;
}

TEST_F(StaalRapportTeksten, VerificationRowsPlacesHighlightsAndStress)
{
    KpstlWerkRecord w = Element();
    w.uc = {Toets(3, 6000, ART_EN3_P11_6_2_5, FRM_6_12, 50.0f),   // stress above 9999
            Toets(2, 3000, ART_EN3_P11_6_2_5, FRM_6_12, 1.005f),  // highlighted
            Toets(2, 3000, ART_EN3_P11_6_2_6, FRM_6_17, 1.004f),  // not
            Toets(1, 0.5f, ART_EN3_P11_6_2_5, FRM_6_12, 0.4f),
            Toets(0, 0, ART_EN3_P11_6_3_2, FRM_6_2, 0.62f),
            Toets(1, 0.5f, ART_EN3_P11_6_2_6, FRM_6_17, 0.005f)};  // 0.01 or less: no row
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    StaalRapportElement el;
    UitvoerStaal_DetailElement(&ctx, w, el, s);
    const std::string t = kpg_TekstUitvoer(*ctx.doc);
    // the rows in the order of their places: the whole element, begin, 3.000, end
    const size_t staaf = t.find("Staaf"), begin = t.find("Begin"), midden = t.find("  3.000"), eind = t.find("Einde");
    ASSERT_NE(staaf, std::string::npos) << t;
    ASSERT_NE(begin, std::string::npos) << t;
    ASSERT_NE(midden, std::string::npos) << t;
    ASSERT_NE(eind, std::string::npos) << t;
    EXPECT_LT(staaf, begin);
    EXPECT_LT(begin, midden);
    EXPECT_LT(midden, eind);
    EXPECT_NE(t.find("9999"), std::string::npos) << t;
    EXPECT_NE(t.find("0.400   94"), std::string::npos) << t;  // 0.4 x 235
    EXPECT_EQ(t.find("0.005"), std::string::npos) << t;
    // the place of a point is printed once, its class line with it
    EXPECT_EQ(t.find("  3.000", midden + 1), std::string::npos) << t;
    EXPECT_NE(t.find("Doorsnedeklasse 1"), std::string::npos) << t;
    // the row above 1.004999 carries the highlight, the one of 1.004 does not
    bool hoog = false, laag = false;
    for (const KpgPagina& p : ctx.doc->paginas)
        for (const KpgTekstRun& r : p.runs) {
            hoog |= r.attribuut == 'C' && r.tekst.find("1.005") != std::string::npos;
            laag |= r.attribuut == 'C' && r.tekst.find("1.004") != std::string::npos;
        }
    EXPECT_TRUE(hoog) << t;
    EXPECT_FALSE(laag) << t;
    // in XML mode the same rows are Verification records; a whole-element check has no place
    tagTHDC x;
    x.iOutputMode = kKpgXmlModus;
    x.xml = std::make_shared<KpgXmlArchief>();
    kpg_InitPrintJob(&x, KpgInstellingen{});
    el.element = 2;
    UitvoerStaal_DetailElement(&x, w, el, s);
    UitvoerStaal_DetailElement(&x, w, el, s);  // a second combination continues the list
    const KpgXmlArchief::Lijst* l = x.xml->Vind("ResistanceStabilityVerifications");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->records.size(), 10u);
    std::map<std::string, std::string> eerste(l->records[0].velden.begin(), l->records[0].velden.end());
    EXPECT_EQ(eerste["VerificationType"], "Stability");
    EXPECT_EQ(eerste.count("LocalXPosition"), 0u);
    EXPECT_EQ(eerste["LoadCombinationID"], "3");
    EXPECT_EQ(eerste["LoadCombinationType"], "Fundamental");
    EXPECT_EQ(eerste["SteelElementID"], "3");
    EXPECT_EQ(eerste["BarID"], "7");
    std::map<std::string, std::string> tweede(l->records[1].velden.begin(), l->records[1].velden.end());
    EXPECT_EQ(tweede["VerificationType"], "Resistance");
    EXPECT_EQ(tweede["LocalXPosition"], "0.001");
    EXPECT_EQ(l->records[1].velden.front().first, "VerificationType");
    EXPECT_EQ(l->records[1].velden.back().first, "UC_Value");
    EXPECT_TRUE(x.doc->paginas.empty());
}

TEST_F(StaalRapportTeksten, AnElementThatCouldNotBeCheckedPrintsItsHeadingAndRemarks)
{
    KpstlWerkRecord w = Element();
    KPSTL_Next_Warning(&w.uc, 0, 0, 0, 0, 0, 0, 57);
    ASSERT_FALSE(KPSTL_IsBerekeningOk(w.uc));
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    StaalRapportElement el;
    el.balkLabel = "Balk 4";
    el.veld = 2;
    UitvoerStaal_Element(&ctx, w, el, s);
    const std::string t = kpg_TekstUitvoer(*ctx.doc);
    EXPECT_NE(t.find("Balk 4 - Veld 2"), std::string::npos) << t;
    EXPECT_NE(t.find("Staalcontrole is niet mogelijk voor profiel IPE 300."), std::string::npos) << t;
    EXPECT_NE(t.find("Opmerkingen:"), std::string::npos) << t;
    EXPECT_NE(t.find("[ 57]"), std::string::npos) << t;
    EXPECT_EQ(t.find("KRACHTEN"), std::string::npos) << t;
    EXPECT_EQ(t.find("TOETSING STABILITEIT"), std::string::npos) << t;
    // the torsion switch follows buckling, on the caller's selection only through its own copy
    EXPECT_EQ(s.torsion, s.buckling);
}

// ---- the deflection section and its records -------------------------------------------------------------------

KpstlDrb Doorbuiging(float L, float w, float limiet, bool uitkraging)
{
    KpstlDrb d;
    d.L = L;
    d.elementType = 2;
    d.uitkragingEind = uitkraging ? 1 : 0;
    d.combCode = d.combCodeWmax = 0;
    d.combCodeWbij = 1;
    d.isWmax = 1;
    d.F.referentie = limiet;
    d.F.waarden[0] = w;
    d.B.nvt = 1;
    d.ident1 = {-2, 1, 2};
    d.blokken[0].w = {0, -w, -w, 0};
    return d;
}

TEST_F(StaalRapportTeksten, DeflectionBlockPrintsTheLimitAndTheCriterion)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    StaalRapportElement el;
    el.balkLabel = "Balk 1";
    el.veld = 1;
    const KpstlDrb d = Doorbuiging(3000, 12.0f, 0.004f, true);
    const KpstlDrb kopie = d;
    UitvoerStaal_Verplaatsingen(&ctx, d, d, el, 1);
    const std::string t = kpg_TekstUitvoer(*ctx.doc);
    EXPECT_NE(t.find("TOETSING DOORBUIGING"), std::string::npos) << t;
    EXPECT_NE(t.find("Balk 1 - Veld 1 BC:  2 Sit:1"), std::string::npos) << t;
    EXPECT_NE(t.find("2*0.00400*l"), std::string::npos) << t;
    EXPECT_NE(t.find("Maatgevend: scheefstand"), std::string::npos) << t;
    // allowed: 3000 x 2 x 0.004 = 24 mm
    EXPECT_NE(t.find("\xC2\xB1" "24.0"), std::string::npos) << t;
    EXPECT_NE(t.find("Overstek begin: Nee einde:  Ja"), std::string::npos) << t;
    // the record printed from is not changed
    EXPECT_EQ(d.ident1, kopie.ident1);
    // a span: "doorbuiging" and no factor
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    const KpstlDrb s = Doorbuiging(6000, 9.62f, 0.004f, false);
    UitvoerStaal_Verplaatsingen(&c2, s, s, el, 1);
    const std::string t2 = kpg_TekstUitvoer(*c2.doc);
    EXPECT_NE(t2.find("  0.00400*l"), std::string::npos) << t2;
    EXPECT_NE(t2.find("Maatgevend: doorbuiging"), std::string::npos) << t2;
    EXPECT_NE(t2.find("ueind   9.6"), std::string::npos) << t2;
    // a combination that is neither the final nor the additional check type prints nothing
    tagTHDC c3;
    kpg_InitPrintJob(&c3, KpgInstellingen{});
    KpstlDrb n = s;
    n.combCode = 3;
    UitvoerStaal_Verplaatsingen(&c3, n, n, el, 1);
    EXPECT_EQ(kpg_TekstUitvoer(*c3.doc).find("TOETSING"), std::string::npos);
}

TEST_F(StaalRapportTeksten, DeflectionRecordsInModeTen)
{
    struct Geval {
        float L, w, limiet;
        bool uitkraging;
        const char* criterium;
        float uc;
    };
    const Geval gevallen[] = {
        {6250, -12.5f, 0.004f, false, "Deflection", 0.5f},  // 12.5 against 25 mm
        {3000, 12.0f, 0.004f, true, "Skew", 0.5f},           // 12 against 2 x 3000 x 0.004
        {6000, 10.0f, 0.0f, false, "Deflection", -1.0f},     // no limit: no unity (no UC_Value field)
    };
    for (const Geval& g : gevallen) {
        tagTHDC ctx;
        ctx.iOutputMode = kKpgXmlModus;
        ctx.xml = std::make_shared<KpgXmlArchief>();
        kpg_InitPrintJob(&ctx, KpgInstellingen{});
        StaalRapportElement el;
        el.element = 4;
        el.balkLabel = "Balk 2";
        el.veld = 3;
        const KpstlDrb d = Doorbuiging(g.L, g.w, g.limiet, g.uitkraging);
        UitvoerStaal_Verplaatsingen(&ctx, d, d, el, 1);
        EXPECT_TRUE(ctx.doc->paginas.empty());
        const KpgXmlArchief::Lijst* l = ctx.xml->Vind("DisplacementsVerifications");
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->records.size(), 1u);
        std::map<std::string, std::string> v(l->records[0].velden.begin(), l->records[0].velden.end());
        EXPECT_EQ(v["VerificationType"], "Vertical displacements");
        EXPECT_EQ(v["LoadCombinationID"], "2");
        EXPECT_EQ(v["LoadCombinationType"], "Characteristic");
        EXPECT_EQ(v["SteelElementID"], "5");
        EXPECT_EQ(v["BarID"], "Balk 2 - Veld 3");
        EXPECT_EQ(v["DisplacementsVerified"], "w_max");
        EXPECT_EQ(v["DecisiveCriterium"], g.criterium);
        EXPECT_NEAR(std::stod(v["DisplacementValue"]), g.w, 1e-4);
        if (g.uc < 0)
            EXPECT_EQ(v.count("UC_Value"), 0u);
        else
            EXPECT_NEAR(std::stod(v["UC_Value"]), g.uc, 1e-5);
    }
}

TEST_F(StaalRapportTeksten, LackOfMemoryStopsTheRecords)
{
    tagTHDC ctx;
    ctx.iOutputMode = kKpgXmlModus;
    ctx.xml = std::make_shared<KpgXmlArchief>();
    ctx.xml->geheugen = [](size_t) { return false; };
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    StaalRapportElement el;
    el.balkLabel = "Balk 1";
    const KpstlDrb d = Doorbuiging(6000, 10.0f, 0.004f, false);
    UitvoerStaal_Verplaatsingen(&ctx, d, d, el, 1);
    EXPECT_TRUE(ctx.fout);
    EXPECT_TRUE(UitvIsAfgebroken(&ctx));
    const KpgXmlArchief::Lijst* l = ctx.xml->Vind("DisplacementsVerifications");
    EXPECT_TRUE(l == nullptr || l->records.empty());
}

// ---- the steel beam through the report ------------------------------------------------------------------------

class StaalRapportProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        KpRapportZetInstellingenLezer([] { return TestInstellingen(); });
        bewaard_ = GetStaalUitvoerSelectie();
    }
    void TearDown() override
    {
        GetStaalUitvoerSelectie() = bewaard_;
        KpRapportZetInstellingenLezer({});
    }
    static void Laad(double last = 10)
    {
        std::ifstream in(KP_STAAL_SAMPLE);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string xml = ss.str();
        if (last != 10) {
            const std::string van = "LoadStart=\"-10\" LoadEnd=\"-10\"";
            const auto k = xml.find(van);
            ASSERT_NE(k, std::string::npos);
            const std::string q = std::to_string(static_cast<int>(-last));
            xml.replace(k, van.size(), "LoadStart=\"" + q + "\" LoadEnd=\"" + q + "\"");
        }
        KpInstalleerBalkGeometrie();
        // read as the unattended run reads it: the profile library opens with the steel check
        KPPRF_Closedb();
        ASSERT_TRUE(LaadProjectXmlTekst(xml, nullptr));
    }
    static KpRapportSelectie AlleenStaal()
    {
        KpRapportSelectie s;
        s.belastingGevallen = s.combinaties = s.materialen = s.doorsneden = s.meldingen = s.normen = false;
        return s;
    }
    static KpRapportUitslag Rapport(int soort, const std::string& naam, KpRapportVoortgang* v = nullptr)
    {
        KpRapportOpdracht o;
        o.soort = soort;
        o.bestand = (fs::path(VR_GetWerkDir()) / naam).string();
        o.selectie = AlleenStaal();
        return UitvAfdrukken(o, v);
    }
    // The row of a check: its unity after the formula.
    static double Unity(const std::string& t, const std::string& artikel, const std::string& formule)
    {
        const std::regex r(std::regex_replace(artikel, std::regex("\\."), "\\.") + " +" +
                           std::regex_replace(formule, std::regex("[()]"), "\\$&") + "[^\\n]*?= *([0-9.]+)|" +
                           std::regex_replace(artikel, std::regex("\\."), "\\.") + " +" +
                           std::regex_replace(formule, std::regex("[()]"), "\\$&") + " +([0-9.]+)");
        std::smatch m;
        if (!std::regex_search(t, m, r))
            return -1;
        return std::stod(m[1].matched ? m[1].str() : m[2].str());
    }
    KpTaalBinding taal_;
    StaalUitvoerSelectie bewaard_;
};

TEST_F(StaalRapportProject, DetailedReportOfTheSampleBeam)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    const KpRapportUitslag u = Rapport(kRapportTekst, "staal.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    EXPECT_TRUE(u.opmerking.empty()) << u.opmerking;
    const std::string t = kpg_TekstUitvoer(u.document);
    EXPECT_NE(t.find("L-systeem [m]:  6.000 BC:  1 Sit:1"), std::string::npos) << t;
    EXPECT_TRUE(std::regex_search(t, std::regex("Balk 1:[^\\n]* - Veld 1"))) << t;
    // design forces: 10 x 6^2 / 8 = 45 kNm at mid-span, 10 x 6 / 2 = 30 kN at the ends
    ASSERT_NE(t.find("KRACHTEN"), std::string::npos) << t;
    bool mOk = false, vOk = false;
    const std::regex rij("(Begin|Einde|My-max|Midden) *:([^\\r\\n]*)");
    for (std::sregex_iterator i(t.begin(), t.end(), rij), e; i != e; ++i) {
        std::istringstream in((*i)[2].str());
        std::vector<double> v;
        for (double x; in >> x;)
            v.push_back(x);
        // columns N, My, Vz
        ASSERT_EQ(v.size(), 3u) << (*i)[0];
        if ((*i)[1] == "My-max" || (*i)[1] == "Midden")
            mOk |= std::fabs(std::fabs(v[1]) - 45.0) < 0.1;
        else
            vOk |= std::fabs(std::fabs(v[2]) - 30.0) < 0.1;
    }
    EXPECT_TRUE(mOk) << t;
    EXPECT_TRUE(vOk) << t;
    ASSERT_NE(t.find("TOETSING STABILITEIT/STERKTE"), std::string::npos) << t;
    // bending 45 / (628.4e3 x 235) = 0.305, shear 30 / (2567 x 235 / sqrt 3) = 0.086, lateral-torsional about 0.62
    EXPECT_NEAR(Unity(t, "6.2.5", "(6.12)"), 0.305, 0.002) << t;
    EXPECT_NEAR(Unity(t, "6.2.6", "(6.17)"), 0.086, 0.002) << t;
    EXPECT_NEAR(Unity(t, "6.3.2.1", "(6.54)"), 0.62, 0.01) << t;
    // nothing highlighted as exceeded
    for (const KpgPagina& p : u.document.paginas)
        for (const KpgTekstRun& r : p.runs)
            EXPECT_NE(r.attribuut, 'C') << r.tekst;
    // the profile and material blocks before the forces
    EXPECT_NE(t.find("Gewalst  Klasse 1  IPE300"), std::string::npos) << t;
    EXPECT_TRUE(std::regex_search(t, std::regex("h :   300\\.0  iy:  124\\.[56]"))) << t;
    EXPECT_NE(t.find("Vloeispanning fy;d[N/mm2] : 235.00"), std::string::npos) << t;
    EXPECT_LT(t.find("PROFIELGEGEVENS"), t.find("MATERIAALGEGEVENS"));
    EXPECT_LT(t.find("MATERIAALGEGEVENS"), t.find("KRACHTEN"));
    // lateral-torsional buckling, load on the top flange (z_g = h/2 = 150 mm), C1 1.13 and C2 0.46 of a uniform
    // load: M_cr = C1 pi^2 E I_z / L^2 (sqrt(I_w/I_z + L^2 G I_t / (pi^2 E I_z) + (C2 z_g)^2) - C2 z_g) = 78.1 kNm,
    // lambda_LT = sqrt(628.5e3 x 235 / M_cr) = 1.375, curve b: chi_LT 0.485, f 0.990, chi_LT,mod 0.490,
    // M_b,Rd = 0.490 x 628.5e3 x 235 = 72.4 kNm against 45 kNm
    const size_t kip = t.find("KIPSTABILITEIT");
    ASSERT_NE(kip, std::string::npos) << t;
    EXPECT_LT(t.find("KRACHTEN"), kip);
    EXPECT_LT(kip, t.find("TOETSING STABILITEIT/STERKTE"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(t, m, std::regex("Kipmom\\. Mcr \\[kNm\\]: +([0-9.]+)"))) << t;
    EXPECT_NEAR(std::stod(m[1]), 78.1, 0.3);
    ASSERT_TRUE(std::regex_search(t, m, std::regex("Lambda rel LT    :   kromme b +([0-9.]+)"))) << t;
    EXPECT_NEAR(std::stod(m[1]), 1.375, 0.005);
    ASSERT_TRUE(std::regex_search(t, m, std::regex("Chi LT\\.mod \\(6\\.58\\):  +([0-9.]+)"))) << t;
    EXPECT_NEAR(std::stod(m[1]), 0.490, 0.003);
    ASSERT_TRUE(std::regex_search(t, m, std::regex("Moment \\[kNm\\] +: +45\\.000  Mb\\.Rd \\[kNm\\] +: +([0-9.]+)")))
        << t;
    EXPECT_NEAR(std::stod(m[1]), 72.4, 0.3);
    EXPECT_NE(t.find("Plaats aangr.last:                1.00*h"), std::string::npos) << t;
    // no axial force: no flexural buckling block
    EXPECT_EQ(t.find("KNIKSTABILITEIT"), std::string::npos) << t;
    // the deflection: 5 q L^4 / (384 E I) = 9.62 mm against 6000 x 0.004 = 24 mm
    ASSERT_NE(t.find("TOETSING DOORBUIGING"), std::string::npos) << t;
    EXPECT_NE(t.find("ueind   9.6"), std::string::npos) << t;
    EXPECT_NE(t.find("24.0"), std::string::npos) << t;
}

TEST_F(StaalRapportProject, DoubledLoadExceedsLateralTorsionalBuckling)
{
    Laad(20);
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    const KpRapportUitslag u = Rapport(kRapportTekst, "staal20.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    const std::string t = kpg_TekstUitvoer(u.document);
    const double kip = Unity(t, "6.3.2.1", "(6.54)");
    EXPECT_NEAR(kip, 1.24, 0.03) << t;
    bool gemarkeerd = false;
    for (const KpgPagina& p : u.document.paginas)
        for (const KpgTekstRun& r : p.runs)
            gemarkeerd |= r.attribuut == 'C' && r.tekst.find(std::to_string(kip).substr(0, 4)) != std::string::npos;
    EXPECT_TRUE(gemarkeerd) << t;
    EXPECT_NE(t.find("Opmerkingen:"), std::string::npos) << t;
    EXPECT_NE(t.find("[ 52] Kipstabiliteit voldoet niet. (U.C. = 1.2"), std::string::npos) << t;
}

TEST_F(StaalRapportProject, TabularListOfTheRun)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 2;
    const KpRapportUitslag u = Rapport(kRapportTekst, "staaltab.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    const std::string t = kpg_TekstUitvoer(u.document);
    EXPECT_NE(t.find("TOETSING SPANNINGEN"), std::string::npos) << t;
    EXPECT_EQ(t.find("TOETSING STABILITEIT/STERKTE"), std::string::npos) << t;
    EXPECT_NEAR(Unity(t, "6.3.2.1", "(6.54)"), 0.62, 0.01) << t;
    // the opening of the tabular layout: general data, profile/material and lateral-torsional input, then the lists
    std::vector<std::string> titels;
    for (const KpgInhoudItem& i : u.document.inhoud)
        titels.push_back(i.titel);
    ASSERT_GE(titels.size(), 5u);
    EXPECT_EQ(titels[0], "STAAL - Algemene gegevens");
    EXPECT_EQ(titels[1], "STAAL - Profiel/Materiaal");
    EXPECT_EQ(titels[2], "STAAL - Kipstabiliteit");
    EXPECT_EQ(titels[3], "STAAL - Toetsing spanningen");
    // the IPE 300 of S235: 235 N/mm2, rolled, chosen class 1; the element's load point on the top flange
    EXPECT_TRUE(std::regex_search(t, std::regex("\\n 1   IPE ?300 +235   Gewalst        1"))) << t;
    EXPECT_TRUE(std::regex_search(t, std::regex("\\nV1         1\\.0\\*h  boven:"))) << t;
    EXPECT_LT(t.find("PROFIEL/MATERIAAL"), t.find("TOETSING SPANNINGEN"));
    // the deflection list after the unity list: element V1 of the beam (element type 2), 9.6 mm of 24 mm, not
    // highlighted
    const size_t lijst = t.find("TOETSING DOORBUIGING");
    ASSERT_NE(lijst, std::string::npos) << t;
    EXPECT_LT(t.find("TOETSING SPANNINGEN"), lijst);
    EXPECT_TRUE(std::regex_search(t.substr(lijst), std::regex("\\nV1 +2 +db +6\\.00  N  N   0\\.0   9\\.6 +[0-9]+ +1 "
                                                              "Eind +9\\.6 +\xC2\xB1" "24\\.0   0\\.004")))
        << t.substr(lijst);
    bool doorbLijst = false;
    for (const KpgInhoudItem& i : u.document.inhoud)
        doorbLijst |= i.titel == "STAAL - Controle doorbuiging";
    EXPECT_TRUE(doorbLijst);
    for (const KpgPagina& p : u.document.paginas)
        for (const KpgTekstRun& r : p.runs)
            EXPECT_NE(r.attribuut, 'C') << r.tekst;
    // no horizontal displacement check in the project: no horizontal list
    EXPECT_EQ(t.find("TOETSING HORIZONTALE VERPLAATSING"), std::string::npos) << t;
}

TEST_F(StaalRapportProject, GraphicOverviewOfTheRun)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 2;
    s.graphicChecks = 1;
    const KpRapportUitslag u = Rapport(kRapportTekst, "staalgraf.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    const std::string t = kpg_TekstUitvoer(u.document);
    // after the lists: the title and the beam's figure with the element's governing unity (lateral-torsional, 0.62)
    const size_t titel = t.find("GRAFISCH OVERZICHT TOETSINGEN (U.C.)");
    ASSERT_NE(titel, std::string::npos) << t;
    EXPECT_LT(t.find("TOETSING SPANNINGEN"), titel);
    int figuren = 0;
    std::vector<std::string> teksten;
    for (const KpgPagina& p : u.document.paginas)
        for (const KpgPaginaFiguur& f : p.figuren) {
            ++figuren;
            for (const KpgOpdracht& o : f.tekening->opdrachten)
                if (o.soort == KpgOpdracht::Tekst)
                    teksten.push_back(o.tekst);
        }
    EXPECT_EQ(figuren, 1);
    EXPECT_NE(std::find(teksten.begin(), teksten.end(), "V1"), teksten.end());
    EXPECT_NE(std::find(teksten.begin(), teksten.end(), "0.62"), teksten.end());
    // per combination: the overview of the fundamental combination 1 named on the right of its title
    s.combinationMode = 1;
    const KpRapportUitslag c = Rapport(kRapportTekst, "staalgrafbc.txt");
    ASSERT_TRUE(c.ok) << c.melding;
    std::string tc = kpg_TekstUitvoer(c.document);
    tc.erase(std::remove(tc.begin(), tc.end(), '\r'), tc.end());
    EXPECT_TRUE(std::regex_search(tc, std::regex("GRAFISCH OVERZICHT TOETSINGEN \\(U\\.C\\.\\) +B\\.C:1 Sit:1\\n"))) << tc;
    s.combinationMode = 2;
    // without the switch, or without a graphic overview chosen, no overview
    for (int keuze : {0, 1}) {
        s.graphicChecks = keuze;
        s.overviewSelection = keuze == 0 ? 2 : 0;
        const KpRapportUitslag v = Rapport(kRapportTekst, "staalgraf2.txt");
        ASSERT_TRUE(v.ok) << v.melding;
        EXPECT_EQ(kpg_TekstUitvoer(v.document).find("GRAFISCH OVERZICHT"), std::string::npos);
    }
}

TEST_F(StaalRapportProject, BottomFlangeRestraintFromTheRun)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    ASSERT_TRUE(Rapport(kRapportTekst, "staalopleg0.txt").ok);
    // the bottom flange restrained at the begin support (bearing 120.7 mm, 35.2 mm to the beam's end): the web strip
    // b_eff = 120.7 + (10.7 + 15) + min(35.2, 25.7) = 172.1 mm, N_w;Rd = 172.1 x 7.1 x 235 = 287.149 kN, chi_x 0.089;
    // the support reaction q L / 2 = 30 kN
    StaalOplegSet o;
    o.StartType = 2, o.EindType = 1, o.StartBreedte = 120.7f, o.StartRandAfstand = 35.2f;
    o.SteelElementID = 1;
    g_Model.proj.stlOnderflens = {StaalImage(o)};
    const KpRapportUitslag u = Rapport(kRapportTekst, "staalopleg.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    std::string t = kpg_TekstUitvoer(u.document);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    const size_t blok = t.find("ONDERFLENSINKLEMMING    Begin");
    ASSERT_NE(blok, std::string::npos) << t;
    EXPECT_LT(t.find("KIPSTABILITEIT"), blok);
    EXPECT_LT(blok, t.find("TOETSING STABILITEIT/STERKTE"));
    EXPECT_NE(t.find("Oplegtype        : Onderflens Gaffelopl.  Oplegreactie:   30.000"), std::string::npos) << t;
    EXPECT_NE(t.find("Oplegbreedte [mm]:        120             Nw;Rd   [kN]:  287.149"), std::string::npos) << t;
    EXPECT_NE(t.find("Opleg-eindm. [mm]:         35" + std::string(13, ' ') + "\u03A7x          :    0.089"),
              std::string::npos)
        << t;
}

TEST_F(StaalRapportProject, GlossaryAndAppliedArticlesAtTheEnd)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    s.glossary = s.articles = 1;
    const KpRapportUitslag u = Rapport(kRapportTekst, "staalwoorden.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    std::string t = kpg_TekstUitvoer(u.document);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    // after the chapter: the entries of the sections printed, in the report's order, then the articles of the norm
    const size_t lijst = t.find("VERKLARENDE WOORDENLIJST");
    ASSERT_NE(lijst, std::string::npos) << t;
    EXPECT_LT(t.find("TOETSING STABILITEIT/STERKTE"), lijst);
    const std::string w = t.substr(lijst);
    const size_t geometrie = w.find("\nGEOMETRIE\n"), knik = w.find("\nKNIKSTABILITEIT\n"),
                 toetsing = w.find("\nTOETSING STABILITEIT/STERKTE\n"), artikelen = w.find("\nTOEGEPASTE ARTIKELEN EN 1993-1-1\n");
    ASSERT_NE(geometrie, std::string::npos) << w;
    ASSERT_NE(toetsing, std::string::npos) << w;
    ASSERT_NE(artikelen, std::string::npos) << w;
    EXPECT_LT(geometrie, knik);
    EXPECT_LT(knik, toetsing);
    EXPECT_LT(toetsing, artikelen);
    EXPECT_NE(w.find("L-systeem      : systeemlengte van het element [m]"), std::string::npos) << w;
    EXPECT_NE(w.find("TOEGEPASTE ARTIKELEN EN 1993-1-1 - Nationale Bijlage Nederland"), std::string::npos) << w;
    EXPECT_NE(w.find("\nTORSIE- EN TORSIEKNIKSTABILITEIT\n"), std::string::npos) << w;
    // the torsion entry follows the buckling switch, as the torsion block does
    s.buckling = 0;
    const KpRapportUitslag b = Rapport(kRapportTekst, "staalwoorden1.txt");
    ASSERT_TRUE(b.ok) << b.melding;
    const std::string tb = kpg_TekstUitvoer(b.document);
    EXPECT_NE(tb.find("VERKLARENDE WOORDENLIJST"), std::string::npos);
    EXPECT_EQ(tb.find("TORSIE- EN TORSIEKNIKSTABILITEIT"), std::string::npos) << tb;
    s.buckling = 2;
    // a table that is no glossary table prints nothing; without the switches there is no glossary at all
    EXPECT_TRUE(KpRapport_WoordenlijstRegels(20154).empty());
    EXPECT_EQ(KpRapport_WoordenlijstRegels(20502).front(), "PROFIELGEGEVENS");
    s.glossary = s.articles = 0;
    const KpRapportUitslag v = Rapport(kRapportTekst, "staalwoorden2.txt");
    ASSERT_TRUE(v.ok) << v.melding;
    EXPECT_EQ(kpg_TekstUitvoer(v.document).find("VERKLARENDE WOORDENLIJST"), std::string::npos);
}

TEST_F(StaalRapportProject, InputListsOfTheElementSets)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 2;
    // a first check lays out the per-element lists of the project read
    ASSERT_TRUE(Rapport(kRapportTekst, "staalinvoer0.txt").ok);
    ASSERT_EQ(g_Model.proj.stlOnderflens.size(), 1u);
    // the element's bottom flange restrained at its begin (bearing 120 mm, 35 mm to the end), a torsional buckling
    // force of 12000 N and an out-of-plane moment of 2.5 kNm at mid-span
    StaalOplegSet o;
    o.StartType = 2, o.EindType = 1, o.StartBreedte = 120.7f, o.StartRandAfstand = 35.2f;
    o.SteelElementID = 1;
    g_Model.proj.stlOnderflens = {StaalImage(o)};
    StaalTorsieSet ts;
    ts.CriticalTorsionalBucklingForce = 12000;
    ts.SteelElementID = 1;
    g_Model.proj.stlTorsie = {StaalImage(ts)};
    StaalKrachtSet k;
    k.MiddleBendingMoment = 2.5e6f;
    k.SteelElementID = 1;
    g_Model.proj.stl3dKracht = {StaalImage(k)};
    const KpRapportUitslag u = Rapport(kRapportTekst, "staalinvoer.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    std::string t = kpg_TekstUitvoer(u.document);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    EXPECT_NE(t.find("KIP - ONDERFLENSINKLEMMINGEN"), std::string::npos) << t;
    EXPECT_NE(t.find("\nV1         Onderflens  120     35  Gaffelopl.\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n           uiteinde\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\nV1              12.000          0.000"), std::string::npos) << t;
    EXPECT_NE(t.find("\nV1            0.0     2.5     0.0     0.0     0.0     0.0\n"), std::string::npos) << t;
    // the input lists come before the results
    EXPECT_LT(t.find("KRACHTEN UIT HET VLAK"), t.find("TOETSING SPANNINGEN"));
    // forks at both ends and no forces: none of the three lists
    o.StartType = 1;
    g_Model.proj.stlOnderflens = {StaalImage(o)};
    g_Model.proj.stlTorsie = {StaalImage(StaalTorsieSet{})};
    g_Model.proj.stl3dKracht = {StaalImage(StaalKrachtSet{})};
    const KpRapportUitslag v = Rapport(kRapportTekst, "staalinvoer2.txt");
    ASSERT_TRUE(v.ok) << v.melding;
    const std::string t2 = kpg_TekstUitvoer(v.document);
    EXPECT_EQ(t2.find("ONDERFLENSINKLEMMINGEN"), std::string::npos);
    EXPECT_EQ(t2.find("TORSIE(KNIK)"), std::string::npos);
    EXPECT_EQ(t2.find("KRACHTEN UIT HET VLAK"), std::string::npos);
}

TEST_F(StaalRapportProject, TabularListsPerCombination)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 1;
    const KpRapportUitslag u = Rapport(kRapportTekst, "staaltabbc.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    std::string t = kpg_TekstUitvoer(u.document);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    // the deflection list of the deflection combination 2 under its case heading, the element's final deflection
    const size_t lijst = t.find("TOETSING DOORBUIGING");
    ASSERT_NE(lijst, std::string::npos) << t;
    EXPECT_EQ(t.find("TOETSING DOORBUIGING", lijst + 1), std::string::npos) << t;
    EXPECT_TRUE(std::regex_search(t.substr(lijst), std::regex("TOETSING DOORBUIGING +B\\.C:2 Sit:1\\n"))) << t;
    EXPECT_TRUE(std::regex_search(t.substr(lijst), std::regex("\\nV1 +2 +db +6\\.00 [^\\n]* 2  1 Eind +9\\.6 "))) << t;
    for (const KpgInhoudItem& i : u.document.inhoud)
        EXPECT_NE(i.titel, "STAAL - Controle doorbuiging");  // announced only once per run
    // the unity list of the fundamental combination 1 when its elements are done, named on the title's right, with
    // the lateral-torsional check of the beam; none for the deflection combination
    const size_t uc = t.find("TOETSING SPANNINGEN");
    ASSERT_NE(uc, std::string::npos) << t;
    EXPECT_EQ(t.find("TOETSING SPANNINGEN", uc + 1), std::string::npos) << t;
    EXPECT_TRUE(std::regex_search(t.substr(uc), std::regex("^TOETSING SPANNINGEN +B\\.C:1 Sit:1\\n"))) << t;
    EXPECT_LT(uc, lijst);
    EXPECT_NEAR(Unity(t, "6.3.2.1", "(6.54)"), 0.62, 0.01) << t;
}

TEST_F(StaalRapportProject, RtfAndCsvHoldTheChapter)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    for (int soort : {kRapportRtf, kRapportCsv}) {
        const std::string naam = soort == kRapportRtf ? "staal.rtf" : "staal.csv";
        const KpRapportUitslag u = Rapport(soort, naam);
        ASSERT_TRUE(u.ok) << u.melding;
        std::ifstream in(u.bestand, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_NE(ss.str().find("TOETSING STABILITEIT/STERKTE"), std::string::npos) << naam;
        EXPECT_NE(ss.str().find("KRACHTEN"), std::string::npos) << naam;
    }
}

// The detailed chapter as RTF read back by LibreOffice headless: the element's heading, the checks with the
// lateral-torsional row, the Greek chi of the lateral-torsional block and the deflection, in order.
TEST_F(StaalRapportProject, LibreOfficeReadsTheSteelChapterRtf)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice is not installed; the RTF conversion check needs it";
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    const KpRapportUitslag u = Rapport(kRapportRtf, "staal_lo.rtf");
    ASSERT_TRUE(u.ok) << u.melding;
    const fs::path map = fs::path(u.bestand).parent_path() / ("staal_lo_" + std::to_string(::getpid()));
    fs::create_directories(map / "profiel");
    fs::copy_file(u.bestand, map / "staal.rtf", fs::copy_options::overwrite_existing);
    const std::string cmd = "cd '" + map.string() + "' && HOME='" + map.string() +
                            "' soffice -env:UserInstallation=file://" + (map / "profiel").string() +
                            " --headless --convert-to 'txt:Text (encoded):UTF8' staal.rtf >soffice.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(map / "staal.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string t = ss.str();
    ASSERT_FALSE(t.empty()) << "no text written by soffice";
    size_t pos = 0;
    for (const char* w : {"L-systeem [m]:  6.000 BC:  1 Sit:1", "KRACHTEN", "KIPSTABILITEIT", "TOETSING STABILITEIT/STERKTE",
                          "6.3.2.1   (6.54)", "0.622", "6.2.5     (6.12)", "0.305", "TOETSING DOORBUIGING"}) {
        const size_t p = t.find(w, pos);
        ASSERT_NE(p, std::string::npos) << "missing or out of order: " << w << "\n" << t;
        pos = p;
    }
    fs::remove_all(map);
}

class AfbrekenNa : public KpRapportVoortgang {
public:
    bool NeemAfbreken() override { return ++n_ > 3; }
    void Melding(const std::string&) override {}

private:
    int n_ = 0;
};

TEST_F(StaalRapportProject, AnAbortedReportLeavesNoFile)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 0;  // printed while the run goes
    const fs::path pad = fs::path(VR_GetWerkDir()) / "afgebroken.txt";
    fs::remove(pad);
    AfbrekenNa v;
    const KpRapportUitslag u = Rapport(kRapportTekst, "afgebroken.txt", &v);
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(u.afgebroken);
    EXPECT_FALSE(fs::exists(pad));
}

TEST_F(StaalRapportProject, PerCombinationOutputHasItsHeadings)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 0;
    const KpRapportUitslag u = Rapport(kRapportTekst, "percomb.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    std::vector<std::string> titels;
    for (const KpgInhoudItem& i : u.document.inhoud)
        titels.push_back(i.titel);
    // the general steel data open the chapter, then every combination under its own heading
    EXPECT_EQ(titels, (std::vector<std::string>{"STAAL - Algemene gegevens", "STAAL - BC 1", "STAAL - BC 2"}));
    const std::string t = kpg_TekstUitvoer(u.document);
    EXPECT_NE(t.find("L-systeem [m]:  6.000 BC:  1 Sit:1"), std::string::npos) << t;
    EXPECT_NE(t.find("TOETSING DOORBUIGING"), std::string::npos) << t;
}

TEST_F(StaalRapportProject, WithoutTheSteelBitThereIsNoChapter)
{
    Laad();
    g_Model.g_AlgGeg.CalculationType = 0;
    StaalUitvoerSelectie_Init(GetStaalUitvoerSelectie(), 1);
    const KpRapportUitslag u = Rapport(kRapportTekst, "geenstaal.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    EXPECT_EQ(kpg_TekstUitvoer(u.document).find("GEOMETRIE"), std::string::npos);
    const std::string pad = (fs::path(VR_GetWerkDir()) / "geen_steel.xml").string();
    fs::remove(pad);
    EXPECT_NE(KpStaalXmlSchrijven(g_Model, pad), "");
    EXPECT_FALSE(fs::exists(pad));
}

// The XML file reads back with one Verification per printed check row, with the same unity values.
TEST_F(StaalRapportProject, XmlFileHoldsOneVerificationPerCheckRow)
{
    Laad();
    StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
    StaalUitvoerSelectie_Init(s, 1);
    s.combinationMode = 2;
    const KpRapportUitslag u = Rapport(kRapportTekst, "rijen.txt");
    ASSERT_TRUE(u.ok) << u.melding;
    const std::string t = kpg_TekstUitvoer(u.document);
    // the unity values of the rows under the verification heading
    std::vector<double> rijen;
    {
        const size_t b = t.find("TOETSING STABILITEIT/STERKTE");
        const size_t e = t.find("TOETSING DOORBUIGING", b);
        std::istringstream in(t.substr(b, e - b));
        std::string regel;
        const std::regex r("([0-9]+\\.[0-9]{3})( +[0-9]+)?\\s*$");
        std::smatch m;
        while (std::getline(in, regel))
            if (std::regex_search(regel, m, r))
                rijen.push_back(std::stod(m[1]));
    }
    ASSERT_GE(rijen.size(), 3u) << t;
    Laad();
    const std::string pad = (fs::path(VR_GetWerkDir()) / "staal_steel.xml").string();
    fs::remove(pad);
    ASSERT_EQ(KpStaalXmlSchrijven(g_Model, pad), "");
    std::ifstream in(pad);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string xml = ss.str();
    const size_t b = xml.find("<ResistanceStabilityVerifications>");
    const size_t e = xml.find("</ResistanceStabilityVerifications>");
    ASSERT_NE(b, std::string::npos) << xml;
    std::vector<double> ucs;
    const std::string deel = xml.substr(b, e - b);
    const std::regex r("UC_Value=\"([-0-9.e+]+)\"");
    for (std::sregex_iterator i(deel.begin(), deel.end(), r), z; i != z; ++i)
        ucs.push_back(std::stod((*i)[1]));
    ASSERT_EQ(ucs.size(), rijen.size()) << xml;
    for (size_t i = 0; i < ucs.size(); ++i)
        EXPECT_NEAR(ucs[i], rijen[i], 0.0006) << i;
    EXPECT_NE(xml.find("<DisplacementsVerifications>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("DisplacementsVerified=\"w_max\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("LoadCombinationType=\"Fundamental\""), std::string::npos) << xml;
}

}  // namespace

// Combination mode 3 checks and prints only the combinations marked for output in the project's report selection;
// with none marked every combination is printed, as the rest of the report takes an empty list.
TEST_F(StaalRapportProject, MarkedCombinationsOnlyWhenSomeAreMarked)
{
    struct Geval {
        std::vector<int16_t> vlaggen;
        std::vector<std::string> titels;
    };
    const Geval gevallen[] = {
        {{1, 0}, {"STAAL - Algemene gegevens", "STAAL - BC 1"}},
        {{0, 1}, {"STAAL - Algemene gegevens", "STAAL - BC 2"}},
        {{0, 0}, {"STAAL - Algemene gegevens", "STAAL - BC 1", "STAAL - BC 2"}},
    };
    for (const Geval& g : gevallen) {
        Laad();
        for (size_t c = 0; c < g.vlaggen.size(); ++c)
            KpImgZetI16(g_Model.proj.uitvoerBlok.data(), kUitvCombVlaggen + 2 * static_cast<int>(c), g.vlaggen[c]);
        StaalUitvoerSelectie& s = GetStaalUitvoerSelectie();
        StaalUitvoerSelectie_Init(s, 1);
        s.combinationMode = 3;
        const KpRapportUitslag u = Rapport(kRapportTekst, "gemarkeerd.txt");
        ASSERT_TRUE(u.ok) << u.melding;
        std::vector<std::string> titels;
        for (const KpgInhoudItem& i : u.document.inhoud)
            titels.push_back(i.titel);
        EXPECT_EQ(titels, g.titels) << g.vlaggen[0] << g.vlaggen[1];
    }
}

// The unattended steel report follows the project's selection; "Geen staaluitvoer" writes nothing and says so.
TEST_F(StaalRapportProject, UnattendedReportFollowsTheProjectsSelection)
{
    Laad();
    const std::string pad = (fs::path(VR_GetWerkDir()) / "onbemand-staal.txt").string();
    fs::remove(pad);
    GetStaalUitvoerSelectie().kind = 0;
    std::ostringstream fouten;
    EXPECT_EQ(KpStaalRapportOnbemand(g_Model, pad, fouten), 3);
    EXPECT_NE(fouten.str().find("Geen staaluitvoer"), std::string::npos) << fouten.str();
    EXPECT_FALSE(fs::exists(pad));
    StaalUitvoerSelectie_Init(GetStaalUitvoerSelectie(), 1);
    GetStaalUitvoerSelectie().combinationMode = 2;
    GetStaalUitvoerSelectie().verification = 0;
    ASSERT_EQ(KpStaalRapportOnbemand(g_Model, pad, fouten), 0) << fouten.str();
    std::ifstream in(pad);
    std::stringstream t;
    t << in.rdbuf();
    EXPECT_NE(t.str().find("L-systeem [m]:  6.000 BC:  1 Sit:1"), std::string::npos) << t.str();
    EXPECT_EQ(t.str().find("TOETSING STABILITEIT/STERKTE"), std::string::npos) << t.str();
    EXPECT_EQ(t.str().find("TOETSING SPANNINGEN"), std::string::npos) << t.str();
}
