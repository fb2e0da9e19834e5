// Tests of the figure half: figure set-up and its inverse, iso and local axes, the recorded
// primitives, the unit symbols, coloured texts without overlap and the region table.
#include "dazar_fig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

tagTHDC Figuur(double x1, double y1, double x2, double y2, int aspect = 1)
{
    tagTHDC ctx;
    kpg_InitthDC(&ctx);
    kpg_Init(&ctx, 200, 100);
    kpg_Init_Page(&ctx, 200, 100);
    kpg_Init_Fig(&ctx, 0, 0, 200, 100, 0, x1, y1, x2, y2, aspect, 0);
    return ctx;
}

TEST(DazarFig, PlanFigureKeepsAspectCentresAndInverts)
{
    tagTHDC ctx = Figuur(0, 0, 10, 10);
    // 10 m in a 200 x 100 frame: 10 page units per metre, centred horizontally, y up.
    EXPECT_DOUBLE_EQ(ctx.fig.xSchaal, 10);
    EXPECT_DOUBLE_EQ(kpg_X(&ctx, 0, 0), 50);
    EXPECT_DOUBLE_EQ(kpg_Y(&ctx, 0, 0), 100);
    EXPECT_DOUBLE_EQ(kpg_Y(&ctx, 0, 10), 0);
    EXPECT_DOUBLE_EQ(kpg_MouseX(&ctx, 75, 40), 2.5);
    EXPECT_DOUBLE_EQ(kpg_MouseY(&ctx, 75, 40), 6);
    // The shown window grows to the frame's proportions.
    EXPECT_DOUBLE_EQ(ctx.fig.wxMin, -5);
    EXPECT_DOUBLE_EQ(ctx.fig.wxMax, 15);

    tagTHDC vrij = Figuur(0, 0, 10, 10, 0);
    EXPECT_DOUBLE_EQ(vrij.fig.xSchaal, 20);
    EXPECT_DOUBLE_EQ(vrij.fig.ySchaal, 10);
}

TEST(DazarFig, DegenerateWindowIsWidened)
{
    double x1 = 3, y1 = NAN, x2 = 3, y2 = 1;
    kpg_TestViewPort(&x1, &y1, &x2, &y2);
    EXPECT_GT(x2, x1);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 1);
}

TEST(DazarFig, IsoProjectionRoundTripsAtGroundLevel)
{
    tagTHDC ctx = Figuur(-20, -20, 20, 20);
    ctx.fig.tekenModus = 5;
    ctx.fig.isoHoek = 30;
    ctx.fig.isoHelling = 0.5;
    const double px = kpg_X3d(&ctx, 3, 4, 0), py = kpg_Y3d(&ctx, 3, 4, 0);
    EXPECT_NEAR(kpg_MouseX(&ctx, px, py), 3, 1e-12);
    EXPECT_NEAR(kpg_MouseY(&ctx, px, py), 4, 1e-12);
    // Heights go straight up the page.
    EXPECT_DOUBLE_EQ(kpg_X3d(&ctx, 3, 4, 2), px);
    EXPECT_LT(kpg_Y3d(&ctx, 3, 4, 2), py);
}

TEST(DazarFig, LocalAxesTurnAndFollowA3dLine)
{
    tagTHDC ctx = Figuur(0, 0, 10, 10);
    kpg_Init_Ass(&ctx, 2, 3, 90);
    EXPECT_NEAR(kpg_X(&ctx, 1, 0), kpg_X(&ctx, 0, 0), 1e-9);  // local x points up the model
    kpg_Clr_Ass(&ctx);
    const double x23 = kpg_X(&ctx, 2, 3);
    kpg_Init_Ass3dLijn(&ctx, 2, 3, 0, 2, 8, 0);
    EXPECT_NEAR(kpg_Y3d(&ctx, 5, 0, 0), 100 - 8 * 10, 1e-9);  // 5 m along the line reaches y = 8
    EXPECT_NEAR(kpg_X3d(&ctx, 0, 1, 0), x23 - 10, 1e-9);                   // 1 m left of the line
    kpg_Clr_Ass3d(&ctx);
}

