// The section object: the section vectors of clauses 5.8.5 (Dutch table NB1) and 5.10.2.2 on a real section,
// bending design and resistance against a hand calculation with the same diagrams, and the shear services.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kpbet.h"
#include "kpbet_vectors.h"
#include "kputl_contour.h"

using namespace kpbet;
using namespace kpbet_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rectangular section h x b with n bars of diameter diam in a top and a bottom layer (cover c 30, stirrup 6),
// built the way the section-5 suite builds it.
struct TestDoorsnede {
  KpbetDoorsnede drsn;
  KpbetBeton* beton = nullptr;
  KpbetBetonStaal* staal = nullptr;

  TestDoorsnede(double h, double b, double fck, double diam, int n, double v, int eSpanRek = 2,
                double c = 30.0, double s = 6.0) {
    KPBET_Init_Drsn(&drsn, 0, 28);
    ContourPunt* contour = nullptr;
    int32_t aantal = 0;
    EXPECT_EQ(CreateContour(0, h, b, 0, 0, 0, 0, 0, 0, 0, 0, &contour, &aantal), 1);
    EXPECT_EQ(KPBET_Create_Beton(fck, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, h, eSpanRek, &beton), 1);
    EXPECT_EQ(KPBET_Create_BetonStaal(STAAL_B500B, 500.0, 0.025, 0, 0, 0, &staal, 0), 1);
    KpbetOppervlak opp;
    opp.beton = beton;
    opp.aantal = aantal;
    opp.contour = contour;
    EXPECT_EQ(KPBET_Set_Drsn_Oppervlak(&drsn, 0, 1, &opp), 1);
    FreeContour(contour);
    KPBET_Set_MateriaalDwarskrachtBeton(&drsn, beton);
    EXPECT_EQ(KPBET_Bepaal_Drsn_Grootheden(&drsn, DRSN_ALLES, 2, 0, 0), 1);
    const double yT = -(c + s + diam / 2), yB = -h + c + s + diam / 2;
    EXPECT_EQ(KPBET_Set_Drsn_Pos_LangsWapening(&drsn, yT, yB), 1);
    if (n >= 2) {
      std::vector<KpbetLangsWap> staven(2 * n);
      for (int laag = 0; laag < 2; ++laag)
        for (int i = 0; i < n; ++i)
          KPBET_SetLangsWapItem(&staven[laag * n + i], -c - i * (b - 2 * c) / (n - 1), laag == 0 ? yT : yB, diam, 1, 2,
                                staal, 1.0, 1.0, i == 0 || i == n - 1, 0, v, 0, 0.0, 0.0, 0);
      EXPECT_EQ(KPBET_Set_Drsn_LangsWapening(&drsn, 2 * n, staven.data(), 0), 1);
    }
  }
  ~TestDoorsnede() {
    KPBET_Delete_Materiaal(&beton);
    KPBET_Delete_Materiaal(&staal);
  }
};

TEST(Doorsnede, GroothedenVanEenRechthoek) {
  TestDoorsnede t(400, 300, 30, 12, 2, 0);
  EXPECT_NEAR(t.drsn.A, 120000.0, 1e-6);
  EXPECT_NEAR(t.drsn.yc, -200.0, 1e-9);
  EXPECT_NEAR(t.drsn.I, 300.0 * 400 * 400 * 400 / 12, 1e-3);
  EXPECT_NEAR(KPBET_Bepaal_Breedte(&t.drsn, 100.0, 0), 300.0, 1e-9);
  EXPECT_EQ(KPBET_Bepaal_Breedte(&t.drsn, 500.0, 0), 0.0);
  EXPECT_EQ(KPBET_Set_Drsn_BasisLangsWapening(&t.drsn, 2, t.drsn.staven.data()), 1);
  KpbetDoorsnede* kopie2 = KPBET_New_Drsn();
  EXPECT_EQ(KPBET_Copy_Drsn(kopie2, &t.drsn), 1);
  EXPECT_EQ(kopie2->basisStaven.size(), 2u);
  KPBET_Delete_Drsn(&kopie2);
  EXPECT_EQ(kopie2, nullptr);
  KpbetDoorsnede kopie;
  EXPECT_EQ(KPBET_Copy_Drsn(&kopie, &t.drsn), 1);
  EXPECT_EQ(kopie.staven.size(), 4u);
  EXPECT_EQ(KPBET_Set_Drsn_Pos_LangsWapening(&kopie, -300, -100), 0);  // top below bottom
  EXPECT_EQ(KPBET_Set_Drsn_LangsWapening(&kopie, 3, nullptr, 0), 0);
  KPBET_Delete_Drsn_Ber(&kopie);
  EXPECT_EQ(kopie.geldig, 0);
  EXPECT_EQ(KPBET_Bepaal_Breedte(&kopie, 100.0, 0), 0.0);
}

