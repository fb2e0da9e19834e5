// Temperatures in a concrete section exposed to the standard fire: transient two-dimensional heat conduction
// with the thermal properties of EN 1992-1-2 3.3 (siliceous aggregate, lower limit of the conductivity,
// specific heat with the peak of 1.5 % moisture, density falling with temperature), the gas temperature of
// ISO 834 / EN 1991-1-2 (3.4), convection 25 W/m2K and emissivity 0.7 on the heated faces, 9 W/m2K on the
// unheated face (EN 1991-1-2 3.1(5)); the assumptions under which annex A of EN 1992-1-2 draws its profiles.
//
// Geometry and units: millimetres and minutes, temperatures in degrees Celsius. y is measured from the heated
// face into the section (a beam heated from below: upward from its underside; a round section: inward from its
// surface along a radius); x across the width from the left side face of a rectangle or of a T's web (a T's
// flange reaches from -(bf - bw)/2 to bw + (bf - bw)/2); a slab and a round section do not use x.
//
// Method: finite volumes on the nodes of a grid that is fine at the heated faces and coarser inside (the
// section's symmetry halves the grid), implicit (backward Euler) time steps solved by alternating directions
// (Douglas), the moisture peak through the enthalpy and the radiation linearised about a predicted
// temperature. Halving every grid interval changes no temperature by more than 2 degrees at R120.
#pragma once

#include <memory>
#include <vector>

namespace kpbet {
// What of a section the fire heats.
enum BrandVorm : int {
  BRANDVORM_PLAAT = 0,      // a slab or wall heated on one face; only y counts
  BRANDVORM_RECHTHOEK = 1,  // a rectangle heated on one face and both sides (a beam)
  BRANDVORM_T = 2,          // a T: web heated on its face and sides, flange on its heated side; cut flange ends
  BRANDVORM_RONDOM = 3,     // a rectangle heated on all four faces (a column)
  BRANDVORM_ROND = 4        // a circle of diameter h heated all round (a round column); y from the surface
};
}  // namespace kpbet

// The section as the fire sees it [mm].
struct KpbetBrandDoorsnede {
  int vorm = kpbet::BRANDVORM_RECHTHOEK;
  double h = 0;   // overall height (slab thickness)
  double b = 0;   // width of the rectangle, web width of a T (not used for a slab)
  double bf = 0;  // flange width of a T
  double hf = 0;  // flange thickness of a T (on the unheated side)
};

// The temperature field of one section after one fire duration.
class KpbetTemperatuurVeld {
 public:
  // Temperature [degrees C] at a point (x, y) [mm] of the section; a point outside is taken at the nearest
  // point of the section.
  double Temperatuur(double x, double y) const;
  double Minuten() const { return minuten_; }
  // Number of grid nodes of the half section (for the grid convergence check and the benchmark).
  int AantalKnopen() const { return static_cast<int>(xs_.size() * ys_.size()); }

 private:
  friend class KpbetWarmteRekenaar;
  KpbetBrandDoorsnede d_;
  double minuten_ = 0;
  double xSym_ = 0;       // the symmetry line (x of the half grid's last column)
  double xLinks_ = 0;     // x of the half grid's first column in section coordinates
  std::vector<double> xs_, ys_;
  std::vector<unsigned char> celIn_;  // (nx-1) x (ny-1): the cell lies in the section
  std::vector<double> T_;             // node temperatures, row by row
};

// ISO 834 standard fire: theta_g = 20 + 345 log10(8 t + 1)   [degrees C; t in minutes]   EN 1991-1-2 (3.4)
double KPBET_Brand_GasTemperatuur(double minuten);
// Thermal properties of EN 1992-1-2 3.3 (siliceous aggregate, 1.5 % moisture) at theta [degrees C]:
// lambda lower limit [W/mK] (3.3.3(2)); c_p [J/kgK] (3.3.2(1),(2)); rho [kg/m3] (3.3.2(3), 2300 at 20 degrees).
double KPBET_Brand_Geleidbaarheid(double theta);
double KPBET_Brand_SoortelijkeWarmte(double theta);
double KPBET_Brand_Dichtheid(double theta);

// Grid and time-step refinement of a solution (1: the program's grid; 2: every grid interval and time step
// halved, for the convergence check).
struct KpbetWarmteInstellingen {
  int verfijning = 1;
};

// The temperature field of a section after `minuten` of standard fire (0 < minuten <= 600), or null for a
// section that cannot be heated (sizes missing, not finite or out of range, a flange thinner than nothing).
// Fields are kept per section and duration for the life of the process (thread safe); the same question gives
// the same field.
std::shared_ptr<const KpbetTemperatuurVeld> KPBET_Brand_TemperatuurVeld(const KpbetBrandDoorsnede& d, double minuten);
// The same without the cache, with a refinement (the convergence check).
std::shared_ptr<const KpbetTemperatuurVeld> KPBET_Brand_BerekenVeld(const KpbetBrandDoorsnede& d, double minuten,
                                                                     const KpbetWarmteInstellingen& inst);
// Temperature at a point of a section after a fire duration (through the cache); -1 when the section cannot
// be heated.
double KPBET_Brand_Temperatuur(const KpbetBrandDoorsnede& d, double minuten, double x, double y);
// Empties the cache (tests, benchmarks); returns the number of fields it held.
int KPBET_Brand_LeegCache();
