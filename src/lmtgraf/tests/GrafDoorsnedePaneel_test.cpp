// The section panel of the view window: the section at the position and the next different one within 0.5 m,
// the support at or after the position, the largest section sizes, and in the picture the panel left of the beam
// (at least 40 mm when there is width to spare) with the section's label, the width row and the marker, which
// the mouse drags along the beam (one undo step).
#include "GrafAanzicht.h"
#include "GrafAssenSymbool.h"
#include "GrafDoorsnedePaneel.h"
#include "GrafInvoer.h"
#include "KpUndo.h"

#include <gtest/gtest.h>

#include "GrafTestHulp.h"

#include <algorithm>
#include <cstring>

#include "KpBalkVelden.h"
#include "KpRoosterBouwer.h"
#include "LmtInstellingen.h"

namespace {

using kprekdrvtest::Rooster;

constexpr double kMm = 96.0 / 25.4;

class GrafPaneel : public ::testing::Test {
protected:
    GrafPaneel() : r(m) {}
    void SetUp() override
    {
        GetTekenInstellingen() = TekenInstellingen{};
        v = GrafVenster{};
        v.soort = kGrafAanzicht;
        kpg_InitthDC(&v.ctx);
        kpg_Init(&v.ctx, 900, 500);
        v.clientBreedte = 900;
        v.clientHoogte = 500;
        // A beam of 10 m: section 1 (0.4 x 0.18) over the first 3 m, section 2 (0.6 x 0.3) after; supports at
        // 0, 5 and 10 m.
        balk = r.Balk(0, 0, 10, 0);
        d2 = r.Doorsnede(0.18, 5e-3, 1e-5, 0.6, 0.3);
        std::memcpy(m.proj.doorsneden[1].img.data() + kDoorsnedeOmschrijving, "Balk 300x600", 12);
        Sector se{};
        se.Length = 3;
        se.SectionStartID = 1;
        se.SectionEndID = 1;
        se.HingeEnd = 1;
        KpTabelVoegToe(GetBalk(m, balk)->sectoren, &se);
        GetBalk(m, balk)->rec.DefaultSectionID = static_cast<int16_t>(d2);
        for (double p : {0.0, 5.0, 10.0})
            r.Steunpunt(balk, p);
        BepaalVeldenVanBalk(m, balk, 0);
    }
    std::vector<std::string> Teksten() const { return TekstenVan(*v.ctx.fig.tekening); }
    KpModel m;
    Rooster r;
    GrafVenster v;
    int balk = 0, d2 = 0;
};

}  // namespace

TEST_F(GrafPaneel, SectionAtThePositionAndTheNextOne)
{
    const struct {
        double x;
        int doorsnede, volgende;
    } rijen[] = {
        {1.0, 0, 0},  // the next section starts 2 m on
        {2.6, 0, 1},  // 0.4 m before the change: the next section shows
        {2.4, 0, 0},  // 0.6 m before: it does not
        {4.0, 1, 1},  // beyond the sectors the beam's own section
    };
    for (const auto& rij : rijen) {
        EXPECT_EQ(GetBalkDoorsnede(m, balk, rij.x), rij.doorsnede) << rij.x;
        EXPECT_EQ(GetSectorDoorsnedeBijPositie(m, balk, rij.x, rij.x + 0.5), rij.volgende) << rij.x;
    }
    double b = 0, h = 0;
    BepaalMaxDoorsnedeMaten(m, balk, &b, &h);
    EXPECT_DOUBLE_EQ(b, 0.3);
    EXPECT_DOUBLE_EQ(h, 0.6);
}

TEST_F(GrafPaneel, SupportAtOrAfterThePosition)
{
    const std::vector<OnderverdelingsPunt> p = AanzichtBalkPunten(m, balk);
    std::string code;
    EXPECT_EQ(ZoekSteunpuntBijPositie(p, 1.0, &code), 2);  // 4 m on: shown
    EXPECT_EQ(code.size() >= 2 ? code[1] : ' ', 'V');
    EXPECT_EQ(ZoekSteunpuntBijPositie(p, 5.0), 2);          // at the position
    EXPECT_EQ(ZoekSteunpuntBijPositie(p, 0.0), 1);
    EXPECT_EQ(ZoekSteunpuntBijPositie(p, 10.5), 0);         // none after the position
}

