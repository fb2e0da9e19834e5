// Loads read from project files: the load-case upgrades of older versions with their messages, the check of
// span loads read (binary and XML), and the repairs of load cases, combinations and prescribed
// displacements after loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KpBalkHulp.h"
#include "KpBelastingLezen.h"
#include "KpProjectBestand.h"
#include "KpProjectTestData.h"
#include "KpTestModel.h"
#include "KpXmlProject.h"
#include "VrMeldingen.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace {

std::vector<uint8_t> Tekst(const std::string& s) { return {s.begin(), s.end()}; }

// Files in older layouts, frame by frame.
struct Oud {
    Bytes b;
    Oud& Frame(int id, const std::vector<uint8_t>& d) {
        b.u8(id).i16(static_cast<int>(d.size()));
        b.b.insert(b.b.end(), d.begin(), d.end());
        return *this;
    }
    Oud& Kop(float versie) {
        Frame(0, Tekst("VR-LMT-WIN3"));
        Frame(1, Tekst("BIN_V2.10 "));
        Bytes v;
        v.f32(versie);
        return Frame(2, v.b);
    }
    std::vector<uint8_t> Einde() {
        Frame(255, Tekst(" "));
        return b.b;
    }
};

// A load case of the 96-byte layout (files before 2.5999).
std::vector<uint8_t> OudGeval(const char* naam, int belOnb, float moment, float eigen, double psi0 = 0.5,
                              double psi1 = 0.5, double psi2 = 0.3, int categorie = 1) {
    Bytes b;
    b.txt(naam, 36).i16(belOnb).f32(moment).f32(eigen).i16(0);
    b.f64(psi0).f64(psi1).f64(psi2).i32(2).i32(0).i32(0).i16(categorie).i16(0).i32(0).i32(1);
    return b.b;
}

// A combination of the 126-byte layout (files from 2.42 to before 2.6099): terms {case, intensity, factor}.
std::vector<uint8_t> OudeCombinatie(int type, std::initializer_list<std::tuple<int, int, float>> termen) {
    Bytes b;
    b.txt("C", 36).i16(type).i16(static_cast<int>(termen.size()));
    int n = 0;
    for (auto [bg, it, f] : termen) {
        b.i16(bg).i16(it).f32(f);
        ++n;
    }
    for (; n < 10; ++n) b.i16(0).i16(0).f32(0.0f);
    b.i16(0).i32(0);
    return b.b;
}

class BelastingLezen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }
    static void TearDownTestSuite() { KPLIB_CloseTaalDll(lib_); }
    void SetUp() override {
        KpModel leeg;
        KpModel_WisselAlles(g_Model, leeg);
        kplib::ClearMessageBoxLog();
        VrMeldingenClear();
    }
    static std::string Meldingen() {
        std::string r;
        for (const auto& e : kplib::MessageBoxLog()) r += e.request.caption + "|" + e.request.text + "\n";
        return r;
    }
    static const LoadCase& Geval(int i) { return *g_Model.g_pBelGevallen->At<LoadCase>(i); }
    static KpModule lib_;
};
KpModule BelastingLezen::lib_ = nullptr;

// Records 26 of older files, version by version: the upgraded fields and the message each upgrade shows.
struct OudGevalCase {
    const char* naam;
    float versie;
    int belOnb;
    float moment, eigen;
    int verwachtBelOnb;
    double verwachtMoment, verwachtEigen;
    int verwachtType;      // LoadCaseType (the action kind of files before 2.7399)
    const char* melding;   // a part of the message text, "" none
};
void PrintTo(const OudGevalCase& c, std::ostream* os) { *os << c.naam << " " << c.versie; }

class OudGevallen : public BelastingLezen, public ::testing::WithParamInterface<OudGevalCase> {};

