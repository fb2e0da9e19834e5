// The input parts of the report on a small sample project: the golden text output, the
// cases of the load-case, combination, material, section, message and standards printers.
#include "KpRapportVoorbeeld.h"

#include "dazar.h"
#include "kplib_folders.h"
#include "kplib_texts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class KpRapportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        MaakVoorbeeldProject();
        KpRapportZetInstellingenLezer([] { return TestInstellingen(); });
    }
    void TearDown() override
    {
        KpRapportZetInstellingenLezer({});
        g_Model.VrijAlles();
    }
    // The report to text (no file).
    static std::string Tekst(const KpRapportSelectie& sel)
    {
        KpRapportOpdracht o;
        o.soort = kRapportTekst;
        o.bestand = (fs::path(VR_GetWerkDir()) / "rapport.txt").string();
        o.selectie = sel;
        const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
        EXPECT_TRUE(u.ok) << u.melding;
        return kpg_TekstUitvoer(u.document);
    }
    static KpRapportSelectie Alleen(bool bg, bool bc, bool mat, bool drs, bool meld, bool normen)
    {
        KpRapportSelectie s;
        s.belastingGevallen = bg;
        s.combinaties = bc;
        s.materialen = mat;
        s.doorsneden = drs;
        s.meldingen = meld;
        s.normen = normen;
        s.rekenMeldingen = VoorbeeldMeldingen();
        return s;
    }
    static size_t Tel(const std::string& s, const std::string& w)
    {
        size_t n = 0;
        for (size_t p = s.find(w); p != std::string::npos; p = s.find(w, p + 1))
            ++n;
        return n;
    }
    KpTaalBinding taal_;
};

TEST_F(KpRapportTest, GoldenTextOfTheSampleProject)
{
    KpRapportSelectie sel = Alleen(true, true, true, true, true, true);
    const std::string tekst = Tekst(sel);
    const fs::path golden = fs::path(KPRAPPORT_GOLDEN_DIR) / "voorbeeld_rapport.txt";
    if (const char* uit = std::getenv("KPRAPPORT_GOLDEN_OUT")) {
        std::ofstream(uit, std::ios::binary) << tekst;
    }
    std::ifstream f(golden, std::ios::binary);
    ASSERT_TRUE(f) << golden;
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(tekst, ss.str());
}