TEST(Doorsnede, BreedteVanEenTBalk) {
  KpbetDoorsnede d;
  KPBET_Init_Drsn(&d, 0, 28);
  ContourPunt* c = nullptr;
  int32_t n = 0;
  // T section: depth 600, flange 800 wide and 150 deep, web 300
  ASSERT_EQ(CreateContour(CONTOUR_T1, 600, 800, 450, 250, 450, 250, 0, 0, 0, 0, &c, &n), 1);
  KpbetBeton* b = nullptr;
  ASSERT_EQ(KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 600, 1, &b), 1);
  KpbetOppervlak o{b, 0, CONTOUR_T1, n, c};
  ASSERT_EQ(KPBET_Set_Drsn_Oppervlak(&d, 0, 1, &o), 1);
  FreeContour(c);
  ASSERT_EQ(KPBET_Bepaal_Drsn_Grootheden(&d, DRSN_ALLES, 2, 0, 0), 1);
  const double A = 800 * 150 + 300 * 450;
  EXPECT_NEAR(d.A, A, 1e-6 * A);
  EXPECT_NEAR(KPBET_Bepaal_Breedte(&d, 100.0, 0) + KPBET_Bepaal_Breedte(&d, 550.0, 0), 1100.0, 1e-6);
  KPBET_Delete_Materiaal(&b);
}

// Section vectors of the section-5 suite: table NB1 (alpha_n, rho; E_f and its row are not held) and 5.10.2.2.
TEST(Doorsnede, SectieVijfVectoren) {
  int nb1 = 0, nb1Open = 0, h5 = 0;
  for (const Rij& r : LaadRijen("en2_5_doorsnede.tsv")) {
    SCOPED_TRACE(r.Naam());
    KPBET_SetNorm(r.norm);
    if (r.function == "EN2_P11_5_8_5_table_NB1") {
      TestDoorsnede t(400, 300, r.in[0].num, 12, 2, 0);
      KpbetResultaatNB1 res;
      ASSERT_EQ(EN2_P11_5_8_5_table_NB1(&t.drsn, r.in[1].num, r.in[2].num, r.in[3].num, r.in[4].num, &res), 1);
      EXPECT_TRUE(GelijkRel(res.alpha_n, r.out[0].num, r.tol)) << res.alpha_n;
      EXPECT_TRUE(GelijkRel(res.rho, r.out[1].num, r.tol)) << res.rho;
      EXPECT_EQ(res.EId, r.out[3].num);
      ++nb1;
      ++nb1Open;  // E_f and its row id of the Dutch table NB1 are left open
    } else {
      TestDoorsnede t(400, 300, 30, 10, 4, r.in[0].num);
      KpbetResultaat_5_10_2_2 res;
      int goedFout = -1;
      EN2_P11_NA_5_10_2_2_h5_Obsolete(&t.drsn, r.in[1].num, r.in[2].num, r.in[3].num, r.in[4].num, static_cast<int>(r.in[5].num), &res,
                                      &goedFout);
      EXPECT_TRUE(GelijkRel(res.fck_t0, r.out[0].num, r.tol));
      EXPECT_EQ(res.xpos, r.out[1].num);
      EXPECT_TRUE(GelijkRel(res.k6, r.out[2].num, r.tol));
      EXPECT_TRUE(GelijkRel(res.Sigma_max, r.out[3].num, r.tol)) << res.Sigma_max;
      EXPECT_EQ(goedFout, static_cast<int>(r.out[4].num));
      ++h5;
    }
    KPBET_SetNorm(NORM_EC_NL);
  }
  std::printf("en2_5_doorsnede.tsv: NB1 %d rows (alpha_n, rho, EId pass; E_f and id open in %d), 5.10.2.2 %d rows\n",
              nb1, nb1Open, h5);
  EXPECT_EQ(nb1, 15);
  EXPECT_EQ(h5, 8);
}

