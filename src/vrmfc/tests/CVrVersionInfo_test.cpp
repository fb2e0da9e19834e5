// The version resource of an executable: the one of this test program, blocks written and read back, files
// without one, damaged ones; and the application-info object taking the running program's.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CVrApplicationInfo.h"
#include "CVrVersionInfo.h"

// This test program's own resource: 6.80, release 2, build 77, a pre-release.
VR_VERSIE_RESOURCE(6, 80, 2, 77, kVrVersiePreRelease, "Productname=Proefprogramma\0FileDescription=Versie-info\0")

namespace {

TEST(VrVersionInfo, TheRunningProgramsResource) {
    CVrVersionInfo v;
    ASSERT_TRUE(v.Load());
    const VrFixedFileInfo* f = v.GetFixedInfo();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->fileVersionMS, (6u << 16) | 80u);
    EXPECT_EQ(f->fileVersionLS, (2u << 16) | 77u);
    EXPECT_EQ(f->fileFlags, kVrVersiePreRelease);
    EXPECT_EQ(v.GetLanguage(), 0x0413);
    EXPECT_EQ(v.GetCodePage(), 1252);
    EXPECT_EQ(v.GetString("Productname"), "Proefprogramma");
    EXPECT_EQ(v.GetString("FileDescription"), "Versie-info");
    EXPECT_EQ(v.GetString("CompanyName"), "");
}

// The application-info object without a resource handed to it reads the program's own: numbers, the
// pre-release mark and the product name.
TEST(VrVersionInfo, TheApplicationInfoTakesTheProgramsResource) {
    CVrApplicationInfo a;
    a.ReadVersionInfo();
    EXPECT_EQ(a.GetVersieRecord().major, 6);
    EXPECT_EQ(a.GetVersieRecord().minor, 80);
    EXPECT_EQ(a.GetVersieRecord().build, 77);
    EXPECT_NE(a.GetVersieTekst(2).find("BETA"), std::string::npos) << a.GetVersieTekst(2);
    EXPECT_EQ(a.GetFileDescription(), "Versie-info");
}

// Only the first of two translations counts; a block without translations has language 0 and code page 1252;
// a second load replaces the first; damaged blocks and files without a resource give false and keep nothing.
TEST(VrVersionInfo, BlocksFilesAndDamage) {
    VrFixedFileInfo f;
    f.fileVersionMS = 1;
    CVrVersionInfo v;
    ASSERT_TRUE(v.LeesBlok(CVrVersionInfo::MaakBlok(f, {{0x0409, 1200}, {0x0413, 1252}}, {{"A", "x"}}).data(), 12 + 8 + 20 + 5));
    EXPECT_EQ(v.GetLanguage(), 0x0409);
    EXPECT_EQ(v.GetCodePage(), 1200);
    EXPECT_EQ(v.GetTranslationCount(), 2);
    const std::vector<uint8_t> zonder = CVrVersionInfo::MaakBlok(f, {}, {{"Productname", "P"}});
    ASSERT_TRUE(v.LeesBlok(zonder.data(), zonder.size()));
    EXPECT_EQ(v.GetLanguage(), 0);
    EXPECT_EQ(v.GetCodePage(), 1252);
    EXPECT_EQ(v.GetString("Productname"), "P");
    std::vector<uint8_t> kapot = zonder;
    kapot.pop_back();  // the last text loses its end
    kapot.pop_back();
    EXPECT_FALSE(v.LeesBlok(kapot.data(), kapot.size()));
    EXPECT_EQ(v.GetFixedInfo(), nullptr);
    EXPECT_FALSE(v.LeesBlok(zonder.data(), 30));  // cut inside the fixed record
    kapot = zonder;
    kapot[8] = 0xFF;  // a pair count beyond the block
    EXPECT_FALSE(v.LeesBlok(kapot.data(), kapot.size()));

    const std::filesystem::path tekst = std::filesystem::temp_directory_path() / "kplmt_geen_versie.txt";
    std::ofstream(tekst) << "geen programma";
    EXPECT_FALSE(v.Load(tekst.string()));
    EXPECT_EQ(v.GetFixedInfo(), nullptr);
    EXPECT_FALSE(v.Load((tekst.string() + ".bestaat-niet")));
    std::filesystem::remove(tekst);
    ASSERT_TRUE(v.Load());  // and again: the first load is replaced
    EXPECT_EQ(v.GetString("Productname"), "Proefprogramma");
}

}  // namespace
