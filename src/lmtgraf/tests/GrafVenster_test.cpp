// Tests of the graphic-window records, the input mode, zoom, pan, the rubber band and point snapping.
#include "GrafVenster.h"

#include <gtest/gtest.h>

#include "KpModel.h"
#include "LmtInstellingen.h"

namespace {

// A painted window of 800 x 600 device units showing the model 0..10 x 0..10.
GrafVenster Venster()
{
    GrafVenster v;
    kpg_InitthDC(&v.ctx);
    kpg_Init(&v.ctx, 800, 600);
    v.clientBreedte = 800;
    v.clientHoogte = 600;
    v.beeld.ex1 = v.beeld.ey1 = 0;
    v.beeld.ex2 = v.beeld.ey2 = 10;
    v.beeld.vx1 = v.beeld.vy1 = 0;
    v.beeld.vx2 = v.beeld.vy2 = 10;
    v.beeld.figBreedte = 800;
    v.beeld.figHoogte = 600;
    GrafVensterFiguurOpzetten(v);
    GrafVensterNaPaint(v);
    return v;
}

TEST(GrafVenster, SnapStepFollowsTheScale)
{
    const struct {
        double schaal;
        float stap;
    } rijen[] = {{5, 1.0f}, {10, 1.0f}, {30, 1.0f}, {34, 0.3f}, {100, 0.1f}, {200, 0.05f}, {1000, 0.01f},
                 {20000, 0.001f}, {1e6, 0.001f}};
    for (const auto& r : rijen)
        EXPECT_FLOAT_EQ(VangStapUitSchaal(r.schaal), r.stap) << r.schaal;
}

TEST(GrafVenster, RecordWithoutCheckWordIsNeverMadeCurrent)
{
    GrafVenster& ov = GetOverzichtRecord();
    ASSERT_EQ(ActiveerGrafVenster(&ov), &ov);
    GrafVenster vreemd;
    vreemd.soort = kGrafAanzicht;
    vreemd.controle = 0;
    EXPECT_EQ(ActiveerGrafVenster(&vreemd), nullptr);
    EXPECT_EQ(GetHuidigGrafVenster(), &ov);
    EXPECT_EQ(ActiveerGrafVenster(nullptr), nullptr);
    EXPECT_EQ(ActiveerGrafVenster(&GetAanzichtRecord()), &GetAanzichtRecord());
    EXPECT_EQ(GetHuidigGrafVensterSoort(), kGrafAanzicht);
    ActiveerGrafVenster(&ov);
}

TEST(GrafVenster, PanModeSetTwiceReturnsToThePreviousMode)
{
    ZetGrafischeInvoerModus(15);
    ZetGrafischeInvoerModus(kModusPan);
    EXPECT_EQ(GetGrafischeInvoerModus(), kModusPan);
    EXPECT_EQ(GetTerugModus(), 15);
    ZetGrafischeInvoerModus(kModusPan);
    EXPECT_EQ(GetGrafischeInvoerModus(), 15);
    ZetGrafischeInvoerModus(0);
    EXPECT_EQ(GetGrafischeInvoerModus(), 0);
}

TEST(GrafVenster, ZoomStepsStopAtTheRatio25)
{
    GrafVenster v = Venster();
    int in = 0;
    while (HerberekenVensterSchaal(v, 0) && in < 100)
        ++in;
    // 0.75^n of a width of 10 (made 13.33 wide by the window's proportions is not applied here).
    const double w = v.beeld.vx2 - v.beeld.vx1;
    EXPECT_LE(10 / w, 25.0);
    EXPECT_GT(10 / (w * 0.75), 25.0);
    EXPECT_EQ(in, 11);  // 0.75^11 = 0.042 > 1/25, 0.75^12 = 0.0317 < 1/25
    EXPECT_EQ(v.beeld.zoomed, 1);
    int uit = 0;
    while (HerberekenVensterSchaal(v, 1) && uit < 100)
        ++uit;
    EXPECT_LE((v.beeld.vx2 - v.beeld.vx1) / 10, 25.0);
    EXPECT_GT(uit, 11);
    ASSERT_TRUE(HerberekenVensterSchaal(v, 2));
    EXPECT_EQ(v.beeld.zoomed, 0);
    EXPECT_EQ(v.painted, 0);  // a zoom only invalidates
}

TEST(GrafVenster, ZoomOverviewToRectangleRefusesDegenerateRectangles)
{
    GrafVenster v = Venster();
    const struct {
        double x1, y1, x2, y2;
        bool zoomt;
    } rijen[] = {{0, 0, 0.001, 5, false}, {0, 0, 5, 0.001, false}, {1e10, 1e10, -1e10, -1e10, false},
                 {0, 0, 0.0011, 5, true}, {2, 2, 6, 4, true}};
    for (const auto& r : rijen) {
        v.beeld.zoomed = 0;
        EXPECT_EQ(ZoomOverzichtOpRechthoek(v, r.x1, r.y1, r.x2, r.y2), r.zoomt) << r.x2;
        EXPECT_EQ(v.beeld.zoomed, r.zoomt ? 1 : 0);
    }
}

TEST(GrafVenster, WideRubberBandZoomsToTheWindowsProportions)
{
    GrafVenster v = Venster();
    ASSERT_TRUE(ZoomOpRechthoek(v, 2, 4, 8, 5));  // 6 wide, 1 high in a 4:3 window
    const VensterBeeld& b = v.beeld;
    EXPECT_NEAR(b.vx2 - b.vx1, 6, 1e-5);
    EXPECT_NEAR(b.vy2 - b.vy1, 4.5, 1e-5);
    EXPECT_NEAR((b.vx1 + b.vx2) / 2, 5, 1e-5);
    EXPECT_NEAR((b.vy1 + b.vy2) / 2, 4.5, 1e-5);
}

TEST(GrafVenster, RubberBandThreshold)
{
    EXPECT_FALSE(RubberBandTelt(100, 100, 140, 180, 50));  // 40 by 80
    EXPECT_TRUE(RubberBandTelt(100, 100, 160, 180, 50));   // 60 by 80
    EXPECT_FALSE(RubberBandTelt(100, 100, 150, 180, 50));  // exactly 50 does not count
    EXPECT_TRUE(RubberBandTelt(100, 100, 102, 102, 1));    // selection band
}

TEST(GrafVenster, ZoomAroundAPointKeepsThePoint)
{
    GrafVenster v = Venster();
    const double px = kpg_X(&v.ctx, 3, 7), py = kpg_Y(&v.ctx, 3, 7);
    const double vx1 = v.beeld.vx1;
    ASSERT_TRUE(ZoomOpPunt(v, px, py, 0.1));
    EXPECT_NEAR(kpg_MouseX(&v.ctx, px, py), 3, 1e-4);
    EXPECT_NEAR(kpg_MouseY(&v.ctx, px, py), 7, 1e-4);
    EXPECT_NEAR(v.beeld.vx1, 3 - (3 - vx1) * 0.9, 1e-4);
}

TEST(GrafVenster, PanMovesTheVisibleRectangle)
{
    GrafVenster v = Venster();
    const double s = v.ctx.fig.xSchaal;
    const float x1 = v.beeld.vx1, y1 = v.beeld.vy1;
    ASSERT_TRUE(PanVenster(v, 100, 100, 100 + s, 100 - 2 * s));  // mouse 1 m right, 2 m up
    EXPECT_NEAR(v.beeld.vx1, x1 - 1, 1e-5);
    EXPECT_NEAR(v.beeld.vy1, y1 - 2, 1e-5);
}

class GrafVang : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.VrijAlles();
        GetVangRasters().clear();
        GetTekenInstellingen().vlag[14].teken = 0;
    }
    KpModel m;
};

