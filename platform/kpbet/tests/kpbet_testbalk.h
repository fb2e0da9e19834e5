// Test beam of the concrete library's tests and of the tests built on it: 300 x 500, C30/37, 4 x 16 B500B at the
// bottom with cover 30 (to the bars), 2 x 8 at the top; the steel's ultimate strain a parameter (default 2.5 %).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "kpbet.h"
#include "kputl_contour.h"

struct KpbetTestBalk {
  KpbetDoorsnede drsn;
  KpbetBeton* beton = nullptr;
  KpbetBetonStaal* staal = nullptr;
  static constexpr double h = 500, b = 300, c = 30, phi = 16;
  explicit KpbetTestBalk(double epsUk = 0.025) {
    KPBET_Init_Drsn(&drsn, 0, 28);
    ContourPunt* contour = nullptr;
    int32_t aantal = 0;
    EXPECT_EQ(CreateContour(0, h, b, 0, 0, 0, 0, 0, 0, 0, 0, &contour, &aantal), 1);
    EXPECT_EQ(KPBET_Create_Beton(30, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, h, 1, &beton), 1);
    EXPECT_EQ(KPBET_Create_BetonStaal(kpbet::STAAL_B500B, 500.0, epsUk, 0, 0, 0, &staal, 0), 1);
    KpbetOppervlak opp;
    opp.beton = beton;
    opp.aantal = aantal;
    opp.contour = contour;
    EXPECT_EQ(KPBET_Set_Drsn_Oppervlak(&drsn, 0, 1, &opp), 1);
    FreeContour(contour);
    EXPECT_EQ(KPBET_Bepaal_Drsn_Grootheden(&drsn, kpbet::DRSN_ALLES, 2, 0, 0), 1);
    const double yB = -h + c + phi / 2, yT = -c - 4;
    EXPECT_EQ(KPBET_Set_Drsn_Pos_LangsWapening(&drsn, yT, yB), 1);
    std::vector<KpbetLangsWap> staven(6);
    for (int i = 0; i < 4; ++i)
      KPBET_SetLangsWapItem(&staven[i], -c - phi / 2 - i * (b - 2 * c - phi) / 3, yB, phi, 1, 2, staal, 1.0, 1.0,
                            i == 0 || i == 3, 0, 0, 0, 0.0, 0.0, 0);
    for (int i = 0; i < 2; ++i)
      KPBET_SetLangsWapItem(&staven[4 + i], -c - 4 - i * (b - 2 * c - 8), yT, 8, 1, 2, staal, 1.0, 1.0, 1, 0, 0, 0,
                            0.0, 0.0, 0);
    EXPECT_EQ(KPBET_Set_Drsn_LangsWapening(&drsn, 6, staven.data(), 0), 1);
  }
  ~KpbetTestBalk() {
    KPBET_Delete_Materiaal(&beton);
    KPBET_Delete_Materiaal(&staal);
  }
  KpbetTestBalk(const KpbetTestBalk&) = delete;
  KpbetTestBalk& operator=(const KpbetTestBalk&) = delete;
};