// Parabola-rectangle block of a rectangle (f_ck <= 50): force alpha f_cd b x and its distance beta x from the
// compression edge.
void Blok(double x, double fcd, double b, double ec2, double ecu, double& C, double& a) {
  const double r = ec2 / ecu;
  const double alpha = 1.0 - r / 3.0;
  C = alpha * fcd * b * x;
  const double mNA = fcd * x * x * ((1.0 - r * r) / 2.0 + 5.0 * r * r / 12.0);  // moment about the neutral axis
  a = x - mNA / (alpha * fcd * x);
}

class Balk : public testing::Test {
 protected:
  // 300 x 500 C30/37, B500B, cover 30 to the stirrup of 8, bars 16: d = 500 - 30 - 8 - 8 = 454
  TestDoorsnede t{500, 300, 30, 16, 0, 0, SPAN_REK_PARABOOL, 30, 8};
  double d = 454.0;
};

TEST_F(Balk, WapeningVoor150kNmVolgtDeHandberekening) {
  KpbetWapRes res;
  ASSERT_EQ(KPBET_Bereken_Wapening(&t.drsn, t.staal, -150e6, 0.0, &res), WAPRES_OK);
  // hand calculation: alpha f_cd b x (d - beta x) = M, A_s = alpha f_cd b x / f_yd
  const double fcd = 20.0, fyd = 500 / 1.15;
  double lo = 0, hi = d, C = 0, a = 0;
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 * (lo + hi);
    Blok(x, fcd, 300, 0.002, 0.0035, C, a);
    (C * (d - a) < 150e6 ? lo : hi) = x;
  }
  const double As = C / fyd;
  EXPECT_NEAR(res.As[0], As, 0.01 * As);
  EXPECT_NEAR(res.As[0], 822.0, 10.0);
  EXPECT_EQ(res.As[1], 0.0);
  EXPECT_EQ(res.zijdeTrek, 0);
  EXPECT_GT(res.eps_s, fyd / 200000.0);

  // the bars of that area resist 150 kNm back
  std::vector<KpbetLangsWap> staven(3);
  const double diam = std::sqrt(4.0 * res.As[0] / (3.0 * kPi));
  for (int i = 0; i < 3; ++i)
    KPBET_SetLangsWapItem(&staven[i], -100.0 + 100.0 * i, t.drsn.yOnder, diam, 1, 2, t.staal, 1, 1, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(KPBET_Set_Drsn_LangsWapening(&t.drsn, 3, staven.data(), 0), 1);
  KpbetWapRes mr;
  EXPECT_EQ(KPBET_Bepaal_Opneembaar_Moment(&t.drsn, -150e6, 0.0, &mr), WAPRES_OK);
  EXPECT_NEAR(mr.MRd, -150e6, 0.01 * 150e6);
}

TEST_F(Balk, NegatiefMomentGeeftBovenwapening) {
  KpbetWapRes onder, boven;
  KPBET_Bereken_Wapening(&t.drsn, t.staal, -150e6, 0.0, &onder);
  ASSERT_EQ(KPBET_Bereken_Wapening(&t.drsn, t.staal, 150e6, 0.0, &boven), WAPRES_OK);
  EXPECT_EQ(boven.zijdeTrek, 1);
  EXPECT_NEAR(boven.As[1], onder.As[0], 1e-6 * onder.As[0]);  // symmetric layers
  EXPECT_EQ(boven.As[0], 0.0);
}

TEST_F(Balk, TeGrootMomentVraagtDrukwapening) {
  KpbetWapRes res;
  EXPECT_EQ(KPBET_Bereken_Wapening(&t.drsn, t.staal, -600e6, 0.0, &res), WAPRES_DRUKWAPENING_NODIG);
  EXPECT_GT(res.As[1], 0.0);
  EXPECT_GT(res.As[0], res.As[1]);
  // a moment no reasonable reinforcement resists
  EXPECT_EQ(KPBET_Bereken_Wapening(&t.drsn, t.staal, -2500e6, 0.0, &res), WAPRES_OVERSCHREDEN);
}

