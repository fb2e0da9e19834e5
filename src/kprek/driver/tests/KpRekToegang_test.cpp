// The accessors of the analysis model on a small grillage converted by the program, the sub-length for
// deflections on a model built by hand, and the transfer of materials and sections into the analysis tables
// (width factor of the hollow-core slabs, torsion factor, weight area of a section with a top layer).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "KpBetonAlgGeg.h"
#include "KpRekToegang.h"
#include "KpToegang.h"
#include "KpRekenen.h"
#include "KpRoosterBouwer.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

using namespace kprekdrvtest;

namespace {

class KpRekToegangTest : public ::testing::Test {
protected:
    KpModule lib = nullptr;
    void SetUp() override {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ASSERT_NE(lib, nullptr) << KPLIB_GetTaalDllError();
        KpInstalleerBalkGeometrie();
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override {
        kprekdrv::KpRekVrij(g_Model);
        g_Model.VrijAlles();
        KPLIB_CloseTaalDll(lib);
    }
};

// Grid lines A (x 0), B (x 4), C (x 6) and 1 (y 0), 2 (y 2), 3 (y 5); a beam between two crossings.
void Stramienen(KpModel& m) {
    const struct {
        const char* naam;
        double x1, y1, x2, y2;
    } lijnen[] = {{"A", 0, -1, 0, 6}, {"B", 4, -1, 4, 6}, {"C", 6, -1, 6, 6},
                  {"1", -1, 0, 7, 0}, {"2", -1, 2, 7, 2}, {"3", -1, 5, 7, 5}};
    for (const auto& l : lijnen) {
        Stramien s{};
        KpZetTekst(s.Description, l.naam);
        s.Xstart = l.x1;
        s.Ystart = l.y1;
        s.Xend = l.x2;
        s.Yend = l.y2;
        KpTabelVoegToe(KpModel_Stramienen(m), &s);
    }
}
int BalkTussen(Rooster& r, double x1, double y1, double x2, double y2, const char* van, const char* tot) {
    const int b = r.Balk(x1, y1, x2, y2);
    KpZetTekst(GetBalk(r.m, b)->rec.PositionStart, van);
    KpZetTekst(GetBalk(r.m, b)->rec.PositionEnd, tot);
    return b;
}

// Sets the analysis model of the open project for the life of the object.
struct ZetRekenModel {
    void* oud;
    explicit ZetRekenModel(kprek::RekenModel* r) : oud(g_Model.g_pRekenModel) { g_Model.g_pRekenModel = r; }
    ~ZetRekenModel() { g_Model.g_pRekenModel = oud; }
};

}  // namespace

// Beam 1 from (0, 2) to (6, 2), beam 2 from (4, 0) to (4, 5), both on pinned supports at their ends. They cross
// at (4, 2): beam 1 gives bars of 4 and 2 m, beam 2 bars of 2 and 3 m, five nodes.
TEST_F(KpRekToegangTest, BarsOfAConvertedCrossing) {
    EXPECT_EQ(RekenModel_Get(), nullptr);
    EXPECT_EQ(RekenModel_GetAantalStaven(), 0);
    EXPECT_EQ(RekenModel_GetStaafLengte(0), 0.0);
    EXPECT_EQ(RekenModel_GetStaafDoorsnede(0), -1);
    EXPECT_EQ(RekenModel_GetStaafOpPositie(0), 0);
    EXPECT_TRUE(RekenModel_GetStaafVolgorde().empty());

    Rooster r(g_Model);
    Stramienen(g_Model);
    const int b1 = BalkTussen(r, 0, 2, 6, 2, "A 2", "C 2"), b2 = BalkTussen(r, 4, 0, 4, 5, "B 1", "B 3");
    for (auto [b, p] : {std::pair{b1, 0.0}, {b1, 6.0}, {b2, 0.0}, {b2, 5.0}}) r.Steunpunt(b, p);
    r.Last(b1, r.Geval("G"), 1, -10.0, 0.0, 6.0);
    g_Model.g_AlgGeg.Status[1] = 0;
    const bool ok = RekenModel_Converteer();
    for (const auto& b : kplib::MessageBoxLog()) ADD_FAILURE() << b.request.caption << ": " << b.request.text;
    ASSERT_TRUE(ok) << g_Model.rekenMelding;
    ASSERT_NE(RekenModel_Get(), nullptr);
    EXPECT_EQ(Knopen_GetAantal(true), 5);
    EXPECT_EQ(Knopen_GetAantal(false), Knopen_GetAantal());
    ASSERT_EQ(RekenModel_GetAantalStaven(), 4);

    const struct {
        int balk;
        double lengte, x1, y1, x2, y2;
    } staven[] = {{1, 4, 0, 2, 4, 2}, {1, 2, 4, 2, 6, 2}, {2, 2, 4, 0, 4, 2}, {2, 3, 4, 2, 4, 5}};
    const kprek::RekenModel& rm = *RekenModel_Get();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& s = staven[i];
        EXPECT_NEAR(RekenModel_GetStaafLengte(i), s.lengte, 1e-9);
        EXPECT_EQ(RekenModel_GetStaafNummer(i), s.balk);
        EXPECT_EQ(RekenModel_GetStaafDoorsnede(i), 0);
        EXPECT_EQ(RekenModel_GetStaafVlag(i), 0);
        const int a = RekenModel_GetStaafEigenschap(i, 0), e = RekenModel_GetStaafEigenschap(i, 1);
        ASSERT_TRUE(a >= 1 && a <= 5 && e >= 1 && e <= 5);
        EXPECT_NEAR(rm.knopen[a - 1].x, s.x1, 1e-9);
        EXPECT_NEAR(rm.knopen[a - 1].y, s.y1, 1e-9);
        EXPECT_NEAR(rm.knopen[e - 1].x, s.x2, 1e-9);
        EXPECT_NEAR(rm.knopen[e - 1].y, s.y2, 1e-9);
        EXPECT_EQ(RekenModel_GetStaafEigenschap(i, 2), 0);
    }
    // the crossing node is one node of both beams
    EXPECT_EQ(RekenModel_GetStaafEigenschap(0, 1), RekenModel_GetStaafEigenschap(3, 0));
    // the bar order runs by beam: every bar once, beam 1's bars before beam 2's
    const std::span<const int32_t> v = RekenModel_GetStaafVolgorde();
    ASSERT_EQ(v.size(), 4u);
    std::vector<int> gezien(v.begin(), v.end());
    std::sort(gezien.begin(), gezien.end());
    EXPECT_EQ(gezien, (std::vector<int>{0, 1, 2, 3}));
    for (int p = 0; p < 4; ++p) EXPECT_EQ(RekenModel_GetStaafNummer(RekenModel_GetStaafOpPositie(p)), p < 2 ? 1 : 2);
    EXPECT_EQ(RekenModel_GetStaafOpPositie(4), -1);
    EXPECT_EQ(RekenModel_GetStaafLengte(4), 0.0);
    EXPECT_EQ(RekenModel_GetStaafLengte(-1), 0.0);
    EXPECT_EQ(RekenModel_GetStaafDoorsnede(4), -1);
}

