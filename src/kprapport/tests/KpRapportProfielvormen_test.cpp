// The section pictures of the report: their heights from the settings (in proportion to the section's height or
// all alike, at least two lines; none for a rigid section), and in the preview one figure per section with the
// outline of its shape (a rectangle of 300 x 500 mm: four corners at the same scale in both directions; a box
// section: its hole drawn white), the same in RTF; the text output lists the sections without pictures.
#include "KpRapportVoorbeeld.h"

#include "KpDoorsnedeGeg.h"
#include "KpRapportProfielvormen.h"
#include "dazar.h"
#include "dazar_fig.h"

#include <cmath>
#include <filesystem>

namespace {

void Sectie(int type, int vorm, double h, double b, const char* naam = "")
{
    DoorsnedeGeg g{};
    g.Type = static_cast<int16_t>(type);
    g.ShapeType = static_cast<int16_t>(vorm);
    g.Height = h;
    g.Width = b;
    g.ThicknessFlange = g.ThicknessWeb = 0.02;
    // A box: its walls of 20 mm through the openings of the record.
    g.GapWidthLowerLeft = g.GapHeightLowerLeft = g.GapWidthUpperLeft = g.GapHeightUpperLeft = 0.02;
    std::snprintf(g.DescriptionSize24, sizeof g.DescriptionSize24, "%s", naam);
    std::snprintf(g.Description, sizeof g.Description, "%s", naam);
    g.MaterialID = 1;
    KpDoorsnede d;
    DoorsnedeGeg_NaarImage(g, &d);
    g_Model.proj.doorsneden.push_back(d);
}

class KpRapportProfielvormenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden());
        KpRapportZetInstellingenLezer([] { return TestInstellingen(); });
        g_Model.VrijAlles();
        g_Model.proj.doorsneden.clear();
        VoegMateriaalToe("C30/37", 2, 33000, 25, 0.2, 1e-5);
        Sectie(2, 0, 0.5, 0.3, "Rechthoek 300x500");
        Sectie(2, 0, 0.25, 0.3, "Rechthoek 300x250");
        Sectie(2, 0, 0.05, 0.3, "Plaat 300x50");
        Sectie(96, 0, 0.0, 0.0, "Stijf");
        Sectie(2, 15, 0.4, 0.2, "Koker 200x400");
    }
    void TearDown() override
    {
        KpRapportZetInstellingenLezer({});
        g_Model.proj.doorsneden.clear();
        g_Model.VrijAlles();
    }
    KpRapportUitslag Rapport(int soort)
    {
        KpRapportOpdracht o;
        o.soort = soort;
        o.selectie.belastingGevallen = o.selectie.combinaties = o.selectie.materialen = false;
        o.selectie.meldingen = o.selectie.normen = o.selectie.resultaten = false;
        o.bestand = (std::filesystem::path(::testing::TempDir()) / "profielvormen.uit").string();
        const KpRapportUitslag u = UitvAfdrukken(o, nullptr);
        EXPECT_TRUE(u.ok) << u.melding;
        return u;
    }
    KpTaalBinding taal_;
};

}  // namespace

TEST_F(KpRapportProfielvormenTest, PictureHeights)
{
    const struct {
        double max;
        bool gelijk;
        std::vector<int> hoogten;
    } gevallen[] = {
        {10, false, {10, 5, 2, 0, 8}},  // 10 x h / 0.5 m; the plate of 1 line gets 2; the rigid one none
        {10, true, {10, 10, 10, 0, 10}},
        {1, false, {2, 2, 2, 0, 2}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(ProfielvormHoogten(g_Model, g.max, g.gelijk), g.hoogten) << g.max << " " << g.gelijk;
}

TEST_F(KpRapportProfielvormenTest, OneFigurePerSectionInThePreview)
{
    GetUitvoerInstellingen().PrfMaxHoogte = 10.0f;
    GetUitvoerInstellingen().PrfSchaalGelijk = 0;
    const KpRapportUitslag u = Rapport(kRapportVoorbeeld);
    std::vector<const KpgPaginaFiguur*> figuren;
    for (const KpgPagina& p : u.document.paginas)
        for (const KpgPaginaFiguur& f : p.figuren)
            figuren.push_back(&f);
    ASSERT_EQ(figuren.size(), 4u);
    EXPECT_EQ(figuren[0]->regels, 10);
    EXPECT_EQ(figuren[1]->regels, 5);
    // The rectangle: one filled outline whose sides keep the ratio 300 : 500, and the number and description.
    const KpgTekening& t = *figuren[0]->tekening;
    const KpgOpdracht* vlak = nullptr;
    bool tekst = false;
    for (const KpgOpdracht& o : t.opdrachten) {
        if (o.soort == KpgOpdracht::Veelhoek && !vlak)
            vlak = &o;
        tekst = tekst || (o.soort == KpgOpdracht::Tekst && o.tekst.find("    1 Rechthoek 300x500") == 0);
    }
    EXPECT_TRUE(tekst);
    ASSERT_NE(vlak, nullptr);
    double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
    for (const KpgPunt& p : vlak->pt) {
        x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
    }
    EXPECT_NEAR((x2 - x1) / (y2 - y1), 0.6, 0.01);
    EXPECT_GT(x1, 31 * 8.0 - 1e-6);  // beside the text
    // The box: one filled outline that runs round the outside and back round its hole (11 points).
    int vlakken = 0;
    for (const KpgOpdracht& o : figuren[3]->tekening->opdrachten)
        if (o.soort == KpgOpdracht::Veelhoek && o.vul) {
            ++vlakken;
            EXPECT_EQ(o.pt.size(), 11u);
        }
    EXPECT_EQ(vlakken, 1);
    // The text output has the heading and the number and description of every section that is not rigid, no
    // pictures; the RTF output the four pictures.
    const KpRapportUitslag tekstUit = Rapport(kRapportTekst);
    const std::string uit = kpg_TekstUitvoer(tekstUit.document);
    const size_t kop = uit.find("PROFIELVORMEN [mm]");
    ASSERT_NE(kop, std::string::npos);
    for (const char* regel : {"    1 Rechthoek 300x500", "    2 Rechthoek 300x250", "    3 Plaat 300x50",
                              "    5 Koker 200x400"})
        EXPECT_NE(uit.find(regel, kop), std::string::npos) << regel;
    EXPECT_EQ(uit.find("    4 Stijf", kop), std::string::npos);
    for (const KpgPagina& p : tekstUit.document.paginas)
        EXPECT_TRUE(p.figuren.empty());
    const KpRapportUitslag rtf = Rapport(kRapportRtf);
    size_t pictures = 0;
    for (const KpgPagina& p : rtf.document.paginas)
        pictures += p.figuren.size();
    EXPECT_EQ(pictures, 4u);
}
