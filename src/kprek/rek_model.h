// The analysis model of the kernel: counts, typed element tables, loads and the result tables of one case.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rek_kernel.h"
#include "rek_resultpunt.h"

namespace kprek {

// Table codes by which the model tables are known to the queries.
enum RekTabel : int {
  TAB_KNOPEN = 6, TAB_STEUNPUNTEN = 7, TAB_VEERKURVE = 8, TAB_BALKEN = 9, TAB_STAVEN = 10,
  TAB_STAAFDELEN = 11, TAB_DOORSNEDEN = 12, TAB_MATERIALEN = 13, TAB_EINDZONES = 16,
  TAB_BELASTINGGEVALLEN = 22, TAB_KOMBINATIES = 28, TAB_TERMEN = 29, TAB_STEUNRICHTINGEN = 30,
  TAB_GEVALKOP = 31, TAB_KNOOPRES_A = 32, TAB_KNOOPRES_B = 33, TAB_STAAFRES = 35,
};

// Values of a connection or support stiffness (see the conventions of rek_kernel.h).
inline constexpr double REK_STAR = 1e15;      // fixed connection
inline constexpr double REK_STAR_GRENS = 1e14;  // this and above count as rigid
inline constexpr double REK_VRIJ_GRENS = 1e-5;  // below this counts as free

struct RekKnoop {
  int32_t nummer = 0;
  double x = 0, z = 0, y = 0;  // m; z is the elevation
  double extra = 0;
  int32_t extraInt = 0;
};

// Support row: one per restrained degree of freedom.
enum RekSteunSoort : int32_t { STEUN_VAST = 1, STEUN_VEER = 2, STEUN_VOORGESCHREVEN = 3, STEUN_VEERKURVE = 4 };
struct RekSteunpunt {
  int32_t knoop = 0;              // 1-based node
  int32_t soort = STEUN_VAST;
  int32_t vrijheidsgraad = 3;     // code: 1 rotation about X, 3 translation Z, 5 rotation about Y
  double waarde = 0;              // stiffness (kind 2) or prescribed displacement (kind 3)
  int32_t richtingRij = 0;        // 1-based row of the support directions, 0 none
  int32_t kurve = -1;             // 0-based spring curve (kind 4), -1 none
  int32_t belastingGeval = 0;     // kinds 3 and 4: 0 every case, else the 1-based case
  int32_t brandUitgesloten = 0;   // left out in a fire combination
  int slot() const { return vrijheidsgraad == 3 ? 1 : vrijheidsgraad == 5 ? 2 : 0; }
};

struct RekVeerKurvePunt {
  int32_t kurve = 0;   // 0-based
  int32_t index = 0;   // 0..3
  double u = 0;        // displacement
  double f = 0;        // force
};

struct RekBalk {
  std::string naam;
  int32_t aantalStaven = 0, aantalVelden = 0, eersteStaaf = 0, eersteVeld = 0;
  int32_t afgeleid1 = 0, afgeleid2 = 0;
};

enum RekStaafSoort : int32_t { STAAF_GEWOON = 0, STAAF_TREK = 1, STAAF_DRUK = 2 };
struct RekStaaf {
  int32_t balk = 0, veld = 0, nummer = 0;
  int32_t beginKnoop = 0, eindKnoop = 0;      // 1-based nodes
  std::array<double, 6> beginAansluiting{REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR};
  std::array<double, 6> eindAansluiting{REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR, REK_STAR};
  int32_t aantalDelen = 1;                     // segment count
  int32_t soort = STAAF_GEWOON;
  int32_t eindZone = 0;                        // 1-based row of the end zones, 0 none
  int32_t volgNummer = 1;                      // within its beam
  double lengte = 0;                           // m
  double posInVeld = 0, posInBalk = 0;         // m
};

struct RekStaafDeel {
  int32_t staaf = 0;        // 1-based bar
  double lengte = 0;        // m
  int32_t doorsnede = 1;    // 1-based section
  int32_t materiaal = 1;    // 1-based material
  double bedding = 0;       // bedding modulus x bedding width [kN/m2]
  int32_t gebed = 0;        // 1 when the bedding value exceeds 0.1
  int32_t beddingRichting = 1;  // bit 0: side of the bedding; both bits: acts both ways
  double EI = 0, EA = 0;    // written by the element routines
};

struct RekDoorsnede {
  double A = 0;         // area [m2]
  double I = 0;         // moment of inertia for the grillage bending [m4]
  double It = 0;        // torsion constant [m4]
  double kappa = 0;     // shear factor (shear area A/kappa); 0 ignores shear deformation
  double h = 0;         // depth [m] (temperature gradient)
  double s1 = 0, s2 = 0;  // section values copied into the bar work record
  double buigStijfheid = 0, tweedeStijfheid = 0, initieleBuigStijfheid = 0;  // EI [kNm2], 0: E I
  // The rest of the section's record as the shell copies it (RekenModel_KopieerDoorsneden); the kernel does not
  // read them.
  int32_t type = 0;                       // section type
  std::array<char, 48> naam{};            // description, code page 1252
  double b = 0;                           // width [m], rounded to 4 decimals
  double Iz = 0;                          // second moment of area about z [m4]
  double kappaZ = 0;                      // shear deformation factor z
  std::array<double, 8> sparingen{};      // the four corner recesses (width, height) [m]
  double tf = 0, tw = 0, r = 0;           // flange and web thickness, root radius [m]
  double asVerticaal = 0, asHorizontaal = 0;  // positions of the neutral axis [m]
  int32_t bibliotheekNummer = 0;          // record number in the section library
  double gewichtsOppervlak = 0;           // area for the self weight [m2]
};

struct RekMateriaal {
  double E = 0;          // kN/m2
  double nu = 0;         // Poisson ratio
  double E2 = 0;         // second modulus
  double alpha = 0;      // thermal coefficient [1/K]
  double dichtheid = 0;  // weight density [kN/m3]
  double percentage = 0;
  int32_t gereduceerdeG = 0;  // G = E * 0.0625 instead of E / (2 (1 + nu))
  // The rest of the material's record as the shell copies it (RekenModel_KopieerMaterialen).
  std::array<char, 24> naam{};  // description, code page 1252
  double sterkte1 = 0, sterkte2 = 0;  // [N/mm2]
  int32_t hout = 0;             // 1 for timber
};

// Moment of inertia in use: the bending stiffness in use divided by E when one is set, else I.
inline double RekTraagheid(const RekDoorsnede& d, const RekMateriaal& m) {
  return (d.buigStijfheid > 0 && m.E > 0) ? d.buigStijfheid / m.E : d.I;
}

struct RekEindZone {
  int32_t staaf = 0;
  double bx = 0, bz = 0, by = 0;  // start offset from the node to the bar end [m]
  double ex = 0, ez = 0, ey = 0;  // end offset
};

// Node load of a case: code 17 slot 0, 23 slot 1, 21 slot 2.
struct RekKnoopLast {
  int32_t eersteWoord = 0;
  int32_t knoop = 0;        // 1-based
  int32_t code = 23;
  double waarde = 0;
  double factor = 0;        // below 0.001: the case factor
  int32_t situatie = 1;
};

// Bar load of a case (code of the load-code table of the load vectors).
struct RekStaafLast {
  int32_t eersteWoord = 0;
  int32_t staaf = 0;        // 1-based
  int32_t code = 10;
  double waarde1 = 0, waarde2 = 0;  // value at the start and at the end
  double a = 0, b = 0;              // start distance and end distance from the bar end [m]
  double factor = 0;
  int32_t situatie = 1;
};

struct RekTemperatuurLast {
  int32_t staaf = 0;
  int32_t soort = 3;        // only kind 3 is applied
  double T1 = 0, T2 = 0;    // face temperatures [K]
  double e = 0;             // reference fibre from face 2 [m]
};

struct RekBelastingGeval {
  int32_t index = 0;
  int32_t soort = 0;
  std::string naam;
  double factor = 1.0;
  double eigenGewichtX = 0, eigenGewichtZ = 0;
  std::vector<RekKnoopLast> knoopLasten;
  std::vector<RekStaafLast> staafLasten;
  std::vector<RekTemperatuurLast> temperatuurLasten;
};

struct RekKombinatie {
  int32_t nummer = 0;
  int32_t type = 0;
  int32_t eersteTerm = 0;   // 0-based row of its first term
  int32_t aantalTermen = 0;
  std::string naam;
};

struct RekKombTerm {
  int32_t kombinatie = 0;
  int32_t belastingGeval = 0;  // 1-based
  double factor = 0;
};

struct RekSteunRichting {
  double hoek = 0;   // degrees in plan
  double tweede = 0;
};

struct RekGevalKop {
  int32_t geval = 0;
  std::array<double, 3> maxTranslatie{};
  std::array<double, 3> somKracht{};
  double totaal1 = 0, totaal2 = 0;  // totals of the applied loads
};

// Six columns: translation X, Y, Z, rotation X, Y, Z.
struct RekKnoopResultaat {
  int32_t geval = 0;
  int32_t knoop = 0;
  std::array<double, 6> v{};
};

// Twelve columns: start then end, each force x, y, z and moment x, y, z (local).
struct RekStaafResultaat {
  int32_t geval = 0;
  int32_t staaf = 0;
  std::array<double, 12> v{};
};

// Per node the bars (0-based rows) that start or end at it.
struct RekKnoopStaven {
  std::vector<std::vector<int>> staven;
};

// The result tables of a case, as bits (RekenModel::tabellenNietActueel).
enum : uint8_t {
  kRekTabelKnoopA = 1,     // knoopResA, the node displacements
  kRekTabelKnoopB = 2,     // knoopResB, the reactions
  kRekTabelStaven = 4,     // staafRes, the bar end forces
  kRekTabelKop = 8,        // gevalKop and the bar end-force extremes (lijsten.extremen)
  kRekTabelAlle = 15
};

struct RekenModel {
  // element tables
  std::vector<RekKnoop> knopen;
  std::vector<RekSteunpunt> steunpunten;
  std::vector<RekVeerKurvePunt> veerKurve;
  std::vector<RekBalk> balken;
  std::vector<RekStaaf> staven;
  std::vector<RekEindZone> eindZones;
  std::vector<RekStaafDeel> staafDelen;
  std::vector<RekDoorsnede> doorsneden;
  std::vector<RekMateriaal> materialen;
  std::vector<RekBelastingGeval> belastingGevallen;
  std::vector<RekKombTerm> termen;
  std::vector<RekKombinatie> kombinaties;
  std::vector<RekSteunRichting> steunRichtingen;
  std::vector<int32_t> eersteDeel;   // per bar the 0-based row of its first segment

