// The steel overlays and diagrams drawn into a figure without a window: marker places and regions, the
// unity-check pens switching at 1.0, the lateral-support triangles, the cross-section outlines, the fork
// length rule, the pictures, and the overlays of the bundled sample (IPE 300, 6 m, 10 kN/m) after its check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "GrafTekenHulp.h"
#include "KpBalkVelden.h"
#include "KpBelastingRecords.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpRapportStaal.h"
#include "KpXmlProject.h"
#include "StaalDiagram.h"
#include "StaalGeg.h"
#include "StaalGrafOverlay.h"
#include "StaalHistogram.h"
#include "StaalPlaatjes.h"
#include "StaalTekenen.h"
#include "StaalToetsRun.h"
#include "StaalUitvoer.h"
#include "dazar.h"
#include "kpprf_records.h"
#include "kpstl_meldingen.h"
#include "KpRapportBeton.h"
#include "KpXmlBetonResultaten.h"
#include "TekenInstellingen.h"
#include "VrXmlStroom.h"
#include "kpio_schrijver.h"
#include "kplib_texts.h"
#include "ruzer1_run.h"
#include "ruzer1_testmodel.h"
#include "ruzer1_uitslag.h"
#include "ruzer1_uitvoer.h"
#include "tekening_hulp.h"

