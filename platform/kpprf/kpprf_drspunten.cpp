// Outlines of sections as point buffers for pictures and drawings.
#include "kpprf_drspunten.h"

#include "kpprf.h"
#include "kputl_contour.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

struct Lus {
  std::vector<std::pair<double, double>> p;
};

bool Zelfde(double ax, double ay, double bx, double by, double tol) {
  return std::fabs(ax - bx) <= tol && std::fabs(ay - by) <= tol;
}

// Loops of an outline walked point by point: a point equal to the first
// point of the current loop closes it, the next one starts a new loop; an
// unclosed tail of three or more points is closed on its first point, a
// shorter one (the return stroke of a hollow outline) is left out.
std::vector<Lus> Lussen(const std::vector<std::pair<double, double>>& punten, double tol) {
  std::vector<Lus> uit;
  Lus huidig;
  for (const auto& q : punten) {
    if (!huidig.p.empty() && Zelfde(q.first, q.second, huidig.p.front().first, huidig.p.front().second, tol)) {
      huidig.p.push_back(huidig.p.front());
      if (huidig.p.size() >= 4) uit.push_back(huidig);
      huidig.p.clear();
      continue;
    }
    huidig.p.push_back(q);
  }
  if (huidig.p.size() >= 3) {
    huidig.p.push_back(huidig.p.front());
    uit.push_back(huidig);
  }
  return uit;
}

int32_t Schrijf(const std::vector<Lus>& lussen, double schaal, KPPRF_DrsPunt* buffer, int32_t max,
                int32_t* aantal) {
  std::size_t n = 0;
  for (const Lus& l : lussen) n += l.p.size();
  if (n == 0 || buffer == nullptr || n > static_cast<std::size_t>(std::max(0, max))) return 0;
  int32_t k = 0;
  for (const Lus& l : lussen)
    for (std::size_t i = 0; i < l.p.size(); ++i)
      KPPRF_Copy_DSN_from_Point(buffer, k++, l.p[i].first * schaal, l.p[i].second * schaal, 0, i == 0 ? 0 : 1);
  *aantal = k;
  return 1;
}

}  // namespace

void KPPRF_Copy_DSN_from_Point(KPPRF_DrsPunt* buffer, int32_t index, double x, double y, double reserve,
                               int32_t teken) {
  if (buffer == nullptr || index < 0) return;
  buffer[index].x = static_cast<float>(x);
  buffer[index].y = static_cast<float>(y);
  buffer[index].reserve = static_cast<float>(reserve);
  buffer[index].teken = teken;
}

int32_t KPPRF_GenBetonDrs(int16_t vorm, double h, double b, double b1, double h1, double b2, double h2,
                          KPPRF_DrsPunt* buffer, int32_t max, int32_t* aantal) {
  if (aantal != nullptr) *aantal = 0;
  if (aantal == nullptr || vorm < CONTOUR_RECHTHOEK || vorm > CONTOUR_ROND) return 0;
  // The outline in millimetres as the section values take it, then set on
  // its underside and centred on its width.
  ContourPunt* c = nullptr;
  int32_t n = 0;
  if (CreateContour(vorm, h * 1000, b * 1000, h1 * 1000, b1 * 1000, h2 * 1000, b2 * 1000, 0, 0, 0, 0, &c, &n) != 1 ||
      c == nullptr)
    return 0;
  double xlo = 1e300, xhi = -1e300, ylo = 1e300;
  for (int32_t i = 0; i < n; ++i) xlo = std::min(xlo, c[i].x), xhi = std::max(xhi, c[i].x), ylo = std::min(ylo, c[i].y);
  std::vector<std::pair<double, double>> punten;
  punten.reserve(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) punten.emplace_back(c[i].x - (xlo + xhi) / 2, c[i].y - ylo);
  FreeContour(c);
  return Schrijf(Lussen(punten, 1e-6), 1e-3, buffer, max, aantal);
}

