// Checks of the concrete input: the cover against its minimum in the dialog (raised, with the message) and in
// the batch (reported, kept), the side cover, a range, the spacing of the basic bars and the floor notation.
// Hand values: a beam 300 wide with side cover 30 and stirrups 8 holds 4 x 20 at (300 - 2 (30 + 8) - 20) / 3 =
// 68.0 mm, within 0.75 h = 300 of a 400 deep beam; 12 x 12 in 300 at (300 - 76 - 12) / 11 = 19.3 mm passes,
// a floor 1000 wide with 3 x 10 at 1000 / 3 = 333 mm exceeds min(2 h, 250) = 250 of a 200 slab.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KpBelastingTestModel.h"
#include "KpBetonInvoerControle.h"

#include <algorithm>
#include "KpMinDekking.h"
#include "VrMeldingen.h"
#include "kpbet.h"
#include "kplib_msgbox.h"

using namespace ruzer1;

namespace {

struct NormScope {
    explicit NormScope(int n) : oud(KPBET_GetNormRecord()->norm) { KPBET_SetNorm(n); }
    ~NormScope() { KPBET_GetNormRecord()->norm = oud; }
    int16_t oud;
};

class BetonInvoerControle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(taal_.Gebonden()) << KPLIB_GetTaalDllError();
        kplib::ClearMessageBoxLog();
        VrMeldingenClear();
    }
    static std::string LaatsteTekst()
    {
        const auto& log = kplib::MessageBoxLog();
        return log.empty() ? "" : log.back().request.text;
    }
    KpTaalBinding taal_;
};

TEST_F(BetonInvoerControle, DekkingInVensterEnLijst)
{
    for (BetonMeldWijze wijze : {BetonMeldWijze::Venster, BetonMeldWijze::Lijst}) {
        SCOPED_TRACE(wijze == BetonMeldWijze::Venster ? "window" : "list");
        kplib::ClearMessageBoxLog();
        VrMeldingenClear();
        BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
        g.onder.dekking = 25;
        g.onder.minDekking = 30;
        g.boven.minDekking = 20;
        g.boven.zijDekking = 40;
        EXPECT_TRUE(BetonDlg_ControleerDekking(nullptr, g, 0, true, true, wijze));
        const std::string regel =
            "Toegepaste dekking onderwapening (  25.0) kleiner dan nominale dekking (  30.0) ";
        if (wijze == BetonMeldWijze::Venster) {
            EXPECT_EQ(g.onder.dekking, 30.0);
            EXPECT_EQ(LaatsteTekst(), regel + "\nWijzigingen zijn automatisch doorgevoerd.");
            EXPECT_EQ(VrMeldingenAantal(), 0);
        } else {
            EXPECT_EQ(g.onder.dekking, 25.0);
            EXPECT_TRUE(kplib::MessageBoxLog().empty());
            ASSERT_EQ(VrMeldingenAantal(), 1);
            EXPECT_NE(VrMeldingToelichting(0).find(regel), std::string::npos) << VrMeldingToelichting(0);
        }
        // a cover at its minimum says nothing
        g.onder.dekking = 30;
        kplib::ClearMessageBoxLog();
        EXPECT_FALSE(BetonDlg_ControleerDekking(nullptr, g, 0, true, true, wijze));
        EXPECT_TRUE(kplib::MessageBoxLog().empty());
    }
}

TEST_F(BetonInvoerControle, ZijdekkingAlleenBijBalkenEnKolommen)
{
    const struct {
        int element, rekenType;
        bool gevraagd;
        double zijDekking;  // after the check (the headless answer is yes)
    } gevallen[] = {{ELEMENT_BALK, 1, true, 35},  {ELEMENT_KOLOM, 1, true, 35}, {ELEMENT_BALK, 0, false, 35},
                    {ELEMENT_VLOER, 1, false, 20}, {ELEMENT_WAND, 1, false, 20}, {ELEMENT_BREEDPLAAT, 1, false, 20}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.element * 10 + c.rekenType);
        kplib::ClearMessageBoxLog();
        BetonGeg g = BetonGeg_Standaard(static_cast<BetonElementSoort>(c.element));
        g.rekenType = c.rekenType;
        g.boven.dekking = g.onder.dekking = 40;
        g.boven.minDekking = 30;
        g.onder.minDekking = 35;
        g.boven.zijDekking = g.onder.zijDekking = 20;
        BetonDlg_ControleerDekking(nullptr, g, 1, true, true, BetonMeldWijze::Venster);
        EXPECT_EQ(kplib::MessageBoxLog().size(), c.gevraagd ? 1u : 0u);
        if (c.gevraagd) {
            EXPECT_NE(LaatsteTekst().find("Zijdekking bovenwapening (  20.0) kleiner dan nominale dekking (  35.0)"),
                      std::string::npos)
                << LaatsteTekst();
        }
        EXPECT_EQ(g.boven.zijDekking, c.zijDekking);
        EXPECT_EQ(g.onder.zijDekking, c.zijDekking);
    }
}

