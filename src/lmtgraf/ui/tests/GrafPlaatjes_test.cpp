// Rendered pictures of the beam view and the iso overview with results (written to $KP_SCREENSHOT_DIR when
// set): the sample's beam with its supports and dimension rows, a moment envelope, the deflection and the
// iso moments.
#include "CGrafVensterWidget.h"
#include "GrafUiTestHulp.h"
#include "GrUitWinTeksten.h"
#include "GrafAanzicht.h"
#include "GrafOverzicht.h"
#include "GrafResultaten.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "GrafTekenHulp.h"
#include "KpBalkHulp.h"
#include "KpDocument.h"
#include "KpInvoerBalken.h"
#include "KpProjectBestand.h"
#include "KpModel.h"
#include "KpRekDriver.h"
#include "LmtInstellingen.h"
#include "kplib_taal.h"

namespace {

using grafuitest::App;
using grafuitest::Bewaar;
using grafuitest::Donker;

class GrafPlaatjes : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        GetTekenInstellingen() = TekenInstellingen{};
        ASSERT_EQ(KpDocOpenen(LMT_VOORBEELD), 1);
        GrafResultatenVergeten();
    }
    void TearDown() override
    {
        g_Model.VrijAlles();
        GrafResultatenVergeten();
        VrijGrUitWinTeksten();
        KPLIB_CloseTaalDll(lib_);
    }
    QImage Aanzicht(int balk, const AanzichtOpties& o)
    {
        GrafVenster v;
        v.soort = kGrafAanzicht;
        return CGrafVensterWidget::Render(v, [&](GrafVenster& g) { TekenAanzichtFiguur(g, g_Model, balk, o); }, 1000,
                                          450);
    }
    KpModule lib_ = nullptr;
};

TEST_F(GrafPlaatjes, SampleBeamEnvelopeDeflectionAndIsoMoments)
{
    const QImage invoer = Aanzicht(1, AanzichtOpties{});
    Bewaar(invoer, "voorbeeld_balk.png");
    EXPECT_GT(Donker(invoer), 300);

    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model);
    ASSERT_NE(a, nullptr);
    ASSERT_GE(a->sets.size(), 2u);
    AanzichtOpties omh;
    omh.omhullende = {&a->sets[0], &a->sets[1]};  // the envelope of the two load cases
    omh.pagina = 1;
    omh.titel = "Belastinggevallen 1 en 2";
    omh.reacties = OmhullendeReacties(GrafSteunpuntKnopen(), omh.omhullende);
    const QImage omhullende = Aanzicht(1, omh);
    Bewaar(omhullende, "momenten_omhullende.png");
    EXPECT_GT(Donker(omhullende), 300);

    AanzichtOpties w;
    w.resultaten = &a->sets[1];
    w.pagina = 4;
    w.titel = GrUitWin_BepaalGeval(g_Model, 0, 1).titel;
    const QImage doorbuiging = Aanzicht(1, w);
    Bewaar(doorbuiging, "doorbuiging.png");
    EXPECT_GT(Donker(doorbuiging), 300);

    OverzichtOpties iso;
    iso.orientatie = 1;
    iso.resultaten = &a->sets[1];
    iso.pagina = 1;
    iso.resultaatTitel = GrUitWin_BepaalGeval(g_Model, 0, 1).titel;
    GrafVenster ov;
    const QImage isoBeeld = CGrafVensterWidget::Render(
        ov, [&](GrafVenster& g) { TekenOverzichtFiguur(g, g_Model, iso); }, 900, 600);
    Bewaar(isoBeeld, "iso_momenten.png");
    EXPECT_GT(Donker(isoBeeld), 300);
}

// The picture's texts with the rectangles they take (device units), and the device y of the beam line.
struct Tekst {
    std::string tekst;
    std::array<double, 4> r;
    double y;
};
std::vector<Tekst> Teksten(const GrafVenster& v)
{
    std::vector<Tekst> uit;
    for (const KpgOpdracht& o : v.ctx.fig.tekening->opdrachten)
        if (o.soort == KpgOpdracht::Tekst)
            uit.push_back({o.tekst, kpg_TekstRechthoek(&v.ctx, o.pt[0].x, o.pt[0].y, o.tekst, o.uitlijning), o.pt[0].y});
    return uit;
}
bool IsGetal(const std::string& t) { return !t.empty() && t.find_first_not_of("-0123456789.") == std::string::npos; }