int32_t KPPRF_GetProfDoorsnede(const char* naam, ProfielRecord* rec, KPPRF_DrsPunt* buffer, int32_t max,
                               int32_t* aantal) {
  if (aantal != nullptr) *aantal = 0;
  VProfielVorm vorm;
  if (aantal == nullptr || KPPRF_GetVProfielVormVanProfiel(naam, rec, &vorm) != KPPRF_OK)
    return KPPRF_NIET_GEVONDEN;
  // Every part of the library outline is a loop of its own (kind 1 or 2 at
  // its first point); the library hands every part clockwise, holes are
  // turned round so that the signed area of the loops is the section's.
  std::vector<Lus> lussen;
  std::vector<bool> gat;
  for (int32_t i = 0; i < vorm.aantal; ++i) {
    const VProfielPunt& p = vorm.punten[i];
    if (i == 0 || p.soort != 0) {
      lussen.emplace_back();
      gat.push_back(p.soort == 2);
    }
    lussen.back().p.emplace_back(p.x, p.y);
  }
  KPPRF_FreeVProfielVorm(&vorm);
  for (std::size_t k = 0; k < lussen.size(); ++k) {
    Lus& l = lussen[k];
    if (gat[k]) std::reverse(l.p.begin(), l.p.end());
    if (!l.p.empty() && !Zelfde(l.p.front().first, l.p.front().second, l.p.back().first, l.p.back().second, 1e-9))
      l.p.push_back(l.p.front());
  }
  return Schrijf(lussen, 1.0, buffer, max, aantal) == 1 ? KPPRF_OK : KPPRF_FOUT;
}

int32_t KPPRF_DrsnDim(const KPPRF_DrsPunt* buffer, int32_t aantal, double* xmin, double* xmax, double* ymin,
                      double* ymax) {
  *xmin = *xmax = *ymin = *ymax = 0;
  if (buffer == nullptr || aantal <= 0) return 0;
  *xmin = *xmax = buffer[0].x;
  *ymin = *ymax = buffer[0].y;
  for (int32_t i = 1; i < aantal; ++i) {
    *xmin = std::min(*xmin, static_cast<double>(buffer[i].x));
    *xmax = std::max(*xmax, static_cast<double>(buffer[i].x));
    *ymin = std::min(*ymin, static_cast<double>(buffer[i].y));
    *ymax = std::max(*ymax, static_cast<double>(buffer[i].y));
  }
  return 1;
}

int32_t KPPRF_AddVormDruklaag(VProfielVorm* vorm, double hoogteZonder, double t) {
  if (vorm == nullptr || vorm->punten == nullptr || vorm->aantal <= 0 || !(t > 0) || vorm->aantal > 32000 - 5)
    return 1;
  double xmin = vorm->punten[0].x, xmax = xmin;
  for (int32_t i = 1; i < vorm->aantal; ++i) {
    xmin = std::min(xmin, vorm->punten[i].x);
    xmax = std::max(xmax, vorm->punten[i].x);
  }
  if (!(xmax > xmin)) return 1;
  const int32_t n = vorm->aantal;
  auto* punten = new (std::nothrow) VProfielPunt[static_cast<std::size_t>(n) + 5];
  if (punten == nullptr) return 1;
  std::copy(vorm->punten, vorm->punten + n, punten);
  // Clockwise like the library's outer parts: up the left side, along the top.
  const double y0 = hoogteZonder, y1 = hoogteZonder + t;
  punten[n] = {1, xmin, y0, 0};
  punten[n + 1] = {0, xmin, y1, 0};
  punten[n + 2] = {0, xmax, y1, 0};
  punten[n + 3] = {0, xmax, y0, 0};
  punten[n + 4] = {0, xmin, y0, 0};
  delete[] vorm->punten;
  vorm->punten = punten;
  vorm->aantal = static_cast<int16_t>(n + 5);
  vorm->aantalDelen = static_cast<int16_t>(vorm->aantalDelen + 1);
  return 0;
}