TEST(DazarFig, PrimitivesRecordOnlyWithADevice)
{
    tagTHDC ctx = Figuur(0, 0, 10, 10);
    kpg_SetPen(&ctx, KpgPen{KpgMaakRgb(255, 0, 0), 2, 0});
    kpg_MoveTo(&ctx, 0, 0);
    kpg_LineTo(&ctx, 10, 0);
    kpg_LineTo(&ctx, 10, 10);  // continues the same polyline
    kpg_Cir(&ctx, 5, 5, 1);
    ASSERT_EQ(ctx.fig.tekening->opdrachten.size(), 2u);
    EXPECT_EQ(ctx.fig.tekening->opdrachten[0].pt.size(), 3u);
    EXPECT_EQ(ctx.fig.tekening->opdrachten[0].pen.kleur, 0xFF0000u);
    EXPECT_DOUBLE_EQ(ctx.fig.tekening->opdrachten[1].rx, 10);

    tagTHDC zonder;
    kpg_InitthDC(&zonder);
    kpg_Line(&zonder, 0, 0, 1, 1);
    EXPECT_FALSE(kpg_HeeftApparaat(&zonder));
}

TEST(DazarFig, SymbolFontWritesGreek)
{
    tagTHDC ctx = Figuur(0, 0, 10, 10);
    kpg_Sel_font(&ctx, kKpgSymboolFont);
    kpg_TextOut(&ctx, 1, 1, "s", 0);
    EXPECT_EQ(ctx.fig.tekening->opdrachten.back().tekst, "σ");
    kpg_Sel_font(&ctx, 0);
    kpg_TextOut(&ctx, 1, 1, "s", 0);
    EXPECT_EQ(ctx.fig.tekening->opdrachten.back().tekst, "s");
}

TEST(DazarFig, ElevenUnitSymbolsArePlacedTurnedAndScaled)
{
    const KpgPolyObj* alle[] = {&kpg_GetPolyObj_ZVeer(),       &kpg_GetPolyObj_ZVeerDruk(),
                                &kpg_GetPolyObj_ZVeerTrek(),   &kpg_GetPolyObj_ZVverp(),
                                &kpg_GetPolyObj_Vast110(),     &kpg_GetPolyObj_RotVeer(),
                                &kpg_GetPolyObj_RotVverpPos(), &kpg_GetPolyObj_RotVverpNeg(),
                                &kpg_GetPolyObj_Inkl(),        &kpg_GetPolyObj_MomPijlPos(),
                                &kpg_GetPolyObj_MomPijlNeg()};
    for (const KpgPolyObj* o : alle) {
        ASSERT_FALSE(o->empty());
        for (const auto& l : *o)
            EXPECT_GE(l.size(), 2u);
    }
    // The spring hangs 0.9 of its size below its point; turned by 90 degrees it lies to the right.
    tagTHDC ctx = Figuur(0, 0, 10, 10);
    const KpgPolyObj p = kpg_PolyObjPlaats(&ctx, kpg_GetPolyObj_ZVeer(), 5, 5, 90, 2);
    EXPECT_NEAR(p[0].back().x, kpg_X(&ctx, 5 + 1.8, 5), 1e-9);
    EXPECT_NEAR(p[0].back().y, kpg_Y(&ctx, 5, 5), 1e-9);
    // The positive and negative moment arrows are mirror images.
    const auto& pos = kpg_GetPolyObj_MomPijlPos()[1];
    const auto& neg = kpg_GetPolyObj_MomPijlNeg()[1];
    EXPECT_NEAR(pos[1].x, neg[1].x, 1e-12);
    EXPECT_NEAR(pos[1].y, -neg[1].y, 1e-12);
}

