// Input check before analysis: missing tables listed once, supports too close, span loads cut back or
// refused, repeated load cases in a combination, the model corrections and the list handling.
#include <gtest/gtest.h>

#include <cctype>
#include "KpXmlGroepen.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KpBalkHulp.h"
#include "KpBalkVelden.h"
#include "KpInvoerKontrole.h"
#include "KpModel.h"
#include "KpProjectData.h"
#include "KpReferentie.h"
#include "VrMeldingen.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_taal.h"
#include "kplib_texts.h"

namespace {

float ProgramRelease() {
    volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
    return major + minor / 100.0f + build / 10000.0f;
}

// A beam "A 1" -> "B 1" of 6 m on two supports, one load case with a distributed load, one combination.
class InvoerKontroleTest : public ::testing::Test {
protected:
    KpModel m;
    KpModule lib = nullptr;

    void SetUp() override {
        lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                                nullptr);
        ASSERT_NE(lib, nullptr) << KPLIB_GetTaalDllError();
        KpInstalleerBalkGeometrie();
        KPLIB_SetKeepStatus_InvKontrMeldingen(1);  // the list stays for the test to read
        GetInvKontrMeldingen().items.clear();
        kplib::ClearMessageBoxLog();
        m.VrijAlles();
        Stramien a{}, b{}, een{};
        KpZetTekst(a.Description, "A");
        a.Xstart = 0; a.Ystart = -1; a.Xend = 0; a.Yend = 10;
        KpZetTekst(b.Description, "B");
        b.Xstart = 6; b.Ystart = -1; b.Xend = 6; b.Yend = 10;
        KpZetTekst(een.Description, "1");
        een.Xstart = -1; een.Ystart = 0; een.Xend = 10; een.Yend = 0;
        for (Stramien* s : {&a, &b, &een}) KpTabelVoegToe(KpModel_Stramienen(m), s);
        Materiaal mat{};
        mat.EmodulusX = 210000;
        mat.Poisson = 0.3;
        KpTabelVoegToe(KpModel_Materialen(m), &mat);
        KpDoorsnede d;
        KpImgZetF64(d.img.data(), 34, 0.18);
        KpImgZetF64(d.img.data(), 42, 5.38e-3);
        KpImgZetF64(d.img.data(), 50, 2e-6);
        KpImgZetF64(d.img.data(), 58, 8.356e-5);
        KpImgZetI16(d.img.data(), kDoorsnedeMateriaal, 1);
        m.proj.doorsneden.push_back(d);
        SteunpuntType t{};
        t.Ztranslation.Type = 1;
        t.Xrotation.Type = 1;
        t.MinimumDistance = 0.1f;
        KpTabelVoegToe(m.g_pSteunpuntTypen, &t);
        const int i = KpModel_VoegBalkToe(m);
        BalkRecord& r = GetBalk(m, i)->rec;
        KpZetTekst(r.PositionStart, "A 1");
        KpZetTekst(r.PositionEnd, "B 1");
        KpZetTekst(r.ConnectionCodeStart, "NDM");
        KpZetTekst(r.ConnectionCodeEnd, "NDM");
        r.DefaultSectionID = 1;
        KpBalkCoordinatenBepalen(m, i);
        BepaalVeldenVanBalk(m, i, 0);
        Steunpunt(0.0);
        Steunpunt(6.0);
        m.g_pBelGevallen->count = 1;
        LoadCase& g = *m.g_pBelGevallen->At<LoadCase>(0);
        g.LoadUnloadType = 0;
        g.ActionType = 1;
        g.ActionCategory = 0;
        g.LoadCategory = 0;
        Last(1, 2.0, 0.0, 4.0);
        Combinatie({{1, 1.35}, {1, 0.0}});
        m.g_pCombinaties->count = 1;
        KpRecord<LoadCombination>(m.g_pCombinaties, 0)->Sets[1].LoadCaseID = 0;
    }
    void TearDown() override {
        KPLIB_SetKeepStatus_InvKontrMeldingen(0);
        VrijInvKontrTeksten();
        KPLIB_CloseTaalDll(lib);
        KpZetBalkGeometrie(KpBalkGeometrie{});  // the tests after this one run without it, in any order
    }

