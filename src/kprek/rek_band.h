// Node renumbering, the blocked symmetric band matrix and its root-free LDL^T factorisation and substitution.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "rek_kernel.h"

namespace kprek {

// Upper half band of a symmetric matrix: row i, entry k holds K(i, i + k); entry 0 the diagonal.
// Rows live in zero-filled blocks of at most 16384 bytes (a wider row gets a block of its own).
struct RekBandMatrix {
  int N = 0;  // equations
  int W = 0;  // entries per row
  int rijenPerBlok = 0;
  std::vector<double*> rijen;
  std::vector<std::unique_ptr<double[]>> blokken;
  // Optional, set by the owner while every entry outside a known pattern is zero: per equation e the equations
  // coupled to it are buren[burenStart[e] .. burenStart[e + 1]), so that prescribing e visits only those.
  const int* burenStart = nullptr;
  const int* buren = nullptr;

  double* rij(int i) { return rijen[i]; }
  const double* rij(int i) const { return rijen[i]; }
  // K(i, j) for j >= i within the band.
  double& op(int i, int j) { return rijen[i][j - i]; }
  bool leeg() const { return rijen.empty(); }
};

inline constexpr int REK_BLOK_BYTES = 16384;

// 0, or REK_GEHEUGEN (3) when the storage could not be allocated (the band is then empty).
int RekBandAlloc(RekBandMatrix& b, int N, int W);
void RekBandFree(RekBandMatrix& b);
void RekBandZero(RekBandMatrix& b);
// Zeroes the entries a grillage's matrix can hold (the upper half of every node's own 3 x 3 block and the
// blocks of each pair of positions joined by a bar).  A band that is zero elsewhere is then zero throughout,
// as after RekBandZero, at the cost of the pattern instead of the whole band.
void RekBandNulPatroon(RekBandMatrix& b, const std::vector<std::pair<int, int>>& posParen);
// Copies the source band into the target band of the same geometry, block by block.
void RekBandCopy(RekBandMatrix& doel, const RekBandMatrix& bron);
// Whether two bands of the same geometry hold the same numbers (bit for bit).
bool RekBandGelijk(const RekBandMatrix& a, const RekBandMatrix& b);
// Whether the band has the geometry of N equations and W entries per row.
inline bool RekBandPast(const RekBandMatrix& b, int N, int W) { return !b.leeg() && b.N == N && b.W == W; }
// In-place K = L D L^T.  0 when it completed; REK_INSTABIEL (2) when a pivot is <= 1e-8, with the 1-based
// failing equation in mislukteRij (0 on success).
int RekBandFactor(RekBandMatrix& b, int& mislukteRij);
// Replaces v (N values) by the solution of K x = v with the factorised band.
void RekBandSolve(const RekBandMatrix& b, double* v);
// The same for k right-hand sides at once, stored by equation (v[e k + c] is equation e of column c): each
// column gets the very numbers RekBandSolve gives it, the columns in one sweep.
void RekBandSolveMeer(const RekBandMatrix& b, double* v, int k);
// Prescribes value v on equation e: its column times v moves to the right-hand side of the coupled
// equations, row and column are cleared, the diagonal becomes 1 and the right-hand side v.
void RekBandVoorschrijven(RekBandMatrix& b, double* rhs, int e, double v);
// K(i, j) of the symmetric band for any i, j (0 outside the band).
double RekBandWaarde(const RekBandMatrix& b, int i, int j);

// New numbering of the nodes with the smallest node bandwidth among four candidates: model order,
// Cuthill-McKee, coordinate order (x, y) and (y, x).  coords: dim doubles per node.
// 0 with nieuw (new number per node) and bandbreedte filled; REK_ONVOLDOENDE (1) when memory ran out.
int RekRenumberNodes(RekContext& ctx, int aantalKnopen, const double* coords, int dim,
                     const std::vector<std::pair<int, int>>& staven, std::vector<int>& nieuw, int& bandbreedte);

// C (m x q) = A (m x p) B (p x q), row-major; returns q.
int RekMatMul(double* C, const double* A, const double* B, int m, int p, int q);
// T = M^T for a square matrix of order n.
void RekMatTranspose(double* T, const double* M, int n, int n2);

// The solver of the grillage's band system, shaped as analyse - factorise - solve.  The pattern is analysed
// once per model (renumbering, band geometry); every stiffness change is factorised again; every load
// vector is solved.  A failed factorisation keeps the failing equation and names its node and slot.
class RekBandOplosser {
 public:
  // Renumbers the nodes (xy: two doubles per node) and fixes N = 3 nodes and W = 3 B + 3.
  int analyseer(RekContext& ctx, int aantalKnopen, const std::vector<double>& xy,
                const std::vector<std::pair<int, int>>& staven);
  // A band of the analysed geometry, zero-filled.
  int maakBand(RekBandMatrix& b) const { return RekBandAlloc(b, N_, W_); }
  int factoriseer(RekBandMatrix& b);
  void los(const RekBandMatrix& b, double* v) const { RekBandSolve(b, v); }

  int N() const { return N_; }
  int W() const { return W_; }
  int bandbreedte() const { return B_; }
  const std::vector<int>& positie() const { return positie_; }   // node -> position
  int knoopOpPositie(int p) const { return knoop_[p]; }          // position -> node
  int mislukteVergelijking() const { return mislukt_; }          // 1-based, 0 none
  int mislukteKnoop() const { return mislukt_ ? knoop_[(mislukt_ - 1) / 3] : -1; }  // 0-based node
  int mislukteSlot() const { return mislukt_ ? (mislukt_ - 1) % 3 : -1; }
  // The pairs of positions joined by a bar (the pattern of the matrix besides the nodes' own blocks).
  const std::vector<std::pair<int, int>>& posParen() const { return posParen_; }
  // Counts the analyses, so that storage built for one pattern is not used with the next.
  int generatie() const { return generatie_; }

 private:
  int N_ = 0, W_ = 0, B_ = 0, mislukt_ = 0, generatie_ = 0;
  std::vector<int> positie_, knoop_;
  std::vector<std::pair<int, int>> posParen_;
};

}  // namespace kprek
