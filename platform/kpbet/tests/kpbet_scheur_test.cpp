// Crack width of 7.3.4, the crack-controlled moment, the cracking moment, the M-N-kappa diagram and the
// anchorage length of 8.4 against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kpbet.h"
#include "kputl_contour.h"
#include "tests/kpbet_testbalk.h"

using namespace kpbet;

namespace {

constexpr double kPi = 3.14159265358979323846;

using Balk = KpbetTestBalk;

// Hand calculation of 7.3.4 for the beam (bottom bars only in tension, top bars neglected as in a hand
// calculation; they shift x by well under the tolerance).
struct Hand {
  double Ecm, fctm, ae, As, d, x, Icr, hcef, rho, srmax;
  Hand() {
    const double fcm = 38.0;
    Ecm = 22000.0 * std::pow(fcm / 10.0, 0.3);          // Table 3.1
    fctm = 0.30 * std::pow(30.0, 2.0 / 3.0);             // Table 3.1
    ae = 200000.0 / Ecm;                                 // 7.3.4(2)
    As = 4 * kPi * 16 * 16 / 4;
    d = 500 - 30 - 8;
    const double B = ae * As;                            // b x^2/2 = ae As (d - x)
    x = (-B + std::sqrt(B * B + 2 * 300 * B * d)) / 300;
    Icr = 300 * x * x * x / 3 + ae * As * (d - x) * (d - x);
    hcef = std::min({2.5 * (500 - d), (500 - x) / 3, 250.0});  // 7.3.2(3)
    rho = As / (300 * hcef);                             // (7.10)
    srmax = 3.4 * 30 + 0.8 * 0.5 * 0.425 * 16 / rho;     // (7.11)
  }
  double wk(double M) const {
    const double s = ae * M * (d - x) / Icr;
    const double de = std::max((s - 0.4 * fctm / rho * (1 + ae * rho)) / 200000.0, 0.6 * s / 200000.0);  // (7.9)
    return srmax * de;                                    // (7.8)
  }
};

TEST(Scheurwijdte, BalkTegenHandberekening) {
  KPBET_SetNorm(NORM_EC_NL);
  Balk b;
  Hand hand;
  const double dekking[2] = {30, 30}, staaf[2] = {16, 8};
  KpbetScheurRecord rec;
  KpbetTussenResultaten tr;
  double Mw = 0;
  ASSERT_EQ(KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, dekking, staaf, 0, MNK_KORT, 0.0, -100e6, 1, 0, 0, 0, 4, &Mw, &rec,
                                      nullptr, &tr),
            1);
  EXPECT_EQ(rec.zijde, 0);
  EXPECT_NEAR(rec.x, hand.x, 0.02 * hand.x);
  EXPECT_NEAR(rec.s_rmax, hand.srmax, 0.02 * hand.srmax);
  EXPECT_NEAR(rec.wk, hand.wk(100e6), 0.02 * hand.wk(100e6));
  EXPECT_GT(rec.wk, 0.1);
  EXPECT_EQ(tr.marker, TUSSENRESULTATEN_MARKER);
  ASSERT_NE(tr.blok, nullptr);
  EXPECT_DOUBLE_EQ(tr.blok[0], rec.wk);
  KPBET_Delete_TussenResultaten(&tr);
  EXPECT_EQ(tr.blok, nullptr);
  EXPECT_EQ(tr.marker, 0);
  // at M_w the crack width is the limit
  EXPECT_LT(Mw, 0.0);
  KpbetScheurRecord opM;
  ASSERT_EQ(KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, dekking, staaf, 0, MNK_KORT, 0.0, Mw, 1, 0, 0, 0, 4, nullptr, &opM,
                                      nullptr, nullptr),
            1);
  EXPECT_NEAR(opM.wk, 0.3, 0.005 * 0.3);
  EXPECT_NEAR(hand.wk(-Mw), 0.3, 0.02 * 0.3);
  // a tighter limit gives a smaller moment; a hogging moment puts the top bars in tension
  KpbetScheurRecord krap;
  krap.wkMax = 0.2;
  double Mw2 = 0;
  KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, dekking, staaf, 0, MNK_KORT, 0.0, -100e6, 1, 0, 0, 0, 4, &Mw2, &krap, nullptr,
                            nullptr);
  EXPECT_LT(std::fabs(Mw2), std::fabs(Mw));
  KpbetScheurRecord boven;
  double Mw3 = 0;
  ASSERT_EQ(KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, dekking, staaf, 0, MNK_KORT, 0.0, 20e6, 1, 0, 0, 0, 4, &Mw3, &boven,
                                      nullptr, nullptr),
            1);
  EXPECT_EQ(boven.zijde, 1);
  EXPECT_GT(Mw3, 0.0);
  EXPECT_LT(Mw3, -Mw);
}