TEST_F(GrafPaneel, PanelLeftOfTheBeamWithLabelWidthAndMarker)
{
    GetBalk(m, balk)->rec.PositionSection = 2.6f;
    const std::vector<OnderverdelingsPunt> punten = AanzichtBalkPunten(m, balk);
    ASSERT_EQ(TekenAanzichtFiguur(v, m, balk, AanzichtOpties{}), 1);
    // At least 40 mm left of the beam, or the figure has no width to spare.
    {
        const VensterBeeld& b = v.beeld;
        const double f = std::min(b.figHoogte / (b.ey2 - b.ey1), b.figBreedte / (b.ex2 - b.ex1));
        const double over = b.figBreedte - (b.ex2 - b.ex1) * f;
        EXPECT_TRUE(-b.ex1 * f >= 40 * kMm - 1e-3 || over < 1.0) << -b.ex1 * f << " " << over;
        EXPECT_LE(b.ex1, -(0.2f + 10 * 0.2f) + 1e-6);  // KaderLinks + L x the section size
    }
    const auto t = Teksten();
    const DoorsnedePaneel p = TekenDoorsnedePaneel(&v.ctx, m, balk, v.beeld, nullptr, punten);
    ASSERT_TRUE(p.getekend);
    EXPECT_LT(p.cx, kpg_X(&v.ctx, 0, 0) - 10 * kMm);
    EXPECT_EQ(p.doorsnede, 0);
    EXPECT_EQ(p.volgende, 1);
    EXPECT_EQ(p.steunpunt, 2);
    // The section label, the width in its halves (90 + 90 mm of the 180 mm wide section) and the support's name.
    EXPECT_GE(std::count(t.begin(), t.end(), "90"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), "S2"), 2);  // under the beam and in the panel
    // The marker: two regions of kind 3, index 0 without sub-index, over the section position.
    auto markers = [&] {
        std::vector<const KpgRegio*> uit;
        for (const KpgRegio& r : v.regios.regios)
            if (r.soort == kRegioDoorsnedeMarkering && r.element == 0 && r.sub == -1)
                uit.push_back(&r);
        return uit;
    };
    const auto mk = markers();
    ASSERT_EQ(mk.size(), 2u);
    const double px = kpg_X(&v.ctx, 2.6, 0);
    EXPECT_LT(mk[0]->box[0], px);
    EXPECT_GT(mk[0]->box[2], px);
    // Without the flag: no panel, no marker, the panel's label and support name gone.
    GetTekenInstellingen().vlag[17].teken = 0;
    kpg_Init(&v.ctx, 900, 500);
    ASSERT_EQ(TekenAanzichtFiguur(v, m, balk, AanzichtOpties{}), 1);
    EXPECT_TRUE(markers().empty());
    const auto t2 = Teksten();
    EXPECT_EQ(std::count(t2.begin(), t2.end(), "1:"), std::count(t.begin(), t.end(), "1:") - 1);
    EXPECT_EQ(std::count(t2.begin(), t2.end(), "S2"), 1);
}