TEST_F(BetonInvoerControle, BereikEnHartOpHart)
{
    double w = 5;
    EXPECT_TRUE(BetonDlg_ControleerBereik(nullptr, "Grootste korrel", 10, 60, w));
    EXPECT_EQ(w, 10.0);
    EXPECT_EQ(LaatsteTekst(), "Waarde van: Grootste korrel (   5.0) kleiner dan   10.0 \nWijzigingen zijn automatisch doorgevoerd.");
    w = 60.005;
    EXPECT_FALSE(BetonDlg_ControleerBereik(nullptr, "Grootste korrel", 10, 60, w));
    w = 61;
    EXPECT_TRUE(BetonDlg_ControleerBereik(nullptr, "Grootste korrel", 10, 60, w));
    EXPECT_EQ(w, 60.0);

    NormScope n(kpbet::NORM_EC_CEN);
    const struct {
        int element;
        const char* tekst;
        double b, h;
        bool goed;
    } gevallen[] = {{ELEMENT_BALK, "4x20", 300, 0.4, true},   {ELEMENT_BALK, "1x32", 100, 0.4, true},
                    {ELEMENT_BALK, "12x12", 300, 0.4, true},  {ELEMENT_BALK, "2x20", 1500, 0.4, false},
                    {ELEMENT_VLOER, "3x10", 1000, 0.2, false}, {ELEMENT_VLOER, "5x10", 1000, 0.2, true}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.tekst);
        kplib::ClearMessageBoxLog();
        KpDoorsnede d;
        KpImgZetF64(d.img.data(), 26, c.h);
        BetonGeg g = BetonGeg_Standaard(static_cast<BetonElementSoort>(c.element));
        g.boven.wapening = c.tekst;
        g.boven.zijDekking = 30;
        g.beugelDiameter = 8;
        EXPECT_EQ(BetonDlg_ControleerHoh(nullptr, d, g, 1, c.b, true), c.goed);
        EXPECT_EQ(kplib::MessageBoxLog().size(), c.goed ? 0u : 1u);
        if (!c.goed) {
            EXPECT_EQ(LaatsteTekst().rfind(std::string("Basiswapening bovenzijde: ") + c.tekst, 0), 0u) << LaatsteTekst();
        }
    }
}

TEST_F(BetonInvoerControle, VloerNotatie)
{
    const struct {
        int groep, type;
        float plaat;
        const char* tekst;
        bool goed;
        const char* na;
    } gevallen[] = {{2, 2, 0, "12-150", false, "12-150"}, {3, 2, 0, "12-150", true, "12-150"},
                    {0, 2, 0, "8-200", false, "8-200"},   {2, 2, 0, "3x16", true, "3x16"},
                    {6, 97, 1.2f, "6x12", true, "12-200"}, {6, 98, 1.2f, "8x10", true, "10-150"},
                    {6, 97, 1.2f, "12-200", true, "12-200"}, {6, 97, 1.2f, "  ", true, "  "}};
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.tekst);
        kplib::ClearMessageBoxLog();
        KpDoorsnede d;
        KpImgZetI16(d.img.data(), 202, static_cast<int16_t>(c.groep));
        KpImgZetI16(d.img.data(), kDoorsnedeType, static_cast<int16_t>(c.type));
        KpImgZetF32(d.img.data(), 450, c.plaat);
        std::string t = c.tekst;
        EXPECT_EQ(BetonDlg_ControleerVloerNotatie(nullptr, 3, d, t, true), c.goed);
        EXPECT_EQ(t, c.na);
        const bool gemeld = !c.goed || t != c.tekst;
        EXPECT_EQ(kplib::MessageBoxLog().size(), gemeld ? 1u : 0u);
        if (!c.goed) {
            EXPECT_NE(LaatsteTekst().find("Profiel:3 wapening:" + std::string(c.tekst)), std::string::npos) << LaatsteTekst();
        }
        if (c.goed && gemeld) {
            EXPECT_NE(LaatsteTekst().find("Profiel:3 wapening is van " + std::string(c.tekst) + " omgezet naar: " + c.na),
                      std::string::npos)
                << LaatsteTekst();
        }
    }
}