namespace {

// A plan figure of 100 pixels per metre with the model origin at device (0, 1000).
struct Figuur {
    tagTHDC ctx{};
    KpgRegioTabel regios;
    explicit Figuur(double schaal = 100, int modus = 1) {
        kpg_InitthDC(&ctx);
        kpg_Init(&ctx, 1000, 1000);
        ctx.iPrinting = 0;
        ctx.iOutputMode = 0;
        ctx.fig.tekenModus = modus;
        ctx.fig.xSchaal = ctx.fig.ySchaal = schaal;
        ctx.fig.x0 = 0;
        ctx.fig.y0 = 1000;
    }
    const std::vector<KpgOpdracht>& Ops() const { return ctx.fig.tekening->opdrachten; }
};

StaalMeldingRec Melding(int code)
{
    StaalMeldingRec r;
    r.code = code;
    return r;
}

TEST(StaalMarkers, PlacesAlongTheElementAndTheirRegions) {
    // A warning alone: the square from 60 to 120 pixels; with an error the disc's centre at 80 pixels and the
    // square from 130 to 190. Code 16 (class raised) is a warning, 52 (lateral-torsional buckling exceeded) an
    // error.
    ASSERT_LT(KPSTL_Bepaal_Ernst_Melding(16), 6);
    ASSERT_GE(KPSTL_Bepaal_Ernst_Melding(16), 2);
    ASSERT_GE(KPSTL_Bepaal_Ernst_Melding(52), 6);
    struct Geval {
        std::vector<int> codes;
        bool fout, melding;
        double vierkantVan, offset;
    };
    for (const Geval& g : {Geval{{16}, false, true, 60, 120}, Geval{{52, 16}, true, true, 130, 190},
                           Geval{{52}, true, false, 0, 130}}) {
        Figuur f;
        std::vector<StaalMeldingRec> lijst;
        for (int c : g.codes) lijst.push_back(Melding(c));
        const StaalMarkers m = StlTek_MarkersVan(lijst);
        EXPECT_EQ(m.fout, g.fout);
        EXPECT_EQ(m.melding, g.melding);
        double ox = 0, oy = 0;
        StlTek_Meldingen(&f.ctx, &f.regios, 7, m, 0, 0, 6, 0, 6, ox, oy);
        EXPECT_NEAR(ox * 100, g.offset, 1e-6);
        EXPECT_NEAR(oy, 0, 1e-12);
        const int fout = kpg_ZoekRegioElement(&f.regios, 25, 7, 1), meld = kpg_ZoekRegioElement(&f.regios, 25, 7, 2);
        EXPECT_EQ(fout >= 0, g.fout);
        EXPECT_EQ(meld >= 0, g.melding);
        if (fout >= 0) {
            const auto& b = f.regios.regios[static_cast<size_t>(fout)].box;
            EXPECT_NEAR((b[0] + b[2]) / 2, 80, 1e-6);
            EXPECT_NEAR(b[2] - b[0], 40, 1e-6);
        }
        if (meld >= 0) {
            const auto& b = f.regios.regios[static_cast<size_t>(meld)].box;
            EXPECT_NEAR(b[0], g.vierkantVan, 1e-6);
            EXPECT_NEAR(b[2] - b[0], 60, 1e-6);
            EXPECT_NEAR(b[3] - b[1], 60, 1e-6);
        }
    }
    // Timber in the calculation type, or an element shorter than 1 mm: no markers at all.
    for (double L : {6.0, 0.0005}) {
        Figuur f;
        double ox = 0, oy = 0;
        const StaalMarkers m = StlTek_MarkersVan({Melding(52)});
        StlTek_Meldingen(&f.ctx, &f.regios, 0, m, 0, 0, 6, 0, L, ox, oy, L > 1);
        EXPECT_TRUE(f.regios.regios.empty());
        EXPECT_TRUE(f.Ops().empty());
    }
}

TEST(StaalPlaatjes, EveryPictureReadsFromItsSvg) {
    for (const char* naam : {"STLERR", "STLMELD", "GAFFEL", "ONDFLENSUITEINDE", "ONDFLENSDOORGAAND"}) {
        const StaalPlaatje* p = StaalPlaatje_Van(naam);
        ASSERT_NE(p, nullptr) << naam;
        EXPECT_FALSE(p->vormen.empty()) << naam;
    }
    EXPECT_EQ(StaalPlaatje_Van("ONBEKEND"), nullptr);
    // The error disc: red with a black rim, drawn 40 pixels wide at the rounded device point.
    Figuur f;
    ASSERT_TRUE(StaalPlaatje_Teken(&f.ctx, "STLERR", 100.4, 50.6, 40));
    ASSERT_EQ(f.Ops().size(), 1u);
    const KpgOpdracht& op = f.Ops()[0];
    EXPECT_EQ(op.soort, KpgOpdracht::Ellips);
    EXPECT_TRUE(op.vul);
    EXPECT_EQ(op.vulKleur, 0xFF0000u);
    EXPECT_EQ(op.pen.kleur, 0u);
    EXPECT_NEAR(op.pt[0].x, 100, 1e-9);
    EXPECT_NEAR(op.pt[0].y, 51, 1e-9);
    EXPECT_NEAR(op.rx, 40.0 * 6 / 14, 1e-9);
    // The message square's checker: red and yellow cells inside a black rim.
    const StaalPlaatje* m = StaalPlaatje_Van("STLMELD");
    int rood = 0, geel = 0;
    for (const StaalPlaatjeVorm& v : m->vormen) {
        rood += v.vul && v.vulKleur == 0xFF0000;
        geel += v.vul && v.vulKleur == 0xFFFF00;
    }
    EXPECT_EQ(rood, 5);
    EXPECT_EQ(geel, 4);
    // A document without a view box is no picture.
    EXPECT_TRUE(StaalPlaatje_Lees("<svg><rect width='2' height='2'/></svg>").vormen.empty());
    EXPECT_TRUE(StaalPlaatje_Lees("not xml").vormen.empty());
    EXPECT_EQ(OndflensType_Plaatje(1), "GAFFEL");
    EXPECT_EQ(OndflensType_Plaatje(3), "ONDFLENSDOORGAAND");
    EXPECT_EQ(OndflensType_Plaatje(4), "");
}

// The drawn pieces of a figure (a polyline gives one per pair of points) with the pen colour and style, as
// (x, value) in model units (scale 1, y up).
struct Stuk {
    double x0, u0, x1, u1;
    KpgRgb kleur;
    int stijl;
};
std::vector<Stuk> Stukken(const Figuur& f)
{
    std::vector<Stuk> s;
    for (const KpgOpdracht& op : f.Ops())
        if (op.soort == KpgOpdracht::Lijn)
            for (std::size_t i = 0; i + 1 < op.pt.size(); ++i)
                s.push_back({op.pt[i].x, f.ctx.fig.y0 - op.pt[i].y, op.pt[i + 1].x, f.ctx.fig.y0 - op.pt[i + 1].y,
                             op.pen.kleur, op.pen.stijl});
    return s;
}

TEST(StaalUnityDiagram, PenTurnsRedWhereTheLineCrossesOne) {
    // A straight line from 0.5 to 1.5 over 2 m crosses 1.0 at half the length: blue up to it, red after it.
    const StaalPennen pennen = StaalPennen_Maak(false);
    struct Geval {
        double g, m, kruising;  // -1: no crossing
        double top, bodem;      // drawn extremes (values above 5 at 5, below 0 at 0)
    };
    for (const Geval& c : {Geval{0.5, 1.5, 1.0, 1.5, 0.5}, Geval{-1, 0.8, -1, 0.8, 0}, Geval{2, 7, -1, 5, 2}}) {
        Figuur f(1);
        bool getekend = false, boven = false;
        StaalUC_TekenLijn(&f.ctx, pennen, 8, 9, 0, 0, 1, 0, 2, 1, c.g, 0, c.m, c.m, getekend, boven);
        const std::vector<Stuk> s = Stukken(f);
        EXPECT_TRUE(getekend);
        EXPECT_EQ(boven, c.m > 1);
        double top = -1, bodem = 99;
        for (const Stuk& p : s) {
            top = std::max({top, p.u0, p.u1});
            bodem = std::min({bodem, p.u0, p.u1});
        }
        EXPECT_NEAR(top, c.top, 1e-9);
        EXPECT_NEAR(bodem, c.bodem, 1e-9);
        if (c.kruising >= 0) {
            ASSERT_EQ(s.size(), 2u);
            EXPECT_NEAR(s[0].x1, c.kruising, 1e-9);
            EXPECT_EQ(s[0].kleur, 0x0000FFu);
            EXPECT_EQ(s[1].kleur, 0xFF0000u);
            EXPECT_EQ(s[0].stijl, 4);
        } else {
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(s[0].kleur, c.m > 1 || c.g > 1 ? 0xFF0000u : 0x0000FFu);
        }
    }
    // Black and white: every pen black.
    for (const KpgPen& p : StaalPennen_Maak(true)) EXPECT_EQ(p.kleur, 0u);
}

TEST(StaalUnityDiagram, CategoryLinesFollowTheSwitchesAndTheLegend) {
    StaalUcSamenvatting r;
    r.geldig = 1;
    r.cat.kip = 1.24f;
    r.cat.knik = 0.4f;
    r.cat.van = 0;
    r.cat.tot = 6000;
    r.cat.diagram = {{0, 0}, {3000, 0.305f}, {6000, 0}};
    const StaalPennen pennen = StaalPennen_Maak(false);
    Figuur f(1);
    StaalLegendaVlaggen v{};
    // switches: cross-section and lateral-torsional on, flexural off
    TekenStaalDiagramLangsElement(&f.ctx, pennen, 0, 0, 1, 0, 6, 1, r, {true, false, true, false, false, false}, v);
    EXPECT_TRUE(v[0]);
    EXPECT_FALSE(v[1]);
    EXPECT_TRUE(v[2]);
    EXPECT_TRUE(v[6]);
    const std::vector<std::pair<int, int>> regels = StaalLegendaRegels(v);
    ASSERT_EQ(regels.size(), 4u);
    EXPECT_EQ(regels[1], std::make_pair(3, 4));
    EXPECT_EQ(regels[2], std::make_pair(5, 8));
    EXPECT_EQ(regels.back(), std::make_pair(1, 1));
    EXPECT_EQ(StaalLegendaTekst(5), "Hoogste unity-check i.v.m. doorsnedecontrole");
    bool knik = false;
    for (const Stuk& s : Stukken(f)) knik |= std::abs(s.u0 - 0.4) < 1e-6;
    EXPECT_FALSE(knik);
}

TEST(StaalProfielOmtrek, OutlinesPerType) {
    const std::array<float, 5> geen{};
    // Type 52: the top plate at mid-height of the edges' span below the top, the bottom plate half the height
    // below the bottom edge (h 100, zc 50, size 100: top 50, bottom -50, H 50).
    const auto t52 = StaalProfielOmtrek(52, 100, 140, 50, 100, geen);
    ASSERT_EQ(t52.size(), 4u);
    EXPECT_NEAR(t52[0][0].y, 0, 1e-9);
    EXPECT_NEAR(t52[0][0].x, -30, 1e-9);  // 3/14 of 140
    EXPECT_NEAR(t52[3][0].y, -100, 1e-9);
    EXPECT_NEAR(t52[2][1].x, 50, 1e-9);   // 5/14 of 140
    // An I-shape: flange, web, flange; a tube a circle; a closed rectangle; nothing for type 0, 96, 150,
    // height 0 and the types left bare.
    EXPECT_EQ(StaalProfielOmtrek(3, 300, 150, 150, 1, geen).size(), 3u);
    EXPECT_EQ(StaalProfielOmtrek(11, 100, 100, 50, 1, geen).size(), 1u);
    EXPECT_EQ(StaalProfielOmtrek(12, 100, 100, 50, 1, geen)[0].size(), 5u);
    for (int t : {0, 96, 150, 16, 53})
        EXPECT_TRUE(StaalProfielOmtrek(t, 100, 100, 50, 1, geen).empty()) << t;
    EXPECT_TRUE(StaalProfielOmtrek(3, 0, 100, 0, 1, geen).empty());
    // The picture itself: nothing (false) without a height or for type 0; set up for a type between 53 and 95.
    Figuur f;
    ProfielWaarden w{};
    w.type = 53;
    w.h = 100;
    EXPECT_TRUE(TekenProfielDoorsnede(&f.ctx, w, 0, 1, false));
    w.type = 0;
    EXPECT_FALSE(TekenProfielDoorsnede(&f.ctx, w, 0, 1, false));
}

TEST(StaalKipLengte, ForkLengthFromTheCalculationModel) {
    struct Geval {
        int model;
        float lengte;
        bool verversen;
        float vork;
        const char* tekst;
    };
    for (const Geval& g : {Geval{2, 5000, false, 4.1f, ""}, Geval{2, 6000, false, 4.92f, ""},
                           Geval{1, 3000, false, 6.0f, ""}, Geval{3, 1000, true, 1.13f, ""},
                           Geval{0, 6000, true, 6.0f, "6.000000"}, Geval{0, 6000, false, 9.0f, "9"},
                           Geval{7, 6000, true, 9.0f, "9"}}) {
        KipGeg k;
        k.Lengte = g.lengte;
        k.SteelBucklingCalculationModel = g.model;
        k.LengthBetweenForkSupports = 9;
        StaalZetTekst(k.Boven, "9");
        StaalZetTekst(k.Onder, "9");
        std::vector<KpBytes> lijst{StaalImage(k)};
        ASSERT_TRUE(KipGeg_BepKipLengte(lijst, 0, g.verversen));
        const KipGeg n = StaalLees<KipGeg>(lijst[0]);
        EXPECT_NEAR(n.LengthBetweenForkSupports, g.vork, 1e-5) << g.model << " " << g.lengte;
        EXPECT_EQ(StaalTekst(n.Boven), g.tekst);
        EXPECT_EQ(StaalTekst(n.Onder), g.tekst);
    }
    std::vector<KpBytes> leeg;
    EXPECT_FALSE(KipGeg_BepKipLengte(leeg, 0, true));
    EXPECT_DOUBLE_EQ(Staal_MaxAbsMetTeken(-3, 2), -3);
    EXPECT_DOUBLE_EQ(Staal_MaxAbsMetTeken(-1, 2), -2);
    EXPECT_DOUBLE_EQ(Staal_MaxAbsMetTeken(0, -2), 2);
    // The moment line passes the middle moment at the middle.
    EXPECT_NEAR(StaalMomentOp(0.5, 10, -4, 2), -4, 1e-12);
    EXPECT_NEAR(StaalMomentOp(1, 10, -4, 2), 2, 1e-12);
}

TEST(StaalKipsteunen, RegularSpacingDrawsTrianglesBetweenTheEnds) {
    // "3*2" on the upper flange of a 6 m element: triangles at 2 and 4 m (none at the end), three spacings "2.00";
    // the lower flange "0" (supported throughout) draws nothing.
    ZetStaalLabelModus(0);
    Figuur f;
    KipGeg k;
    k.Lengte = 6000;
    k.LoadApplicationPoint = 1;
    StaalZetTekst(k.Boven, "3*2");
    StaalZetTekst(k.Onder, "0");
    StlTek_Kipsteunen(&f.ctx, &f.regios, k, 0, 0, 0, 0, 6, 0, 6, kStlTekKip);
    std::vector<double> toppen;
    int teksten = 0;
    for (const KpgOpdracht& op : f.Ops()) {
        if (op.soort == KpgOpdracht::Lijn && op.pt.size() == 4)
            toppen.push_back(op.pt[1].x / 100);
        if (op.soort == KpgOpdracht::Tekst && op.tekst == "2.00")
            ++teksten;
    }
    ASSERT_EQ(toppen.size(), 2u);
    EXPECT_NEAR(toppen[0], 2, 1e-9);
    EXPECT_NEAR(toppen[1], 4, 1e-9);
    EXPECT_EQ(teksten, 3);
    int labels = 0;
    for (const KpgRegio& r : f.regios.regios) labels += r.soort == kStlTekKip && r.sub == 4;
    EXPECT_EQ(labels, 3);
    // the load-application symbol's region
    EXPECT_GE(kpg_ZoekRegioElement(&f.regios, kStlTekKip, 0, 1), 0);
    // with a label mode of the unity-check window the supports disappear
    ZetStaalLabelModus(3);
    Figuur g;
    StlTek_Kipsteunen(&g.ctx, &g.regios, k, 0, 0, 0, 0, 6, 0, 6, kStlTekKip);
    EXPECT_TRUE(g.Ops().empty());
    ZetStaalLabelModus(0);
}

TEST(StaalVeldIndeling, BarNumbersAndBands) {
    ZetStaalLabelModus(0);
    Figuur f;
    EXPECT_EQ(StlTek_VeldIndeling(&f.ctx, &f.regios, 0, 4, 4, 0, 0, 6, 0, 6, true), "5");
    // 6 m at 100 pixels a metre is beyond 6 x 20 pixels: middle band and both end bands
    EXPECT_GE(kpg_ZoekRegioElement(&f.regios, kStlTekIndeling, 0, 0), 0);
    int banden = 0;
    for (const KpgRegio& r : f.regios.regios) banden += r.soort == kStlTekIndeling;
    EXPECT_EQ(banden, 3);
    Figuur g;
    EXPECT_EQ(StlTek_VeldIndeling(&g.ctx, &g.regios, 1, 2, 5, 0, 0, 6, 0, 6, false), "3-6");
    banden = 0;
    for (const KpgRegio& r : g.regios.regios) banden += r.soort == kStlTekIndeling;
    EXPECT_EQ(banden, 2);  // the result view has no middle band
}

TEST(StaalAansluiting, SymbolByTheRotationalStiffness) {
    // A fixed end draws nothing, a hinge the white circle in family 2 only, a spring its arcs.
    struct Geval {
        const char* code;
        int familie, soort;
    };
    for (const Geval& g : {Geval{"NDM", 2, 0}, Geval{"ND-", 2, 1}, Geval{"ND-", 4, 0}, Geval{"NDV:1000", 2, 2},
                           Geval{"WDV:1000", 4, 2}}) {
        Figuur f;
        EXPECT_EQ(StlTek_AansluitSymbool(&f.ctx, g.code, 0, 0, 1, 0, 0.04, 0.08, false, true, g.familie), g.soort)
            << g.code << " " << g.familie;
    }
}

class StaalOverlayMonster : public ::testing::Test {
protected:
    void SetUp() override {
        StlInitGeg_Schrijf(StlInitGeg{});
        KpInstalleerBalkGeometrie();
        ASSERT_TRUE(LaadProjectXml(KP_STAAL_SAMPLE, nullptr));
        HistStl() = HistStlToestand{};
        ZetStaalLabelModus(0);
    }
    std::unique_ptr<StaalToetsRun> Toets(double factor) {
        for (int k = 0; k < g_Model.g_pCombinaties->count; ++k)
            for (CombinatieTerm& t : g_Model.g_pCombinaties->At<LoadCombination>(k)->Sets) t.Factor *= factor;
        std::ostringstream fout;
        EXPECT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
        auto run = std::make_unique<StaalToetsRun>(g_Model, nullptr);
        EXPECT_TRUE(StaalToetsing_Combinaties(nullptr, *run, g_Model).gelukt);
        return run;
    }
};

TEST_F(StaalOverlayMonster, DoubledLoadMarksTheElementWithItsLateralTorsionalError) {
    // Under twice the load the lateral-torsional unity is about 1.24: message 52 with its value, the error marker
    // on the element in the overview, its region in front of the beam's.
    auto run = Toets(2);
    const std::string tekst = StaalMeldingen_Tekst(*run, 0);
    EXPECT_NE(tekst.find("[ 52]"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("U.C. = 1.2"), std::string::npos) << tekst;
    GrafVenster v;
    kpg_InitthDC(&v.ctx);
    kpg_Init(&v.ctx, 800, 600);
    v.ctx.fig.tekenModus = 1;
    v.ctx.fig.xSchaal = v.ctx.fig.ySchaal = 100;
    v.ctx.fig.x0 = 50;
    v.ctx.fig.y0 = 300;
    StaalOverlayOpties o;
    o.run = run.get();
    ASSERT_TRUE(StaalOverlay_Actief(g_Model, o));
    EXPECT_GT(StaalOverlay_Overzicht(v, g_Model, o), 0);
    ASSERT_FALSE(v.regios.regios.empty());
    EXPECT_EQ(v.regios.regios[0].soort, kStlTekMarker);
    EXPECT_EQ(v.regios.regios[0].element, 0);
    EXPECT_EQ(v.regios.regios[0].sub, 1);
    // The page's current element in the selection colour (the mirror of the table's row).
    auto selectiekleur = [](const GrafVenster& g) {
        bool ja = false;
        for (const KpgOpdracht& op : g.ctx.fig.tekening->opdrachten)
            ja |= op.soort == KpgOpdracht::Lijn && op.pen.kleur == LaagKleur(62) && op.pen.breedte >= 3;
        return ja;
    };
    EXPECT_FALSE(selectiekleur(v));
    GrafVenster g = v;
    g.regios = {};
    kpg_Init(&g.ctx, 800, 600);
    o.geselecteerd = 0;
    StaalOverlay_Overzicht(g, g_Model, o);
    EXPECT_TRUE(selectiekleur(g));
    // Without a check and with the steel input closed there is nothing to draw.
    EXPECT_FALSE(StaalOverlay_Actief(g_Model, StaalOverlayOpties{}));
}

TEST_F(StaalOverlayMonster, CrossSectionLineIsAParabolaPeakingAtMidSpan) {
    // M_Ed = q l^2 / 8 = 45 kNm against M_pl,Rd = 628.4 cm3 x 235 N/mm2 = 147.7 kNm: 0.305 at 3 m, in the
    // cross-section pen for values up to 1.0 (blue, dash-dot-dot).
    auto run = Toets(1);
    const std::optional<StaalUcSamenvatting> r = StaalOverlay_UcRecord(g_Model, *run, 0, false);
    ASSERT_TRUE(r.has_value());
    Figuur f(1);
    StaalLegendaVlaggen v{};
    TekenStaalDiagramLangsElement(&f.ctx, StaalPennen_Maak(false), 0, 0, 1, 0, 6, 1, *r,
                                  {true, false, false, false, false, false}, v);
    double top = 0, xTop = -1;
    for (const Stuk& s : Stukken(f)) {
        if (s.stijl != 4) continue;
        EXPECT_EQ(s.kleur, 0x0000FFu);
        if (s.u0 > top) top = s.u0, xTop = s.x0;
        if (s.u1 > top) top = s.u1, xTop = s.x1;
    }
    EXPECT_NEAR(top, 0.305, 0.005);
    EXPECT_NEAR(xTop, 3.0, 0.31);
    // the view's overlay: the element band of the lateral-torsional page and the diagram drawn
    GrafVenster w;
    kpg_InitthDC(&w.ctx);
    kpg_Init(&w.ctx, 800, 600);
    w.ctx.fig.tekenModus = 2;
    w.ctx.fig.xSchaal = w.ctx.fig.ySchaal = 100;
    w.ctx.fig.x0 = 50;
    w.ctx.fig.y0 = 300;
    StaalOverlayOpties o;
    o.run = run.get();
    o.pagina = 4;
    EXPECT_GT(StaalOverlay_Aanzicht(w, g_Model, 0, o), 0);
    EXPECT_GE(kpg_ZoekRegioElement(&w.regios, kStlTekKip, 0, 1), 0);
    auto legenda = [](const GrafVenster& g) {
        int n = 0;
        for (const KpgOpdracht& op : g.ctx.fig.tekening->opdrachten)
            n += op.soort == KpgOpdracht::Tekst && op.tekst == StaalLegendaTekst(0);
        return n;
    };
    EXPECT_EQ(legenda(w), 0);  // the legend is for paper only
    GrafVenster afdruk = w;
    afdruk.regios = {};
    afdruk.ctx.iPrinting = 1;
    kpg_Init(&afdruk.ctx, 800, 600);
    StaalOverlay_Aanzicht(afdruk, g_Model, 0, o);
    EXPECT_EQ(legenda(afdruk), 1);
    // label mode 3 of the unity-check window names the element "V1" in the view, "1" in the overview
    ZetStaalLabelModus(3);
    GrafVenster l3 = w;
    l3.regios = {};
    kpg_Init(&l3.ctx, 800, 600);
    StaalOverlay_Aanzicht(l3, g_Model, 0, o);
    bool v1 = false;
    for (const KpgOpdracht& op : l3.ctx.fig.tekening->opdrachten) v1 |= op.soort == KpgOpdracht::Tekst && op.tekst == "V1";
    EXPECT_TRUE(v1);
    EXPECT_EQ(StaalOverlay_Label(g_Model, {StaalLees<StaalElement>(g_Model.proj.stlVelden[0])}, 0, 3), "1");
    ZetStaalLabelModus(0);
}

TEST_F(StaalOverlayMonster, ObliqueViewOfTheOutOfPlaneForcesPage) {
    // The selected element's moment line through 10, 45 and -5 kNm with its values, the element's region of
    // kind 26, and a window too small for a picture.
    auto run = Toets(1);
    ASSERT_FALSE(g_Model.proj.stl3dKracht.empty());
    StaalKrachtSet f = StaalLees<StaalKrachtSet>(g_Model.proj.stl3dKracht[0]);
    f.StartBendingMoment = 10e6f;
    f.MiddleBendingMoment = 45e6f;
    f.EndBendingMoment = -5e6f;
    StaalSchrijf(g_Model.proj.stl3dKracht[0], f);
    GrafVenster v;
    v.clientBreedte = 800;
    v.clientHoogte = 500;
    kpg_Init(&v.ctx, 800, 500);
    StaalOverlayOpties o;
    o.pagina = 6;
    o.geselecteerd = 0;
    ASSERT_EQ(StaalOverlay_AanzichtIso(v, g_Model, 0, o), 1);
    EXPECT_GE(kpg_ZoekRegioElement(&v.regios, kStlTekKrachten, 0, 1), 0);
    std::vector<std::string> teksten;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten)
        if (op.soort == KpgOpdracht::Tekst) teksten.push_back(op.tekst);
    for (const char* t : {"V1", " 10.0 ", " 45.0 ", " -5.0 "})
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), t), teksten.end()) << t;
    // the region's page is the out-of-plane forces page
    EXPECT_EQ(StlTek_PaginaVanCode(kStlTekKrachten), 6);
    GrafVenster klein;
    klein.clientBreedte = 40;
    klein.clientHoogte = 40;
    kpg_Init(&klein.ctx, 40, 40);
    EXPECT_EQ(StaalOverlay_AanzichtIso(klein, g_Model, 0, o), 0);
}

}  // namespace

