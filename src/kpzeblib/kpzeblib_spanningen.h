// Stresses in a beam's profile: section data for stresses (library, own I-names, section record) and the stresses from design forces.
#pragma once

#include <cstdint>

#include "kpzeblib_doorsnede.h"

// Section data and stresses of one profile under one set of forces. Lengths
// in mm, forces in kN and kNm, stresses in N/mm2.
struct SpanningsGeg {
  double N = 0, V = 0, M = 0, T = 0;
  char naam[48] = {};
  int16_t vormSoort = 0;   // the profile library's kind (its type number)
  int16_t vorm = 0;        // ShapeType of the section
  char as = 'Y';           // bending about 'Y' (strong axis) or 'Z'
  double h = 0, tf = 0, tw = 0, r = 0, k1 = 0, k2 = 0;  // k1, k2: corner radii of hollow sections
  double t = 0;            // thickness that carries the shear
  double z = 0;            // distance of the web-flange junction from the centroid
  double A = 0, Av = 0, I = 0, W = 0;
  double S = 0;            // first moment of area at the centroid
  double S1 = 0;           // first moment of area at the junction
  double reserve = 0;
  double Wt = 0;           // torsion modulus
  double sigmaJ = 0, tauJ = 0, sigmaVJ = 0;  // at the junction
  double sigmaN = 0, tauC = 0, sigmaVC = 0;  // at the centroid
  double sigmaVE = 0;                        // comparison stress at the extreme fibre
  double p = 0;                              // distance of the governing point from the centroid
  double sigmaG = 0, tauG = 0;               // at the governing point
  double sigma = 0, tauV = 0, tauT = 0, sigmaV = 0;
  int32_t vlaggen = 0;
  int32_t status = 0;
};

enum SpanningsVlag : int32_t {
  SPV_SIGMA = 1, SPV_TAU_V = 2, SPV_SIGMA_V = 4, SPV_AANSLUITING = 8, SPV_AFSCHUIFOPP = 0x10, SPV_TAU_T = 0x20
};
enum SpanningsStatus : int32_t {
  SPS_GELDIG = 0, SPS_ONBEKEND = 1, SPS_GEEN_WAARDEN = 2, SPS_BEREKENING = 3
};

// True when the text begins with the mark of an own I-section name ("~^~/").
bool IsEigenIProfielNaam(const char* tekst, int32_t lengte);

// Section data of the profile (library, "~^~/h/b/tw/tf/r" or the section
// record) and the stresses under N, V, M, T; the result is the status.
int32_t Balk_BepaalDoorsnedeGrootheden(int32_t programma, const char* naam, const DoorsnedeGeg* d,
                                       double afschuifOpp, double N, double V, double M, double T, SpanningsGeg* s);

// The stresses of a record whose section data are filled.
void Balk_BepaalSpanningen(int32_t programma, double N, double V, double M, double T, SpanningsGeg* s);

// The forces at the two ends of a beam for two force sets: V, M and T per end.
struct BalkEindKrachten {
  double V = 0, M = 0, T = 0;
};
struct BalkKrachtenTabel {
  BalkEindKrachten set[2][2];  // [force set][end]
};
// The largest stresses over both ends and both force sets: s[0] the largest
// sigma, s[1] the largest shear stress from V, s[2] the largest comparison
// stress. The result is 0 or the first failing status (then in all three).
int32_t Balk_BepaalMaxSpanningen(int32_t programma, const char* naam, const DoorsnedeGeg* d, double afschuifOpp,
                                 const BalkKrachtenTabel& krachten, SpanningsGeg s[3]);

// Forgets the remembered section data of the last profile.
void Balk_VergeetSpanningsCache();
