// kplib_settings_test.cpp - tests of the settings store: round trips between runs, the XML layout, damaged files, the registry file.
#include "kpio_file.h"
#include "kplib_folders.h"
#include "kplib_msgbox.h"
#include "kplib_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kp_test_home.h"

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives every test a home of its own below the test home and a fresh store.
class KplibSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testHome_ = std::make_unique<KpTestHome>("kplib_settings_");
        home_ = testHome_->Path();
        kplib::SettingsResetForTests();
        kplib::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        kplib::SettingsResetForTests();
        testHome_.reset();
    }
    static std::string Slurp(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path SettingsFolder() const { return home_ / "config" / kVrPakketNaam; }
    std::unique_ptr<KpTestHome> testHome_;
    fs::path home_;
};

TEST_F(KplibSettingsTest, ValuesWrittenByOneRunAreReadByTheNext)
{
    EXPECT_TRUE(VR_SettingSetString("Settings", "Naam", "Balk ø 12", "kplmt.xml"));
    EXPECT_TRUE(VR_SettingSetInt("Settings", "KantlijnBoven", 17, "kplmt.xml"));
    EXPECT_TRUE(VR_SettingSetDouble("Settings", "MaxHoogteGrafiek", 123.25, "kplmt.xml"));
    EXPECT_TRUE(VR_SettingSetRect("Settings", "WinView", VrRect{1, 2, 3, 4}, "kplmt.xml"));
    VrWindowPlacement wp;
    wp.maxX = -8;
    wp.normal = {10, 20, 810, 620};
    EXPECT_TRUE(VR_SettingSetWndPlacement("Settings", "MainFrame", wp, "kplmt.xml"));
    EXPECT_TRUE(iSetAlgInstStr("beton", "VerloopEgal", 0));
    EXPECT_TRUE(fSetAlgInstStr("beton", "Factor", 1.5f, "%.3f"));
    EXPECT_TRUE(FlushProgramXmlFile());

    kplib::SettingsDiscardAll();   // the next run
    char buf[64];
    EXPECT_EQ(VR_SettingGetString("settings", "naam", "x", buf, sizeof buf, "kplmt.xml"), 10);
    EXPECT_STREQ(buf, "Balk ø 12");
    EXPECT_EQ(VR_SettingGetInt("Settings", "KantlijnBoven", 10, "kplmt.xml"), 17);
    EXPECT_DOUBLE_EQ(VR_SettingGetDouble("Settings", "MaxHoogteGrafiek", 150, "kplmt.xml"), 123.25);
    EXPECT_EQ(VR_SettingGetRect("Settings", "WinView", VrRect{}, "kplmt.xml"), (VrRect{1, 2, 3, 4}));
    EXPECT_EQ(VR_SettingGetWndPlacement("Settings", "MainFrame", VrWindowPlacement{}, "kplmt.xml"), wp);
    EXPECT_EQ(iGetAlgInstStr("beton", "VerloopEgal", 1), 0);
    EXPECT_EQ(GetAlgInstStr("beton", "Factor", ""), "1.500");
    EXPECT_FLOAT_EQ(fGetAlgInstStr("beton", "Factor", 0.f), 1.5f);
    double d = 0;
    EXPECT_FALSE(VR_SettingPrivDbl(0, "Info", "Version", 2.5, &d, "kplmt.xml"));
    EXPECT_EQ(d, 2.5);
}

