// Section values of a sample of every standard series against the published catalogue values.
#include "kpprf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// One published value: profile name, value, catalogue figure (mm units) and the allowed relative deviation.
enum class Veld { A, Iy, Iz, Wely, Welz, Wply, Wplz, It, Iw, z, y };
struct Catalogus {
  const char* naam;
  Veld veld;
  double waarde;
  double tol;
};
const char* const kVeldNaam[] = {"A", "Iy", "Iz", "Wely", "Welz", "Wply", "Wplz", "It", "Iw", "z", "y"};
std::ostream& operator<<(std::ostream& os, const Catalogus& c) {
  return os << c.naam << "_" << kVeldNaam[static_cast<int>(c.veld)];
}

double Waarde(const ProfielWaarden& w, Veld v) {
  switch (v) {
    case Veld::A: return w.a;
    case Veld::Iy: return w.Iy;
    case Veld::Iz: return w.Iz;
    case Veld::Wely: return w.Wely;
    case Veld::Welz: return w.Welz;
    case Veld::Wply: return w.Wply;
    case Veld::Wplz: return w.Wplz;
    case Veld::It: return w.It;
    case Veld::Iw: return w.Iw;
    case Veld::z: return w.z;
    case Veld::y: return w.y;
  }
  return NAN;
}

class KpprfGepubliceerd : public ::testing::TestWithParam<Catalogus> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK); }
  static void TearDownTestSuite() { KPPRF_Closedb(); }
};

TEST_P(KpprfGepubliceerd, AgreesWithThePublishedValue) {
  const Catalogus& c = GetParam();
  ProfielWaarden w;
  ASSERT_EQ(KPPRF_GetProfWaarden(c.naam, &w, nullptr, 1, 0, 1), 0) << c.naam;
  const double v = Waarde(w, c.veld);
  EXPECT_LE(std::fabs(v / c.waarde - 1), c.tol) << c << ": " << v << " against " << c.waarde << " ("
                                                << (v / c.waarde - 1) * 100 << " %)";
}

