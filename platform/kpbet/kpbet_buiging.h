// Bending with axial force at the ultimate limit state (EN 1992-1-1 6.1): the reinforcement a section needs
// for a moment and the moment its bars resist. Parabola-rectangle (or bilinear) concrete of 3.1.7, bilinear
// steel of 3.2.7. Sign convention: y upward; internal moment M = sum F (y - y_centroid); a sagging moment
// (compression at the top) is negative; N tension positive. Units N, mm.
#pragma once

#include "kpbet_doorsnede.h"

namespace kpbet {
// Statuses of the bending functions.
enum WapResStatus : int {
  WAPRES_OK = 0,
  WAPRES_DRUKWAPENING_NODIG = 1007,  // compression reinforcement needed (area given)
  WAPRES_MINIMUM_NIET = 1011,        // tension reinforcement below A_s,min of 9.2.1.1(1)
  WAPRES_OVERSCHREDEN = 1012,        // the section cannot resist the moment
  WAPRES_DRUKZONE_TE_GROOT = 1013,   // compression zone too large: the tension steel does not yield
  WAPRES_GEHEEL_TREK = 1016,         // whole section in tension: reinforcement on both faces
  WAPRES_MINIMUM_NIET_DRUK = 1017,   // resisting moment below the cracking moment (brittle section)
  WAPRES_ONMOGELIJK = 1099,          // meaningless input or a section without quantities
};
}  // namespace kpbet

// Result of a bending calculation.
struct KpbetWapRes {
  double As[2] = {0, 0};   // reinforcement area per face [mm2]: 0 bottom, 1 top
  double As_min = 0;       // A_s,min of the tension face (9.1N)
  double x = 0;            // depth of the neutral axis from the compression edge [mm]
  double d = 0;            // effective depth [mm]
  double z = 0;            // lever arm [mm]
  double eps_c = 0;        // strain of the compression edge
  double eps_s = 0;        // strain of the tension reinforcement
  double sigma_s = 0;      // stress of the tension reinforcement
  double MRd = 0, NRd = 0; // resisting moment and axial force
  double Mcr = 0;          // cracking moment f_ctm W
  double e0 = 0, k = 0;    // strain plane of the result: eps(y) = e0 + k y
  int zijdeTrek = 0;       // face in tension: 0 bottom, 1 top
  int status = kpbet::WAPRES_OK;
};

void KPBET_InitWapRes(KpbetWapRes* res);
// Reinforcement for M_Ed, N_Ed with the layers at the section's bar levels and the steel `staal`: the area of
// the tension face and, when the compression zone would be too large, of the compression face (1007).
// Returns the status (0, 1007, 1012, 1016, 1099).
int KPBET_Bereken_Wapening(const KpbetDoorsnede* d, const KpbetBetonStaal* staal, double MEd, double NEd,
                           KpbetWapRes* res);
// What the design of a section along a beam reads: the section (its bar levels and the steel handed to it by
// KPBET_Set_MateriaalLangsWapening) and the design forces.
struct KpbetBuigingVraag {
  const KpbetDoorsnede* doorsnede = nullptr;
  double MEd = 0;  // [Nmm], a sagging moment (compression at the top) negative
  double NEd = 0;  // [N], tension positive
};
// The design of the section along a beam: as the five-argument form with the section's own longitudinal steel.
// Returns the status (0, 1007, 1012, 1016, 1099); 1099 as well when the section carries no steel.
int KPBET_Bereken_Wapening(const KpbetBuigingVraag& vraag, KpbetWapRes* res);
// The moment the section's bars resist with N_Ed, in the direction of M_Ed. Returns the status: 1012 when
// |M_Ed| exceeds M_Rd, else 1013, 1011, 1017 or 0.
int KPBET_Bepaal_Opneembaar_Moment(const KpbetDoorsnede* d, double MEd, double NEd, KpbetWapRes* res);

// Internal forces of the strain plane eps(y) = e0 + k y with the design diagrams (concrete without tension):
// N and M about the centroid. Returns 0 for a section without quantities.
int KPBET_Drsn_Krachten(const KpbetDoorsnede* d, double e0, double k, double* N, double* M);
// Strain at height y of the strain plane of a result (0 without a result).
double KPBET_BepEpsOpZ(const KpbetWapRes* res, double y);
// Concrete of the surface that contains height y (null when no surface does).
const KpbetBeton* KPBET_GetBetonMatOpZ(const KpbetDoorsnede* d, double y);
// Prestrain of a bar: sigma_p0 / E_p (0 for plain reinforcement or a bar index out of range).
double KPBET_Bepaal_Voorrek(const KpbetDoorsnede* d, int staaf);
// Prestress of the section's bars: P = sum A_p sigma_p0 (compression on the concrete), its eccentricity e
// about the centroid and M_p = P e. Returns 1 when the section carries prestress.
int KPBET_Bepaal_Voorspan_Belasting(const KpbetDoorsnede* d, int situatie, double* P, double* e, double* Mp);
// KPBET_MaxWapPercentage: see kpbet_detaillering.h
// A deep beam (l < 3 h, 5.3.1(3)) when deep beams are allowed for the element; 1 yes, 0 no.
int KPBET_Is_Gedrongen_Ligger(int bAllowGedrongen, double h, double l);

// One segment of a stress-strain diagram: sigma = a eps^2 + b eps + c for eps_van <= eps <= eps_tot.
struct KpbetSigmaEpsSegment {
  double eps_van = 0, eps_tot = 0, a = 0, b = 0, c = 0;
};
// The design diagram of concrete (compression negative) or steel as segments; returns their number.
int KPBET_GetSigmaEpsDiagram_Direct(const KpbetBeton* beton, KpbetSigmaEpsSegment* seg, int capacity);
int KPBET_GetSigmaEpsDiagram_Direct(const KpbetBetonStaal* staal, KpbetSigmaEpsSegment* seg, int capacity);
// Design parameters of the concrete diagram: f_cd, eps_c2 (eps_c3), eps_cu, exponent n.
int KPBET_GetSigmaEps_parameters(const KpbetBeton* beton, double* fcd, double* eps_c, double* eps_cu, double* n);
// Stresses of the design diagrams (tension positive).
double KPBET_SigmaBeton(const KpbetBeton* beton, double eps);
double KPBET_SigmaStaal(const KpbetBetonStaal* staal, double eps);
