// Torsion constant of a stacked section from its parts.
#include "kpzeblib_gestapeldtorsie.h"

#include "kpzeblib_grootheden.h"
#include "kputl_num.h"
#include "kputl_torsie.h"

#include <cmath>
#include <vector>

namespace {

// Levels and ends closer than this (mm) count as the same.
constexpr double kMaat = 1e-6;

struct Blok {
  double x0, x1, z0, z1;  // mm
  double factor;
  int32_t materiaal, toplaag;
  bool rechthoek;
  bool actief = true;
};

bool Gelijk(double a, double b) { return std::fabs(a - b) <= kMaat; }

// A part whose numbers are no sizes (not finite, beyond 1000 km) is damage and carries nothing.
bool Bruikbaar(const GestapeldDeel& d) {
  for (double v : {d.ZcoordBottom, d.Height, d.BottomWidth, d.TopWidth, d.XpositionBottom, d.XpositionTop})
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return false;
  return std::fabs(d.Height) > 0;
}

// J = t^3 w k(t, w) of a solid rectangle, t the thinner side   [mm4]
double Rechthoek(double a, double b) {
  const double t = std::min(std::fabs(a), std::fabs(b)), w = std::max(std::fabs(a), std::fabs(b));
  return t * t * t * w * TorsieFactorRechthoek(static_cast<float>(t), static_cast<float>(w));
}

// Two rectangles of one material and kind that make one rectangle together.
bool Samen(const Blok& a, const Blok& b) {
  if (!a.rechthoek || !b.rechthoek || a.materiaal != b.materiaal || a.toplaag != b.toplaag ||
      a.factor != b.factor)
    return false;
  const bool opElkaar = Gelijk(a.x0, b.x0) && Gelijk(a.x1, b.x1) && (Gelijk(a.z1, b.z0) || Gelijk(b.z1, a.z0));
  const bool naastElkaar = Gelijk(a.z0, b.z0) && Gelijk(a.z1, b.z1) && (Gelijk(a.x1, b.x0) || Gelijk(b.x1, a.x0));
  return opElkaar || naastElkaar;
}

}  // namespace

double GestapeldProfiel_Torsie(int32_t n, const GestapeldDeel* delen, const double* factoren) {
  if (n <= 0 || delen == nullptr) return 0;
  // Parts of one stiffness that enclose a cell (a box of plates) carry torsion by the shear flow round the
  // cell: the section as a whole, solved numerically.
  bool eenStijfheid = true;
  for (int32_t i = 1; i < n && factoren != nullptr; ++i) eenStijfheid = eenStijfheid && factoren[i] == factoren[0];
  if (eenStijfheid) {
    std::vector<std::vector<std::pair<double, double>>> platen;
    for (int32_t i = 0; i < n; ++i) {
      const GestapeldDeel& d = delen[i];
      if (!Bruikbaar(d)) continue;
      platen.push_back({{d.XpositionBottom, d.ZcoordBottom},
                        {d.XpositionBottom + d.BottomWidth, d.ZcoordBottom},
                        {d.XpositionTop + d.TopWidth, d.ZcoordBottom + d.Height},
                        {d.XpositionTop, d.ZcoordBottom + d.Height}});
    }
    if (AantalGeslotenCellen(platen, {}) > 0) {
      const double it = (factoren != nullptr ? factoren[0] : 1.0) * TorsieConstanteNumeriek(platen, {});
      return std::isfinite(it) && it > 0 ? it : 0;
    }
  }
  std::vector<Blok> blokken;
  blokken.reserve(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const GestapeldDeel& d = delen[i];
    if (!Bruikbaar(d) || (factoren != nullptr && !std::isfinite(factoren[i]))) continue;
    const double h = std::fabs(d.Height);
    const bool rechthoek = Gelijk(d.BottomWidth, d.TopWidth) && Gelijk(d.XpositionBottom, d.XpositionTop);
    const double b = std::fabs(d.BottomWidth + d.TopWidth) / 2;
    const double x0 = (d.XpositionBottom + d.XpositionTop) / 2;
    const double z0 = std::min(d.ZcoordBottom, d.ZcoordBottom + d.Height);
    blokken.push_back({x0, x0 + b, z0, z0 + h, factoren != nullptr ? factoren[i] : 1.0, d.MaterialID,
                       d.WithTopLayer != 0 ? 1 : 0, rechthoek});
  }
  // Join rectangles until no pair makes one rectangle any more (a plate
  // welded flush onto a plate of its width acts as one thick plate).
  for (bool verder = true; verder;) {
    verder = false;
    for (std::size_t i = 0; i < blokken.size(); ++i) {
      for (std::size_t j = i + 1; j < blokken.size() && blokken[i].actief; ++j) {
        if (!blokken[j].actief || !Samen(blokken[i], blokken[j])) continue;
        Blok& a = blokken[i];
        const Blok& b = blokken[j];
        a.x0 = std::min(a.x0, b.x0), a.x1 = std::max(a.x1, b.x1);
        a.z0 = std::min(a.z0, b.z0), a.z1 = std::max(a.z1, b.z1);
        blokken[j].actief = false;
        verder = true;
      }
    }
  }
  double it = 0;
  for (const Blok& b : blokken)
    if (b.actief) it += b.factor * Rechthoek(b.x1 - b.x0, b.z1 - b.z0);
  return std::isfinite(it) ? it : 0;
}

std::vector<double> GestapeldProfiel_Factoren(int32_t n, const GestapeldDeel* delen, const double* eModuli,
                                              int32_t aantal) {
  std::vector<double> f(static_cast<std::size_t>(std::max(0, n)), 1.0);
  if (n <= 0 || delen == nullptr || eModuli == nullptr || aantal <= 0) return f;
  auto E = [&](int32_t id) { return eModuli[(id >= 1 && id <= aantal) ? id - 1 : 0]; };
  const double eRef = E(delen[0].MaterialID);
  for (int32_t i = 0; i < n; ++i)
    f[static_cast<std::size_t>(i)] = KPUTL_dSafeDivide(E(delen[i].MaterialID), eRef, 1.0, 1e-15);
  return f;
}
