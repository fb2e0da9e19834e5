// The data blocks of the steel element report (profile, material, buckling) and the deflection and horizontal
// displacement lists, on records of our own.
#include "KpRapportStaal.h"
#include "KpRapportVoorbeeld.h"

#include "KpModel.h"
#include "StaalRecords.h"
#include "StaalUitvoer.h"
#include "dazar.h"
#include "kplib_texts.h"
#include "kpstl.h"
#include "kpstl_norm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

class StaalSecties : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError(); }
    KpTaalBinding taal_;
};

// The text output without its carriage returns.
std::string Tekst(const tagTHDC& ctx)
{
    std::string t = kpg_TekstUitvoer(*ctx.doc);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    return t;
}

// An IPE 300 element of 6 m (one bar, points at the ends and at mid-span, class 1, f_y,d 235).
KpstlWerkRecord Ligger()
{
    KpstlWerkRecord w;
    w.ig.eersteStaaf = w.ig.laatsteStaaf = 1;
    w.ig.belastingGeval = -1, w.ig.situatie = 1, w.ig.combinatieType = 1;
    w.ig.lengte = 6000;
    w.kr.systeemLengte = {6000, 6000};
    KpstlSg bar;
    bar.profiel = 1, bar.materiaal = 1, bar.lengte = 6000;
    w.ig.staven = {bar};
    KpstlPg p;
    p.naam = "IPE300";
    p.type = 4;  // IPE
    p.gewalst = 1;
    p.h = 300, p.b = 150, p.tw = 7.1f, p.tf = 10.7f, p.r = 15, p.A = 5381;
    p.Iy = 8356e4, p.Iz = 603.8e4, p.It = 20.12e4, p.Iw = 125.9e9;
    p.iy = 124.6f, p.iz = 33.5f, p.Wely = 557.1e3f, p.Welz = 80.5e3f, p.Wply = 628.4e3f, p.Wplz = 125.2e3f;
    w.pg = {p};
    KpstlMg m;
    m.naam = "S235";
    m.E = 210000, m.fy = 235, m.gammaM0 = 1.0f, m.gammaM1 = 1.0f, m.isStaal = 1;
    w.mg = {m};
    for (float x : {0.0f, 3000.0f, 6000.0f}) {
        KpstlDg d;
        d.positie = x, d.staaf = 1, d.klasse = 1, d.fy = 235;
        d.vlaggen = x == 0 ? PUNT_BEGIN : x == 6000 ? PUNT_EIND : PUNT_MIDDEN;
        w.ig.punten.push_back(d);
    }
    w.ig.aantalPunten = 3;
    w.kr.krachten.resize(3);
    return w;
}

StaalUitvoerSelectie Gedetailleerd()
{
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 1);
    return s;
}

TEST_F(StaalSecties, SmallTexts)
{
    struct {
        int kromme;
        const char* tekst;
    } krommen[] = {{0, "a0"}, {1, "a"}, {2, "b"}, {4, "d"}, {7, "?"}};
    for (const auto& k : krommen)
        EXPECT_EQ(UitvoerStaal_KrommeTekst(k.kromme), k.tekst);
    struct {
        int code;
        const char* tekst;
    } belasting[] = {{-2, "onbelast"}, {-1, "druk"}, {0, "druk en buiging"}, {1, "trek"}, {2, "buiging"}};
    for (const auto& b : belasting)
        EXPECT_EQ(UitvoerStaal_KlasseBelastingTekst(b.code), b.tekst);
    // n/(n - 1): 999 from n <= 1.001 on
    EXPECT_EQ(UitvoerStaal_InteractieWaarde(1.0005), std::string(11, ' ') + "    999.000");
    EXPECT_EQ(UitvoerStaal_InteractieWaarde(2.0), std::string(11, ' ') + "      2.000");
    EXPECT_DOUBLE_EQ(UitvoerStaal_BegrensC(12000), 9999.0);
    EXPECT_DOUBLE_EQ(UitvoerStaal_BegrensC(1.5), 1.5);
    EXPECT_EQ(UitvoerStaal_TabelFiguurTekst(44478), "Tabel NB.NB.1 ");
    EXPECT_EQ(UitvoerStaal_TabelFiguurTekst(0), "");
    EXPECT_EQ(Doorb_CombTypeIndex(2), 0);
    EXPECT_EQ(Doorb_CombTypeIndex(3), 1);
    EXPECT_EQ(Doorb_CombTypeIndex(7), 2);
    EXPECT_EQ(Doorb_CombTypeIndex(8), 3);
    EXPECT_EQ(Doorb_CombTypeIndex(1), -1);
    EXPECT_EQ(UitvoerStaal_CombinatieKopTekst(2, 3, 1, "B.C:%d Sit:%d"), " ");
    EXPECT_EQ(UitvoerStaal_CombinatieKopTekst(1, -3, 1, "B.C:%d Sit:%d"), "B.C:3 Sit:1");
}

