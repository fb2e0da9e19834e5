// The input check in the unattended run: a project with input errors is refused before the analysis with the
// check's messages on the error stream and a non-zero exit; a sound one analyses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "KpBalkVelden.h"
#include "KpOnbemandeStart.h"
#include "KpReferentie.h"
#include "KpRekTestProject.h"
#include "KpRekUitvoer.h"
#include "KpRekenen.h"
#include "KpRoosterBouwer.h"
#include "KpXmlProject.h"
#include "kplib_taal.h"

using namespace kprekdrvtest;

namespace {

std::string TijdelijkPad(const std::string& naam) {
    const char* home = std::getenv("KPLMT_HOME");
    std::filesystem::path d = home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(d);
    return (d / naam).string();
}

class KpRekInvoer : public ::testing::Test {
protected:
    void SetUp() override {
        volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
        m_lib = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0",
                                  major + minor / 100.0f + build / 10000.0f, 1, nullptr);
        ASSERT_NE(m_lib, nullptr) << KPLIB_GetTaalDllError();
        KpInstalleerBalkGeometrie();
    }
    void TearDown() override {
        g_Model.VrijAlles();
        if (m_lib) KPLIB_CloseTaalDll(m_lib);
    }
    // A 6 m beam between the crossings "A 1" and "B 1" on two columns, one load case and one combination.
    static void Bouw(Rooster& r) {
        const int b = BouwStramienBalk(r);
        const int g = r.Geval("G");
        r.Last(b, g, 1, -10.0, 0.0, 6.0);
        r.Combinatie({{g, 1.35}});
        for (int t = 0; t < r.m.g_pCombinaties->count; ++t) r.m.g_pCombinaties->At<LoadCombination>(t)->Sets[0].IntensityType = 1;
    }
    static std::string Tijdelijk(const std::string& naam) { return TijdelijkPad(naam); }
    KpModule m_lib = nullptr;
};

}  // namespace

TEST_F(KpRekInvoer, InputErrorsStopTheUnattendedRunWithTheirMessages) {
    Rooster r(g_Model);
    Bouw(r);
    const std::string goed = Tijdelijk("invoer-goed.xml");
    ASSERT_TRUE(LaadProjectXml(goed, nullptr, true));
    std::ostringstream f1;
    EXPECT_EQ(kprekdrv::KpOnbemandeRun(goed, Tijdelijk("invoer-goed.txt"), f1), 0) << f1.str();

    // The load case twice in the combination, and a support beyond the beam.
    LoadCombination& c = *g_Model.g_pCombinaties->At<LoadCombination>(0);
    c.Sets[1] = c.Sets[0];
    c.NumberOfSets = 2;
    r.Steunpunt(0, 7.5);
    const std::string fout = Tijdelijk("invoer-fout.xml");
    ASSERT_TRUE(LaadProjectXml(fout, nullptr, true));
    std::ostringstream f2;
    const std::string res = Tijdelijk("invoer-fout.txt");
    std::filesystem::remove(res);
    EXPECT_EQ(kprekdrv::KpOnbemandeRun(fout, res, f2), 3);
    const std::string t = f2.str();
    EXPECT_NE(t.find("input check"), std::string::npos) << t;
    EXPECT_NE(t.find("In belastingcombinatie 1 mag belastinggeval 1 niet vaker dan 1 keer voorkomen."), std::string::npos) << t;
    EXPECT_NE(t.find("Steunpunt:3 balk:1 afstand:7.500000 valt buiten de balk."), std::string::npos) << t;
    EXPECT_FALSE(std::filesystem::exists(res));
}

// The runs the unattended run starts after its analysis (the design runs) convert the model it has just checked
// without checking it again, once: a later conversion checks again, and nothing is left over after the run.
TEST_F(KpRekInvoer, TheRunsAfterTheUnattendedAnalysisTakeItsInputCheckOnce) {
    Rooster r(g_Model);
    Bouw(r);
    const std::string goed = Tijdelijk("invoer-eenmaal.xml");
    ASSERT_TRUE(LaadProjectXml(goed, nullptr, true));
    kprekdrv::KpRekenStaat& s = kprekdrv::KpRekenToestand();
    for (const bool omzetten : {true, false}) {
        std::ostringstream f;
        int binnen = -1;
        EXPECT_EQ(kprekdrv::KpOnbemandeRun(goed, Tijdelijk("invoer-eenmaal.txt"), f,
                                           [&] {
                                               binnen = s.invoerGecontroleerd == &g_Model ? 1 : 0;
                                               if (!omzetten) return 0;
                                               EXPECT_EQ(kprekdrv::RekConvertModel(nullptr, g_Model), 1);
                                               EXPECT_EQ(s.invoerGecontroleerd, nullptr);
                                               // A support beyond the beam: the next conversion checks again.
                                               r.Steunpunt(0, 7.5);
                                               kprekdrv::KpRekVrij(g_Model);
                                               g_Model.g_AlgGeg.Status[1] = 0;
                                               EXPECT_EQ(kprekdrv::RekConvertModel(nullptr, g_Model), 0);
                                               return 0;
                                           }),
                  0)
            << f.str();
        EXPECT_EQ(binnen, 1);
        EXPECT_EQ(s.invoerGecontroleerd, nullptr);
    }
}

// The unattended program itself (it binds its texts as the program does): an input error is its text, never the
// bare message number, and the run ends with exit code 3 without a results file. The steel and concrete runs take
// the analysis's input check: the same message and exit code, and no design output either.
TEST(KpRekInvoerOnbemand, InputErrorsAreShownWithTheirTexts) {
    const std::string res = TijdelijkPad("te-dicht.results.txt");
    const std::string ontwerp = TijdelijkPad("te-dicht.ontwerp.txt");
    for (const std::string optie : {"", "--steel=", "--concrete="}) {
        std::filesystem::remove(res);
        std::filesystem::remove(ontwerp);
        const std::string extra = optie.empty() ? std::string() : optie + ontwerp + " ";
        const OnbemandeUitkomst u = StartOnbemand(extra + "--text=" + res + " " KP_TEST_DATA_DIR "/supports_too_close.xml");
        EXPECT_EQ(u.code, 3) << optie << u.uit;
        EXPECT_NE(u.uit.find("the input check of"), std::string::npos) << optie << u.uit;
        EXPECT_NE(u.uit.find("Steunpunt:1 en 2 staan te dicht (0.400 < 0.500) op elkaar."), std::string::npos)
            << optie << u.uit;
        EXPECT_EQ(u.uit.find("Nr:"), std::string::npos) << optie << u.uit;
        EXPECT_FALSE(std::filesystem::exists(res)) << optie;
        EXPECT_FALSE(std::filesystem::exists(ontwerp)) << optie;
    }
}
