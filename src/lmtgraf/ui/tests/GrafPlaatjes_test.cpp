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
#include <cstdlib>

#include "KpDocument.h"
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

}  // namespace