TEST_F(KplibSettingsTest, PrivateStringReadAndFileKindByName)
{
    // A missing key gives the default whole, commas included; a stored one its value.
    const char* def = "c:\\test dir met komma, test\\test filename met komma, test.txt";
    char buf[100];
    EXPECT_EQ(VR_SettingPrivStr(0, "UnitTesten", "TestTekst", def, buf, sizeof buf, "UnitTest.ini"),
              static_cast<int>(std::strlen(def)));
    EXPECT_STREQ(buf, def);
    EXPECT_TRUE(VR_SettingPrivStr("UnitTesten", "TestTekst", "a, b", "UnitTest.ini"));
    VR_SettingPrivStr(0, "UnitTesten", "TestTekst", def, buf, 4, "UnitTest.ini");
    EXPECT_STREQ(buf, "a, ");
    const struct {
        const char* file;
        int kind;
    } kinds[] = {{"UnitTest.ini", 1}, {"/a/b/UnitTest.INI", 1}, {"UnitTest.xml", 3}, {"c:\\x.d\\kplmt", 0}, {"", 0}};
    for (const auto& k : kinds) EXPECT_EQ(VR_SettingGetFileType(k.file), k.kind) << k.file;
}

TEST_F(KplibSettingsTest, FileHasTheDocumentedLayoutAndNoTemporaryIsLeft)
{
    VR_SettingSetString("TimedBackup", "OrigineleLocatie", "/p/a&b.lmw", "VrIniFile.xml");
    ASSERT_TRUE(VR_SettingFlushIniOrXmlFile("VrIniFile.xml"));
    const fs::path file = SettingsFolder() / "VrIniFile.xml";
    const std::string text = Slurp(file);
    EXPECT_NE(text.find("<settings>"), std::string::npos);
    EXPECT_NE(text.find("<section name=\"TimedBackup\">"), std::string::npos);
    EXPECT_NE(text.find("<value key=\"OrigineleLocatie\">/p/a&amp;b.lmw</value>"), std::string::npos);
    int files = 0;
    for (const auto& e : fs::directory_iterator(SettingsFolder())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// Temporaries of a save whose process was killed are removed when the file is first used; those of a process
// that still runs (another program saving now) stay.
TEST_F(KplibSettingsTest, StaleTemporariesOfKilledSavesAreRemovedAtStartUp)
{
    fs::create_directories(SettingsFolder());
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    int st = 0;
    ::waitpid(kind, &st, 0);
    const fs::path dood = SettingsFolder() / ("kplmt.xml.tmp" + std::to_string(kind));
    const fs::path doodNieuw = SettingsFolder() / ("kplmt.xml.tmp" + std::to_string(kind) + ".Ab12Cd");
    const fs::path levend = SettingsFolder() / ("kplmt.xml.tmp" + std::to_string(::getpid()) + ".Xy34Zw");
    for (const fs::path& p : {dood, doodNieuw, levend}) std::ofstream(p) << "<settings><sec";
    EXPECT_EQ(VR_SettingGetInt("S", "k", 5, "kplmt.xml"), 5);
    EXPECT_FALSE(fs::exists(dood));
    EXPECT_FALSE(fs::exists(doodNieuw));
    EXPECT_TRUE(fs::exists(levend));
}

TEST_F(KplibSettingsTest, DamagedFileIsKeptAsideAndDefaultsAreUsed)
{
    fs::create_directories(SettingsFolder());
    const fs::path file = SettingsFolder() / "kplmt.xml";
    std::ofstream(file) << "<settings><section name=\"Settings\"><value key=\"KantlijnBoven\">33</value>";
    EXPECT_EQ(VR_SettingGetInt("Settings", "KantlijnBoven", 10, "kplmt.xml"), 10);
    ASSERT_EQ(kplib::SettingsProblems().size(), 1u);
    const auto& problem = kplib::SettingsProblems()[0];
    EXPECT_EQ(problem.keptAs, file.string() + ".damaged");
    EXPECT_TRUE(fs::exists(problem.keptAs));
    ASSERT_FALSE(kplib::MessageBoxLog().empty());
    EXPECT_NE(kplib::MessageBoxLog().back().request.text.find("damaged"), std::string::npos);
    // Writing afterwards makes a new file; the damaged one stays as it was.
    VR_SettingSetInt("Settings", "KantlijnBoven", 12, "kplmt.xml");
    ASSERT_TRUE(VR_SettingFlushIniOrXmlFile("kplmt.xml"));
    EXPECT_NE(Slurp(problem.keptAs).find(">33<"), std::string::npos);
    kplib::SettingsDiscardAll();
    EXPECT_EQ(VR_SettingGetInt("Settings", "KantlijnBoven", 10, "kplmt.xml"), 12);

    // A second damage does not overwrite the first kept file.
    std::ofstream(file, std::ios::trunc) << "not xml at all";
    kplib::SettingsDiscardAll();
    EXPECT_EQ(VR_SettingGetInt("Settings", "KantlijnBoven", 10, "kplmt.xml"), 10);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged2"));
}

TEST_F(KplibSettingsTest, EmptyFileHoldsNoSettingsAndIsNoDamage)
{
    fs::create_directories(SettingsFolder());
    std::ofstream(SettingsFolder() / "kplmt.ini");
    EXPECT_EQ(VR_SettingGetInt("A", "b", 5, "kplmt.ini"), 5);
    EXPECT_TRUE(kplib::SettingsProblems().empty());
    EXPECT_FALSE(fs::exists(SettingsFolder() / "kplmt.ini.damaged"));
}

TEST_F(KplibSettingsTest, UnreadableFileIsNeverOverwritten)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    fs::create_directories(SettingsFolder());
    const fs::path file = SettingsFolder() / "vrwin.xml";
    std::ofstream(file) << "<settings/>";
    ::chmod(file.c_str(), 0);
    EXPECT_EQ(VR_SettingGetString("Kplmt", "UserDir", "def", "vrwin.xml"), "def");
    VR_SettingSetString("Kplmt", "UserDir", "/x/", "vrwin.xml");
    EXPECT_FALSE(VR_SettingFlushIniOrXmlFile("vrwin.xml"));
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(Slurp(file), "<settings/>");
}

TEST_F(KplibSettingsTest, NumbersIgnoreTheProcessLocaleAndBadValuesGiveDefaults)
{
    VR_SettingSetString("S", "comma", "12,5", "t.xml");
    VR_SettingSetString("S", "text", "abc", "t.xml");
    VR_SettingSetString("S", "int", " 42 ", "t.xml");
    EXPECT_DOUBLE_EQ(VR_SettingGetDouble("S", "comma", 0, "t.xml"), 12.5);
    EXPECT_EQ(VR_SettingGetInt("S", "text", 7, "t.xml"), 7);
    EXPECT_EQ(VR_SettingGetInt("S", "int", 7, "t.xml"), 42);
    VR_SettingSetDouble("S", "d", 0.1, "t.xml");
    EXPECT_EQ(VR_SettingGetString("S", "d", "", "t.xml"), "0.1");
    EXPECT_TRUE(VR_SettingDeleteKey("S", "d", "t.xml"));
    EXPECT_FALSE(VR_SettingHasKey("S", "d", "t.xml"));
    EXPECT_TRUE(VR_SettingHasSection("s", "t.xml"));
}

TEST_F(KplibSettingsTest, BareNamesLiveInTheSettingsFolderPathsAreUsedAsGiven)
{
    EXPECT_EQ(VR_SettingResolveFile("kplmt.ini"), (SettingsFolder() / "kplmt.ini").string());
    EXPECT_EQ(VR_SettingResolveFile(nullptr), (SettingsFolder() / "kplmt.xml").string());
    const std::string other = (home_ / "elsewhere" / "x.xml").string();
    EXPECT_EQ(VR_SettingResolveFile(other.c_str()), other);
    VR_SettingSetInt("A", "b", 1, other.c_str());
    EXPECT_TRUE(VR_SettingEndXML(other.c_str(), 1));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(KplibSettingsTest, RegistryValuesPersistInTheirOwnFile)
{
    const char* key = "Software\\Korvane Structural Analysis";
    EXPECT_TRUE(VR_WriteRegistryValue(nullptr, key, "VrBaseDir", VR_REG_SZ, "/opt/k/", 7));
    const uint32_t n = 0x12345678;
    EXPECT_TRUE(VR_WriteRegistryValue(nullptr, key, "Number", VR_REG_DWORD, &n, 4));
    kplib::SettingsDiscardAll();
    char buf[32];
    uint32_t size = sizeof buf, type = 0;
    ASSERT_TRUE(VR_ReadRegistryValue(nullptr, key, "VrBaseDir", &type, buf, &size));
    EXPECT_EQ(type, VR_REG_SZ);
    EXPECT_STREQ(buf, "/opt/k/");
    uint32_t out = 0;
    size = 4;
    ASSERT_TRUE(VR_ReadRegistryValue(nullptr, key, "Number", &type, &out, &size));
    EXPECT_EQ(type, VR_REG_DWORD);
    EXPECT_EQ(out, n);
    size = sizeof buf;
    EXPECT_FALSE(VR_ReadRegistryValue(nullptr, key, "Missing", &type, buf, &size));
    EXPECT_TRUE(fs::exists(SettingsFolder() / "registry.xml"));
}

TEST_F(KplibSettingsTest, NewerSettingsVersionIsCopiedWithANoticeWhenItReplacesAFile)
{
    const fs::path src = home_ / "pakket", dst = home_ / "user";
    fs::create_directories(src);
    std::ofstream(src / "kpstaal.xml") << "<settings><section name=\"Info\"><value key=\"Version\">2.0004</value></section></settings>";
    EXPECT_DOUBLE_EQ(VR_GetFileVersionNr((src / "kpstaal.xml").c_str()), 2.0);
    // Missing target: copied without a notice.
    EXPECT_TRUE(VR_CopyFileIf("kpstaal.xml", src.c_str(), dst.c_str(), VR_COPY_IFNEWERVERSION));
    EXPECT_TRUE(fs::exists(dst / "kpstaal.xml"));
    EXPECT_TRUE(kplib::MessageBoxLog().empty());
    // An older existing target ("Versie" read when "Version" is absent): replaced, with the notice.
    std::ofstream(dst / "kpstaal.xml", std::ios::trunc)
        << "<settings><section name=\"Info\"><value key=\"Versie\">1.5</value></section></settings>";
    kplib::SettingsDiscardAll();
    EXPECT_TRUE(VR_IsVersionNewer((src / "kpstaal.xml").c_str(), (dst / "kpstaal.xml").c_str()));
    EXPECT_TRUE(VR_CopyFileIf("kpstaal.xml", src.c_str(), dst.c_str(), VR_COPY_IFNEWERVERSION | VR_COPY_BACKUP));
    ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
    EXPECT_NE(kplib::MessageBoxLog()[0].request.text.find((dst / "kpstaal.xml").string()), std::string::npos);
    EXPECT_TRUE(fs::exists(dst / "kpstaal.xml.bak"));
    kplib::SettingsDiscardAll();
    EXPECT_DOUBLE_EQ(VR_GetFileVersionNr((dst / "kpstaal.xml").c_str()), 2.0);
}

TEST_F(KplibSettingsTest, FamilyAndIndentCounter)
{
    EXPECT_EQ(VR_SettingGetCurrentFamilie(), 4);
    EXPECT_STREQ(GetProgramXmlFile(), "kplmt.xml");
    EXPECT_STREQ(VR_SettingGetCurrentSettingsGroep(), "Kplmt");
    EXPECT_EQ(VR_SettingSetIndentSerializeIncr(), 1);
    EXPECT_EQ(VR_SettingSetIndentSerializeIncr(), 2);
    EXPECT_EQ(VR_SettingSetIndentSerializeDecr(), 1);
    EXPECT_EQ(VR_SettingSetIndentSerializeDecr(), 0);
    EXPECT_EQ(VR_SettingSetIndentSerializeDecr(), 0);
}

}  // namespace
