// RTF output: the same pages as the text output, with page breaks, attributes and Greek;
// the page file reads back (the LibreOffice check runs on the sample report in kprapport).
#include "dazar.h"
#include "dazar_rtf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A report of two pages: a title, a psi header line and a table that breaks.
KpgDocument MaakRapport()
{
    tagTHDC ctx;
    KpgInstellingen inst;
    inst.regelsPerPagina = 20;
    inst.tekensPerRegel = 60;
    kpg_InitPrintJob(&ctx, inst);
    kpg_Sel_font(&ctx, 3);
    kpg_Printf(&ctx, "%s", "BELASTINGGEVALLEN");
    kpg_PrintUnderLine(&ctx);
    kpg_Sel_font(&ctx, 2);
    kpg_SetAttrib(&ctx, "                          HF   HF   HF");
    kpg_Printf(&ctx, "B.G. Omschrijving         y0   y1   y2");
    kpg_SetAttrib(&ctx, "");
    KpgTabel t;
    kpg_TableDefine(25, 2, 1, &t, 1);
    kpg_TableDefineCol(&t, 0, 4, 1, 0);
    kpg_TableDefineCol(&t, 1, 20, -1, 0);
    kpg_TableDefineHeader(&t, 0, "TABEL {A}\\B", "", "", 3);
    kpg_TableCell_Text(&t, 0, 0, "%s", "", "Nr");
    kpg_TableCell_Text(&t, 0, 1, "%s", "", "Naam");
    for (int r = 1; r < 25; ++r) {
        kpg_TableCell_Int(&t, r, 0, "%d", "", r);
        kpg_TableCell_Text(&t, r, 1, "%s", r == 3 ? "F" : "", ("rij" + std::to_string(r)).c_str());
    }
    kpg_TablePrint(&t, &ctx, 0, nullptr, 0);
    return *ctx.doc;
}

size_t Tel(const std::string& s, const std::string& w)
{
    size_t n = 0;
    for (size_t p = s.find(w); p != std::string::npos; p = s.find(w, p + 1))
        ++n;
    return n;
}

TEST(DazarRtf, PagesAttributesAndGreekAsRtf)
{
    const KpgDocument doc = MaakRapport();
    ASSERT_GE(doc.paginas.size(), 2u);
    const std::string rtf = kpg_RtfUitvoer(doc);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(rtf.find("Courier New"), std::string::npos);
    EXPECT_EQ(Tel(rtf, "\\pagebb"), doc.paginas.size() - 1);  // one explicit break per later page
    EXPECT_NE(rtf.find("\\u968?"), std::string::npos);        // psi
    EXPECT_NE(rtf.find("{\\sub 0}"), std::string::npos);       // y0: the 0 as subscript
    EXPECT_NE(rtf.find("TABEL \\{A\\}\\\\B"), std::string::npos);  // braces and backslash escaped
    EXPECT_NE(rtf.find("{\\b BELASTINGGEVALLEN}"), std::string::npos);  // title font in bold
    // Only ASCII in the file: everything else is escaped.
    for (unsigned char c : rtf)
        ASSERT_LT(c, 0x80);
    // Balanced groups.
    int diepte = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') { ++i; continue; }
        diepte += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        ASSERT_GE(diepte, 0);
    }
    EXPECT_EQ(diepte, 0);
}

TEST(DazarRtf, FontFillsTheLineAndLinesFillThePage)
{
    KpgDocument doc = MaakRapport();
    doc.inst.tekensPerRegel = 80;
    doc.inst.regelsPerPagina = 66;
    const std::string rtf = kpg_RtfUitvoer(doc);
    // 175 mm for 80 characters of 0.6 em: 10.3 pt, so 20 half points; 273 mm for 66.5 lines.
    EXPECT_NE(rtf.find("\\fs20"), std::string::npos);
    EXPECT_NE(rtf.find("\\sl-232\\slmult0"), std::string::npos);
}

}  // namespace

#include "dazar_bestand.h"

