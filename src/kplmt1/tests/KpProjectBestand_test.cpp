// Tests of the binary project file: golden bytes, round trips, refusals, count checks and the upgrades of older files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KpBalkHulp.h"
#include "KpBetonAlgGeg.h"
#include "KpModelGewijzigd.h"
#include "KpOudBestand.h"
#include "KpProjectBestand.h"
#include "kpio_atomic.h"
#include "KpProjectTestData.h"
#include "KpRelease.h"
#include "KpTestModel.h"
#include "KpXmlGroepen.h"
#include "KpXmlProject.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"

namespace {

std::vector<uint8_t> Tekst(const std::string& s) { return {s.begin(), s.end()}; }

class ProjectBestand : public ::testing::Test {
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
    }
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> r;
        for (const auto& e : kplib::MessageBoxLog()) {
            std::string t = e.request.text;
            while (!t.empty() && t.back() == '\n') t.pop_back();
            r.push_back(e.request.caption + "|" + t);
        }
        return r;
    }
    static KpModule lib_;
};
KpModule ProjectBestand::lib_ = nullptr;

// ------------------------------------------------------------------ golden bytes

TEST_F(ProjectBestand, AnEmptyProjectHasTheGoldenFrameOrder) {
    KpModel m;
    const std::vector<uint8_t> d = SchrijfProjectBytes(m);
    ASSERT_GT(d.size(), 40u);
    const std::vector<uint8_t> kop = {0x00, 0x0B, 0x00, 'V', 'R', '-', 'L', 'M', 'T', '-', 'W', 'I', 'N', '3'};
    EXPECT_TRUE(std::equal(kop.begin(), kop.end(), d.begin()));
    // 01 with "BIN_V6.80.2 " and the system text.
    const std::string type = "BIN_" + ProjectVersieTekst(6, 80, 2);
    ASSERT_EQ(d[14], 0x01);
    EXPECT_EQ(d[15] | (d[16] << 8), static_cast<int>(type.size()));
    EXPECT_EQ(std::string(d.begin() + 17, d.begin() + 17 + 12), "BIN_V6.80.2 ");
    const std::size_t p = 17 + type.size();
    const std::vector<uint8_t> versie = {0x02, 0x04, 0x00, 0xE7, 0xFB, 0x51, 0x40, 0x11};
    EXPECT_TRUE(std::equal(versie.begin(), versie.end(), d.begin() + static_cast<std::ptrdiff_t>(p)));
    // The end record, then the check record of the bytes before it.
    const std::vector<uint8_t> eind = {0xFF, 0x01, 0x00, 0x20, kIdfControle, kControleLengte, 0x00, 'C', 'R', 'C', '1'};
    EXPECT_TRUE(std::equal(eind.begin(), eind.end(), d.end() - 4 - 3 - kControleLengte));
    EXPECT_EQ(KpControleerBestand(d, d.size() - 3 - kControleLengte), kControleGoed);
}

// Walks the frames of a current file. The support type is the one record
// whose length field (160) is not what it stores (154 bytes).
std::vector<int> FrameIds(const std::vector<uint8_t>& d) {
    std::vector<int> ids;
    std::size_t p = 0;
    while (p + 3 <= d.size()) {
        ids.push_back(d[p]);
        p += 3 + (d[p] == 113 ? 154 : (d[p + 1] | (d[p + 2] << 8)));
    }
    return ids;
}

// The offset of the first differing byte, for messages.
std::size_t EersteVerschil(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

TEST_F(ProjectBestand, ReinforcedSectionFramesOnlyWithConcreteBitsOrReinforcedSections) {
    KpModel m;
    BouwTestModel(m);
    for (int16_t type : {0, 2, 4, 16}) {
        m.g_AlgGeg.CalculationType = type;
        const std::vector<int> ids = FrameIds(SchrijfProjectBytes(m));
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 16), 0) << type;
    }
    for (int16_t type : {1, 32, 128}) {
        m.g_AlgGeg.CalculationType = type;
        const std::vector<int> ids = FrameIds(SchrijfProjectBytes(m));
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 16), 2) << type;  // settings and the count 0
    }
    m.g_AlgGeg.CalculationType = 0;
    m.proj.wapDoorsneden.resize(1);
    const std::vector<int> ids = FrameIds(SchrijfProjectBytes(m));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 16), 2 + 4 + 3);
}

// ------------------------------------------------------------------ round trips

