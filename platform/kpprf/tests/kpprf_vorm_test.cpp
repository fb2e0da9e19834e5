// Tests of the outlines of library profiles against their section values.
#include "kpprf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Eigenschappen {
  double A = 0, Iy = 0, ymin = 1e300, ymax = -1e300;
  int buiten = 0, gaten = 0;
  bool allesRechtsom = true;
};

// Area and second moment about the horizontal centroidal axis of the outline (holes subtract).
Eigenschappen Integreer(const VProfielVorm& v) {
  Eigenschappen e;
  double Sx = 0, Ixx = 0;
  int start = 0;
  for (int i = 0; i <= v.aantal; ++i) {
    if (i < v.aantal && (i == 0 || v.punten[i].soort == 0)) continue;
    double a = 0, s = 0, ix = 0;
    for (int j = start; j < i; ++j) {
      const VProfielPunt& p = v.punten[j];
      const VProfielPunt& q = v.punten[j + 1 < i ? j + 1 : start];
      const double c = p.x * q.y - q.x * p.y;
      a += c / 2;
      s += (p.y + q.y) * c / 6;
      ix += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12;
      e.ymin = std::min(e.ymin, p.y);
      e.ymax = std::max(e.ymax, p.y);
    }
    if (a > 0) e.allesRechtsom = false;  // clockwise outlines have a negative shoelace area
    const double teken = v.punten[start].soort == 2 ? -1 : 1;
    (teken > 0 ? e.buiten : e.gaten) += 1;
    e.A += teken * std::fabs(a);
    Sx += teken * (a < 0 ? -s : s);
    Ixx += teken * std::fabs(ix);
    start = i;
  }
  const double cy = Sx / e.A;
  e.Iy = Ixx - e.A * cy * cy;
  return e;
}

class KpprfVorm : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK); }
  static void TearDownTestSuite() { KPPRF_Closedb(); }
};

// The outline, the store values and the section formulas describe one section.
TEST_P(KpprfVorm, OutlineMatchesTheValues) {
  const char* naam = GetParam();
  ProfielRecord rec;
  VProfielVorm v;
  ASSERT_EQ(KPPRF_GetVProfielVormVanProfiel(naam, &rec, &v), 0) << naam;
  ProfielWaarden w;
  ASSERT_EQ(KPPRF_GetProfWaarden(naam, &w, &rec, 1, 0, 1), 0);
  const Eigenschappen e = Integreer(v);
  EXPECT_TRUE(e.allesRechtsom) << naam;
  // Round outlines are 72-gons: 0.13 % less area than the circle.
  EXPECT_NEAR(e.A, w.a, 2e-3 * w.a) << naam;
  EXPECT_NEAR(e.Iy, w.Iy, 3e-3 * w.Iy) << naam;
  EXPECT_NEAR(e.ymin, 0, 1e-9);
  EXPECT_NEAR(e.ymax, w.h, 1e-6 * w.h) << naam;
  EXPECT_EQ(v.aantalDelen, e.buiten + e.gaten);
  KPPRF_FreeVProfielVorm(&v);
  EXPECT_EQ(v.punten, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Profielen, KpprfVorm,
                         ::testing::Values("IPE300", "HE400A", "UNP200", "IPET270", "K150/100/10", "K150x100x10CF",
                                           "B200/20", "ROND 320", "H140/140/15", "STRIP200*20",
                                           "I=400.0/180.0/8.6/13.5/21.0", "INP200", "UNP300", "T100/100/11",
                                           "H150/100/10"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return "P" + std::to_string(i.index); });

TEST_F(KpprfVorm, WeakAxisNameTurnsTheOutline) {
  ProfielRecord rec;
  VProfielVorm v;
  ASSERT_EQ(KPPRF_GetVProfielVormVanProfiel("IPE300Z", &rec, &v), 0);
  double xmin = 1e9, xmax = -1e9, ymax = -1e9;
  for (int i = 0; i < v.aantal; ++i) {
    xmin = std::min(xmin, v.punten[i].x);
    xmax = std::max(xmax, v.punten[i].x);
    ymax = std::max(ymax, v.punten[i].y);
  }
  EXPECT_NEAR(xmax - xmin, 300, 1e-9);
  EXPECT_NEAR(ymax, 150, 1e-9);
  KPPRF_FreeVProfielVorm(&v);
  for (const char* n : {"", "IPE301", "Sigmabeam H400/22/40", "AZ12", "nonsense"})
    EXPECT_EQ(KPPRF_GetVProfielVormVanProfiel(n, &rec, &v), 600) << n;
}

// The outline from a looked-up values record is the outline of the name: the rolled series from the record's
// dimensions (also when the record was converted to metres), other profiles through the record's name; the
// direction argument turns it as the direction letter of a name does. A record without usable dimensions
// gives no outline.
TEST_F(KpprfVorm, OutlineFromTheValuesRecordIsTheNamesOutline) {
  struct Geval {
    const char* naam;
    const char* metRichting;
    int32_t richting;
  };
  for (const Geval& g : {Geval{"IPE300", "IPE300", 0}, Geval{"IPE300", "IPE300Z", 1}, Geval{"INP200", "INP200", 2},
                         Geval{"UNP300", "UNP300", 0}, Geval{"T100/100/11", "T100/100/11", 0},
                         Geval{"HE400A", "HE400AZ", 3}, Geval{"K150/100/10", "K150/100/10", 0},
                         Geval{"B200/20", "B200/20", 0}}) {
    for (int32_t metres = 0; metres < 2; ++metres) {
      ProfielRecord rec;
      ProfielWaarden w;
      ASSERT_EQ(KPPRF_GetProfielData(g.naam, &rec, &w), 0) << g.naam;
      if (metres) KPPRF_ProfDim(&w, 3);
      VProfielVorm uitRecord, uitNaam;
      ASSERT_EQ(KPPRF_GetVProfielVormVanProfielGeg(&w, &rec, &uitRecord, 3, g.richting), 0) << g.naam;
      ASSERT_EQ(KPPRF_GetVProfielVormVanProfiel(g.metRichting, &rec, &uitNaam), 0) << g.metRichting;
      ASSERT_EQ(uitRecord.aantal, uitNaam.aantal) << g.naam;
      EXPECT_EQ(uitRecord.aantalDelen, uitNaam.aantalDelen) << g.naam;
      // float dimensions of the record against the store's own: within a thousandth of a millimetre
      const double tol = metres ? 2e-3 : 1e-9;
      for (int i = 0; i < uitNaam.aantal; ++i) {
        EXPECT_EQ(uitRecord.punten[i].soort, uitNaam.punten[i].soort);
        EXPECT_NEAR(uitRecord.punten[i].x, uitNaam.punten[i].x, tol) << g.naam << " " << i;
        EXPECT_NEAR(uitRecord.punten[i].y, uitNaam.punten[i].y, tol) << g.naam << " " << i;
      }
      KPPRF_FreeVProfielVorm(&uitRecord);
      KPPRF_FreeVProfielVorm(&uitNaam);
    }
  }
  ProfielWaarden leeg;
  leeg.type = 4;  // an IPE record without dimensions
  ProfielRecord rec;
  VProfielVorm v;
  EXPECT_EQ(KPPRF_GetVProfielVormVanProfielGeg(&leeg, &rec, &v, 3, 0), 600);
  EXPECT_EQ(v.punten, nullptr);
  EXPECT_EQ(KPPRF_GetVProfielVormVanProfielGeg(nullptr, &rec, &v, 3, 0), 600);
}

}  // namespace

