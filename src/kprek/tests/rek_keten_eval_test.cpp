// Evaluators of result chains: the calculation library's vectors, the stored form of a result point, the
// location of positions and the search for extremes and value crossings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "rek_bedding.h"
#include "rek_test_bouwer.h"
#include "rek_zoeken.h"

using namespace kprek;
using kprektest::Bouwer;

TEST(RekKetenVectoren, ExportedFormulaFunctions) {
  for (auto [f, n] : {std::pair{1, 4}, {4, 4}, {2, 6}, {3, 6}, {0, 0}, {5, 0}}) EXPECT_EQ(KPEXT_GET_N_VERGL(f), n);
  const double teken[13] = {1, 1, -1, -1, 1, -1, -1, 1, -1, -1, 1, 1, 1};
  for (int t = 0; t <= 12; ++t) EXPECT_EQ(KPEXT_BEP_WISKUNDIG_TEKEN(t), teken[t]) << t;
  const double waarden[6] = {6, 4, 2, 1, 3, 5};
  int idx[6];
  RekSortIndex(waarden, idx, 6);
  const int verwacht[6] = {4, 3, 5, 2, 6, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(idx[i], verwacht[i]);
}

TEST(RekKetenVectoren, IntegratedLoadPolynomialOfTheSimplySupportedBar) {
  RekContext ctx;
  RekResultPoint p;
  p.RI = 3;
  const double c[8] = {0, -10, 25, 0, -52.0833333333, 0, 15039.996337146, 0};
  std::memcpy(p.c, c, sizeof c);
  const double verwacht[4] = {-25, 0, 52.0833333333, 0};
  for (int n = 1; n <= 4; ++n) {
    double v = 0;
    EXPECT_EQ(RekIntegratePolynomial(ctx, p, 5.0, v, n, 1.0), n + 2);
    EXPECT_NEAR(v, verwacht[n - 1], 1e-9) << n;
  }
  double v = 1;
  RekIntegratePolynomial(ctx, p, 5.0, v, 2, 1.0);
  EXPECT_EQ(v, 0.0);  // below 1e-15: exactly 0
}

TEST(RekKetenVectoren, FoundationCoefficientsOfTheCarriedState) {
  // EI 1e7, k 2e4, loads 4 and 5 over 6 m; the state (shear, moment, rotation, deflection) set one by one.
  const double tabel[5][8] = {
      {0, 0, 0, 0, 2.0000e-04, 2.7864e-05, 1e7, -2e4},       {0, 0, 0, 7.4767e-06, 2.0000e-04, 2.7864e-05, 1e7, -2e4},
      {0, 0, 2.2361e-06, 7.4767e-06, 2e-4, 2.7864e-05, 1e7, -2e4}, {0, 3.3437, 2.2361e-06, 7.4767e-06, 2e-4, 2.7864e-05, 1e7, -2e4},
      {1, 3.3437, 2.2361e-06, 7.4767e-06, 2e-4, 2.7864e-05, 1e7, -2e4}};
  double t[4] = {0, 0, 0, 0};
  for (int i = 0; i <= 4; ++i) {
    if (i > 0) t[i - 1] = 1;
    double c[8];
    RekFoundationCoefficients(t, 1e7, 2e4, 4, 5, 6, c);
    for (int j = 0; j < 8; ++j) EXPECT_NEAR(c[j], tabel[i][j], 5e-5 * std::fabs(tabel[i][j])) << i << " " << j;
  }
}

TEST(RekKetenVectoren, SimplySupportedBarFromItsEndRotationsAndShears) {
  // L = 5, EI = 15040, q = 10: end rotations +-q L^3/(24 EI) = 0.003462988, end shears -25 and +25 (stored).
  RekContext ctx;
  RekStaafInvoer in;
  in.p2[0] = in.L = 5;
  RekSectieRij r;
  r.lengte = 5;
  r.E = 9400000;
  r.A = 0.12;
  r.I3 = r.I2 = 0.0016;
  r.It = 0.0019787;
  r.nu = 0.2;
  in.secties = {r};
  RekSpanLast q;
  q.w1 = q.w2 = -10;
  in.lasten = {q};
  in.verpl = {0, 0, 0.003462988, 0, 0, -0.003462988};
  in.krachten[2] = -25;
  in.krachten[8] = 25;
  RekLijst k;
  int fout = 0;
  ASSERT_EQ(RekBarResults(ctx, 1, 1, 3, in, k, REK_MAX_PUNTEN, fout), REK_OK);
  ASSERT_EQ(fout, 0);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].bg, 1);
  EXPECT_EQ(k[0].staaf, 1);
  EXPECT_EQ(k[0].punt, 1);
  const double EI = 15040;
  for (int j = 0; j <= 10; ++j) {
    const double x = j * 0.5;
    double Q, M, psi, w;
    RekResultPointValue(ctx, k[0], 1, 3, x, Q);
    RekResultPointValue(ctx, k[0], 2, 3, x, M);
    RekResultPointValue(ctx, k[0], 3, 3, x, psi);
    RekResultPointValue(ctx, k[0], 4, 3, x, w);
    EXPECT_NEAR(Q, 25 - 10 * x, 1e-5);
    EXPECT_NEAR(M, 25 * x - 5 * x * x, 1e-5);
    EXPECT_NEAR(psi, -10 * (125 - 30 * x * x + 4 * x * x * x) / (24 * EI), 1e-9);
    EXPECT_NEAR(w, -10 * x * (125 - 10 * x * x + x * x * x) / (24 * EI), 1e-9);
  }
}

