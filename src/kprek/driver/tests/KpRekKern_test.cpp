// The load-case loop after a combination of a mode run: the span deflection envelope of a deflection type with
// a Eurocode norm, the chord deflections of the variant modes and the largest values per span, per norm, mode
// and combination type.
#include <gtest/gtest.h>

#include "KpRekConversie.h"
#include "KpRekKern.h"
#include "KpRekTestProject.h"
#include "kpbel_norm.h"

using namespace kprekdrv;
using namespace kprekdrvtest;

namespace {

struct NaCombinatie {
    int norm, modus, type;
    bool doorbuiging, maximum, koorde;
};

class KpRekKernNaCombinatie : public ::testing::TestWithParam<NaCombinatie> {
protected:
    int normVoor = 0;
    void SetUp() override {
        KpInstalleerBalkGeometrie();
        normVoor = KPBEL_GetNormLast();
    }
    void TearDown() override {
        KPBEL_SetNormLast(normVoor);
        g_Model.VrijAlles();
    }
};

}  // namespace

TEST_P(KpRekKernNaCombinatie, FillsTheSpanRecordsTheNormAsks) {
    const NaCombinatie& p = GetParam();
    Rooster r(g_Model);
    BouwTestProject(r);
    KpConversieUitslag conv = RekConverteerModel(g_Model);
    ASSERT_EQ(conv.code, 0);
    kprek::RekenModel& m = *conv.model;
    ASSERT_EQ(m.aantalKombinaties(), 2);
    m.kombinaties[1].type = p.type;  // the second combination is the one of the mode
    KPBEL_SetNormLast(p.norm);
    kprek::RekContext ctx;
    kprek::RekAnalyse an(ctx, m);
    ASSERT_EQ(an.analyseer(), 0);
    ASSERT_EQ(RekKernelRun(ctx, an, m, p.modus, {}, {}, nullptr), 0);
    // The span records are made by the first step that needs them.
    if (p.doorbuiging || p.maximum || p.koorde) {
        ASSERT_FALSE(m.lijsten.velden.empty());
    }
    for (const kprek::RekVeld& v : m.lijsten.velden) {
        EXPECT_EQ(v.heeftDoorbuiging[0] && v.heeftDoorbuiging[1], p.doorbuiging);
        EXPECT_EQ(v.heeftMax, p.maximum);
        EXPECT_EQ(v.heeftKoorde, p.koorde);
    }
    if (p.doorbuiging) {
        // The beam sags under its loads: the span's minimum relative to the chord is below 0.
        EXPECT_LT(m.lijsten.velden[0].doorbuiging[0], 0.0);
    }
}

// Norm 1 the older Dutch standard (immediate type 4), 2 the Eurocode (deflection types 2, 3, 7, 8; immediate 7).
INSTANTIATE_TEST_SUITE_P(
    NormModusType, KpRekKernNaCombinatie,
    ::testing::Values(NaCombinatie{2, -52, 2, true, true, false},    // deflection type, type 2: largest values
                      NaCombinatie{2, -22, 2, true, false, true},    // variant mode: chord deflections
                      NaCombinatie{1, -52, 2, false, true, false},   // older standard: no deflection envelope
                      NaCombinatie{2, -57, 7, true, false, false},   // the immediate type: nothing more
                      NaCombinatie{2, -54, 4, false, false, false},  // neither
                      NaCombinatie{2, -51, 1, false, false, false}));
