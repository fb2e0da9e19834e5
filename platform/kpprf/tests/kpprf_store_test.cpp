// Tests of the profile store: building, opening, look-up and the values of catalogue profiles.
#include "kpprf.h"
#include "kplib_folders.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <string>
#include <filesystem>
#include <fstream>

namespace {

class KpprfStore : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout(); }
};

TEST_F(KpprfStore, OpensAndCloses) {
  EXPECT_TRUE(KPPRF_IsOpendb());
  EXPECT_GT(KPPRF_AantalProfielen(), 250);
  EXPECT_EQ(KPPRF_Closedb(), KPPRF_OK);
  EXPECT_FALSE(KPPRF_IsOpendb());
  ProfielWaarden w;
  EXPECT_EQ(KPPRF_GetProfWaarden("IPE300", &w, nullptr, 1, 0, 1), KPPRF_NIET_GEVONDEN);
}

TEST(KpprfStoreFailures, MissingOrDamagedStoreGivesAClearMessage) {
  const auto dir = std::filesystem::temp_directory_path() / "kpprf_test_damaged";
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / KPPRF_DatabaseBestand);
  EXPECT_EQ(KPPRF_Opendb(dir.c_str(), "", 4), KPPRF_FOUT);
  EXPECT_NE(KPPRF_LaatsteFout().find("does not exist"), std::string::npos);
  std::ofstream(dir / KPPRF_DatabaseBestand) << "this is not a database";
  EXPECT_EQ(KPPRF_Opendb(dir.c_str(), "", 4), KPPRF_FOUT);
  EXPECT_FALSE(KPPRF_IsOpendb());
  std::string reden;
  EXPECT_FALSE(KPPRF_ControleerDatabase((dir / KPPRF_DatabaseBestand).string(), &reden));
  EXPECT_FALSE(reden.empty());
  EXPECT_TRUE(KPPRF_ControleerDatabase(std::string(KPPRF_STORE_DIR) + "/" + KPPRF_DatabaseBestand, &reden));
}

struct Catalogus {
  const char* naam;
  double a, Iy, Iz, Wply;  // mm2, mm4, mm4, mm3 (catalogue values)
  double tolIz = 0.01;     // relative
};

class KpprfCatalogus : public KpprfStore, public ::testing::WithParamInterface<Catalogus> {};

// Our section formulas against published catalogue values (EN 10365 tables).
TEST_P(KpprfCatalogus, ValuesWithinOnePercent) {
  const Catalogus& c = GetParam();
  ProfielWaarden w;
  ASSERT_EQ(KPPRF_GetProfWaarden(c.naam, &w, nullptr, 1, 0, 1), 0) << c.naam;
  EXPECT_NEAR(w.a, c.a, 0.01 * c.a) << c.naam;
  EXPECT_NEAR(w.Iy, c.Iy, 0.01 * c.Iy) << c.naam;
  EXPECT_NEAR(w.Iz, c.Iz, c.tolIz * c.Iz) << c.naam;
  EXPECT_NEAR(w.Wply, c.Wply, 0.01 * c.Wply) << c.naam;
}