// A beam too short for a bar: the conversion is refused, no analysis model, false.
TEST_F(KpRekToegangTest, ConversionThatFailsLeavesNoModel) {
    Rooster r(g_Model);
    Stramienen(g_Model);
    BalkTussen(r, 0, 2, 0.05, 2, "A 2", "A 2");  // too short for a bar
    r.Steunpunt(0, 0.0);
    r.Geval("G");
    g_Model.g_AlgGeg.Status[1] = 0;
    EXPECT_FALSE(RekenModel_Converteer());
    EXPECT_EQ(RekenModel_Get(), nullptr);
    EXPECT_EQ(RekenModel_GetAantalStaven(), 0);
}

// A model the conversion refuses (a span load of a type the analysis cannot represent) says why when only the
// analysis model is asked for: in a box, among the run's messages and as the calculation message.
TEST_F(KpRekToegangTest, ARefusedConversionSaysWhy) {
    Rooster r(g_Model);
    Stramienen(g_Model);
    const int b = BalkTussen(r, 0, 0, 6, 0, "A 1", "C 1");
    r.Steunpunt(b, 0);
    r.Steunpunt(b, 6);
    const int lc = r.Geval("Kraan");
    r.Last(b, lc, 8, -20.0, 3.0);
    KpVeldlastLijst(*GetBalk(g_Model, b), lc)->At<VeldLast>(0)->Type = 15;
    g_Model.g_AlgGeg.Status[1] = 0;
    EXPECT_FALSE(RekenModel_Converteer());
    EXPECT_EQ(RekenModel_Get(), nullptr);
    const auto& meldingen = kprekdrv::KpRekenToestand().meldingen;
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("Balk 1"), std::string::npos) << meldingen[0];
    EXPECT_EQ(std::string(g_Model.rekenMelding), meldingen[0].substr(0, sizeof g_Model.rekenMelding - 1));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(meldingen[0].find(kplib::MessageBoxLog()[0].request.text), std::string::npos);
}

