// Tests of the print engine's report half: page breaks with heading callbacks, repeated
// table heads, page numbering, attribute letters, the C locale, and the text and CSV outputs.
#include "dazar.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

KpgInstellingen KleinePagina(int regels)
{
    KpgInstellingen inst;
    inst.regelsPerPagina = regels;
    inst.tekensPerRegel = 40;
    return inst;
}

// The text of one line of a page (runs joined in column order).
std::string RegelTekst(const KpgPagina& p, int regel)
{
    std::string s;
    int kolom = 0;
    for (const KpgTekstRun& r : p.runs) {
        if (r.regel != regel)
            continue;
        if (r.kolom > kolom)
            s += std::string(static_cast<size_t>(r.kolom - kolom), ' ');
        s += r.tekst;
        kolom = r.kolom + static_cast<int>(r.tekst.size());  // ASCII in these tests
    }
    return s;
}

int gKopAanroepen = 0;
void Kop(tagTHDC* ctx, void* arg)
{
    ++gKopAanroepen;
    kpg_Printf(ctx, "Kop %s", static_cast<const char*>(arg));
}

TEST(DazarPagina, BlockThatDoesNotFitStartsAPageWithItsHeading)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(10));  // body lines 2..9
    gKopAanroepen = 0;
    for (int i = 0; i < 6; ++i)
        kpg_Printf(&ctx, "regel %d", i);  // lines 2..7, two left
    const int32_t blok[2] = {3, 0};
    char arg[] = "B";
    kpg_PrintVrij(&ctx, blok, 2, 0.0f, Kop, arg, 1);
    kpg_PrintLine(&ctx, "a", -1);
    kpg_PrintLine(&ctx, "b", -1);
    kpg_PrintLine(&ctx, "c", -1);
    const auto& pag = ctx.doc->paginas;
    ASSERT_EQ(pag.size(), 2u);
    EXPECT_EQ(gKopAanroepen, 1);
    EXPECT_EQ(RegelTekst(pag[1], 2), "Kop B");
    EXPECT_EQ(RegelTekst(pag[1], 3), "a");
    EXPECT_EQ(RegelTekst(pag[1], 5), "c");

    // A block that fits keeps the current page and calls no heading.
    const int32_t klein[2] = {2, 0};
    kpg_PrintVrij(&ctx, klein, 1, 0.0f, Kop, arg, 0);
    kpg_PrintLine(&ctx, "d", -1);
    EXPECT_EQ(ctx.doc->paginas.size(), 2u);
    EXPECT_EQ(gKopAanroepen, 1);
}

TEST(DazarPagina, BreakInsideALongBlockRepeatsTheHeadingAndExtraHeightCounts)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(6));  // four body lines
    gKopAanroepen = 0;
    char arg[] = "L";
    kpg_PrintLine(&ctx, "eerst", -1);
    const int32_t blok[2] = {6, 0};
    kpg_PrintVrij(&ctx, blok, 2, 0.0f, Kop, arg, 1);
    for (int i = 0; i < 6; ++i)
        kpg_Printf(&ctx, "%d", i);
    // page 2: Kop, 0, 1, 2; page 3: Kop, 3, 4, 5
    ASSERT_EQ(ctx.doc->paginas.size(), 3u);
    EXPECT_EQ(gKopAanroepen, 2);
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[2], 2), "Kop L");
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[2], 3), "3");

    // One line plus 10 mm (three lines of 4.23 mm) does not fit into two free lines.
    tagTHDC c2;
    kpg_InitPrintJob(&c2, KleinePagina(6));
    kpg_PrintLine(&c2, "x", -1);
    kpg_PrintLine(&c2, "y", -1);
    const int32_t een[2] = {1, 0};
    kpg_PrintVrij(&c2, een, 2, 10.0f, nullptr, nullptr, 1);
    EXPECT_EQ(c2.doc->paginas.size(), 2u);
}