TEST_F(ProjectBestand, EveryRecordKindRoundTripsByteForByte) {
    KpModel m;
    BouwTestModel(m);
    VulProjectTestData(m);
    const std::vector<uint8_t> eerste = SchrijfProjectBytes(m);
    ASSERT_FALSE(eerste.empty());
    KpLeesUitslag u;
    ASSERT_EQ(LeesProjectBytes(eerste, "proef.lmw", kLeesUndo, true, &u), 1) << u.melding << " " << u.laatsteId;
    EXPECT_TRUE(g_Model.proj == m.proj);
    const std::vector<uint8_t> tweede = SchrijfProjectBytes(g_Model);
    EXPECT_EQ(tweede.size(), eerste.size());
    EXPECT_EQ(EersteVerschil(tweede, eerste), eerste.size());
    EXPECT_TRUE(Meldingen().empty());
    // Every record kind of the writer is in the file.
    const std::vector<int> ids = FrameIds(eerste);
    for (int id : {0, 1, 2, 17, 20, 14, 61, 62, 63, 64, 65, 66, 67, 68, 69, 95, 70, 126, 125, 111, 30, 31, 34, 113,
                   114, 112, 122, 21, 23, 24, 25, 119, 120, 135, 136, 254, 32, 33, 16, 149, 253, 115, 118, 116, 117,
                   127, 123, 124, 29, 255})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

// The reader works the stored section values out anew: a value more than 0.1 % off is replaced, and the
// engineer who opened the file is told which profile; a read of an undo image replaces it silently.
TEST_F(ProjectBestand, StoredSectionValuesOffByMoreThanATenthOfAPercentAreWorkedOutAnew) {
    const struct {
        int modus;
        double factor;
        bool vervangen, gemeld;
    } gevallen[] = {{kLeesOpenen, 1.0005, false, false}, {kLeesOpenen, 1.002, true, true}, {kLeesUndo, 1.002, true, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.factor);
        KpModel m;
        BouwTestModel(m);
        VulProjectTestData(m);
        const double a = KpImgF64(m.proj.doorsneden[0].img.data(), 42);  // Area
        ASSERT_NEAR(a, 0.15, 1e-7);  // worked out in single precision
        KpImgZetF64(m.proj.doorsneden[0].img.data(), 42, a * g.factor);
        kplib::ClearMessageBoxLog();
        KpLeesUitslag u;
        ASSERT_EQ(LeesProjectBytes(SchrijfProjectBytes(m), "proef.lmw", g.modus, true, &u), 1) << u.melding;
        EXPECT_DOUBLE_EQ(KpImgF64(g_Model.proj.doorsneden[0].img.data(), 42), g.vervangen ? a : a * g.factor);
        const std::vector<std::string> meld = Meldingen();
        if (g.gemeld) {
            ASSERT_EQ(meld.size(), 1u);
            EXPECT_NE(meld[0].find("In profiel 1 waren de doorsnedegrootheden verkeerd bepaald!"), std::string::npos)
                << meld[0];
        } else {
            EXPECT_TRUE(meld.empty()) << meld[0];
        }
    }
}

// The projects this program ships (the sample and the replay set) carry the values the reader works out.
TEST_F(ProjectBestand, TheShippedProjectsOpenWithoutCorrectedSectionValues) {
#ifdef KPPRF_STORE_DIR
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();  // as the program opens it
#endif
    const std::filesystem::path bron = std::filesystem::path(KPLMT_VOORBEELD_XML).parent_path().parent_path()
                                           .parent_path().parent_path();
    std::vector<std::filesystem::path> projecten;
    for (const auto& e : std::filesystem::recursive_directory_iterator(bron / "tests/replay/tests"))
        if (e.path().extension() == ".lmw" && e.path().stem() != "kapot") projecten.push_back(e.path());
    ASSERT_GE(projecten.size(), 4u);
    for (const auto& p : projecten) {
        kplib::ClearMessageBoxLog();
        EXPECT_EQ(LeesProject(nullptr, p.string(), kLeesOpenen, true), 1) << p;
        EXPECT_TRUE(Meldingen().empty()) << p << ": " << Meldingen()[0];
    }
    kplib::ClearMessageBoxLog();
    std::vector<VrArchiveMelding> m;
    ASSERT_TRUE(LaadProjectXml(KPLMT_VOORBEELD_XML, &m, false));
    EXPECT_TRUE(Meldingen().empty()) << Meldingen()[0];
}

TEST_F(ProjectBestand, LoadRecordsRoundTripAndEveryBeamHasAMarkerPerLoadCase) {
    KpModel m;
    BouwTestModel(m);
    VulProjectTestData(m);
    const std::vector<uint8_t> d = SchrijfProjectBytes(m);
    const std::vector<int> ids = FrameIds(d);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 35), 2 + 2 * 2);  // two load cases, two beams
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 27), 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 36), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 71), 1);
    // The second beam has no span loads: "@NB@" under 35 for each load case all the same.
    const std::vector<uint8_t> marker = {35, 4, 0, '@', 'N', 'B', '@'};
    std::size_t n = 0;
    for (auto it = d.begin(); (it = std::search(it, d.end(), marker.begin(), marker.end())) != d.end(); ++it) ++n;
    EXPECT_EQ(n, 4u);
    ASSERT_EQ(LeesProjectBytes(d, "l.lmw", kLeesUndo, false), 1);
    EXPECT_EQ(g_Model.g_pBelGevallen->count, 2);
    EXPECT_EQ(KpTekst(g_Model.g_pBelGevallen->At<LoadCase>(0)->Description), "Eigen gewicht");
    const LoadCombination& c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
    EXPECT_EQ(c.NumberOfSets, 13);
    EXPECT_EQ(c.Sets[12].LoadCaseID, 2);
    EXPECT_FLOAT_EQ(g_Model.g_BelGenAlgGeg.LoadWidth, 5.4f);
    const VrDynArray* vl = KpVeldlastLijst(*GetBalk(g_Model, 0), 1);
    ASSERT_NE(vl, nullptr);
    ASSERT_EQ(vl->count, 2);
    EXPECT_EQ(vl->At<VeldLast>(1)->LoadIndex, 1);
    EXPECT_EQ(KpTekst(vl->At<VeldLast>(1)->Reference), "L1E");
    EXPECT_EQ(SchrijfProjectBytes(g_Model), d);
}