TEST_F(StaalSecties, ProfileDataShortAndFull)
{
    const KpstlWerkRecord w = Ligger();
    StaalUitvoerSelectie s = Gedetailleerd();
    // level 1: heading, designation and underline only
    s.profiles = 1;
    tagTHDC c1;
    kpg_InitPrintJob(&c1, KpgInstellingen{});
    UitvoerStaal_ProfielGegevens(&c1, w, 0, 1, s);
    const std::string t1 = Tekst(c1);
    EXPECT_NE(t1.find("PROFIELGEGEVENS [mm]"), std::string::npos) << t1;
    EXPECT_NE(t1.find("Gewalst  Klasse 1  IPE300"), std::string::npos) << t1;
    EXPECT_EQ(t1.find("h :"), std::string::npos) << t1;
    // level 2: the section properties in the units of the formats (E3 mm3, E4 mm4, E6 mm6)
    s.profiles = 2;
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_ProfielGegevens(&c2, w, 0, 1, s);
    const std::string t2 = Tekst(c2);
    EXPECT_NE(t2.find("h :   300.0  iy:  124.6  A :  5381.0    Wey:   557.1E3  Iy:      8356.0E4"), std::string::npos)
        << t2;
    EXPECT_NE(t2.find("tw:     7.1  r :   15.0                 Wpy:   628.4E3  It:        20.1E4"), std::string::npos)
        << t2;
    EXPECT_NE(t2.find("tf:    10.7                             Wpz:   125.2E3  Iw:    125900.0E6"), std::string::npos)
        << t2;
    // an I section is doubly symmetric: no eccentricities
    EXPECT_EQ(t2.find("Wnegy"), std::string::npos) << t2;
    // a designation of 45 characters or more goes onto a line of its own
    KpstlWerkRecord lang = w;
    lang.pg[0].naam = std::string(44, 'X');
    tagTHDC c3;
    kpg_InitPrintJob(&c3, KpgInstellingen{});
    UitvoerStaal_ProfielGegevens(&c3, lang, 0, 1, s);
    const std::string t3 = Tekst(c3);
    EXPECT_TRUE(std::regex_search(t3, std::regex("\\n *Gewalst  Klasse 1  X{44}\\n"))) << t3;
    // nothing in output mode 10
    tagTHDC x;
    x.iOutputMode = kKpgXmlModus;
    x.xml = std::make_shared<KpgXmlArchief>();
    kpg_InitPrintJob(&x, KpgInstellingen{});
    UitvoerStaal_ProfielGegevens(&x, w, 0, 1, s);
    EXPECT_TRUE(x.xml->lijsten.empty());
}

TEST_F(StaalSecties, ClassificationDetails)
{
    KpstlWerkRecord w = Ligger();
    KpstlDg& d = w.ig.punten[1];
    d.klasseFlens = 1, d.belastingFlens = -2, d.klasseLijf = 2, d.belastingLijf = 0, d.klasse = 3;
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    UitvoerStaal_KlasseDetails(&ctx, w, 1);
    const std::string t = Tekst(ctx);
    EXPECT_NE(t.find("Flens klasse 1 - onderdeel onbelast"), std::string::npos) << t;
    EXPECT_NE(t.find("Lijf  klasse 2 - onderdeel belast op druk en buiging"), std::string::npos) << t;
    // the applied class above both: a manually raised class
    EXPECT_NE(t.find("handmatig verhoogde doorsnedeklasse"), std::string::npos) << t;
}

TEST_F(StaalSecties, MaterialDataPlateBucklingOnlyForClassFour)
{
    KpstlWerkRecord w = Ligger();
    tagTHDC c1;
    kpg_InitPrintJob(&c1, KpgInstellingen{});
    UitvoerStaal_MateriaalGegevens(&c1, w, 0, 1);
    const std::string t1 = Tekst(c1);
    EXPECT_NE(t1.find("Vloeispanning fy;d[N/mm2] : 235.00   Elasticiteitsmod. [N/mm2] :   210000"), std::string::npos)
        << t1;
    EXPECT_NE(t1.find("Gamma M;0                 :   1.00   Gamma M;1                 :     1.00"), std::string::npos)
        << t1;
    EXPECT_EQ(t1.find("Plooispanning"), std::string::npos) << t1;
    w.ig.punten[1].klasse = 4, w.ig.punten[1].fyKlasse4 = 200, w.ig.punten[1].tauKlasse4 = 110.5f;
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_MateriaalGegevens(&c2, w, 0, 1);
    const std::string t2 = Tekst(c2);
    EXPECT_NE(t2.find("Plooispanning fu;d[N/mm2] : 200.00   Plooischuifspann. [N/mm2] :   110.50"), std::string::npos)
        << t2;
    // the plate-buckling line directly under the strength line
    EXPECT_LT(t2.find("Vloeispanning"), t2.find("Plooispanning"));
    EXPECT_LT(t2.find("Plooispanning"), t2.find("Partiële"));
}