TEST(DazarPagina, RegularLinesKeptTogetherAndPlacedTexts)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(6));  // four body lines
    kpg_PrintLine(&ctx, "a", -1);
    kpg_PrintLine(&ctx, "b", -1);
    kpg_NumberOfRegularLinesToKeepTogether(&ctx, 3);
    kpg_PrintRightAt(&ctx, 10, "abc", -1);
    kpg_PrintAt(&ctx, 4.0f, "xyz", 2);
    ASSERT_EQ(ctx.doc->paginas.size(), 2u);
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[1], 2), "       abc");
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[1], 3), "    xy");
}

TEST(DazarTabel, HeaderRowsRepeatOnEveryPage)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(8));  // six body lines
    CKpgTable tab(2 + 7, 2, 2);
    ASSERT_TRUE(tab.IsInitOk());
    KpgTabel* t = tab.GetTabel();
    kpg_TableDefineCol(t, 0, 4, 1, 0);
    kpg_TableDefineCol(t, 1, 8, 1, 0);
    kpg_TableDefineCells(t);
    kpg_TableCell_Text(t, 0, 0, "%s", nullptr, "Nr");
    kpg_TableCell_Text(t, 0, 1, "%s", nullptr, "Waarde");
    kpg_TableCell_Text(t, 1, 0, "%s", nullptr, "-");
    kpg_TableCell_Text(t, 1, 1, "%s", nullptr, "kN");
    for (int r = 0; r < 7; ++r) {
        kpg_TableCell_Int(t, 2 + r, 0, "%d", nullptr, r + 1);
        kpg_TableCell_Double(t, 2 + r, 1, "%.2f", nullptr, 1.5 * (r + 1));
    }
    kpg_TablePrint(t, &ctx, 0, nullptr, 0);
    const auto& pag = ctx.doc->paginas;
    ASSERT_EQ(pag.size(), 2u);  // 2 + 4 rows, then 2 + 3 rows
    for (const KpgPagina& p : pag) {
        EXPECT_EQ(RegelTekst(p, 2), "  Nr   Waarde");
        EXPECT_EQ(RegelTekst(p, 3), "   -       kN");
    }
    EXPECT_EQ(RegelTekst(pag[0], 7), "   4     6.00");
    EXPECT_EQ(RegelTekst(pag[1], 4), "   5     7.50");
    EXPECT_EQ(RegelTekst(pag[1], 6), "   7    10.50");
    tab.FreeTable();
    EXPECT_FALSE(tab.IsInitOk());

    KpgTabel fout;
    EXPECT_FALSE(kpg_TableDefine(2, 0, 1, &fout, 1));
    EXPECT_FALSE(kpg_TableDefine(1, 2, 3, &fout, 1));
}