// Before the design: every concrete section's covers against the minimum of its environment (XC3 at the
// bottom with bars of 20: 35 mm), reported into the warnings list; the records are kept; under norm 1 the
// minimum is 999.
TEST_F(BetonInvoerControle, AlleDoorsnedenVoorHetOntwerp)
{
    NormScope n(kpbet::NORM_EC_CEN);
    KpModel m;
    KpModel_MaakTabel(&m.g_pMaterialen, sizeof(Materiaal), 100);
    Materiaal mat{};
    KpZetTekst(mat.Description, "C25/30");
    mat.MaterialType = 2;
    mat.Quality = 25;
    KpTabelVoegToe(m.g_pMaterialen, &mat);
    KpDoorsnede d;
    KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
    KpImgZetF64(d.img.data(), 26, 0.6);
    KpImgZetI16(d.img.data(), kDoorsnedeVormType, 2);  // a rectangle
    m.proj.doorsneden = {d, d};
    KpImgZetI16(m.proj.doorsneden[1].img.data(), kDoorsnedeMateriaal, 3);  // no such material: not concrete
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.onder.milieuklasse = kpbet::MIL_XC3;
    g.onder.hoofdDiameter = 20;
    g.onder.dekking = 30;
    g.boven.dekking = 60;
    g.boven.zijDekking = 50;
    m.proj.wapDoorsneden = {BetonGeg_NaarOpslag(g), BetonGeg_NaarOpslag(g)};
    m.g_AlgGeg.Standard = 4;
    EXPECT_EQ(BetonGeg_ControleerAlleDoorsneden(m, true), 1);
    ASSERT_EQ(VrMeldingenAantal(), 1);
    EXPECT_NE(VrMeldingToelichting(0).find("onderwapening (  30.0) kleiner dan nominale dekking (  35.0)"),
              std::string::npos)
        << VrMeldingToelichting(0);
    const std::vector<KpWapDoorsnede> voor = m.proj.wapDoorsneden;
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    m.g_AlgGeg.Standard = 1;
    VrMeldingenClear();
    EXPECT_EQ(BetonGeg_ControleerAlleDoorsneden(m, true), 2);
    bool duizend = false;
    for (int i = 0; i < VrMeldingenAantal(); ++i)
        duizend = duizend || VrMeldingToelichting(i).find("nominale dekking ( 999.0)") != std::string::npos;
    EXPECT_TRUE(duizend) << "norm 1: minimum cover 999";
    EXPECT_TRUE(m.proj.wapDoorsneden == voor) << "the records are kept";
}

// The lattice girder height of a wide-slab floor 250 deep: 250 - 30 (bottom cover) - 25 (top minimum cover)
// - 8 (top distribution bars) - 10 (top main bars in layer 1) = 177 mm; with the bottom main bars in layer 2
// over distribution bars of 6, 171 mm.
TEST_F(BetonInvoerControle, TraliehoogteTegenDeDekking)
{
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BREEDPLAAT);
    g.onder.dekking = 30;
    g.onder.hoofdLaag = 1;
    g.boven.minDekking = 25;
    g.boven.hoofdLaag = 1;
    g.dekkingBoven.lagen[0].diameter = 10;
    g.dekkingBoven.lagen[1].diameter = 8;
    g.dekkingOnder.lagen[1].diameter = 6;
    EXPECT_DOUBLE_EQ(Tralie_MaxHoogte(g, 250), 177.0);
    BetonGeg twee = g;
    twee.onder.hoofdLaag = 2;
    EXPECT_DOUBLE_EQ(Tralie_MaxHoogte(twee, 250), 171.0);
    const struct {
        int liggers, opLigger;
        float hoogte;
        int antwoord;
        int uitslag;
        float daarna;
        bool gevraagd;
    } gevallen[] = {
        {1, 1, 200, IDYES, 0, 177, true},    // too high, lowered
        {1, 1, 200, IDNO, 0, 200, true},     // too high, kept
        {1, 1, 177, IDYES, 1, 177, false},   // at the limit
        {0, 1, 200, IDYES, 1, 200, false},   // no girders
        {1, 0, 200, IDYES, 1, 200, false},   // the top bars do not rest on them
    };
    for (const auto& c : gevallen) {
        kplib::ClearMessageBoxLog();
        kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
        kplib::GetHeadlessMessageBoxUi().QueueAnswer(c.antwoord);
        BetonGeg h = g;
        h.tralieliggers = c.liggers;
        h.bovenwapeningOpLigger = c.opLigger;
        h.liggerHoogte = c.hoogte;
        EXPECT_EQ(BetonDlg_ControleerTraliehoogte(nullptr, h, 250), c.uitslag) << c.hoogte;
        EXPECT_FLOAT_EQ(h.liggerHoogte, c.daarna) << c.hoogte;
        EXPECT_EQ(!kplib::MessageBoxLog().empty(), c.gevraagd) << c.hoogte;
        if (c.gevraagd) {
            EXPECT_NE(LaatsteTekst().find("Hoogte tralieligger H1 is groter dan 177"), std::string::npos) << LaatsteTekst();
        }
    }
    kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
}