// ---- one verdict, rendered by every output ----------------------------------------------------------------------

// Four IPE 300 beams of 6 m (vier_liggers.xml): beam 1 under 10 kN/m passes (lateral-torsional 0.62); beam 2 under
// 40 kN/m fails (lateral-torsional 4 x 0.62 = 2.49, section 4 x 0.305 = 1.22, final deflection 4 x 9.62 = 38.5 mm
// against 24 mm = 1.60); beam 3 is a cellular beam the member check does not verify; beam 4 gets a lateral-support
// text the check cannot read, so it could not be checked. One run, rendered by the batch output, the detailed report,
// the steel XML results and the window's message box: the same verdict and the same reasons in each. The concrete
// beams of the same test (BetonOordelen) render theirs through the batch output, the report, the XML results and the
// reinforcement drawing.
class StaalOordeelUitvoer : public ::testing::Test {
protected:
    void SetUp() override {
        StlInitGeg_Schrijf(StlInitGeg{});
        KpInstalleerBalkGeometrie();
        ASSERT_TRUE(LaadProjectXml(std::string(KP_TEST_DATA_DIR) + "/vier_liggers.xml", nullptr));
        std::ostringstream fout;
        ASSERT_EQ(StaalToetsing_Voorbereiden(g_Model, fout), 0) << fout.str();
        ASSERT_GE(g_Model.proj.stlKip.size(), 4u);
        KipGeg k = StaalLees<KipGeg>(g_Model.proj.stlKip[3]);
        std::snprintf(k.Boven, sizeof k.Boven, "%s", "drie?");
        StaalSchrijf(g_Model.proj.stlKip[3], k);
        StaalToetsOpties o;
        o.uitvoerSoort = 2;
        run = std::make_unique<StaalToetsRun>(g_Model, nullptr, o);
        u = StaalToetsing_Combinaties(nullptr, *run, g_Model);
        ASSERT_TRUE(u.gelukt) << u.melding;
    }
    // The chapter of the whole run (detailed) into a text or XML context.
    void Rapport(tagTHDC& ctx) {
        StaalUitvoerSelectie sel;
        StaalUitvoerSelectie_Init(sel, 1);
        sel.combinationMode = 2;
        kpg_InitPrintJob(&ctx, KpgInstellingen{});
        KpRapportStaal_Afronden(&ctx, *run, g_Model, sel, true, true);
    }
    static std::vector<int> Codes(const std::string& t, const std::regex& r) {
        std::vector<int> c;
        for (auto i = std::sregex_iterator(t.begin(), t.end(), r); i != std::sregex_iterator(); ++i) c.push_back(std::stoi((*i)[1]));
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        return c;
    }
    // The text with every run of spaces and line ends as one space: the report breaks a long remark over lines
    // within the page, and it reads as one.
    static std::string Plat(const std::string& t) {
        std::string uit;
        for (char c : t) {
            if (c != ' ' && c != '\r' && c != '\n')
                uit += c;
            else if (!uit.empty() && uit.back() != ' ')
                uit += ' ';
        }
        return uit;
    }
    // Three concrete beams of two spans of 2 m (300 x 600, C30/37, B500B, d = 600 - 30 - 8 - 10 = 552 mm, z = 0.9 d
    // = 496.8 mm), designed in bars, each under a load of its own:
    //   beam 1, 5000 kN/m: over the inner support M_Ed = q L^2 / 8 = 2500 kNm, more than A_s,max = 0.04 b h = 7200 mm2
    //           carries (remark 111, library code 1012), and V_Ed = 5/8 q L = 6250 kN: bending and shear fail (the
    //           struts, remark 3);
    //   beam 2, 700 kN/m: M_Ed = 350 kNm (bending holds), V_Ed = 875 kN, v_Ed = V / (b d) = 5.28 N/mm2 above
    //           v_Rd,max = 0.9 x 0.528 x 20 / (cot + tan) = 4.75 N/mm2 even at the steepest strut (cot theta = 1): its
    //           stirrup zones at the inner support fail (remark 53), bending does not;
    //   beam 3, 40 kN/m: M_Ed = 20 kNm, V_Ed = 50 kN (v_Ed 0.34 below v_Rd,c 0.54): it passes.
    // The verdict and the reasons of each beam are the design run's; the batch output, the report, the XML results and
    // the reinforcement drawing each show that verdict and those reasons.
    void BetonOordelen() {
        KpInstalleerBalkGeometrie();
        ruzer1test::BouwBetonBalken(g_Model, 3, 2, 2.0, 40.0);
        const double q[3] = {5000.0, 700.0, 40.0};
        for (int b = 0; b < 3; ++b) {
            VrDynArray* l = KpVeldlastLijst(*GetBalk(g_Model, b), 0);
            for (int k = 0; k < l->count; ++k) l->At<VeldLast>(k)->LoadStart = l->At<VeldLast>(k)->LoadEnd = static_cast<float>(-q[b]);
        }
        ruzer1::BetonGeg geg = ruzer1test::TestBetonGeg();
        geg.rekenType = 1;  // in bars: the drawing draws them
        ASSERT_NE(ruzer1test::OntwerpEersteBalk(g_Model, geg), nullptr);
        const ruzer1::BetonOntwerpRun* br = ruzer1::BetonRun(g_Model);
        ASSERT_NE(br, nullptr);
        using ruzer1::BetonOordeel;
        const BetonOordeel verwacht[3] = {BetonOordeel::VoldoetNiet, BetonOordeel::VoldoetNiet, BetonOordeel::Voldoet};
        std::vector<int> nummers[3];
        for (int b = 0; b < 3; ++b) {
            const ruzer1::BetonBalkUitslag* bu = br->uitslag.Balk(b);
            ASSERT_NE(bu, nullptr) << b;
            EXPECT_EQ(bu->uitslag.oordeel, verwacht[b]) << b;
            for (const ruzer1::BetonReden& r : bu->uitslag.redenen) nummers[b].push_back(r.nummer);
            std::sort(nummers[b].begin(), nummers[b].end());
            nummers[b].erase(std::unique(nummers[b].begin(), nummers[b].end()), nummers[b].end());
        }
        auto heeft = [](const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); };
        EXPECT_TRUE(heeft(nummers[0], ruzer1::kOpmBuigingOnmogelijk));
        // its zones at the inner support name the struts: v_Ed = 6250e3 / (300 x 496.8) = 41.9 N/mm2 > v_Rd,max
        EXPECT_TRUE(heeft(nummers[0], ruzer1::kOpmVRdMax));
        EXPECT_FALSE(heeft(nummers[1], ruzer1::kOpmBuigingOnmogelijk));
        EXPECT_TRUE(heeft(nummers[1], ruzer1::kOpmDwarskracht));
        const int norm = g_Model.g_AlgGeg.Standard;
        // the batch output
        std::ostringstream bo;
        ruzer1::SchrijfBetonUitvoer(bo, g_Model);
        const std::string batch = bo.str();
        // the report: the chapter of every beam, each ending in its verdict
        tagTHDC rc;
        kpg_InitPrintJob(&rc, KpgInstellingen{});
        Uitvoer_BetonHoofdstuk(&rc, g_Model, BetonUitvoerSelectie::Alles());
        kpg_EndPrintJob(&rc);
        const std::string rapport = kpg_TekstUitvoer(*rc.doc);
        // the XML results
        std::string xml;
        {
            VR_TekstSchrijver w(xml);
            VrXmlStroom x(w, 1);
            SchrijfBetonResultaten(x, g_Model);
        }
        // the reinforcement drawing: its legend
        const std::filesystem::path map = dxftest::Kladmap("oordeel_beton");
        DxfTekenInstellingen inst = LaadDxfTekenInstellingen(g_Model);
        inst.Directory = map.string();
        TekenBestanden bestanden;
        bestanden.programmaMap = KP_PROGRAMMA_DATA;
        const TekenUitslag tu = MaakTekeningDxf(g_Model, inst, 2, bestanden);
        ASSERT_EQ(tu.code, 1) << tu.melding;
        std::vector<std::string> legenda;
        for (const tekentest::Entiteit& e : tekentest::Entiteiten(dxftest::Lees(tu.bestand)))
            if (e.soort == "TEXT" && e.laag == inst.lagen[kLaagHeirenvooi].tekstLaag) legenda.push_back(e.Tekst(1));
        std::filesystem::remove_all(map);
        std::string legendaTekst;
        for (const std::string& l : legenda) legendaTekst += l + "\n";
        // (the report and the drawing make sure of the design's results: the model's run is looked up again)
        br = ruzer1::BetonRun(g_Model);
        ASSERT_NE(br, nullptr);
        std::size_t vanaf = 0;
        for (int b = 0; b < 3; ++b) {
            const std::string n = std::to_string(b + 1);
            const ruzer1::BetonBalkUitslag* bu = br->uitslag.Balk(b);
            const std::string woord = GetResTekst(nullptr, "BET_OORDEEL", 1 + static_cast<int>(bu->uitslag.oordeel));
            const std::string oordeelRegel = "Oordeel Balk " + n + ": " + woord;
            // batch: the verdict line and the numbers of its reason lines
            EXPECT_NE(batch.find("\nverdict " + n + " " + ruzer1::BetonOordeelWoord(verwacht[b]) + "\n"), std::string::npos) << batch;
            EXPECT_EQ(Codes(batch, std::regex("\nreason " + n + " ([0-9]+) ")), nummers[b]) << batch;
            // report: the verdict closes the beam's part, which holds the text of each of its reasons
            const std::size_t k = rapport.find(oordeelRegel, vanaf);
            ASSERT_NE(k, std::string::npos) << oordeelRegel << "\n" << rapport;
            const std::string deel = rapport.substr(vanaf, k - vanaf);
            vanaf = k + oordeelRegel.size();
            // XML: the beam's remarks, an error among them exactly when the beam fails
            std::vector<int> xmlNummers;
            bool fout = false;
            const std::regex rec("<ReinforcementRemark ([^>]*)/>");
            for (auto i = std::sregex_iterator(xml.begin(), xml.end(), rec); i != std::sregex_iterator(); ++i) {
                const std::string a = (*i)[1];
                std::smatch m;
                if (!std::regex_search(a, m, std::regex("BeamID=\"([0-9]+)\"")) || m[1] != n) continue;
                if (std::regex_search(a, m, std::regex("RemarkID=\"([0-9]+)\""))) xmlNummers.push_back(std::stoi(m[1]));
                fout = fout || a.find("RemarkType=\"Error\"") != std::string::npos;
            }
            std::sort(xmlNummers.begin(), xmlNummers.end());
            xmlNummers.erase(std::unique(xmlNummers.begin(), xmlNummers.end()), xmlNummers.end());
            EXPECT_EQ(xmlNummers, nummers[b]) << n;
            EXPECT_EQ(fout, verwacht[b] != BetonOordeel::Voldoet) << n;
            // drawing: the verdict in the legend, and every reason that decides it with its number and text (the
            // text of a reason begins with its number)
            // (the legend names the verdict of a beam that does not pass; a beam that passes has no verdict line)
            if (verwacht[b] != BetonOordeel::Voldoet)
                EXPECT_NE(std::find(legenda.begin(), legenda.end(), oordeelRegel), legenda.end()) << legendaTekst;
            else
                EXPECT_EQ(legendaTekst.find("Oordeel Balk " + n + ":"), std::string::npos) << legendaTekst;
            for (const ruzer1::BetonReden& r : bu->uitslag.redenen) {
                const std::string tekst = ruzer1::BetonRedenTekst(r, norm);
                EXPECT_NE(Plat(deel).find(Plat(tekst)), std::string::npos) << "beam " << n << ": " << tekst << "\n" << deel;
                if (r.gevolg == ruzer1::BetonGevolg::Opmerking) continue;
                EXPECT_NE(legendaTekst.find(tekst), std::string::npos)
                    << "beam " << n << ": " << tekst << "\n" << legendaTekst;
            }
        }
        // no stand-in as a value: no 1 mm2 for a failed face, no unity of 999 or 1000
        EXPECT_FALSE(std::regex_search(batch, std::regex("\nitem [a-z]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ ([^ ]+ )?1\\.000000e\\+00 "))) << batch;
        EXPECT_FALSE(std::regex_search(xml, std::regex("UC_Value=\"(999|1000)(\\.0*)?\""))) << xml;
        for (const std::string& uit : {batch, rapport, xml, legendaTekst})
            for (const char* p : {"-999999986991104", "e+15"}) EXPECT_EQ(uit.find(p), std::string::npos) << p;
    }
    std::unique_ptr<StaalToetsRun> run;
    StaalToetsUitslag u;
};