// 7.3.3 by hand: (7.6N) gives the table diameter 16 2.9 / f_ctm 2 (h - d) / (0.4 h/2); Table 7.2N (w_k 0.3:
// 16 mm at 240, 12 mm at 280) and Table 7.3N for the spacing 74.7 mm (100 mm at 320, 50 mm at 360).
TEST(Scheurwijdte, ZonderDirecteBerekeningTegenTabellen) {
  KPBET_SetNorm(NORM_EC_NL);
  Balk b;
  Hand hand;
  const double dekking[2] = {30, 30}, staaf[2] = {16, 8};
  const double phiTabel = 16 * 2.9 / hand.fctm * 2 * (500 - hand.d) / (0.4 * 250);
  const double s72 = 240 + (16 - phiTabel) / 4 * 40;
  const double hoh = (300 - 2 * 30 - 16) / 3.0;
  const double s73 = 320 + (100 - hoh) / 50 * 40;
  const double perM = hand.ae * (hand.d - hand.x) / hand.Icr;
  double sp[4], w[2], Mw = 0;
  int ok = -1;
  KpbetTussenResultaten tr;
  ASSERT_EQ(KPBET_Scheur_Volledig(&b.drsn, 1, dekking, staaf, 2, 0.0, -100e6, 2, sp, w, &Mw, &ok, &tr), 1);
  EXPECT_NEAR(w[0], phiTabel, 0.01 * phiTabel);
  EXPECT_NEAR(w[1], hoh, 0.01);
  EXPECT_NEAR(sp[0], 100e6 * perM, 0.01 * sp[0]);
  EXPECT_NEAR(sp[1], s72, 0.01 * s72);
  EXPECT_NEAR(sp[2], s73, 0.01 * s73);
  EXPECT_DOUBLE_EQ(sp[3], std::max(sp[1], sp[2]));
  EXPECT_NEAR(Mw, -s73 / perM, 0.02 * s73 / perM);
  EXPECT_EQ(ok, sp[0] <= sp[3] ? 1 : 0);
  EXPECT_EQ(tr.blok, nullptr);
  // the pattern still forming: Table 7.2N alone, a smaller moment
  double Mw2 = 0;
  ASSERT_EQ(KPBET_Scheur_Onvolledig(&b.drsn, 1, dekking, staaf, 2, 0.0, -100e6, 0, 0, 6000, 300, 2, sp, w, &Mw2, &ok), 1);
  EXPECT_EQ(sp[2], 0.0);
  EXPECT_NEAR(Mw2, -s72 / perM, 0.02 * s72 / perM);
  EXPECT_LT(std::fabs(Mw2), std::fabs(Mw));
  // the moment at the admissible stress is admissible, a larger one not
  ASSERT_EQ(KPBET_Scheur_Volledig(&b.drsn, 1, dekking, staaf, 2, 0.0, 0.999 * Mw, 2, sp, w, nullptr, &ok, nullptr), 1);
  EXPECT_EQ(ok, 1);
  ASSERT_EQ(KPBET_Scheur_Volledig(&b.drsn, 1, dekking, staaf, 2, 0.0, 1.01 * Mw, 2, sp, w, nullptr, &ok, nullptr), 1);
  EXPECT_EQ(ok, 0);
  // bad input: no answer, outputs zero
  for (double v : {std::nan(""), double(INFINITY)}) {
    EXPECT_EQ(KPBET_Scheur_Volledig(&b.drsn, 1, dekking, staaf, 2, 0.0, v, 2, sp, w, &Mw, &ok, nullptr), 0);
    EXPECT_EQ(Mw, 0.0);
    EXPECT_EQ(KPBET_Scheur_Onvolledig(&b.drsn, 1, dekking, staaf, 2, 0.0, -1e8, 0, 0, v, 300, 2, sp, w, &Mw2, &ok), 0);
    EXPECT_EQ(Mw2, 0.0);
  }
  EXPECT_EQ(KPBET_Scheur_Volledig(&b.drsn, 1, dekking, staaf, 2, 1e5, -1e8, 2, sp, w, &Mw, &ok, nullptr), 0);
  EXPECT_EQ(KPBET_Scheur_Volledig(nullptr, 1, dekking, staaf, 2, 0.0, -1e8, 2, sp, w, &Mw, &ok, nullptr), 0);
  const double groot[2] = {30, 60};  // a 60 mm top bar: Table 7.2N admits no stress
  ASSERT_EQ(KPBET_Scheur_Onvolledig(&b.drsn, 1, dekking, groot, 2, 0.0, 1e7, 0, 0, 6000, 300, 2, sp, w, &Mw2, &ok), 1);
  EXPECT_EQ(Mw2, 0.0);
  EXPECT_EQ(ok, 0);
}

