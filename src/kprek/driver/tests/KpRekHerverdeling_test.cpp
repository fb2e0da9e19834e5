// Moment redistribution and the accidental-fixity step through the driver: the fixity moment lines that the
// concrete design reads from the type-1 envelope, the message of a field with extremes of both signs, and the
// redistribution run with its kind-1 lists and the conversion flag 3.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "KpAlgGegDialoog.h"
#include "KpRekAlleCombinaties.h"
#include "KpRekHerverdeling.h"
#include "KpRekTestProject.h"
#include "KpRekWerkbestand.h"
#include "KpRekenen.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "rek_resultpunt.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

class KpRekHerverdelingTest : public ::testing::Test {
protected:
    KpModule lib = nullptr;
    kprek::RekContext ctx;
    void SetUp() override {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ASSERT_NE(lib, nullptr) << KPLIB_GetTaalDllError();
        KpInstalleerBalkGeometrie();
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override {
        KpRekVrij(g_Model);
        g_Model.VrijAlles();
        KPLIB_CloseTaalDll(lib);
    }
    // One beam of `velden` fields of 6 m on pinned columns, load case G (10 kN/m down over the whole beam, or the
    // caller's loads) in combinations of type 1 with factors 1 and 0.5; a concrete calculation under the Eurocode.
    int Bouw(int velden, const std::function<void(Rooster&, int, int)>& lasten = {}) {
        Rooster r(g_Model);
        Materiaal& mat = *g_Model.g_pMaterialen->At<Materiaal>(0);
        KpZetTekst(mat.Description, "C30/37");
        mat.MaterialType = 2;
        mat.Quality = 30;
        const double L = 6.0 * velden;
        const double lijnen[3][4] = {{0, -1, 0, 1}, {L, -1, L, 1}, {-1, 0, L + 1, 0}};
        const char* namen[3] = {"A", "B", "1"};
        for (int k = 0; k < 3; ++k) {
            Stramien st{};
            KpZetTekst(st.Description, namen[k]);
            st.Xstart = static_cast<float>(lijnen[k][0]);
            st.Ystart = static_cast<float>(lijnen[k][1]);
            st.Xend = static_cast<float>(lijnen[k][2]);
            st.Yend = static_cast<float>(lijnen[k][3]);
            KpTabelVoegToe(KpModel_Stramienen(g_Model), &st);
        }
        const int b = r.Balk(0, 0, L, 0);
        KpZetTekst(GetBalk(g_Model, b)->rec.PositionStart, "A 1");
        KpZetTekst(GetBalk(g_Model, b)->rec.PositionEnd, "B 1");
        for (int i = 0; i <= velden; ++i) r.Steunpunt(b, 6.0 * i);
        const int g = r.Geval("G");
        if (lasten) lasten(r, b, g);
        else r.Last(b, g, 1, -10.0, 0.0, 6.0 * velden);
        // Two combinations, so that the type's envelope holds its (minimum, maximum) pairs.
        for (double f : {1.0, 0.5}) {
            const int c = r.Combinatie({{g, f}});
            g_Model.g_pCombinaties->At<LoadCombination>(c)->Sets[0].IntensityType = 1;
        }
        g_Model.g_AlgGeg.Standard = 2;
        g_Model.g_AlgGeg.CalculationType = 1;
        g_Model.g_AlgGeg.Status[1] = 0;
        return b;
    }
    // Chain moment (sagging positive) of entry e of a block at a position along beam 0.
    double Moment(const kprek::RekResultBlok& blok, int e, double x) {
        const kprek::RekenModel& r = *KpHuidigRekenModel();
        const kprek::RekBalk& rb = r.balken[0];
        double a = 0;
        for (int s = rb.eersteStaaf; s < rb.eersteStaaf + rb.aantalStaven; ++s) {
            const double L = r.staven[static_cast<std::size_t>(s)].lengte;
            if (x <= a + L || s + 1 == rb.eersteStaaf + rb.aantalStaven) {
                const kprek::RekLijstArray* lijsten = blok.slot[static_cast<std::size_t>(e)].get();
                if (!lijsten || s >= static_cast<int>(lijsten->size()) || !(*lijsten)[static_cast<std::size_t>(s)]) {
                    ADD_FAILURE() << "no list of bar " << s << " in entry " << e;
                    return std::nan("");
                }
                const kprek::RekLijst& k = *(*lijsten)[static_cast<std::size_t>(s)];
                const double lokaal = x - a;
                int idx = 0, st = 0;
                kprek::RekChainLocate(k.data(), static_cast<int>(k.size()), idx, lokaal, st);
                double v = 0;
                if (idx != 0) kprek::RekResultPointValue(ctx, k[static_cast<std::size_t>(std::abs(idx) - 1)], 2, 3, lokaal, v);
                return v;
            }
            a += L;
        }
        return 0;
    }
    void ZetFactoren(int b, float begin, float eind) {
        GetBalk(g_Model, b)->rec.PartialFixityFactorStart = begin;
        GetBalk(g_Model, b)->rec.PartialFixityFactorEnd = eind;
    }
};

}  // namespace