TEST_F(StaalOordeelUitvoer, ConcreteAndSteelVerdictsAreTheSameInEveryOutput) {
    struct Verwacht {
        StaalOordeel oordeel;
        std::vector<int> codes;
    };
    const Verwacht verwacht[4] = {
        {StaalOordeel::Voldoet, {}},
        {StaalOordeel::VoldoetNiet, {52, 53, 55}},
        {StaalOordeel::NietGetoetst, {57}},
        {StaalOordeel::NietTeToetsen, {23}},
    };
    ASSERT_EQ(run->Uitslagen().size(), 4u);
    for (int e = 0; e < 4; ++e) {
        const StaalElementUitslag& r = run->Uitslagen()[static_cast<std::size_t>(e)];
        EXPECT_EQ(r.oordeel, verwacht[e].oordeel) << e;
        std::vector<int> c;
        for (const StaalReden& d : r.redenen) c.push_back(d.code);
        EXPECT_EQ(c, verwacht[e].codes) << e;
    }
    EXPECT_NEAR(*run->Uitslagen()[1].unity, 4 * 0.6196, 0.025);
    // the batch output
    std::ostringstream batch;
    SchrijfStaalUitvoer(batch, "vier", *run, u.aantalCombinaties);
    const std::string b = batch.str();
    const char* woord[4] = {"ok", "fails", "not_checked", "failed"};
    // the detailed report: per element its verdict and the reasons under it
    tagTHDC tekst;
    Rapport(tekst);
    const std::string t = kpg_TekstUitvoer(*tekst.doc);
    std::vector<std::string> oordelen;
    std::vector<std::size_t> vanaf;
    for (std::size_t k = t.find("Oordeel: "); k != std::string::npos; k = t.find("Oordeel: ", k + 1)) {
        oordelen.push_back(t.substr(k, t.find_first_of("\r\n", k) - k));
        vanaf.push_back(k);
    }
    ASSERT_EQ(oordelen.size(), 4u) << t;
    if (const char* map = std::getenv("KP_STAAL_RAPPORT_DIR")) std::ofstream(std::string(map) + "/vier_liggers.txt") << t;
    // the XML results: the remarks of each element
    tagTHDC xml;
    xml.iOutputMode = kKpgXmlModus;
    xml.xml = std::make_shared<KpgXmlArchief>();
    Rapport(xml);
    const KpgXmlArchief::Lijst* opm = xml.xml->Vind("SteelVerificationRemarks");
    const KpgXmlArchief::Lijst* toets = xml.xml->Vind("ResistanceStabilityVerifications");
    ASSERT_NE(opm, nullptr);
    ASSERT_NE(toets, nullptr);
    for (int e = 0; e < 4; ++e) {
        const std::string n = std::to_string(e + 1);
        // batch
        EXPECT_NE(b.find("verdict " + n + " " + woord[e] + (e == 2 ? " \"raatligger\"\n" : "\n")), std::string::npos) << b;
        EXPECT_EQ(Codes(b, std::regex("reason " + n + " ([0-9]+) ")), verwacht[e].codes) << b;
        // report: the verdict line, and the reasons between it and the next verdict (or the end)
        EXPECT_EQ(oordelen[static_cast<std::size_t>(e)],
                  std::string("Oordeel: ") + StaalOordeelTekst(verwacht[e].oordeel) + (e == 2 ? " (raatligger)" : ""));
        std::istringstream regels(t.substr(vanaf[static_cast<std::size_t>(e)]));
        std::string blok, regel;
        std::getline(regels, regel);
        while (std::getline(regels, regel) && (regel.rfind("[", 0) == 0 || regel.rfind("      ", 0) == 0)) blok += regel + "\n";
        EXPECT_EQ(Codes(blok, std::regex("\\[ *([0-9]+)\\]")), verwacht[e].codes) << blok;
        // XML: the remarks of the element; it fails exactly when one of its checks exceeds 1.004999
        std::vector<int> c;
        for (const KpgXmlArchief::Record& r : opm->records) {
            std::map<std::string, std::string> v(r.velden.begin(), r.velden.end());
            if (v["SteelElementID"] == n) c.push_back(std::stoi(v["RemarkID"]));
        }
        std::sort(c.begin(), c.end());
        EXPECT_EQ(c, verwacht[e].codes) << e;
        // each remark record in the layout of the remarks: its first combination with that combination's type and
        // situation, point 0, the text with its number as the report prints it
        for (const KpgXmlArchief::Record& r : opm->records) {
            std::map<std::string, std::string> v(r.velden.begin(), r.velden.end());
            if (v["SteelElementID"] != n) continue;
            const bool doorbuiging = v["RemarkID"] == "55";
            EXPECT_EQ(v["LoadCombinationID"], doorbuiging ? "2" : "1") << e;
            EXPECT_EQ(v["LoadCombinationType"], doorbuiging ? "QuasiPermanent" : "Fundamental") << e;
            EXPECT_EQ(v["SituationID"], "1") << e;
            EXPECT_EQ(v["LocalXPosition"], "0") << e;
            EXPECT_EQ(v["Description"].rfind("[" + std::string(v["RemarkID"].size() < 3 ? 3 - v["RemarkID"].size() : 0, ' ') +
                                                 v["RemarkID"] + "] ",
                                             0),
                      0u)
                << v["Description"];
        }
        bool over = false;
        for (const KpgXmlArchief::Record& r : toets->records) {
            std::map<std::string, std::string> v(r.velden.begin(), r.velden.end());
            if (v["SteelElementID"] == n) over = over || StaalUnityOverschreden(std::stof(v["UC_Value"]));
        }
        EXPECT_EQ(over, verwacht[e].oordeel == StaalOordeel::VoldoetNiet) << e;
        // the window's message box of the element's marker
        EXPECT_EQ(Codes(StaalMeldingen_Tekst(*run, e), std::regex("\\[ *([0-9]+)\\]")), verwacht[e].codes) << e;
    }
    // no output prints a placeholder as a value
    for (const std::string& uit : {b, t})
        for (const char* p : {"-999999986991104", "1000.0", " 999.0", "e+15"}) EXPECT_EQ(uit.find(p), std::string::npos) << p;
    // the concrete beams, designed after the steel run is done with
    run.reset();
    BetonOordelen();
}

