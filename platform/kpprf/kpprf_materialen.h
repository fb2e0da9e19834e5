// The material library: steel grades, concrete strength classes and timber strength classes with their properties, the search filter, the quality list, the total material names and the timber calls.
//
// Values as the standards give them:
// - steel: EN 1993-1-1 Table 3.1 (f_y and f_u for t <= 40 mm) with the grades of EN 10025-2 to -6;
//   E = 210000 N/mm2 and nu = 0.3 (3.2.6), alpha = 12e-6 /K (3.2.6), 78.5 kN/m3 (EN 1991-1-1 Table A.4);
// - concrete: EN 1992-1-1 Table 3.1 (f_ck, E_cm), nu = 0.2 (3.1.3(4)), alpha = 10e-6 /K (3.1.3(5)),
//   25 kN/m3 for reinforced normal-weight concrete (EN 1991-1-1 Table A.1);
// - timber: EN 338:2016 Table 1 (softwood C14-C50) and Table 3 (hardwood D18-D80), EN 14080:2013 Tables 4
//   and 5 (glued laminated timber GL20h-GL32h, GL20c-GL32c): f_m,k, E_0,mean, rho_k, rho_mean; the
//   specific weight is rho_mean / 100 kN/m3 (as EN 1991-1-1 Table A.3 lists timber).
// Our choices where no standard gives a library value: the creep factor of concrete 2.0 with the long-term
// modulus E_cm / (1 + phi); timber long-term modulus E_0,mean / (1 + k_def) with k_def = 0.6 (EN 1995-1-1
// Table 3.2, service class 1); timber alpha = 5e-6 /K along the grain; timber Poisson 0.3 is a place holder
// (the program takes the timber shear modulus as E/16 through its reduced-shear switch).
// Units: strengths and moduli N/mm2, specific weights kN/m3, densities kg/m3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Material kinds of the library records (the model's material kinds).
enum : int16_t {
  KPPRF_MAT_ONBEKEND = 0,
  KPPRF_MAT_STAAL = 1,
  KPPRF_MAT_BETON = 2,
  KPPRF_MAT_HOUT = 3,
  KPPRF_MAT_LICHTBETON = 11,
  KPPRF_MAT_STAALBETON = 12,
  KPPRF_MAT_GEINTEGREERD = 16,
  KPPRF_MAT_STIJF = 17,
};

// One library material (68 bytes in the stored layout: kind at 0, the default flag at 4, the name at 8,
// the floats from 24, fabrication method at 60, service class at 64).
struct KPPRF_MatSoortRecord {
  int16_t soort = 0;           // material kind
  int16_t vrij = 0;
  int32_t standaard = 0;       // 1 for the library's default material of its kind
  char naam[16] = {};          // quality name
  float kwaliteit = 0;         // f_y (steel), f_ck (concrete), f_m,k (timber)   [N/mm2]
  float eModulus = 0;          // short-term modulus   [N/mm2]
  float kruip = 0;             // creep factor (concrete)
  float soortelijkGewicht = 0; // [kN/m3]
  float poisson = 0;
  float uitzetting = 0;        // coefficient of thermal expansion   [1/K]
  float eModulusLang = 0;      // long-term modulus   [N/mm2]
  float treksterkte = 0;       // f_u (steel), f_cm (concrete), rho_k (timber); not used by the tables
  float gemSoortelijkGewicht = 0;  // mean specific weight   [kN/m3]
  int32_t fabricage = 0;       // timber: 0 sawn (solid), 1 glued laminated
  int32_t klimaatklasse = 0;   // timber default service class: 0 class 1, 1 class 2, 2 class 3
};
static_assert(sizeof(KPPRF_MatSoortRecord) == 68);
inline constexpr int KPPRF_MATSOORT_LENGTE = 68;

// The search filter of the quality list: kinds from..to (-1 any) and the detail flag (1: the product-standard
// designations too, e.g. S355J2 and S355NL; 0: only the main classes of the design standards).
struct KPPRF_ZoekFilter {
  int32_t vanSoort = -1;
  int32_t totSoort = -1;
  int32_t volledig = 1;
};
void KPPRF_InitZoekFilter(KPPRF_ZoekFilter* f, int32_t vanSoort, int32_t totSoort, int32_t volledig);
void KPPRF_CopyZoekFilter(KPPRF_ZoekFilter* doel, const KPPRF_ZoekFilter* bron);
bool KPPRF_IsIdenticalFilter(const KPPRF_ZoekFilter* a, const KPPRF_ZoekFilter* b);