// The top cover of a wide-slab floor 250 deep whose top bars rest on girders of 150 standing on the bottom layer
// (applied cover 30): 250 - 30 - 150 - 8 (top distribution bars) - 10 (top main bars in layer 1) = 52; with the
// top main bars in layer 2 they lie beside the girders' top: 250 - 30 - 150 - 8 = 62; with the bottom main bars
// in layer 2 the girders stand on the bottom distribution bars (6): 52 - 6 = 46. A girder of the largest height
// (177 with a top minimum cover of 25, see TraliehoogteTegenDeDekking) leaves exactly that minimum. Without the
// diameters of the nominal-cover input the bars' own: 250 - 30 - 150 - 6 - 14 = 50.
TEST_F(BetonInvoerControle, TralieDekkingVolgtDeLiggerhoogte)
{
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BREEDPLAAT);
    g.onder.dekking = 30;
    g.boven.dekking = 35;
    g.boven.minDekking = 25;
    g.onder.hoofdLaag = g.boven.hoofdLaag = 1;
    g.dekkingBoven.lagen[0].diameter = 10;
    g.dekkingBoven.lagen[1].diameter = 8;
    g.dekkingOnder.lagen[1].diameter = 6;
    g.tralieliggers = g.bovenwapeningOpLigger = 1;
    g.liggerHoogte = 150;
    const struct {
        int soort, liggers, opLigger, laagOnder, laagBoven;
        float hoogte;
        bool toegepast;
        double boven;
    } gevallen[] = {
        {ELEMENT_BREEDPLAAT, 1, 1, 1, 1, 150, true, 52},
        {ELEMENT_BREEDPLAAT, 1, 1, 1, 2, 150, true, 62},
        {ELEMENT_BREEDPLAAT, 1, 1, 2, 1, 150, true, 46},
        {ELEMENT_BREEDPLAAT, 1, 1, 1, 1, 177, true, 25},
        {ELEMENT_BREEDPLAAT, 0, 1, 1, 1, 150, false, 35},  // no girders
        {ELEMENT_BREEDPLAAT, 1, 0, 1, 1, 150, false, 35},  // the top bars do not rest on them
        {ELEMENT_VLOER, 1, 1, 1, 1, 150, false, 35},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(testing::Message() << c.soort << c.liggers << c.opLigger << c.laagOnder << c.laagBoven << c.hoogte);
        BetonGeg h = g;
        h.elementType = c.soort;
        h.tralieliggers = c.liggers;
        h.bovenwapeningOpLigger = c.opLigger;
        h.onder.hoofdLaag = c.laagOnder;
        h.boven.hoofdLaag = c.laagBoven;
        h.liggerHoogte = c.hoogte;
        EXPECT_EQ(BetonGeg_TralieDekking(h, 250), c.toegepast);
        EXPECT_DOUBLE_EQ(h.boven.dekking, c.boven);
        EXPECT_DOUBLE_EQ(h.onder.dekking, 30.0) << "the bottom layers do not move";
        if (c.toegepast && c.laagOnder == 1 && c.laagBoven == 1)
            EXPECT_DOUBLE_EQ(h.boven.dekking, h.boven.minDekking + Tralie_MaxHoogte(h, 250) - c.hoogte);
    }
    BetonGeg leeg = g;
    leeg.dekkingBoven.lagen[0].diameter = leeg.dekkingBoven.lagen[1].diameter = 0;
    leeg.boven.hoofdDiameter = 14;
    leeg.boven.verdeelDiameter = 6;
    EXPECT_TRUE(BetonGeg_TralieDekking(leeg, 250));
    EXPECT_DOUBLE_EQ(leeg.boven.dekking, 50.0);
}

}  // namespace