namespace {

TEST(DazarPaginaBestand, PagesReadBackAndDamageIsRefused)
{
    KpgDocument doc = MaakRapport();
    doc.paginas[0].runs.push_back({5, 3, "a\\b\nψ", 'H', 2});
    doc.inst.margeLinksMm = 25;
    doc.inst.margeRechtsMm = 18;
    doc.inst.margeBovenMm = 7;
    doc.inst.margeOnderMm = 0;
    const std::string tekst = kpg_PaginaBestandTekst(doc);
    KpgDocument terug;
    std::string fout;
    ASSERT_TRUE(kpg_LeesPaginaBestandTekst(tekst, terug, &fout)) << fout;
    EXPECT_EQ(kpg_TekstUitvoer(terug), kpg_TekstUitvoer(doc));
    EXPECT_EQ(kpg_PaginaBestandTekst(terug), tekst);
    // The margins come back: a page printed from the file lies where the report laid it out.
    EXPECT_EQ(terug.inst.margeLinksMm, 25);
    EXPECT_EQ(terug.inst.margeRechtsMm, 18);
    EXPECT_EQ(terug.inst.margeBovenMm, 7);
    EXPECT_EQ(terug.inst.margeOnderMm, 0);
    const struct {
        const char* tekst;
        const char* fout;
    } slecht[] = {
        {"", "geen paginabestand (regel 1)"},
        {"KPGPAGINAS 1 66\n", "ongeldige paginamaat (regel 1)"},
        {"KPGPAGINAS 1 2 80\n", "ongeldige paginamaat (regel 1)"},
        {"KPGPAGINAS 1 66 80\nT 1 1 _ 2 x\n", "onbekende regel (regel 2)"},  // text before a page
        {"KPGPAGINAS 1 66 80\nP 1\nT 66 0 _ 2 x\n", "ongeldige tekst (regel 3)"},
        {"KPGPAGINAS 1 66 80\nP 1\nT 1 0 Q 2 x\n", "ongeldige tekst (regel 3)"},
        {"KPGPAGINAS 1 66 80\nP 1\nT 1 0 _ 2 x\\\n", "ongeldige tekst (regel 3)"},
        {"KPGPAGINAS 1 66 80\nP 1\nL 3 9 2\n", "ongeldige lijn (regel 3)"},
        {"KPGPAGINAS 1 66 80\nP x\n", "ongeldige pagina (regel 2)"},
        {"KPGPAGINAS 1 66 80\nM 20 20 10\n", "ongeldige kantlijnen (regel 2)"},
        {"KPGPAGINAS 1 66 80\nM 20 20 10 101\n", "ongeldige kantlijnen (regel 2)"},
        {"KPGPAGINAS 1 66 80\nM -1 20 10 10\n", "ongeldige kantlijnen (regel 2)"},
        {"KPGPAGINAS 1 66 80\nP 1\nM 20 20 10 10\n", "onbekende regel (regel 3)"},  // margins after a page
    };
    for (const auto& s : slecht) {
        KpgDocument d = doc;
        EXPECT_FALSE(kpg_LeesPaginaBestandTekst(s.tekst, d, &fout)) << s.tekst;
        EXPECT_EQ(fout, s.fout) << s.tekst;
        EXPECT_EQ(d.paginas.size(), doc.paginas.size()) << "kept on failure";
    }
}

}  // namespace

#include "dazar_fig.h"

