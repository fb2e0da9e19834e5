// kplib_folders_test.cpp - tests of the redirected per-user folders, the user settings file from its master, library folders, path macros, work folders and named locks.
#include "kpio_file.h"
#include "kpio_workdir.h"
#include "kplib_folders.h"
#include "kplib_locks.h"
#include "kplib_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kp_test_home.h"

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class KplibFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testHome_ = std::make_unique<KpTestHome>("kplib_folders_");
        home_ = testHome_->Path();
        fs::create_directories(home_ / "install" / "bin");
        kplib::SetProgramDirForTests((home_ / "install" / "bin").string());
        kplib::SettingsResetForTests();
    }
    void TearDown() override
    {
        kplib::SettingsResetForTests();
        kplib::SetProgramDirForTests("");
        KPLIB_SetProcessDependentWorkMap(true);
        testHome_.reset();
    }
    std::string H() const { return home_.string() + "/"; }
    std::unique_ptr<KpTestHome> testHome_;
    fs::path home_;
};

TEST_F(KplibFoldersTest, EveryFolderLiesBelowTheRedirectedHome)
{
    EXPECT_EQ(kplib::HomeDir(), H());
    EXPECT_EQ(kplib::ConfigHome(), H() + "config/");
    EXPECT_EQ(kplib::DataHome(), H() + "data/");
    EXPECT_EQ(kplib::CacheHome(), H() + "cache/");
    EXPECT_EQ(kplib::RuntimeDir(), H() + "runtime/");
    EXPECT_TRUE(fs::is_directory(H() + "runtime"));
    EXPECT_EQ(kplib::DocumentsDir(), H() + "Documents/");
    const std::string pakket = std::string(kVrPakketNaam) + "/";
    EXPECT_EQ(std::string(VR_GetVrWinXmlFile()), H() + "config/" + pakket + "vrwin.xml");
    EXPECT_EQ(std::string(VR_GetProjectsDir()), H() + "Documents/" + pakket + "Projects/");
    EXPECT_EQ(std::string(VR_GetWerkDirBase()), H() + "cache/" + pakket);
    EXPECT_EQ(std::string(VR_GetUserDir("")), H() + "data/" + pakket + "Kplmt/");
    EXPECT_EQ(std::string(VR_GetBibliotheekDirProfiel()), H() + "data/" + pakket + "Library/Sections/");
    EXPECT_EQ(std::string(VR_GetLibraryRootDir()), H() + "data/" + pakket + "Library/");
    EXPECT_EQ(kplib::LockFilePath("VrWorkClear"), H() + "runtime/VrWorkClear.lock");
}

TEST_F(KplibFoldersTest, UserSettingsFileIsMadeFromTheMasterOnce)
{
    const fs::path master = home_ / "install" / "vrwin_master.xml";
    const std::string masterText =
        "<settings><section name=\"Korvane-konfiguratie\">"
        "<value key=\"BibliotheekDirProfiel\">/lib/{User}/Sections/</value>"
        "<value key=\"BibliotheekDirLoads\">/lib/{User}/{User}/Loads/</value>"
        "</section><section name=\"Kplmt\"><value key=\"PakketDir\">/opt/kplmt/</value></section></settings>";
    std::ofstream(master) << masterText;
    EXPECT_EQ(std::string(VR_GetBaseDir()), (home_ / "install").string() + "/");
    const std::string user = VR_GetVrWinXmlFile();
    ASSERT_TRUE(fs::exists(user));
    const std::string name = KPLIB_GetComputerUserName();
    EXPECT_EQ(VR_SettingGetString("Korvane-konfiguratie", "BibliotheekDirProfiel", "", user.c_str()),
              "/lib/" + name + "/Sections/");
    EXPECT_EQ(VR_SettingGetString("Korvane-konfiguratie", "BibliotheekDirLoads", "", user.c_str()),
              "/lib/" + name + "/{User}/Loads/");   // only the first "{User}"
    std::stringstream ss;
    ss << std::ifstream(master).rdbuf();
    EXPECT_EQ(ss.str(), masterText);   // the master is not changed
    // The base folder was remembered in the registry file.
    char buf[512];
    uint32_t size = sizeof buf, type = 0;
    ASSERT_TRUE(VR_ReadRegistryValue(nullptr, "Software\\Korvane Structural Analysis", "VrBaseDir", &type, buf, &size));
    EXPECT_EQ(std::string(buf), (home_ / "install").string() + "/");
    // Group settings come from the copy.
    EXPECT_EQ(std::string(VR_GetPakketDir("")), "/opt/kplmt/");
    EXPECT_EQ(std::string(VR_GetLibraryRootDir()), "/lib/" + name + "/");
}

