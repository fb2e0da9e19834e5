// Tests of the open and save dialogs of project, library and XML project files, with the dialog answered by
// the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CVrApplicationInfo.h"
#include "KpBestandDialoog.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"

namespace fs = std::filesystem;

namespace {

class BestandDialoog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                 major + minor / 100.0f + build / 10000.0f, 1, nullptr);
    }
    static void TearDownTestSuite() { KPLIB_CloseTaalDll(lib_); }
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("kp_bestanddlg_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_ / "bib");
        fs::create_directories(map_ / "proj");
        ZetBibliotheekMap((map_ / "bib").string() + "/x");
        g_pApplicationInfo->SetProjektDirFromFile((map_ / "proj").string() + "/x.lmw");
        ASSERT_EQ(InitNieuwProject(nullptr, false, false, false), 1);
        kplib::ClearMessageBoxLog();
        vragen_.clear();
        KpZetBestandKiezer([this](const KpBestandVraag& v) {
            vragen_.push_back(v);
            if (antwoorden_.empty()) return KpBestandAntwoord{};
            KpBestandAntwoord a = antwoorden_.front();
            antwoorden_.erase(antwoorden_.begin());
            return a;
        });
        recent_.clear();
        KpZetRecenteBestandenHaak([this](const std::string& p) { recent_.push_back(p); });
    }
    void TearDown() override {
        KpZetBestandKiezer({});
        KpZetRecenteBestandenHaak({});
        fs::remove_all(map_);
    }
    static void ZetBibliotheekMap(const std::string& bestandInMap) {
        g_pApplicationInfo->SetBibliotheekModus(1);
        g_pApplicationInfo->SetProjektDirFromFile(bestandInMap);
        g_pApplicationInfo->SetBibliotheekModus(0);
    }
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> r;
        for (const auto& e : kplib::MessageBoxLog()) r.push_back(e.request.caption + "|" + e.request.text);
        return r;
    }
    // A project that differs from the new project's: a project name.
    static void ZetProjectNaam(const char* naam) { KpZetTekst(g_Model.g_AlgGeg.Project, naam); }

    fs::path map_;
    std::vector<KpBestandVraag> vragen_;
    std::vector<KpBestandAntwoord> antwoorden_;
    std::vector<std::string> recent_;
    static KpModule lib_;
};
KpModule BestandDialoog::lib_ = nullptr;

TEST_F(BestandDialoog, FiltersAndExtensions) {
    EXPECT_EQ(FilterTekst(kDlgProject), "Vededode (*.lmw)|*.lmw|Doorgaande ligger (*.hrw)|*.hrw||");
    EXPECT_EQ(FilterTekst(kDlgBibliotheek), FilterTekst(kDlgProject));
    EXPECT_EQ(FilterTekst(kDlgXml), "Vededode(*.xml)|*.xml||");
    EXPECT_EQ(FilterRegel("Iets", ""), "");
    EXPECT_EQ(StandaardExtensie(kDlgProject), "lmw");
    EXPECT_EQ(StandaardExtensie(kDlgBibliotheek), "lmw");
    EXPECT_EQ(StandaardExtensie(kDlgXml), "xml");
}

TEST_F(BestandDialoog, XmlExportProposal) {
    const std::string projMap = g_pApplicationInfo->GetProjektDir();
    EXPECT_EQ(XmlExportVoorstel(), projMap);
    KpZetTekst(g_Model.g_AlgGeg.File, "/p/vloer.v2.lmw");
    EXPECT_EQ(XmlExportVoorstel(), "/p/vloer.v2.xml");
    KpZetTekst(g_Model.g_AlgGeg.XmlExportFile, "/q/uit");
    EXPECT_EQ(XmlExportVoorstel(), "/q/uit.xml");
}

TEST_F(BestandDialoog, LibrarySaveKeepsTheProjectIdentity) {
    ZetProjectNaam("Bibliotheek");
    KpZetTekst(g_Model.g_AlgGeg.File, "/p/eigen.lmw");
    ZetGewijzigd(1);
    const std::string doel = (map_ / "bib" / "basis.lmw").string();
    antwoorden_ = {{doel, 0}};
    EXPECT_EQ(OpslaanAlsDialoog(nullptr, kDlgBibliotheek), 1);
    ASSERT_EQ(vragen_.size(), 1u);
    EXPECT_FALSE(vragen_[0].openen);
    EXPECT_EQ(vragen_[0].titel, "Opslaan bibliotheek bestand");
    EXPECT_EQ(vragen_[0].map, g_pApplicationInfo->GetBibliotheekDir());
    EXPECT_EQ(vragen_[0].voorstel, "");
    EXPECT_TRUE(fs::exists(doel));
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "/p/eigen.lmw");
    EXPECT_TRUE(IsProjectGewijzigd());
}

TEST_F(BestandDialoog, MissingLibraryFolderStopsBeforeTheDialog) {
    ZetBibliotheekMap((map_ / "bestaat-niet").string() + "/x");
    EXPECT_EQ(OpslaanAlsDialoog(nullptr, kDlgBibliotheek), 0);
    EXPECT_EQ(OpenProjectDialoog(nullptr, kDlgBibliotheek), 0);
    EXPECT_TRUE(vragen_.empty());
    const auto m = Meldingen();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("warning|Library map:"), std::string::npos);
    EXPECT_NE(m[0].find("does not exist or you have no write permission!"), std::string::npos);
}