TEST_F(Balk, TrekkrachtZonderDrukzone) {
  KpbetWapRes res;
  EXPECT_EQ(KPBET_Bereken_Wapening(&t.drsn, t.staal, 0.0, 400e3, &res), WAPRES_GEHEEL_TREK);
  EXPECT_NEAR((res.As[0] + res.As[1]) * 500 / 1.15, 400e3, 1.0);
}

TEST_F(Balk, WeinigStaalGeeftMinimumStatus) {
  std::vector<KpbetLangsWap> staven(2);
  for (int i = 0; i < 2; ++i)
    KPBET_SetLangsWapItem(&staven[i], -100.0 + 200.0 * i, t.drsn.yOnder, 8, 1, 2, t.staal, 1, 1, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(KPBET_Set_Drsn_LangsWapening(&t.drsn, 2, staven.data(), 0), 1);
  KpbetWapRes res;
  const int status = KPBET_Bepaal_Opneembaar_Moment(&t.drsn, -5e6, 0.0, &res);
  EXPECT_TRUE(status == WAPRES_MINIMUM_NIET || status == WAPRES_MINIMUM_NIET_DRUK) << status;
  EXPECT_LT(res.As[0], res.As_min);
  EXPECT_EQ(KPBET_Bepaal_Opneembaar_Moment(&t.drsn, -150e6, 0.0, &res), WAPRES_OVERSCHREDEN);
}

TEST_F(Balk, VeelStaalGeeftTeGroteDrukzone) {
  std::vector<KpbetLangsWap> staven(6);
  for (int i = 0; i < 6; ++i)
    KPBET_SetLangsWapItem(&staven[i], -125.0 + 50.0 * i, t.drsn.yOnder, 32, 1, 2, t.staal, 1, 1, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(KPBET_Set_Drsn_LangsWapening(&t.drsn, 6, staven.data(), 0), 1);
  KpbetWapRes res;
  EXPECT_EQ(KPBET_Bepaal_Opneembaar_Moment(&t.drsn, -100e6, 0.0, &res), WAPRES_DRUKZONE_TE_GROOT);
}

TEST_F(Balk, DwarskrachtVolgtDeHandberekening) {
  const double As = 822.0, VEd = 150e3;
  const double vEd = KPBET_tau_optredend(&t.drsn, -150e6, 300, VEd);
  EXPECT_NEAR(vEd, VEd / (300 * d), 1e-9);
  // v_Rd,c = 0.18/1.5 k (100 rho f_ck)^(1/3) >= v_min
  const double k = 1 + std::sqrt(200 / d), rho = As / (300 * d);
  const double vRdc = std::max(0.12 * k * std::cbrt(100 * rho * 30), 0.035 * std::pow(k, 1.5) * std::sqrt(30.0));
  EXPECT_NEAR(KPBET_tau_opneembaar_beton(&t.drsn, -150e6, 0.0, 300, As), vRdc, 1e-9);
  // stirrups: A_sw/s = V_Ed / (z f_ywd cot theta), cot theta = 2.5, z = 0.9 d
  const double theta = KPBET_GetDefaultTheta(NORM_EC_NL), fywd = 500 / 1.15;
  double asw = 0;
  EXPECT_EQ(KPBET_bep_a_dwkwap(&t.drsn, -150e6, 0.0, vEd, 300, fywd, theta, 90.0, &asw), 0);
  EXPECT_NEAR(asw, VEd / (0.9 * d * fywd * 2.5), 1e-4 * asw);
  const double s = KPBET_Wap_Bep_Bgl_Hoh_Benodigd(VEd, 2 * kPi * 16, 0.9 * d, fywd, theta, 90.0);
  EXPECT_NEAR(s, 2 * kPi * 16 / asw, 1e-3 * s);
  EXPECT_NEAR(s, 295.0, 3.0);
  // v_Rd,max = nu1 f_cd z (cot + tan)^-1 / d
  const double vmax = 0.528 * 20 * 0.9 / (2.5 + 0.4);
  EXPECT_NEAR(KPBET_bepaal_tau_max(&t.drsn, -150e6, 0.0, theta, 90.0), vmax, 1e-3 * vmax);
  EXPECT_NEAR(KPBET_bepaal_tau_staal(&t.drsn, -150e6, 2 * kPi * 16, s, fywd, theta, 90.0, 300), vEd, 1e-3 * vEd);
  // a shear force beyond the struts: bent-up bars or a larger section
  EXPECT_EQ(KPBET_bep_a_dwkwap(&t.drsn, -150e6, 0.0, 5.0, 300, fywd, theta, 90.0, &asw), 1);
  double sl = 0, st = 0;
  KPBET_bep_max_hoh_bgl(d, 90.0, &sl, &st);
  EXPECT_NEAR(sl, 0.75 * d, 1e-9);
  EXPECT_NEAR(st, 0.75 * d, 1e-9);
  EXPECT_NEAR(KPBET_rho_w_min(30, 500), 0.08 * std::sqrt(30.0) / 500, 1e-12);
}

TEST_F(Balk, VoorspanningVerhoogtDeBetonweerstand) {
  const double zonder = KPBET_tau_opneembaar_beton(&t.drsn, -150e6, 0.0, 300, 822);
  const double met = KPBET_tau_opneembaar_beton(&t.drsn, -150e6, -600e3, 300, 822);
  EXPECT_NEAR(met - zonder, 0.15 * 600e3 / 150000.0 * 300 * 500 / (300 * d) * d / 500, 1e-9);
}

TEST_F(Balk, RekvlakEnMateriaalOpHoogte) {
  KpbetWapRes res;
  ASSERT_EQ(KPBET_Bereken_Wapening(&t.drsn, t.staal, -150e6, 0.0, &res), WAPRES_OK);
  EXPECT_NEAR(KPBET_BepEpsOpZ(&res, t.drsn.ymax), -0.0035, 1e-12);
  EXPECT_NEAR(KPBET_BepEpsOpZ(&res, t.drsn.yOnder), res.eps_s, 1e-12);
  EXPECT_NEAR(KPBET_BepEpsOpZ(&res, t.drsn.ymax - res.x), 0.0, 1e-12);
  ASSERT_NE(KPBET_GetBetonMatOpZ(&t.drsn, -250.0), nullptr);
  EXPECT_EQ(KPBET_GetBetonMatOpZ(&t.drsn, -250.0)->fck, 30.0);
  EXPECT_EQ(KPBET_GetBetonMatOpZ(&t.drsn, 10.0), nullptr);
  double Amax = 0, Aover = 0;
  EXPECT_EQ(KPBET_MaxWapPercentage(2, t.drsn.A, &Amax, &Aover), 1);
  EXPECT_DOUBLE_EQ(Amax, 0.04 * 150000);
  EXPECT_DOUBLE_EQ(Aover, 0.08 * 150000);
  EXPECT_EQ(KPBET_Is_Gedrongen_Ligger(1, 500, 1400), 1);
  EXPECT_EQ(KPBET_Is_Gedrongen_Ligger(0, 500, 1400), 0);
  EXPECT_EQ(KPBET_Is_Gedrongen_Ligger(1, 500, 1600), 0);
}

TEST(Voorspanning, KrachtEnVoorrekVanDeStaven) {
  TestDoorsnede t(400, 300, 30, 10, 4, 500.0);
  double P = 0, e = 1, Mp = 1;
  EXPECT_EQ(KPBET_Bepaal_Voorspan_Belasting(&t.drsn, 2, &P, &e, &Mp), 1);
  EXPECT_NEAR(P, 8 * 78.5398163 * 500, 1e-3);
  EXPECT_NEAR(e, 0.0, 1e-9);  // the same bars at the top and the bottom
  EXPECT_NEAR(KPBET_Bepaal_Voorrek(&t.drsn, 0), 0.0025, 1e-12);
  EXPECT_EQ(KPBET_Bepaal_Voorrek(&t.drsn, 99), 0.0);
  TestDoorsnede zonder(400, 300, 30, 10, 4, 0.0);
  EXPECT_EQ(KPBET_Bepaal_Voorspan_Belasting(&zonder.drsn, 2, &P, &e, &Mp), 0);
  EXPECT_EQ(P, 0.0);
}

TEST_F(Balk, DwarskrachtEnWringing) {
  const double theta = 45.0, fywd = 500 / 1.15;
  double aV = 0, aT = 0;
  KpbetTorsie tor;
  EXPECT_EQ(KPBET_bep_a_dwkwrgwap(&t.drsn, -150e6, 0.0, 150e3, 20e6, 300, fywd, fywd, theta, 45, &aV, &aT, &tor), 0);
  EXPECT_NEAR(aV, 150e3 / (0.9 * d * fywd), 1e-6);
  EXPECT_NEAR(aT, 20e6 / (2 * tor.Ak * fywd), 1e-9);
  EXPECT_NEAR(KPBET_bep_a_dwkwrgtau(&tor, 20e6), 20e6 / (2 * tor.Ak * tor.tef), 1e-12);
  EXPECT_EQ(KPBET_bep_a_dwkwrgwap(&t.drsn, -150e6, 0.0, 400e3, 80e6, 300, fywd, fywd, theta, 45, &aV, &aT, &tor), 1);
  EXPECT_DOUBLE_EQ(KPBET_bep_max_hoh_bgl_wri(1600, 300, 500, d, 90.0), 200.0);
  double dd = 0;
  EXPECT_EQ(KPBET_Bepaal_Nuttige_Hoogte_Special(100e6, &t.drsn, &dd), 1);
  EXPECT_DOUBLE_EQ(dd, 454.0);
  EXPECT_EQ(KPBET_GetDwarskrachtWapeningMateriaalPtr(&t.drsn), nullptr);
  EXPECT_EQ(KPBET_Set_MateriaalDwarskrachtStaal(&t.drsn, t.staal), 1);
  ASSERT_NE(KPBET_GetDwarskrachtWapeningMateriaalPtr(&t.drsn), nullptr);
  KpbetSchuifvlak sv;
  EXPECT_EQ(KPBET_Bereken_Aansluitvlak(&t.drsn, -150e6, AANSLUIT_GLAD, 1.0, 150e3, 300, 0.0, 0, 300000, fywd, 90, &sv), 1);
  EXPECT_NEAR(sv.vEdi, 150e3 / (0.9 * d * 300), 1e-12);
}

TEST(Torsie, RechthoekigeDoorsnede) {
  KpbetBeton* b = nullptr;
  ASSERT_EQ(KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &b), 1);
  KpbetTorsie r;
  ASSERT_EQ(KPBET_Torsie(b, 300 * 500, 1600, 45, 20e6, 100e3, 500e3, 435, 435, 45.0, &r), 1);
  EXPECT_NEAR(r.tef, 93.75, 1e-9);
  EXPECT_NEAR(r.Ak, (300 - 93.75) * (500 - 93.75), 1e-6);
  EXPECT_NEAR(r.TRd_max, 2 * 0.528 * 20 * r.Ak * r.tef * 0.5, 1e-3);
  EXPECT_NEAR(r.Asw_s, 20e6 / (2 * r.Ak * 435), 1e-9);
  EXPECT_NEAR(r.uc, 20e6 / r.TRd_max + 0.2, 1e-9);
  EXPECT_EQ(KPBET_Torsie(b, -1, 1600, 45, 20e6, 0, 0, 435, 435, 45, &r), 0);
  KPBET_Delete_Materiaal(&b);
}

TEST(Schuifvlak, RuwVlak) {
  KpbetBeton* b = nullptr;
  ASSERT_EQ(KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &b), 1);
  KpbetSchuifvlak r;
  ASSERT_EQ(KPBET_Schuifvlak(b, AANSLUIT_RUW, 1.0, 100e3, 400, 300, 0.0, 500, 300 * 1000, 435, 90, &r), 1);
  EXPECT_NEAR(r.vEdi, 100e3 / (400 * 300), 1e-12);
  const double fctd = 0.7 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 1.5;
  EXPECT_NEAR(r.vRdi, 0.4 * fctd + 500.0 / 300000 * 435 * 0.7, 1e-9);
  EXPECT_EQ(KPBET_Schuifvlak(b, 0, 1.0, 100e3, 400, 300, 0.0, 500, 300000, 435, 90, &r), 0);
  KPBET_Delete_Materiaal(&b);
}