TEST(DazarFig, ColouredTextsHigherPriorityWinsAndTouchingIsNoOverlap)
{
    tagTHDC ctx = Figuur(0, 0, 100, 50);
    double w, h;
    kpg_Text_Afm(&ctx, "12", &w, &h);
    const double m = 1 / ctx.fig.xSchaal;  // one page unit in metres
    kpg_InitTxtCol(&ctx, 25);
    kpg_TextOutCol(&ctx, 10, 10, "12", 0, 1);
    kpg_TextOutCol(&ctx, 10 + w * m / 2, 10, "34", 0, 5);  // overlaps the first, wins
    kpg_TextOutCol(&ctx, 10 + 1.5 * w * m, 10, "56", 0, 1);  // touches the second's right edge
    const size_t voor = ctx.fig.tekening->opdrachten.size();
    EXPECT_EQ(TxtColPlot(&ctx), 2);
    ASSERT_EQ(ctx.fig.tekening->opdrachten.size(), voor + 2);
    EXPECT_EQ(ctx.fig.tekening->opdrachten[voor].tekst, "34");
    EXPECT_EQ(ctx.fig.tekening->opdrachten[voor + 1].tekst, "56");
    EXPECT_EQ(TxtColPlot(&ctx), 0);  // the collection is closed
}

TEST(DazarFig, ANumberThatRoundsToZeroHasNoSign)
{
    tagTHDC ctx = Figuur(0, 0, 100, 50);
    kpg_InitTxtCol(&ctx, 25);
    kpg_FloatOutCol(&ctx, 10, 10, -0.04, "%.1f", 0, 1);
    kpg_FloatOutCol(&ctx, 40, 10, -0.05001, "%.1f", 0, 1);
    kpg_FloatOutCol(&ctx, 70, 10, -1e-9, "%.0f", 0, 1);
    const size_t voor = ctx.fig.tekening->opdrachten.size();
    ASSERT_EQ(TxtColPlot(&ctx), 3);
    EXPECT_EQ(ctx.fig.tekening->opdrachten[voor].tekst, "0.0");
    EXPECT_EQ(ctx.fig.tekening->opdrachten[voor + 1].tekst, "-0.1");
    EXPECT_EQ(ctx.fig.tekening->opdrachten[voor + 2].tekst, "0");
}

TEST(DazarFig, AlignmentsPlaceTheTextRectangle)
{
    tagTHDC ctx = Figuur(0, 0, 10, 10);
    double w, h;
    kpg_Text_Afm(&ctx, "abc", &w, &h);
    struct Rij {
        int code;
        double l, t;
    } rijen[] = {{0, 100, 50 - h}, {4, 100 - w / 2, 50 - h / 2}, {5, 100 - w, 50 - h / 2}, {6, 100, 50},
                 {9, 100 - w / 2, 50}};
    for (const Rij& r : rijen) {
        const auto b = kpg_TekstRechthoek(&ctx, 100, 50, "abc", r.code);
        EXPECT_DOUBLE_EQ(b[0], r.l) << r.code;
        EXPECT_DOUBLE_EQ(b[1], r.t) << r.code;
        EXPECT_DOUBLE_EQ(b[2] - b[0], w) << r.code;
    }
}