TEST_F(KplibFoldersTest, LoadsFolderIsDerivedOnceAndWrittenBack)
{
    const std::string loads = VR_GetBibliotheekDirLoads();
    EXPECT_EQ(loads, std::string(VR_GetLibraryRootDir()) + "Loads/");
    kplib::SettingsDiscardAll();
    EXPECT_EQ(VR_SettingGetString("Korvane-konfiguratie", "BibliotheekDirLoads", "", VR_GetVrWinXmlFile()), loads);
    EXPECT_EQ(std::string(VR_GetBibliotheekDirBelasting()), loads);
}

TEST_F(KplibFoldersTest, PathMacros)
{
    const std::string src = KPLIB_GetVRUserSourceBaseDir(KPLIB_GetVRUserNameShort());
    EXPECT_EQ(VR_ExpandPathString("%SRC_DIR%\\proj\\a.lmw"), src + "proj\\a.lmw");
    EXPECT_EQ(VR_ExpandPathString("x%SRC_DIR%"), "x%SRC_DIR%");   // no separator after it: stays
    EXPECT_EQ(VR_ExpandPathString("%APPDATA%\\a"), std::string(VR_GetAppDataDir()) + "a");
    EXPECT_EQ(VR_ExpandPathString("/d/%user%/x"), std::string("/d/") + KPLIB_GetComputerUserName() + "/x");
    // Un-expanding replaces the user name only as a whole component.
    const std::string user = KPLIB_GetComputerUserName();
    EXPECT_EQ(VR_UnexpandPathString("/data/" + user + "/x" + user + "y/" + user),
              "/data/%USER%/x" + user + "y/%USER%");
    EXPECT_EQ(VR_UnexpandPathString(std::string(VR_GetAppDataDir()) + "k/v.xml"), "%APPDATA%/k/v.xml");
    EXPECT_EQ(VR_ExpandPathString(VR_UnexpandPathString(std::string(VR_GetAppDataDir()) + "k/v.xml")),
              std::string(VR_GetAppDataDir()) + "k/v.xml");
    char p[260] = "%APPDATA%/q";
    VR_GetSymbolicPath_Handler("Other", p, sizeof p);
    EXPECT_EQ(std::string(p), std::string(VR_GetAppDataDir()) + "q");
    std::strcpy(p, "%FOO_UNSET_X%/q");
    VR_GetSymbolicPath_Handler("Other", p, sizeof p);
    EXPECT_STREQ(p, "%FOO_UNSET_X%/q");
}

TEST_F(KplibFoldersTest, WritableTestFlipsTheTestNumber)
{
    const std::string file = VR_GetVrWinXmlFile();
    EXPECT_TRUE(VR_IsVrWinXmlWritable());
    EXPECT_EQ(VR_SettingGetInt("Korvane-special", "iTestNr", 0, file.c_str()), -1);
    EXPECT_TRUE(VR_IsVrWinXmlWritable());
    EXPECT_EQ(VR_SettingGetInt("Korvane-special", "iTestNr", 0, file.c_str()), 1);
}

TEST_F(KplibFoldersTest, WorkFolderPerProcessLockedAndItsExceptions)
{
    const std::string werk = VR_GetWerkDir();
    EXPECT_EQ(werk, VR_FormatWerkDir(VR_GetWerkDirBase(), "Kplmt", static_cast<unsigned>(::getpid())));
    EXPECT_TRUE(fs::is_directory(werk));
    EXPECT_TRUE(VR_IsWorkMapLocked(werk));
    // Not per process: the base itself.
    KPLIB_SetProcessDependentWorkMap(false);
    EXPECT_EQ(std::string(VR_GetWerkDir()), std::string(VR_GetWerkDirBase()));
    // A base of 244 characters or more gets no per-process folder.
    KPLIB_SetProcessDependentWorkMap(true);
    const std::string longBase = H() + std::string(244, 'w') + "/";
    VR_SettingSetString("Kplmt", "WerkDir", longBase.c_str(), VR_GetVrWinXmlFile());
    kplib::ResetFolderCache();
    EXPECT_EQ(std::string(VR_GetWerkDirBase()), longBase);
    EXPECT_EQ(std::string(VR_GetWerkDir()), longBase);
}

// A run without the user removes its own work folder as it ends: lock let go, folder and contents gone; a
// later use makes it again. The shared base (work folders not per process) is never removed.
TEST_F(KplibFoldersTest, ARunRemovesItsOwnWorkFolderAsItEnds)
{
    const std::string werk = VR_GetWerkDir();
    std::ofstream(werk + "werkbestand.tmp") << "x";
    ASSERT_TRUE(VR_IsWorkMapLocked(werk));
    EXPECT_TRUE(VR_RemoveOwnWorkMap());
    EXPECT_FALSE(fs::exists(werk));
    EXPECT_FALSE(VR_RemoveOwnWorkMap());
    EXPECT_EQ(std::string(VR_GetWerkDir()), werk);
    EXPECT_TRUE(fs::is_directory(werk));
    EXPECT_TRUE(VR_IsWorkMapLocked(werk));
    KPLIB_SetProcessDependentWorkMap(false);
    const std::string basis = VR_GetWerkDir();
    EXPECT_FALSE(VR_RemoveOwnWorkMap());
    EXPECT_TRUE(fs::is_directory(basis));
}

