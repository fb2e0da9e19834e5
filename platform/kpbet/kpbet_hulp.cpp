// Small utility functions of the concrete library.
#include "kpbet_hulp.h"

#include <cmath>

#include "kpbet_intern.h"
#include "kpbet_melding.h"

using namespace kpbet;
using namespace kpbet::intern;

int KPBET_BepBuigrichting(double M) { return Ok(M) && M > 0.0 ? POSITIEF : NEGATIEF; }

int KPBET_IsGeheelAantal(double n) { return Ok(n) && std::fabs(n - std::round(n)) < 1e-4 ? 1 : 0; }

// z = zmin + (eps - epsmin)/(epsmax - epsmin) (zmax - zmin)
double KPBET_FindEps(double eps, double zmin, double emin, double zmax, double emax) {
  if (!Ok(eps) || !Ok(zmin) || !Ok(emin) || !Ok(zmax) || !Ok(emax)) return 0.0;
  if (emax == emin) return zmin;
  return zmin + (eps - emin) / (emax - emin) * (zmax - zmin);
}

int KPBET_ConvertDwkError2BetonMelding(int e) {
  switch (e & 0xFF) {
    case DWK_OK: return -1;
    case DWK_VRDMAX_OVERSCHREDEN: return KPBETMLD_DWK_VRDMAX;
    case DWK_GEEN_BEUGELS: return KPBETMLD_DWK_GEEN_BEUGELS;
    case DWK_HOH_TE_KLEIN: return KPBETMLD_DWK_HOH_TE_KLEIN;
    case DWK_OPGEBOGEN_NODIG: return KPBETMLD_DWK_OPGEBOGEN;
    default: return KPBETMLD_DWK_ONBEKEND;
  }
}

double KPBET_Forceer_Momentrichting(double M, int zijde) {
  if (!Ok(M)) return 0.0;
  if (M != 0.0) return M;
  return zijde == 1 ? 1.0 : -1.0;
}

double KPBET_GetDefaultTheta(int norm) { return KPBET_IsEurocodeNorm(norm) ? std::atan(0.4) * 180.0 / kPi : 45.0; }

double KPBET_IntPol(double a1, double a2, double a, double b1, double b2) {
  if (!Ok(a1) || !Ok(a2) || !Ok(a) || !Ok(b1) || !Ok(b2)) return 0.0;
  if (a1 == a2) return b1;
  return b1 + (a - a1) / (a2 - a1) * (b2 - b1);
}