// The spacings, layer distances, effective-depth diameter and lattice girders of the check before the design,
// into the warnings list. A beam 500 deep, grain 16, stirrups 8, covers 30; bottom 4x25 (second layer 2x25),
// top 2x12. Least clear spacing max(phi, d_g + 5, 20) (8.2(2)): bottom 25, top 21. Layer distance, minimum
// s(25) + 25/2 + 25/2 = 50 at the bottom, s(12) + 6 + 6 = 33 on top; the first layers lie 30 + 8 + 12.5 = 50.5
// above the underside and 500 - 30 - 8 - 6 = 456 (405.5 apart); the top's largest distance 405.5 - 30 (the
// bottom's) - 50 (the larger minimum) - 6 - 6 = 313.5. A wide-slab floor 250 deep with girders of 190 carrying
// the top bars: at most 177 (see TraliehoogteTegenDeDekking).
TEST_F(BetonInvoerControle, TussenruimtesLaagafstandenEnNuttigeHoogte)
{
    NormScope n(kpbet::NORM_EC_CEN);
    BetonGeg g = BetonGeg_Standaard(ELEMENT_BALK);
    g.rekenType = 1;
    g.grootsteKorrel = 16;
    g.beugelDiameter = 8;
    g.onder.dekking = g.boven.dekking = 30;
    g.onder.wapening = "4x25";
    g.onder.wapeningTweedeLaag = "2x25";
    g.onder.hoofdDiameter = 20;
    g.boven.wapening = "2x12";
    g.boven.hoofdDiameter = 12;
    EXPECT_DOUBLE_EQ(BetonGeg_MinTussenruimte(g, 0, 0.0), 25.0);
    EXPECT_DOUBLE_EQ(BetonGeg_MinTussenruimte(g, 1, 0.0), 21.0);
    g.onder.laagAfstand = 30;
    const BetonLaagAfstandGrenzen onder = BetonGeg_TweedeLaagGrenzen(g, 0, 500), boven = BetonGeg_TweedeLaagGrenzen(g, 1, 500);
    EXPECT_DOUBLE_EQ(onder.min, 50.0);
    EXPECT_DOUBLE_EQ(boven.min, 33.0);
    EXPECT_DOUBLE_EQ(boven.max, 313.5);
    // no second layer fits a section 120 deep: 120 - 50.5 - 44 = 25.5 between the layers
    EXPECT_DOUBLE_EQ(BetonGeg_TweedeLaagGrenzen(g, 0, 120).max, 0.0);

    const struct {
        double minBoven, afstandOnder, afstandBoven, hoogte;
        std::vector<std::string> regels;
    } gevallen[] = {
        {20, 30, 0, 500,
         {"Waarde van: Min. tussenruimte bovenwapening (  20.0) kleiner dan   21.0 ",
          "Waarde van: Hoh laag 1 - laag 2 onderwapening (  30.0) kleiner dan   50.0 "}},
        // with the bottom's 50 the top's largest is 405.5 - 50 - 50 - 12 = 293.5; the top's 400 leaves the
        // bottom's second layer no room: 405.5 - 400 - 50 - 25 < 0
        {21, 50, 400, 500,
         {"Waarde van: Hoh laag 1 - laag 2 bovenwapening ( 400.0) groter dan  293.5 ",
          "Hoh laag 1 - laag 2 onderwapening (50.0): een tweede laag past niet in de doorsnede."}},
        {0, 60, 0, 120, {"Hoh laag 1 - laag 2 onderwapening (60.0): een tweede laag past niet in de doorsnede."}},
        {50, 0, 0, 500, {}},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.afstandOnder);
        VrMeldingenClear();
        BetonGeg h = g;
        h.boven.minTussenruimte = c.minBoven;
        h.onder.laagAfstand = c.afstandOnder;
        h.boven.laagAfstand = c.afstandBoven;
        EXPECT_EQ(BetonGeg_ControleerTussenruimtes(h, c.hoogte), !c.regels.empty());
        ASSERT_EQ(VrMeldingenAantal(), static_cast<int>(c.regels.size()));
        for (std::size_t i = 0; i < c.regels.size(); ++i) EXPECT_EQ(VrMeldingToelichting(static_cast<int>(i)), c.regels[i]);
    }

    // the effective depth of the bottom takes the bars' 25; the top's 12 is the bars' already
    VrMeldingenClear();
    double D = 0;
    EXPECT_TRUE(BetonGeg_CorrigeerNuttigeHoogte(g, 0, &D, BetonMeldWijze::Lijst));
    EXPECT_EQ(D, 25.0);
    EXPECT_EQ(g.onder.hoofdDiameter, 25.0);
    EXPECT_FALSE(BetonGeg_CorrigeerNuttigeHoogte(g, 1, &D, BetonMeldWijze::Lijst));
    ASSERT_EQ(VrMeldingenAantal(), 1);
    EXPECT_EQ(VrMeldingToelichting(0), "Diameter nuttige hoogte onderwapening (20) wijkt af van de basiswapening: 25 aangehouden.");
    g.rekenType = 0;  // mm2: no diameter to take
    g.onder.hoofdDiameter = 20;
    EXPECT_FALSE(BetonGeg_CorrigeerNuttigeHoogte(g, 0, &D, BetonMeldWijze::Lijst));
    EXPECT_EQ(D, 0.0);
}

