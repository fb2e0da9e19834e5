// The steel data in the running program: a new project carries the steel general data, and a project opened in the
// window has its steel records in their current form (older forms rewritten by the steel core's load rules).
#include <gtest/gtest.h>

#include <filesystem>

#include "CLmtApp.h"
#include "CVrDocument.h"
#include "KpModel.h"
#include "KpModelGewijzigd.h"
#include "KpNieuwProject.h"
#include "KpProjectBestand.h"
#include "KpUndo.h"
#include "StaalGeg.h"
#include "StaalRecords.h"
#include "kplib_folders.h"
#include "kplib_settings.h"

namespace fs = std::filesystem;

namespace {

struct StaalInHetProgramma : ::testing::Test {
    std::unique_ptr<CLmtApp> app;
    fs::path map = fs::path(kplib::CacheHome()) / "staal_programma";
    void SetUp() override {
        fs::create_directories(map);
        app = std::make_unique<CLmtApp>();
        app->ZetProgrammaMap(kplib::ProgramDir());
        app->SetArguments({"kplmt"});
        ASSERT_TRUE(app->Start(0, nullptr));
    }
    void TearDown() override {
        if (app) {
            app->GetCurrentDocument()->SetModifiedFlag(false);
            ZetGewijzigd(0);
            app->ExitInstance();
            app.reset();
        }
        ReSetProgramXmlFileLocation(nullptr);
        fs::remove_all(map);
    }
};

// File > New: the steel general record of a new project with its reset values (non-sway, no buckling load case,
// no limitations, factor 1.0, industrial construction), and the steel data initialised completely first.
TEST_F(StaalInHetProgramma, ANewProjectHasTheSteelGeneralData) {
    ASSERT_EQ(InitNieuwProject(nullptr, false, false, false), 1);
    const StaalAlgGegRec alg = StaalAlgGeg_Lees(g_Model.proj);
    EXPECT_EQ(alg.FrameType, 2);
    EXPECT_EQ(alg.SwayBucklingLoadCaseID, 0);
    EXPECT_EQ(alg.CLimitationForSupports, 0);
    EXPECT_EQ(alg.SecondOrderEffectsIncreasingFactor, 1.0f);
    EXPECT_EQ(alg.ConstructionType, 1);
    EXPECT_EQ(alg.RelativeLimitForOverallHorizontalDisplacement, 300.0f);
    EXPECT_EQ(alg.InitBgVlag, 1);
    EXPECT_EQ(static_cast<uint16_t>(g_Model.g_AlgGeg.Status[3]), kVlagAlles);
}

// A project saved with a displacement-limit record of the older 32-byte form and a lateral-torsional record with a
// second fork length opens with both in the current form; saving it again and reopening keeps those bytes.
TEST_F(StaalInHetProgramma, AnOpenedProjectHasItsSteelRecordsInTheCurrentForm) {
    const fs::path p = map / "staal.lmw";
    fs::copy_file(kplib::ProgramDir() + "Voorbeeld.lmw", p, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(app->OpenProject(p.string()));
    KpBytes oud(32, 0);
    KpImgZetI16(oud.data(), 0, 4);  // element type
    KpImgZetF32(oud.data(), 6, 0.004f);
    KpImgZetF32(oud.data(), 10, 0.004f);
    KpImgZetI32(oud.data(), 28, 1);
    g_Model.proj.stlDrb = {oud};
    KipGeg k;
    k.LengthBetweenForkSupports = 3.0f;
    k.TweedeVorkLengte = 4.5f;
    k.SteelElementID = 1;
    g_Model.proj.stlKip = {StaalImage(k)};
    ASSERT_TRUE(app->GetCurrentDocument()->SaveToFile(p.c_str(), p.string()));
    ASSERT_TRUE(app->OpenProject(p.string()));
    ASSERT_EQ(g_Model.proj.stlDrb.size(), 1u);
    ASSERT_EQ(g_Model.proj.stlDrb[0].size(), 40u);
    const DoorbEis d = StaalLees<DoorbEis>(g_Model.proj.stlDrb[0]);
    EXPECT_EQ(d.ElementType, 4);
    EXPECT_EQ(d.CombinationTypeWbij, 3);
    EXPECT_EQ(d.CombinationTypeWmax, 3);
    EXPECT_EQ(d.Wmax, 0.004f);
    ASSERT_EQ(g_Model.proj.stlKip.size(), 1u);
    EXPECT_EQ(StaalLees<KipGeg>(g_Model.proj.stlKip[0]).LengthBetweenForkSupports, 4.5f);
    const KpBytes drb = g_Model.proj.stlDrb[0], kip = g_Model.proj.stlKip[0];
    ASSERT_TRUE(app->GetCurrentDocument()->SaveToFile(p.c_str(), p.string()));
    ASSERT_TRUE(app->OpenProject(p.string()));
    EXPECT_EQ(g_Model.proj.stlDrb[0], drb);
    EXPECT_EQ(g_Model.proj.stlKip[0], kip);
}

}  // namespace