// Sub-length for deflections. Bars: 20 m in one segment, 20 m in two segments, 2 m.
TEST_F(KpRekToegangTest, SubLengthForDeflections) {
    kprek::RekenModel rm;
    for (auto [L, delen] : {std::pair{20.0, 1}, {20.0, 2}, {2.0, 1}}) {
        kprek::RekStaaf s;
        s.lengte = L;
        s.aantalDelen = delen;
        rm.staven.push_back(s);
    }
    const struct {
        bool model;
        int norm, berType, staaf;
        float deelLen;
        double verwacht;
    } cases[] = {
        {true, 2, 0, 0, 0.5f, 0.4},     // no check: 0.25, raised to 20 / 50
        {true, 2, 0, 1, 0.5f, 0.25},    // two segments: not raised
        {true, 2, 0, 2, 0.5f, 0.25},    // shorter than 15 m
        {true, 2, 1, 2, 0.5f, 0.5},     // concrete check: the concrete data's value
        {true, 4, 1, 2, 0.05f, 0.1},    // ... at least 0.1
        {true, 2, 1, 2, 0.0f, 0.25},    // ... unless below 0.001
        {true, 0, 1, 2, 0.5f, 0.25},    // no Eurocode: no check
        {true, 2, 1, 0, 0.5f, 0.5},     // 0.5 above 20 / 50
        {true, 2, 16, 2, 0.5f, 0.2},    // timber check: at most 2 / 10
        {true, 2, 16, 0, 0.5f, 0.4},    // 20 / 10 does not limit
        {true, 2, 16, 7, 0.5f, 0.25},   // a bar outside the model: never 0
        {false, 2, 0, 0, 0.5f, 20.0},   // no model: 1000 m, 1000 / 50
        {false, 2, 16, 0, 0.5f, 20.0},  // 1000 / 10 does not limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.norm << " " << c.berType << " " << c.staaf << " " << c.deelLen);
        ZetRekenModel zet(c.model ? &rm : nullptr);
        g_Model.g_AlgGeg.Standard = static_cast<int16_t>(c.norm);
        g_Model.g_AlgGeg.CalculationType = static_cast<int16_t>(c.berType);
        KpImgZetF32(g_Model.proj.betonAlgGeg.data(), kBetMaxSectionLengthForDeflection, c.deelLen);
        EXPECT_NEAR(Balk_GetDeelLengte(c.staaf), c.verwacht, 1e-6);
    }
}