// A table of sums: a line under the title, a rule under the last body row and two footer rows. Body lines
// 2..9 of the page: the head takes three (title, sub-header, column head), rows 1..3 then fill lines 5..7; row 4
// with its rule and the two footer rows needs four lines, two are left, so row 4 goes to the next page under a
// repeated head instead of leaving the sums alone at its top.
TEST(DazarTabel, FooterRowsStayWithTheLastRowAndItsRule)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(10));
    CKpgTable tab(1 + 4 + 2, 2, 1);
    KpgTabel* t = tab.GetTabel();
    kpg_TableDefineCol(t, 0, 4, 1, 0);
    kpg_TableDefineCol(t, 1, 6, 1, 0);
    kpg_TableDefineCells(t);
    kpg_TableDefineHeader(t, 0, "Zones", "", "", 3);
    kpg_TableDefineSubHeader(t, 0, "Plaats", "R60");
    kpg_TableCell_Text(t, 0, 0, "%s", nullptr, "Nr");
    kpg_TableCell_Text(t, 0, 1, "%s", nullptr, "A");
    for (int r = 1; r <= 4; ++r) {
        kpg_TableCell_Int(t, r, 0, "%d", nullptr, r);
        kpg_TableCell_Double(t, r, 1, "%.0f", nullptr, 100.0 * r);
    }
    kpg_TableFillRow(t, 2, "x");  // every cell of row 2, its number included
    kpg_TableUnderlineRow(t, 4);
    kpg_TableAantalFooterLines(t, 2);
    kpg_TableCell_Text(t, 5, 0, "%s", nullptr, "Som");
    kpg_TableCell_Double(t, 5, 1, "%.0f", nullptr, 1000.0);
    kpg_TableCell_Text(t, 6, 0, "%s", nullptr, "z");
    kpg_TableCell_Double(t, 6, 1, "%.0f", nullptr, 250.0);
    kpg_TablePrint(t, &ctx, 0, nullptr, 0);

    const auto& pag = ctx.doc->paginas;
    ASSERT_EQ(pag.size(), 2u);
    for (const KpgPagina& p : pag) {
        EXPECT_EQ(RegelTekst(p, 2), "Zones");
        EXPECT_EQ(RegelTekst(p, 3), "Plaats  R60");  // the right text ends with the 4 + 1 + 6 columns
        EXPECT_EQ(RegelTekst(p, 4), "  Nr      A");
    }
    EXPECT_EQ(RegelTekst(pag[0], 5), "   1    100");
    EXPECT_EQ(RegelTekst(pag[0], 6), "   x      x");
    EXPECT_EQ(RegelTekst(pag[0], 7), "   3    300");
    EXPECT_EQ(RegelTekst(pag[0], 8), "");
    EXPECT_TRUE(pag[0].lijnen.empty());
    EXPECT_EQ(RegelTekst(pag[1], 5), "   4    400");
    ASSERT_EQ(pag[1].lijnen.size(), 1u);  // the rule under row 4 only
    EXPECT_EQ(pag[1].lijnen[0].regel, 6);
    EXPECT_EQ(pag[1].lijnen[0].kolomVan, 3);   // from the "4" ...
    EXPECT_EQ(pag[1].lijnen[0].kolomTot, 11);  // ... to the end of "400"
    EXPECT_EQ(RegelTekst(pag[1], 7), " Som   1000");
    EXPECT_EQ(RegelTekst(pag[1], 8), "   z    250");

    // Without footer rows the last row takes line 8 and its rule line 9 of the first page; the sums follow on
    // the second.
    tagTHDC ctx2;
    kpg_InitPrintJob(&ctx2, KleinePagina(10));
    kpg_TableAantalFooterLines(t, 0);
    kpg_TablePrint(t, &ctx2, 0, nullptr, 0);
    ASSERT_EQ(ctx2.doc->paginas.size(), 2u);
    EXPECT_EQ(RegelTekst(ctx2.doc->paginas[0], 8), "   4    400");
    ASSERT_EQ(ctx2.doc->paginas[0].lijnen.size(), 1u);
    EXPECT_EQ(ctx2.doc->paginas[0].lijnen[0].regel, 9);
    EXPECT_EQ(RegelTekst(ctx2.doc->paginas[1], 5), " Som   1000");

    // Out-of-range rows and counts change nothing; empty sub-header texts print no line.
    kpg_TableFillRow(t, 7, "y");
    kpg_TableUnderlineRow(t, -1);
    kpg_TableAantalFooterLines(t, 99);
    EXPECT_EQ(t->voetRegels, 6);  // at most the rows under the head
    kpg_TableDefineSubHeader(t, 0, "", "");
    tagTHDC ctx3;
    kpg_InitPrintJob(&ctx3, KleinePagina(20));
    kpg_TablePrint(t, &ctx3, 0, nullptr, 0);
    EXPECT_EQ(RegelTekst(ctx3.doc->paginas[0], 3), "  Nr      A");
}

struct NummerGeval {
    int modus;
    int projectNummer;
    int doorlopend;
    int verwachtEerste;
    int verwachtVolgend;   // returned by the end of the job
    int verwachtTeller;    // the library's counter afterwards
};

class DazarNummering : public ::testing::TestWithParam<NummerGeval> {};

