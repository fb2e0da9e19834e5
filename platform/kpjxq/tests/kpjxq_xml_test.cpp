// The version of a connections XML file under a symbolic name: written atomically, read back, and refused
// cleanly for a missing folder, a missing or damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "kp_test_home.h"
#include "kpjxq.h"
#include "kplib_folders.h"

namespace fs = std::filesystem;

namespace {

class KpjxqXmlVersie : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::make_unique<KpTestHome>("kpjxq_xml_");
    kplib::ResetFolderCache();
    werk_ = VR_GetWerkDir();
    fs::create_directories(fs::path(werk_) / "unit_testing");
  }
  void TearDown() override {
    kplib::ResetFolderCache();
    home_.reset();
  }
  // The work folder in the symbolic form: its process subfolder "\%ProcessIdSubDir%\", backslashes.
  std::string Symbolisch(const std::string& rest) const {
    std::string w = werk_;
    for (char& c : w)
      if (c == '/') c = '\\';
    const std::size_t tilde = w.rfind("\\~");
    EXPECT_NE(tilde, std::string::npos) << w;
    return w.substr(0, tilde) + "\\%ProcessIdSubDir%\\" + rest;
  }
  std::string Lees(const std::string& pad) const {
    std::ifstream f(pad);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::unique_ptr<KpTestHome> home_;
  std::string werk_;
};

TEST_F(KpjxqXmlVersie, WrittenUnderTheSymbolicNameReadsBack) {
  const std::string naam = Symbolisch("unit_testing\\kpjxqxmltest.xml");
  const std::string echt = werk_ + "unit_testing/kpjxqxmltest.xml";
  EXPECT_EQ(KPJXQ_ExpandXmlFileName(naam.c_str()), echt);
  float v = 1.23f;
  ASSERT_TRUE(KPJXQ_IO_XmlFileVersie(FSAVE, naam.c_str(), &v));
  float gelezen = 0.0f;  // a fresh variable: a read that does nothing fails here
  ASSERT_TRUE(KPJXQ_IO_XmlFileVersie(FLOAD, naam.c_str(), &gelezen));
  EXPECT_FLOAT_EQ(gelezen, 1.23f);
  v = 4.56f;
  ASSERT_TRUE(KPJXQ_IO_XmlFileVersie(FSAVE, naam.c_str(), &v));
  gelezen = 0.0f;
  ASSERT_TRUE(KPJXQ_IO_XmlFileVersie(FLOAD, echt.c_str(), &gelezen));
  EXPECT_FLOAT_EQ(gelezen, 4.56f);
  EXPECT_NE(Lees(echt).find("<versie>4.56</versie>"), std::string::npos) << Lees(echt);
}

TEST_F(KpjxqXmlVersie, UserNameIsExpandedAndNothingElse) {
  const std::string user = KPLIB_GetComputerUserName();
  EXPECT_EQ(KPJXQ_ExpandXmlFileName("/a/%USER%/b.xml"), "/a/" + user + "/b.xml");
  EXPECT_EQ(KPJXQ_ExpandXmlFileName("/a/%HOME%/b.xml"), "/a/%HOME%/b.xml");
}

TEST_F(KpjxqXmlVersie, OtherContentOfTheFileIsKept) {
  const std::string echt = werk_ + "unit_testing/verbindingen.xml";
  std::ofstream(echt) << "<?xml version=\"1.0\"?>\n<kpjxq><versie>1</versie><verbinding naam=\"V1\"/></kpjxq>\n";
  float v = 2.5f;
  ASSERT_TRUE(KPJXQ_IO_XmlFileVersie(FSAVE, echt.c_str(), &v));
  EXPECT_NE(Lees(echt).find("<verbinding naam=\"V1\""), std::string::npos);
  EXPECT_NE(Lees(echt).find("<versie>2.5</versie>"), std::string::npos);
}

TEST_F(KpjxqXmlVersie, FailuresLeaveTheValueAndTheFileAlone) {
  float v = 7.0f;
  // a folder that does not exist
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FSAVE, Symbolisch("geen_map\\x.xml").c_str(), &v));
  EXPECT_FALSE(fs::exists(fs::path(werk_) / "geen_map"));
  // a missing file
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FLOAD, Symbolisch("unit_testing\\ontbreekt.xml").c_str(), &v));
  EXPECT_EQ(v, 7.0f);
  // a damaged file: not read, not overwritten
  const std::string kapot = werk_ + "unit_testing/kapot.xml";
  std::ofstream(kapot) << "<kpjxq><versie>1.5</vers";
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FLOAD, kapot.c_str(), &v));
  EXPECT_EQ(v, 7.0f);
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FSAVE, kapot.c_str(), &v));
  EXPECT_EQ(Lees(kapot), "<kpjxq><versie>1.5</vers");
  // a file without a version, or a version that is not a number
  const std::string leeg = werk_ + "unit_testing/leeg.xml";
  std::ofstream(leeg) << "<kpjxq><versie>abc</versie></kpjxq>";
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FLOAD, leeg.c_str(), &v));
  EXPECT_EQ(v, 7.0f);
  // another XML file is not ours to replace; an unknown mode, a null name or value
  const std::string ander = werk_ + "unit_testing/ander.xml";
  std::ofstream(ander) << "<settings/>";
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FSAVE, ander.c_str(), &v));
  EXPECT_EQ(Lees(ander), "<settings/>");
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(5, leeg.c_str(), &v));
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FLOAD, nullptr, &v));
  EXPECT_FALSE(KPJXQ_IO_XmlFileVersie(FLOAD, leeg.c_str(), nullptr));
}

}  // namespace