    void Steunpunt(double positie, float excentriciteit = 0) {
        ::Steunpunt s{};
        s.SupportTypeID = 1;
        s.BeamID = 1;
        char t[32];
        std::snprintf(t, sizeof t, "%.4f", positie);
        KpZetTekst(s.Position, t);
        s.Eccentricity = excentriciteit;
        KpTabelVoegToe(KpModel_Steunpunten(m), &s);
    }
    VeldLast& Last(int type, double q, double a, double lengte) {
        VrDynArray* l = KpVeldlastLijst(*GetBalk(m, 0), 0);
        VeldLast v{};
        v.Type = static_cast<int16_t>(type);
        v.LoadStart = v.LoadEnd = static_cast<float>(q);
        v.Distance = static_cast<float>(a);
        v.Length = static_cast<float>(lengte);
        v.BeamNr = 1;
        v.LoadIndex = l->count;
        KpTabelVoegToe(l, &v);
        return *l->At<VeldLast>(l->count - 1);
    }
    void Combinatie(std::initializer_list<std::pair<int, double>> termen, int slot = 0) {
        LoadCombination& c = *m.g_pCombinaties->At<LoadCombination>(slot);
        std::memset(&c, 0, sizeof c);
        c.Type = 1;
        int k = 0;
        for (auto [g, f] : termen) {
            c.Sets[k].LoadCaseID = static_cast<int16_t>(g);
            c.Sets[k].IntensityType = 1;
            c.Sets[k].Factor = f;
            ++k;
        }
        c.NumberOfSets = static_cast<int16_t>(k);
    }
    // The numbers of the collected messages, in order.
    std::vector<int> Nummers() const {
        std::vector<int> n;
        for (const MeldingenLijstItem& it : GetInvKontrMeldingen().items) n.push_back(it.number);
        return n;
    }
    std::string TekstVan(int nummer) const {
        for (const MeldingenLijstItem& it : GetInvKontrMeldingen().items)
            if (it.number == nummer) return it.text;
        return {};
    }
};

TEST_F(InvoerKontroleTest, AValidModelPassesWithoutMessages) {
    EXPECT_TRUE(InvoerKontrole(nullptr, m));
    EXPECT_TRUE(Nummers().empty()) << TekstVan(Nummers().empty() ? 0 : Nummers()[0]);
    EXPECT_STREQ(m.rekenMelding, "");
}

// Section values that only the binary file and the profile library carry are in range too: a rebate of -1e256 m
// (four random bytes in a file whose check record matched them) once made the concrete design say "not
// rectangular" of a plain 300 x 600 section without a word from the input check. The beam is 6 m long, so sizes
// lie within 0 to 6 m and second moments within 6^4 = 1296 m4.
TEST_F(InvoerKontroleTest, SectionFieldsOfTheBinaryFileAreInRange) {
    const struct {
        int offset;
        double waarde;
        const char* tekst;
    } gevallen[] = {
        {98, -1e256, "Profiel 1: GapHeightLowerLeft = -1e+256 m ligt buiten het bereik van 0 m tot en met 6 m."},
        {122, 7.0, "Profiel 1: GapWidthUpperRight = 7 m ligt buiten het bereik van 0 m tot en met 6 m."},
        {66, 1e30, "Profiel 1: InertiaZ = 1e+30 m4 is groter dan 1296 m4."},
        {82, HUGE_VAL, "Profiel 1: ShearDeformationZ = inf is geen eindig getal."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        GetInvKontrMeldingen().items.clear();
        uint8_t* s = m.proj.doorsneden[0].img.data();
        const double oud = KpImgF64(s, g.offset);
        KpImgZetF64(s, g.offset, g.waarde);
        EXPECT_FALSE(InvoerKontrole(nullptr, m));
        EXPECT_NE(TekstVan(1000).find(g.tekst), std::string::npos) << TekstVan(1000);
        KpImgZetF64(s, g.offset, oud);
    }
    GetInvKontrMeldingen().items.clear();
    // A rebate within the section passes.
    KpImgZetF64(m.proj.doorsneden[0].img.data(), 98, 0.05);
    EXPECT_TRUE(InvoerKontrole(nullptr, m)) << TekstVan(1000);
}

TEST_F(InvoerKontroleTest, MissingMaterialsAndSectionsAreListedOnceEach) {
    m.g_pMaterialen->count = 0;
    m.proj.doorsneden.clear();
    EXPECT_FALSE(InvoerKontrole(nullptr, m));
    const std::vector<int> n = Nummers();
    EXPECT_EQ(std::count(n.begin(), n.end(), 6), 1);
    EXPECT_EQ(std::count(n.begin(), n.end(), 7), 1);
    EXPECT_EQ(TekstVan(6), "Er zijn geen materialen.");
    EXPECT_EQ(TekstVan(7), "Er zijn geen profielen.");
    // The failed check leaves its caption as the calculation message and shows the list in one box.
    EXPECT_STREQ(m.rekenMelding, "INVOER FOUTEN");
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "INVOER FOUTEN");
}