// The sample read from its XML file, beam "1:A;1-D;1" (three spans of 6 m over four columns) under its
// permanent load, in a view of the pane's size: the diagram is read at the default zoom (its peak lies a good
// part of the picture's height from the beam line), no value label covers a support's name, and the line load
// of the loads picture runs along the beam (the XML file gives it by distance and length only) while
// painting leaves the model as it was.
TEST_F(GrafPlaatjes, TheSampleFromItsXmlFileIsReadAtTheDefaultZoom)
{
    ASSERT_EQ(KpDocOpenen(LMT_SAMPLE_XML), 1);
    // The XML file names the beams' ends by their grid lines: their coordinates and spans, as the program
    // makes them after opening.
    HerberekenBalkCoordinaten(g_Model);
    GrafResultatenVergeten();
    const int balk = 0, breedte = 420, hoogte = 600;
    const std::vector<uint8_t> voor = SchrijfProjectBytes(g_Model);
    const kprekdrv::KpAnalyse* a = GrafZorgVoorResultaten(g_Model);
    ASSERT_NE(a, nullptr) << (GrafLaatsteMeldingen().empty() ? std::string() : GrafLaatsteMeldingen().front());
    AanzichtOpties o;
    o.resultaten = &a->sets[0];
    o.pagina = 1;
    o.titel = GrUitWin_BepaalGeval(g_Model, 0, 0).titel;
    o.reacties = SteunpuntReactiesUitSet(GrafSteunpuntKnopen(), a->sets[0]);
    GrafVenster v;
    v.soort = kGrafAanzicht;
    const QImage momenten = CGrafVensterWidget::Render(
        v, [&](GrafVenster& g) { TekenAanzichtFiguur(g, g_Model, balk, o); }, breedte, hoogte);
    Bewaar(momenten, "voorbeeld_momenten.png");
    const double lijn = kpg_Y(&v.ctx, 0, 0);
    const std::vector<Tekst> t = Teksten(v);
    double verst = 0;
    std::vector<const Tekst*> waarden, namen;
    for (const Tekst& x : t) {
        if (IsGetal(x.tekst)) {
            waarden.push_back(&x);
            verst = std::max(verst, std::abs(x.y - lijn));
        } else if (x.tekst.size() >= 2 && x.tekst[0] == 'S' && std::isdigit(static_cast<unsigned char>(x.tekst[1]))) {
            namen.push_back(&x);
        }
    }
    // The four supports under the beam (the section panel left of the beam names the one at its position too).
    const double x0 = kpg_X(&v.ctx, 0, 0);
    EXPECT_EQ(std::count_if(namen.begin(), namen.end(), [&](const Tekst* n) { return n->r[2] > x0; }), 4);
    ASSERT_GE(waarden.size(), 5u);
    EXPECT_GT(verst, 0.2 * hoogte);
    for (const Tekst* w : waarden)
        for (const Tekst* n : namen) {
            const bool overlap = w->r[0] < n->r[2] && n->r[0] < w->r[2] && w->r[1] < n->r[3] && n->r[1] < w->r[3];
            EXPECT_FALSE(overlap) << w->tekst << " over " << n->tekst;
        }

    AanzichtOpties lasten;
    lasten.toonBelastingen = true;
    lasten.belastingGeval = 0;
    GrafVenster l;
    l.soort = kGrafAanzicht;
    Bewaar(CGrafVensterWidget::Render(l, [&](GrafVenster& g) { TekenAanzichtFiguur(g, g_Model, balk, lasten); },
                                      breedte, hoogte),
           "voorbeeld_lijnlast.png");
    const double xl0 = kpg_X(&l.ctx, 0, 0), x18 = kpg_X(&l.ctx, 18, 0);
    std::vector<double> pijlen;  // the arrow heads of the line load
    for (const KpgOpdracht& op : l.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Veelhoek && op.vul && op.vulKleur == LaagKleur(9) && op.pt.size() == 3)
            pijlen.push_back(op.pt[0].x);
    ASSERT_GE(pijlen.size(), 5u);
    EXPECT_LT(*std::min_element(pijlen.begin(), pijlen.end()), xl0 + 0.25 * (x18 - xl0));
    EXPECT_GT(*std::max_element(pijlen.begin(), pijlen.end()), xl0 + 0.75 * (x18 - xl0));
    EXPECT_EQ(SchrijfProjectBytes(g_Model), voor);
}

}  // namespace

// The sample's beam with its first load case: the section panel left of the beam shows the loads at the section
// position in the load colour, stacked above the section's centroid.
TEST_F(GrafPlaatjes, TheSectionPanelShowsTheLoadsAtTheSection)
{
    // The first beam and load case with a distributed load; the section where that load starts.
    int balk = -1, geval = -1;
    for (int b = 0; b < GetAantalBalken(g_Model) && balk < 0; ++b)
        for (int g = 0; g < g_Model.g_pBelGevallen->count && balk < 0; ++g)
            if (const VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, b), g))
                for (int i = 0; i < l->count && balk < 0; ++i)
                    if (l->At<VeldLast>(i)->Type == 1) {
                        balk = b;
                        geval = g;
                        GetBalk(g_Model, b)->rec.PositionSection = l->At<VeldLast>(i)->PositionStart + 0.01f;
                    }
    ASSERT_GE(balk, 0) << "the sample has a distributed load";
    AanzichtOpties o;
    o.toonBelastingen = true;
    o.belastingGeval = geval;
    GrafVenster v;
    v.soort = kGrafAanzicht;
    const QImage beeld =
        CGrafVensterWidget::Render(v, [&](GrafVenster& g) { TekenAanzichtFiguur(g, g_Model, balk, o); }, 1000, 450);
    Bewaar(beeld, "doorsnede_lasten.png");
    // Pixels of the distributed loads' colour left of the beam's start: the panel's arrows.
    const KpgRgb q = LaagKleur(9);
    const QColor kleur(static_cast<int>((q >> 16) & 255), static_cast<int>((q >> 8) & 255), static_cast<int>(q & 255));
    const int x0 = static_cast<int>(kpg_X(&v.ctx, 0, 0));
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < std::min(x0 - 20, beeld.width()); ++x)
            n += beeld.pixelColor(x, y) == kleur;
    EXPECT_GT(n, 10);
}