TEST(SigmaEps, DiagrammenAlsSegmenten) {
  KpbetBeton* b = nullptr;
  ASSERT_EQ(KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &b), 1);
  KpbetSigmaEpsSegment seg[8];
  const int n = KPBET_GetSigmaEpsDiagram_Direct(b, seg, 8);
  ASSERT_EQ(n, 2);
  for (double e : {-0.0035, -0.003, -0.002, -0.0015, -0.001, -0.0002}) {
    bool gevonden = false;
    for (int i = 0; i < n; ++i)
      if (e >= seg[i].eps_van && e <= seg[i].eps_tot) {
        EXPECT_NEAR(seg[i].a * e * e + seg[i].b * e + seg[i].c, KPBET_SigmaBeton(b, e), 1e-9);
        gevonden = true;
      }
    EXPECT_TRUE(gevonden) << e;
  }
  double fcd = 0, ec = 0, ecu = 0, nn = 0;
  EXPECT_EQ(KPBET_GetSigmaEps_parameters(b, &fcd, &ec, &ecu, &nn), 1);
  EXPECT_DOUBLE_EQ(fcd, 20.0);
  EXPECT_DOUBLE_EQ(ec, 0.002);
  EXPECT_DOUBLE_EQ(ecu, 0.0035);
  KpbetBetonStaal* s = nullptr;
  ASSERT_EQ(KPBET_Create_BetonStaal(STAAL_B500B, 0, 0, STAAL_HELLEND, 0, 0, &s, 0), 1);
  ASSERT_EQ(KPBET_GetSigmaEpsDiagram_Direct(s, seg, 8), 3);
  for (double e : {-0.03, -0.001, 0.001, 0.02})
    for (int i = 0; i < 3; ++i)
      if (e >= seg[i].eps_van && e <= seg[i].eps_tot) {
        EXPECT_NEAR(seg[i].b * e + seg[i].c, KPBET_SigmaStaal(s, e), 1e-9);
      }
  EXPECT_NEAR(KPBET_SigmaStaal(s, 0.05), 1.08 * 500 / 1.15, 1e-9);  // k f_yd at eps_uk
  KPBET_Delete_Materiaal(&b);
  KPBET_Delete_Materiaal(&s);
}


