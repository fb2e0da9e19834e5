// Tests of message lists: composing, de-duplication, counting and the boxes they are shown in.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "MeldingenLijst.h"
#include "VrResMessage.h"
#include "kplib_msgbox.h"
#include "kplib_selftest.h"
#include "kplib_texts.h"

namespace {

class MeldingenLijstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string kpdgr;
    for (int i = 0; i < 160; ++i) kpdgr += i == 135 ? "Kan bestand niet openen: %s\n" : std::to_string(i) + "\n";
    mem_.AddTable("KPDGR_MELDINGEN", kpdgr);
    mem_.AddTable("INV_KONTR", "INVOER FOUTEN\nBalk %d te kort\nSteunpunt:%d afstand:%.3lf\n");
    kplib::BindTxtLib(mem_.Module());
    kplib::ClearMessageBoxLog();
    kplib::ClearSelfTestTekstMeldingen();
  }
  void TearDown() override {
    kplib::BindTxtLib(nullptr);
    KPLIB_SetVexoTestAuto(0);
    KPLIB_SetKeepStatus_InvKontrMeldingen(0);
  }
  kplib::MemoryModule mem_;
  MeldingenLijst list_;
};

TEST_F(MeldingenLijstTest, ComposesFromTheTableOrFallsBack) {
  const kplib::OntbrekendeTekstToegestaan terugval;  // the fallback itself is under test
  EXPECT_TRUE(MeldingenLijst_Add(&list_, 6, 1, "INV_KONTR", 17));
  EXPECT_TRUE(MeldingenLijst_Add(&list_, 6, 12, "INV_KONTR"));
  EXPECT_TRUE(MeldingenLijst_Add(&list_, 6, 135, "INV_KONTR", "proj.xml"));
  EXPECT_TRUE(MeldingenLijst_Add(&list_, 6, 170, "INV_KONTR"));
  ASSERT_EQ(list_.items.size(), 4u);
  EXPECT_EQ(list_.items[0].text, "Balk 17 te kort");
  EXPECT_EQ(list_.items[1].text, "Nr:12");
  EXPECT_EQ(list_.items[2].text, "Kan bestand niet openen: proj.xml");
  EXPECT_EQ(list_.items[3].text, "Nr:170");
}

// A message whose text is missing is reported (a list entry that becomes "Nr:12", a message box that is left
// out); in a test process the shared entry point watches, so such a message fails the test that shows it.
TEST_F(MeldingenLijstTest, AMessageWithoutItsTextIsReported) {
  static std::vector<std::string> gehoord;
  gehoord.clear();
  const kplib::OntbrekendeTekstWaarnemer test =
      kplib::ZetOntbrekendeTekstWaarnemer([](const std::string& wat) { gehoord.push_back(wat); });
  EXPECT_NE(test, nullptr) << "the test entry point watches for missing texts";
  EXPECT_TRUE(MeldingenLijst_Add(&list_, 6, 12, "INV_KONTR"));
  EXPECT_TRUE(MeldingenLijst_Add(&list_, 6, 1, "INV_KONTR", 17));
  EXPECT_EQ(VrResMessageBox(nullptr, nullptr, "BESTAAT_NIET", MB_YESNO), IDOK);
  kplib::ZetOntbrekendeTekstWaarnemer(test);
  EXPECT_EQ(gehoord, (std::vector<std::string>{"INV_KONTR 12", "message box BESTAAT_NIET"}));
  EXPECT_EQ(list_.items[0].text, "Nr:12");
}