TEST(Scheurwijdte, Tabel73NStaafafstandBijSpanning) {
  // Table 7.3N: 160, 200, ..., 360 N/mm2 against 300/300/200, 300/250/150, ..., 100/50/- mm for w_k 0.4/0.3/0.2
  struct Geval {
    double sigma, wk, hoh;
    bool binnen;
  };
  const Geval gevallen[] = {
      {100, 0.3, 300, true},              // below the first row: the first row
      {220, 0.3, 225, true},              // halfway 250 and 200
      {360, 0.3, 50, true},               // the last row
      {340, 0.4, 125, true},              // halfway 150 and 100
      {260, 0.25, 125, true},             // columns interpolated: 240 -> 150, 280 -> 100
      {300, 0.25, 0, false},              // 320 has no value between 0.2 and 0.3 mm
      {330, 0.2, 0, false},               // no value at 0.2 mm from 320 N/mm2 on
      {361, 0.3, 0, false},               // beyond the table
      {200, 0.1, 0, false},               // below the smallest crack width
  };
  for (const Geval& g : gevallen) {
    bool binnen = !g.binnen;
    const double s = EN2_P11_7_3_3_table_7_3_N(g.sigma, g.wk, &binnen);
    EXPECT_EQ(binnen, g.binnen) << g.sigma << " " << g.wk;
    if (g.binnen) EXPECT_NEAR(s, g.hoh, 1e-9) << g.sigma << " " << g.wk;
    else EXPECT_EQ(s, 0.0) << g.sigma << " " << g.wk;
  }
}

TEST(Scheurwijdte, OngeldigeInvoerGeeftNul) {
  Balk b;
  const double dekking[2] = {30, 30}, staaf[2] = {16, 8};
  const double bad[] = {NAN, INFINITY, -INFINITY};
  for (double v : bad) {
    double Mw = 5;
    KpbetScheurRecord rec;
    EXPECT_EQ(KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, dekking, staaf, 0, MNK_KORT, 0.0, v, 1, 0, 0, 0, 4, &Mw, &rec,
                                        nullptr, nullptr),
              0);
    EXPECT_EQ(Mw, 0.0);
    const double d2[2] = {v, v};
    EXPECT_EQ(KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, d2, staaf, 0, MNK_KORT, 0.0, -1e8, 1, 0, 0, 0, 4, &Mw, &rec,
                                        nullptr, nullptr),
              0);
  }
  double Mw = 5;
  EXPECT_EQ(KPBET_Bepaal_Scheurwijdte(nullptr, 1, dekking, staaf, 0, 1, 0.0, -1e8, 1, 0, 0, 0, 4, &Mw, nullptr,
                                      nullptr, nullptr),
            0);
  EXPECT_EQ(KPBET_Bepaal_Scheurwijdte(&b.drsn, 1, dekking, staaf, 0, 1, 1e5, -1e8, 1, 0, 0, 0, 4, &Mw, nullptr,
                                      nullptr, nullptr),
            0);  // axial force is not handled
  KpbetDoorsnede leeg;
  EXPECT_EQ(KPBET_Bepaal_Scheurwijdte(&leeg, 1, dekking, staaf, 0, 1, 0.0, -1e8, 1, 0, 0, 0, 4, &Mw, nullptr,
                                      nullptr, nullptr),
            0);
}

