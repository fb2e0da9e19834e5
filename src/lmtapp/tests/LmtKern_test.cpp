// Tests of the shell's pure rules: colour model, drawing layers, command enabling, work-mode requests.
#include <gtest/gtest.h>

#include "LmtCommandoRegels.h"
#include "LmtKleurModel.h"
#include "LmtTekenLagen.h"
#include "LmtWerkModus.h"
#include "kplib_settings.h"

namespace {

TEST(LmtKleurModel, RoodGrijsEnTerug)
{
    int h = -1, l = -1, s = -1;
    RGBtoHLS(LmtRGB(255, 0, 0), h, l, s);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(l, 120);
    EXPECT_EQ(s, 240);
    EXPECT_EQ(HLStoRGB(0, 120, 240), LmtRGB(255, 0, 0));
    RGBtoHLS(LmtRGB(128, 128, 128), h, l, s);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(h, 160);
    // Round trips of the primaries and a few mixed colours stay within one step per component.
    for (LmtKleur c : {LmtRGB(0, 255, 0), LmtRGB(0, 0, 255), LmtRGB(0, 0, 128), LmtRGB(214, 221, 243), LmtRGB(255, 128, 64)}) {
        RGBtoHLS(c, h, l, s);
        const LmtKleur t = HLStoRGB(h, l, s);
        EXPECT_NEAR(LmtRood(t), LmtRood(c), 3);
        EXPECT_NEAR(LmtGroen(t), LmtGroen(c), 3);
        EXPECT_NEAR(LmtBlauw(t), LmtBlauw(c), 3);
    }
}

struct LaagGeval {
    int laag;
    const char* waarde;
    int stijl, breedte;
};

TEST(LmtTekenLagen, KleurenLezenRegels)
{
    const LaagGeval gevallen[] = {
        {2, "0 25 0 0 128", 0, 10},   // width clamped to 10
        {2, "0 -3 0 0 128", 0, 0},    // and to 0
        {1, "1 4 0 0 0", 1, 1},       // a dashed layer is at most 1 wide
        {2, "20 2 0 0 128", 4, 1},    // style masked to four bits; non-solid so width 1
        {5, "0 2 0 0 0", 5, 1},       // style-5 layers stay style 5 (not solid: width 1)
        {12, "1 2 0 0 0", 5, 1},
        {13, "0 0 0 0 0", 5, 0},
        {15, "3 7 0 0 0", 5, 1},
        {7, "3 6 0 0 0", 0, 6},       // the grid axis is always solid
        {0, "1 5 0 0 255", 1, 1},     // "Kleuren" 1, 5, 0, 0, 255 on a style-0 layer
    };
    for (const LaagGeval& g : gevallen) {
        TekenLagenStandaard();
        TekenLaagLeesWaarde(g.laag, g.waarde);
        const TekenLaag& l = GetTekenLagenTabel()[g.laag];
        EXPECT_EQ(l.stijl, g.stijl) << g.laag << " " << g.waarde;
        EXPECT_EQ(l.breedte, g.breedte) << g.laag << " " << g.waarde;
    }
    TekenLagenStandaard();
    TekenLaagLeesWaarde(0, "1 5 0 0 255");
    EXPECT_EQ(GetTekenLagenTabel()[0].kleur, LmtRGB(0, 0, 255));
    // A value without five numbers changes nothing.
    TekenLaagLeesWaarde(3, "1 2 3");
    EXPECT_EQ(GetTekenLagenTabel()[3].kleur, LmtRGB(0, 128, 255));
    EXPECT_EQ(GetAantalTekenLagen(), 104);
    EXPECT_STREQ(GetTekenLagenTabel()[103].naam, "METSELWERK");
    EXPECT_EQ(GetTekenLagenTabel()[102].lijnStijlLijstId, 1121);
}

TEST(LmtTekenLagen, KleurenUitInstellingenEnTerug)
{
    TekenLagenStandaard();
    SetAlgInstStr("Kleuren", "STD", "1 5 0 0 255");
    SetAlgInstStr("Kleuren", "GRID", "0 1 10 20 30");
    LeesTekenKleuren();
    EXPECT_EQ(GetTekenLagenTabel()[0].stijl, 1);
    EXPECT_EQ(GetTekenLagenTabel()[0].breedte, 1);
    EXPECT_EQ(GetTekenLagenTabel()[0].kleur, LmtRGB(0, 0, 255));
    MaakTekenPennen(0.1f, false);
    // The grid axis draws in the grid's colour.
    EXPECT_EQ(GetTekenLagenTabel()[7].schermPen.kleur, LmtRGB(10, 20, 30));
    SchrijfTekenKleuren();
    EXPECT_EQ(GetAlgInstStr("Kleuren", "GRIDAS", ""), "0 6 192 192 192");
    EXPECT_EQ(GetAlgInstStr("Kleuren", "STD", ""), "1 1 0 0 255");
    TekenLagenStandaard();
    SetAlgInstStr("Kleuren", "STD", "0 0 0 0 0");
    SetAlgInstStr("Kleuren", "GRID", "0 1 192 192 192");
}

TEST(LmtTekenLagen, PennenEnVulling)
{
    TekenLagenStandaard();
    MaakTekenPennen(0.3f, false);
    const TekenLaag* t = GetTekenLagenTabel();
    EXPECT_EQ(t[0].breedte, 3);
    // Without colour printing every print pen is black and half as wide.
    EXPECT_EQ(t[16].printPen.breedte, 3);
    EXPECT_EQ(t[16].printPen.kleur, 0u);
    EXPECT_EQ(t[6].printPen.breedte, 0);
    // Fill kind 2 of a dark colour gives a pale brush of the same hue; the text keeps the dark colour.
    int h = 0, l = 0, s = 0, h2 = 0, l2 = 0, s2 = 0;
    RGBtoHLS(t[19].kleur, h, l, s);
    RGBtoHLS(t[19].vulKleur, h2, l2, s2);
    EXPECT_TRUE(t[19].heeftVulling);
    EXPECT_NEAR(l2, 210, 1);
    EXPECT_NEAR(h2, h, 1);
    EXPECT_EQ(t[19].tekstKleur, t[19].kleur);
    // Selection and highlight pens by flags.
    EXPECT_FALSE(t[63].selectiePen.bestaat);
    EXPECT_TRUE(t[63].highlightPen.bestaat);
    EXPECT_EQ(t[63].highlightPen.kleur, t[62].kleur);
    EXPECT_TRUE(t[0].selectiePen.bestaat && t[0].highlightPen.bestaat);
    EXPECT_EQ(t[0].selectiePen.kleur, LmtRGB(255, 255, 255));
    MaakTekenPennen(0.3f, true);
    EXPECT_EQ(t[16].printPen.kleur, t[16].kleur);
    VerwijderTekenPennen();
    EXPECT_FALSE(t[0].schermPen.bestaat);
}

TEST(LmtCommandoRegels, LeegModel)
{
    LmtCommandoToestand t;
    for (uint32_t id : {14001u, 14002u, 14003u, 14004u, 14005u, 14006u, 14007u, 20301u, 20302u, 20303u, 20401u,
                        20402u, 20406u, 20407u, 20311u, 20312u, 20313u})
        EXPECT_TRUE(IsCommandoActief(t, id).actief) << id;
    for (uint32_t id : {4421u, 4422u, 20421u, 20422u, 20423u, 21120u, 21143u, 21170u, 15000u, 15050u, 99999u, 20310u})
        EXPECT_FALSE(IsCommandoActief(t, id).actief) << id;
    // The framework's own commands.
    EXPECT_TRUE(IsCommandoActief(t, 57664).actief);
    t.heeftDocument = true;
    EXPECT_FALSE(IsCommandoActief(t, 14004).actief);
    t.documentGewijzigd = true;
    EXPECT_TRUE(IsCommandoActief(t, 14004).actief);
}

TEST(LmtCommandoRegels, CombinatiesOptieWEnFamilie)
{
    LmtCommandoToestand t;
    t.belastingCombinaties = 3;
    EXPECT_TRUE(IsCommandoActief(t, 450).actief);
    EXPECT_TRUE(IsCommandoActief(t, 452).actief);
    EXPECT_FALSE(IsCommandoActief(t, 453).actief);
    t.optieW = true;
    for (uint32_t id : {14001u, 14002u, 14005u, 14054u}) EXPECT_FALSE(IsCommandoActief(t, id).actief) << id;
    EXPECT_TRUE(IsCommandoActief(t, 14003).actief);
    // 21143: in family 2 the concrete bit alone.
    LmtCommandoToestand b;
    b.berekeningsType = 1;
    b.familie = 2;
    EXPECT_TRUE(IsCommandoActief(b, 21143).actief);
    b.familie = 4;
    EXPECT_FALSE(IsCommandoActief(b, 21143).actief);
    b.veldenEersteBalk = 1;
    b.belastingCombinaties = 1;
    b.gewapendeDoorsneden = 1;
    EXPECT_TRUE(IsCommandoActief(b, 21143).actief);
    EXPECT_TRUE(IsCommandoActief(b, 20800).actief);
    // 21120 in family 4 needs a support type as well; checked while the optimisation runs.
    EXPECT_FALSE(IsCommandoActief(b, 21120).actief);
    b.steunpuntTypen = 1;
    b.steunpuntOptimalisatie = true;
    EXPECT_TRUE(IsCommandoActief(b, 21120).actief);
    EXPECT_EQ(IsCommandoActief(b, 21120).vinkje, 1);
    // Undo depth.
    b.undoStappen = 2;
    EXPECT_TRUE(IsCommandoActief(b, 15002).actief);
    EXPECT_FALSE(IsCommandoActief(b, 15003).actief);
    // Popup anchors.
    ASSERT_NE(ZoekPopupAnker(15050, 4), nullptr);
    EXPECT_EQ(ZoekPopupAnker(15050, 4)->offset, 1);
    EXPECT_EQ(ZoekPopupAnker(4421, 2), nullptr);
    EXPECT_NE(ZoekPopupAnker(4421, 4), nullptr);
}

TEST(LmtWerkModus, VerzoekAanpassing)
{
    struct G { int huidig, laatst, req, modus; bool forceer; };
    const G gevallen[] = {
        {13, 13, 20, 13, false},  // in prescribed reinforcement the spy keeps 13
        {10, 20, 20, 10, true},   // after the spy in steel input: 20 gives 10
        {10, 10, 10, 24, true},   // asking 10 again returns to input
        {24, 24, 13, 13, false},
        {13, 13, 13, 24, true},
        {24, 9, 9, 9, false},     // weight calculation decides itself
        {10, 20, 24, 24, true},
        {24, -1, 24, 24, true},   // the first request always switches
    };
    for (const G& g : gevallen) {
        const LmtModusVerzoek v = PasModusVerzoekAan(g.huidig, g.laatst, g.req);
        EXPECT_EQ(v.modus, g.modus) << g.huidig << " " << g.laatst << " " << g.req;
        EXPECT_EQ(v.forceer, g.forceer) << g.huidig << " " << g.laatst << " " << g.req;
    }
}

// A frame of tools: modes whose tool is not built refuse to start.
struct ModusFrame {
    int modus = -1;
    int aanwijzer = 0;
    std::vector<int> gestart;
    LmtWerkModusWissel w;
    explicit ModusFrame(std::vector<int> gebouwd)
    {
        w.huidigeModus = [this] { return modus; };
        w.verlaat = [](int, int) { return true; };
        w.start = [this, gebouwd](int m) {
            gestart.push_back(m);
            for (int g : gebouwd)
                if (g == m) {
                    modus = m;
                    return true;
                }
            return false;
        };
        w.kiesAanwijzer = [this] { ++aanwijzer; };
    }
};

TEST(LmtWerkModus, WisselEnTerugval)
{
    ModusFrame f({24, 20});
    EXPECT_EQ(f.w.ZetWerkModus(24), 24);
    EXPECT_EQ(f.modus, 24);
    // Steel input is not there: refused, back to input with the pointer tool.
    f.aanwijzer = 0;
    EXPECT_EQ(f.w.ZetWerkModus(10), 24);
    EXPECT_EQ(f.modus, 24);
    EXPECT_EQ(f.gestart.back(), 24);
    EXPECT_GE(f.aanwijzer, 1);
    // The spy twice: on, then back to input.
    EXPECT_EQ(f.w.ZetWerkModus(20), 20);
    EXPECT_EQ(f.modus, 20);
    EXPECT_EQ(f.w.ZetWerkModus(20), 24);
    EXPECT_EQ(f.modus, 24);
}

}  // namespace