TEST_P(DazarNummering, ModesGiveTheirPages)
{
    const NummerGeval g = GetParam();
    kpg_SetDoorlopendBladNummer(g.doorlopend);
    tagTHDC ctx;
    KpgInstellingen inst = KleinePagina(5);  // three body lines
    inst.paginaNummering = g.modus;
    inst.projectBladNummer = g.projectNummer;
    inst.bladPrefix = "Blad: A-";
    kpg_InitPrintJob(&ctx, inst);
    for (int i = 0; i < 7; ++i)
        kpg_PrintLine(&ctx, "r", -1);  // three pages
    ASSERT_EQ(ctx.doc->paginas.size(), 3u);
    EXPECT_EQ(ctx.doc->paginas[0].nummer, g.verwachtEerste);
    const std::string label = "Blad: A-" + std::to_string(g.verwachtEerste + 2);
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[2], 0), std::string(40 - label.size(), ' ') + label);
    EXPECT_EQ(kpg_EndPrintJob(&ctx), g.verwachtVolgend);
    EXPECT_EQ(kpg_GetDoorlopendBladNummer(), g.verwachtTeller);
    kpg_SetDoorlopendBladNummer(1);
}

INSTANTIATE_TEST_SUITE_P(Modi, DazarNummering,
                         ::testing::Values(NummerGeval{0, 12, 20, 1, 4, 20},
                                           NummerGeval{1, 12, 20, 12, 15, 20},
                                           NummerGeval{2, 12, 20, 20, 23, 23}));

TEST(DazarAttribuut, GreekSubscriptItalicAndFailingValueRuns)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(20));
    //                  "y0 = 0.70  sigma: s  UC 1.20"
    kpg_SetAttrib(&ctx, "HF                 H     CCCC");
    kpg_PrintLine(&ctx, "y0 = 0.70  stress: s  UC 1.20", -1);
    kpg_SetAttrib(&ctx, nullptr);
    kpg_PrintLine(&ctx, "y", -1);
    const auto& runs = ctx.doc->paginas[0].runs;
    std::vector<std::pair<char, std::string>> gezien;
    for (const KpgTekstRun& r : runs)
        if (r.regel == 2)
            gezien.emplace_back(r.attribuut, r.tekst);
    const std::vector<std::pair<char, std::string>> verwacht = {
        {'H', "ψ"}, {'F', "0"}, {' ', " = 0.70  stress: "}, {'H', "σ"}, {' ', "  UC "}, {'C', "1.20"}};
    EXPECT_EQ(gezien, verwacht);
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[0], 3), "y");  // attributes cleared
    EXPECT_EQ(kpg_SymboolNaarGrieks("yqes"), "ψθεσ");
}

TEST(DazarPrintf, FormatsInTheCLocaleWhateverTheProcessLocale)
{
    const char* gezet = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!gezet)
        gezet = std::setlocale(LC_NUMERIC, "nl_NL.UTF-8");
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(20));
    kpg_Printf(&ctx, "%-6s%8.3f%*d %s", "Mx", 12.5, 4, 7, "kNm");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[0], 2), "Mx      12.500   7 kNm");
    const std::vector<std::string> velden = {"Mx", "12.500", "7", "kNm"};
    EXPECT_EQ(ctx.doc->csvRijen.back(), velden);
    if (!gezet)
        GTEST_SKIP() << "no German or Dutch locale installed; formatted in C only";
}

// Text widths and precisions count characters: a bar text with a diameter sign or a unit with a superscript
// takes as many columns as it has characters, so the columns after it stay in line.
TEST(DazarPrintf, TextWidthsCountCharactersNotBytes)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(20));
    kpg_Printf(&ctx, "%-6s|%6s|%.3s|%-*s|", "2\xC3\x98" "20", "mm\xC2\xB2", "\xC3\x98" "abc", 4, "\xC3\x98");
    kpg_Printf(&ctx, "%-6s|%6s|%.3s|%-*s|", "2x20", "mm2", "dabc", 4, "d");
    EXPECT_EQ(RegelTekst(ctx.doc->paginas[0], 3), "2x20  |   mm2|dab|d   |");

    const std::string tekst = kpg_TekstUitvoer(*ctx.doc);
    EXPECT_NE(tekst.find("\r\n2\xC3\x98" "20  |   mm\xC2\xB2|\xC3\x98" "ab|\xC3\x98   |\r\n2x20  |"), std::string::npos) << tekst;
}