// (6.9) with z = 0.9 d and alpha_cw = 1 gives v_Ed = 0.45 nu1 f_cd sin 2 theta: C30/37 (nu1 0.528, f_cd 20)
// carries 4.752 N/mm2 at 45 degrees; 4.44 needs 34.6 degrees; C50/60 with 4.0 lies below the 21.8 degree
// limit; 5.0 on C30/37 exceeds the strut at 45 degrees (negative answer).
TEST(Dwarskracht, DrukdiagonaalHoekUitDeDrukdiagonaal) {
  const struct {
    double vEd, fck, graden;
  } rijen[] = {{4.44, 30, 34.57}, {4.0, 50, 21.80}, {4.752, 30, 45.0}, {0.0, 30, 21.80}};
  for (const auto& r : rijen) {
    const double th = EN2_P11_6_2_2_theta(r.vEd, r.fck);
    EXPECT_NEAR(th * 180.0 / kPi, r.graden, 0.01) << r.vEd << " " << r.fck;
  }
  EXPECT_NEAR(EN2_P11_6_2_2_theta(4.0, 50), 0.3805, 1e-4);
  EXPECT_LT(EN2_P11_6_2_2_theta(5.0, 30), 0.0);
}

// (6.7N): 1 <= cot theta <= 2.5. An angle outside gives nothing from the three shear services.
TEST(Dwarskracht, EenDrukdiagonaalBuitenDeGrenzenWordtGeweigerd) {
  TestDoorsnede t(600, 300, 30, 20, 2, 0);
  for (double th : {10.0, 21.0, 50.0}) {
    double asw = -1;
    EXPECT_EQ(KPBET_bep_a_dwkwap(&t.drsn, -1e8, 0, 1.0, 300, 435, th, 90, &asw), -1) << th;
    EXPECT_EQ(asw, 0.0);
    EXPECT_EQ(KPBET_bepaal_tau_max(&t.drsn, -1e8, 0, th, 90), 0.0);
    EXPECT_EQ(KPBET_bepaal_tau_staal(&t.drsn, -1e8, 100, 150, 435, th, 90, 300), 0.0);
  }
  const double grens = std::atan(0.4) * 180.0 / kPi;  // cot theta = 2.5 exactly
  for (double th : {grens, 30.0, 45.0}) {
    double asw = -1;
    EXPECT_EQ(KPBET_bep_a_dwkwap(&t.drsn, -1e8, 0, 1.0, 300, 435, th, 90, &asw), 0) << th;
    EXPECT_GT(asw, 0.0);
    EXPECT_GT(KPBET_bepaal_tau_max(&t.drsn, -1e8, 0, th, 90), 0.0);
    EXPECT_GT(KPBET_bepaal_tau_staal(&t.drsn, -1e8, 100, 150, 435, th, 90, 300), 0.0);
  }
}