INSTANTIATE_TEST_SUITE_P(
    Series, KpprfCatalogus,
    ::testing::Values(Catalogus{"IPE300", 5381, 83.56e6, 6.038e6, 628.4e3}, Catalogus{"IPE400", 8446, 231.3e6, 13.18e6, 1307e3},
                      Catalogus{"HEA300", 11250, 182.6e6, 63.10e6, 1383e3}, Catalogus{"HE300A", 11250, 182.6e6, 63.10e6, 1383e3},
                      Catalogus{"HEB200", 7808, 56.96e6, 20.03e6, 642.5e3}, Catalogus{"HEM1000", 44420, 7223e6, 186.4e6, 16570e3},
                      Catalogus{"HEAA100", 1556, 2.367e6, 0.9201e6, 58.36e3}, Catalogus{"UPE200", 2900, 19.10e6, 1.871e6, 220e3},
Catalogus{"ROND 320", 80425, 5.147e8, 5.147e8, 5.461e6},
                      Catalogus{"UB610x229x113", 14400, 874e6, 34.3e6, 3281e3},
                      // tapered flanges without their toe radii: Iz within 3 %
                      Catalogus{"UNP200", 3220, 19.1e6, 1.48e6, 228e3, 0.03}, Catalogus{"INP200", 3340, 21.4e6, 1.17e6, 250e3, 0.03}),
    [](const ::testing::TestParamInfo<Catalogus>& info) {
      std::string n;
      for (const char* c = info.param.naam; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
      return n + "_" + std::to_string(info.index);
    });

// Every profile of the store has plausible values: its table rows are checked once more.
TEST_F(KpprfStore, EveryProfileIsPlausible) {
  const auto alle = KPPRF_GetProfielenLijst(0);
  ASSERT_EQ(static_cast<int32_t>(alle.size()), KPPRF_AantalProfielen());
  for (const ProfielLijstRecord& r : alle) {
    const std::string n = r.naam;
    ProfielWaarden w;
    ASSERT_EQ(KPPRF_GetProfielData(n.c_str(), nullptr, &w), 0) << n;
    EXPECT_EQ(w.type, r.type) << n;
    EXPECT_EQ(r.materiaal, 1) << n;
    EXPECT_GT(w.h, 2 * w.tf) << n;
    EXPECT_GT(w.b, w.tw) << n;
    EXPECT_GT(w.a, 0) << n;
    EXPECT_LE(w.a, w.h * w.b * 1.0001f) << n;
    EXPECT_GT(w.Iy, 0) << n;
    EXPECT_GT(w.Wply, w.Wely) << n;  // shape factor above 1
    EXPECT_GT(w.Wplz, w.Welz) << n;
    EXPECT_GT(w.It, 0) << n;
    EXPECT_NEAR(w.gewicht, w.a * 7850e-6, 1e-3 * w.gewicht) << n;
  }
  const auto ipe = KPPRF_GetProfielenLijst(4);
  ASSERT_EQ(ipe.size(), 18u);
  EXPECT_STREQ(ipe.front().naam, "IPE80");
  EXPECT_STREQ(ipe.back().naam, "IPE600");
  EXPECT_STREQ(ipe.front().serie, "IPE");
  ProfielTypeData td;
  EXPECT_EQ(KPPRF_GetProfielTypeData(27, &td), 0);
  EXPECT_STREQ(td.naam, "UPE");
  EXPECT_EQ(td.materiaal, 1);
  EXPECT_EQ(KPPRF_GetProfielTypeData(16, &td), 600);
  EXPECT_EQ(KPPRF_GetProfielTypeRecNaam(16), "?");
}

// Slim-floor beams: the parts add up, the centroid lies where the plates put it.
TEST_F(KpprfStore, SlimFloorBeamsFromTheirParts) {
  ProfielWaarden w, o;
  ASSERT_EQ(KPPRF_GetProfWaarden("SFB390-HEA400+500*15", &w, nullptr, 1, 0, 1), 0);
  ASSERT_EQ(KPPRF_GetProfWaarden("HEA400", &o, nullptr, 1, 0, 1), 0);
  EXPECT_NEAR(w.a, o.a + 7500, 1.0);
  EXPECT_FLOAT_EQ(w.h, 405);
  EXPECT_FLOAT_EQ(w.b, 500);
  // z = (A_I (15 + h/2) + 7500 x 7.5) / A   [mm]
  EXPECT_NEAR(w.z, (o.a * (15 + 195) + 7500 * 7.5) / (o.a + 7500), 0.05);
  EXPECT_GT(w.Iy, o.Iy);
  ASSERT_EQ(KPPRF_GetProfWaarden("THQ180*5-240*40-450*20", &w, nullptr, 1, 0, 1), 0);
  EXPECT_NEAR(w.a, 20400, 0.5);
  EXPECT_FLOAT_EQ(w.h, 200);
  EXPECT_GT(w.It, 1e7);  // a closed cell
  ASSERT_EQ(KPPRF_GetProfWaarden("IFB150-300/200*10+HEB300", &w, nullptr, 1, 0, 1), 0);
  EXPECT_LT(w.y, 300);  // the wider part of the plate lies left of the web
  for (const char* n : {"IFB150-500*10+AZ12", "SFB390-HEA400", "THQ180*5", "IFB10-500*10+HEB300", "SFB390-HEA999+500*15"})
    EXPECT_EQ(KPPRF_GetProfWaarden(n, &w, nullptr, 1, 0, 1), 600) << n;
}

// Castellated beams: the parent without a cut; with a cut a taller section with less area at the holes.
TEST_F(KpprfStore, CastellatedBeams) {
  ProfielWaarden ipe, r0, r1;
  ASSERT_EQ(KPPRF_GetProfWaarden("IPE400", &ipe, nullptr, 1, 0, 1), 0);
  ASSERT_EQ(KPPRF_GetProfWaarden("RAAT-IPE400", &r0, nullptr, 1, 0, 1), 0);
  EXPECT_NEAR(r0.a, ipe.a, 1e-3 * ipe.a);
  EXPECT_NEAR(r0.Iy, ipe.Iy, 1e-3 * ipe.Iy);
  ASSERT_EQ(KPPRF_GetProfWaarden("RAAT-IPE400-100", &r1, nullptr, 1, 0, 1), 0);
  EXPECT_FLOAT_EQ(r1.h, 500);
  EXPECT_NEAR(r1.a, ipe.a - 100 * ipe.tw, 1.0);  // the web over the hole height is gone
  EXPECT_GT(r1.Iy, ipe.Iy);
  EXPECT_FLOAT_EQ(r1.agem, ipe.a);                // cutting and welding keeps the mass
  EXPECT_EQ(KPPRF_GetProfWaarden("RAAT-IPE400-380", &r1, nullptr, 1, 0, 1), 600);  // cut through the flanges
  EXPECT_EQ(KPPRF_GetProfWaarden("RAAT-UNP200-50", &r1, nullptr, 1, 0, 1), 600);
}

TEST_F(KpprfStore, DirectionLetterSwapsTheAxes) {
  ProfielWaarden y, z;
  ASSERT_EQ(KPPRF_GetProfWaarden("IPE300", &y, nullptr, 1, 0, 1), 0);
  ASSERT_EQ(KPPRF_GetProfWaarden("IPE300Z", &z, nullptr, 1, 0, 1), 0);
  EXPECT_EQ(y.Iy, z.Iz);
  EXPECT_EQ(y.Wply, z.Wplz);
  EXPECT_EQ(y.h, z.h);
  EXPECT_EQ(y.It, z.It);
}

TEST_F(KpprfStore, UnknownAndBadNamesAreNotFound) {
  for (const char* n : {"IPE300test", "IPE301", "", "ONBEKEND", "K100/100/60", "B100/60", "I=10/10/1/6/0", "3xUNP400",
                        "\xff\xfe", "HEA", "K//", "IPE750"}) {
    ProfielWaarden w;
    w.h = 7;
    EXPECT_EQ(KPPRF_GetProfWaarden(n, &w, nullptr, 1, 0, 1), KPPRF_NIET_GEVONDEN) << n;
    EXPECT_EQ(w.h, 0) << n;
  }
  EXPECT_EQ(KPPRF_GetProfWaarden(nullptr, nullptr, nullptr, 1, 0, 1), KPPRF_NIET_GEVONDEN);
}

TEST_F(KpprfStore, ProfDimConvertsToMetresAndBack) {
  ProfielWaarden w;
  ASSERT_EQ(KPPRF_GetProfWaarden("IPE300", &w, nullptr, 1, 0, 1), 0);
  const ProfielWaarden mm = w;
  KPPRF_ProfDim(&w, 3);
  EXPECT_STREQ(w.eenheid, "[m]");
  EXPECT_NEAR(w.h, 0.3, 1e-7);
  EXPECT_NEAR(w.a, 5.38e-3, 1e-5);
  EXPECT_NEAR(w.Iy, 83.56e-6, 1e-7);
  KPPRF_ProfDim(&w, 3);  // already in metres: unchanged
  EXPECT_NEAR(w.h, 0.3, 1e-7);
  KPPRF_ProfDim(&w, 1);
  EXPECT_NEAR(w.Iy, mm.Iy, 1e-6 * mm.Iy);
}

// The slim-floor blocks of a profile record go to metres once, when the library filled them in millimetres;
// weld thicknesses and the Deltabeam strengths are not lengths; blocks in metres stay as they are.
TEST(KpprfProfielRecord, ExtraBlocksToMetres) {
  ProfielRecord rec;
  rec.sigmabeam.heightFloor = 250, rec.sigmabeam.thicknessWeb = 12, rec.sigmabeam.sidePlateThickness = 15;
  rec.sigmabeam.lassen.lasZijZijplaat = 15;
  rec.deltabeam.width = 480, rec.deltabeam.tt = 12, rec.deltabeam.fyStaal = 355, rec.deltabeam.mrdu = 210;
  rec.extraInMm = 1;
  KPPRF_ProfDim_Extra2m(&rec);
  EXPECT_DOUBLE_EQ(rec.sigmabeam.heightFloor, 0.25);
  EXPECT_DOUBLE_EQ(rec.sigmabeam.thicknessWeb, 0.012);
  EXPECT_DOUBLE_EQ(rec.sigmabeam.sidePlateThickness, 0.015);
  EXPECT_DOUBLE_EQ(rec.sigmabeam.lassen.lasZijZijplaat, 15);
  EXPECT_DOUBLE_EQ(rec.deltabeam.width, 0.48);
  EXPECT_DOUBLE_EQ(rec.deltabeam.tt, 0.012);
  EXPECT_DOUBLE_EQ(rec.deltabeam.fyStaal, 355);
  EXPECT_DOUBLE_EQ(rec.deltabeam.mrdu, 210);
  EXPECT_EQ(rec.extraInMm, 0);
  KPPRF_ProfDim_Extra2m(&rec);  // already in metres
  EXPECT_DOUBLE_EQ(rec.sigmabeam.heightFloor, 0.25);
  KPPRF_ProfDim_Extra2m(nullptr);
}

// Own profiles in the user store add to the standard ones, with names of their own.
TEST(KpprfStoreFolders, UserStoreAddsOwnProfiles) {
  const auto dir = std::filesystem::temp_directory_path() / "kpprf_test_eigen";
  std::filesystem::create_directories(dir);
  const auto pad = dir / KPPRF_DatabaseBestand;
  std::filesystem::copy_file(std::string(KPPRF_STORE_DIR) + "/" + KPPRF_DatabaseBestand, pad,
                             std::filesystem::copy_options::overwrite_existing);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(pad.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TEMP TABLE t AS SELECT * FROM profiel WHERE naam='IPE300';"
                         "UPDATE t SET naam='Mijn ligger 1', type=90; DELETE FROM profiel;"
                         "INSERT INTO profiel SELECT * FROM t; UPDATE meta SET waarde='3' WHERE sleutel='versie';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, dir.c_str(), 4), KPPRF_OK) << KPPRF_LaatsteFout();
  ProfielWaarden eigen, ipe;
  ASSERT_EQ(KPPRF_GetProfWaarden("Mijn ligger 1", &eigen, nullptr, 1, 0, 1), 0);
  ASSERT_EQ(KPPRF_GetProfWaarden("IPE300", &ipe, nullptr, 1, 0, 1), 0);
  EXPECT_EQ(eigen.type, 90);
  EXPECT_EQ(eigen.Iy, ipe.Iy);
  ProfielRecord rec;
  EXPECT_EQ(KPPRF_GetType("MIJN LIGGER 1", &rec), 90);
  int32_t versie = 0;
  KPPRF_GetAlgemeen(2, &versie);
  EXPECT_EQ(versie, 3);
  EXPECT_TRUE(KPPRF_LaatsteFout().empty());
  KPPRF_Closedb();
  // A damaged user store leaves the standard profiles usable and says why.
  std::ofstream(pad, std::ios::trunc) << "garbage";
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, dir.c_str(), 4), KPPRF_OK);
  EXPECT_FALSE(KPPRF_LaatsteFout().empty());
  EXPECT_EQ(KPPRF_GetProfWaarden("Mijn ligger 1", &eigen, nullptr, 1, 0, 1), 600);
  EXPECT_EQ(KPPRF_GetProfWaarden("IPE300", &ipe, nullptr, 1, 0, 1), 0);
  KPPRF_Closedb();
}