TEST_F(ProjectBestand, OldLoadCasesAndCombinationsAreBroughtUpToDate) {
    // A 2.30 file: load cases in the 96-byte layout, a combination in the 106-byte layout.
    auto belgeval = [](const char* oms, int type, int genType) {
        Bytes b;
        b.txt(oms, 36).i16(type).f32(1.0f).f32(type == 0 ? -1.0f : 0.0f).i16(genType);
        b.f64(0.4).f64(0.5).f64(0.3).i32(1).i32(0).i32(0).i16(13).i16(0).i32(0).i32(1);
        return b.b;
    };
    Bytes comb;
    comb.txt("BGT", 36).i16(5).i16(2);
    comb.i16(1).f32(1.35f).i16(2).f32(1.5f);
    for (int k = 2; k < 10; ++k) comb.i16(0).f32(0.0f);
    comb.i16(5).i32(0);
    ASSERT_EQ(comb.b.size(), 106u);
    OudBestand f;
    f.Kop(2.30f).Frame(26, belgeval("ERECTION", 0, 5)).Frame(26, belgeval("Wind", 3, 5)).Frame(28, comb.b).Einde();
    KpLeesUitslag u;
    ASSERT_EQ(LeesProjectBytes(f.b.b, "o.lmw", kLeesUndo, false, &u), 1) << u.melding;
    const LoadCase& e = *g_Model.g_pBelGevallen->At<LoadCase>(0);
    EXPECT_EQ(KpTekst(e.Description), "ERECTION");
    EXPECT_EQ(e.GeneratedType, 15);
    EXPECT_EQ(e.LoadUnloadType, 4);  // self weight: permanent (Standard not 1)
    const LoadCase& w = *g_Model.g_pBelGevallen->At<LoadCase>(1);
    EXPECT_EQ(w.GeneratedType, 5);
    EXPECT_EQ(w.LoadUnloadType, 0);
    const LoadCombination& c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
    EXPECT_EQ(c.Type, 5);
    EXPECT_EQ(c.NumberOfSets, 2);
    EXPECT_EQ(c.Sets[1].LoadCaseID, 2);
    EXPECT_DOUBLE_EQ(c.Sets[1].Factor, 1.5);
    // Widened to 8-byte terms with intensity type 2; the repair after loading gives the term of the load case
    // that became permanent intensity type 1.
    EXPECT_EQ(c.Sets[0].IntensityType, 1);
    EXPECT_EQ(c.GeneratedType, 15);
    EXPECT_EQ(c.DesignCase, 1);
    EXPECT_EQ(c.CombinationTypeFormula, 3);
}

TEST_F(ProjectBestand, WritingLeavesTheModelUnchanged) {
    KpModel m;
    BouwTestModel(m);
    VulProjectTestData(m);
    KpImgZetI32(m.proj.doorsneden[0].img.data(), 390, 12345);  // a stale part-list reference
    std::memset(m.proj.doorsneden[0].img.data() + kDoorsnedeOmschr24, 'x', 24);
    const KpProjectData voor = m.proj;
    const std::vector<uint8_t> d = SchrijfProjectBytes(m);
    EXPECT_TRUE(m.proj == voor);
    // The written record has the refreshed short description and no reference.
    std::size_t p = 0;
    while (p + 3 <= d.size() && d[p] != 31) p += 3 + (d[p + 1] | (d[p + 2] << 8));
    ASSERT_LT(p + 3 + kDoorsnedeLengte, d.size());
    const uint8_t* img = d.data() + p + 3;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(img + 2)), "B*H 300*500");
    EXPECT_EQ(KpImgI32(img, 390), 0);
}

