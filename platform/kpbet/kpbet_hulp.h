// Small utility functions of the concrete library: bending direction, whole bar counts, strain
// interpolation, moment sign, default strut angle, conversion of shear-check errors to messages.
#pragma once

namespace kpbet {
enum POS_or_NEG : int { POSITIEF = 0, NEGATIEF = 1 };
// Results of the shear check of a zone.
enum DWK_ERROR : int {
  DWK_OK = 0, DWK_VRDMAX_OVERSCHREDEN = 1, DWK_GEEN_BEUGELS = 2, DWK_HOH_TE_KLEIN = 3, DWK_OPGEBOGEN_NODIG = 4
};
}  // namespace kpbet

// 0 (positive) for a positive moment, 1 for zero and negative moments
int KPBET_BepBuigrichting(double Myd);
// 1 when the number of bars is whole within 1e-4
int KPBET_IsGeheelAantal(double aantal);
// Height z at which the linear strain from (zmin, epsmin) to (zmax, epsmax) equals eps
double KPBET_FindEps(double eps, double zmin, double epsmin, double zmax, double epsmax);
// Message code of a shear-check error (-1: no message)
int KPBET_ConvertDwkError2BetonMelding(int eDwkError);
// A moment of the face considered: a zero moment becomes 1 (top face, 1) or -1 (bottom face, 0)
double KPBET_Forceer_Momentrichting(double M, int eZijde);
// Default strut angle [degrees]: cot theta = 2.5 (21.8) under the Eurocodes, 45 otherwise
double KPBET_GetDefaultTheta(int e2NormType);
// Linear interpolation: the value at a between (a1, b1) and (a2, b2)
double KPBET_IntPol(double a1, double a2, double a, double b1, double b2);