namespace {

// A drawing of every kind the reports record: a polyline, a filled polygon, an ellipse and a text.
std::shared_ptr<KpgTekening> Tekening()
{
    tagTHDC f;
    kpg_InitthDC(&f);
    kpg_Init(&f, 640, 96);
    kpg_Init_Fig(&f, 10, 10, 600, 76, 0, 0.0, -45.0, 6.0, 0.0, 0, 0);
    kpg_SetPen(&f, {KpgMaakRgb(0, 0, 160), 1.5f, 0});
    kpg_PolyLine(&f, {{0, 0}, {3, -45}, {6, 0}});
    kpg_SetKwast(&f, true, KpgMaakRgb(215, 225, 250));
    kpg_DevPolygon(&f, {{1, 2}, {3, 4}, {5, 1.25}});
    kpg_Ellipse(&f, 1, -2, 0.5, 3);
    kpg_TextOut(&f, 3, -45, "-45.00 \\ ψ", 9);
    return f.fig.tekening;
}

TEST(DazarPaginaFiguur, AFigureTakesItsLinesAndReadsBack)
{
    tagTHDC ctx;
    KpgInstellingen inst;
    inst.regelsPerPagina = 30;
    kpg_InitPrintJob(&ctx, inst);
    kpg_PrintLine(&ctx, "Balk 1", 6);
    kpg_PrintFiguur(&ctx, 12, Tekening());
    kpg_PrintLine(&ctx, "na", 2);
    // 2 heading lines, the title on line 2, the figure on lines 3..14, the next text on 15.
    ASSERT_EQ(ctx.doc->paginas.size(), 1u);
    ASSERT_EQ(ctx.doc->paginas[0].figuren.size(), 1u);
    EXPECT_EQ(ctx.doc->paginas[0].figuren[0].regel, 3);
    EXPECT_EQ(ctx.doc->paginas[0].figuren[0].regels, 12);
    EXPECT_EQ(ctx.doc->paginas[0].runs.back().regel, 15);
    // A second figure of 20 lines does not fit in the 15 left: a new page; one longer than a page is cut to it.
    kpg_PrintFiguur(&ctx, 20, Tekening());
    kpg_PrintFiguur(&ctx, 500, Tekening());
    ASSERT_EQ(ctx.doc->paginas.size(), 3u);
    EXPECT_EQ(ctx.doc->paginas[1].figuren[0].regel, 2);
    EXPECT_EQ(ctx.doc->paginas[2].figuren[0].regels, 28);
    // The text output leaves the lines blank; the page file keeps every primitive.
    const std::string uit = kpg_TekstUitvoer(*ctx.doc);
    EXPECT_NE(uit.find("Balk 1\r\n\r\n\r\n"), std::string::npos);  // the figure's lines blank
    const std::string tekst = kpg_PaginaBestandTekst(*ctx.doc);
    KpgDocument terug;
    std::string fout;
    ASSERT_TRUE(kpg_LeesPaginaBestandTekst(tekst, terug, &fout)) << fout;
    EXPECT_EQ(kpg_PaginaBestandTekst(terug), tekst);
    const KpgTekening& t0 = *ctx.doc->paginas[0].figuren[0].tekening;
    const KpgTekening& t1 = *terug.paginas[0].figuren[0].tekening;
    ASSERT_EQ(t1.opdrachten.size(), t0.opdrachten.size());
    for (size_t i = 0; i < t0.opdrachten.size(); ++i) {
        EXPECT_EQ(t1.opdrachten[i].soort, t0.opdrachten[i].soort);
        EXPECT_EQ(t1.opdrachten[i].tekst, t0.opdrachten[i].tekst);
        ASSERT_EQ(t1.opdrachten[i].pt.size(), t0.opdrachten[i].pt.size());
        for (size_t k = 0; k < t0.opdrachten[i].pt.size(); ++k) {
            EXPECT_EQ(t1.opdrachten[i].pt[k].x, t0.opdrachten[i].pt[k].x);  // exact: shortest round-trip form
            EXPECT_EQ(t1.opdrachten[i].pt[k].y, t0.opdrachten[i].pt[k].y);
        }
        EXPECT_EQ(t1.opdrachten[i].pen.kleur, t0.opdrachten[i].pen.kleur);
        EXPECT_EQ(t1.opdrachten[i].vul, t0.opdrachten[i].vul);
    }
    const struct {
        const char* tekst;
        const char* fout;
    } slecht[] = {
        {"KPGPAGINAS 1 30 80\nF 3 12 640 96\n", "onbekende regel (regel 2)"},               // before a page
        {"KPGPAGINAS 1 30 80\nP 1\nF 20 12 640 96\n", "ongeldige figuur (regel 3)"},        // beyond the page
        {"KPGPAGINAS 1 30 80\nP 1\nF 3 12 -1 96\n", "ongeldige figuur (regel 3)"},
        {"KPGPAGINAS 1 30 80\nP 1\nD L 0 0 1 0 0 0\n", "onbekende regel (regel 3)"},       // no figure yet
        {"KPGPAGINAS 1 30 80\nP 1\nF 3 12 640 96\nD L 2 0 1 0 0 0 1 2\n", "ongeldige figuur (regel 4)"},
        {"KPGPAGINAS 1 30 80\nP 1\nF 3 12 640 96\nD L 1 0 1 0 0 0 nan 2\n", "ongeldige figuur (regel 4)"},
        {"KPGPAGINAS 1 30 80\nP 1\nF 3 12 640 96\nD T 1 2 0 9 0 0 x\n", "ongeldige figuur (regel 4)"},  // font
        {"KPGPAGINAS 1 30 80\nP 1\nF 3 12 640 96\nD Q 1\n", "ongeldige figuur (regel 4)"},
        {"KPGPAGINAS 1 30 80\nP 1\nF 3 12 640 96\nD E 1 2 3 4 16777216 1 0 0 0\n", "ongeldige figuur (regel 4)"},
    };
    for (const auto& s : slecht) {
        KpgDocument d;
        EXPECT_FALSE(kpg_LeesPaginaBestandTekst(s.tekst, d, &fout)) << s.tekst;
        EXPECT_EQ(fout, s.fout) << s.tekst;
    }
}

}  // namespace