TEST_F(StaalSecties, BucklingTableColumnsAndFormats)
{
    KpstlWerkRecord w = Ligger();
    w.res.vlaggen.knikRelevant = 1;
    w.res.NEd = -100e3f;
    w.res.Ncr = {2e13f, 500e3f};
    w.res.lambda = {48.2f, 179.1f};
    w.res.lambdaRel = {0.51f, 1.9f};
    w.res.chi = {0.88f, 0.21f};
    w.res.kromme = {KROMME_A, KROMME_B};
    w.res.NbRd = {1100e3f, 265e3f};
    w.ig.classificatie = {KNIK_ONGESCHOORD, KNIK_GESCHOORD};
    w.kr.eindMoment = {10e6f, -20e6f};
    w.kr.eindParameterC = {12000, 1.5f};
    // a profile turned a quarter bends about its z axis: the end values go into the z column, which is braced
    w.pg[0].orientatie = 1;
    StaalUitvoerSelectie s = Gedetailleerd();
    tagTHDC c1;
    kpg_InitPrintJob(&c1, KpgInstellingen{});
    UitvoerStaal_KnikStabiliteit(&c1, w, s, false);
    const std::string t1 = Tekst(c1);
    EXPECT_NE(t1.find("KNIKSTABILITEIT"), std::string::npos) << t1;
    EXPECT_NE(t1.find("Ongeschoord y"), std::string::npos) << t1;
    EXPECT_NE(t1.find("Geschoord z"), std::string::npos) << t1;
    // braced bending axis: no moment, rotation or C row
    EXPECT_EQ(t1.find("Moment      [kNm]"), std::string::npos) << t1;
    EXPECT_EQ(t1.find("Inkl. parameter C"), std::string::npos) << t1;
    // an Euler load of 2e13 N in exponent form; the other in kN
    EXPECT_NE(t1.find("2.0000e+10"), std::string::npos) << t1;
    EXPECT_NE(t1.find("      500.0"), std::string::npos) << t1;
    EXPECT_NE(t1.find("kromme  a     0.880"), std::string::npos) << t1;
    EXPECT_NE(t1.find("kromme  b     0.210"), std::string::npos) << t1;
    EXPECT_TRUE(std::regex_search(t1, std::regex("N\\.Ed         \\[kN\\]: +100\\.000 +100\\.000"))) << t1;
    // unbraced bending axis y: its end moments and C (12000 limited to 9999)
    w.pg[0].orientatie = 0;
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_KnikStabiliteit(&c2, w, s, false);
    const std::string t2 = Tekst(c2);
    EXPECT_TRUE(std::regex_search(t2, std::regex("Moment      \\[kNm\\]: +10\\.000 +-20\\.000\\n"))) << t2;
    EXPECT_NE(t2.find("9999.000      1.500"), std::string::npos) << t2;
    // second order: "2e orde" as the buckling length
    w.kr.knikLengteModus = {3, 0};
    tagTHDC c3;
    kpg_InitPrintJob(&c3, KpgInstellingen{});
    UitvoerStaal_KnikStabiliteit(&c3, w, s, false);
    EXPECT_TRUE(std::regex_search(Tekst(c3), std::regex("Kniklengte    \\[m\\]: +2e orde +6\\.000"))) << Tekst(c3);
}

TEST_F(StaalSecties, AdjustedDesignLoadRows)
{
    KpstlWerkRecord w = Ligger();
    w.res.NEd = -100e3f;
    // axis y takes a larger compression for its stability, axis z exactly 0.0001 N more (does not count)
    w.kr.nStab = {-150e3f, -100e3f};
    tagTHDC c1;
    kpg_InitPrintJob(&c1, KpgInstellingen{});
    UitvoerStaal_AangepasteBelasting(&c1, w, 0, 1);
    EXPECT_TRUE(std::regex_search(Tekst(c1), std::regex("Aanp\\. bel\\.   \\[kN\\]: +150\\.000 *\\n"))) << Tekst(c1);
    w.kr.nStab = {-100e3f, -100e3f};
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_AangepasteBelasting(&c2, w, 0, 1);
    EXPECT_EQ(Tekst(c2).find("Aanp."), std::string::npos);
}

// ---- the lists ----------------------------------------------------------------------------------------------------

KpstlDrb Record(int type, float L, float w, float limiet)
{
    KpstlDrb d;
    d.L = L;
    d.elementType = type;
    d.combCode = d.combCodeWmax = 0;
    d.combCodeWbij = 1;
    d.isWmax = 1;
    d.F.referentie = limiet;
    d.F.waarden[0] = w;
    d.B.nvt = 1;
    d.ident1 = {-2, 1, 2};
    return d;
}

TEST_F(StaalSecties, DeflectionListHighlightRules)
{
    struct {
        bool bijOk, eindOk, toonBij, toonEind;
        bool ergens, bij, eind;
    } gevallen[] = {
        {true, true, true, true, false, false, false},   {false, false, true, true, true, true, true},
        {false, false, false, true, true, false, true},  {false, true, true, true, true, true, false},
        {true, false, true, true, true, false, true},    {true, false, true, false, false, false, false},
    };
    for (const auto& g : gevallen) {
        bool e = true, b = true, f = true;
        UitvoerStaal_DoorbLijstMarkering(g.bijOk, g.eindOk, g.toonBij, g.toonEind, &e, &b, &f);
        EXPECT_EQ(e, g.ergens);
        EXPECT_EQ(b, g.bij);
        EXPECT_EQ(f, g.eind);
    }
}

