// Tests of own profiles with an outline in the user's profile store.
#include "kpprf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class KpprfEigen : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = fs::temp_directory_path() / ("kpprf_eigen_lib_" + std::to_string(::getpid()));
    fs::remove_all(map_);
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, map_.c_str(), 4), KPPRF_OK);
  }
  void TearDown() override {
    KPPRF_Closedb();
    fs::remove_all(map_);
  }
  fs::path map_;
};

TEST_F(KpprfEigen, ThinBoxKeepsItsValuesAndItsTorsionAcrossARestart) {
  // Box 1000 x 600 with walls of 10 mm drawn with its lower left corner at (2000, 500):
  // A = 600000 - 980 x 580 = 31600 mm2; I_t by Bredt over the centre lines plus the walls' own:
  // 4 (990 x 590)^2 / 316 + 3160 x 10^3 / 3 = 4.3197e9 mm4.
  VProfielVorm v;
  v.punten = new VProfielPunt[8]{{1, 2000, 500, 0}, {0, 3000, 500, 0}, {0, 3000, 1100, 0}, {0, 2000, 1100, 0},
                                 {2, 2010, 510, 0}, {0, 2990, 510, 0}, {0, 2990, 1090, 0}, {0, 2010, 1090, 0}};
  v.aantal = 8;
  v.aantalDelen = 2;
  std::string fout;
  ASSERT_EQ(KPPRF_BewaarEigenProfiel("Koker eigen", 90, &v, &fout), 0) << fout;
  KPPRF_FreeVProfielVorm(&v);
  const double bredt = 4 * std::pow(990.0 * 590, 2) / 316 + 3160 * 1000.0 / 3;
  for (int keer = 0; keer < 2; ++keer) {
    SCOPED_TRACE(keer == 0 ? "stored" : "after a restart");
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfWaarden("KOKER EIGEN", &w, nullptr, 1, 0, 1), 0);
    EXPECT_NEAR(w.a, 31600, 1e-2);
    EXPECT_NEAR(w.h, 600, 1e-3);
    EXPECT_NEAR(w.b, 1000, 1e-3);
    EXPECT_NEAR(w.It, bredt, 1e-2 * bredt);
    EXPECT_EQ(KPPRF_GetType("Koker eigen", nullptr), 90);
    EXPECT_TRUE(KPPRF_HeeftEigenOmtrek("koker eigen"));
    ProfielTypeData td;
    ASSERT_EQ(KPPRF_GetProfielTypeData(90, &td), 0);
    EXPECT_STREQ(td.naam, "Eigen staal");
    EXPECT_EQ(td.materiaal, 1);
    KPPRF_Closedb();
    ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, map_.c_str(), 4), KPPRF_OK);
  }
  EXPECT_FALSE(KPPRF_HeeftEigenOmtrek("IPE300"));
}

TEST_F(KpprfEigen, RefusedNamesTypesAndOutlines) {
  VProfielVorm v;
  v.punten = new VProfielPunt[3]{{1, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}};
  v.aantal = 3;
  v.aantalDelen = 1;
  VProfielVorm gat;
  gat.punten = new VProfielPunt[3]{{2, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}};
  gat.aantal = 3;
  VProfielVorm lijn;
  lijn.punten = new VProfielPunt[3]{{1, 0, 0, 0}, {0, 100, 0, 0}, {0, 200, 0, 0}};
  lijn.aantal = 3;
  struct Geval {
    const char* naam;
    KPPRF_TYPE type;
    const VProfielVorm* vorm;
  };
  for (const Geval& g : {Geval{"IPE300", 99, &v}, Geval{"B*H 300*400", 99, &v}, Geval{"", 99, &v},
                         Geval{"Een naam van meer dan 24 tekens", 99, &v}, Geval{"Eigen", 4, &v}, Geval{"Eigen", 99, &gat},
                         Geval{"Eigen", 99, &lijn}, Geval{"Eigen", 99, nullptr}}) {
    std::string fout;
    EXPECT_EQ(KPPRF_BewaarEigenProfiel(g.naam, g.type, g.vorm, &fout), 1) << g.naam;
    EXPECT_FALSE(fout.empty()) << g.naam;
  }
  EXPECT_FALSE(fs::exists(map_ / "vrprofiel.sqlite"));
  KPPRF_FreeVProfielVorm(&v);
  KPPRF_FreeVProfielVorm(&gat);
  KPPRF_FreeVProfielVorm(&lijn);
  // Without a user folder nothing can be stored.
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK);
  VProfielVorm w;
  w.punten = new VProfielPunt[3]{{1, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}};
  w.aantal = 3;
  std::string fout;
  EXPECT_EQ(KPPRF_BewaarEigenProfiel("Eigen", 99, &w, &fout), 1);
  KPPRF_FreeVProfielVorm(&w);
}

}  // namespace