TEST_F(KplibFoldersTest, TempPathPerProcess)
{
    char buf[512];
    const int n = GetCurrentProcessIdTempPath(sizeof buf, buf);
    EXPECT_GT(n, 0);
    EXPECT_NE(std::string(buf).find("/Kplmt/~" + std::to_string(::getpid()) + "/"), std::string::npos);
    fs::remove_all(buf);
}

TEST_F(KplibFoldersTest, ProfileLibraryIsCopiedWhenTheOfferedUpdateDiffers)
{
    const fs::path install = home_ / "install";
    std::ofstream(install / "vrwin_master.xml")
        << "<settings><section name=\"Korvane-konfiguratie\">"
           "<value key=\"BibliotheekDirProfielUpdateAvailable\">2025-01-01 12:00.00 a</value>"
           "</section></settings>";
    const fs::path source = install / "Kpprf";
    fs::create_directories(source / "pictures");
    std::ofstream(source / "vrprofiel.mdb") << "v1";
    std::ofstream(source / "usprofiel.mdb") << "user";
    std::ofstream(source / "pictures" / "HEA.bmp") << "bmp";
    const std::string target = (home_ / "lib").string() + "/";
    ASSERT_EQ(std::string(VR_GetProductProgramDir("Kpprf")), source.string() + "/");
    EXPECT_TRUE(VR_UpdateProfielBibliotheek("", target.c_str(), VR_COPY_IFMISSING | VR_COPY_IFNEWER | VR_COPY_BACKUP));
    auto read = [](const fs::path& p) {
        std::stringstream ss;
        ss << std::ifstream(p).rdbuf();
        return ss.str();
    };
    EXPECT_EQ(read(target + "vrprofiel.mdb"), "v1");
    EXPECT_EQ(read(target + "usprofiel.mdb"), "user");
    EXPECT_EQ(read(target + "bmp/HEA.bmp"), "bmp");
    const char* user = VR_GetVrWinXmlFile();
    EXPECT_EQ(VR_SettingGetString("Korvane-konfiguratie", "BibliotheekDirProfielUpdateCopied", "", user),
              "2025-01-01 12:00.00 a");
    // Same stamp and the database present: nothing is copied.
    std::ofstream(source / "vrprofiel.mdb", std::ios::trunc) << "v2";
    EXPECT_TRUE(VR_UpdateProfielBibliotheek("", target.c_str(), VR_COPY_IFMISSING));
    EXPECT_EQ(read(target + "vrprofiel.mdb"), "v1");
    // A stamp that differs only in case starts a copy; the user's own profiles stay.
    std::ofstream(target + "usprofiel.mdb", std::ios::trunc) << "mine";
    VR_SettingSetString("Korvane-konfiguratie", "BibliotheekDirProfielUpdateCopied", "2025-01-01 12:00.00 A", user);
    EXPECT_TRUE(VR_UpdateProfielBibliotheek("", target.c_str(), VR_COPY_IFMISSING));
    EXPECT_EQ(read(target + "vrprofiel.mdb"), "v2");
    EXPECT_EQ(read(target + "usprofiel.mdb"), "mine");
    // The load library.
    std::ofstream(source / "kpbelbib.dat") << "loads";
    EXPECT_TRUE(VR_CopyBelastingBibliotheek(source.c_str(), (home_ / "loads").c_str(), VR_COPY_IFMISSING));
    EXPECT_EQ(read(home_ / "loads" / "kpbelbib.dat"), "loads");
}

TEST_F(KplibFoldersTest, NamedLocksAndProjectLockNames)
{
    kplib::NamedLock a("VrWorkClear"), b("VrWorkClear");
    EXPECT_TRUE(a.TryLock());
    EXPECT_FALSE(b.TryLock());
    EXPECT_TRUE(b.IsLockedByOther());
    int asked = 0;
    EXPECT_FALSE(b.LockAsking(30, [&] { return ++asked < 2; }));
    EXPECT_EQ(asked, 2);
    a.Unlock();
    EXPECT_TRUE(b.LockWithin(100));
    // The clean-up takes one short try and does nothing while another holds the lock.
    EXPECT_EQ(VR_ClearStaleWorkMaps(), 0);
    b.Unlock();

    std::ofstream(home_ / "p.lmw") << "x";
    const std::string viaDots = (home_ / "install" / ".." / "p.lmw").string();
    EXPECT_EQ(kplib::ProjectLockName(viaDots), kplib::ProjectLockName((home_ / "p.lmw").string()));
    EXPECT_NE(kplib::ProjectLockName((home_ / "p.lmw").string()), kplib::ProjectLockName((home_ / "q.lmw").string()));
    EXPECT_EQ(kplib::ProjectLockName("x").rfind("project-", 0), 0u);
}

}  // namespace