TEST_F(StaalSecties, DeflectionListOfTheRun)
{
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 2;
    // element 1 satisfied (9.62 mm of 24 mm), element 2 exceeded (30 mm of 24 mm), element 3 of type 4 exceeded
    // with a positive value (never highlighted)
    std::vector<KpstlDrb> eind = {Record(2, 6000, 9.62f, 0.004f), Record(2, 6000, 30.0f, 0.004f),
                                  Record(4, 6000, 30.0f, 0.004f)};
    std::vector<KpstlDrb> bij = eind;
    std::vector<StaalLijstElement> els(3);
    for (int i = 0; i < 3; ++i) {
        els[i].balk = 1, els[i].balkLabel = "Balk 1", els[i].label = "V" + std::to_string(i + 1);
        els[i].eersteStaaf = 10 - i;  // listed in the order of the first bar: V3, V2, V1
    }
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    UitvoerStaal_DoorbLijst(&ctx, bij, eind, els, 12, s, 0, 0, 0);
    const std::string t = Tekst(ctx);
    EXPECT_NE(t.find("TOETSING DOORBUIGING"), std::string::npos) << t;
    EXPECT_NE(t.find("Balk 1"), std::string::npos) << t;
    EXPECT_LT(t.find("\nV3 "), t.find("\nV2 ")) << t;
    EXPECT_LT(t.find("\nV2 "), t.find("\nV1 ")) << t;
    EXPECT_TRUE(std::regex_search(t, std::regex("V1 +[^\\n]* db   6\\.00  N  N   0\\.0   9\\.6   2  1 Eind    9\\.6  "
                                                 "\xC2\xB1" "24\\.0   0\\.004"))) << t;
    ASSERT_FALSE(ctx.doc->inhoud.empty());
    EXPECT_EQ(ctx.doc->inhoud[0].titel, "STAAL - Controle doorbuiging");
    // only V2 highlighted: its final value in a failing-value run
    bool v2 = false, anders = false;
    for (const KpgPagina& p : ctx.doc->paginas)
        for (const KpgTekstRun& r : p.runs)
            if (r.attribuut == 'C') {
                v2 |= r.tekst.find("30.0") != std::string::npos;
                anders |= r.tekst.find("9.6") != std::string::npos;
            }
    EXPECT_TRUE(v2) << t;
    EXPECT_FALSE(anders) << t;
    int gemarkeerdeRegels = 0;
    for (const KpgPagina& p : ctx.doc->paginas) {
        std::vector<int> regels;
        for (const KpgTekstRun& r : p.runs)
            if (r.attribuut == 'C' && std::find(regels.begin(), regels.end(), r.regel) == regels.end())
                regels.push_back(r.regel);
        gemarkeerdeRegels += static_cast<int>(regels.size());
    }
    EXPECT_EQ(gemarkeerdeRegels, 1) << t;
    // a combination of a type that no element checks prints no list at all
    StaalUitvoerSelectie p = s;
    p.combinationMode = 1;
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_DoorbLijst(&c2, bij, eind, els, 12, p, -4, 1, 8);
    EXPECT_EQ(Tekst(c2).find("TOETSING"), std::string::npos) << Tekst(c2);
}

TEST_F(StaalSecties, DeflectionListMaskFollowsTheWideLabel)
{
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 2;
    std::vector<KpstlDrb> eind = {Record(2, 6000, 30.0f, 0.004f)};
    std::vector<StaalLijstElement> els(1);
    els[0].balk = 1, els[0].balkLabel = "Balk 1", els[0].label = "V1", els[0].eersteStaaf = 1200;
    // with 1000 bars or more the label column is 9 wide; the highlight starts at the same place in the row
    for (int staven : {12, 1500}) {
        tagTHDC ctx;
        kpg_InitPrintJob(&ctx, KpgInstellingen{});
        UitvoerStaal_DoorbLijst(&ctx, eind, eind, els, staven, s, 0, 0, 0);
        const std::string t = Tekst(ctx);
        const size_t rij = t.find("\nV1");
        ASSERT_NE(rij, std::string::npos) << t;
        const std::string regel = t.substr(rij + 1, t.find('\n', rij + 1) - rij - 1);
        int kolom = -1;
        for (const KpgPagina& p : ctx.doc->paginas)
            for (const KpgTekstRun& r : p.runs)
                if (r.attribuut == 'C' && kolom < 0)
                    kolom = r.kolom;
        // the mask covers the final text: "  2  1 Eind   30.0 ..." starts 47 (48) columns in
        EXPECT_EQ(kolom, staven >= 1000 ? 48 : 47) << regel;
        EXPECT_EQ(regel.find("Soort") == std::string::npos, true);
    }
}