  // result tables of the current case
  RekGevalKop gevalKop;
  std::vector<RekKnoopResultaat> knoopResA;  // displacements
  std::vector<RekKnoopResultaat> knoopResB;  // reactions
  std::vector<RekStaafResultaat> staafRes;
  std::vector<std::vector<RekKnoopResultaat>> knoopResBPerGeval;  // per load case
  // The result tables that do not hold the current case (RekTabel... bits): a case summed for the tables its
  // readers read only (RekSuperponeerTabellenVan) leaves the others empty or as they were. 0 when every table is the
  // case's; a reader refuses a marked table (RekTabelActueel).
  uint8_t tabellenNietActueel = 0;
  // Per bar a linear change of the moment that the bar end forces of the current case received after the solution
  // (moment redistribution): its value at the bar start and its slope, chain sign.  The case's chains take it
  // once they are built (RekPasKetenCorrectieToe); empty otherwise.
  std::vector<std::array<double, 2>> ketenCorrectie;

  int32_t status = 0;               // case or mode held; -10 after the conversion
  int32_t tussenResultaatSoort = -1;
  bool controleVlag = false;        // set by the displacement and rotation checks
  bool gebruikAlternatieveStijfheid = false;  // sections carry an averaged cracked stiffness
  bool beddingZonderLoslaten = false;  // bedded bars are linear
  bool geenEigenGewichtTrekstaven = false;
  double verplaatsingsVerhouding = 0.1, rotatieGrens = 0.1;
  std::vector<std::pair<int, int>> vervallenStaven;  // (case, bar) whose loads were dropped
  // The per-bar partial results of the load cases, made by a mode -30 run: per load case and bar three doubles
  // {minus the start moment, the end moment, the middle value}, row-major [case x bars + bar] (rek_modus30.h).
  std::vector<std::array<double, 3>> deelResultaten;

