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
    const std::string tekst = kpg_PaginaBestandTekst(doc);
    KpgDocument terug;
    std::string fout;
    ASSERT_TRUE(kpg_LeesPaginaBestandTekst(tekst, terug, &fout)) << fout;
    EXPECT_EQ(kpg_TekstUitvoer(terug), kpg_TekstUitvoer(doc));
    EXPECT_EQ(kpg_PaginaBestandTekst(terug), tekst);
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
    };
    for (const auto& s : slecht) {
        KpgDocument d = doc;
        EXPECT_FALSE(kpg_LeesPaginaBestandTekst(s.tekst, d, &fout)) << s.tekst;
        EXPECT_EQ(fout, s.fout) << s.tekst;
        EXPECT_EQ(d.paginas.size(), doc.paginas.size()) << "kept on failure";
    }
}

}  // namespace