// A small report written through the line and table calls.
void KleinRapport(tagTHDC* ctx)
{
    kpg_Sel_font(ctx, 3);
    kpg_SetTabelGeg1(ctx, "Belastinggevallen", 20500);
    kpg_PrintLine(ctx, "Belastinggevallen", -1);
    kpg_PrintUnderLine(ctx);
    kpg_Sel_font(ctx, 2);
    kpg_PrintSkipLine(ctx, 1);
    kpg_Printf(ctx, "%3d  %-20s %6.2f", 1, "Eigen gewicht", 1.35);
    kpg_SetAttrib(ctx, "                          H");
    kpg_Printf(ctx, "%3d  %-20s y=%4.1f", 2, "Veranderlijk, vloer", 0.4);
    kpg_SetAttrib(ctx, "");
    CKpgTable tab(3, 3, 1);
    KpgTabel* t = tab.GetTabel();
    kpg_TableDefineCol(t, 0, 3, 1, 0);
    kpg_TableDefineCol(t, 1, 12, -1, 0);
    kpg_TableDefineCol(t, 2, 8, 1, 0);
    kpg_TableDefineCells(t);
    kpg_TableDefineHeader(t, 1, "Materialen", "", "", 3);
    kpg_TableCell_Text(t, 0, 0, nullptr, nullptr, "Nr");
    kpg_TableCell_Text(t, 0, 1, nullptr, nullptr, "Naam");
    kpg_TableCell_Text(t, 0, 2, nullptr, nullptr, "E [GPa]");
    kpg_TableCell_Int(t, 1, 0, "%d", nullptr, 1);
    kpg_TableCell_Text(t, 1, 1, "%s", nullptr, "S235");
    kpg_TableCell_Double(t, 1, 2, "%.1f", nullptr, 210.0);
    kpg_TableCell_Int(t, 2, 0, "%d", nullptr, 2);
    kpg_TableCell_Text(t, 2, 1, "%s", nullptr, "C30/37");
    kpg_TableCell_Double(t, 2, 2, "%.1f", "C", 32.8);
    kpg_TablePrint(t, ctx, 0, nullptr, 0);
    kpg_PrintRight(ctx, "n.v.t.", -1);
}

TEST(DazarUitvoer, TextOfASmallReport)
{
    tagTHDC ctx;
    KpgInstellingen inst = KleinePagina(10);
    kpg_InitPrintJob(&ctx, inst);
    KleinRapport(&ctx);
    const std::string verwacht =
        "                                 Blad: 1\r\n"
        "\r\n"
        "Belastinggevallen\r\n"
        "-----------------\r\n"
        "\r\n"
        "  1  Eigen gewicht          1.35\r\n"
        "  2  Veranderlijk, vloer  ψ= 0.4\r\n"
        "Materialen\r\n"
        " Nr Naam          E [GPa]\r\n"
        "  1 S235            210.0\r\n"
        "\f                                 Blad: 2\r\n"
        "\r\n"
        "Materialen\r\n"
        " Nr Naam          E [GPa]\r\n"
        "  2 C30/37           32.8\r\n"
        "                                  n.v.t.\r\n";
    EXPECT_EQ(kpg_TekstUitvoer(*ctx.doc), verwacht);
    ASSERT_EQ(ctx.doc->inhoud.size(), 1u);
    EXPECT_EQ(ctx.doc->inhoud[0].titel, "Belastinggevallen");
    EXPECT_EQ(ctx.doc->inhoud[0].pagina, 1);
}

