// Sparse LDL^T factorisation of the grillage's system matrix, gathered from the band.  The band stays the
// assembly format; the factorisation only looks at the entries that bars can fill (the 3 x 3 blocks of a node
// and of every pair of nodes joined by a bar), in a fill-reducing order (approximate minimum degree).  A comb
// or a grid of beams has a band far wider than the fill of this order, so a factorisation costs a fraction.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "rek_band.h"

namespace kprek {

class RekSpaarsFactor {
 public:
  RekSpaarsFactor();
  ~RekSpaarsFactor();
  RekSpaarsFactor(const RekSpaarsFactor&) = delete;
  RekSpaarsFactor& operator=(const RekSpaarsFactor&) = delete;

  // Fixes the pattern of N = 3 x positions equations from the node pairs (positions) joined by bars and finds
  // the order.  0, or REK_GEHEUGEN.  The same pattern again keeps the order and the factorisation.
  int analyseer(int N, const std::vector<std::pair<int, int>>& posParen);
  int N() const { return N_; }

  // Copies the pattern's entries of bron into doel (same geometry).  Entries outside the pattern are left as
  // they are: the caller keeps them zero.
  void kopieerPatroon(RekBandMatrix& doel, const RekBandMatrix& bron) const;
  // Writes values in the stored order (when null: the values last gathered, factorised or not) at their places in
  // doel; entries outside the pattern are left as they are.
  void naarBand(RekBandMatrix& doel, const double* waarden = nullptr);
  // Takes the pattern's entries of the band; true when they equal those of the last factorisation bit for bit
  // (and that factorisation is valid).
  bool verzamel(const RekBandMatrix& band);
  // Assembly straight into the stored values (the band's numbers, entry by entry in the same order, without
  // the band): the values in stored order, the place there of entry (i, j) of the pattern (either order; -1
  // outside it), of each diagonal, and of each coupled pair (parallel to buren()).  After a factorisation the
  // store holds no particular values (those factorised are kept apart): assembly sets every value afresh.
  double* waarden();
  std::size_t aantalWaarden() const;
  int plaats(int i, int j) const;
  int diagonaal(int e) const;
  const int* diagonalen() const;  // per equation, as diagonaal
  const int* burenPlaats() const;
  // The pattern's entries of the band into uit, in stored order (as verzamel takes them).
  void neem(const RekBandMatrix& band, std::vector<double>& uit) const;
  // The second half of verzamel: whether the values now in waarden() equal those of the last factorisation bit
  // for bit (and that factorisation is valid).
  bool vergelijk();
  // After verzamel: the values are those whose factorisation was refused last time.
  bool zelfdeAlsMislukt() const { return zelfdeMislukt_; }
  // Factorises the values last gathered.  False when a pivot is not above grens (or not finite); the factor is
  // then invalid.
  bool factoriseer(double grens);
  bool geldig() const { return geldig_; }
  // Replaces v (N values) by the solution with the valid factorisation.
  void los(double* v) const;
  // The pattern as coupled equations per equation (RekBandMatrix::burenStart, buren).
  const int* burenStart() const;
  const int* buren() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  int N_ = 0;
  bool geldig_ = false, mislukt_ = false, zelfdeMislukt_ = false;
  std::vector<std::pair<int, int>> paren_;
};

}  // namespace kprek