// 8.4.2(2): the bond of C80/95 is that of C60/75: f_ctk,0.05 3.048, f_ctd 2.032, f_bd 4.572 N/mm2 and for a
// 12 mm bar at f_yd l_b,rqd = 3 x 434.78 / 4.572 = 285.3 mm. C30/37 keeps its own f_ctd.
TEST(Verankering, DeAanhechtingVanHogeSterkteBetonIsBegrensd) {
  KpbetBeton* b80 = nullptr;
  KpbetBeton* b30 = nullptr;
  ASSERT_EQ(KPBET_Create_Beton(80, 2, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 400, 2, &b80), 1);
  ASSERT_EQ(KPBET_Create_Beton(30, 2, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 400, 2, &b30), 1);
  EXPECT_NEAR(EN2_P11_8_4_2_fctd_aanhechting(b80), 0.7 * 2.12 * std::log(1 + 6.8) / 1.5, 1e-12);
  EXPECT_EQ(EN2_P11_8_4_2_fctd_aanhechting(b30), b30->fctd);
  double l = 0;
  EXPECT_EQ(KPBET_bepaal_verankeringslengte(500, 1, b80, 0, 0, 0, 1.0, 1.0, AANHECHTING_GOED, 12, 0, 1, 1, 0, 0, &l), 1);
  EXPECT_NEAR(l, 285.3, 0.1);
  KPBET_Delete_Materiaal(&b80);
  KPBET_Delete_Materiaal(&b30);
}

