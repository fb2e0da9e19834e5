// The steel records of a project: field offsets of the stored images, the record-length rule, the load-time
// rules of the project reader (older layouts, plausibility, failing records) and the project file round trip.
#include <gtest/gtest.h>

#include <cstring>

#include "CVrArchive.h"
#include "KpProjectBestand.h"
#include "KpStaalVelden.h"
#include "StaalDiensten.h"
#include "StaalInit.h"
#include "StaalLaden.h"
#include "VrMeldingen.h"
#include "staal_test_steun.h"

using namespace staaltest;

namespace {


// The fields lie where the stored form has them (a few anchors of every record).
TEST(StaalRecords, FieldsAtTheirStoredOffsets) {
    KipGeg kip;
    kip.Lengte = 1.5f, kip.LoadApplicationPoint = 0.5f, kip.LengthBetweenForkSupports = 4.0f, kip.TweedeVorkLengte = 5.0f;
    kip.ReInitCode = 3, kip.SteelElementID = 7, kip.SteelBucklingCalculationModel = 2;
    StaalZetTekst(kip.Boven, "2*1.5");
    StaalZetTekst(kip.Onder, "LST=2.000");
    const KpBytes k = StaalImage(kip);
    ASSERT_EQ(k.size(), 130u);
    EXPECT_EQ(KpImgF32(k.data(), 4), 0.5f);
    EXPECT_STREQ(reinterpret_cast<const char*>(k.data() + 8), "2*1.5");
    EXPECT_STREQ(reinterpret_cast<const char*>(k.data() + 60), "LST=2.000");
    EXPECT_EQ(KpImgF32(k.data(), 112), 4.0f);
    EXPECT_EQ(KpImgF32(k.data(), 116), 5.0f);
    EXPECT_EQ(KpImgI16(k.data(), 120), 3);
    EXPECT_EQ(KpImgI32(k.data(), 122), 7);
    EXPECT_EQ(KpImgI32(k.data(), 126), 2);
    // the displacement limits in their stored order: the combination kinds right after the element type
    DoorbEis d;
    d.ElementType = 4, d.CombinationTypeWbij = 1, d.CombinationTypeWmax = 2, d.CantileverStart = 1, d.CantileverEnd = 1;
    d.Wbij = 0.003f, d.Wmax = 0.004f, d.Camber = 7.0f, d.HorTranslatie = 300.0f, d.ReInitCode = 2;
    d.HorDoorbuiging = 500.0f, d.ElementID = 9;
    const KpBytes e = StaalImage(d);
    ASSERT_EQ(e.size(), 40u);
    const std::pair<int, int> ints[] = {{2, 1}, {6, 2}, {36, 9}};
    for (auto [off, v] : ints) EXPECT_EQ(KpImgI32(e.data(), off), v) << off;
    const std::pair<int, int> shorts[] = {{0, 4}, {10, 1}, {12, 1}, {30, 2}};
    for (auto [off, v] : shorts) EXPECT_EQ(KpImgI16(e.data(), off), v) << off;
    const std::pair<int, float> flts[] = {{14, 0.003f}, {18, 0.004f}, {22, 7.0f}, {26, 300.0f}, {32, 500.0f}};
    for (auto [off, v] : flts) EXPECT_EQ(KpImgF32(e.data(), off), v) << off;
    KnikGeg kn;
    kn.ReInitCode = 4, kn.SteelElementID = 12;
    kn.KeuzeHerInitKnikLengte = {1, 2};
    const KpBytes n = StaalImage(kn);
    EXPECT_EQ(KpImgI16(n.data(), 106), 1);
    EXPECT_EQ(KpImgI16(n.data(), 108), 2);
    EXPECT_EQ(KpImgI16(n.data(), 110), 4);
    EXPECT_EQ(KpImgI32(n.data(), 112), 12);
    StaalElement el;
    el.Volgorde = 5, el.XmlId = 77;
    StaalZetTekst(el.Naam, "12-15");
    const KpBytes v = StaalImage(el);
    EXPECT_EQ(KpImgI16(v.data(), 22), 5);
    EXPECT_STREQ(reinterpret_cast<const char*>(v.data() + 24), "12-15");
    EXPECT_EQ(KpImgI32(v.data(), 34), 77);
    // a text that does not fit its field is refused, the field unchanged
    EXPECT_FALSE(StaalZetTekst(el.Naam, "1234567890"));
    EXPECT_EQ(StaalTekst(el.Naam), "12-15");
}

// The record-length rule: a field is taken only when the stored length covers it.
TEST(StaalRecords, RecordLengthRule) {
    KpBytes opleg(34, 0);
    KpImgZetI16(opleg.data(), 0, 2);
    KpImgZetI16(opleg.data(), 28, 3);
    KpImgZetI32(opleg.data(), 30, 8);
    struct Geval {
        int lengte, code, id;
    };
    for (const Geval g : {Geval{28, 0, 0}, Geval{30, 3, 0}, Geval{34, 3, 8}}) {
        const StaalOplegSet r = StaalLees<StaalOplegSet>(KpBytes(opleg.begin(), opleg.begin() + g.lengte));
        EXPECT_EQ(r.StartType, 2) << g.lengte;
        EXPECT_EQ(r.ReInitCode, g.code) << g.lengte;
        EXPECT_EQ(r.SteelElementID, g.id) << g.lengte;
    }
    // a lateral-torsional record of 60 bytes: fork length, load point and the upper text only
    KipGeg vol;
    vol.Lengte = 3000.0f, vol.LoadApplicationPoint = 1.0f, vol.LengthBetweenForkSupports = 3.0f;
    StaalZetTekst(vol.Boven, "3.000");
    StaalZetTekst(vol.Onder, "1.5;1.5");
    const KpBytes b = StaalImage(vol);
    const KipGeg r = StaalLees<KipGeg>(KpBytes(b.begin(), b.begin() + 60));
    EXPECT_EQ(r.Lengte, 3000.0f);
    EXPECT_EQ(r.LoadApplicationPoint, 1.0f);
    EXPECT_EQ(StaalTekst(r.Boven), "3.000");
    EXPECT_EQ(StaalTekst(r.Onder), "");
    EXPECT_EQ(r.LengthBetweenForkSupports, 0.0f);
}

// The flexural buckling record of every older stored length: what each one carries.
TEST(StaalRecords, OlderFlexuralBucklingLayoutsAreRewritten) {
    // a record of the oldest form: 8-character name, the 72 bytes of obsolete fields, then the newer fields
    auto oud = [](int lengte, int naam, bool blok) {
        KpBytes b(static_cast<std::size_t>(lengte), 0);
        int p = 0;
        KpImgZetI16(b.data(), p, 2), p += 2;   // BalkNr
        KpImgZetI16(b.data(), p, 3), p += 2;   // VeldNr
        std::memcpy(b.data() + p, naam == 8 ? "12-14ABC" : "1234567890", static_cast<std::size_t>(naam));
        p += naam;
        KpImgZetF32(b.data(), p, 4000.0f), p += 4;         // VeldLengte
        KpImgZetI16(b.data(), p, 1), KpImgZetI16(b.data(), p + 2, 2), p += 4;
        KpImgZetF32(b.data(), p, 4000.0f), KpImgZetF32(b.data(), p + 4, 3500.0f), p += 8;
        p += 8 + 48 + 4;                                   // AanpBel, Moment, Phi, Rho, KnikResKeuze
        if (blok) {
            for (int i = 0; i < 72 && p + i + 4 <= lengte; i += 4) KpImgZetF32(b.data(), p + i, 99.0f);
            p += 72;
        }
        if (p + 4 <= lengte) KpImgZetI32(b.data(), p, 6);       // HerInitCodeKnikLengte
        p += 4;
        if (p + 8 <= lengte) KpImgZetF32(b.data(), p, 4100.0f), KpImgZetF32(b.data(), p + 4, 3600.0f);
        p += 8;
        if (p + 4 <= lengte) KpImgZetI32(b.data(), p, 1);
        p += 4;
        if (p + 6 <= lengte) KpImgZetI16(b.data(), p, 2), KpImgZetI16(b.data(), p + 2, 1), KpImgZetI16(b.data(), p + 4, 2);
        p += 6;
        if (p + 4 <= lengte) KpImgZetI32(b.data(), p, 5);     // SteelElementID
        return b;
    };
    struct Geval {
        const char* naam;
        float versie;
        KpBytes data;
        const char* staaf;
        int herinit;
        float brand;
        int keuzeY, id;
    };
    const Geval gevallen[] = {
        {"2.80, 164", 2.80f, oud(164, 8, true), "12-14ABC", 6, 0.0f, 0, 0},
        {"2.80, 182", 2.80f, oud(182, 8, true), "12-14ABC", 6, 4100.0f, 2, 0},
        {"2.95, 184", 2.95f, oud(184, 10, true), "123456789", 6, 4100.0f, 2, 0},
        {"3.10, 112", 3.10f, oud(112, 10, false), "123456789", 6, 4100.0f, 2, 0},
        {"3.30, 116", 3.30f, oud(116, 10, false), "123456789", 6, 4100.0f, 2, 5},
    };
    for (const Geval& g : gevallen) {
        KnikGeg r;
        ASSERT_TRUE(KnikGeg_LeesOpslag(g.data.data(), static_cast<int>(g.data.size()), g.versie, r)) << g.naam;
        EXPECT_EQ(r.BalkNr, 2) << g.naam;
        EXPECT_EQ(StaalTekst(r.Staaf), g.staaf) << g.naam;
        EXPECT_EQ(r.KnikLengte[1], 3500.0f) << g.naam;
        EXPECT_EQ(r.HerInitCodeKnikLengte, g.herinit) << g.naam;
        EXPECT_EQ(r.KnikLengteBijBrand[0], g.brand) << g.naam;
        EXPECT_EQ(r.KeuzeHerInitKnikLengte[0], g.keuzeY) << g.naam;
        EXPECT_EQ(r.SteelElementID, g.id) << g.naam;
        EXPECT_EQ(KnikGeg_SchrijfOpslag(r).size(), 116u) << g.naam;
    }
    KnikGeg r;
    EXPECT_FALSE(KnikGeg_LeesOpslag(oud(150, 8, true).data(), 150, 2.80f, r));  // no version wrote 150 bytes
}

// The load-time rules over a model's steel lists, with the element defaults for records that fail.
class Laden : public ::testing::Test {
protected:
    void SetUp() override {
        StaalDienstenInstalleren();
        VrMeldingenClear();
    }
    void TearDown() override { StaalDienstenVerwijderen(); }
    // A project of two beams (4 m and 6 m), its elements and defaults: the reference records.
    void Maak(Project& p) {
        p.Balk(0, 4, 0, {0, 4});
        p.Balk(0, 6, 3, {0, 6});
        StaalContext c = p.Omzetten();
        p.m.g_AlgGeg.Status[3] = static_cast<int16_t>(kVlagAlles);
        ASSERT_EQ(StaalGeg_InitialiseerMet(c), 1);
        ASSERT_EQ(p.m.proj.stlVelden.size(), 2u);
    }
    // Writes the project and reads it back through the loader (the steel rules run).
    static bool Heen_en_terug(KpModel& m, KpModel& terug) {
        const std::vector<uint8_t> b = SchrijfProjectBytes(m);
        CVrArchive ar;
        if (!ar.OpenMemory(b, false)) return false;
        return LeesProjectStroom(ar, terug, kLeesUndo, "").ok;
    }
};

TEST_F(Laden, SavedAndReopenedGivesTheSameSteelBytes) {
    Project p;
    Maak(p);
    KpModel terug;
    ASSERT_TRUE(Heen_en_terug(p.m, terug));
    const KpProjectData &a = p.m.proj, &b = terug.proj;
    EXPECT_EQ(a.stlAlg, b.stlAlg);
    EXPECT_EQ(a.stlInit, b.stlInit);
    for (auto lijst : {&KpProjectData::stlMat, &KpProjectData::stlKnik, &KpProjectData::stlKip, &KpProjectData::stlDrb,
                       &KpProjectData::stl3dKracht, &KpProjectData::stlTorsie, &KpProjectData::stlOnderflens,
                       &KpProjectData::stlVelden, &KpProjectData::stlIntLig})
        EXPECT_EQ(a.*lijst, b.*lijst);
    EXPECT_EQ(VrMeldingenAantal(), 0);
}

TEST_F(Laden, SecondForkLengthMergesIntoTheFirst) {
    Project p;
    Maak(p);
    KipGeg k = p.Rec<KipGeg>(p.m.proj.stlKip, 0);
    k.LengthBetweenForkSupports = 3.0f;
    k.TweedeVorkLengte = 4.5f;
    StaalSchrijf(p.m.proj.stlKip[0], k);
    StaalGegevens_NaLaden(p.m, kProjectBestandVersie);
    const KipGeg r = p.Rec<KipGeg>(p.m.proj.stlKip, 0);
    EXPECT_EQ(r.LengthBetweenForkSupports, 4.5f);
    EXPECT_EQ(r.TweedeVorkLengte, 0.0f);
}

// A displacement-limit record of stored length 32 has no combination kinds: both become 3, and the cantilever
// flags follow the element type directly.
TEST_F(Laden, DisplacementLimitOfLength32) {
    Project p;
    Maak(p);
    KpBytes b(32, 0);
    KpImgZetI16(b.data(), 0, 4);  // element type
    KpImgZetI16(b.data(), 2, 1);  // CantileverStart
    KpImgZetI16(b.data(), 4, 0);  // CantileverEnd
    KpImgZetF32(b.data(), 6, 0.004f);
    KpImgZetF32(b.data(), 10, 0.004f);
    KpImgZetI32(b.data(), 28, 1);  // element number
    p.m.proj.stlDrb[0] = b;
    StaalGegevens_NaLaden(p.m, kProjectBestandVersie);
    ASSERT_EQ(p.m.proj.stlDrb[0].size(), 40u);
    const DoorbEis r = p.Rec<DoorbEis>(p.m.proj.stlDrb, 0);
    EXPECT_EQ(r.ElementType, 4);
    EXPECT_EQ(r.CombinationTypeWbij, 3);
    EXPECT_EQ(r.CombinationTypeWmax, 3);
    EXPECT_EQ(r.CantileverStart, 1);
    EXPECT_EQ(r.CantileverEnd, 0);
    EXPECT_EQ(r.Wmax, 0.004f);
    EXPECT_EQ(r.ElementID, 1);
}

// Wbij just above 0 reads 0; Wbij 0.06 is implausible: the record gets the library defaults of its type.
TEST_F(Laden, DisplacementLimitPlausibility) {
    Project p;
    Maak(p);
    struct Geval {
        float wbij;
        int type;
        float verwachtWbij, verwachtWmax;
        int wbijKeuze;
    };
    for (const Geval g : {Geval{5e-11f, 4, 0.0f, 0.003f, 2}, Geval{0.06f, 2, 0.003f, 0.004f, 1}}) {
        DoorbEis d;
        DoorbEis_Init(d);
        d.ElementType = static_cast<int16_t>(g.type);
        d.Wbij = g.wbij;
        d.Wmax = 0.003f;
        d.CombinationTypeWbij = 2;
        p.m.proj.stlDrb[1] = StaalImage(d);
        StaalGegevens_NaLaden(p.m, kProjectBestandVersie);
        const DoorbEis r = p.Rec<DoorbEis>(p.m.proj.stlDrb, 1);
        EXPECT_EQ(r.ElementType, g.type);
        EXPECT_EQ(r.Wbij, g.verwachtWbij) << g.wbij;
        EXPECT_EQ(r.Wmax, g.verwachtWmax) << g.wbij;
        EXPECT_EQ(r.CombinationTypeWbij, g.wbijKeuze) << g.wbij;
    }
}

// "Not set" (-1) is a valid element type: it survives a save and reopen.
TEST_F(Laden, ElementTypeNotSetSurvivesSaveAndReopen) {
    Project p;
    Maak(p);
    DoorbEis d = p.Rec<DoorbEis>(p.m.proj.stlDrb, 1);
    d.ElementType = -1;
    StaalSchrijf(p.m.proj.stlDrb[1], d);
    KpModel terug;
    ASSERT_TRUE(Heen_en_terug(p.m, terug));
    ASSERT_EQ(terug.proj.stlDrb.size(), 2u);
    EXPECT_EQ(p.Rec<DoorbEis>(terug.proj.stlDrb, 1).ElementType, -1);
    EXPECT_EQ(VrMeldingenAantal(), 0);
}

// A record that fails its check becomes its element's default, with a message; every list keeps one record
// per element and the load goes on.
TEST_F(Laden, AFailingRecordBecomesItsElementsDefault) {
    Project p;
    Maak(p);
    const KipGeg standaard = p.Rec<KipGeg>(p.m.proj.stlKip, 1);
    KipGeg k = standaard;
    k.ReInitCode = 5;
    StaalZetTekst(k.Boven, "1;1;1");
    StaalSchrijf(p.m.proj.stlKip[1], k);
    StaalOplegSet o = p.Rec<StaalOplegSet>(p.m.proj.stlOnderflens, 0);
    o.ReInitCode = -1;
    o.StartType = 3;
    StaalSchrijf(p.m.proj.stlOnderflens[0], o);
    DoorbEis d = p.Rec<DoorbEis>(p.m.proj.stlDrb, 0);
    d.ElementType = 12;
    StaalSchrijf(p.m.proj.stlDrb[0], d);
    KpModel terug;
    ASSERT_TRUE(Heen_en_terug(p.m, terug));
    const KpProjectData& q = terug.proj;
    for (auto lijst : {&KpProjectData::stlKnik, &KpProjectData::stlKip, &KpProjectData::stlDrb,
                       &KpProjectData::stl3dKracht, &KpProjectData::stlOnderflens, &KpProjectData::stlIntLig})
        EXPECT_EQ((q.*lijst).size(), 2u);
    const KipGeg r = StaalLees<KipGeg>(q.stlKip[1]);
    EXPECT_EQ(r.ReInitCode, 0);
    EXPECT_EQ(StaalTekst(r.Boven), StaalTekst(standaard.Boven));
    EXPECT_EQ(r.LengthBetweenForkSupports, standaard.LengthBetweenForkSupports);
    EXPECT_EQ(StaalLees<StaalOplegSet>(q.stlOnderflens[0]).StartType, 1);
    const DoorbEis e = StaalLees<DoorbEis>(q.stlDrb[0]);
    EXPECT_EQ(e.ElementType, StlInitGeg_Uit(q).DrbConstrSoort);
    ASSERT_EQ(VrMeldingenAantal(), 3);
    EXPECT_NE(VrMeldingToelichting(0).find("staalveld 2"), std::string::npos) << VrMeldingToelichting(0);
}

// The Sigmabeam bulkheads travel as record 72, one 14-byte frame per node; a project without bulkheads has none.
TEST_F(Laden, BulkheadsAreSavedAndReopenedAsTheirOwnRecord) {
    Project p;
    Maak(p);
    auto frames72 = [](const std::vector<uint8_t>& b) {
        int n = 0;
        for (std::size_t k = 0; k + 3 + kSchotLengte <= b.size(); ++k)
            if (b[k] == 72 && KpImgI16(b.data(), static_cast<int>(k + 1)) == kSchotLengte &&
                KpImgI32(b.data(), static_cast<int>(k + 3)) == 100 + n)
                ++n;
        return n;
    };
    EXPECT_EQ(frames72(SchrijfProjectBytes(p.m)), 0);
    for (int i = 0; i < 2; ++i) {
        SigmabeamSchot s;
        s.Knoop = 100 + i, s.Dikte = 15.0f + static_cast<float>(i), s.Aantal = 4;
        p.m.proj.stlSchotten.push_back(StaalImage(s));
    }
    EXPECT_EQ(frames72(SchrijfProjectBytes(p.m)), 2);
    KpModel terug;
    ASSERT_TRUE(Heen_en_terug(p.m, terug));
    EXPECT_EQ(terug.proj.stlSchotten, p.m.proj.stlSchotten);
    EXPECT_EQ(terug.proj.stlIntLig, p.m.proj.stlIntLig);
    EXPECT_FLOAT_EQ(StaalLees<SigmabeamSchot>(terug.proj.stlSchotten[1]).Dikte, 16.0f);
}

// Three support sets are written as three frames: the byte 68, the length 34 and 34 bytes.
TEST_F(Laden, ThreeSupportSetsWriteThreeFrames) {
    KpModel m;
    for (int i = 0; i < 3; ++i) m.proj.stlOnderflens.push_back(StaalImage(OplegSet_Standaard(i)));
    const std::vector<uint8_t> b = SchrijfProjectBytes(m);
    const KpBytes verwacht = m.proj.stlOnderflens[0];
    int frames = 0;
    for (std::size_t p = 0; p + 3 <= b.size(); ++p) {
        if (b[p] != 68 || KpImgI16(b.data(), static_cast<int>(p + 1)) != 34) continue;
        if (p + 3 + 34 > b.size()) continue;
        KpBytes data(b.begin() + static_cast<long>(p) + 3, b.begin() + static_cast<long>(p) + 37);
        if (KpImgI32(data.data(), 30) == frames + 1) ++frames;
    }
    EXPECT_EQ(frames, 3);
}

// Renumbering the elements writes the identifier of a displacement limit at its stored place and keeps its
// horizontal translation limit.
TEST(StaalRecords, RenumberingKeepsTheStoredDisplacementLimit) {
    KpProjectData p;
    DoorbEis d;
    DoorbEis_Init(d);
    d.HorTranslatie = 300.0f;
    d.ElementID = 9;
    p.stlDrb = {StaalImage(d), StaalImage(d)};
    StaalGeg_Hernummer(p);
    for (int i = 0; i < 2; ++i) {
        const DoorbEis r = StaalLees<DoorbEis>(p.stlDrb[static_cast<std::size_t>(i)]);
        EXPECT_EQ(r.ElementID, i + 1);
        EXPECT_EQ(r.HorTranslatie, 300.0f);
    }
}

}  // namespace
