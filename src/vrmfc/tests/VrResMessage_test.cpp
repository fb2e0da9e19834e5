// Tests of the resource-text message boxes against the real resource library and in-memory tables.
#include <gtest/gtest.h>

#include "VrResMessage.h"
#include "kplib_texts.h"

namespace {

float ProgramRelease() {
  volatile float major = 6.0f, minor = 80.0f, build = 2.0f;
  return major + minor / 100.0f + build / 10000.0f;
}

class VrResMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib_ = KPLIB_OpenTaalDll(nullptr, "kplmttn.dll", "_Rel_Info_KPLMTTN@4", "_TaalBit@0", ProgramRelease(), 1,
                             nullptr);
    ASSERT_NE(lib_, nullptr) << KPLIB_GetTaalDllError();
    kplib::ClearMessageBoxLog();
    kplib::GetHeadlessMessageBoxUi().ClearQueuedAnswers();
  }
  void TearDown() override {
    KPLIB_CloseTaalDll(lib_);
    KPLIB_SetQuestionsAllowed(1);
    setMessageBoxOn(0);
  }
  KpModule lib_ = nullptr;
};

struct AnswerCase {
  unsigned type;
  int answer;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "type " << c.type; }
class DefaultAnswer : public VrResMessageTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DefaultAnswer, WithoutQuestionsNoBoxIsShown) {
  KPLIB_SetQuestionsAllowed(0);
  EXPECT_EQ(VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "XML_VEEL_RECORDS", GetParam().type, 2000000),
            GetParam().answer);
  ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
  EXPECT_FALSE(kplib::MessageBoxLog()[0].shown);
}

INSTANTIATE_TEST_SUITE_P(Types, DefaultAnswer,
                         ::testing::Values(AnswerCase{MB_YESNO, IDYES}, AnswerCase{0x24, IDYES},
                                           AnswerCase{MB_RETRYCANCEL, IDCANCEL}, AnswerCase{MB_OK, IDOK},
                                           AnswerCase{MB_ABORTRETRYIGNORE, IDIGNORE}));

TEST_F(VrResMessageTest, CaptionIsLineZeroAndTheRestIsTheFormat) {
  kplib::GetHeadlessMessageBoxUi().QueueAnswer(IDNO);
  EXPECT_EQ(VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "XML_VEEL_RECORDS", MB_YESNO, 2000000), IDNO);
  ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
  const auto& box = kplib::MessageBoxLog()[0];
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.request.caption, "Waarschuwing");
  EXPECT_EQ(box.request.text, "U gaat zo 2000000 XML-records aanmaken.\nWeet u zeker dat u dit wilt?\n");
  EXPECT_EQ(box.request.type, MB_YESNO);
}

TEST_F(VrResMessageTest, NumberedTextsAndMissingOrSingleLineTexts) {
  EXPECT_EQ(VrResMessageBox(nullptr, KPLIB_GetTxtLib(), 9202, MB_OK), IDOK);
  ASSERT_EQ(kplib::MessageBoxLog().size(), 1u);
  EXPECT_EQ(kplib::MessageBoxLog()[0].request.text, "Functie niet voorzien\n");
  const kplib::OntbrekendeTekstToegestaan ontbrekend;  // the missing and one-line texts are under test
  EXPECT_EQ(VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "GEEN_TABEL", MB_YESNO), IDOK);
  EXPECT_EQ(VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "SERIALIZE_ERRORS", MB_YESNO), IDOK);  // one line only
  EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
  std::string caption;
  EXPECT_FALSE(VrLoadResMessage(KPLIB_GetTxtLib(), "SERIALIZE_ERRORS", &caption).has_value());
}

TEST_F(VrResMessageTest, MessageBoxWithoutCaptionUsesTheProductName) {
  EXPECT_EQ(VrMessageBox(nullptr, "Tekst", nullptr, MB_OK), IDOK);
  EXPECT_EQ(kplib::MessageBoxLog().back().request.caption, "Korvane Vededode");
  EXPECT_EQ(VrDefaultMessageBoxAnswer(MB_CANCELTRYCONTINUE), IDCONTINUE);
}

TEST_F(VrResMessageTest, QuotedLinesOfTheFrameworkTables) {
  KpModule m = KPLIB_GetTxtLib();
  EXPECT_EQ(GetResTekst(m, "IDTXT_VREXCEPTION", 17), "Onbekende fout '%s'");
  EXPECT_EQ(GetResTekst(m, "VRMFC_FOUTMELDINGEN_APPLICATIE", 5),
            "Het programma zal nu herstarten. Wilt u het project opslaan?");
  EXPECT_EQ(GetResTekst(m, "VR_TABEL", 29), " ");
  EXPECT_EQ(GetResTekst(m, "VR_TABEL", 14), "Karakter:%c niet toegestaan in dit invoer veld");
  EXPECT_EQ(GetResTekst(m, "COMBTYPES_EC", 10), "Aardbeving|Aardbevingscombinatie|Aardbeving     (6.12b)");
  EXPECT_EQ(GetResTekst(m, "KPDGR_MELDINGEN", 159), "XML-Groep: %s regel: %d item: %s heeft een foute waarde %s");
  EXPECT_EQ(GetResTekst(m, "IDTXT_BESTANDAFHANDELING", 0), "Naamloos");
}

}  // namespace
