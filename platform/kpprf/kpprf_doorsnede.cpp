// Section values of a library profile's outline: area, centroid, second moments and the first moment at the centroid.
#include "kpprf.h"

#include <cmath>
#include <vector>

namespace {

struct P {
  double x, y;
};

// Signed area and moments of a closed polygon (shoelace sums):
// A = 1/2 sum(x_i y_j - x_j y_i), Sx = 1/6 sum((y_i + y_j) c), Ixx = 1/12 sum((y_i^2 + y_i y_j + y_j^2) c)
struct Sommen {
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;
  void Voeg(const std::vector<P>& p, double teken) {
    const std::size_t n = p.size();
    if (n < 3) return;
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const P& u = p[i];
      const P& v = p[(i + 1) % n];
      const double c = u.x * v.y - v.x * u.y;
      a += c;
      sx += (u.y + v.y) * c;
      sy += (u.x + v.x) * c;
      ixx += (u.y * u.y + u.y * v.y + v.y * v.y) * c;
      iyy += (u.x * u.x + u.x * v.x + v.x * v.x) * c;
    }
    // Each part counts with its own orientation made positive, holes negative.
    const double s = (a < 0 ? -1.0 : 1.0) * teken;
    A += s * a / 2;
    Sx += s * sx / 6;
    Sy += s * sy / 6;
    Ixx += s * ixx / 12;
    Iyy += s * iyy / 12;
  }
};

// The part of a polygon on or above the line y = niveau (Sutherland-Hodgman).
std::vector<P> BovenLijn(const std::vector<P>& p, double niveau) {
  std::vector<P> uit;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const P& u = p[i];
    const P& v = p[(i + 1) % n];
    const bool uIn = u.y >= niveau, vIn = v.y >= niveau;
    if (uIn) uit.push_back(u);
    if (uIn != vIn) uit.push_back({u.x + (v.x - u.x) * (niveau - u.y) / (v.y - u.y), niveau});
  }
  return uit;
}

}  // namespace

int32_t KPPRF_BepaalDrsnGrootheden(const VProfielVorm* vorm, int32_t /*modus*/, double* r) {
  for (int i = 0; i < 25; ++i) r[i] = 0;
  if (vorm == nullptr || vorm->punten == nullptr || vorm->aantal < 3) return 1;
  std::vector<std::vector<P>> delen;
  std::vector<double> tekens;
  for (int32_t i = 0; i < vorm->aantal; ++i) {
    const VProfielPunt& q = vorm->punten[i];
    if (i == 0 || q.soort > 0) {
      delen.emplace_back();
      tekens.push_back(q.soort == 2 ? -1.0 : 1.0);
    }
    delen.back().push_back({q.x, q.y});
  }
  Sommen s;
  for (std::size_t k = 0; k < delen.size(); ++k) s.Voeg(delen[k], tekens[k]);
  if (!(std::fabs(s.A) > 1e-9)) return 2;
  const double cx = s.Sy / s.A, cy = s.Sx / s.A;
  r[0] = s.A;
  r[1] = cx;
  r[2] = cy;
  r[3] = s.Ixx - s.A * cy * cy;  // about the horizontal centroidal axis
  r[4] = s.Iyy - s.A * cx * cx;  // about the vertical centroidal axis
  // S = first moment about the centroidal axis of the part above it
  Sommen boven;
  for (std::size_t k = 0; k < delen.size(); ++k) boven.Voeg(BovenLijn(delen[k], cy), tekens[k]);
  r[12] = boven.Sx - boven.A * cy;
  return 0;
}
