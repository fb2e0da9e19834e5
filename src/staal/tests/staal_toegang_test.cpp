// The flat accessors of the check data on the open project: three beams converted by the program, the check
// fields derived from their analysis fields, and the lookups, the per-beam index and the section records.
#include <gtest/gtest.h>

#include "KpRekConversie.h"
#include "KpRekToegang.h"
#include "KpRoosterBouwer.h"
#include "StaalToegang.h"
#include "VrFormat.h"
#include "kplib_msgbox.h"
#include "rek_model.h"
#include "staal_test_steun.h"

using kprekdrvtest::Rooster;
using staaltest::Element;

namespace {

// Beam 1 from (0, 0) to (12, 0) on supports at 0, 4, 8 and 12 m: three fields of 4 m on section 1 (S235).
// Beam 2 from (0, 5) to (6, 5), one field on section 2: a rectangle (shape code 1) without material, so
// concrete by its shape. Beam 3 from (0, 10) to (5, 10), one field on section 1. One bar per field, bars
// numbered along the beams: bars 0-2 beam 1, bar 3 beam 2, bar 4 beam 3.
class StaalToegangTest : public ::testing::Test {
protected:
    kprekdrv::KpConversieUitslag conv;
    void SetUp() override {
        SetDecimaalTeken('.');
        Rooster r(g_Model);
        g_Model.g_AlgGeg.CalculationType = 2;
        g_Model.g_AlgGeg.Standard = 2;
        const int s2 = r.Doorsnede(0.3 * 0.5, 0.3 * 0.125 / 12, 2e-3, 0.5, 0.3);
        KpImgZetI16(g_Model.proj.doorsneden[1].img.data(), kDoorsnedeType, 1);
        KpImgZetI16(g_Model.proj.doorsneden[1].img.data(), kDoorsnedeMateriaal, 0);
        const struct {
            double x1, x2, y;
            std::vector<double> steunen;
            int doorsnede;
        } balken[] = {{0, 12, 0, {0, 4, 8, 12}, 1}, {0, 6, 5, {0, 6}, s2}, {0, 5, 10, {0, 5}, 1}};
        for (const auto& b : balken) {
            const int i = r.Balk(b.x1, b.y, b.x2, b.y);
            GetBalk(g_Model, i)->rec.DefaultSectionID = static_cast<int16_t>(b.doorsnede);
            for (double s : b.steunen) r.Steunpunt(i, s);
        }
        for (int i = 0; i < GetAantalBalken(g_Model); ++i) BepaalVeldenVanBalk(g_Model, i, 0);
        conv = kprekdrv::RekConverteerModel(g_Model);
        ASSERT_TRUE(conv.model);
        g_Model.g_pRekenModel = conv.model.get();
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override {
        g_Model.g_pRekenModel = nullptr;
        g_Model.VrijAlles();
    }
    StaalContext C() { return StaalContext{g_Model, RekenModel_Get()}; }
};

TEST_F(StaalToegangTest, FieldsBarsAndSectionsOfTheCheckData) {
    StaalContext c = C();
    ASSERT_TRUE(Staalvelden_Afleiden(c, true));
    ASSERT_EQ(RekenModel_GetAantalStaven(), 5);
    ASSERT_EQ(Staalvelden_Lees(c).size(), 5u);

    // field -> {exists, first bar, bar count, section, shape code}; a field beyond the list and timber (kind 3)
    struct Veld { int soort, veld; bool er; int eerste, aantal, doorsnede, vorm; };
    const Veld velden[] = {
        {1, 0, true, 0, 1, 0, 0}, {1, 2, true, 2, 1, 0, 0}, {1, 3, true, 3, 1, 1, 1},
        {1, 4, true, 4, 1, 0, 0}, {1, 5, false, 0, 0, -1, -1}, {3, 0, false, 0, 0, -1, -1},
    };
    for (const Veld& v : velden) {
        int eerste = -7, aantal = -7;
        EXPECT_EQ(Toets_GetVeldBereik(v.soort, v.veld, &eerste, &aantal), v.er) << v.veld;
        EXPECT_EQ(eerste, v.eerste) << v.veld;
        EXPECT_EQ(aantal, v.aantal) << v.veld;
        if (v.soort == 1) {
            EXPECT_EQ(Toets_GetVeldProfielIndex(v.veld, v.soort), v.doorsnede) << v.veld;
            EXPECT_EQ(Toets_GetVeldProfielSoort(v.veld, v.soort), v.vorm) << v.veld;
        }
    }

    // bar -> its field; material kind of its section (S235 steel, the rectangle concrete), asked: section -1
    const struct { int staaf, veld, materiaal; } staven[] = {{0, 0, 1}, {2, 2, 1}, {3, 3, 2}, {4, 4, 1}, {5, -1, 0}};
    for (const auto& s : staven) {
        EXPECT_EQ(Toets_ZoekVeldVanStaaf(s.staaf, 1), s.veld) << s.staaf;
        EXPECT_EQ(Toets_ZoekVeldVanStaaf(s.staaf, 3), -1) << s.staaf;
        EXPECT_EQ(Staaf_GetMateriaalSoort(s.staaf, false), s.materiaal) << s.staaf;
        EXPECT_EQ(Staaf_GetMateriaalSoort(s.staaf, true), 0) << s.staaf;
    }
    const int soortVan[] = {0, 1, 2};  // sections -1, 0, 1; then 2 does not exist
    for (int s = -1; s <= 1; ++s) EXPECT_EQ(Profiel_GetMateriaalSoort(s), soortVan[s + 1]) << s;
    EXPECT_EQ(Profiel_GetMateriaalSoort(2), 0);

    // beam -> the run of its fields
    const struct { int balk, eerste, aantal; } runs[] = {{0, 0, 3}, {1, 3, 1}, {2, 4, 1}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& r : runs) {
        int eerste = -7, aantal = -7;
        EXPECT_EQ(Toets_GetVeldBereikVanBalk(r.balk, 1, &eerste, &aantal), r.aantal) << r.balk;
        EXPECT_EQ(eerste, r.eerste) << r.balk;
        EXPECT_EQ(aantal, r.aantal) << r.balk;
    }

    // without the analysis model: no section of a field, no field of a bar, no material of a bar
    g_Model.g_pRekenModel = nullptr;
    EXPECT_EQ(Toets_GetVeldProfielIndex(3, 1), -1);
    EXPECT_EQ(Toets_GetVeldProfielSoort(3, 1), -1);
    EXPECT_EQ(Toets_ZoekVeldVanStaaf(3, 1), -1);
    EXPECT_EQ(Staaf_GetMateriaalSoort(3, false), 0);
    int eerste = 0, aantal = 0;
    EXPECT_TRUE(Toets_GetVeldBereik(1, 3, &eerste, &aantal));  // the fields themselves stay
    EXPECT_EQ(eerste, 3);
}

// The per-beam index: fields that stop before the last beam get the analysis fields after them; a list whose
// last field starts beyond the bars is emptied after message 1407 and the index is left as it was; fields up to
// the last beam are indexed as they stand (a beam without fields gets {0, 0}); no fields: nothing happens.
TEST_F(StaalToegangTest, PerBeamIndexOfTheCheckFields) {
    StaalContext c = C();
    using Ix = std::vector<std::pair<int, int>>;
    const struct {
        const char* naam;
        std::vector<StaalElement> velden;
        Ix index;
        std::size_t veldenNa;
        bool melding;
    } gevallen[] = {
        {"beams 1 and 2 only",
         {Element(1, 4, 0, 1), Element(1, 4, 1, 1), Element(1, 4, 2, 1), Element(2, 6, 3, 1)},
         {{1, 3}, {4, 4}, {5, 5}}, 5, false},
        {"last field beyond the bars", {Element(1, 12, 0, 3), Element(2, 6, 9, 1)}, {{9, 9}}, 0, true},
        {"beam 2 without fields", {Element(1, 12, 0, 3), Element(3, 5, 4, 1)}, {{1, 1}, {0, 0}, {2, 2}}, 2, false},
        {"no fields", {}, {{9, 9}}, 0, false},
    };
    for (const auto& g : gevallen) {
        Staalvelden_Schrijf(c, g.velden);
        kplib::ClearMessageBoxLog();
        std::vector<StaalBalkIndex> lijst = {{9, 9}};
        Toets_BouwVeldIndeling(lijst, 1);
        Ix uit;
        for (const StaalBalkIndex& b : lijst) uit.emplace_back(b.eerste, b.laatste);
        EXPECT_EQ(uit, g.index) << g.naam;
        EXPECT_EQ(Staalvelden_Lees(c).size(), g.veldenNa) << g.naam;
        EXPECT_EQ(!kplib::MessageBoxLog().empty(), g.melding) << g.naam;
    }
}

// The general record's library flag, and one section's steel record made again from its material and profile.
TEST_F(StaalToegangTest, LibraryFlagAndSectionRecord) {
    StaalAlgGeg_ZetInitBgVlag(0);
    EXPECT_EQ(StaalAlgGeg_GetInitBgVlag(), 0);
    StaalAlgGeg_ZetInitBgVlag(1);
    EXPECT_EQ(StaalAlgGeg_GetInitBgVlag(), 1);
    EXPECT_EQ(StaalAlgGeg_Lees(g_Model.proj).InitBgVlag, 1);

    StaalDoorsnedeGeg oud;
    oud.fy = 1.0f, oud.KlasseKeuze = 3, oud.IsStaal = 0, oud.Materiaal = 7;
    g_Model.proj.stlMat.assign(2, KpBytes{});
    for (KpBytes& b : g_Model.proj.stlMat) StaalSchrijf(b, oud);
    StaalGeg_HerinitAlle(0);  // section 1: S235, steel by its name
    StaalGeg_HerinitAlle(5);  // no such record: nothing
    const StaalDoorsnedeGeg nu = StaalLees<StaalDoorsnedeGeg>(g_Model.proj.stlMat[0]);
    EXPECT_FLOAT_EQ(nu.fy, 235.0f);
    EXPECT_EQ(nu.KlasseKeuze, 1);
    EXPECT_EQ(nu.IsStaal, 1);
    EXPECT_EQ(nu.Materiaal, 0);
    EXPECT_EQ(StaalLees<StaalDoorsnedeGeg>(g_Model.proj.stlMat[1]).fy, 1.0f);  // the other section untouched
}

}  // namespace