namespace {

// A section picked by name has one set of properties: store, formulas and outline agree.
TEST(KpprfEenSectie, StoreFormulasAndOutlineAgree) {
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK);
  ProfielWaarden w, v;
  ASSERT_EQ(KPPRF_GetProfWaarden("IPE 300", &w, nullptr, 1, 0, 1), 0);
  EXPECT_NEAR(w.a, KPPRF_I_Opp(w.h, w.b, w.tf, w.tw, w.r), 1e-3 * w.a);
  EXPECT_NEAR(w.Iy, KPPRF_I_Iy(w.h, w.b, w.tf, w.tw, w.r), 1e-3 * w.Iy);
  EXPECT_NEAR(w.Iz, KPPRF_I_Iz(w.h, w.b, w.tf, w.tw, w.r), 2e-3 * w.Iz);
  EXPECT_NEAR(w.Wply, 2 * KPPRF_I_Sy(w.h, w.b, w.tf, w.tw, w.r), 1e-3 * w.Wply);
  EXPECT_NEAR(w.Wplz, 2 * KPPRF_I_Sz(w.h, w.b, w.tf, w.tw, w.r), 2e-3 * w.Wplz);
  EXPECT_NEAR(w.It, KPPRF_I_It(w.h, w.b, w.tf, w.tw, w.r, KPPRF_IT_AFRONDING), 1e-4 * w.It);
  ASSERT_EQ(KPPRF_GetProfWaarden("HEA400", &w, nullptr, 1, 0, 1), 0);
  ASSERT_EQ(KPPRF_GetProfWaarden("HE 400 A", &v, nullptr, 1, 0, 1), 0);
  EXPECT_EQ(w.Iy, v.Iy);
  ASSERT_EQ(KPPRF_GetProfWaarden("K150/100/10", &w, nullptr, 1, 0, 1), 0);
  ASSERT_EQ(KPPRF_GetProfWaarden("K150x100x10", &v, nullptr, 1, 0, 1), 0);
  EXPECT_EQ(w.a, v.a);
  // Hot finished: r_i = t, r_o = 1.5 t (K_A_intern takes the radius whose
  // reduction by t is the inner radius); the arcs are 16-sided polygons.
  const double buiten = 150.0 * 100 - (4 - 3.141592653589793) * 15 * 15;
  EXPECT_NEAR(w.a, buiten - KPPRF_K_A_intern(150, 100, 10, 20, 0), 1.0);
  EXPECT_NEAR(w.Wply, 2 * KPPRF_K_Sy(150, 100, 10, 10, 15), 1e-6 * w.Wply);
  KPPRF_Closedb();
}

}  // namespace