TEST_F(GrafPaneel, MarkerDraggedAlongTheBeam)
{
    GetBalk(m, balk)->rec.PositionSection = 2.6f;
    ASSERT_EQ(TekenAanzichtFiguur(v, m, balk, AanzichtOpties{}), 1);
    int marker = -1;
    for (size_t i = 0; i < v.regios.regios.size() && marker < 0; ++i) {
        const KpgRegio& r = v.regios.regios[i];
        if (r.soort == kRegioDoorsnedeMarkering && r.element == 0 && r.sub == -1)
            marker = static_cast<int>(i);
    }
    ASSERT_GE(marker, 0);
    const KpgRegio r = v.regios.regios[static_cast<size_t>(marker)];
    const double px = (r.box[0] + r.box[2]) / 2, py = (r.box[1] + r.box[3]) / 2;
    SleepData d;
    ASSERT_EQ(RegioActie(v, m, marker, px, py, &d, true, true), 1);
    d.verplaatst = 1;
    const int stappen = UndoLijst_AantalStappen(GetUndoLijst());
    const SleepBeeld beeld = SleepRegio(v, m, marker, 1, kpg_X(&v.ctx, 6.0, 0), py, d);
    EXPECT_FALSE(beeld.lijnen.empty());
    ASSERT_TRUE(LaatRegioLos(v, m, marker, 1, kpg_X(&v.ctx, 6.0, 0), py, d));
    EXPECT_NEAR(GetBalk(m, balk)->rec.PositionSection, 6.0f, 1e-4);
    EXPECT_EQ(UndoLijst_AantalStappen(GetUndoLijst()), stappen + 1);
    // Beyond the end: the length less 1 mm.
    ASSERT_TRUE(LaatRegioLos(v, m, marker, 1, kpg_X(&v.ctx, 12.0, 0), py, d));
    EXPECT_NEAR(GetBalk(m, balk)->rec.PositionSection, 9.999f, 1e-4);
}

TEST_F(GrafPaneel, LoadsAtTheSectionWithTheirEccentricitiesAndTheAxes)
{
    // The section at 2.6 m; in the load case: 10 kN/m over the whole beam 100 mm off the axis, 20 kN at 3.0 m
    // (0.4 m after the section) 50 mm to the other side, 5 kNm of torsion at 2.8 m, and 20 kN at 3.2 m (0.6 m
    // after: not at the section).
    GetBalk(m, balk)->rec.PositionSection = 2.6f;
    const int g = r.Geval("G");
    r.Last(balk, g, 1, -10.0, 0.0, 10.0);
    r.Last(balk, g, 8, -20.0, 3.0);
    r.Last(balk, g, 9, 5.0, 2.8);
    r.Last(balk, g, 8, -20.0, 3.2);
    VrDynArray* l = KpVeldlastLijst(*GetBalk(m, balk), g);
    l->At<VeldLast>(0)->EccentricityY = 0.1f;
    l->At<VeldLast>(1)->EccentricityY = -0.05f;
    AanzichtOpties o;
    o.toonBelastingen = true;
    o.belastingGeval = g;
    ASSERT_EQ(TekenAanzichtFiguur(v, m, balk, o), 1);
    // The panel's load regions: sub-index 8 for the arrows and their eccentricity texts, -1 for the torsion.
    std::vector<const KpgRegio*> q, p, t;
    for (const KpgRegio& rg : v.regios.regios)
        if (rg.soort == 11 && rg.sleutel == balk && (rg.sub == 8 || rg.sub == -1)) {
            (rg.element == 0 ? q : rg.element == 1 ? p : rg.element == 2 ? t : q).push_back(&rg);
            EXPECT_NE(rg.element, 3) << "the load 0.6 m after the section is not at it";
        }
    ASSERT_EQ(q.size(), 2u);  // the arrow and its eccentricity text
    ASSERT_GE(p.size(), 1u);  // the arrow (its text only where it is narrower than its dimension)
    ASSERT_EQ(t.size(), 1u);
    // The load 100 mm to one side stands left of the centroid, the one 50 mm to the other side right of it, each
    // 10 mm either side of its arrow; 100 mm off lies twice as far from the centroid as 50 mm.
    const std::vector<OnderverdelingsPunt> punten = AanzichtBalkPunten(m, balk);
    kpg_Init(&v.ctx, 900, 500);
    ASSERT_EQ(TekenAanzichtFiguur(v, m, balk, o), 1);
    const DoorsnedePaneel pan = TekenDoorsnedePaneel(&v.ctx, m, balk, v.beeld, nullptr, punten);
    ASSERT_TRUE(pan.getekend);
    const double zx = pan.cx;  // the section has no axis offset: the centroid on the centre line
    const double xq = (q[0]->box[0] + q[0]->box[2]) / 2, xp = (p[0]->box[0] + p[0]->box[2]) / 2;
    EXPECT_NEAR(q[0]->box[2] - q[0]->box[0], 20 * kMm, 1.0);
    EXPECT_NEAR(zx - xq, 0.1 * pan.schaal, 1.0);
    EXPECT_NEAR(xp - zx, 0.05 * pan.schaal, 1.0);
    // The arrows stand on the panel's axis height (the point load stacked on the distributed one).
    EXPECT_NEAR(q[0]->box[3], pan.cy, 1.0);
    EXPECT_LT(p[0]->box[3], pan.cy - 1.0);
    const auto teksten = Teksten();
    EXPECT_GE(std::count(teksten.begin(), teksten.end(), "100"), 1);
    // The global axes under the beam's start: X along the beam, Z upward.
    EXPECT_EQ(std::count(teksten.begin(), teksten.end(), "X"), 1);
    EXPECT_EQ(std::count(teksten.begin(), teksten.end(), "Z"), 1);
}