TEST(RekResultPoint, StoredFormIsLittleEndianFieldByField) {
  RekResultPoint p;
  p.bg = 7;
  p.id2 = -3;
  p.id3 = 1027;
  p.RI = 3;
  p.ITER = 12;
  p.Omh = REK_OMH_LINEAIR;
  p.staaf = 999;
  p.punt = 500;
  p.start = 1.25;
  p.lengte = 0.5;
  p.oorsprong = 10;
  p.verschuiving = 0.125;
  for (int i = 0; i < 8; ++i) p.c[i] = i - 3.5;
  p.thermisch = 2.5;
  p.extra[0] = -1;
  p.extra[1] = 4;
  uint8_t b[REK_RESULTPUNT_BYTES];
  RekResultPointStore(p, b);
  EXPECT_EQ(b[0], 7);
  EXPECT_EQ(b[4], 0xFD);
  EXPECT_EQ(b[12], 3);
  EXPECT_EQ(b[20], 0x00);
  EXPECT_EQ(b[21], 0x83);  // -32000 = 0xFFFF8300
  EXPECT_EQ(b[24] | b[25] << 8, 999);
  double d;
  std::memcpy(&d, b + 32, 8);
  EXPECT_EQ(d, 1.25);
  std::memcpy(&d, b + 64, 8);
  EXPECT_EQ(d, -3.5);
  std::memcpy(&d, b + 144, 8);
  EXPECT_EQ(d, 4.0);
  const RekResultPoint q = RekResultPointRead(b);
  uint8_t b2[REK_RESULTPUNT_BYTES];
  RekResultPointStore(q, b2);
  EXPECT_EQ(std::memcmp(b, b2, sizeof b), 0);
  EXPECT_TRUE(q.lineair());
}

namespace {

// Chain of a simply supported 6 m beam of one bar under q = 10 or a mid-span force P = 40.
struct Ligger {
  Bouwer b;
  int s = 0;
  explicit Ligger(bool punt) {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(6, 0);
    s = b.staaf(k1, k2);
    for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
    if (punt) b.last(s, 11, -40, 0, 3);
    else b.last(s, 10, -10);
    RekAnalyse an(b.ctx, b.m);
    EXPECT_TRUE(b.los(an));
  }
  // Search from x: returns the position found or NAN.
  double zoek(double x, int modus, int niveau, double factor = 0, bool nieuw = true) {
    const RekLijst& k = b.keten(s);
    RekKetenVraag v;
    v.positie = x;
    v.zoekModus = modus;
    v.familie = 3;
    v.niveau = niveau;
    v.factor = factor;
    v.nieuweZoektocht = nieuw;
    RekChainValues(b.ctx, v, k.data(), static_cast<int>(k.size()));
    return v.status == 0 ? v.positie : NAN;
  }
};

}  // namespace

TEST(RekSearch, ExtremesOfTheMomentUnderAUniformLoad) {
  Ligger l(false);
  EXPECT_NEAR(l.zoek(0, 1, 2), 3.0, 1e-9);            // zero of the shear
  EXPECT_NEAR(l.zoek(3.001, 1, 2, 0, false), 6.0, 1e-12);  // then the support end
  EXPECT_TRUE(std::isnan(l.zoek(6.001, 1, 2, 0, false)));  // nothing beyond: status 6
  // The moment reaches 40 (queried in the model's sign: -40) at x = 3 -+ sqrt(1).
  EXPECT_NEAR(l.zoek(0, 2, 2, -40), 2.0, 1e-7);
  EXPECT_NEAR(l.zoek(2.001, 2, 2, -40, false), 4.0, 1e-7);
  // Mode 3: the nearer of both kinds.
  EXPECT_NEAR(l.zoek(2.001, 3, 2, -40), 3.0, 1e-9);
}

