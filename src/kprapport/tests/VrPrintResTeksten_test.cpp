// A resource text printed as a titled block: title in font 3 and underlined, the body after it, "#V" commands
// keeping lines together.
#include <gtest/gtest.h>

#include "KpRapportVoorbeeld.h"
#include "VrPrintResTeksten.h"
#include "dazar.h"

namespace {

TEST(VrPrintResTeksten, TitledBlockOfATable)
{
    KpTaalBinding taal;
    ASSERT_TRUE(taal.Gebonden());
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    kpg_PrintLine(&ctx, "voor", -1);
    VrPrintResTeksten(&ctx, nullptr, "AFD_BELCOM_NORM_BEPERKINGEN", 2);
    const std::string t = kpg_TekstUitvoer(*ctx.doc);
    // One empty line, the title, then the body.
    const std::size_t titel = t.find("voor\r\n\r\nWAARSCHUWING\r\n");
    ASSERT_NE(titel, std::string::npos) << t;
    EXPECT_NE(t.find("Toetsing van de volgende belastingcombinatietypes", titel), std::string::npos) << t;
    ASSERT_FALSE(ctx.doc->paginas.empty());
    bool titelVet = false;
    for (const KpgTekstRun& r : ctx.doc->paginas.back().runs)
        if (r.tekst == "WAARSCHUWING") titelVet = r.font == 3;
    EXPECT_TRUE(titelVet);
    EXPECT_FALSE(ctx.doc->paginas.back().lijnen.empty());  // the title underlined
    EXPECT_EQ(ctx.iFont, 2);
    EXPECT_TRUE(ctx.attribuut.empty());
    // A missing text prints nothing.
    const std::string voor = kpg_TekstUitvoer(*ctx.doc);
    VrPrintResTeksten(&ctx, nullptr, "GEEN_TABEL_VAN_DIE_NAAM", 2);
    EXPECT_EQ(kpg_TekstUitvoer(*ctx.doc), voor);
}

TEST(VrPrintResTeksten, KeepTogetherCommand)
{
    // "#V<n>" starts a new page when n lines no longer fit; other commands do nothing.
    KpgInstellingen inst;
    inst.regelsPerPagina = 10;
    struct Geval {
        const char* commando;
        int regelsGevuld;
        bool nieuwePagina;
    } gevallen[] = {{"#V5", 6, true}, {"#v5", 6, true}, {"#V2", 6, false}, {"#X9", 6, false}, {"#V", 7, false}, {"#V3", 7, true}, {"#Vx", 7, false}};
    for (const Geval& g : gevallen) {
        tagTHDC ctx;
        kpg_InitPrintJob(&ctx, inst);
        for (int i = 0; i < g.regelsGevuld; ++i) kpg_PrintLine(&ctx, "regel", -1);
        const std::size_t paginas = ctx.doc->paginas.size();
        VrPrintResTekstCommand(&ctx, g.commando);
        kpg_PrintLine(&ctx, "daarna", -1);
        EXPECT_EQ(ctx.doc->paginas.size() > paginas, g.nieuwePagina) << g.commando;
    }
}

}  // namespace