TEST_F(InvoerKontroleTest, SupportsCloserThanTheFloorOfTheMinimumDistanceGive22WithTheFloor) {
    Steunpunt(3.0);
    Steunpunt(3.14);
    // The numbers of the message keep their point under a locale with a decimal comma.
    const std::string oud = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "nl_NL.UTF-8");
    const bool ok = InvoerKontrole(nullptr, m);
    std::setlocale(LC_NUMERIC, oud.c_str());
    EXPECT_FALSE(ok);
    EXPECT_EQ(TekstVan(22), "Steunpunt:3 en 4 staan te dicht (0.140 < 0.150) op elkaar.");
}

TEST_F(InvoerKontroleTest, SupportsFarEnoughApartPass) {
    Steunpunt(3.0);
    Steunpunt(3.16);
    EXPECT_TRUE(InvoerKontrole(nullptr, m));
}

// Span loads beyond the beam end: within 0.001 m cut back, beyond refused.
struct EindGeval {
    int type;
    double a, lengte;
    int melding;         // 0: accepted
    double distanceNa;   // Distance after the check (accepted cases)
    double lengteNa;
};
class VeldlastEindTest : public InvoerKontroleTest, public ::testing::WithParamInterface<EindGeval> {};

TEST_P(VeldlastEindTest, CutBackOrRefused) {
    const EindGeval g = GetParam();
    Last(g.type, 5.0, g.a, g.lengte);
    const bool ok = InvoerKontrole(nullptr, m);
    EXPECT_EQ(ok, g.melding == 0);
    if (g.melding) {
        const std::vector<int> n = Nummers();
        EXPECT_EQ(std::count(n.begin(), n.end(), g.melding), 1);
    } else {
        const VeldLast& l = *KpVeldlastLijst(*GetBalk(m, 0), 0)->At<VeldLast>(1);
        EXPECT_NEAR(l.Distance, g.distanceNa, 1e-6);
        EXPECT_NEAR(l.Length, g.lengteNa, 1e-6);
        EXPECT_LE(l.PositionStart, 6.0f);
    }
}
INSTANTIATE_TEST_SUITE_P(Eind, VeldlastEindTest,
                         ::testing::Values(EindGeval{8, 6.0005, 0, 0, 6.0, 0}, EindGeval{8, 6.002, 0, 28, 0, 0},
                                           EindGeval{1, 6.0005, 0.5, 29, 0, 0},
                                           EindGeval{1, 5.0, 1.0005, 0, 5.0, 1.0},
                                           EindGeval{1, 5.0, 1.002, 29, 0, 0}, EindGeval{1, -0.5, 1.0, 26, 0, 0}));