TEST_F(ProjectBestand, SavingIsAtomicAndKeepsTheOldFileOnFailure) {
    const std::string pad = KpTestPad("atomisch.lmw");
    BouwTestModel(g_Model);
    KpZetTekst(g_Model.g_AlgGeg.File, pad);
    ASSERT_EQ(SchrijfProject(nullptr, pad, kSchrijfProject), 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), pad);
    EXPECT_FALSE(IsProjectGewijzigd());
    std::ifstream f(pad, std::ios::binary);
    const std::vector<uint8_t> oud((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(oud, SchrijfProjectBytes(g_Model));
    // A second save with the backup switch keeps the previous file as ".bak".
    KpZetBakBijOpslaan(true);
    KpZetTekst(g_Model.g_AlgGeg.Description, "tweede");
    ASSERT_EQ(SchrijfProject(nullptr, pad, kSchrijfProject), 1);
    KpZetBakBijOpslaan(false);
    std::ifstream bak(std::filesystem::path(pad).replace_extension("bak"), std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>((std::istreambuf_iterator<char>(bak)), std::istreambuf_iterator<char>()), oud);
    // A folder that cannot be written: the message, no file, no temporary left.
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(SchrijfProject(nullptr, KpTestPad("bestaat-niet") + "/x/p.lmw", kSchrijfProject), 0);
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_NE(Meldingen()[0].find("niet aanmaken"), std::string::npos);
    // A target that is no file (here a folder of that name) is refused before anything is written:
    // "BEST_CREATE_ERR" and the target stays.
    const std::string map = KpTestPad("ismap.lmw");
    std::filesystem::create_directories(map);
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(SchrijfProject(nullptr, map, kSchrijfProject), 0);
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_NE(Meldingen()[0].find("niet aanmaken"), std::string::npos);
    // A write that fails midway (a full disk): "BEST_WRITE_ERR" and the old file byte for byte.
    VR_SetAtomicWriteFailureHook([](std::size_t geschreven) { return geschreven > 0; });
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(SchrijfProject(nullptr, pad, kSchrijfProject), 0);
    VR_SetAtomicWriteFailureHook(nullptr);
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_NE(Meldingen()[0].find("NIET correct opgeslagen"), std::string::npos);
    std::ifstream na(pad, std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>((std::istreambuf_iterator<char>(na)), std::istreambuf_iterator<char>()),
              SchrijfProjectBytes(g_Model));
    EXPECT_TRUE(std::filesystem::is_directory(map));
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(pad).parent_path()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

// ------------------------------------------------------------------ refusals

TEST_F(ProjectBestand, AFileWithoutEndRecordIsCorruptAndNamesTheLastRecord) {
    KpModel m;
    BouwTestModel(m);
    std::vector<uint8_t> d = SchrijfProjectBytes(m);
    d.resize(d.size() - 3 - kControleLengte - 4);  // no end record (and no check record after it)
    KpLeesUitslag u;
    EXPECT_EQ(LeesProjectBytes(d, "kapot.lmw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_CORRUPT");
    EXPECT_EQ(u.laatsteId, 253);
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_EQ(Meldingen()[0],
              "Fout tijdens lezen|Bestand 'kapot.lmw' is niet goed gevuld!\nLaatst actieve recordtype ID = IDF_EXTRA (253).");
}

TEST_F(ProjectBestand, NewerFileFailingReportsTooNewOlderFileTooOld) {
    OudBestand nieuw;
    nieuw.Kop(3.30f).Frame(200, Tekst("onbekend")).Frame(125, {1, 2});  // ends inside the frame
    KpLeesUitslag u;
    EXPECT_EQ(LeesProjectBytes(nieuw.b.b, "n.lmw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_TE_NIEUW");
    OudBestand nieuwHeel;
    nieuwHeel.Kop(3.30f).Frame(200, Tekst("onbekend")).Einde();
    EXPECT_EQ(LeesProjectBytes(nieuwHeel.b.b, "n.lmw", kLeesOpenen, true, &u), 1) << u.melding;
    OudBestand oud;
    oud.Kop(1.0098f).Einde();
    kplib::ClearMessageBoxLog();
    EXPECT_EQ(LeesProjectBytes(oud.b.b, "o.lmw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_TE_OUD");
    EXPECT_EQ(Meldingen(), std::vector<std::string>{"Fout|Sorry, deze oude versie is niet meer in te lezen!"});
}

TEST_F(ProjectBestand, HollowCoreSlabCalculationIsRefusedAndModeOneIsSilent) {
    OudBestand f;
    f.Kop(1.20f).Frame(11, {8, 0}).Einde();
    KpLeesUitslag u;
    EXPECT_EQ(LeesProjectBytes(f.b.b, "k.lmw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_TGB_V6_KPV_OBSOLETE");
    EXPECT_EQ(Meldingen().size(), 1u);
    // Mode 1 shows neither refusals nor the damaged-file message.
    kplib::ClearMessageBoxLog();
    OudBestand geenLmw;
    geenLmw.Frame(0, Tekst("ANDERS")).Einde();
    EXPECT_EQ(LeesProjectBytes(geenLmw.b.b, "x", kLeesHerstel, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_NIET_LMW");
    OudBestand oud;
    oud.Kop(1.0f).Einde();
    EXPECT_EQ(LeesProjectBytes(oud.b.b, "x", kLeesHerstel, true, &u), 0);
    std::vector<uint8_t> kapot = SchrijfProjectBytes(g_Model);
    kapot.pop_back();
    EXPECT_EQ(LeesProjectBytes(kapot, "x", kLeesHerstel, true, &u), 0);
    EXPECT_TRUE(Meldingen().empty());
    // An unsupported calculation type in the general data.
    KpModel m;
    m.g_AlgGeg.CalculationType = 64;
    EXPECT_EQ(LeesProjectBytes(SchrijfProjectBytes(m), "t.lmw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_FOUT_TYPE");
}

TEST_F(ProjectBestand, DamagedFilesNeverHarmTheOpenProject) {
    KpModel bron;
    BouwTestModel(bron);
    VulProjectTestData(bron);
    const std::vector<uint8_t> heel = SchrijfProjectBytes(bron);
    BouwTestModel(g_Model);
    KpZetTekst(g_Model.g_AlgGeg.Project, "open project");
    const std::vector<uint8_t> open = SchrijfProjectBytes(g_Model);
    // Every truncation, and every byte of the first 600 and of the frames after them flipped.
    for (std::size_t n = 0; n + 1 < heel.size(); n += (n < 2000 ? 1 : 37)) {
        std::vector<uint8_t> d(heel.begin(), heel.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(LeesProjectBytes(d, "t.lmw", kLeesOpenen, false), 0) << n;
    }
    for (std::size_t i = 0; i < heel.size(); i += (i < 600 ? 1 : 53)) {
        std::vector<uint8_t> d = heel;
        d[i] ^= 0xA5;
        LeesProjectBytes(d, "t.lmw", kLeesUndo, false);
        // A flip may still give a readable file; then it is the loaded project.
        if (SchrijfProjectBytes(g_Model) != open) {
            ASSERT_EQ(LeesProjectBytes(open, "o.lmw", kLeesUndo, false), 1);
        }
    }
    EXPECT_EQ(SchrijfProjectBytes(g_Model), open);
}

// ------------------------------------------------------------------ count checks

TEST_F(ProjectBestand, CountsBeyondTheirDestinationAreRefused) {
    BalkRecord r{};
    KpZetTekst(r.ConnectionCodeStart, "WDM");
    KpZetTekst(r.ConnectionCodeEnd, "WDM");
    r.EdgeCode = 1;
    struct Geval {
        const char* naam;
        std::function<void(OudBestand&)> vul;
    };
    const std::vector<Geval> gevallen = {
        {"81 load-case markers of one beam",
         [&](OudBestand& f) {
             f.Balk(r, {6.0f});
             for (int k = 0; k < 81; ++k) f.Frame(35, Tekst("@NB@"));
         }},
        {"a third DXF layer set",
         [&](OudBestand& f) {
             std::vector<uint8_t> z(208, 1);
             f.Frame(123, std::vector<uint8_t>(280, 1)).Frame(124, z).Frame(124, z).Frame(124, z);
         }},
        {"31 bar records of a reinforced section",
         [&](OudBestand& f) {
             Bytes n;
             n.i32(1);
             f.Frame(16, std::vector<uint8_t>(72)).Frame(16, n.b);
             for (int len : {312, 168, 324, 324}) f.Frame(16, std::vector<uint8_t>(static_cast<std::size_t>(len)));
             for (int z = 0; z < 2; ++z) {
                 f.Frame(149, std::vector<uint8_t>(132));
                 for (int k = 0; k < 3; ++k) f.Frame(253, std::vector<uint8_t>(148));
             }
             Bytes c;
             c.i32(31);
             f.Frame(16, c.b);
         }},
        {"a negative number of reinforced sections",
         [&](OudBestand& f) {
             Bytes n;
             n.i32(-1);
             f.Frame(16, std::vector<uint8_t>(72)).Frame(16, n.b);
         }},
        {"twelve output items",
         [&](OudBestand& f) {
             f.Frame(29, std::vector<uint8_t>(594)).Frame(253, std::vector<uint8_t>(226));
             f.Frame(253, std::vector<uint8_t>(150)).Frame(253, {}).Frame(253, {});
             for (int k = 0; k < 3; ++k) f.Frame(253, std::vector<uint8_t>(48));
             f.Frame(253, {12, 0});
         }},
        {"a span load before the first marker", [&](OudBestand& f) { f.Balk(r, {6.0f}).Frame(27, std::vector<uint8_t>(122)); }},
        {"a span before any beam", [&](OudBestand& f) { f.Frame(21, {0, 0, 0x80, 0x3F}); }},
    };
    for (const Geval& g : gevallen) {
        OudBestand f;
        f.Kop(3.281f);
        g.vul(f);
        f.Einde();
        KpLeesUitslag u;
        EXPECT_EQ(LeesProjectBytes(f.b.b, "c.lmw", kLeesUndo, false, &u), 0) << g.naam;
        EXPECT_EQ(u.melding, "BEST_CORRUPT") << g.naam;
        EXPECT_EQ(GetAantalBalken(g_Model), 0) << g.naam;
    }
}

// ------------------------------------------------------------------ record 20

TEST_F(ProjectBestand, ConcreteRecordOfShorterStoredLengthReadsWhatIsStored) {
    BetonAlgGeg volledig;
    BetonInstellingen_Default(volledig);
    KpImgZetF32(volledig.data(), kBetRelativeLimitForDeflectionWmax, 0.005f);
    KpImgZetF32(volledig.data(), kBetAbsoluteLimitForDeflectionWmax, 25.0f);
    KpImgZetI32(volledig.data(), kBetGenerationErectionPhase, 1);
    for (int S : {116, 120, 122}) {
        OudBestand f;
        f.Kop(3.281f);
        std::vector<uint8_t> data(volledig.begin(), volledig.begin() + S);
        f.Frame(20, data).Frame(14, {0, 0, 0x48, 0x42}).Einde();
        KpLeesUitslag u;
        ASSERT_EQ(LeesProjectBytes(f.b.b, "b.lmw", kLeesUndo, false, &u), 1) << S << u.melding;
        const uint8_t* b = g_Model.proj.betonAlgGeg.data();
        EXPECT_FLOAT_EQ(KpImgF32(b, kBetRelativeLimitForDeflectionWmax), S >= 114 ? 0.005f : 0.004f) << S;
        EXPECT_FLOAT_EQ(KpImgF32(b, kBetAbsoluteLimitForDeflectionWmax), S >= 118 ? 25.0f : 20.0f) << S;
        EXPECT_EQ(KpImgI32(b, kBetGenerationErectionPhase), S >= 122 ? 1 : 0) << S;
        EXPECT_FLOAT_EQ(g_Model.g_AlgGeg.TorsionPerc, 50.0f) << S;  // the next record still in step
    }
}

// ------------------------------------------------------------------ upgrades

TEST_F(ProjectBestand, NodesAreRoundedToATenthOfAMillimetre) {
    OudBestand f;
    f.Kop(3.281f);
    Knoop k{1.23456, -2.00004, 0.0};
    f.Record(125, BinairGeschreven([&](CVrArchive& ar) { XmlNodeBinair(ar, k); })).Einde();
    ASSERT_EQ(LeesProjectBytes(f.b.b, "k.lmw", kLeesUndo, false), 1);
    const Knoop* g = KpRecord<Knoop>(g_Model.g_pKnopen, 0);
    EXPECT_DOUBLE_EQ(g->X, std::floor(1.23456 / 0.0001 + 0.5) * 0.0001);
    EXPECT_NEAR(g->X, 1.2346, 1e-12);
    EXPECT_NEAR(g->Y, -2.0, 1e-12);
}

TEST_F(ProjectBestand, OldBeamsGetTheirSectionPosition) {
    struct Rij {
        float versie, lengte, verwacht;
    };
    for (const Rij& rij : {Rij{2.10f, 0.6f, 0.3f}, Rij{2.10f, 2.0f, 0.5f}, Rij{2.30f, 2.0f, 0.7f}}) {
        BalkRecord r{};
        r.Length = rij.lengte;
        r.PositionSection = 0.7f;
        r.DefaultSectionID = 1;
        OudBestand f;
        f.Kop(rij.versie).Balk(r, {rij.lengte}).Einde();
        ASSERT_EQ(LeesProjectBytes(f.b.b, "b.lmw", kLeesUndo, false), 1);
        const BalkRecord& g = GetBalk(g_Model, 0)->rec;
        EXPECT_FLOAT_EQ(g.PositionSection, rij.verwacht) << rij.versie << " " << rij.lengte;
        EXPECT_EQ(KpTekst(g.ConnectionCodeStart), "WDM");
        EXPECT_EQ(KpTekst(g.ConnectionCodeEnd), "WDM");
    }
}

TEST_F(ProjectBestand, OldGridLinesWidenToDoubles) {
    Bytes s;
    s.txt("B", 4).f32(1.25f).f32(-0.1f).f32(7.5f).f32(3.0f).i32(1).i32(0);
    OudBestand f;
    f.Kop(2.50f).Frame(111, s.b).Einde();
    ASSERT_EQ(LeesProjectBytes(f.b.b, "s.lmw", kLeesUndo, false), 1);
    const Stramien* g = KpRecord<Stramien>(g_Model.g_pStramienen, 0);
    EXPECT_EQ(KpTekst(g->Description), "B");
    EXPECT_EQ(g->Ystart, static_cast<double>(-0.1f));
    EXPECT_EQ(g->Xend, 7.5);
    EXPECT_EQ(g->Zstart, 0.0);
    EXPECT_EQ(g->AcadGridLine, 1);
}

TEST_F(ProjectBestand, OlderGeneralDataOf1448BytesGetTheDefaultsOfTheFieldsItLacks) {
    Bytes alg;
    alg.txt("C:\\p\\oud.lmw", 260).txt("Oud project", 68).txt("", 68).txt("kN/m/rad", 68).txt("01/02/2003", 68);
    alg.i16(3).i16(2);
    for (int i = 0; i < 10; ++i) alg.i16(1);
    alg.f32(80.0f);
    alg.zero(1448 - alg.b.size());
    ASSERT_EQ(alg.b.size(), 1448u);
    KpImgZetI32(alg.b.data(), 1444, 1);  // FireResistance
    OudBestand f;
    f.Kop(3.15f).Frame(17, alg.b).Einde();
    KpLeesUitslag u;
    ASSERT_EQ(LeesProjectBytes(f.b.b, "a.lmw", kLeesUndo, false, &u), 1) << u.melding;
    const AlgGeg& g = g_Model.g_AlgGeg;
    EXPECT_EQ(KpTekst(g.Project), "Oud project");
    EXPECT_EQ(g.CalculationType, 3);
    EXPECT_FLOAT_EQ(g.TorsionPerc, 80.0f);
    EXPECT_EQ(g.FireResistance, 1);
    const uint8_t* b = g_Model.proj.betonAlgGeg.data();
    EXPECT_EQ(KpImgI32(b, kBetFireResistanceInMinutes), 60);
    EXPECT_EQ(KpImgI32(b, kBetFireExposureSide), 1);
    EXPECT_FLOAT_EQ(KpImgF32(b, kBetMaxHingeDistanceToSupport), 0.1f);
    EXPECT_EQ(KpImgI32(b, kBetDesignReinforcementStrength), 1);
    EXPECT_EQ(KpImgI32(b, kBetFireResistanceReinforcementDesign), 0);
    EXPECT_EQ(KpImgI32(b, kBetDeflectionReinforcementDesign), 0);
    EXPECT_FLOAT_EQ(KpImgF32(b, kBetRelativeLimitForDeflectionWbij), 0.002f);
    EXPECT_FLOAT_EQ(KpImgF32(b, kBetRelativeLimitForDeflectionWmax), 0.004f);
    EXPECT_FLOAT_EQ(KpImgF32(b, kBetAbsoluteLimitForDeflectionWbij), 15.0f);
    EXPECT_FLOAT_EQ(KpImgF32(b, kBetAbsoluteLimitForDeflectionWmax), 20.0f);
    EXPECT_EQ(KpImgI32(b, kBetPartialFixityAtBegin), 0);
    EXPECT_EQ(KpImgI32(b, kBetPartialFixityAtEnd), 0);
    EXPECT_EQ(KpImgI32(b, kBetPartialFixityAtOtherSupport), 0);
}

TEST_F(ProjectBestand, ASiblingBeamBecomesAGrillageAndTwoBeamsAreRefused) {
    BalkRecord r{};
    r.EdgeCode = 1;
    r.Length = 6.0f;
    r.DefaultSectionID = 1;
    OudBestand f;
    f.Kop(3.281f, "VR-HRV-WIN3").Balk(r, {6.0f}).Einde();
    KpLeesUitslag u;
    ASSERT_EQ(LeesProjectBytes(f.b.b, "/p/ligger.hrw", kLeesOpenen, false, &u), 1) << u.melding;
    EXPECT_TRUE(u.zuster);
    VrDynArray* st = g_Model.g_pStramienen;
    ASSERT_EQ(st->count, 3);
    struct L {
        const char* n;
        double x1, y1, x2, y2;
    };
    const L verwacht[] = {{"A", 0, 0, 6, 0}, {"B", 0, -0.3, 0, 0.3}, {"C", 6, -0.3, 6, 0.3}};
    for (int i = 0; i < 3; ++i) {
        const Stramien& s = *KpRecord<Stramien>(st, i);
        EXPECT_EQ(KpTekst(s.Description), verwacht[i].n);
        EXPECT_NEAR(s.Xstart, verwacht[i].x1, 1e-6);
        EXPECT_NEAR(s.Ystart, verwacht[i].y1, 1e-6);
        EXPECT_NEAR(s.Xend, verwacht[i].x2, 1e-6);
        EXPECT_NEAR(s.Yend, verwacht[i].y2, 1e-6);
        EXPECT_EQ(s.AcadGridLine, 1);
    }
    const BalkRecord& b = GetBalk(g_Model, 0)->rec;
    EXPECT_EQ(KpTekst(b.PositionStart), "A;B");
    EXPECT_EQ(KpTekst(b.PositionEnd), "A;C");
    EXPECT_EQ(KpTekst(b.ConnectionCodeStart), "WDM");
    EXPECT_EQ(KpTekst(b.ConnectionCodeEnd), "WDM");
    EXPECT_FLOAT_EQ(b.Xend, 6.0f);
    ASSERT_EQ(g_Model.g_pSteunpunten->count, 2);
    EXPECT_EQ(KpTekst(KpRecord<Steunpunt>(g_Model.g_pSteunpunten, 0)->Position), "0.000");
    EXPECT_EQ(KpTekst(KpRecord<Steunpunt>(g_Model.g_pSteunpunten, 1)->Position), "6.000");
    const SteunpuntType& t = *KpRecord<SteunpuntType>(g_Model.g_pSteunpuntTypen, 0);
    EXPECT_EQ(t.Ztranslation.Type, 1);
    EXPECT_EQ(t.Xrotation.Type, 0);
    // Opened: the path with this program's extension appended.
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "/p/ligger.hrw.lmw");

    // Two beams in a sibling file: refused, the open project stays.
    const std::vector<uint8_t> open = SchrijfProjectBytes(g_Model);
    OudBestand twee;
    twee.Kop(3.281f, "VR-HRV-WIN3").Balk(r, {6.0f}).Balk(r, {4.0f}).Einde();
    EXPECT_EQ(LeesProjectBytes(twee.b.b, "twee.hrw", kLeesOpenen, true, &u), 0);
    EXPECT_EQ(u.melding, "BEST_MULTI_HRW");
    EXPECT_EQ(SchrijfProjectBytes(g_Model), open);
}

TEST_F(ProjectBestand, OpeningSetsTheFileAndLibraryKeepsTheName) {
    KpModel m;
    BouwTestModel(m);
    const std::vector<uint8_t> d = SchrijfProjectBytes(m);
    ASSERT_EQ(LeesProjectBytes(d, "/projecten/a.lmw", kLeesOpenen, false), 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "/projecten/a.lmw");
    EXPECT_FALSE(IsProjectGewijzigd());
    KpZetTekst(g_Model.g_AlgGeg.File, "");
    ASSERT_EQ(LeesProjectBytes(d, "/bib/standaard.lmw", kLeesBibliotheek, false), 1);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "");
    ASSERT_EQ(LeesProjectBytes(d, "/x/b.lmw", kLeesHerstel, false), 1);
    EXPECT_TRUE(IsProjectGewijzigd());
}

// ------------------------------------------------------------------ primitives

TEST(ProjectFrames, ShortAndLongFramesAndTheLengthLimit) {
    struct Rij {
        int opgeslagen, buffer;
        bool ok;
    };
    for (const Rij& r : {Rij{4, 8, true}, Rij{8, 4, true}, Rij{0x8000, 0x8000, false}, Rij{0x8000, 16, true}}) {
        CArchive a(CArchive::store);
        a.WriteI16(static_cast<int16_t>(static_cast<uint16_t>(r.opgeslagen)));
        for (int i = 0; i < r.opgeslagen; ++i) a.WriteU8(static_cast<uint8_t>(i + 1));
        a.WriteU8(0x77);
        CArchive l(CArchive::load, a.GetBuffer());
        std::vector<uint8_t> buf(static_cast<std::size_t>(r.buffer), 0xEE);
        EXPECT_EQ(LeesRecordData(l, buf.data(), r.buffer), r.ok) << r.opgeslagen << "/" << r.buffer;
        if (!r.ok) continue;
        for (int i = 0; i < r.buffer; ++i) EXPECT_EQ(buf[static_cast<std::size_t>(i)], i < r.opgeslagen ? i + 1 : 0);
        EXPECT_EQ(l.ReadU8(), 0x77);  // in step after the frame
    }
    EXPECT_TRUE(IsProjectMagic("VR-LMT-WIN2"));
    EXPECT_FALSE(IsProjectMagic("VR-LMT-WIN4"));
    EXPECT_FALSE(IsProjectMagic("vr-lmt-win3"));
}

}  // namespace

namespace {

TEST_F(ProjectBestand, AMaterialNamedAsALibraryMaterialTakesItsQuality) {
    KpZetMateriaalBibliotheek([](int, const char* naam, Materiaal& out) {
        if (std::strncmp(naam, "C30", 3) != 0 && std::strncmp(naam, "c30", 3) != 0) return false;
        out = Materiaal{};
        KpZetTekst(out.Description, "C30/37");
        out.Quality = 30.0;
        return true;
    });
    struct Rij {
        const char* naam;
        double kwaliteit, verwacht;
    };
    for (const Rij& r : {Rij{"c30/37", 31.0, 30.0}, Rij{"C30/37", 30.005, 30.005}}) {
        KpModel m;
        Materiaal mat{};
        KpZetTekst(mat.Description, r.naam);
        mat.MaterialType = 2;
        mat.Quality = r.kwaliteit;
        mat.ProductionMethod = mat.ServiceClass = mat.StoneCategory = -1;
        KpTabelVoegToe(KpModel_Materialen(m), &mat);
        kplib::ClearMessageBoxLog();
        ASSERT_EQ(LeesProjectBytes(SchrijfProjectBytes(m), "m.lmw", kLeesUndo, false), 1);
        EXPECT_DOUBLE_EQ(KpRecord<Materiaal>(g_Model.g_pMaterialen, 0)->Quality, r.verwacht) << r.naam;
        EXPECT_EQ(Meldingen().size(), r.verwacht != r.kwaliteit ? 1u : 0u) << r.naam;
    }
    KpZetMateriaalBibliotheek(nullptr);
}

}  // namespace