// A simply supported 6 m beam under 10 kN/m (factors 1 and 0.5) with a fixity factor of 0.2 at both ends.  By
// hand: the sagging extreme is -45 kNm (model sign) at 3 m, so the fixity moment is 0.2 x 45 = 9 kNm over
// max(0.25, 0.2 x 3) = 0.6 m from each end: the minimum of the design's moment envelope at 0.3 m is
// 5 x 0.3 x 5.7 - 9 = -0.45 kNm, at 0.7 m it is the plain 0.5 x 18.55 = 9.275 kNm; the maximum keeps 8.55 kNm.
TEST_F(KpRekHerverdelingTest, TheDesignSeesTheFixityMomentLinesAfterTheRunOfAllCombinations) {
    const int b = Bouw(1);
    ZetFactoren(b, 0.2f, 0.2f);
    ASSERT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
    const kprek::RekResultBlok& blok = KpHuidigRekenModel()->lijsten.blok[1];
    ASSERT_TRUE(blok.slot[2] && blok.slot[3]);
    struct Punt {
        int e;
        double x, hand;
    };
    for (const Punt p : {Punt{2, 0.3, -0.45}, Punt{2, 5.7, -0.45}, Punt{2, 0.7, 9.275}, Punt{2, 3.0, 22.5},
                         Punt{3, 0.3, 8.55}, Punt{3, 5.7, 8.55}})
        EXPECT_NEAR(Moment(blok, p.e, p.x), p.hand, 1e-6) << "entry " << p.e << " at " << p.x;
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    // The block of four moments: a pinned end has none.
    for (double v : RekToevalligeInklemmingMomenten(b)) EXPECT_NEAR(v, 0.0, 1e-6);

    // Replayed from the work file, the fixity lines are there again (the record holds the plain envelope).
    const double metFixity = Moment(blok, 2, 0.3);
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, 1));
    ASSERT_EQ(rek_ChkBerekend(nullptr, g_Model, -3), 1);
    EXPECT_NEAR(Moment(KpHuidigRekenModel()->lijsten.blok[1], 2, 0.3), metFixity, 1e-9);

    // Without factors (or for a calculation without concrete) the envelope is the plain one.
    for (int soort : {0, 1}) {
        SCOPED_TRACE(soort);
        ZetFactoren(b, soort == 0 ? 0.0f : 0.2f, soort == 0 ? 0.0f : 0.2f);
        g_Model.g_AlgGeg.CalculationType = static_cast<int16_t>(soort == 0 ? 1 : 2);
        g_Model.g_AlgGeg.Status[1] = 0;
        ASSERT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
        EXPECT_NEAR(Moment(KpHuidigRekenModel()->lijsten.blok[1], 2, 0.3), 4.275, 1e-6);
    }
}

