// E_cm as Table 3.1 of EN 1992-1-1 lists it, for every strength class of the table.
#include <gtest/gtest.h>

#include "kpbet_materialen.h"

TEST(KpbetEcmTabel, EveryClassOfTable31) {
  // f_ck and E_cm [kN/mm2] of the table's columns C12/15 .. C90/105
  const double rij[][2] = {{12, 27}, {16, 29}, {20, 30}, {25, 31}, {30, 33}, {35, 34}, {40, 35},
                           {45, 36}, {50, 37}, {55, 38}, {60, 39}, {70, 41}, {80, 42}, {90, 44}};
  for (const auto& r : rij) EXPECT_DOUBLE_EQ(EN2_P11_3_1_1_Ecm_Tabel(r[0]), r[1] * 1000.0) << r[0];
  EXPECT_EQ(EN2_P11_3_1_1_Ecm_Tabel(0.0), 0.0);
  EXPECT_EQ(EN2_P11_3_1_1_Ecm_Tabel(-5.0), 0.0);
}