TEST_F(KpRapportTest, LoadCaseTables)
{
    const std::string t = Tekst(Alleen(true, false, false, false, false, false));
    // Description equal to its load type: no type text; another case shows it.
    EXPECT_NE(t.find("  1 Permanente belasting                   1\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("  2 Vloerbelasting kantoor                 2 Veranderlijke belasting, gelijkmati\r\n"),
              std::string::npos);
    // Permanent case: no psi factors; variable: psi0 psi1 psi2 (category B: 0.5 0.5 0.3).
    EXPECT_NE(t.find("   1 Permanente belasting 2:Permanent EN1991                           1.00"), std::string::npos) << t;
    EXPECT_NE(t.find("   2 Vloerbelasting kanto 1:Schaakbord EN1991   0.50 0.50 0.30         0.00"), std::string::npos) << t;
    // Blank line before cases 6 and 11 in both tables.
    EXPECT_NE(t.find("\r\n\r\n   6 Extra geval 6"), std::string::npos);
    EXPECT_NE(t.find("\r\n\r\n  11 Extra geval 11"), std::string::npos);
    EXPECT_NE(t.find("\r\n\r\n  6 Extra geval 6                          3 Veranderlijke belasting, geconcentr\r\n"), std::string::npos);
    EXPECT_EQ(Tel(t, "BELASTINGGEVALLEN"), 2u);

    // A multiple of five that is not selected gives no blank line; skipped cases before it
    // do not matter.
    KpRapportSelectie s = Alleen(true, false, false, false, false, false);
    s.belGevVlaggen = {1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1};
    const std::string t2 = Tekst(s);
    EXPECT_NE(t2.find("\r\n\r\n   6 Extra geval 6"), std::string::npos) << t2;
    EXPECT_EQ(t2.find("\r\n\r\n  12 Extra geval 12"), std::string::npos) << t2;
    EXPECT_EQ(t2.find("Extra geval 11"), std::string::npos);
}

TEST_F(KpRapportTest, DurationClassesForTimber)
{
    g_Model.g_AlgGeg.CalculationType |= 16;
    BelGevRecord(0)->LoadDurationClass = 0;
    const std::string t = Tekst(Alleen(true, false, false, false, false, false));
    EXPECT_NE(t.find("BELASTINGGEVALLEN vervolg"), std::string::npos);
    EXPECT_NE(t.find("     1 Permanente belasting           Blijvend"), std::string::npos) << t;
    // Class -1 (not chosen): empty.
    EXPECT_NE(t.find("     2 Vloerbelasting kantoor\r\n"), std::string::npos) << t;
}

TEST_F(KpRapportTest, CombinationTable)
{
    const std::string t = Tekst(Alleen(false, true, false, false, false, false));
    // Five terms: four in the first row, the fifth in group 1 of a continuation row.
    EXPECT_NE(t.find("  1  Fund.   1.35     Gk,1  +  1.50 ψ0  Qk,2  +  1.50 ψ1  Qk,3  +  1.00     P4\r\n"
                     "                            +  1.50 ψ2  Qk,6\r\n"),
              std::string::npos)
        << t;
    // Prestressing prints "P" without a comma.
    EXPECT_NE(t.find("  2  Kar.    1.00     Gk,1  +  1.00     P4\r\n"), std::string::npos) << t;
}

TEST_F(KpRapportTest, SymbolAttributesFollowTheNumberOfLoadCases)
{
    std::string tekst, attr;
    KpBelComSymbool(1, 9, tekst, attr);
    EXPECT_EQ(tekst, " Gk,1");
    EXPECT_EQ(attr, "  FFF");
    KpBelComSymbool(1, 10, tekst, attr);
    EXPECT_EQ(attr, "  FFFF");
    KpBelComSymbool(1, 100, tekst, attr);
    EXPECT_EQ(attr, "  FFFFF");
    KpBelComSymbool(4, 9, tekst, attr);  // prestressing: no comma, the "F" stays
    EXPECT_EQ(tekst, " P4");
    EXPECT_EQ(attr, "  FF");
}

TEST_F(KpRapportTest, UnverifiedCombinationTypeWarning)
{
    // Concrete and steel with a fire combination: steel is not verified for fire.
    std::string t = Tekst(Alleen(false, true, false, false, false, false));
    EXPECT_NE(t.find("WAARSCHUWING\r\nToetsing van de volgende belastingcombinatietypes is niet voorzien voor de\r\n"
                     "gebruikte materiaalnormen:\r\n - Brandcombinatie (Staal)"),
              std::string::npos)
        << t;
    // Concrete only: no warning.
    g_Model.g_AlgGeg.CalculationType = 1;
    t = Tekst(Alleen(false, true, false, false, false, false));
    EXPECT_EQ(t.find("WAARSCHUWING"), std::string::npos);
    // The fire type not in the output: no warning either.
    g_Model.g_AlgGeg.CalculationType = 3;
    KpRapportSelectie s = Alleen(false, true, false, false, false, false);
    s.combinatieUitvoer.typeVlag[6] = 0;
    EXPECT_EQ(Tekst(s).find("WAARSCHUWING"), std::string::npos);
}

TEST_F(KpRapportTest, MaterialsAndSections)
{
    const std::string t = Tekst(Alleen(false, false, true, true, false, false));
    EXPECT_EQ(t.find("Stijf"), std::string::npos) << "a rigid material is absent";
    EXPECT_NE(t.find(" 1 S235                      210  78.5  0.30   1.2000e-05"), std::string::npos) << t;
    EXPECT_NE(t.find("MATERIALEN vervolg"), std::string::npos);
    EXPECT_NE(t.find(" 3 C30/37                          2.50"), std::string::npos) << t;
    EXPECT_NE(t.find("   2 Balk zonder materiaal    0 ???"), std::string::npos) << t;
    // 30 characters: split after the last blank at or before position 23.
    EXPECT_NE(t.find("   3 Rechthoek 300x500 met    3 C30/37"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\n      sparing\r\n"), std::string::npos) << t;
}

TEST(KpRapportTekst, SplittingDescriptions)
{
    std::string a, b;
    SplitsProfielOmschrijving("Rechthoek 300x500 met sparing", a, b);
    EXPECT_EQ(a, "Rechthoek 300x500 met ");
    EXPECT_EQ(b, "sparing");
    SplitsProfielOmschrijving("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", a, b);  // no separator: at 23
    EXPECT_EQ(a, "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(b, "XYZABCD");
    SplitsProfielOmschrijving("HEA 200", a, b);
    EXPECT_EQ(a, "HEA 200");
    EXPECT_EQ(b, "");
    SplitsProfielOmschrijving("IPE 300 verstevigdxxxxxxxxxx", a, b);  // blank before 10, x later
    EXPECT_EQ(a.size(), 23u);
    EXPECT_TRUE(VormHeeftAfmeting4(25, 2));
    EXPECT_FALSE(VormHeeftAfmeting4(25, 1));
    EXPECT_TRUE(VormHeeftAfmeting3(26));
    EXPECT_FALSE(VormHeeftAfmeting3(30));
    EXPECT_EQ(CementLetter(3), "R");
    EXPECT_EQ(CementLetter(9), " ");
    EXPECT_EQ(GetalTekstPositief(2.5), "  2.50");
    EXPECT_EQ(GetalTekstPositief(0), "");
}

TEST_F(KpRapportTest, CalculationMessagesMergeCode130PerCombination)
{
    const std::string t = Tekst(Alleen(false, false, false, false, true, false));
    EXPECT_NE(t.find("FOUTEN/MELDINGEN"), std::string::npos);
    EXPECT_EQ(Tel(t, "Belastingen op druk/trekstaaf"), 1u);
    EXPECT_NE(t.find("Belastingen op druk/trekstaaf 4,7,9 vervallen in BC 2."), std::string::npos) << t;
    EXPECT_NE(t.find("       Belastingcombinatie:   2 Staaftype: Trek      Staven:  4,  7,  9"), std::string::npos) << t;
    EXPECT_NE(t.find("Ligger 3 heeft geen steunpunten"), std::string::npos);

    // A different case starts a new group, also when the same case came earlier.
    KpRekenMeldingen m = VoorbeeldMeldingen();
    m.meldingen.insert(m.meldingen.begin() + 1,
                       KpMechMelding{130, "Staaf $STF in $BGBCOMH.", {{"$STF", "5"}, {"$BGBCOMH", "BC 3"}}});
    KpRapportSelectie s = Alleen(false, false, false, false, true, false);
    s.rekenMeldingen = m;
    const std::string t2 = Tekst(s);
    EXPECT_NE(t2.find("trekstaaf 4 vervallen in BC 2."), std::string::npos) << t2;
    EXPECT_NE(t2.find("Staaf 5 in BC 3."), std::string::npos);
    EXPECT_NE(t2.find("trekstaaf 7,9 vervallen in BC 2."), std::string::npos) << "the opener gives the text";
    EXPECT_EQ(Tel(t2, "Staaftype:"), 3u) << "the member-type table after every group";
}

TEST_F(KpRapportTest, AppliedStandards)
{
    const std::string t = Tekst(Alleen(true, false, false, false, false, true));
    EXPECT_NE(t.find("Toegepaste normen volgens Eurocode met Nederlandse NB"), std::string::npos) << t;
    EXPECT_EQ(Tel(t, "NEN-EN 1991-1-1:2002"), 1u) << t;
    EXPECT_NE(t.find("Belastingen    NEN-EN 1990:2002               C2:2010,A1:2019  NB:2019(nl)\r\n"
                     "               NEN-EN 1991-1-1:2002           C1/C11:2019      NB:2019(nl)\r\n"), std::string::npos) << t;
    // Applied standards come last.
    EXPECT_GT(t.find("Toegepaste normen"), t.find("BELASTINGGEVALLEN"));
}

TEST_F(KpRapportTest, NoListWhenSwitchedOff)
{
    std::vector<ToegepasteNorm> lijst;
    VoegToegepasteNormToe(2, 1, 2, 100, lijst);
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    EXPECT_EQ(LijstToegepasteNormenAfdrukken(&ctx, 2, lijst, 0), 0);
    EXPECT_TRUE(ctx.doc->paginas.empty());
    EXPECT_EQ(LijstToegepasteNormenAfdrukken(&ctx, 2, lijst, 1), 1);
}

TEST(KpToegepasteNormen, NamesAndList)
{
    EXPECT_EQ(GetNormNaam(2, 16), "Eurocode NL");
    EXPECT_EQ(GetNormNaam(2, 10), "EC NL");
    EXPECT_EQ(GetNormNaam(4, 16), "Eurocode CEN");
    EXPECT_EQ(GetNormNaam(1, 16), "NEN");
    EXPECT_EQ(GetNormNaam(7, 16), "-");
    std::vector<ToegepasteNorm> lijst;
    VoegToegepasteNormToe(2, 1, 2, 100, lijst);
    VoegToegepasteNormToe(2, 1, 2, 100, lijst);
    EXPECT_EQ(lijst.size(), 1u) << "the same norm, family and item once";
    VoegToegepasteNormToe(2, 1, 3, 100, lijst);
    EXPECT_EQ(lijst.size(), 2u);
    VoegToegepasteNormToe(2, 21, 1, 100, lijst);  // family outside 0-20
    EXPECT_EQ(lijst.size(), 2u);
    VoegToegepasteNormToe(2, 8, 1, 100, lijst);  // family above 7: norm 1 too (no rows there)
    EXPECT_EQ(TelToegepasteNormen(2, 7, 1), 3);
    EXPECT_EQ(TelToegepasteNormen(3, 7, 1), 1);
    std::string a, w, b;
    GetToegepasteNormTeksten(4, 1, 2, 1, a, w, b);
    EXPECT_EQ(a, "EN 1991-1-1:2002");
    EXPECT_EQ(w, "C1/C11:2019");
    EXPECT_EQ(b, "");
    VoegToegepasteNormTekstToe(2, 20, std::string(80, 'x') + "   ", 100, lijst);
    EXPECT_EQ(lijst.back().aanduiding.size(), 69u);
    EXPECT_EQ(lijst.back().item, -1);
}

}  // namespace

// The second section table: bar type and the dimensions in mm; the slim-floor row of the first.
TEST_F(KpRapportTest, SectionDimensionTable)
{
    uint8_t* s = g_Model.proj.doorsneden[0].img.data();
    KpImgZetI16(s, 200, 2);  // compression
    KpImgZetF64(s, 34, 0.2);
    KpImgZetF64(s, 26, 0.19);
    KpImgZetF64(s, 178, 0.095);
    KpImgZetF64(s, 274, 0.01);
    // A slim-floor beam: its grades and inertia in table 1, absent from table 2.
    VoegDoorsnedeToe("DELTA 300", 1, 0.02, 1e-5, 2.5e-4, 1.0);
    KpImgZetI16(g_Model.proj.doorsneden.back().img.data(), kDoorsnedeType, 52);
    const std::string t = Tekst(Alleen(false, false, false, true, false, false));
    EXPECT_NE(t.find("   4 DELTA 300               S355;c25/30                         2.50e+08"), std::string::npos) << t;
    const size_t vervolg = t.find("PROFIELEN vervolg [mm]");
    ASSERT_NE(vervolg, std::string::npos) << t;
    const size_t delta = t.find("PROFIELEN DELTABEAM");
    ASSERT_NE(delta, std::string::npos) << t;
    const std::string t2 = t.substr(vervolg, delta - vervolg);
    EXPECT_NE(t2.find("  Nr Staaftype        B       H      Zs  Duz.As"), std::string::npos) << t2;
    EXPECT_NE(t2.find("   1 2:Druk         200     190      95      10"), std::string::npos) << t2;
    EXPECT_NE(t2.find("   2 0:Normaal        0       0       0       0"), std::string::npos) << t2;
    EXPECT_EQ(t2.find("   4 "), std::string::npos) << t2;
    // The slim-floor beam has its row in the table of its plates (none given: zeros).
    EXPECT_NE(t.find("   4 DELTA 300                    0      0      0      0      0", delta), std::string::npos) << t;
}

// The second section table of a beam profile: after the shape its dimensions b1, h1 and, where the shape has
// them, b2 and h2 (the recesses of the section record) in mm.
TEST_F(KpRapportTest, SectionDimensionTableShowsTheShapesDimensions)
{
    struct Geval {
        int vorm;
        const char* staart;
    };
    const Geval gevallen[] = {
        {6, "     6:T2    50    100     60    120"},   // b2 and h2
        {25, "    25:I2    50    100     60"},        // b2 only (h2 in settings family 2)
        {1, "     1:L1    50    100"},                // b1 and h1
        {0, "     0:RH"},                           // no dimensions
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.vorm);
        uint8_t* s = g_Model.proj.doorsneden[0].img.data();
        KpImgZetI16(s, kDoorsnedeType, 1);  // a beam profile
        KpImgZetI16(s, kDoorsnedeVormType, static_cast<int16_t>(g.vorm));
        KpImgZetF64(s, 90, 0.05);
        KpImgZetF64(s, 98, 0.1);
        KpImgZetF64(s, 106, 0.06);
        KpImgZetF64(s, 114, 0.12);
        const std::string t = Tekst(Alleen(false, false, false, true, false, false));
        const size_t vervolg = t.find("PROFIELEN vervolg [mm]");
        ASSERT_NE(vervolg, std::string::npos) << t;
        const size_t rij = t.find("\r\n   1 ", vervolg);
        ASSERT_NE(rij, std::string::npos) << t;
        const std::string regel = t.substr(rij + 2, t.find("\r\n", rij + 2) - rij - 2);
        EXPECT_NE(regel.find(g.staart), std::string::npos) << regel;
        EXPECT_EQ(regel.size(), regel.find(g.staart) + std::string(g.staart).size()) << regel;
    }
}

// The analysis' messages in the report's form: the dropped loads per bar merge per case into one
// message with the bar list and the member-type table; the analysis' own summary gives way.
TEST_F(KpRapportTest, AnalysisMessagesCopiedIntoTheReportForm)
{
    const int nBg = g_Model.g_pBelGevallen->count;
    const std::string m130 = GetResTekst(nullptr, "KPDGR_MELDINGEN", 130);
    const KpRekenMeldingen m = KpRekenMeldingenUitAnalyse(
        {"Rekenmodel: knoop 3 is vrij.", "[m130]: " + m130},
        {{nBg + 2, 7}, {nBg + 2, 4}, {nBg + 2, 9}, {1, 2}}, nBg);
    ASSERT_EQ(m.meldingen.size(), 5u);
    EXPECT_EQ(m.meldingen[0].code, 0);
    EXPECT_EQ(m.meldingen[1].code, 130);
    ASSERT_EQ(m.staafTypen.size(), 2u);
    EXPECT_EQ(m.staafTypen[0].geval, 0);
    EXPECT_EQ(m.staafTypen[1].geval, nBg + 1);
    EXPECT_EQ(m.staafTypen[1].staven, (std::vector<int>{4, 7, 9}));
    KpRapportSelectie s = Alleen(false, false, false, false, true, false);
    s.rekenMeldingen = m;
    const std::string t = Tekst(s);
    EXPECT_NE(t.find("Rekenmodel: knoop 3 is vrij."), std::string::npos) << t;
    EXPECT_NE(t.find(m130 + " (BC 2: 4,7,9)"), std::string::npos) << t;
    EXPECT_NE(t.find(m130 + " (BG 1: 2)"), std::string::npos) << t;
    EXPECT_EQ(Tel(t, m130), 2u) << "the summary line is not printed besides them";
    EXPECT_NE(t.find("Belastingcombinatie:   2 Staaftype: Trek      Staven:  4,  7,  9"), std::string::npos) << t;
    // Without dropped loads the summary stays as it is.
    EXPECT_EQ(KpRekenMeldingenUitAnalyse({"[m130]: " + m130}, {}, nBg).meldingen.size(), 1u);
}

// The report selection from the project's stored output block.
TEST_F(KpRapportTest, SelectionFromTheStoredOutputBlock)
{
    std::array<uint8_t, kUitvoerBlokLengte> blok{};
    UitvoerBlok_Standaard(blok);
    bool gekozen = true;
    const KpRapportSelectie leeg = KpRapportSelectieUitBlok(blok.data(), 12, 3, &gekozen);
    EXPECT_FALSE(gekozen) << "nothing chosen: the whole input report";
    EXPECT_TRUE(leeg.belastingGevallen && leeg.doorsneden && leeg.belGevVlaggen.empty());

    // Input on, load cases 1 and 3 chosen: only those two print.
    KpImgZetI16(blok.data(), 4, 1);
    KpImgZetI16(blok.data(), kUitvBelGevVlaggen + 0, 1);
    KpImgZetI16(blok.data(), kUitvBelGevVlaggen + 4, 1);
    KpRapportSelectie sel = KpRapportSelectieUitBlok(blok.data(), 12, 3, &gekozen);
    EXPECT_TRUE(gekozen);
    ASSERT_EQ(sel.belGevVlaggen.size(), 12u);
    EXPECT_EQ(sel.belGevVlaggen[0] + sel.belGevVlaggen[1] + sel.belGevVlaggen[2], 2);
    EXPECT_EQ(sel.combinatieUitvoer.soort, 4);
    sel.rekenMeldingen = VoorbeeldMeldingen();
    const std::string t = Tekst(sel);
    EXPECT_NE(t.find("Permanente belasting"), std::string::npos);
    EXPECT_EQ(t.find("Vloerbelasting kantoor"), std::string::npos) << t;
    EXPECT_NE(t.find("Sneeuw op dak"), std::string::npos);

    // Input off, the mechanics of the fundamental combination per combination, combination 2 in the
    // list: no input part; the combination output asks for type 1 and that list.
    std::array<uint8_t, kUitvoerBlokLengte> b2{};
    UitvoerBlok_Standaard(b2);
    KpImgZetI32(b2.data(), kUitvMechanicaLijst1 + 1 * 48, 1);
    KpImgZetI16(b2.data(), kUitvCombVlaggen + 2, 1);
    const KpRapportSelectie mech = KpRapportSelectieUitBlok(b2.data(), 12, 3, &gekozen);
    EXPECT_TRUE(gekozen);
    EXPECT_FALSE(mech.belastingGevallen || mech.combinaties || mech.materialen || mech.doorsneden);
    EXPECT_TRUE(mech.meldingen && mech.normen);
    EXPECT_TRUE(IsCombinatieInUitvoer(mech.combinatieUitvoer, 1, 1));
    EXPECT_FALSE(IsCombinatieInUitvoer(mech.combinatieUitvoer, 0, 1)) << "not in the list";
    EXPECT_FALSE(IsCombinatieInUitvoer(mech.combinatieUitvoer, 1, 2)) << "type not asked for";
    EXPECT_EQ(Tekst(mech).find("BELASTINGGEVALLEN"), std::string::npos);
}