TEST_P(OudGevallen, AreBroughtUpToTheCurrentLayoutAndMeaning) {
    const OudGevalCase& c = GetParam();
    const std::vector<uint8_t> f = Oud().Kop(c.versie).Frame(26, OudGeval(c.naam, c.belOnb, c.moment, c.eigen)).Einde();
    KpLeesUitslag u;
    ASSERT_EQ(LeesProjectBytes(f, "oud.lmw", kLeesUndo, false, &u), 1) << u.melding;
    ASSERT_EQ(g_Model.g_pBelGevallen->count, 1);
    const LoadCase& r = Geval(0);
    EXPECT_EQ(r.LoadUnloadType, c.verwachtBelOnb);
    EXPECT_NEAR(r.FactorMomentaryTGB, c.verwachtMoment, 1e-6);
    EXPECT_NEAR(r.SelfWeightZ, c.verwachtEigen, 1e-6);
    EXPECT_EQ(r.LoadCaseType, c.verwachtType);
    const std::string m = Meldingen();
    if (*c.melding) {
        EXPECT_NE(m.find(c.melding), std::string::npos) << m;
    } else {
        EXPECT_TRUE(m.empty()) << m;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versies, OudGevallen,
    ::testing::Values(
        // A momentary factor below 1 with self weight: both messages, the self weight goes.
        OudGevalCase{"Vloer", 1.90f, 0, 0.7f, -1.0f, 0, 0.7, 0.0, 0, "momentaanfactor kleiner dan 1 en een factor eigen"},
        // Checkerboard with self weight: the self weight goes, the kind becomes 0 ("always": only 0 and 4).
        OudGevalCase{"Dak", 1.90f, 1, 1.0f, -1.0f, 0, 1.0, 0.0, 0, "veldsgewijs belast"},
        // Permanent with a momentary factor below 1: it becomes 1.
        OudGevalCase{"Perm", 1.90f, 4, 0.5f, -1.0f, 4, 1.0, -1.0, 1, "permanent en had een momentaanfactor"},
        // Self weight in a load case of kind 0 (2.30): it becomes permanent.
        OudGevalCase{"Vloer", 2.30f, 0, 1.0f, -1.0f, 4, 1.0, -1.0, 1, "is nu van het type 'Permanent'"},
        // A permanent description without self weight: made permanent after loading (before 2.4599).
        OudGevalCase{"Eigen gewicht", 2.30f, 0, 1.0f, 0.0f, 4, 1.0, 0.0, 1, "omtrent juistheid van de omzetting"},
        // A 2.50 file: no upgrade gives a message; the load-case type is the action kind of kind 0.
        OudGevalCase{"Vloer", 2.50f, 0, 1.0f, 0.0f, 0, 1.0, 0.0, 0, ""}));

TEST_F(BelastingLezen, CategoriesOfOlderFilesAreDerivedRenumberedOrQuestioned) {
    struct Rij { float versie; int categorie; int verwacht; bool melding; } rijen[] = {
        {2.40f, 9, 1, false},  // before 2.4899: the category of the psi factors 0.5/0.5/0.3 (B)
        {2.50f, 13, 3, false}, // 2.4899 to 2.549: 13 becomes 3
        {2.50f, 5, 6, false},  //                  3 to 12 one higher
        {2.55f, 4, 4, true},   // 2.549 to 2.569: a category from 3 to 16 is questioned
        {2.60f, 4, 4, false}};
    for (const Rij& g : rijen) {
        KpModel leeg;
        KpModel_WisselAlles(g_Model, leeg);
        kplib::ClearMessageBoxLog();
        Bytes rec;
        if (g.versie < 2.5999f) {
            rec.b = OudGeval("Vloer", 0, 1.0f, 0.0f, 0.5, 0.5, 0.3, g.categorie);
        } else {
            LoadCase r;
            BelGevConstrueer(r);
            KpZetTekst(r.Description, "Vloer");
            r.Psi0 = r.Psi1 = 0.5;
            r.Psi2 = 0.3;
            r.LoadCategory = static_cast<int16_t>(g.categorie);
            rec.b = LoadCase_Image(r);
        }
        Bytes norm;
        norm.i16(2);  // the Dutch annex
        const std::vector<uint8_t> f = Oud().Kop(g.versie).Frame(13, norm.b).Frame(26, rec.b).Einde();
        ASSERT_EQ(LeesProjectBytes(f, "oud.lmw", kLeesUndo, false), 1) << g.versie;
        EXPECT_EQ(Geval(0).LoadCategory, g.verwacht) << g.versie << " " << g.categorie;
        EXPECT_EQ(Meldingen().find("Controleer de belastingcategorie") != std::string::npos, g.melding) << g.versie;
        if (g.versie < 2.4899f) {
            EXPECT_EQ(Geval(0).LoadDurationClass, 2);
        }
    }
}

// After loading: terms of combinations in files before 2.4699 are cleaned (a load case beyond 80 goes, a
// term of a permanent load case gets intensity type 1).
TEST_F(BelastingLezen, CombinationTermsOfOlderFilesAreCleanedAndClassified) {
    const std::vector<uint8_t> f = Oud()
                                       .Kop(2.45f)
                                       .Frame(26, OudGeval("Eigen gewicht", 4, 1.0f, -1.0f))
                                       .Frame(26, OudGeval("Vloer", 0, 1.0f, 0.0f))
                                       .Frame(28, OudeCombinatie(1, {{1, 0, 1.35f}, {2, 0, 1.5f}, {81, 0, 1.5f}}))
                                       .Einde();
    ASSERT_EQ(LeesProjectBytes(f, "oud.lmw", kLeesUndo, false), 1);
    const LoadCombination& c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
    EXPECT_EQ(c.Sets[2].LoadCaseID, 0);  // load case 81 does not exist
    EXPECT_EQ(c.NumberOfSets, 2);
    EXPECT_EQ(c.Sets[0].IntensityType, 1);  // the permanent load case
    EXPECT_GE(c.Sets[1].IntensityType, 2);  // the variable one: its output class
}

// The generation types of a current file: a permanent load case takes intensity type 1, with the message.
TEST_F(BelastingLezen, WrongGenerationTypesAreRepairedWithAMessage) {
    KpModel m;
    BouwTestModel(m);
    VulProjectTestData(m);
    ASSERT_EQ(m.g_pCombinaties->count, 1);
    LoadCombination& c = *m.g_pCombinaties->At<LoadCombination>(0);
    m.g_pBelGevallen->At<LoadCase>(c.Sets[0].LoadCaseID - 1)->LoadCaseType = 1;  // permanent
    c.Sets[0].IntensityType = 2;
    const std::vector<uint8_t> d = SchrijfProjectBytes(m);
    ASSERT_EQ(LeesProjectBytes(d, "g.lmw", kLeesUndo, false), 1);
    EXPECT_EQ(g_Model.g_pCombinaties->At<LoadCombination>(0)->Sets[0].IntensityType, 1);
    EXPECT_NE(Meldingen().find("generatietypes"), std::string::npos) << Meldingen();
}

// A span load that does not read as one is repaired and reported in the warnings list by the binary reader: a
// type outside 0..17 becomes 0, a distance of -1 of a q-load becomes 0. The XML reader refuses it, the field named.
TEST_F(BelastingLezen, ADamagedSpanLoadIsRepairedAndReported) {
    struct Rij { int16_t type; float afstand; int16_t typeNa; float afstandNa; const char* veld; } rijen[] = {
        {20, 0.0f, 0, 0.0f, "Type heeft een foute waarde 20"}, {1, -1.0f, 1, 0.0f, "Distance heeft een foute waarde -1"}};
    for (const Rij& rij : rijen)
        for (bool xml : {false, true}) {
            SetUp();
            KpModel m;
            BouwTestModel(m);
            VulProjectTestData(m);
            VrDynArray* lijst = KpVeldlastLijst(*GetBalk(m, 0), 1);
            ASSERT_TRUE(lijst && lijst->count > 0);
            VeldLast& l = *lijst->At<VeldLast>(0);
            l.Type = rij.type;
            l.Distance = rij.afstand;
            if (xml) {
                KpModel_WisselAlles(g_Model, m);
                const std::string pad = KpTestPad("veldlast.xml");
                ASSERT_TRUE(LaadProjectXml(pad, nullptr, true, true));
                KpModel leeg;
                KpModel_WisselAlles(g_Model, leeg);
                VrMeldingenClear();
                std::vector<VrArchiveMelding> meldingen;
                const bool geladen = LaadProjectXml(pad, &meldingen, false, true);
                // The XML reader refuses the damaged value: the file does not open, with the field named, and the
                // model stays as it was.
                EXPECT_FALSE(geladen);
                ASSERT_FALSE(meldingen.empty());
                EXPECT_NE(meldingen[0].tekst.find(rij.veld), std::string::npos) << meldingen[0].tekst;
                EXPECT_EQ(g_Model.g_pBalken->count, 0);
                continue;
            } else {
                ASSERT_EQ(LeesProjectBytes(SchrijfProjectBytes(m), "v.lmw", kLeesUndo, false), 1);
            }
            const VeldLast& r = *KpVeldlastLijst(*GetBalk(g_Model, 0), 1)->At<VeldLast>(0);
            EXPECT_EQ(r.Type, rij.typeNa) << xml << " " << rij.type;
            EXPECT_EQ(r.Distance, rij.afstandNa) << xml << " " << rij.type;
            int gevonden = -1;
            for (int i = 0; i < VrMeldingenAantal(); ++i)
                if (VrMeldingRegel(i).find("Veld last beschadigd") != std::string::npos) gevonden = i;
            ASSERT_GE(gevonden, 0) << xml;
            const std::string t = VrMeldingToelichting(gevonden);
            EXPECT_NE(t.find("Belastinggeval:2:"), std::string::npos) << t;
            EXPECT_NE(t.find("last:1 is beschadigd"), std::string::npos) << t;
        }
}

// Files before 1.03: prescribed displacements per load case hold for every load case, doubles go.
TEST_F(BelastingLezen, PrescribedDisplacementsPerLoadCaseAreMerged) {
    BalkRecord b{};
    KpZetTekst(b.Description, "1");
    b.Length = 6.0f;
    auto verpl = [](int punt, int richting, int geval, float w) {
        Bytes e;
        e.i16(punt).i16(richting).i16(geval).f32(w);
        return e.b;
    };
    const std::vector<uint8_t> f = Oud()
                                       .Kop(1.02f)
                                       .Frame(112, BalkRecord_Image(b))
                                       .Frame(25, verpl(1, 1, 0, 0.01f))
                                       .Frame(25, verpl(1, 1, 2, 0.02f))
                                       .Frame(25, verpl(2, 1, 1, 0.03f))
                                       .Einde();
    ASSERT_EQ(LeesProjectBytes(f, "oud.lmw", kLeesUndo, false), 1);
    const VrDynArray* l = GetBalk(g_Model, 0)->verplaatsingen;
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count, 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(VrGetI16(l->At<VerplaatsingRecord>(i)->bytes + 4), 0);
    EXPECT_EQ(VrGetI16(l->At<VerplaatsingRecord>(1)->bytes), 2);
    EXPECT_NE(Meldingen().find("per belastinggeval is niet meer voorzien"), std::string::npos) << Meldingen();
}

}  // namespace