TEST_F(StaalSecties, HorizontalDisplacementList)
{
    StaalUitvoerSelectie s;
    StaalUitvoerSelectie_Init(s, 2);
    s.combinationMode = 2;
    KpstlDrb a = Record(1, 3000, 4.0f, 300);
    a.F.keuze = 0, a.F.getoetst = 10;  // skew: h/300 = 10 mm
    KpstlDrb b = Record(1, 3000, 0, 0);
    b.F.waarden = {0, 12.0f, 0, 0};
    b.F.keuze = 1, b.F.getoetst = 0;  // no limit: allowed 9999
    KpstlDrb c = Record(2, 6000, 9.62f, 0.004f);  // a deflection check: not in this list
    std::vector<StaalLijstElement> els(3);
    for (int i = 0; i < 3; ++i)
        els[i].balk = i, els[i].balkLabel = "Balk " + std::to_string(i + 1), els[i].label = "V1", els[i].eersteStaaf = i;
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    UitvoerStaal_HorLijst(&ctx, {a, b, c}, els, 12, s, 0, 0);
    const std::string t = Tekst(ctx);
    EXPECT_NE(t.find("TOETSING HORIZONTALE VERPLAATSING"), std::string::npos) << t;
    EXPECT_NE(t.find("V1              2  1    3.000      4.0   10.0    300 scheefstand"), std::string::npos) << t;
    EXPECT_NE(t.find("V1              2  1    3.000     12.0 9999.0      0 doorbuiging"), std::string::npos) << t;
    EXPECT_EQ(t.find("Balk 3"), std::string::npos) << t;
    // no element of type 1: no list
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_HorLijst(&c2, {c}, {els[2]}, 12, s, 0, 0);
    EXPECT_TRUE(Tekst(c2).empty() || Tekst(c2).find("TOETSING") == std::string::npos);
}

// ---- the opening of the chapter -----------------------------------------------------------------------------------

TEST_F(StaalSecties, GeneralDataByFrameAndBuildingHeight)
{
    KpModel m;
    KpstlNormRecord* norm = KPSTL_GetNormRecord();
    const int16_t bewaard = norm->norm;
    norm->norm = 2;
    struct Geval {
        int frame;
        uint8_t steun, vast, scharnier;
        double bereik;
        std::vector<std::string> wel, niet;
    } gevallen[] = {
        // braced: the classification only
        {2, 1, 0, 0, 0.0, {"Classificatie gehele constructie: Geschoord"}, {"parameter C", "Tweede-orde", "bouwlagen"}},
        // unbraced with two C limitations: the second on the continuation line; the factor
        {1, 0, 1, 1, 0.0,
         {"Classificatie gehele constructie: Ongeschoord", "Aanpassing parameter C:                    Vaste staafaansl.",
          "\n                                           Scharnierende staafaansl.", "Vergrotingsfactor:                         1.25"},
         {"bouwlagen", "Nee"}},
        // unbraced without limitations: "Nee"; a model 3 m high gets the building data
        {1, 0, 0, 0, 3.0,
         {"Aanpassing parameter C:                    Nee", "Aantal bouwlagen:                          4",
          "Type gebouw:                               Industrieel", "h/500", "Kleinste gevelhoogte [m]:                  3.5"},
         {}},
        // 0.2 in height is not a building
        {1, 0, 0, 0, 0.2, {"Tweede-orde"}, {"bouwlagen"}},
    };
    for (const Geval& g : gevallen) {
        StaalAlgGegRec alg;
        alg.FrameType = g.frame;
        alg.CLimitationForSupports = g.steun, alg.CLimitationForFixedBarConnections = g.vast;
        alg.CLimitationForHingedBarConnections = g.scharnier;
        alg.SecondOrderEffectsIncreasingFactor = 1.25f;
        alg.NumberOfFloors = 4, alg.ConstructionType = 1;
        alg.RelativeLimitForOverallHorizontalDisplacement = 499.6f, alg.SmallestFloorHeight = 3500;
        tagTHDC ctx;
        kpg_InitPrintJob(&ctx, KpgInstellingen{});
        UitvoerStaal_AlgemeneGegevens(&ctx, m, alg, g.bereik);
        const std::string t = Tekst(ctx);
        EXPECT_NE(t.find("STAALPROFIELEN - ALGEMENE GEGEVENS"), std::string::npos) << t;
        for (const std::string& w : g.wel)
            EXPECT_NE(t.find(w), std::string::npos) << w << "\n" << t;
        for (const std::string& n : g.niet)
            EXPECT_EQ(t.find(n), std::string::npos) << n << "\n" << t;
        ASSERT_FALSE(ctx.doc->inhoud.empty());
        EXPECT_EQ(ctx.doc->inhoud[0].titel, "STAAL - Algemene gegevens");
    }
    norm->norm = bewaard;
    // the yield strength of the profile/material table rounds half up
    EXPECT_EQ(UitvoerStaal_AfgerondeVloeigrens(234.5f), 235);
    EXPECT_EQ(UitvoerStaal_AfgerondeVloeigrens(234.4f), 234);
    EXPECT_TRUE(StaalNorm_IsNorm2Of4(2));
    EXPECT_TRUE(StaalNorm_IsNorm2Of4(4));
    EXPECT_FALSE(StaalNorm_IsNorm2Of4(3));
}