// The numbers of a message are written with a decimal point also under a locale with a decimal comma.
TEST_F(MeldingenLijstTest, NumbersInTheCLocaleUnderACommaLocale) {
  const char* const namen[] = {"nl_NL.UTF-8", "nl_NL.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
  std::string oud = std::setlocale(LC_NUMERIC, nullptr);
  const char* gezet = nullptr;
  for (const char* n : namen)
    if ((gezet = std::setlocale(LC_NUMERIC, n))) break;
  if (!gezet) GTEST_SKIP() << "no locale with a decimal comma installed";
  char proef[16];
  std::snprintf(proef, sizeof proef, "%.1f", 1.5);
  const bool komma = std::string(proef) == "1,5";
  EXPECT_TRUE(MeldingenLijst_Add(&list_, 6, 2, "INV_KONTR", 4, 6.25));
  std::setlocale(LC_NUMERIC, oud.c_str());
  if (!komma) GTEST_SKIP() << gezet << " writes no decimal comma";
  ASSERT_EQ(list_.items.size(), 1u);
  EXPECT_EQ(list_.items[0].text, "Steunpunt:4 afstand:6.250");
}

TEST_F(MeldingenLijstTest, EqualMessagesAreKeptOnce) {
  EXPECT_TRUE(MeldingenLijst_AddText(&list_, 6, 3, "tekst"));
  EXPECT_TRUE(MeldingenLijst_AddText(&list_, 6, 3, "tekst"));
  EXPECT_TRUE(MeldingenLijst_AddText(&list_, 6, 3, "Tekst"));  // case counts
  EXPECT_TRUE(MeldingenLijst_AddText(&list_, 2, 3, "tekst"));  // so does the kind
  EXPECT_EQ(list_.items.size(), 3u);
  EXPECT_TRUE(MeldingenLijst_Bevat(&list_, 2, 3, "tekst"));
  EXPECT_FALSE(MeldingenLijst_Bevat(&list_, 2, 4, "tekst"));
  EXPECT_FALSE(MeldingenLijst_AddText(nullptr, 6, 3, "tekst"));
}

TEST_F(MeldingenLijstTest, CountsErrorsFromKindSix) {
  MeldingenLijst_AddText(&list_, 5, 1, "a");
  MeldingenLijst_AddText(&list_, 6, 2, "b");
  MeldingenLijst_AddText(&list_, 7, 3, "c");
  int errors = -1, warnings = -1;
  MeldingenLijst_Tel(&list_, &errors, &warnings);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(warnings, 1);
}

TEST_F(MeldingenLijstTest, ShowsInBoxesOfAtMost999Characters) {
  std::string all;
  for (int i = 0; i < 300; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "melding%03d", i);
    MeldingenLijst_AddText(&list_, 6, i, text);
    all += std::string(text) + "\r\n";
  }
  KPLIB_SetVexoTestAuto(1);
  MeldingenLijst_Toon(nullptr, "Fouten", &list_);
  const auto& log = kplib::MessageBoxLog();
  ASSERT_GT(log.size(), 1u);
  std::string shown;
  for (const auto& box : log) {
    EXPECT_LE(box.request.text.size(), 999u);
    EXPECT_EQ(box.request.caption, "Fouten");
    shown += box.request.text;
  }
  EXPECT_EQ(shown, all);
  ASSERT_EQ(kplib::SelfTestTekstMeldingen().size(), 1u);
  EXPECT_EQ(kplib::SelfTestTekstMeldingen()[0], log.back().request.text);
  EXPECT_TRUE(list_.items.empty());
}

TEST_F(MeldingenLijstTest, KeepStatusKeepsTheListAndEmptyListsShowNothing) {
  MeldingenLijst_Toon(nullptr, "Leeg", &list_);
  EXPECT_TRUE(kplib::MessageBoxLog().empty());
  MeldingenLijst_AddText(&list_, 6, 1, "a");
  KPLIB_SetKeepStatus_InvKontrMeldingen(1);
  MeldingenLijst_Toon(nullptr, "Fouten", &list_);
  EXPECT_EQ(kplib::MessageBoxLog().size(), 1u);
  EXPECT_EQ(list_.items.size(), 1u);
  EXPECT_TRUE(kplib::SelfTestTekstMeldingen().empty());  // not an unattended run
}

}  // namespace