TEST_F(BestandDialoog, InvalidNameAsksOnceMoreWithAnEmptyProposal) {
    KpZetTekst(g_Model.g_AlgGeg.File, (map_ / "proj" / "a.lmw").string());
    const std::string goed = (map_ / "proj" / "b.lmw").string();
    struct Geval { std::vector<KpBestandAntwoord> antwoorden; int uitslag; std::size_t vragen, meldingen; };
    const Geval gevallen[] = {
        {{{"a|b", kFnErrInvalidFileName}, {"c|d", kFnErrInvalidFileName}}, 0, 2, 2},
        {{{"", 0}}, 0, 1, 0},
        {{{"a|b", kFnErrInvalidFileName}, {goed, 0}}, 1, 2, 1},  // last: it renames the project
    };
    for (const Geval& g : gevallen) {
        vragen_.clear();
        kplib::ClearMessageBoxLog();
        antwoorden_ = g.antwoorden;
        EXPECT_EQ(OpslaanAlsDialoog(nullptr, kDlgProject), g.uitslag);
        ASSERT_EQ(vragen_.size(), g.vragen);
        EXPECT_EQ(vragen_[0].titel, "Opslaan project bestand");
        EXPECT_EQ(vragen_[0].voorstel, (map_ / "proj" / "a.lmw").string());
        if (g.vragen > 1) { EXPECT_EQ(vragen_[1].voorstel, ""); }
        const auto m = Meldingen();
        ASSERT_EQ(m.size(), g.meldingen);
        if (!m.empty()) { EXPECT_EQ(m[0], "Fout|De huidige bestandsnaam:a|b is niet toegestaan\n"); }
    }
    EXPECT_TRUE(fs::exists(goed));
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), goed);
    EXPECT_FALSE(IsProjectGewijzigd());
}

TEST_F(BestandDialoog, OtherDialogFailureIsReportedWithItsCode) {
    antwoorden_ = {{"", 0x3003}};
    EXPECT_EQ(OpenProjectDialoog(nullptr, kDlgProject), 0);
    const auto m = Meldingen();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("Fout|Het 'openen' of 'opslaan als' dialoogvenster heeft een interne fout code: 12291."),
              std::string::npos);
    EXPECT_NE(m[0].find("De invoer is niet geladen danwel opgeslagen."), std::string::npos);
}

TEST_F(BestandDialoog, OpeningALibraryDropsTheProjectNameOnlyWhenRead) {
    const std::string bib = (map_ / "bib" / "basis.lmw").string();
    ZetProjectNaam("Uit de bibliotheek");
    ASSERT_EQ(SchrijfProject(nullptr, bib, kSchrijfBibliotheek), 1);

    ASSERT_EQ(InitNieuwProject(nullptr, false, false, false), 1);
    KpZetTekst(g_Model.g_AlgGeg.File, "/p/eigen.lmw");
    ZetGewijzigd(0);
    // Nothing chosen, then a file that is no project: the project keeps its name.
    const std::string geenProject = (map_ / "bib" / "leeg.lmw").string();
    std::ofstream(geenProject) << "geen project";
    for (const KpBestandAntwoord& a : {KpBestandAntwoord{}, KpBestandAntwoord{geenProject, 0}}) {
        antwoorden_ = {a};
        EXPECT_EQ(OpenProjectDialoog(nullptr, kDlgBibliotheek), 0);
        EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "/p/eigen.lmw");
    }
    EXPECT_TRUE(recent_.empty());

    antwoorden_ = {{bib, 0}};
    EXPECT_EQ(OpenProjectDialoog(nullptr, kDlgBibliotheek), 1);
    EXPECT_EQ(vragen_.back().titel, "Openen bibliotheek bestand");
    EXPECT_EQ(vragen_.back().voorstel, "");
    EXPECT_TRUE(vragen_.back().vlaggen & kOfnFileMustExist);
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.File), "");
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Uit de bibliotheek");
    EXPECT_FALSE(IsProjectGewijzigd());
    EXPECT_EQ(recent_, std::vector<std::string>{bib});
}

TEST_F(BestandDialoog, XmlExportWithoutDialogAndImportBack) {
    ZetProjectNaam("Via XML");
    const std::string lmw = (map_ / "proj" / "vloer.lmw").string();
    KpZetTekst(g_Model.g_AlgGeg.File, lmw);
    ZetGewijzigd(0);
    // A proposal from the project's name: written without asking.
    EXPECT_EQ(OpslaanAlsDialoog(nullptr, kDlgXml), 1);
    EXPECT_TRUE(vragen_.empty());
    const std::string xml = (map_ / "proj" / "vloer.xml").string();
    EXPECT_TRUE(fs::exists(xml));
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.XmlExportFile), xml);

    ASSERT_EQ(InitNieuwProject(nullptr, false, false, false), 1);
    antwoorden_ = {{xml, 0}};
    EXPECT_EQ(OpenProjectDialoog(nullptr, kDlgXml), 1);
    ASSERT_EQ(vragen_.size(), 1u);
    EXPECT_EQ(vragen_[0].titel, "Openen XML bestand");
    EXPECT_EQ(vragen_[0].filter, "Vededode(*.xml)|*.xml||");
    EXPECT_EQ(KpTekst(g_Model.g_AlgGeg.Project), "Via XML");
    EXPECT_TRUE(recent_.empty());
}

}  // namespace