TEST(Scheurmoment, OngescheurdeWaardenEnScheurBelasting) {
  Balk b;
  double A = 0, W = 0;
  ASSERT_EQ(KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(&b.drsn, -1.0, &A, &W), 1);
  EXPECT_NEAR(A, 150000, 1e-6 * 150000);
  EXPECT_NEAR(W, 300.0 * 500 * 500 / 6, 1e-6 * W);
  double fck, Ecm, fcd, fctm;
  ASSERT_EQ(KPBET_BepaalBetonGegevensVanOppervlak(&b.drsn, 0, 0, &fck, &Ecm, &fcd, &fctm), 1);
  EXPECT_DOUBLE_EQ(fck, 30);
  double s, Mcr;
  int gescheurd;
  ASSERT_EQ(KPBET_BepaalScheurBelasting(-100e6, 0.0, A, W, fctm, &s, &Mcr, &gescheurd), 1);
  EXPECT_NEAR(Mcr, -fctm * W, 1e-9 * fctm * W);
  EXPECT_EQ(gescheurd, 1);
  // a compressive force raises the cracking moment: W (f_ct - N/A)
  KPBET_BepaalScheurBelasting(10e6, -150000.0, A, W, fctm, &s, &Mcr, &gescheurd);
  EXPECT_NEAR(Mcr, W * (fctm + 1.0), 1e-9 * Mcr);
  EXPECT_EQ(gescheurd, 0);
  EXPECT_EQ(KPBET_BepaalScheurBelasting(NAN, 0, A, W, fctm, &s, &Mcr, &gescheurd), 0);
  EXPECT_EQ(KPBET_BepaalScheurBelasting(1, 0, -A, W, fctm, &s, &Mcr, &gescheurd), 0);
  EXPECT_EQ(Mcr, 0.0);
}

TEST(MnkDiagram, ScheurtBijMcrEnEindigtBijMRd) {
  KPBET_SetNorm(NORM_EC_NL);
  Balk b;
  KpbetMnkDiagram dia;
  ASSERT_EQ(KPBET_Bepaal_MnkDiagram(&b.drsn, 0.0, MNK_KORT, 0, 0, 0, &dia, 50), 1);
  ASSERT_EQ(dia.kappa.size(), 50u);
  double A, W, fck, Ecm, fcd, fctm, Mcr;
  KPBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(&b.drsn, -1.0, &A, &W);
  KPBET_BepaalBetonGegevensVanOppervlak(&b.drsn, 0, 0, &fck, &Ecm, &fcd, &fctm);
  KPBET_BepaalScheurBelasting(-1.0, 0.0, A, W, fctm, nullptr, &Mcr, nullptr);
  EXPECT_NEAR(dia.M[1], Mcr, 0.01 * std::fabs(Mcr));
  KpbetWapRes r;
  KPBET_Bepaal_Opneembaar_Moment(&b.drsn, -1.0, 0.0, &r);
  EXPECT_NEAR(dia.M.back(), r.MRd, 0.01 * std::fabs(r.MRd));
  double grootste = 0;
  for (size_t i = 1; i < dia.M.size(); ++i) {
    EXPECT_GT(std::fabs(dia.kappa[i]), std::fabs(dia.kappa[i - 1]));
    EXPECT_LE(dia.M[i], 0.0);
    grootste = std::max(grootste, std::fabs(dia.M[i]));
  }
  EXPECT_NEAR(grootste, std::fabs(r.MRd), 0.01 * std::fabs(r.MRd));
  // the cracked branch just before the top: the steel has yielded, the moment close to M_Rd
  EXPECT_GT(std::fabs(dia.M[dia.M.size() - 2]), 0.9 * std::fabs(r.MRd));
  EXPECT_NEAR(KPBET_MnkMoment(&dia, dia.kappa[1]), dia.M[1], 1e-6 * std::fabs(dia.M[1]));
  EXPECT_EQ(KPBET_Bepaal_MnkDiagram(&b.drsn, NAN, MNK_KORT, 0, 0, 0, &dia, 50), 0);
  EXPECT_EQ(KPBET_Bepaal_MnkDiagram(&b.drsn, 0.0, MNK_KORT, 2, 0, 0, &dia, 50), 0);
  EXPECT_EQ(KPBET_Bepaal_MnkDiagram(nullptr, 0.0, MNK_KORT, 0, 0, 0, &dia, 50), 0);
  EXPECT_TRUE(dia.kappa.empty());
}