TEST_F(InvoerKontroleTest, ALoadCaseRepeatedInACombinationGives68Once) {
    Combinatie({{1, 1.2}, {1, 0.0}, {1, 1.5}, {1, 0.9}});
    EXPECT_FALSE(InvoerKontrole(nullptr, m));
    const std::vector<int> n = Nummers();
    EXPECT_EQ(std::count(n.begin(), n.end(), 68), 1);
    EXPECT_EQ(TekstVan(68), "In belastingcombinatie 1 mag belastinggeval 1 niet vaker dan 1 keer voorkomen.");
}

TEST_F(InvoerKontroleTest, OnlyTheFirstTenTermsAreChecked) {
    Combinatie({{1, 1.2}});
    KpRecord<LoadCombination>(m.g_pCombinaties, 0)->Sets[10] = {1, 1, 1.5};  // an 11th term repeating case 1
    KpRecord<LoadCombination>(m.g_pCombinaties, 0)->Sets[11] = {7, 1, 1.5};  // and a case that does not exist
    EXPECT_TRUE(InvoerKontrole(nullptr, m));
}

TEST_F(InvoerKontroleTest, CombinationAndLoadCaseFieldsOutOfRange) {
    Combinatie({{2, 1.0}, {1, 0.0}});
    KpRecord<LoadCombination>(m.g_pCombinaties, 0)->Type = 11;
    m.g_pBelGevallen->At<LoadCase>(0)->LoadUnloadType = 3;
    EXPECT_FALSE(InvoerKontrole(nullptr, m));
    const std::vector<int> n = Nummers();
    for (int nr : {30, 31, 32, 152}) EXPECT_EQ(std::count(n.begin(), n.end(), nr), 1) << nr;
    EXPECT_EQ(TekstVan(152), "[m152] Belastinggeval : 1 fout in LoadUnloadType 3");
}

TEST_F(InvoerKontroleTest, ReferencesAndConnectionCodes) {
    KpZetTekst(GetBalk(m, 0)->rec.PositionEnd, "A B");  // two parallel grid lines
    KpZetTekst(GetBalk(m, 0)->rec.ConnectionCodeEnd, "NXQ");
    EXPECT_FALSE(InvoerKontrole(nullptr, m));
    EXPECT_EQ(TekstVan(147), "[m147] Balk 1 referentie: A B bestaat niet.");
    EXPECT_EQ(TekstVan(35), "Balk:1 referentie:A B bestaat niet.");
    EXPECT_EQ(TekstVan(148), "[m148] Balk 1 aansluitcode NXQ is niet toegestaan.");
}

// The program's own input writes W codes ("WDM"); the check takes them as it takes the N codes.
TEST_F(InvoerKontroleTest, CodesOfTheProgramsOwnInputPass) {
    for (const char* code : {"WDM", "WD-", "WDV:1000", "   "}) {
        KpZetTekst(GetBalk(m, 0)->rec.ConnectionCodeStart, code);
        KpZetTekst(GetBalk(m, 0)->rec.ConnectionCodeEnd, code);
        InvoerKontrole(nullptr, m);
        const std::vector<int> n = Nummers();
        EXPECT_EQ(std::count(n.begin(), n.end(), 148), 0) << code;
    }
}

TEST_F(InvoerKontroleTest, SectorSumWithinOnePerMilleIsAccepted) {
    Balk& b = *GetBalk(m, 0);
    for (float f : {0.999f, 1.001f, 0.99f}) {
        b.sectoren->count = 0;
        Sector s{};
        s.Length = f == 0.999f ? 5.994f : f == 1.001f ? 6.006f : 5.94f;
        s.SectionStartID = 1;
        KpTabelVoegToe(b.sectoren, &s);
        GetInvKontrMeldingen().items.clear();
        EXPECT_EQ(InvoerKontrole(nullptr, m), f != 0.99f) << f;
    }
    EXPECT_EQ(Nummers(), std::vector<int>{44});
}