// The unity-check list of the whole run (tabular layout) renders the same verdicts: the governing strength check with
// its class and stress and the reasons' numbers, a row saying why an element was not checked (a cellular beam was
// once "Staaf is onbelast"), and "Staalberekening niet mogelijk" for the element that could not be checked; the
// profile/material table has a row for every steel section.
TEST_F(StaalOordeelUitvoer, TheUnityCheckListRendersTheVerdicts) {
    StaalUitvoerSelectie sel;
    StaalUitvoerSelectie_Init(sel, 2);
    sel.combinationMode = 2;
    tagTHDC ctx;
    kpg_InitPrintJob(&ctx, KpgInstellingen{});
    KpRapportStaal_Afronden(&ctx, *run, g_Model, sel, true, true);
    std::string t = kpg_TekstUitvoer(*ctx.doc);
    t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
    auto rij = [&](const std::string& staaf) {
        const std::size_t k = t.find("\n" + staaf + "        ");
        return k == std::string::npos ? std::string() : t.substr(k + 1, t.find('\n', k + 1) - k - 1);
    };
    // passes: lateral-torsional 0.622 of combination 1 at class 1, 0.622 x 235 = 146 N/mm2, no remarks
    EXPECT_TRUE(std::regex_search(rij("1"), std::regex("^1 +1 +1 +1 1 Staaf .*6\\.3\\.2\\.1 +\\(6\\.54\\) +0\\.62[0-9] +146 *$"))) << t;
    EXPECT_TRUE(std::regex_search(rij("2"), std::regex("2\\.48[0-9] +584 +52,53,55$"))) << t;
    EXPECT_TRUE(std::regex_search(rij("3"), std::regex("Niet getoetst: raatligger +57$"))) << t;
    EXPECT_TRUE(std::regex_search(rij("4"), std::regex("Staalberekening niet mogelijk +23$"))) << t;
    EXPECT_EQ(t.find("Staaf is onbelast"), std::string::npos) << t;
    for (const char* opm : {"[ 52] Kipstabiliteit voldoet niet. (U.C. = 2.486)", "[ 57] Staalcontrole is niet mogelijk",
                            "[ 23] De kipsteunafstanden kunnen niet worden gelezen."})
        EXPECT_NE(t.find(opm), std::string::npos) << opm << "\n" << t;
    // the section table of the opening (printed with the run's first case) lists the cellular beam as well
    tagTHDC opening;
    kpg_InitPrintJob(&opening, KpgInstellingen{});
    UitvoerStaal_ProfielMateriaalTabel(&opening, g_Model, sel);
    const std::string o = kpg_TekstUitvoer(*opening.doc);
    EXPECT_NE(o.find("IPE 300"), std::string::npos) << o;
    EXPECT_NE(o.find("RAAT-IPE600"), std::string::npos) << o;
    // and a built-up section (it once had no row)
    uint8_t* d = g_Model.proj.doorsneden.at(1).img.data();
    std::memset(d + kDoorsnedeOmschrijving, 0, 48);
    std::memcpy(d + kDoorsnedeOmschrijving, "2xIPE200", 8);
    tagTHDC tweede;
    kpg_InitPrintJob(&tweede, KpgInstellingen{});
    UitvoerStaal_ProfielMateriaalTabel(&tweede, g_Model, sel);
    EXPECT_TRUE(std::regex_search(kpg_TekstUitvoer(*tweede.doc), std::regex(" 2   2xIPE200 +235 "))) << kpg_TekstUitvoer(*tweede.doc);
}
