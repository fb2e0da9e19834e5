// Bar and segment stiffness with shear deformation, end springs and bedding; fixed-end forces; small dense solvers.
#pragma once

#include <array>

#include "rek_kernel.h"

namespace kprek {

using RekMat6 = std::array<std::array<double, 6>, 6>;
using RekMat4 = std::array<std::array<double, 4>, 4>;

// Bar matrix in the local slots (torsion or axial, w, theta_y') of both ends (rek_kernel.h).
// veren: the connection values of the six local slots {t1, -, s1, t2, -, s2}: t axial or torsion
// spring, s bending rotation spring; 1e14 and above rigid, below 1e-10 free.
// psi = kappa E I / (L^2 G A) is the shear parameter (kappa the shear factor, shear area A / kappa).
void RekStaafStijfheid(double L, double A, double I, double It, bool torsie, double nu, double kappa, double E,
                       bool gereduceerdeG, const std::array<double, 6>& veren, RekMat6& K);
// The same with the shear modulus given (the reduced one of a material, ...).
void RekStaafStijfheidG(double L, double A, double I, double It, bool torsie, double G, double kappa, double E,
                        const std::array<double, 6>& veren, RekMat6& K);
// Second entry point with the same arguments (used by the bar element of the case loop).
inline void RekStaafStijfheid2(double L, double A, double I, double It, bool torsie, double nu, double kappa,
                               double E, bool gereduceerdeG, const std::array<double, 6>& veren, RekMat6& K) {
  RekStaafStijfheid(L, A, I, It, torsie, nu, kappa, E, gereduceerdeG, veren, K);
}

// Rotational stiffnesses of the bending part: k1, k2 and the carry-over k12 [kNm/rad].
struct RekBuigStijfheid {
  double k1 = 0, k2 = 0, k12 = 0;
};
RekBuigStijfheid RekBuigStijfheden(double L, double EI, double psi, double s1, double s2);

// Shear parameter psi = kappa E I / (L^2 G A); 0 without shear deformation.
double RekAfschuifParameter(double L, double A, double I, double E, double G, double kappa);

// Equivalent nodal loads (slope convention: theta = dw/dx) of a trapezoidal load q1..q2, positive along +w,
// from a (distance from end 1) to L - b.  phi = 6 psi.  For a = b = 0, q1 = q2 = q, phi = 0:
// V1 = V2 = qL/2, M1 = qL^2/12, M2 = -qL^2/12.
void RekTrapeziumBelasting(double& V1, double& V2, double& M1, double& M2, double L, double q1, double q2,
                           double a, double b, double phi, double EI);

// The same over the whole length (a = b = 0), the numbers of RekTrapeziumBelasting bit for bit.
void RekTrapeziumBelastingVol(double& V1, double& V2, double& M1, double& M2, double L, double q1, double q2,
                              double phi, double EI);

// End forces of a temperature load: T1 at the upper face, T2 at the lower face, e the reference fibre from face 2.
void RekTemperatuurBelasting(double& N1, double& N2, double& M1, double& M2, double& verlenging, double L,
                             double T1, double T2, double EA, double EI, double h, double e, double alpha);

// In-place inverse of the leading n x n part (n <= 4) by Gauss-Jordan with complete pivoting.
// False (matrix unusable) when a pivot is below 1e-13 in magnitude.
bool RekInverteer4(RekMat4& M, int n);

// Imposes value x on degree of freedom m (1-based) of an n x n system with rows of four.
void RekVoorschrijven(RekMat4& K, double rhs[4], int n, int m, double x);

// Eliminates the middle third of an n x n system (n = 3 t <= 6) and moves the last third into its place.
void RekCondenseer(RekMat6& K, double rhs[6], int n);

// x rounded to 0.001 (half away from zero).
double RekAfronden3(double x);

// Input of one segment of a bar for the chained segment stiffness.
struct RekSegmentInvoer {
  double L = 0, A = 0, I = 0, E = 0, kappa = 0, nu = 0;
  double G = 0;                        // shear modulus [kN/m2]; 0: E / (2 (1 + nu))
  double q1 = 0, q2 = 0;               // linear load, positive along +w [kN/m]
  double extra[4] = {0, 0, 0, 0};      // extra end forces (slope convention)
  std::array<double, 6> veren{1e15, 1e15, 1e15, 1e15, 1e15, 1e15};
  double T1 = 0, T2 = 0, h = 0, alpha = 0;
  double k = 0;                        // bedding modulus per length; below 0.01 none
};

// The matrices of the last segments handed out (they depend on the section, length, bedding and end springs,
// not on the loads), so that the pieces of a bar that share those take one again instead of computing it
// afresh: the same numbers, bit for bit.  A few entries, the oldest replaced; the chains of bedded bars and the
// deflection lines keep one per thread over bars and passes.
struct RekSegmentGeheugen {
  struct Regel {
    double sleutel[14] = {};  // L, A, I, E, kappa, nu, G, k and the six springs, as RekSegmentInvoer holds them
    bool gebed = false;       // the bedded form (else the unbedded one, with the bedding lumped at the ends)
    double phi = 0;           // unbedded form: 6 psi of its loads
    RekMat4 K{};
  };
  std::array<Regel, 8> regels{};
  int aantal = 0, volgende = 0;
};

// Adds segment nr (1-based) of cnt segments to the chain of ctx.  At the last segment the bar's condensed
// 4 x 4 bending matrix and its equivalent nodal loads (slope convention, order w1, theta1, w2, theta2) are
// handed out; when voorschrift is given, the bar is also solved for its end values with the prescribed ones
// (vlaggen: 1 rotation start, 2 deflection start, 3 rotation end, 4 deflection end; 0 none) and the four
// end values are written into voorschrift.  Returns REK_OK, or REK_INSTABIEL when a 4 x 4 system is singular.
// geheugen (may be null): bedded matrices of earlier segments to take again.
int RekSegmentStijfheid(RekContext& ctx, int nr, int cnt, const RekSegmentInvoer& s, RekMat4& Kuit,
                        double Fuit[4], double* voorschrift = nullptr, const int* vlaggen = nullptr,
                        RekSegmentGeheugen* geheugen = nullptr);

// What the nodal loads of a segment take from its matrix: the form chosen (bedded, or unbedded with the bedding
// lumped at the ends) with its homogeneous matrix, or the unbedded form's 6 psi.
struct RekSegmentVorm {
  bool gebed = false;
  double phi = 0;
  RekMat4 K{};
};

// Matrix and nodal loads of one segment on its own (slope convention).  geheugen (may be null): bedded
// matrices of earlier segments to take again.  vorm (may be null): receives the form, for RekSegmentLasten.
int RekSegmentMatrix(const RekSegmentInvoer& s, RekMat4& K, double F[4], RekSegmentGeheugen* geheugen = nullptr,
                     RekSegmentVorm* vorm = nullptr);

// The nodal loads of a segment whose form RekSegmentMatrix handed out for the same inputs but the loads: the
// numbers RekSegmentMatrix gives, bit for bit, without its matrix.
void RekSegmentLasten(const RekSegmentInvoer& s, const RekSegmentVorm& vorm, double F[4]);

}  // namespace kprek