TEST_F(StaalSecties, GlossaryAndArticleEntries)
{
    StaalUitvoerSelectie d;
    StaalUitvoerSelectie_Init(d, 1);
    // detailed: the general switch alone gives only its own entry
    StaalUitvoerSelectie g = d;
    g.profiles = g.materials = g.forces = g.buckling = g.ltb = g.torsion = g.verification = g.displacements = 0;
    EXPECT_EQ(UitvoerStaal_WoordenlijstIds(g, false, false), (std::vector<int>{20536}));
    EXPECT_EQ(UitvoerStaal_WoordenlijstIds(d, true, true),
              (std::vector<int>{20536, 20501, 20502, 20518, 20504, 20515, 20641, 20642, 20519, 20508, 20510, 20517,
                                20511, 20512}));
    // tabular: 20512 only with the horizontal list
    StaalUitvoerSelectie t;
    StaalUitvoerSelectie_Init(t, 2);
    EXPECT_EQ(UitvoerStaal_WoordenlijstIds(t, false, false),
              (std::vector<int>{20536, 20522, 20527, 20528, 20531, 20529, 20530, 20524, 20525, 20526, 20512}));
    t.tabHorizontal = 0;
    const std::vector<int> zonder = UitvoerStaal_WoordenlijstIds(t, true, false);
    EXPECT_EQ(std::count(zonder.begin(), zonder.end(), 20512), 0);
    EXPECT_EQ(zonder[2], 20532);
    // applied articles by norm
    EXPECT_TRUE(UitvoerStaal_ToegepasteArtikelenIds(1, true, true).empty());
    EXPECT_EQ(UitvoerStaal_ToegepasteArtikelenIds(3, false, false), (std::vector<int>{20601, 20603}));
    EXPECT_EQ(UitvoerStaal_ToegepasteArtikelenIds(2, true, true), (std::vector<int>{20601, 20602, 20637, 20621, 20622}));
    EXPECT_TRUE(UitvoerStaal_ToegepasteArtikelenIds(7, false, false).empty());
    // the two conversions of the graphic output choice and the graphic predicate
    const int soort[] = {0, 3, 0, 2, 1, 0}, keuze[] = {-1, 1, 0, -1, 2, -1};
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(StaalUitvoer_OverzichtSoort(c), soort[c]) << c;
        EXPECT_EQ(StaalUitvoer_OverzichtKeuze(c), keuze[c]) << c;
    }
    EXPECT_TRUE(UitvSelStaal_IsGrafischeUitvoer(1, 4, 2, 2));
    EXPECT_FALSE(UitvSelStaal_IsGrafischeUitvoer(0, 4, 2, 2));
    EXPECT_FALSE(UitvSelStaal_IsGrafischeUitvoer(1, 2, 2, 2));
    EXPECT_FALSE(UitvSelStaal_IsGrafischeUitvoer(1, 4, 0, 1));
    EXPECT_FALSE(UitvSelStaal_IsGrafischeUitvoer(1, 4, 2, 3));
}

TEST_F(StaalSecties, BottomFlangeRestraintTexts)
{
    EXPECT_EQ(UitvoerStaal_OnderflensCelTekst(2, 150.9f, 40.2f), " 150     40");
    EXPECT_EQ(UitvoerStaal_OnderflensCelTekst(3, 99.9f, 40.2f), "  99       ");
    EXPECT_EQ(UitvoerStaal_OnderflensCelTekst(1, 150, 40), "");
    EXPECT_EQ(UitvoerStaal_OnderflensCelTekst(0, 150, 40), "");
    EXPECT_EQ(UitvoerStaal_OnderflensTypeTekst(1), "Gaffelopl.");
    EXPECT_EQ(UitvoerStaal_OnderflensTypeTekst(2), "Onderflens|uiteinde");
    EXPECT_EQ(UitvoerStaal_OnderflensTypeTekst(3), "Onderflens|doorgaand");
    EXPECT_EQ(UitvoerStaal_OnderflensTypeTekst(0), "");
}