TEST_F(GrafVang, RoundsToTheStepHalvesDown)
{
    double x = 1.5, y = -2.5;
    EXPECT_EQ(VangPunt(m, x, y, 1.0, true), -1);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, -3.0);
}

TEST_F(GrafVang, NearNodeWinsWithinThreeTenths)
{
    Knoop k{};
    k.X = 4.2;
    k.Y = 3.3;
    KpTabelVoegToe(KpModel_Knopen(m), &k);
    double x = 4.25, y = 3.3;
    VangPunt(m, x, y, 1.0, true);
    EXPECT_DOUBLE_EQ(x, 4.2);
    EXPECT_DOUBLE_EQ(y, 3.3);
    double x2 = 4.6, y2 = 3.3;  // 0.4 away: the step decides
    VangPunt(m, x2, y2, 1.0, true);
    EXPECT_DOUBLE_EQ(x2, 5.0);
    EXPECT_DOUBLE_EQ(y2, 3.0);
}

TEST_F(GrafVang, SnapGridAndDrawingGrid)
{
    GetVangRasters().push_back({1, 10, 0, 0.5, 0.5, 2, 2, 0});
    double x = 10.7, y = 0.8;
    EXPECT_EQ(VangPunt(m, x, y, 1.0, true), 0);
    EXPECT_DOUBLE_EQ(x, 10.5);
    EXPECT_DOUBLE_EQ(y, 1.0);
    GetVangRasters().clear();
    TekenInstellingen& t = GetTekenInstellingen();
    t.vlag[14].teken = 1;
    const float dx = t.GridDx, dz = t.GridDz;
    t.GridDx = 0.25f;
    t.GridDz = 0;
    double a = 1.13, b = 1.13;
    VangPunt(m, a, b, 1.0, false);
    EXPECT_DOUBLE_EQ(a, 1.25);
    EXPECT_DOUBLE_EQ(b, 1.13);  // no positive spacing: kept
    t.GridDx = dx;
    t.GridDz = dz;
    t.vlag[14].teken = 0;
}

}  // namespace