TEST(SnedeLasten, AtMostTwentyFiveLoadsAreKept)
{
    std::vector<SnedeLast> l;
    for (int i = 0; i < 30; ++i)
        VoegSnedeLastToe(l, {i, 8, 0, 1, -1, 0});
    ASSERT_EQ(l.size(), kMaxSnedeLasten);
    EXPECT_EQ(l.back().index, 24);
}

// Small sections (a wide slab follows) and a long name: the label row rises to the height of the axes symbol and
// would run into it 8 mm left of the beam. The label keeps clear of the symbol's rectangle, and that rectangle
// covers the symbol's own labels.
TEST_F(GrafPaneel, SectionLabelClearsTheAxesSymbol)
{
    std::memcpy(m.proj.doorsneden[0].img.data() + kDoorsnedeOmschrijving, "HE 800 B S355", 14);
    KpImgZetF64(m.proj.doorsneden[1].img.data(), 34, 2.0);  // a wide slab after it: the sections drawn small
    GetBalk(m, balk)->rec.PositionSection = 1.0f;
    ASSERT_EQ(TekenAanzichtFiguur(v, m, balk, AanzichtOpties{}), 1);
    const KpgOpdracht *label = nullptr, *x = nullptr, *z = nullptr;
    for (const KpgOpdracht& op : v.ctx.fig.tekening->opdrachten) {
        if (op.soort != KpgOpdracht::Tekst)
            continue;
        if (op.tekst.rfind("1:", 0) == 0 && op.tekst.find("HE 800 B S355") != std::string::npos)
            label = &op;
        if (op.tekst == "X")
            x = &op;
        if (op.tekst == "Z")
            z = &op;
    }
    ASSERT_TRUE(label && x && z);
    auto vak = [](const KpgOpdracht& op) {
        tagTHDC maat;
        maat.iFont = op.font;
        return kpg_TekstRechthoek(&maat, op.pt[0].x, op.pt[0].y, op.tekst, op.uitlijning);
    };
    // The symbol's origin: "Z" stands 1.1 sizes above it.
    const double g = 6 * kMm;
    const auto s = AssenSymboolRechthoek(&v.ctx, z->pt[0].x, z->pt[0].y + 1.1 * g, g, 0);
    auto overlapt = [](const std::array<double, 4>& a, const std::array<double, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    for (const KpgOpdracht* op : {x, z}) {
        const auto r = vak(*op);
        EXPECT_TRUE(r[0] >= s[0] && r[1] >= s[1] && r[2] <= s[2] + 1e-9 && r[3] <= s[3]) << op->tekst;
    }
    const auto r = vak(*label);
    EXPECT_FALSE(overlapt(r, s)) << r[0] << "," << r[1] << " " << r[2] << "," << r[3] << " vs " << s[0] << ","
                                 << s[1] << " " << s[2] << "," << s[3];
}
