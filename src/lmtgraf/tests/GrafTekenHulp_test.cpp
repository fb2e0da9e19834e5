// The output context's colour, brush and pen choice: colour on the screen and in the Word metafile or
// when printing in colour, black and white otherwise; nothing to select without a device.
#include "GrafTekenHulp.h"

#include <gtest/gtest.h>

#include "LmtInstellingen.h"
#include "LmtTekenLagen.h"

namespace {

class VrThdc : public ::testing::Test {
protected:
    void SetUp() override
    {
        TekenLagenStandaard();
        MaakTekenPennen(0.1f, true);
        GetUitvoerInstellingen() = UitvoerInstellingen{};
        kpg_InitthDC(&ctx);
        kpg_Init(&ctx, 400, 300);
    }
    void TearDown() override { GetUitvoerInstellingen() = UitvoerInstellingen{}; }
    tagTHDC ctx;
};

TEST_F(VrThdc, ColourOnScreenMetafileOrColourPrinting)
{
    struct Geval {
        int modus, kleurAfdrukken;
        bool kleur;
    };
    for (const Geval& g : {Geval{0, 0, true}, Geval{4, 0, true}, Geval{1, 0, false}, Geval{1, 1, true}}) {
        ctx.iOutputMode = g.modus;
        GetUitvoerInstellingen().Kleur = g.kleurAfdrukken;
        EXPECT_EQ(VrThdcInKleur(&ctx), g.kleur) << g.modus;
        EXPECT_EQ(VrThdcGetColor(&ctx, 3), g.kleur ? LaagKleur(3) : 0u) << g.modus;
    }
}

TEST_F(VrThdc, PensByStyleAndTheBlackAndWhitePen)
{
    ctx.iOutputMode = 0;
    for (int stijl : {0, 1, 2}) {
        const auto p = VrThdcGetPen(&ctx, 4, stijl);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->stijl, stijl);
        EXPECT_EQ(p->kleur, LaagKleur(4));
    }
    EXPECT_FALSE(VrThdcGetPen(&ctx, 4, 3).has_value());
    ctx.iOutputMode = 1;  // black and white: any style gives the black pen
    for (int stijl : {0, 2, 7}) {
        const auto p = VrThdcGetPen(&ctx, 4, stijl);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->kleur, 0u);
    }
    EXPECT_EQ(VrThdcGetTextColor(&ctx, 4), 0u);
    const VrKwast k = VrThdcGetBrush(&ctx, 4);
    EXPECT_TRUE(k.vul);
    EXPECT_EQ(k.kleur, 0xFFFFFFu);
}

TEST_F(VrThdc, SelectionReturnsThePreviousAndNeedsADevice)
{
    ctx.attribuut = "FF";
    kpg_SetPen(&ctx, VollePen(0x123456));
    const auto oud = VrThdcSelectPen(&ctx, 4, 1);
    ASSERT_TRUE(oud.has_value());
    EXPECT_EQ(oud->kleur, 0x123456u);
    EXPECT_EQ(ctx.fig.pen.stijl, 1);
    EXPECT_TRUE(ctx.attribuut.empty());

    kpg_SetKwast(&ctx, false, 0);
    ASSERT_TRUE(VrThdcSelectBrush(&ctx, 4, 1).has_value());
    EXPECT_EQ(ctx.fig.kwastKleur, 0xFFFFFFu);  // kind 1: white
    const auto vorige = VrThdcSelectBrush(&ctx, 4, 2);
    ASSERT_TRUE(vorige.has_value());
    EXPECT_EQ(vorige->kleur, 0xFFFFFFu);
    EXPECT_EQ(ctx.fig.kwastKleur, VrThdcGetBrush(&ctx, 62).kleur);  // kind 2: the brush of colour 62

    kpg_SetTextColor(&ctx, 0x010203);
    EXPECT_EQ(VrThdcSetTextColor(&ctx, 5, true), 0x010203);
    EXPECT_EQ(ctx.fig.tekstKleur, 0xFFFFFFu);

    tagTHDC zonder;  // no device
    EXPECT_FALSE(VrThdcSelectPen(&zonder, 4, 0).has_value());
    EXPECT_FALSE(VrThdcSelectBrush(&zonder, 4, 0).has_value());
    EXPECT_EQ(VrThdcSetTextColor(&zonder, 4, false), -1);
}

}  // namespace