TEST_F(InvoerKontroleTest, TorsionLoadsThatTheSupportsCannotTakeGive67) {
    // A beam along x on supports without restraint about x and without eccentricity.
    m.g_pSteunpuntTypen->At<SteunpuntType>(0)->Xrotation.Type = 0;
    Last(2, 1.0, 0.0, 6.0);
    EXPECT_FALSE(InvoerKontrole(nullptr, m));
    EXPECT_EQ(TekstVan(67), "Balk:1 B.G:1 Last:2 Deze ligger kan de wringbelasting niet afdragen op de steunpunten.");
}

TEST_F(InvoerKontroleTest, WithoutKeepingTheListIsEmptiedAfterItWasShown) {
    KPLIB_SetKeepStatus_InvKontrMeldingen(0);
    m.g_pMaterialen->count = 0;
    EXPECT_FALSE(InvoerKontrole(nullptr, m));
    EXPECT_TRUE(GetInvKontrMeldingen().items.empty());
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("Er zijn geen materialen."), std::string::npos);
}

TEST_F(InvoerKontroleTest, TheDrawingCheck) {
    EXPECT_TRUE(TekeningKontrole(nullptr, m));
    Balk& b = *GetBalk(m, 0);
    Sector s{};
    s.Length = 6.0f;
    s.SectionStartID = 0;  // passes here, unlike the input check
    KpTabelVoegToe(b.sectoren, &s);
    EXPECT_TRUE(TekeningKontrole(nullptr, m));
    b.sectoren->At<Sector>(0)->SectionStartID = 2;
    Steunpunt(3.0);
    Steunpunt(3.05);
    EXPECT_FALSE(TekeningKontrole(nullptr, m));
    EXPECT_EQ(Nummers(), (std::vector<int>{22, 34}));
}

TEST_F(InvoerKontroleTest, CommandPrerequisites) {
    EXPECT_TRUE(InvoerKontroleVoorCommando(nullptr, m, 20517));
    EXPECT_TRUE(InvoerKontroleVoorCommando(nullptr, m, 12345));
    m.g_pSteunpuntTypen->count = 0;
    EXPECT_FALSE(InvoerKontroleVoorCommando(nullptr, m, 20517));
    EXPECT_EQ(Nummers(), std::vector<int>{9});
}

}  // namespace

namespace {

TEST_F(InvoerKontroleTest, OverlappingBeamsAndTwoPermanentCombinationsAreWarningsOnly) {
    // A second beam on the same axis, offset 0.05 m sideways, over the same 6 m.
    const int j = KpModel_VoegBalkToe(m);
    BalkRecord& r = GetBalk(m, j)->rec;
    r = GetBalk(m, 0)->rec;
    r.EccentricityY = 0.05f;
    KpBalkCoordinatenBepalen(m, j);
    BepaalVeldenVanBalk(m, j, 0);
    Combinatie({{1, 1.0}}, 0);
    Combinatie({{1, 1.0}}, 1);
    m.g_pCombinaties->count = 2;
    for (int c = 0; c < 2; ++c) KpRecord<LoadCombination>(m.g_pCombinaties, c)->Type = 7;
    VrMeldingenClear();
    EXPECT_TRUE(InvoerKontrole(nullptr, m)) << (Nummers().empty() ? std::string() : TekstVan(Nummers()[0]));
    std::vector<std::string> regels;
    for (int i = 0; i < VrMeldingenAantal(); ++i) regels.push_back(VrMeldingRegel(i));
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_NE(regels[0].find("[m163]"), std::string::npos) << regels[0];
    EXPECT_NE(regels[1].find("Balk 1 en Balk 2 overlappen elkaar 0.128m."), std::string::npos) << regels[1];
    // Not in the automatic self-test.
    VrMeldingenClear();
    KPLIB_SetVexoTestAuto(1);
    EXPECT_TRUE(InvoerKontrole(nullptr, m));
    KPLIB_SetVexoTestAuto(0);
    EXPECT_EQ(VrMeldingenAantal(), 0);
}

}  // namespace