// Before the design, lattice girders carrying the top bars of a wide-slab floor 250 deep: a girder of 240 leaves
// the top bars no cover (reported with the largest height), one of 50 passes; the record is kept. The record's
// own top cover (10) is not the bars' cover: the girder of 50 holds them far below the top minimum.
TEST_F(BetonInvoerControle, TraliehoogteVoorHetOntwerp)
{
    NormScope n(kpbet::NORM_EC_CEN);
    KpModel m;
    KpModel_MaakTabel(&m.g_pMaterialen, sizeof(Materiaal), 100);
    Materiaal mat{};
    KpZetTekst(mat.Description, "C30/37");
    mat.MaterialType = 2;
    mat.Quality = 30;
    KpTabelVoegToe(m.g_pMaterialen, &mat);
    KpDoorsnede d;
    KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
    KpImgZetF64(d.img.data(), 26, 0.25);
    KpImgZetI16(d.img.data(), 202, 6);  // group: wide-slab floor
    m.proj.doorsneden = {d};
    m.g_AlgGeg.Standard = 4;
    for (float hoogte : {240.0f, 50.0f}) {
        SCOPED_TRACE(hoogte);
        VrMeldingenClear();
        BetonGeg g = BetonGeg_Standaard(ELEMENT_BREEDPLAAT);
        g.tralieliggers = 1;
        g.bovenwapeningOpLigger = 1;
        g.liggerHoogte = hoogte;
        g.boven.dekking = 10;  // below every minimum: the girders, not this value, place the top bars
        m.proj.wapDoorsneden = {BetonGeg_NaarOpslag(g)};
        const std::vector<KpWapDoorsnede> voor = m.proj.wapDoorsneden;
        BetonGeg_ControleerAlleDoorsneden(m, true);
        bool gemeld = false;
        for (int i = 0; i < VrMeldingenAantal(); ++i)
            gemeld = gemeld || VrMeldingToelichting(i).rfind("Hoogte tralieligger H1 is groter dan ", 0) == 0;
        EXPECT_EQ(gemeld, hoogte > 200.0f);
        EXPECT_TRUE(m.proj.wapDoorsneden == voor);
        // the top bars lie where the girders hold them: the record's top cover (10) is not checked against the
        // minimum, and a girder too high is said once (not also as a top cover below the minimum)
        for (int i = 0; i < VrMeldingenAantal(); ++i)
            EXPECT_EQ(VrMeldingToelichting(i).find("Toegepaste dekking bovenwapening"), std::string::npos)
                << VrMeldingToelichting(i);
        // the same finding for the design's reasons: the girder's height against its largest, on the top face
        const std::vector<BetonBevinding> b = BetonGeg_Bevindingen(m, d, g);
        const auto tralie = std::find_if(b.begin(), b.end(), [](const BetonBevinding& x) {
            return x.soort == BetonBevindingSoort::Traliehoogte;
        });
        ASSERT_EQ(tralie != b.end(), hoogte > 200.0f);
        for (const BetonBevinding& x : b)
            EXPECT_FALSE(x.soort == BetonBevindingSoort::Dekking && x.zijde == 1) << x.waarde << " " << x.grens;
        if (tralie != b.end()) {
            EXPECT_EQ(tralie->zijde, 1);
            EXPECT_DOUBLE_EQ(tralie->waarde, 240.0);
            EXPECT_LT(tralie->grens, 240.0);
        }
    }
}