// The span-load table and the toolbox's load tools place loads of the active load case on beams: enabled once a
// load case and a beam exist; greyed before, with what is missing as the reason.
TEST(LmtCommandoRegels, LoadToolsFollowLoadCasesAndBeams)
{
    const struct {
        int gevallen, balken;
        bool aan;
        const char* reden;  // a piece of the reason of a greyed tool
    } rijen[] = {
        {0, 0, false, "belastinggeval"},
        {0, 3, false, "belastinggeval"},
        {1, 0, false, "balken"},
        {2, 3, true, ""},
    };
    for (const auto& r : rijen) {
        LmtCommandoToestand t;
        t.belastingGevallen = r.gevallen;
        t.balken = r.balken;
        for (uint32_t id : {20310u, 20361u, 20362u, 36015u, 36017u, 36018u}) {
            EXPECT_EQ(IsCommandoActief(t, id).actief, r.aan) << id << " " << r.gevallen << " " << r.balken;
            const std::string reden = CommandoUitReden(t, id);
            if (r.aan)
                EXPECT_TRUE(reden.empty()) << id;
            else
                EXPECT_NE(reden.find(r.reden), std::string::npos) << id << ": " << reden;
        }
    }
}

// Every greyed command of the rule says why; an enabled one has no reason.
TEST(LmtCommandoRegels, AGreyedCommandOfTheRuleHasAReason)
{
    LmtCommandoToestand leeg;
    LmtCommandoToestand vol;
    vol.belastingGevallen = 2;
    vol.belastingCombinaties = 3;
    vol.balken = 4;
    vol.veldenEersteBalk = 2;
    vol.stramienen = 5;
    vol.steunpuntTypen = 1;
    vol.gewapendeDoorsneden = 1;
    vol.berekeningsType = 3;
    vol.normCode = 2;
    for (const LmtCommandoToestand* t : {&leeg, &vol})
        for (uint32_t id : {4421u, 4422u, 450u, 4447u, 14004u, 14010u, 14019u, 15000u, 15050u, 20421u, 20616u, 21009u,
                            21120u, 21140u, 21141u, 21143u, 20823u, 21170u, 21173u, 20310u, 36015u, 32971u, 32982u}) {
            const bool aan = IsCommandoActief(*t, id).actief;
            EXPECT_EQ(CommandoUitReden(*t, id).empty(), aan) << id << " (" << (t == &leeg ? "empty" : "filled") << ")";
        }
    // The reason of the prescribed reinforcement names what is missing first.
    LmtCommandoToestand b = vol;
    b.gewapendeDoorsneden = 0;
    EXPECT_NE(CommandoUitReden(b, 21143).find("wapeningsgegevens"), std::string::npos);
    b.berekeningsType = 2;
    EXPECT_NE(CommandoUitReden(b, 21143).find("betontoets"), std::string::npos);
}