// Every message number the input check can give has its text in the resource library: not empty, not the
// number that stands in a line no check uses, and with no more conversions than the check passes values.  The
// numbers and their values are read from the check's own source, so a new message is walked too.
namespace {

// The printf conversions of a text ("%%" is none).
int Conversies(const std::string& f) {
    int n = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (i + 1 < f.size() && f[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < f.size() && std::strchr("-+ #0123456789.hlLzjt", f[j])) ++j;
        if (j < f.size() && std::strchr("diouxXeEfFgGaAcsp", f[j])) ++n;
        i = j;
    }
    return n;
}

struct Aanroep {
    int nummer;
    int waarden;  // values after the number; -1 unknown
    std::string bron;
};

// Calls `naam(<number>, ...)` in `bron` with the number of values behind the number (commas at depth 0).
void ZoekAanroepen(const std::string& bron, const std::string& naam, bool nummerNaEersteArgument,
                   std::vector<Aanroep>& uit) {
    for (std::size_t p = bron.find(naam + "("); p != std::string::npos; p = bron.find(naam + "(", p + 1)) {
        if (p > 0 && (std::isalnum(static_cast<unsigned char>(bron[p - 1])) || bron[p - 1] == '_')) continue;
        std::size_t i = p + naam.size() + 1;
        if (nummerNaEersteArgument) {
            i = bron.find(',', i);
            if (i == std::string::npos) break;
            ++i;
        }
        while (i < bron.size() && bron[i] == ' ') ++i;
        if (i >= bron.size() || !std::isdigit(static_cast<unsigned char>(bron[i]))) continue;  // the definition
        const int nummer = std::atoi(bron.c_str() + i);
        int diepte = 0, komma = 0;
        for (; i < bron.size(); ++i) {
            const char c = bron[i];
            if (c == '(') ++diepte;
            if (c == ')' && diepte-- == 0) break;
            if (c == ',' && diepte == 0) ++komma;
        }
        const std::size_t regelBegin = bron.rfind('\n', p) + 1;
        uit.push_back({nummer, komma, bron.substr(regelBegin, bron.find('\n', p) - regelBegin)});
    }
}

// A source file of the model folder (the folder above this test's data folder; not __FILE__, which a
// compiler cache may give relative to the build folder).
std::string LeesBron(const std::string& naam) {
    std::ifstream in(std::filesystem::path(KP_TEST_DATA_DIR).parent_path().parent_path() / naam);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(InvoerKontroleTest, EveryMessageOfTheCheckHasItsText) {
    const std::string kontrole = LeesBron("KpInvoerKontrole.cpp"), sectoren = LeesBron("KpInvoerSectoren.cpp");
    ASSERT_FALSE(kontrole.empty());
    ASSERT_FALSE(sectoren.empty());
    std::vector<Aanroep> aanroepen;
    ZoekAanroepen(kontrole, "Fout", false, aanroepen);
    ZoekAanroepen(kontrole, "fout", false, aanroepen);
    ZoekAanroepen(sectoren, "ToonInvKontrMelding", true, aanroepen);
    ASSERT_GT(aanroepen.size(), 50u) << "the check's calls were not found";
    for (const Aanroep& a : aanroepen) {
        SCOPED_TRACE(a.bron);
        const char* tabel = a.nummer < 130 ? "INV_KONTR" : "KPDGR_MELDINGEN";
        const std::string tekst = KPLIB_GetResTekst(KPLIB_GetTxtLib(), tabel, a.nummer);
        EXPECT_FALSE(tekst.empty()) << tabel << " " << a.nummer;
        EXPECT_NE(tekst, std::to_string(a.nummer)) << tabel << " " << a.nummer << " holds only its number";
        // A value more than the text shows is harmless; a conversion without its value reads garbage.
        EXPECT_LE(Conversies(tekst), a.waarden) << tabel << " " << a.nummer << ": \"" << tekst << "\"";
    }
    // The overlapping beams (a warning with a text of its own) and the two permanent combinations.
    EXPECT_EQ(Conversies(KPLIB_GetResTekst(KPLIB_GetTxtLib(), "INV_KONTR", 74)), 3);
    EXPECT_FALSE(KPLIB_GetResTekst(KPLIB_GetTxtLib(), "KPDGR_MELDINGEN", 163).empty());
}