TEST_F(StaalSecties, CompositeTubeBlock)
{
    // a concrete-filled tube 219.1 x 8 of S355 with C30/37 and no bars, N_G,Ed 0 (E_c,eff = E_cm = 33000):
    // A_a = pi (219.1^2 - 203.1^2) / 4 = 5305.5 mm2, A_c = pi 203.1^2 / 4 = 32397.4 mm2,
    // (EI)eff = 210000 I_a + 0.6 x 33000 I_c = 7869.0 kNm2, (EA)eff = 210000 A_a + 0.6 x 33000 A_c = 1755627 kN,
    // the equivalent steel section A = 8360.1 mm2, I = 3747.1E4 mm4
    KpstlWerkRecord w = Ligger();
    KpstlPg& p = w.pg[0];
    p.naam = "CC-B219.1/8";
    p.type = 41;
    p.h = p.b = 219.1f;
    p.tw = p.tf = 8.0f;
    p.extra.emplace();
    KpstlStaalBetonGeg g;
    g.betonNaam = "C30/37";
    g.kwaliteitStaal = 355, g.kwaliteitBeton = 30, g.kwaliteitWapening = 500, g.dekking = 30;
    p.extra->staalBeton = g;
    w.mg[0].naam = "S355";
    w.kr.krachten[1].N = -1500e3f;  // a compression of 1500 kN, none of it permanent
    const KpstlPg voor = p;
    StaalUitvoerSelectie s = Gedetailleerd();
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    UitvoerStaal_ProfielGegevens(&ctx, w, 0, 1, s);
    const std::string t = Tekst(ctx);
    EXPECT_NE(t.find("Staalprofiel/kwaliteit     : B219.1/8 (S355)"), std::string::npos) << t;
    EXPECT_NE(t.find("                           : d : 219.1  t:  8.0"), std::string::npos) << t;
    EXPECT_NE(t.find("Betonkwaliteit             : C30/37"), std::string::npos) << t;
    EXPECT_NE(t.find("Wapening                   : -"), std::string::npos) << t;
    EXPECT_TRUE(std::regex_search(t, std::regex("EA \\[kN\\] : +1755627\\.[0-9]    EIy \\[kNm2\\] : +7869\\.0 EIz"))) << t;
    EXPECT_TRUE(std::regex_search(t, std::regex("A  \\[mm2\\]: +8360\\.1    Iy  \\[mm4\\]  : +3747\\.1E4"))) << t;
    // no steel section properties and the profile record as it was (the routine worked on a copy)
    EXPECT_EQ(t.find("Wey:"), std::string::npos) << t;
    EXPECT_EQ(p.A, voor.A);
    EXPECT_EQ(p.Iy, voor.Iy);
    // the short form: the composite data without the factors and stiffnesses
    s.profiles = 1;
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_ProfielGegevens(&c2, w, 0, 1, s);
    EXPECT_NE(Tekst(c2).find("Betonkwaliteit"), std::string::npos);
    EXPECT_EQ(Tekst(c2).find("EA [kN]"), std::string::npos);
    // four bars of 20 mm in a rectangular tube: the corner and side bar lines
    KpstlWerkRecord r = w;
    KpstlPg& q = r.pg[0];
    q.naam = "KB-200x10", q.type = 40, q.h = q.b = 200, q.tw = q.tf = 10, q.r1 = 15, q.r2 = 10;
    q.extra->staalBeton->aantalStaven = 4, q.extra->staalBeton->diameter = 20;
    tagTHDC c3;
    kpg_InitPrintJob(&c3, KpgInstellingen{});
    UitvoerStaal_ProfielGegevens(&c3, r, 0, 1, s);
    const std::string t3 = Tekst(c3);
    EXPECT_NE(t3.find("Betonstaalkwaliteit        :     500            Dekking :  30"), std::string::npos) << t3;
    EXPECT_NE(t3.find("Wapening                   : 4 hoekstaven  Ø 20"), std::string::npos) << t3;
    EXPECT_NE(t3.find("                             0 flankstaven Ø  0"), std::string::npos) << t3;
}

TEST_F(StaalSecties, WeldThicknessesAndFireReinforcement)
{
    struct {
        double dikte;
        const char* tekst;
    } cellen[] = {{5.4, "   5"}, {99.0, "  99"}, {99.01, " >99 (voldoet niet)"}, {150, " >99 (voldoet niet)"}};
    for (const auto& c : cellen)
        EXPECT_EQ(UitvoerStaal_LasdikteTekst(c.dikte), c.tekst) << c.dikte;
    const double dikte[4] = {4, 5, 6, 120};
    tagTHDC c1;
    kpg_InitPrintJob(&c1, KpgInstellingen{});
    UitvoerStaal_Lasdiktes(&c1, true, dikte, "", 0, false);
    const std::string t1 = Tekst(c1);
    EXPECT_NE(t1.find("LASDIKTES [mm]"), std::string::npos) << t1;
    EXPECT_NE(t1.find("Lijf onder                      :    5"), std::string::npos) << t1;
    EXPECT_EQ(t1.find("Schot"), std::string::npos) << t1;
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KpgInstellingen{});
    UitvoerStaal_Lasdiktes(&c2, true, dikte, "SB 260", 3, true);
    const std::string t2 = Tekst(c2);
    EXPECT_NE(t2.find("3: SB260"), std::string::npos) << t2;  // the simplified name
    EXPECT_NE(t2.find("Schot onder                     :  >99 (voldoet niet)"), std::string::npos) << t2;
    EXPECT_NE(t2.find("Schot zijkant                   : stompe las"), std::string::npos) << t2;
    // no Sigmabeam bars: nothing
    tagTHDC c3;
    kpg_InitPrintJob(&c3, KpgInstellingen{});
    UitvoerStaal_Lasdiktes(&c3, false, dikte, "", 0, true);
    EXPECT_EQ(Tekst(c3).find("LASDIKTES"), std::string::npos);
    // three anchor rails: 2.3 x 900.06 = 2070 mm2; two bars of 16 mm: 201 mm2 each
    const std::vector<std::string> r = UitvoerStaal_BrandWapeningRegels(3, 2, 16);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "Ankerrails t.b.v. brand         : 2.3 * 900 = 2070 mm2");
    EXPECT_EQ(r[1], "Betonstaal t.b.v. brand         : 2   * 201 =  402 mm2 (diameter = 16 mm)");
    EXPECT_TRUE(UitvoerStaal_BrandWapeningRegels(0, 0, 16).empty());
}

}  // namespace

// ---- the combined block of flexural and lateral-torsional buckling -----------------------------------------------

