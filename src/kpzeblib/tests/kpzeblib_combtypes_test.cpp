// Tests of the combination and envelope types: lists by the combinations present, quasi-permanent variants, second-model codes, selectors, texts.
#include <gtest/gtest.h>

#include <vector>

#include "VrSmallQueries.h"
#include "kplib_taal.h"
#include "kpzeblib_combtypes.h"

using namespace kpdgr;

namespace {

class CombTypes : public ::testing::Test {
protected:
    void SetUp() override {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        m_lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        Zet({});
        ZetCombTypeDiensten(CombTypeDiensten{[this] { return m_norm; }, [this] { return m_histogram; },
                                             [] { return false; }});
    }
    void TearDown() override {
        VrSetSmallQueryServices(VrSmallQueryServices{});
        ZetCombTypeDiensten(CombTypeDiensten{});
        if (m_lib) KPLIB_CloseTaalDll(m_lib);
    }
    void Zet(std::vector<int> types) {
        VrSmallQueryServices s;
        s.getCombinatieTypes = [types] { return types; };
        VrSetSmallQueryServices(s);
    }
    KpModule m_lib = nullptr;
    int m_norm = 2;
    bool m_histogram = false;
};

}  // namespace

TEST_F(CombTypes, EnvelopeListFollowsTheCombinationsPresent) {
    EXPECT_EQ(OmhTypesBepalen(), 1);
    EXPECT_EQ(OmhTypeOpIndex(0, 0), 1);
    m_histogram = true;
    ASSERT_EQ(OmhTypesBepalen(), 2);
    EXPECT_EQ(OmhTypeOpIndex(0, 0), 23);
    m_histogram = false;
    Zet({0, 0});  // only 6.10b: no envelope 1, falls back to {1}
    EXPECT_EQ(OmhTypesBepalen(), 1);
    Zet({3, 1, 8, 2, 5, 4});
    ASSERT_EQ(OmhTypesBepalen(), 4);
    EXPECT_EQ(OmhTypeOpIndex(0, 0), 1);
    EXPECT_EQ(OmhTypeOpIndex(1, 0), 2);
    EXPECT_EQ(OmhTypeOpIndex(2, 0), 8);
    EXPECT_EQ(OmhTypeOpIndex(3, 0), 3);
    EXPECT_EQ(OmhTypeOpIndex(4, 0), -1);
    EXPECT_EQ(kpdgr::OmhTypeIndex(21), kpdgr::OmhTypeIndex(3));
    EXPECT_EQ(kpdgr::OmhTypeIndex(22), kpdgr::OmhTypeIndex(3));
    EXPECT_EQ(kpdgr::OmhTypeIndex(3), 3);
}

TEST_F(CombTypes, PresenceOfCodes) {
    EXPECT_TRUE(BelComTypeAanwezig(105));
    EXPECT_FALSE(BelComTypeAanwezig(122));
    EXPECT_FALSE(BelComTypeAanwezig(1));
    Zet({8});
    EXPECT_TRUE(BelComTypeAanwezig(122));
    EXPECT_FALSE(BelComTypeAanwezig(101));
    EXPECT_FALSE(IsOmhTypeBeschikbaar(5));
    Zet({5});
    EXPECT_FALSE(IsOmhTypeBeschikbaar(5));
    Zet({});
    EXPECT_TRUE(IsOmhTypeBeschikbaar(0));
    EXPECT_FALSE(IsOmhTypeBeschikbaar(11));
}

TEST_F(CombTypes, SelectionCodesBecomeSelectors) {
    struct Rij {
        int code, soort, index;
    };
    const Rij rijen[] = {{-1, -1, 0}, {0, 0, 0}, {1, 1, 0}, {24, 2, 23}, {112, 3, 111},
                         {27, 2, 27}, {26, 2, 26}, {2, 2, 1},  {150, 3, 149}};
    for (const Rij& r : rijen) {
        GevalSelector s;
        UitvSelectieNaarGeval(s, r.code);
        EXPECT_EQ(s.nummer, r.code);
        EXPECT_EQ(s.soort, r.soort) << r.code;
        EXPECT_EQ(s.index, r.index) << r.code;
    }
    GevalSelector s;
    InitGevalSelector(s, 1, 4);
    EXPECT_EQ(s.nummer, 5);
}

TEST_F(CombTypes, SecondModelCodes) {
    ASSERT_EQ(TweedeModelTypesBepalen(false, false, true, true, false, false), 3);
    EXPECT_EQ(OmhTypeOpIndex(0, 3), 112);
    EXPECT_EQ(OmhTypeOpIndex(1, 3), 103);
    EXPECT_EQ(OmhTypeOpIndex(2, 3), 113);
    EXPECT_EQ(kpdgr::OmhTypeIndex(103), 1);
    EXPECT_EQ(TweedeModelTekstIndex(0), 5);
    EXPECT_EQ(TweedeModelBasisType(131), 3);
    EXPECT_EQ(TweedeModelBasisType(105), 0);
    EXPECT_EQ(TweedeModelBasisType(7), 7);
    EXPECT_EQ(OmhTypeTekst(112), "Kar:Wtot");
    EXPECT_EQ(OmhTypeTekst(105), "???");
    EXPECT_EQ(TweedeModelTypesBepalen(true, true, true, true, true, true), 12);
}

TEST_F(CombTypes, TextsAndValidTypes) {
    EXPECT_EQ(OmhTypeTekst(8), "Frequente combinatie");
    EXPECT_EQ(OmhTypeTekst(22), "Quasi-blijvende combinatie");
    EXPECT_EQ(OmhTypeTekst(23), "Omhullende van alles");
    EXPECT_EQ(OmhTypeTekst(3, 2), "Quasi-blijvende comb. E0mean,fin");
    char buf[80];
    GetTypeUitvoerTekstLang(2, 2, buf, sizeof buf);
    EXPECT_STREQ(buf, "Omhullende van de karakteristieke combinaties");
    GetTypeUitvoerTekstLang(11, 1, buf, sizeof buf);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(GeldigOmhType(5), 1);
    EXPECT_EQ(GeldigOmhType(21), 21);
    EXPECT_EQ(GeldigOmhType(133), 133);
    m_norm = 1;
    EXPECT_EQ(GeldigOmhType(4), 4);
    EXPECT_EQ(GeldigOmhType(8), 1);
    EXPECT_STREQ(GetBetrouwbaarheidsklasseTekstTabel(2), "TXT_BelastingGeneratorBetrouwbaarheidsklasse");
    EXPECT_EQ(GetBetrouwbaarheidsklasseTekstTabel(1), nullptr);
}