TEST(DazarFig, RegionTableAddChangeBoxAndHit)
{
    tagTHDC ctx = Figuur(0, 0, 10, 10);
    KpgRegioTabel tabel;
    int dummy = 0;
    const int a = kpg_Add_Rect_Rgn(&ctx, &tabel, 1, 1, 3, 3, &dummy, 1, 7, 0, 11, 12);
    const int b = kpg_Add_Polygon_Rgn(&ctx, &tabel, {{2, 2}, {6, 2}, {2, 6}}, nullptr, 32, 4, -1, 0, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    const KpgRegio& r = tabel.regios[0];
    EXPECT_EQ(r.data, &dummy);
    EXPECT_EQ(r.soort, 1);
    EXPECT_EQ(r.element, 7);
    EXPECT_EQ(r.sleutel, 11);
    EXPECT_EQ(r.subSoort, 12);
    // Overlap: the first entry wins.
    EXPECT_EQ(kpg_ZoekRegio(&tabel, kpg_X(&ctx, 2.5, 2.5), kpg_Y(&ctx, 2.5, 2.5)), 0);
    EXPECT_EQ(kpg_ZoekRegio(&tabel, kpg_X(&ctx, 3.5, 2.5), kpg_Y(&ctx, 3.5, 2.5)), 1);
    EXPECT_EQ(kpg_ZoekRegio(&tabel, kpg_X(&ctx, 1.5, 1.5), kpg_Y(&ctx, 1.5, 1.5)), 0);
    EXPECT_EQ(kpg_ZoekRegio(&tabel, kpg_X(&ctx, 5, 5), kpg_Y(&ctx, 5, 5)), -1);  // outside the triangle
    // Change by index keeps the caller's values.
    ASSERT_TRUE(kpg_Change_Rect_Rgn(&ctx, &tabel, 0, 8, 8, 9, 9));
    EXPECT_EQ(kpg_ZoekRegio(&tabel, kpg_X(&ctx, 8.5, 8.5), kpg_Y(&ctx, 8.5, 8.5)), 0);
    EXPECT_EQ(tabel.regios[0].element, 7);
    std::array<double, 4> box;
    ASSERT_TRUE(kpg_GetRgnBox(&tabel, 0, &box));
    EXPECT_DOUBLE_EQ(box[0], kpg_X(&ctx, 8, 8));
    EXPECT_DOUBLE_EQ(box[1], kpg_Y(&ctx, 9, 9));
    EXPECT_FALSE(kpg_Change_Rect_Rgn(&ctx, &tabel, 5, 0, 0, 1, 1));
    EXPECT_EQ(kpg_ZoekRegioElement(&tabel, 32, 4, -1), 1);
    // Region modes.
    EXPECT_EQ(kpg_RegioVolgensModus(&ctx, &tabel, -2, {{0, 0}, {1, 0}, {1, 1}}, nullptr, 5, 0, 0, 0, 0), -1);
    EXPECT_EQ(tabel.regios.size(), 2u);
    EXPECT_EQ(kpg_RegioVolgensModus(&ctx, &tabel, 1, {{0, 0}, {1, 0}, {1, 1}}, nullptr, 5, 0, 0, 0, 0), 1);
    EXPECT_EQ(tabel.regios[1].soort, 32);
    kpg_Clr_Rgn(&tabel);
    EXPECT_TRUE(tabel.regios.empty());
}

}  // namespace

// The default fonts follow the text heights: figure fonts with the figure height (10 pt the base), the
// title font with the title height (12 pt), the report body never; unusable heights count as 1 pt.
TEST(DazarFig, DefaultFontsFollowTheTextHeights)
{
    const struct {
        double figuur, titel;
        double hoogte0, hoogte1, hoogte2, hoogte3, hoogte4;
    } gevallen[] = {
        {10, 12, 13, 11, 13, 16, 18},
        {11, 12, 14.3, 12.1, 13, 16, 19.8},
        {5, 18, 6.5, 5.5, 13, 24, 9},
        {std::nan(""), 0, 1.3, 1.1, 13, 16.0 / 12, 1.8},
    };
    for (const auto& g : gevallen) {
        const int versie = kpg_FontVersie();
        kpg_ZetStandaardFonts(g.figuur, g.titel);
        EXPECT_NEAR(kpg_FontInfo(0).hoogte, g.hoogte0, 1e-9) << g.figuur;
        EXPECT_NEAR(kpg_FontInfo(1).hoogte, g.hoogte1, 1e-9) << g.figuur;
        EXPECT_NEAR(kpg_FontInfo(2).hoogte, g.hoogte2, 1e-9) << g.figuur;
        EXPECT_NEAR(kpg_FontInfo(3).hoogte, g.hoogte3, 1e-9) << g.titel;
        EXPECT_NEAR(kpg_FontInfo(4).hoogte, g.hoogte4, 1e-9) << g.figuur;
        EXPECT_EQ(kpg_FontInfo(5).hoogte, kpg_FontInfo(0).hoogte);
        // The version moves only when a height changed.
        kpg_ZetStandaardFonts(g.figuur, g.titel);
        EXPECT_GE(kpg_FontVersie(), versie);
        const int na = kpg_FontVersie();
        kpg_ZetStandaardFonts(g.figuur, g.titel);
        EXPECT_EQ(kpg_FontVersie(), na);
    }
    kpg_ZetStandaardFonts(10, 12);
    EXPECT_EQ(kpg_FontInfo(0).hoogte, 13);
}