// Materials: moduli to kN/m2, timber weight x 1.2, the strengths of steel.
TEST_F(KpRekToegangTest, MaterialsIntoTheAnalysisTable) {
    KpModel m;
    const struct {
        const char* naam;
        int soort;
        double quality, gewicht, dichtheid, sterkte;
        int hout;
    } cases[] = {
        {"S355", 1, 355, 78.5, 78.5, 355, 0}, {"STAAL", 0, 0, 78.5, 78.5, 235, 0}, {"Staal  ", 1, 0, 78.5, 78.5, 235, 0},
        {"staal", 2, 0, 25, 25, 0, 0},        {"C30/37", 2, 30, 25, 25, 0, 0},     {"C24", 3, 0, 5, 6, 0, 1},
    };
    for (const auto& c : cases) {
        Materiaal x{};
        KpZetTekst(x.Description, c.naam);
        x.MaterialType = static_cast<int16_t>(c.soort);
        x.Quality = c.quality;
        x.SpecificWeight = c.gewicht;
        x.EmodulusX = 210000;
        x.EmodulusY = 81000;
        x.Poisson = 0.3;
        x.ExpansionCoefficient = 1.2e-5;
        KpTabelVoegToe(KpModel_Materialen(m), &x);
    }
    kprek::RekenModel r;
    EXPECT_EQ(RekenModel_KopieerMaterialen(m, r), 6);
    ASSERT_EQ(r.materialen.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].naam);
        const kprek::RekMateriaal& x = r.materialen[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::string(x.naam.data(), strnlen(x.naam.data(), x.naam.size())), cases[i].naam);
        EXPECT_DOUBLE_EQ(x.E, 2.1e8);
        EXPECT_DOUBLE_EQ(x.E2, 8.1e7);
        EXPECT_DOUBLE_EQ(x.nu, 0.3);
        EXPECT_DOUBLE_EQ(x.alpha, 1.2e-5);
        EXPECT_DOUBLE_EQ(x.dichtheid, cases[i].dichtheid);
        EXPECT_DOUBLE_EQ(x.sterkte1, cases[i].sterkte);
        EXPECT_DOUBLE_EQ(x.sterkte2, cases[i].sterkte);
        EXPECT_EQ(x.hout, cases[i].hout);
    }
    KpModel leeg;
    EXPECT_EQ(RekenModel_KopieerMaterialen(leeg, r), 0);
    EXPECT_EQ(r.materialen.size(), 1u);  // the analysis keeps one material
}