// Table 3.1 ends at C90/105; class names are only those of the tables.
TEST(Materialen, BetonBovenC90EnOnbekendeKlassenWordenGeweigerd) {
  KpbetBeton* b = nullptr;
  EXPECT_EQ(KPBET_Create_Beton(120, 2, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 400, 2, &b), 0);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(KPBET_Create_Beton(90, 2, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 400, 2, &b), 1);
  KPBET_Delete_Materiaal(&b);
  const struct {
    const char* tekst;
    int ok;
    double cil, kub;
  } rijen[] = {{"C30/37", 1, 30, 37}, {"C28/35", 1, 28, 35}, {"LC30/33", 1, 30, 33}, {"C90/105", 1, 90, 105},
               {"C33/41", 0, 0, 0},   {"C25/35", 0, 0, 0},   {"C200/255", 0, 0, 0}, {"LC30/37", 0, 0, 0}};
  for (const auto& r : rijen) {
    double cil = -1, kub = -1;
    EXPECT_EQ(KPBET_Str2Betonkwaliteit(r.tekst, &cil, &kub), r.ok) << r.tekst;
    EXPECT_EQ(cil, r.cil) << r.tekst;
    EXPECT_EQ(kub, r.kub) << r.tekst;
  }
}

// The design call along the beam answers as the five-argument one with the section's steel; without steel 1099.
TEST(Buiging, DeOntwerpAanroepLangsDeBalk) {
  TestDoorsnede t(600, 300, 30, 20, 0, 0);
  KpbetWapRes a, r;
  const int rc = KPBET_Bereken_Wapening(&t.drsn, t.staal, -137.8e6, 0.0, &a);
  KpbetBuigingVraag v;
  v.doorsnede = &t.drsn;
  v.MEd = -137.8e6;
  EXPECT_EQ(KPBET_Bereken_Wapening(v, &r), WAPRES_ONMOGELIJK);
  EXPECT_EQ(r.status, WAPRES_ONMOGELIJK);
  ASSERT_EQ(KPBET_Set_MateriaalLangsWapening(&t.drsn, t.staal), 1);
  EXPECT_EQ(KPBET_Bereken_Wapening(v, &r), rc);
  EXPECT_EQ(r.As[0], a.As[0]);
  EXPECT_EQ(r.As[1], a.As[1]);
  EXPECT_EQ(KPBET_IsBrandToegestaan(&t.drsn), 0);
}

}  // namespace
