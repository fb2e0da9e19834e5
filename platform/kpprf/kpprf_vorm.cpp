// Outlines of library profiles, built from the same dimensions as their section values.
#include "kpprf.h"
#include "kpprf_intern.h"

#include <algorithm>
#include <new>

namespace {

using namespace kpprf;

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
  // Rolled series from their stored dimensions; names with dimensions from the name.
  if (ZoekInStore(sleutel, &w, &st) && (st == 5 || st == 26 || st == 27 || (st >= 33 && st <= 36) ||
                                        KPPRF_I_Vorm_Type(st))) {
    Vorm v = Vorm::I;
    if (st == 5 || st == 26 || st == 27) v = Vorm::U;
    else if (st >= 33 && st <= 36) v = Vorm::T;
    *a = {v, w.h, w.b, w.tw, w.tf, w.r, w.r1, w.r2, w.helling};
    return true;
  }
  return ParametrischeAfmetingen(t, sleutel, a);
}

}  // namespace

int32_t KPPRF_GetVProfielVormVanProfiel(const char* naam, ProfielRecord* /*rec*/, VProfielVorm* vorm) {
  if (vorm == nullptr) return KPPRF_NIET_GEVONDEN;
  *vorm = VProfielVorm{};
  Afmetingen a;
  ROTATIE_AS rich = ROTATIE_Y;
  std::vector<Omtrek> delen;
  // An own profile with an outline of its own (the name as it is, without a direction letter), else the
  // outline of the name's dimensions.
  std::string kaal = naam != nullptr ? naam : "";
  while (!kaal.empty() && kaal.back() == ' ') kaal.pop_back();
  if (!kaal.empty() && ZoekEigenOmtrek(SleutelVanNaam(kaal), &delen)) {
    double xlo = 1e300, xhi = -1e300, yhi = -1e300;
    for (const Omtrek& o : delen)
      for (const auto& [x, y] : o.p) xlo = std::min(xlo, x), xhi = std::max(xhi, x), yhi = std::max(yhi, y);
    a.h = yhi;
    a.b = xhi - xlo;
  } else {
    if (!AfmetingenVanNaam(naam, &a, &rich)) return KPPRF_NIET_GEVONDEN;
    delen = Omtrekken(a);
  }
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
      if (rich == ROTATIE_Z) {  // a quarter turn about the section's middle, underside kept at 0
        const double yc = y - a.h / 2;
        y = x + a.b / 2;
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

void KPPRF_FreeVProfielVorm(VProfielVorm* vorm) {
  if (vorm == nullptr) return;
  delete[] vorm->punten;
  *vorm = VProfielVorm{};
}