// One entry of the quality list (64 bytes: the name at 0, the norm name at 26).
struct KPPRF_KwaliteitRecord {
  char naam[26] = {};
  char normNaam[38] = {};
};
static_assert(sizeof(KPPRF_KwaliteitRecord) == 64);
// The qualities of the library that pass the filter, in library order. Every entry carries the norm name
// of the Eurocode list ("Eurocode EN", as KPPRF_GetNormNaam gives it for the norms 2 to 4).
std::vector<KPPRF_KwaliteitRecord> KPPRF_GetMaterialenKwaliteitLijst(const char* normNaam, const KPPRF_ZoekFilter* f);

// Fills rec with the library material of that name (case ignored, blanks around it ignored) when its kind is
// `soort` (0 or below: any kind) and it passes the filter (null: every material). 0 when found, 600 when not
// (rec then holds zeros).
int32_t KPPRF_ReadMatSoort(int16_t soort, const KPPRF_ZoekFilter* f, const char* naam, const void* eigenschappen,
                           KPPRF_MatSoortRecord* rec);

// The family name of a material kind and grade, the key of the standard-materials file: "Beton", "Staal",
// "Hout", "Geintegreerd", "Staalbeton-Staal" (12, 1), "Staalbeton-Beton" (12, 2), "Materiaal<kind>-<grade>"
// for other pairs; empty for kind 0.
std::string KPPRF_TotaleMateriaalNaam(int16_t soort, int32_t graad);

// ---- Names typed by the user ----------------------------------------------
// What a material name says about itself. A name is read without regard to case and surrounding blanks:
//   steel     "S" grade [suffix]            S235, s235jrc, S355J2+N, S460NL      -> kind 1, value f_y (the grade)
//   concrete  "C" f_ck "/" f_ck,cube        C30/37                                -> kind 2, value f_ck
//             "LC" f_ck "/" f_ck,cube       LC25/28                               -> kind 11, value f_ck
//   timber    "C" n, "D" n, "GL" n "h"|"c"  C24, D30, GL24h                       -> kind 3, value f_m,k
// Grades are whole numbers of at most four digits above 0; the suffix of a steel name is letters, digits
// and "+". Anything else is not a material name (kind 0).
struct KPPRF_MateriaalNaamDelen {
  int16_t soort = 0;     // 0 when the name is not recognised
  int32_t waarde = 0;    // the grade or class number
  int32_t kubus = 0;     // concrete: the cube strength
  char achtervoegsel[16] = {};  // steel: the letters after the grade ("JRC"); timber GL: "H" or "C"
};
bool KPPRF_LeesMateriaalNaam(const char* naam, KPPRF_MateriaalNaamDelen* delen);

// ---- The timber library ------------------------------------------------------
// The timber record of a grade name (kind 3) for a norm; fills the fabrication method (0 solid, 1 glued
// laminated) and the strength-class code (an index into the library's classes, -1 when unknown). Returns 0
// when known, 600 when not (rec then zeros, the outputs -1).
int32_t KPHOUT_GetMatSoortGeg_DataIntern(int32_t norm, const char* naam, int32_t* fabricage, int32_t* sterkteKlasse,
                                         KPPRF_MatSoortRecord* rec);
// The density of a timber class [kg/m3, whole number]: rho_mean of the class; 0 for an unknown class.
int32_t KPHOUT_Bepaal_SoortelijkGewicht_uit_Sterkteklasse(int32_t fabricage, int32_t sterkteKlasse,
                                                        int32_t klimaatklasse);
// The grade names of a fabrication method (0 solid, 1 glued laminated) for a norm into names (each at most 15
// characters) and their ids; `beperkt` 1 leaves out the hardwood classes above D40 and the "c" glulam classes.
// Returns the number written (at most `max`).
int32_t KPHOUT_GetMatSoortNamen(int32_t norm, int32_t fabricage, int32_t beperkt, char (*namen)[16], int32_t* ids,
                                int32_t max);
// The timber grade of an id of KPHOUT_GetMatSoortNamen: its name and fabrication method; false when unknown.
bool KPHOUT_GetMatSoortVanId(int32_t id, std::string* naam, int32_t* fabricage);
// The strength class that orders timber names: f_m,k of a known class, else the class number the name carries
// (C, D, GL), else 0. `sorteerSoort` is accepted as the callers pass it.
int32_t ZUVAZ_BepaalSterkteKlasseUitNaam(const char* naam, int32_t sorteerSoort);