// Catalogue figures of the producers' tables (ArcelorMittal for IPE, HE, UPE; DIN 1025-1 and 1026-1 for INP
// and UNP; EN 10056-1, EN 10055, EN 10210-2 for angles, tees and hollow sections). The tolerance is 0.5 %,
// 1 % where the table prints three digits only, and wider where a catalogue's torsion or warping constant
// comes from a simpler formula than ours: the rolled-I torsion constant follows El Darwish and Johnston
// (reduced where the fillet is large against the flange), which gives IPE 300 199,200 mm4 and lies within 2 %
// of a finite-difference St Venant solution (kpprf_torsie_test.cpp), while some producer tables print
// values 2 to 4 % off it (IPE 100, HE 200 A, HE 400 A, HE 300 B). St Venant values of the same outlines
// (an independent finite-element solution): HE 260 AA 27.4 cm4, HE 300 A 84.3 cm4, T 100 10.2 cm4,
// UPE 200 8.89 cm4, L 200x20 105.2 cm4; warping UPE 200 11.9e3 cm6, UNP 100 0.41e3 cm6, and UPN 300
// 69.1e3 cm6 of the producers' table. INP and UNP torsion and
// the INP warping constant are listed with the deviation our formulas have (INP 200 It 2.5 % below the DIN
// figure, UNP It 1 to 3.5 % above it; both within 0.3 to 2.7 % of finite-difference St Venant values).
using V = Veld;
constexpr double k05 = 0.005;
constexpr double k1 = 0.01;
constexpr double kItAm = 0.04;
const Catalogus kTabel[] = {
    {"IPE100", V::A, 1032, k05}, {"IPE100", V::Iy, 1.710e6, k05}, {"IPE100", V::Iz, 0.1592e6, k05},
    {"IPE100", V::Wely, 34.20e3, k05}, {"IPE100", V::Welz, 5.79e3, k05}, {"IPE100", V::Wply, 39.41e3, k05},
    {"IPE100", V::Wplz, 9.15e3, k05}, {"IPE100", V::It, 1.20e4, kItAm}, {"IPE100", V::Iw, 0.351e9, k05},
    {"IPE300", V::A, 5381, k05}, {"IPE300", V::Iy, 83.56e6, k05}, {"IPE300", V::Iz, 6.038e6, k05},
    {"IPE300", V::Wely, 557.1e3, k05}, {"IPE300", V::Welz, 80.50e3, k05}, {"IPE300", V::Wply, 628.4e3, k05},
    {"IPE300", V::Wplz, 125.2e3, k05}, {"IPE300", V::It, 19.92e4, k05}, {"IPE300", V::Iw, 125.9e9, k05},
    {"IPE600", V::A, 15600, k05}, {"IPE600", V::Iy, 920.8e6, k05}, {"IPE600", V::Iz, 33.87e6, k05},
    {"IPE600", V::Wely, 3069e3, k05}, {"IPE600", V::Welz, 307.9e3, k05}, {"IPE600", V::Wply, 3512e3, k05},
    {"IPE600", V::Wplz, 485.6e3, k05}, {"IPE600", V::It, 165.4e4, k05}, {"IPE600", V::Iw, 2846e9, k05},
    {"HEA200", V::A, 5383, k05}, {"HEA200", V::Iy, 36.92e6, k05}, {"HEA200", V::Iz, 13.36e6, k05},
    {"HEA200", V::Wely, 388.6e3, k05}, {"HEA200", V::Welz, 133.6e3, k05}, {"HEA200", V::Wply, 429.5e3, k05},
    {"HEA200", V::Wplz, 203.8e3, k05}, {"HEA200", V::It, 20.98e4, kItAm}, {"HEA200", V::Iw, 108.0e9, k05},
    {"HEA400", V::A, 15900, k05}, {"HEA400", V::Iy, 450.7e6, k05}, {"HEA400", V::Iz, 85.64e6, k05},
    {"HEA400", V::Wely, 2311e3, k05}, {"HEA400", V::Welz, 570.9e3, k05}, {"HEA400", V::Wply, 2562e3, k05},
    {"HEA400", V::Wplz, 872.9e3, k05}, {"HEA400", V::It, 189.0e4, kItAm}, {"HEA400", V::Iw, 2942e9, k05},
    {"HEB300", V::A, 14910, k05}, {"HEB300", V::Iy, 251.7e6, k05}, {"HEB300", V::Iz, 85.63e6, k05},
    {"HEB300", V::Wely, 1678e3, k05}, {"HEB300", V::Welz, 570.9e3, k05}, {"HEB300", V::Wply, 1869e3, k05},
    {"HEB300", V::Wplz, 870.1e3, k05}, {"HEB300", V::It, 185.0e4, kItAm}, {"HEB300", V::Iw, 1688e9, k05},
    {"HEM500", V::A, 34430, k05}, {"HEM500", V::Iy, 1619e6, k05}, {"HEM500", V::Iz, 191.5e6, k05},
    {"HEM500", V::Wely, 6180e3, k05}, {"HEM500", V::Welz, 1252e3, k05}, {"HEM500", V::Wply, 7094e3, k05},
    {"HEM500", V::Iw, 11190e9, k05},
    {"INP200", V::A, 3340, k05}, {"INP200", V::Iy, 21.40e6, k05}, {"INP200", V::Iz, 1.17e6, k05},
    {"INP200", V::Wely, 214e3, k05}, {"INP200", V::Welz, 26.0e3, k05}, {"INP200", V::Wply, 250e3, k1},
    {"INP200", V::Wplz, 43.5e3, k05}, {"INP200", V::It, 13.5e4, 0.03}, {"INP200", V::Iw, 10.5e9, 0.015},
    {"UNP100", V::A, 1350, k05}, {"UNP100", V::Iy, 2.06e6, k05}, {"UNP100", V::Iz, 0.293e6, k05},
    {"UNP100", V::Wely, 41.2e3, k05}, {"UNP100", V::Welz, 8.49e3, k05}, {"UNP100", V::Wply, 49.0e3, k05},
    {"UNP100", V::Wplz, 16.2e3, k05}, {"UNP100", V::It, 2.81e4, 0.015}, {"UNP100", V::y, 15.5, k05},
    {"UNP200", V::A, 3220, k05}, {"UNP200", V::Iy, 19.10e6, k05}, {"UNP200", V::Iz, 1.48e6, k05},
    {"UNP200", V::Wely, 191e3, k05}, {"UNP200", V::Welz, 27.0e3, k05}, {"UNP200", V::Wply, 228e3, k05},
    {"UNP200", V::Wplz, 51.8e3, k05}, {"UNP200", V::It, 11.9e4, 0.02}, {"UNP200", V::y, 20.1, k05},
    {"UNP300", V::A, 5880, k05}, {"UNP300", V::Iy, 80.30e6, k05}, {"UNP300", V::Iz, 4.95e6, k05},
    {"UNP300", V::Wely, 535e3, k05}, {"UNP300", V::Welz, 67.8e3, k05}, {"UNP300", V::Wply, 632e3, k05},
    {"UNP300", V::Wplz, 130e3, k05}, {"UNP300", V::It, 37.4e4, 0.04}, {"UNP300", V::y, 27.0, k05},
    {"UPE200", V::A, 2900, k05}, {"UPE200", V::Iy, 19.09e6, k05}, {"UPE200", V::Iz, 1.873e6, k05},
    {"UPE200", V::Wely, 190.9e3, k05}, {"UPE200", V::Welz, 34.45e3, k05},
    {"UPE200", V::Wply, 220.1e3, k05}, {"UPE200", V::It, 8.89e4, 0.02}, {"UPE200", V::Iw, 11.9e9, 0.03},
    {"UNP100", V::Iw, 0.41e9, 0.02}, {"UNP300", V::Iw, 69.1e9, 0.02},
    {"H65/65/7", V::A, 870, k05}, {"H200/200/20", V::It, 105.2e4, 0.02},
    {"HEAA260", V::It, 27.4e4, 0.02}, {"HEA300", V::It, 84.3e4, 0.02}, {"T100/100/11", V::It, 10.2e4, 0.02},
    {"H100/100/10", V::A, 1920, k05}, {"H100/100/10", V::Iy, 1.77e6, k05}, {"H100/100/10", V::Iz, 1.77e6, k05},
    {"H100/100/10", V::Wely, 24.6e3, k05}, {"H100/100/10", V::z, 28.2, k05},
    {"H150/100/10", V::A, 2420, k05}, {"H150/100/10", V::Iy, 5.52e6, k05}, {"H150/100/10", V::Iz, 1.98e6, k05},
    {"H150/100/10", V::Wely, 54.2e3, k05}, {"H150/100/10", V::Welz, 25.9e3, k05}, {"H150/100/10", V::z, 48.1, k05},
    {"H150/100/10", V::y, 23.4, k05},
    {"T100/100/11", V::A, 2090, k05}, {"T100/100/11", V::Iy, 1.79e6, k05}, {"T100/100/11", V::Iz, 0.883e6, k05},
    {"T100/100/11", V::Wely, 24.6e3, k05}, {"T100/100/11", V::Welz, 17.7e3, k1}, {"T100/100/11", V::z, 72.6, k05},
    {"B168.3/8", V::A, 4030, k05}, {"B168.3/8", V::Iy, 12.97e6, k05}, {"B168.3/8", V::Wely, 154e3, k05},
    {"B168.3/8", V::Wply, 206e3, k05}, {"B168.3/8", V::It, 25.94e6, k05},
    {"K200/100/8", V::A, 4480, k05}, {"K200/100/8", V::Iy, 22.34e6, k05}, {"K200/100/8", V::Iz, 7.39e6, k05},
    {"K100/100/10", V::A, 3490, k05}, {"K100/100/10", V::Iy, 4.62e6, k05}, {"K100/100/10", V::Wely, 92.4e3, k05},
    {"K100/100/10", V::Wply, 116e3, k05},
};
INSTANTIATE_TEST_SUITE_P(Reeksen, KpprfGepubliceerd, ::testing::ValuesIn(kTabel),
                         [](const ::testing::TestParamInfo<Catalogus>& i) {
                           std::string n = std::string(i.param.naam) + "_" + kVeldNaam[static_cast<int>(i.param.veld)];
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