// The text output lays the runs and rules of a page on a grid of character cells: a later run or a rule
// overwrites whole characters of an earlier one (two-byte characters included), a gap is blank, a run below the
// page's last line is left out, and trailing blanks and a page of blanks only give no line.
TEST(DazarUitvoer, TextOverwritesWholeCharactersAndDropsTrailingBlanks)
{
    KpgDocument doc;
    doc.inst.regelsPerPagina = 6;
    doc.inst.tekensPerRegel = 20;
    KpgPagina p1;
    p1.runs = {{2, 0, "abcdef", ' ', 2}, {2, 2, "\xC3\x98\xC3\x98", ' ', 2}, {2, 8, "\xCF\x88", 'H', 2},
               {3, 4, "x  ", ' ', 2}, {6, 0, "weg", ' ', 2}};
    p1.lijnen = {{2, 4, 6}};
    KpgPagina p2;
    p2.runs = {{0, 3, "   ", ' ', 2}};
    doc.paginas = {p1, p2};
    EXPECT_EQ(kpg_TekstUitvoer(doc), "\r\n\r\nab\xC3\x98\xC3\x98--  \xCF\x88\r\n    x\r\n\f");
}

TEST(DazarUitvoer, CsvOfASmallReportByDecimalSign)
{
    for (int decType : {0, 1}) {
        tagTHDC ctx;
        KpgInstellingen inst = KleinePagina(10);
        inst.csvDecType = decType;
        kpg_InitPrintJob(&ctx, inst);
        KleinRapport(&ctx);
        const std::string verwacht = decType == 0 ?
            "Belastinggevallen\r\n"
            "\r\n"
            "1,Eigen gewicht,1.35\r\n"
            "2,\"Veranderlijk, vloer\",ψ=,0.4\r\n"
            "Materialen\r\n"
            "Nr,Naam,E [GPa]\r\n"
            "1,S235,210.0\r\n"
            "2,C30/37,32.8\r\n"
            "n.v.t.\r\n"
            :
            "Belastinggevallen\r\n"
            "\r\n"
            "1;Eigen gewicht;1,35\r\n"
            "2;Veranderlijk, vloer;ψ=;0,4\r\n"
            "Materialen\r\n"
            "Nr;Naam;E [GPa]\r\n"
            "1;S235;210,0\r\n"
            "2;C30/37;32,8\r\n"
            "n.v.t.\r\n";
        EXPECT_EQ(kpg_CsvUitvoer(*ctx.doc), verwacht) << "CsvDecType " << decType;
    }
}

// The CSV holds the characters the pages show: Symbol letters under "H" in Greek, through every way a line
// reaches the CSV (line, formatted line, placed texts, table cells), and only in the columns the attribute
// marks.
TEST(DazarUitvoer, CsvHoldsTheGreekLettersThePagesShow)
{
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KleinePagina(20));
    kpg_SetAttrib(&ctx, "H");
    kpg_PrintLine(&ctx, "y0 y", -1);
    kpg_SetAttrib(&ctx, "     HF");
    kpg_Printf(&ctx, "%-5s%s0 %s", "s:", "q", "q");
    kpg_SetAttrib(&ctx, "     H");
    kpg_PrintAt(&ctx, 5, "e", -1);
    kpg_SetAttrib(&ctx, "   H");
    kpg_PrintRightAt(&ctx, 4, "ab", -1);
    kpg_SetAttrib(&ctx, "");
    CKpgTable tab(1, 2, 0);
    KpgTabel* t = tab.GetTabel();
    kpg_TableDefineCol(t, 0, 4, -1, 0);
    kpg_TableDefineCol(t, 1, 6, 1, 0);
    kpg_TableDefineCells(t);
    kpg_TableCell_Text(t, 0, 0, "%s", "H", "D");
    kpg_TableCell_Text(t, 0, 1, "%s", "H ", "sx");
    kpg_TablePrint(t, &ctx, 0, nullptr, 0);
    const std::string csv = kpg_CsvUitvoer(*ctx.doc);
    EXPECT_EQ(csv, "ψ0 y\r\ns:,θ,0,q\r\nε\r\naβ\r\nΔ,σx\r\n") << csv;
    // The printed text shows the same letters.
    const std::string tekst = kpg_TekstUitvoer(*ctx.doc);
    for (const char* regel : {"ψ0 y", "s:   θ0 q", "     ε", "  aβ"})
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel << "\n" << tekst;
}

}  // namespace
