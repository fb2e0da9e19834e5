// The messages of one kind printed under a report table: filtering, one line per distinct text, values in the
// text, the table head repeated at a page break, an aborted report.
#include <gtest/gtest.h>

#include <string>

#include "kpbet_rapport.h"

namespace {

int gKoppen = 0;
void Kop(tagTHDC* ctx, void*) {
  ++gKoppen;
  kpg_PrintLine(ctx, "Kop", 3);
}

std::string Uitvoer(const tagTHDC& ctx) { return kpg_TekstUitvoer(*ctx.doc); }

KpbetMeldingLijst Lijst() {
  KpbetMeldingLijst l;
  const double w[4] = {180, 0, 200, 0};
  KPBET_AddMeldingA(&l, {"BET_OPM_EN2006", 26, "[26] Afmeting $VAL is kleiner dan de minimale afmeting $MIN."}, 2, 0, w,
                    15120, 1000.0, nullptr);
  KPBET_AddMeldingA(&l, {"BET_OPM_EN2006", 24, "[24] 7.3.3  : Scheurvorming voldoet niet."}, 2, 0, nullptr, 15128,
                    2000.0, nullptr);
  KPBET_AddMeldingA(&l, {"BET_OPM_EN2006", 24, "[24] 7.3.3  : Scheurvorming voldoet niet."}, 2, 1, nullptr, 15128,
                    3000.0, nullptr);
  KPBET_AddMeldingA(&l, {"BET_OPM_EN2006", 18, "[18] 4.4.1.1: Dekking is kleiner dan de minimale dekking."}, 2, 0,
                    nullptr, 15128, 3000.0, nullptr);
  return l;
}

TEST(KpbetRapport, MeldingenVanEenSoort) {
  tagTHDC ctx;
  KpgInstellingen inst;
  inst.regelsPerPagina = 40;
  kpg_InitPrintJob(&ctx, inst);
  const KpbetMeldingLijst l = Lijst();
  EXPECT_EQ(KPBET_PrintMeldingen_v2(&ctx, &l, KPBET_GEEN_WAARDE, 15128, Kop, nullptr), 2);
  EXPECT_EQ(KPBET_PrintMeldingen_v2(&ctx, &l, 1000.0, 15120, Kop, nullptr), 1);
  EXPECT_EQ(KPBET_PrintMeldingen_v2(&ctx, &l, 2000.0, 15120, Kop, nullptr), 0);
  const std::string t = Uitvoer(ctx);
  const size_t a = t.find("[18] 4.4.1.1"), b = t.find("[24] 7.3.3"), c = t.find("[26] Afmeting 180 is kleiner dan de minimale afmeting 200.");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_NE(c, std::string::npos);
  EXPECT_LT(a, b);  // by number
  EXPECT_EQ(t.find("[24]", b + 1), std::string::npos);  // once
}

TEST(KpbetRapport, KopBijPaginaovergangEnAfgebroken) {
  tagTHDC ctx;
  KpgInstellingen inst;
  inst.regelsPerPagina = 5;  // two heading lines and three body lines a page
  kpg_InitPrintJob(&ctx, inst);
  KpbetMeldingLijst l;
  for (int i = 0; i < 6; ++i)
    KPBET_AddMeldingA(&l, {"T", i, ("melding " + std::to_string(i)).c_str()}, 1, 0, nullptr, 7, 0.0, nullptr);
  gKoppen = 0;
  EXPECT_EQ(KPBET_PrintMeldingen_v2(&ctx, &l, KPBET_GEEN_WAARDE, 7, Kop, nullptr), 6);
  EXPECT_GE(gKoppen, 2);
  EXPECT_GE(ctx.doc->paginas.size(), 3u);
  // a message without text shows its number; an aborted report and a missing list print nothing
  KpbetMeldingLijst zonder(1);
  zonder[0].nummer = 37;
  zonder[0].soort = 8;
  EXPECT_EQ(KPBET_PrintMeldingen_v2(&ctx, &zonder, KPBET_GEEN_WAARDE, 8, nullptr, nullptr), 1);
  EXPECT_NE(Uitvoer(ctx).find("[37]"), std::string::npos);
  ctx.afgebroken = true;
  EXPECT_EQ(KPBET_PrintMeldingen_v2(&ctx, &l, KPBET_GEEN_WAARDE, 7, Kop, nullptr), 0);
  EXPECT_EQ(KPBET_PrintMeldingen_v2(&ctx, nullptr, KPBET_GEEN_WAARDE, 7, Kop, nullptr), -1);
  EXPECT_EQ(KPBET_PrintMeldingen_v2(nullptr, &l, KPBET_GEEN_WAARDE, 7, Kop, nullptr), -1);
}

}  // namespace
