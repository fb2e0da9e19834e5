// Conversions of the cross-sections of older project files that need the whole model (see KpDoorsnedeOudeVersies.h).
#include "KpDoorsnedeOudeVersies.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KpDoorsnedeGeg.h"
#include "KpDoorsnedeMateriaal.h"
#include "KpModelRecords.h"
#include "KpRecords.h"
#include "VrResMessage.h"
#include "kplib_msgbox.h"
#include "kplib_taal.h"
#include "kpprf.h"
#include "kpzeblib_grootheden.h"
#include "kpzeblib_notionelemaat.h"
#include "kpzeblib_profielnaam.h"

namespace {

constexpr float kEps = 1e-6f;
// "older than V": v < V
bool Ouder(float v, float drempel) { return v < drempel - kEps; }

std::string Naam(const DoorsnedeGeg& d) {
  char n[49] = {};
  std::memcpy(n, d.Description, sizeof d.Description);
  std::string t(n);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

void ZetNaam(DoorsnedeGeg& d, const std::string& naam) {
  std::memset(d.Description, 0, sizeof d.Description);
  std::memcpy(d.Description, naam.data(), std::min(naam.size(), sizeof d.Description - 1));
  std::memset(d.DescriptionSize24, 0, sizeof d.DescriptionSize24);
  std::memcpy(d.DescriptionSize24, naam.data(), std::min(naam.size(), sizeof d.DescriptionSize24 - 1));
}

int16_t MatSoortVan(const KpModel& m, int32_t nummer) {
  const VrDynArray* t = m.g_pMaterialen;
  if (t == nullptr || nummer < 1 || nummer > t->count) return -1;
  return t->At<Materiaal>(nummer - 1)->MaterialType;
}

// Applies f to every section of the table, rewriting the stored image only where a value changed.
template <class F>
void VoorElkeDoorsnede(KpModel& m, F f) {
  for (std::size_t i = 0; i < m.proj.doorsneden.size(); ++i) {
    KpDoorsnede& s = m.proj.doorsneden[i];
    DoorsnedeGeg d{};
    if (!DoorsnedeGeg_UitImage(s, &d)) continue;
    if (f(d, static_cast<int32_t>(i) + 1)) {
      KpDoorsnede nieuw = s;
      DoorsnedeGeg_NaarImage(d, &nieuw);
      if (!(nieuw == s)) s = nieuw;
    }
    DoorsnedeGeg_VrijDelen(&d);
  }
}

// A library section of a file before 1.1199: its properties from the library; a beam profile keeps only the
// openings whose width lies within 1e-11 .. 99999999999 and is worked out anew with them, its torsion
// constant the library's.
bool BibliotheekWaarden(DoorsnedeGeg& d) {
  if (d.Type < 1) return false;
  const std::string naam = Naam(d);
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  Balk_NaarProfielRecord(&d, &rec);
  ProfielWaarden w;
  if (naam.empty() || KPPRF_GetProfWaarden(naam.c_str(), &w, &rec, 3, 0, 1) != KPPRF_OK) return false;
  KPPRF_ProfDim(&w, 3);
  const double torsie = w.It;
  if (KPPRF_IsBalkProfiel(static_cast<KPPRF_TYPE>(w.type))) {
    double* gaten[4] = {&d.GapWidthLowerLeft, &d.GapWidthUpperLeft, &d.GapWidthUpperRight, &d.GapWidthLowerRight};
    double* hoogten[4] = {&d.GapHeightLowerLeft, &d.GapHeightUpperLeft, &d.GapHeightUpperRight, &d.GapHeightLowerRight};
    for (int k = 0; k < 4; ++k)
      if (!(*gaten[k] >= 1e-11 && *gaten[k] <= 99999999999.0)) *gaten[k] = *hoogten[k] = 0.0;
    Doorsnede_BepaalGrootheden(&w, d.ShapeType, static_cast<float>(d.GapWidthLowerLeft),
                               static_cast<float>(d.GapHeightLowerLeft), static_cast<float>(d.GapWidthUpperLeft),
                               static_cast<float>(d.GapHeightUpperLeft));
  }
  d.Area = w.a;
  d.AreaWeightCalculation = w.agem > 0 ? w.agem : w.a;
  d.InertiaY = w.Iy;
  d.InertiaZ = w.Iz;
  d.Torsion = torsie;
  d.NeutralAxisVertical = w.z;
  d.NeutralAxisHorizontal = w.y;
  if (w.h > 0) d.Height = w.h;
  if (w.b > 0) d.Width = w.b;
  return true;
}

// A strip "P<thickness><*, x, X or /><width>Z" (a strip turned on its side) becomes "STRIP<width>x<thickness>"
// with its dimensions in metres: width the second, height the first number.
bool StripNaam(DoorsnedeGeg& d) {
  if (d.Type != 15) return false;
  const std::string naam = Naam(d);
  if (KPPRF_BepaalProfielRichtingUitProfielnaam(naam.c_str()) != ROTATIE_Z) return false;
  const std::size_t p = naam.find_first_of("Pp");
  if (p == std::string::npos) return false;
  const std::string rest = naam.substr(p + 1);
  const std::size_t x = rest.find_first_of("*xX/");
  if (x == std::string::npos) return false;
  std::string a = rest.substr(0, x), b = rest.substr(x + 1);
  const std::size_t z = b.find_first_of("Zz");
  if (z != std::string::npos) b = b.substr(0, z);
  auto trim = [](std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t.substr(0, 5);
  };
  a = trim(a);
  b = trim(b);
  char* eindA = nullptr;
  char* eindB = nullptr;
  const double dikte = std::strtod(a.c_str(), &eindA), breedte = std::strtod(b.c_str(), &eindB);
  if (a.empty() || b.empty() || *eindA != '\0' || *eindB != '\0' || !(dikte > 0) || !(breedte > 0)) return false;
  ZetNaam(d, "STRIP" + b + "x" + a);
  d.Width = breedte / 1000.0;
  d.Height = dikte / 1000.0;
  d.WidthPrecastConcretePanel = static_cast<float>(d.Width);
  d.WorkingWidthHollowCoreSlab = d.Width;
  return true;
}

}  // namespace

void DoorsnedenOudeVersieVoorHerbepalen(KpModel& m, float versie, bool melden) {
  const int32_t nMat = m.g_pMaterialen ? m.g_pMaterialen->count : 0;
  VoorElkeDoorsnede(m, [&](DoorsnedeGeg& d, int32_t nummer) {
    bool anders = false;
    if (Ouder(versie, 1.1199f)) anders = BibliotheekWaarden(d) || anders;
    if (Ouder(versie, 2.2599f)) {
      d.CalculateFictionalHeightAutomatically = 1;
      if (KPPRF_IsBetonDrs(static_cast<KPPRF_TYPE>(d.Type))) Doorsnede_NotioneleMaat(d);
      anders = true;
    }
    // A top layer of a concrete section is of concrete: a material that is gone or of another kind becomes the
    // section's own material.
    if (KPPRF_IsBetonDrs(static_cast<KPPRF_TYPE>(d.Type)) && d.TopLayerHeight > 0 &&
        (d.TopLayerMaterialID > nMat || MatSoortVan(m, d.TopLayerMaterialID) != 2)) {
      const int32_t oud = d.TopLayerMaterialID;
      std::string oudNaam;
      if (oud >= 1 && oud <= nMat) oudNaam = ":" + KpTekst(m.g_pMaterialen->At<Materiaal>(oud - 1)->Description);
      const std::string nieuwNaam =
          d.MaterialID >= 1 && d.MaterialID <= nMat ? KpTekst(m.g_pMaterialen->At<Materiaal>(d.MaterialID - 1)->Description)
                                                    : std::string();
      d.TopLayerMaterialID = d.MaterialID;
      if (melden)
        VrResMessageBox(nullptr, KPLIB_GetTxtLib(), "DRUKLAAG_ERR_MAT", MB_OK | MB_ICONEXCLAMATION, nummer, oud,
                        oudNaam.c_str(), static_cast<int>(d.MaterialID), nieuwNaam.c_str(), oud);
      anders = true;
    }
    return anders;
  });
}

void DoorsnedenSamengesteldHerbouwen(KpModel& m, float versie) {
  if (!Ouder(versie, 2.8199f)) return;
  KpModelMaterialen materialen(m, m.g_AlgGeg.CalculationType, m.g_AlgGeg.Standard);
  VoorElkeDoorsnede(m, [&](DoorsnedeGeg& d, int32_t) {
    const std::string naam = Naam(d);
    if (!KPPRF_IsSamenGesteldProf(naam.c_str())) return false;
    return Doorsnede_ZetProfielNaam(naam.c_str(), &d, &materialen, d.MaterialID - 1) == 0;
  });
}

void DoorsnedenStripNamen(KpModel& m, float versie) {
  if (!Ouder(versie, 2.9699f)) return;
  VoorElkeDoorsnede(m, [](DoorsnedeGeg& d, int32_t) { return StripNaam(d); });
}
