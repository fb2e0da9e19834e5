// Bar texts and bar combinations: reading "5x16", "2x16 (2B) + 3x20 (4B)" and "8-250 + 10-150",
// combinations of two bar groups as value types, addition, bundles (EN 1992-1-1 8.9.1) and layers.
#pragma once

#include <cstdint>

namespace kpbet {
// Bundle kind of a bar group: none, "B" (bundle), "BV" (bundle, vertical/lapped bars).
enum BundelSoort : int32_t { BUNDEL_GEEN = 0, BUNDEL_B = 1, BUNDEL_BV = 2 };
// Faces and layers of a section: face 0 bottom, 1 top; layer numbers 0..3 (0 first bottom, 1 first top,
// 2 second bottom, 3 second top).
enum WAP_ZIJDE : int { ZIJDE_ONDER = 0, ZIJDE_BOVEN = 1 };
}  // namespace kpbet

// One bar group: a number of bars (fractional for spacing texts) of one diameter.
struct WapCombDiam {
  double aantal = 0.0;     // number of bars
  double diam = 0.0;       // bar diameter [mm]
  int32_t bundel = 0;      // bars per bundle; 0 when the group forms no bundles
  int32_t bundelSoort = 0; // kpbet::BundelSoort
  int32_t merk = 0;        // 0 basic, 2 additional reinforcement

  // Fills the group (kind 0 basic / 2 additional).
  void Set(int soort, double n, double d, int nBundel, int eBundelSoort);
  double CalcAs() const;   // n pi d^2 / 4 [mm2]
  bool IsLeeg() const { return aantal == 0.0 && diam == 0.0; }
  bool operator==(const WapCombDiam& o) const;
};

// A bar combination: at most two groups of different diameters.
struct WapComb {
  WapCombDiam groep[2];
  double waarde = 0.0;     // free value of the caller

  void Init();
  double CalcAs() const;
  double GetTotaalAantalStaven() const;
  bool operator==(const WapComb& o) const;  // same bars, order of the groups aside
};

// Reads a bar text into at most `capacity` groups (all cleared first). Returns the number of groups;
// -1 when the text is a plain area (written to *totaalOpp); 0 when it is no bar text. Counted groups
// "NxD" (or "N*D") may carry "(kB)"/"(kBV)"; spacing groups "D-s" give width/s bars. *hoh receives the
// spacing of a single spacing group, else 0.
int KPBET_str2diam(const char* str, int soort, double breedte, WapCombDiam* groepen, int capacity, double waarde,
                   double* totaalOpp, double* hoh);
// Reads a bar text of at most two diameters into a combination (groups of one diameter merged, text order
// kept). 1 when read.
int KPBET_wapstr2WapComb(const char* str, int soort, double breedte, double waarde, WapComb* comb);
// Writes a combination as a bar text ("3x12+1x16", bundles as " (2B)"); 1 when written.
int KPBET_WapComb2wapstr(const WapComb* comb, double breedte, int merk1, int merk2, char* tekst, int dim);
// a + b into *som (groups of one diameter merged); 1 when the sum has at most two diameters.
int KPBET_add_wapcomb2WapComb(const WapComb* a, const WapComb* b, double breedte, WapComb* som);
int KPBET_IsWapCombGelijk(const WapComb* a, const WapComb* b);

// Bundles additional bars so that a layer fits in the section width (8.2(2), 8.9.1). comb holds the layer's bars
// (basic and additional), basis the basic bars among them. The bars of a layer of n positions fit when
// sum of diameters + (n - 1) s_h <= b - 2 (c + phi_stirrup). Bundling goes round the groups of comb in their
// order, one additional bar at a time, until the layer fits: an additional bar joins a basic bar (of the same
// diameter, or with bVerschillend != 0 of any diameter within the ratio 1.7); with modus 1 a basic bar takes one
// additional bar and two additional bars of a group may also form a bundle together; with modus 2 a basic bar
// takes up to two additional bars (n_b <= 3) and additional bars are not bundled with each other. Each group
// records the number of bundles its additional bars formed (kind B when any). *resultaat: 0 when the layer fits,
// 1 when it still does not fit after all possible bundling. Returns 1 when the input could be read.
int KPBET_wap_bundel(WapComb* comb, const WapComb* basis, int reserved1, int reserved2, int modus, int reserved3,
                     int reserved4, int bVerschillend, double breedte, double phiBeugel, double dekking,
                     double sHorizontaal, double sVerticaal, int* resultaat);

// Equivalent diameter of a bundle: phi_n = phi sqrt(n_b) <= 55 mm, n_b <= 3 (4 for vertical compression
// bars and bars in a lap)   EN 1992-1-1 8.9.1(2) (8.14)
double KPBET_BepaalFictieveKenmiddellijnBijBundels(double dPhi, int nStavenInBundel, int eVertDrukStavenOfInOverlap);
double EN2_P11_8_9_1_h2_frm_8_14(double dPhi, int nStavenInBundel, int eVertDrukStavenOfInOverlap);
// phi_n = sqrt(sum phi_i^2) <= 55 mm for bars of different diameters
double EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(const double* diams, int n, int eVertDrukStavenOfInOverlap);
// Largest ratio of diameters in one bundle (1.7)   8.9.1(2)
double EN2_P11_8_9_1_h1_diameterVerhouding();

// Layers: number 0..3 from face and layer counter (1 or 2); face, counter and position back.
int KPBET_GetLaagNrFromZijdeAndLaagTeller(int zijde, int teller, int aantalLagen);
int KPBET_GetWapZijdeFromLaagNr(int laagNr);
int KPBET_GetLaagTellerFromLaagNr(int laagNr);