// Sections. Hand case: a hollow-core slab (type 97) of A 0.2 m2, I 0.003 m4, It 0.001 m4 per working width of
// 1.2 m, taken over a calculation width of 2.4 m: w = 2, A 0.4, I 0.006, It 0.001 x 2 x 0.5 = 0.001. A concrete
// beam with a top layer: A 0.30 of which 0.05 the layer, concrete 25 and layer 20 kN/m3: weight area
// 0.25 + 0.05 x 20 / 25 = 0.29.
TEST_F(KpRekToegangTest, SectionsIntoTheAnalysisTable) {
    KpModel m;
    for (double g : {25.0, 20.0}) {
        Materiaal x{};
        x.MaterialType = 2;
        x.SpecificWeight = g;
        KpTabelVoegToe(KpModel_Materialen(m), &x);
    }
    KpDoorsnede kp;
    uint8_t* s = kp.img.data();
    KpImgZetI16(s, kDoorsnedeType, 97);
    std::memcpy(s + kDoorsnedeOmschrijving, "VBI 200", 7);
    KpImgZetF64(s, 26, 0.20004);
    KpImgZetF64(s, 34, 1.2);
    KpImgZetF64(s, 42, 0.2);
    KpImgZetF64(s, 50, 0.001);
    KpImgZetF64(s, 58, 0.003);
    KpImgZetF64(s, 66, 0.02);
    KpImgZetF64(s, 74, 1.2);
    KpImgZetF64(s, 90, 0.05);  // a corner recess, left out: shape type 0
    KpImgZetF64(s, 346, 0.2);
    KpImgZetF64(s, 490, 1.2);
    KpImgZetF64(s, 506, 2.4);
    KpImgZetI16(s, kDoorsnedeMateriaal, 1);
    m.proj.doorsneden.push_back(kp);

    KpDoorsnede balk;
    s = balk.img.data();
    KpImgZetI16(s, kDoorsnedeVormType, 2);  // a concrete shape with recesses
    KpImgZetF64(s, 26, 0.5);
    KpImgZetF64(s, 42, 0.3);
    KpImgZetF64(s, 50, 1e-9);  // raised to I / 10000
    KpImgZetF64(s, 58, 0.004);
    KpImgZetF64(s, 90, 0.05);
    KpImgZetF64(s, 98, 0.06);
    KpImgZetF64(s, 236, 0.07);  // top layer
    KpImgZetI32(s, 244, 2);
    KpImgZetF64(s, 346, 0.3);
    KpImgZetF64(s, 478, 0.25);
    KpImgZetI16(s, kDoorsnedeMateriaal, 1);
    m.proj.doorsneden.push_back(balk);
    m.proj.stlMat.assign(2, KpBytes(24, 0xff));

    kprek::RekenModel r;
    EXPECT_EQ(RekenModel_KopieerDoorsneden(m, 0.5, true, r), 2);
    ASSERT_EQ(r.doorsneden.size(), 2u);
    const kprek::RekDoorsnede& a = r.doorsneden[0];
    EXPECT_EQ(a.type, 97);
    EXPECT_STREQ(a.naam.data(), "VBI 200");
    EXPECT_DOUBLE_EQ(a.h, 0.2);
    EXPECT_DOUBLE_EQ(a.b, 1.2);
    EXPECT_NEAR(a.A, 0.4, 1e-12);
    EXPECT_NEAR(a.I, 0.006, 1e-12);
    EXPECT_NEAR(a.Iz, 0.04, 1e-12);
    EXPECT_NEAR(a.It, 0.001, 1e-12);
    EXPECT_DOUBLE_EQ(a.kappa, 1.2);
    EXPECT_EQ(a.sparingen[0], 0.0);
    EXPECT_NEAR(a.gewichtsOppervlak, 0.4, 1e-12);
    const kprek::RekDoorsnede& b = r.doorsneden[1];
    EXPECT_NEAR(b.A, 0.3, 1e-12);
    EXPECT_NEAR(b.It, 0.004 / 10000, 1e-15);
    EXPECT_DOUBLE_EQ(b.sparingen[0], 0.05);
    EXPECT_DOUBLE_EQ(b.sparingen[1], 0.06);
    EXPECT_NEAR(b.gewichtsOppervlak, 0.29, 1e-12);
    // the steel profile list: first buffer entry i, one entry, material 0
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(KpImgI16(m.proj.stlMat[static_cast<std::size_t>(i)].data(), 14), i);
        EXPECT_EQ(KpImgI16(m.proj.stlMat[static_cast<std::size_t>(i)].data(), 16), 1);
        EXPECT_EQ(KpImgI16(m.proj.stlMat[static_cast<std::size_t>(i)].data(), 18), 0);
        EXPECT_EQ(m.proj.stlMat[static_cast<std::size_t>(i)][12], 0xff);  // the rest untouched
    }

    // the weight area with a layer or a section without weight
    const struct {
        double g, gt, gewicht;
    } lagen[] = {{25, 0, 0.25}, {0, 20, 0.05}, {0, 0, 0.0}};
    for (const auto& l : lagen) {
        m.g_pMaterialen->At<Materiaal>(0)->SpecificWeight = l.g;
        m.g_pMaterialen->At<Materiaal>(1)->SpecificWeight = l.gt;
        RekenModel_KopieerDoorsneden(m, 1.0, false, r);
        EXPECT_NEAR(r.doorsneden[1].gewichtsOppervlak, l.gewicht, 1e-12) << l.g << " " << l.gt;
    }
}

// The conversion applies the width factor: a hollow-core slab beam over twice its working width carries twice
// the area, stiffness and torsion constant of the slab's section.
TEST_F(KpRekToegangTest, ConversionTakesTheWidthFactorOfHollowCoreSlabs) {
    Rooster r(g_Model);
    uint8_t* s = g_Model.proj.doorsneden[0].img.data();
    KpImgZetI16(s, kDoorsnedeType, 97);
    KpImgZetF64(s, 490, 1.2);
    KpImgZetF64(s, 506, 2.4);
    Stramienen(g_Model);
    const int b = BalkTussen(r, 0, 2, 6, 2, "A 2", "C 2");
    r.Steunpunt(b, 0.0);
    r.Steunpunt(b, 6.0);
    r.Geval("G");
    g_Model.g_AlgGeg.Status[1] = 0;
    ASSERT_TRUE(RekenModel_Converteer());
    const kprek::RekDoorsnede& d = RekenModel_Get()->doorsneden[0];
    EXPECT_NEAR(d.A, 2 * Rooster::A, 1e-15);
    EXPECT_NEAR(d.I, 2 * Rooster::I, 1e-15);
    EXPECT_NEAR(d.It, 2 * Rooster::It, 1e-15);
}
