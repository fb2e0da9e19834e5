// Fire insulation materials: "brandisolatie.xml" in the package folder and then in the user folder.
//
//   <brandisolatie>
//     <materiaal versie="2" naam="Spuitmortel" soort="1" rho="300" lambda="0.12" cp="1200"/>
//     ...
//   </brandisolatie>
//
// versie: the edition the material belongs to (1 old, 2 new materials); soort: 1 sprayed, 2 boards,
// 3 intumescent paint; rho in kg/m3, lambda in W/mK, cp in J/kgK. Numbers in the C locale.
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "kplib_folders.h"
#include "kpstl_brand.h"

namespace {

std::vector<KpstlIsoMateriaal>& Materialen() {
  static std::vector<KpstlIsoMateriaal> m;
  return m;
}

std::string Map(const char* dir) {
  std::string d = dir ? dir : "";
  static const std::string kRoaming = "{UserRoamingDir}";
  if (d.compare(0, kRoaming.size(), kRoaming) == 0) d = std::string(VR_GetAppDataDir()) + d.substr(kRoaming.size());
  for (char& c : d)
    if (c == '\\') c = '/';
  if (!d.empty() && d.back() != '/') d += '/';
  return d;
}

bool Getal(const pugi::xml_node& n, const char* naam, double* v) {
  const char* s = n.attribute(naam).value();
  char* eind = nullptr;
  *v = std::strtod(s, &eind);  // the process keeps the C locale for numbers
  return eind != s && *eind == '\0' && std::isfinite(*v);
}

// Adds the materials of one file; false when the file exists and is not sound (nothing is added then).
bool Lees(const std::string& pad, BRAND_VERSIE versie, std::vector<KpstlIsoMateriaal>* lijst) {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_file(pad.c_str());
  if (r.status == pugi::status_file_not_found) return true;
  if (!r) return false;
  const pugi::xml_node root = doc.child("brandisolatie");
  if (!root) return false;
  std::vector<KpstlIsoMateriaal> nieuw;
  for (const pugi::xml_node& n : root.children("materiaal")) {
    if (n.attribute("versie").as_int(0) != versie) continue;
    KpstlIsoMateriaal m;
    m.naam = n.attribute("naam").value();
    m.soort = n.attribute("soort").as_int(0);
    if (m.naam.empty() || m.soort < BRAND_BEKLEDING_SPUIT || m.soort > BRAND_BEKLEDING_VERF) return false;
    if (!Getal(n, "rho", &m.rho_p) || !Getal(n, "lambda", &m.lambda_p) || !Getal(n, "cp", &m.c_p)) return false;
    if (!(m.rho_p > 0.0) || !(m.lambda_p > 0.0) || !(m.c_p > 0.0)) return false;
    nieuw.push_back(m);
  }
  for (const KpstlIsoMateriaal& m : nieuw) {
    bool vervangen = false;
    for (KpstlIsoMateriaal& o : *lijst)
      if (strcasecmp(o.naam.c_str(), m.naam.c_str()) == 0) {
        o = m;
        vervangen = true;
      }
    if (!vervangen) lijst->push_back(m);
  }
  return true;
}

}  // namespace

int32_t KPSTL_Brand_InitIsoData(BRAND_VERSIE eBrandVersie, const char* szPakketDir, const char* szUserDir) {
  if (eBrandVersie != BRAND_VERSIE_V1 && eBrandVersie != BRAND_VERSIE_V2) return 0;
  std::vector<KpstlIsoMateriaal> lijst;
  if (!Lees(Map(szPakketDir) + "brandisolatie.xml", eBrandVersie, &lijst)) return 0;
  if (szUserDir && *szUserDir && !Lees(Map(szUserDir) + "brandisolatie.xml", eBrandVersie, &lijst)) return 0;
  Materialen() = std::move(lijst);
  return 1;
}

const KpstlIsoMateriaal* KPSTL_Brand_GetIsoData(int32_t index) {
  const auto& m = Materialen();
  return index >= 0 && static_cast<std::size_t>(index) < m.size() ? &m[index] : nullptr;
}

int32_t KPSTL_Brand_FindIsoData(const char* naam) {
  if (!naam) return -1;
  const auto& m = Materialen();
  for (std::size_t i = 0; i < m.size(); ++i)
    if (strcasecmp(m[i].naam.c_str(), naam) == 0) return static_cast<int32_t>(i);
  return -1;
}

void KPSTL_Brand_FreeIsoData() { Materialen().clear(); }