// Opposite point loads of 20 kN at 1.5 m (down) and 4.5 m (up) give field moments of -15 and +15 kNm (model
// sign) at 0.25 L and 0.75 L: both significant with opposite signs, so the beam gets the message and no fixity at its ends.
TEST_F(KpRekHerverdelingTest, AFieldWithExtremesOfBothSignsGetsTheMessageAndNoFixity) {
    const int b = Bouw(1, [](Rooster& r, int balk, int g) {
        r.Last(balk, g, 8, -20.0, 1.5);
        r.Last(balk, g, 8, 20.0, 4.5);
    });
    ASSERT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
    const double zonder[2] = {Moment(KpHuidigRekenModel()->lijsten.blok[1], 2, 0.2),
                              Moment(KpHuidigRekenModel()->lijsten.blok[1], 3, 5.8)};
    EXPECT_NEAR(zonder[0], 0.5 * 0.2 * 10, 1e-6);
    EXPECT_TRUE(kplib::MessageBoxLog().empty());

    ZetFactoren(b, 0.2f, 0.2f);
    g_Model.g_AlgGeg.Status[1] = 0;
    ASSERT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_EQ(kplib::MessageBoxLog()[0].request.caption, "Korvane mechanica toevallige inklemming");
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find("Balk 1"), std::string::npos);
    EXPECT_NEAR(Moment(KpHuidigRekenModel()->lijsten.blok[1], 2, 0.2), zonder[0], 1e-9);
    EXPECT_NEAR(Moment(KpHuidigRekenModel()->lijsten.blok[1], 3, 5.8), zonder[1], 1e-9);
    // The run's messages carry it too (the unattended run prints them).
    bool gemeld = false;
    for (const std::string& t : KpRekenToestand().meldingen) gemeld = gemeld || t.rfind("REK_GEEN_TOEVINKL_ERR1", 0) == 0;
    EXPECT_TRUE(gemeld);
}

// Redistribution: the -5 envelope is kept as the kind-1 lists, the limits come from its field results, and every
// combination is analysed again with the hook; the flag of the conversion becomes 3.  The limits of the first
// pass equal its own support peaks, so the redistributed type-1 envelope equals the plain one.
TEST_F(KpRekHerverdelingTest, TheRedistributionRunKeepsTheFirstEnvelopeAndSetsTheConversionFlag) {
    Bouw(2);
    ASSERT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
    EXPECT_EQ(g_Model.g_AlgGeg.Status[1], 1);
    const double steunpunt = Moment(KpHuidigRekenModel()->lijsten.blok[1], 2, 6.0);
    EXPECT_NEAR(steunpunt, -45.0, 1e-6);  // qL^2/8 hogging
    const double veld = Moment(KpHuidigRekenModel()->lijsten.blok[1], 3, 2.25);
    EXPECT_EQ(KpHuidigRekenModel()->lijsten.soort1.slot[3], nullptr);

    BetZetInt(g_Model.proj.betonAlgGeg, kBetRedistributionOfMoments, 1);
    g_Model.g_AlgGeg.Status[1] = 0;
    ASSERT_TRUE(RekEnsureAllCombinations(nullptr, g_Model));
    EXPECT_FALSE(RekHerverdelingsRunActief());
    kprek::RekenModel& r = *KpHuidigRekenModel();
    EXPECT_EQ(r.status, -3);
    EXPECT_EQ(g_Model.g_AlgGeg.Status[1], 3);
    ASSERT_TRUE(r.lijsten.soort1.slot[2] && r.lijsten.soort1.slot[3]);
    EXPECT_NEAR(Moment(r.lijsten.soort1, 2, 6.0), steunpunt, 1e-9);
    EXPECT_NEAR(Moment(r.lijsten.blok[1], 2, 6.0), steunpunt, 1e-9);
    EXPECT_NEAR(Moment(r.lijsten.blok[1], 3, 2.25), veld, 1e-9);
    // Done already: nothing runs again.
    KpRekWerkbestand& wrk = KpRekWerkbestandVanProces();
    ASSERT_TRUE(wrk.HasCase(-3, false));
    EXPECT_EQ(RekPrepareConcreteRun(nullptr, g_Model), 1);
    EXPECT_EQ(r.status, -3);
    // Switched off: nothing runs.
    BetZetInt(g_Model.proj.betonAlgGeg, kBetRedistributionOfMoments, 0);
    ASSERT_TRUE(RekenenFnBasic(nullptr, g_Model, 1));
    EXPECT_EQ(RekPrepareConcreteRun(nullptr, g_Model), 1);
    EXPECT_EQ(KpHuidigRekenModel()->status, 1);
}