// IPE 300 in S235 over 6 m with fork supports, 21 check points, a constant M_y,Ed of 60 kNm, and N_Ed = 200 kN
// compression or none, checked by the library and printed as the element report. Hand calculation (catalogue
// values A 5381, I_y 83.56e6, I_z 6.038e6, I_t 201.2e3, I_w 125.9e9, W_pl,y 628.4e3; E 210000, G 80769):
//   M_cr = pi^2 E I_z / L^2 sqrt(I_w / I_z + L^2 G I_t / (pi^2 E I_z)) = 90.38 kNm (C1 = 1, constant moment),
//   lambda_LT = 1.2782, curve b (rolled, h/b <= 2): chi_LT = 0.5353, M_b,Rd = 79.05 kNm;
//   chi_y = 0.9203 (curve a), chi_z = 0.2278 (curve b); annex B, Table B.2, C_my = C_mLT = 1:
//   k_yy = min(1 + (0.513 - 0.2) n_y, 1 + 0.8 n_y) = 1.0537, k_zy = 1 - 0.1 lambda_z n_z / (C_mLT - 0.25) = 0.9074.
// With the compression the interaction check (6.3.3) is made: the block "KNIK- EN KIPSTABILITEIT" prints the
// lateral-torsional part of that check and the interaction factors (which then leave the buckling block); without it
// there is no combined block.
TEST_F(StaalSecties, CombinedBucklingBlockWithTheInteractionFactors)
{
    ASSERT_TRUE(StaalProfielen_Openen());
    KpstlNormRecord* norm = KPSTL_GetNormRecord();
    const int16_t bewaard = norm->norm;
    norm->norm = 2;
    for (const double N : {200e3, 0.0}) {
        KpstlWerkRecord w;
        KPSTL_Init_Alg(&w);
        KPSTL_Malloc_Pg(1, &w.pg);
        KPSTL_Malloc_Mg(1, &w.mg);
        ASSERT_EQ(KPSTL_Bep_ProfGeg("IPE300", 1, 0, 0, -1, S235, 235, 210000, 0.0000785f, 0.3f, 0, 0, 4, 0, nullptr,
                                    &w.pg[0], nullptr, &w.mg[0]),
                  1);
        w.ig.eersteStaaf = w.ig.laatsteStaaf = 1;
        w.ig.belastingGeval = -1, w.ig.situatie = 1, w.ig.combinatieType = 1;
        KpstlSg bar;
        bar.profiel = 1, bar.materiaal = 1, bar.lengte = 6000;
        w.ig.staven = {bar};
        w.ig.lengte = 6000;
        w.kr.systeemLengte = {6000, 6000};
        KPSTL_Malloc_Dg(21, &w.ig);
        KPSTL_Malloc_Kr_D(21, &w.kr);
        for (int i = 0; i < 21; ++i) {
            w.ig.punten[static_cast<size_t>(i)].positie = 300.0f * static_cast<float>(i);
            w.ig.punten[static_cast<size_t>(i)].staaf = 1;
            w.ig.punten[static_cast<size_t>(i)].vlaggen =
                (i == 0 ? PUNT_BEGIN : i == 20 ? PUNT_EIND : i == 10 ? PUNT_MIDDEN : PUNT_TIENDE) | PUNT_RAPPORT;
            w.kr.krachten[static_cast<size_t>(i)].N = static_cast<float>(-N);
            w.kr.krachten[static_cast<size_t>(i)].My = -60e6f;
        }
        w.kr.kipTekstBoven = w.kr.kipTekstOnder = "6";
        w.kr.kip[0].aangrijpHoogte = 0.5f;
        KPSTL_Toets_Sterkte_Stab(&w);
        ASSERT_TRUE(KPSTL_IsBerekeningOk(w.uc));
        StaalUitvoerSelectie s = Gedetailleerd();
        StaalRapportElement el;
        el.balkLabel = "Balk 1";
        el.veld = 1;
        tagTHDC c;
        kpg_InitPrintJob(&c, KpgInstellingen{});
        UitvoerStaal_Element(&c, w, el, s);
        const std::string t = Tekst(c);
        const std::size_t blok = t.find("KNIK- EN KIPSTABILITEIT");
        if (N == 0) {
            EXPECT_FALSE(UitvoerStaal_IsKnikEnKip(w));
            EXPECT_EQ(blok, std::string::npos) << t;
            continue;
        }
        ASSERT_TRUE(UitvoerStaal_IsKnikEnKip(w));
        ASSERT_NE(blok, std::string::npos) << t;
        const std::string b = t.substr(blok);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(b, m, std::regex("Kipmom\\. Mcr \\[kNm\\]: +([0-9.]+)"))) << b;
        EXPECT_NEAR(std::stod(m[1]), 90.38, 0.01 * 90.38);
        ASSERT_TRUE(std::regex_search(b, m, std::regex("kyy +([0-9.]+)"))) << b;
        EXPECT_NEAR(std::stod(m[1]), 1.0537, 0.01);
        ASSERT_TRUE(std::regex_search(b, m, std::regex("kzy +([0-9.]+)"))) << b;
        EXPECT_NEAR(std::stod(m[1]), 0.9074, 0.01);
        ASSERT_TRUE(std::regex_search(b, m, std::regex("CmLT +([0-9.]+)"))) << b;
        EXPECT_NEAR(std::stod(m[1]), 1.0, 1e-3);
        // the interaction factors print once: in the combined block, not in the buckling block before it
        EXPECT_EQ(t.substr(0, blok).find("kyy"), std::string::npos) << t;
        // the combined block follows the lateral-torsional block and comes before the checks
        EXPECT_LT(t.find("KIPSTABILITEIT"), blok);
        EXPECT_LT(blok, t.find("TOETSING STABILITEIT/STERKTE"));
    }
    norm->norm = bewaard;
}