TEST(Verankering, Staaf16B500BInC30GoedeAanhechting) {
  KPBET_SetNorm(NORM_EC_NL);
  KpbetBeton* beton = nullptr;
  ASSERT_EQ(KPBET_Create_Beton(30, 3, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.0, 500, 1, &beton), 1);
  // by hand: f_ctd = 1.0 x 0.7 x 0.30 x 30^(2/3) / 1.5; f_bd = 2.25 f_ctd (8.2); l_b,rqd = (16/4)(435/f_bd) (8.3);
  // l_bd = l_b,rqd (all alpha 1) >= l_b,min (8.4), (8.6)
  const double fctd = 0.7 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 1.5;
  const double fbd = 2.25 * fctd;
  const double lbrqd = 16.0 / 4.0 * (500.0 / 1.15) / fbd;
  double lbd = 0;
  ASSERT_EQ(KPBET_bepaal_verankeringslengte(500, EN2_STRAIGHT_BAR, beton, 0, 0, 0, 1, 1, AANHECHTING_GOED, 16, 0, 1,
                                            1, 0, 0, &lbd),
            1);
  EXPECT_NEAR(lbd, lbrqd, 0.01 * lbrqd);
  EXPECT_NEAR(lbd, 572, 3);
  // poor bond: eta1 0.7; half the stress: half the length, but not below l_b,min = max(0.3 l_b,rqd, 160, 100)
  double slecht = 0, half = 0, weinig = 0;
  KPBET_bepaal_verankeringslengte(500, EN2_STRAIGHT_BAR, beton, 0, 0, 0, 1, 1, AANHECHTING_SLECHT, 16, 0, 1, 1, 0, 0,
                                  &slecht);
  EXPECT_NEAR(slecht, lbrqd / 0.7, 0.01 * lbrqd);
  KPBET_bepaal_verankeringslengte(500, EN2_STRAIGHT_BAR, beton, 0, 0, 0, 1, 1, AANHECHTING_GOED, 16, 0, 2, 1, 0, 0,
                                  &half);
  EXPECT_NEAR(half, lbrqd / 2, 0.01 * lbrqd);
  KPBET_bepaal_verankeringslengte(500, EN2_STRAIGHT_BAR, beton, 0, 0, 0, 1, 1, AANHECHTING_GOED, 16, 0, 100, 1, 0, 0,
                                  &weinig);
  EXPECT_NEAR(weinig, 0.3 * lbrqd, 0.01 * lbrqd);
  // bad input
  const double bad[] = {NAN, INFINITY, -16, 0};
  for (double v : bad) {
    double l = 5;
    EXPECT_EQ(KPBET_bepaal_verankeringslengte(500, 1, beton, 0, 0, 0, 1, 1, 0, v, 0, 1, 1, 0, 0, &l), 0);
    EXPECT_EQ(l, 0.0);
    EXPECT_EQ(KPBET_bepaal_verankeringslengte(v, 1, beton, 0, 0, 0, 1, 1, 0, 16, 0, 1, 1, 0, 0, &l), 0);
  }
  double l = 5;
  EXPECT_EQ(KPBET_bepaal_verankeringslengte(500, 1, nullptr, 0, 0, 0, 1, 1, 0, 16, 0, 1, 1, 0, 0, &l), 0);
  EXPECT_EQ(KPBET_bepaal_verankeringslengte(500, 9, beton, 0, 0, 0, 1, 1, 0, 16, 0, 1, 1, 0, 0, &l), 0);
  EXPECT_EQ(KPBET_bepaal_verankeringslengte(500, 1, beton, 0, 0, 0, 1, 1, 5, 16, 0, 1, 1, 0, 0, &l), 0);
  KPBET_Delete_Materiaal(&beton);
}

TEST(Verankering, VerschuivingMomentenlijn) {
  // a_l = z (cot theta - cot alpha)/2, z = 0.9 d   9.2.1.3(2)
  EXPECT_NEAR(KPBET_bepaal_verschuiving_m_lijn(450, 45, 90, 1), 0.9 * 450 / 2, 1e-9);
  EXPECT_NEAR(KPBET_bepaal_verschuiving_m_lijn(450, 21.8, 90, 1), 0.9 * 450 * 2.5 / 2, 0.1);
  EXPECT_DOUBLE_EQ(KPBET_bepaal_verschuiving_m_lijn(450, 45, 90, 0), 450);  // without shear reinforcement: d
  EXPECT_EQ(KPBET_bepaal_verschuiving_m_lijn(NAN, 45, 90, 1), 0.0);
  EXPECT_EQ(KPBET_bepaal_verschuiving_m_lijn(450, 0, 90, 1), 0.0);
}

}  // namespace