TEST(KpprfStoreFolders, SymbolicApplicationDataFolder) {
  if (std::getenv("KPLMT_HOME") == nullptr) {  // never the real home folders
    setenv("KPLMT_HOME", (std::filesystem::temp_directory_path() / "kpprf_test_home").c_str(), 1);
    kplib::ResetFolderCache();
  }
  const auto dir = std::filesystem::path(VR_GetAppDataDir()) / "profielen";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(KPPRF_STORE_DIR) + "/" + KPPRF_DatabaseBestand, dir / KPPRF_DatabaseBestand,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(KPPRF_Opendb("%APPDATA%\\profielen", "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
  EXPECT_TRUE(KPPRF_IsOpendb());
  KPPRF_Closedb();
}

}  // namespace

namespace {

// Arbitrary texts never crash the name functions and give the "unknown" answers.
TEST(KpprfRobust, ArbitraryNames) {
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK);
  unsigned x = 12345;
  auto rnd = [&x]() { return x = x * 1103515245u + 12345u, (x >> 16) & 0x7fff; };
  const char alfabet[] = "IPEHKBT0123456789/*xX.-+ ZzAaRCF^,;=";
  for (int i = 0; i < 3000; ++i) {
    std::string s;
    const int n = static_cast<int>(rnd() % 60);
    for (int k = 0; k < n; ++k) s += (rnd() % 9 == 0) ? static_cast<char>(rnd() % 255 + 1) : alfabet[rnd() % (sizeof alfabet - 1)];
    ProfielWaarden w;
    ProfielRecord rec;
    const int32_t r = KPPRF_GetProfWaarden(s.c_str(), &w, &rec, 1, 0, 1);
    EXPECT_TRUE(r == 0 || r == 600);
    if (r == 0) {
      EXPECT_TRUE(std::isfinite(w.a) && w.a > 0) << s;
    }
    KPPRF_GetType(s.c_str(), &rec);
    char buf[48] = {};
    s.copy(buf, 47);
    KPPRF_ProfielNormalize(buf, 48, &rec);
    int32_t rich = 0;
    KPPRF_Strip_Rich(buf, &rich, NEE);
    double a, hs, sn, h, bu1, bu2;
    int32_t fout;
    char basis[7];
    KPPRF_raat_afm(s.c_str(), &a, &hs, &sn, basis, 7, &h);
    KPPRF_Intlig_IsRandligNameType(s.c_str(), KPPRF_nrProfVanNaam(s.c_str()), &bu1, &bu2, &fout);
    VProfielVorm v;
    if (KPPRF_GetVProfielVormVanProfiel(s.c_str(), &rec, &v) == 0) KPPRF_FreeVProfielVorm(&v);
  }
  KPPRF_Closedb();
}

}  // namespace