TEST(RekSearch, ShearJumpUnderAPointLoadAndTheNextCandidate) {
  Ligger l(true);
  const double x = l.zoek(0.1, 1, 1);
  EXPECT_NEAR(x, 3.0, 1e-12);
  EXPECT_GT(l.zoek(x + 0.001, 1, 1, 0, false), x + 0.0009);
  // The moment's extreme sits at the kink under the load (the shear changes sign there).
  EXPECT_NEAR(l.zoek(0, 1, 2), 3.0, 1e-12);
}

TEST(RekChainValues, AJointGivesTwoSidesTheChainEndOne) {
  Ligger l(true);
  const RekLijst& k = l.b.keten(l.s);
  ASSERT_EQ(k.size(), 2u);
  RekKetenVraag v;
  v.familie = 3;
  v.niveau = 1;
  v.alleNiveaus = true;
  v.positie = 3.0;
  RekChainValues(l.b.ctx, v, k.data(), 2);
  ASSERT_EQ(v.status, 0);
  EXPECT_EQ(v.aantalZijden, 2);
  EXPECT_NEAR(v.waarden[RekWaardeIndex(3, 0)], 20, 1e-9);   // shear before the load
  EXPECT_NEAR(v.waarden[RekWaardeIndex(3, 1)], -20, 1e-9);  // and after it
  EXPECT_NEAR(v.waarden[RekWaardeIndex(5, 0)], 60, 1e-9);   // P L / 4 on both sides
  EXPECT_NEAR(v.waarden[RekWaardeIndex(5, 1)], 60, 1e-9);
  EXPECT_EQ(v.vlaggen[11], 1);
  v.positie = 6.0;
  RekChainValues(l.b.ctx, v, k.data(), 2);
  EXPECT_EQ(v.aantalZijden, 1);
  v.positie = 6.01;
  RekChainValues(l.b.ctx, v, k.data(), 2);
  EXPECT_EQ(v.status, 4);
}

TEST(RekSearch, BeddedChainsFindTheSignChangesOfTheirLoad) {
  // A long bedded beam under P: the moment's extremes after the load lie at the zeros of the shear,
  // x = pi/(2 lambda) + n pi/lambda.
  Bouwer b;
  const double EI = b.EI();
  const int k1 = b.knoop(-20, 0), k2 = b.knoop(0, 0), k3 = b.knoop(20, 0);
  b.staaf(k1, k2, 4 * EI, 3);
  const int s = b.staaf(k2, k3, 4 * EI, 3);
  b.vast(k2, 0);
  b.knoopLast(k2, 1, -40);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_TRUE(b.los(an));
  const RekLijst& k = b.keten(s);
  RekKetenVraag v;
  v.familie = 3;
  v.niveau = 2;
  v.zoekModus = 1;
  v.positie = 0.5;
  RekChainValues(b.ctx, v, k.data(), static_cast<int>(k.size()));
  ASSERT_EQ(v.status, 0);
  EXPECT_NEAR(v.positie, M_PI / 2, 1e-6);
  v.positie += 0.001;
  v.nieuweZoektocht = false;
  RekChainValues(b.ctx, v, k.data(), static_cast<int>(k.size()));
  EXPECT_NEAR(v.positie, 3 * M_PI / 2, 1e-6);
}

TEST(RekFindRoot, RegulaFalsiFindsTheRootOfACubic) {
  RekContext ctx;
  RekResultPoint p;
  p.RI = 3;
  p.c[0] = 0;
  p.c[1] = -10;
  p.c[2] = 30;  // moment 30x - 5x^2: reaches 40 at x = 2
  double x = -1;
  RekFindRoot(ctx, p, 2, 3, -40, 5, 40, 0, 3, x);
  EXPECT_NEAR(x, 2.0, 1e-10);
  x = -1;
  RekFindRoot(ctx, p, 2, 3, 1e15, -1, 0, 0, 3, x);
  EXPECT_EQ(x, -1);  // too large to search: nothing done
}
