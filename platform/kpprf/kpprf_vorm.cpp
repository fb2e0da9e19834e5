// Outlines of library profiles, built from the same dimensions as their section values.
#include "kpprf.h"
#include "kpprf_intern.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

using namespace kpprf;

// The outline kind of a rolled series with its dimensions in the store, else none.
bool RolVorm(KPPRF_TYPE st, Vorm* v) {
  if (st == 5 || st == 26 || st == 27) *v = Vorm::U;
  else if (st >= 33 && st <= 36) *v = Vorm::T;
  else if (KPPRF_I_Vorm_Type(st)) *v = Vorm::I;
  else return false;
  return true;
}

bool AfmetingenVanNaam(const char* naam, Afmetingen* a, ROTATIE_AS* rich) {
  if (naam == nullptr || *naam == '\0') return false;
  *rich = KPPRF_BepaalProfielRichtingUitProfielnaam(naam);
  std::string kaal = naam;
  while (!kaal.empty() && kaal.back() == ' ') kaal.pop_back();
  if (*rich == ROTATIE_Z) kaal.pop_back();
  const std::string sleutel = SleutelVanNaam(kaal);
  const KPPRF_TYPE t = TypeUitNaam(sleutel, 'N');
  ProfielWaarden w;
  KPPRF_TYPE st = 0;
  Vorm v = Vorm::I;
  // Rolled series from their stored dimensions; names with dimensions from the name.
  if (ZoekInStore(sleutel, &w, &st) && RolVorm(st, &v)) {
    *a = {v, w.h, w.b, w.tw, w.tf, w.r, w.r1, w.r2, w.helling};
    return true;
  }
  return ParametrischeAfmetingen(t, sleutel, a);
}

// The outline of a name: an own profile with an outline of its own (the name as it is, without a direction
// letter), else the outline of the name's dimensions.
bool DelenVanNaam(const char* naam, Afmetingen* a, ROTATIE_AS* rich, std::vector<Omtrek>* delen) {
  std::string kaal = naam != nullptr ? naam : "";
  while (!kaal.empty() && kaal.back() == ' ') kaal.pop_back();
  if (!kaal.empty() && ZoekEigenOmtrek(SleutelVanNaam(kaal), delen)) {
    double xlo = 1e300, xhi = -1e300, yhi = -1e300;
    for (const Omtrek& o : *delen)
      for (const auto& [x, y] : o.p) xlo = std::min(xlo, x), xhi = std::max(xhi, x), yhi = std::max(yhi, y);
    a->h = yhi;
    a->b = xhi - xlo;
    return true;
  }
  if (!AfmetingenVanNaam(naam, a, rich)) return false;
  *delen = Omtrekken(*a);
  return true;
}

// Hands the outlines out as a point buffer: clockwise, the first point of each part marked 1 (outer) or 2
// (hole), turned a quarter about the section's middle for the weak axis with the underside kept at 0.
int32_t NaarPunten(const std::vector<Omtrek>& delen, double h, double b, ROTATIE_AS rich, VProfielVorm* vorm) {
  std::size_t n = 0;
  for (const Omtrek& o : delen) n += o.p.size();
  if (n == 0 || n > 32000) return KPPRF_NIET_GEVONDEN;
  auto* punten = new (std::nothrow) VProfielPunt[n];
  if (punten == nullptr) return KPPRF_NIET_GEVONDEN;
  std::size_t k = 0;
  for (const Omtrek& o : delen) {
    for (std::size_t i = 0; i < o.p.size(); ++i) {
      // Reversed: the outlines are built anticlockwise and handed out clockwise.
      auto [x, y] = o.p[o.p.size() - 1 - i];
      if (rich == ROTATIE_Z) {
        const double yc = y - h / 2;
        y = x + b / 2;
        x = -yc;
      }
      punten[k++] = {i == 0 ? (o.gat ? 2 : 1) : 0, x, y, 0};
    }
  }
  vorm->punten = punten;
  vorm->aantal = static_cast<int16_t>(n);
  vorm->aantalDelen = static_cast<int16_t>(delen.size());
  return KPPRF_OK;
}

}  // namespace

int32_t KPPRF_GetVProfielVormVanProfiel(const char* naam, ProfielRecord* /*rec*/, VProfielVorm* vorm) {
  if (vorm == nullptr) return KPPRF_NIET_GEVONDEN;
  *vorm = VProfielVorm{};
  Afmetingen a;
  ROTATIE_AS rich = ROTATIE_Y;
  std::vector<Omtrek> delen;
  if (!DelenVanNaam(naam, &a, &rich, &delen)) return KPPRF_NIET_GEVONDEN;
  return NaarPunten(delen, a.h, a.b, rich, vorm);
}

int32_t KPPRF_GetVProfielVormVanProfielGeg(const ProfielWaarden* data, ProfielRecord* /*rec*/, VProfielVorm* vorm,
                                           int32_t /*selector*/, int32_t richting) {
  if (vorm == nullptr) return KPPRF_NIET_GEVONDEN;
  *vorm = VProfielVorm{};
  if (data == nullptr) return KPPRF_NIET_GEVONDEN;
  const ROTATIE_AS rich = (richting == 1 || richting == 3) ? ROTATIE_Z : ROTATIE_Y;
  const double f = std::strcmp(data->eenheid, "[m]") == 0 ? 1000.0 : 1.0;
  Afmetingen a;
  std::vector<Omtrek> delen;
  Vorm v = Vorm::I;
  if (RolVorm(static_cast<KPPRF_TYPE>(data->type), &v)) {
    a = {v, data->h * f, data->b * f, data->tw * f, data->tf * f, data->r * f, data->r1 * f, data->r2 * f,
         data->helling};
    if (!(a.h > 0 && a.b > 0 && a.tw > 0 && a.tf > 0 && a.r >= 0 && std::isfinite(a.h + a.b + a.tw + a.tf + a.r)))
      return KPPRF_NIET_GEVONDEN;
    delen = Omtrekken(a);
  } else {
    char naam[sizeof data->naam + 1] = {};
    std::memcpy(naam, data->naam, sizeof data->naam);
    ROTATIE_AS uitNaam = ROTATIE_Y;
    if (!DelenVanNaam(naam, &a, &uitNaam, &delen)) return KPPRF_NIET_GEVONDEN;
  }
  return NaarPunten(delen, a.h, a.b, rich, vorm);
}

void KPPRF_FreeVProfielVorm(VProfielVorm* vorm) {
  if (vorm == nullptr) return;
  delete[] vorm->punten;
  *vorm = VProfielVorm{};
}