  RekResultaatLijsten lijsten;           // result lists along the bars, envelopes, fields (rek_resultpunt.h)

  std::unique_ptr<RekenModel> volgende;  // chained model

  int aantalKnopen() const { return static_cast<int>(knopen.size()); }
  int aantalStaven() const { return static_cast<int>(staven.size()); }
  int aantalGevallen() const { return static_cast<int>(belastingGevallen.size()); }
  int aantalKombinaties() const { return static_cast<int>(kombinaties.size()); }
  // Segment row (0-based) of segment j (0-based) of bar b (0-based).
  int deelRij(int b, int j = 0) const {
    return (b < static_cast<int>(eersteDeel.size()) ? eersteDeel[b] : b) + j;
  }
};

// G = E / (2 (1 + nu))   [kN/m2]
double RekGlijdingsModulus(double E, double nu);
// The shear modulus of a material in every part of the kernel: E / 16 with the reduced-G switch, else
// E / (2 (1 + nu))   [kN/m2]
double RekGlijdingsModulus(const RekMateriaal& m);

// Fills a support row (stores the degree-of-freedom index plus 1).
void RekAddSupportRow(RekSteunpunt& rij, int knoop, int soort, int vgIndex, double waarde, int richtingRij,
                      int kurve, int belastingGeval = 0, int uitgesloten = 0);

// Whether the result tables `tabellen` (kRekTabel... bits) hold the current case (RekenModel::tabellenNietActueel).
inline bool RekTabelActueel(const RekenModel& m, unsigned tabellen) { return (m.tabellenNietActueel & tabellen) == 0; }

// Status of the model chain back to "nothing held".
void RekModel_ResetStatus(RekenModel& m);
// Frees results by level: 0 everything (the caller then drops the model), 1 results of every kind and
// the status, 2 only the current case's results.  Returns 1.
int RekResetModel(RekenModel* m, int niveau);
// Resets the model in the slot at level 0 and empties the slot.
int RekFreeModel(std::unique_ptr<RekenModel>& slot);

// Puts the initial bending stiffness of every section back over the one in use (when the sections carry an
// averaged cracked stiffness; the flag stays set).
void RekHerstelBuigStijfheid(RekenModel& m);

// The node-to-bars index; the first-segment rows of the bars when they are missing.
RekKnoopStaven RekBuildNodeBars(const RekenModel& m);
void RekVulEersteDelen(RekenModel& m);

// Other names of the node-to-bars index.
inline RekKnoopStaven RekKnoopStaven_Maak(const RekenModel& m) { return RekBuildNodeBars(m); }

}  // namespace kprek
