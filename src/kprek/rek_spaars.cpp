// Sparse LDL^T factorisation of the grillage's system matrix, gathered from the band (Eigen's simplicial LDL^T
// in the approximate-minimum-degree order).
#include "rek_spaars.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include <Eigen/OrderingMethods>

#include "rek_spaars_ldlt.h"

namespace kprek {

struct RekSpaarsFactor::Impl {
  using Matrix = RekSpaarsMatrix;
  // The matrix is stored already permuted (upper half), so the solver needs no order of its own and reads
  // the values in place.
  RekBewaardLDLT ldlt;
  Matrix A;
  std::size_t aantal = 0;           // stored values (the upper half's entries of the pattern)
  // The same entries in band order (row, then entry), with the stored value each one goes to: the band is
  // read front to back.
  std::vector<int> bRij, bKolom, bDoel;
  std::vector<int> burenStart, buren;  // coupled equations per equation
  std::vector<int> burenPlaats;        // per coupled pair: the stored value of (e, buren[k])
  std::vector<int> diagonaal;          // per equation: the stored value of (e, e)
  std::vector<int> rijBegin;           // per band row: its first entry in bRij, bKolom, bDoel (N + 1)
  std::vector<int> nieuw;           // equation -> permuted equation
  // The values are gathered in one store and factorised from it; the factorisation then hands that store over
  // as the values of the last factorisation and takes the other one for the next gathering (no copy).  The two
  // are A's own values and vorige.
  std::vector<double> vorige;
  double* nieuwe = nullptr;          // where the values are gathered
  double* laatste = nullptr;         // the values of the last factorisation
  bool overgedragen = false;         // the values last gathered are those of laatste (a factorisation since)
  Eigen::VectorXd b;  // permuted right-hand side and solution

  // The stored value of entry (i, j) of the pattern, -1 outside it (a search in the row's entries).
  int zoekPlaats(int i, int j) const {
    if (i > j) std::swap(i, j);
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= rijBegin.size()) return -1;
    const auto begin = bKolom.begin() + rijBegin[static_cast<std::size_t>(i)];
    const auto eind = bKolom.begin() + rijBegin[static_cast<std::size_t>(i) + 1];
    const auto it = std::lower_bound(begin, eind, j - i);
    if (it == eind || *it != j - i) return -1;
    return bDoel[static_cast<std::size_t>(it - bKolom.begin())];
  }
};

RekSpaarsFactor::RekSpaarsFactor() = default;
RekSpaarsFactor::~RekSpaarsFactor() = default;

int RekSpaarsFactor::analyseer(int N, const std::vector<std::pair<int, int>>& posParen) {
  if (d_ && N == N_ && posParen == paren_) return REK_OK;  // the same pattern: the factorisation stays
  geldig_ = mislukt_ = zelfdeMislukt_ = false;
  N_ = 0;
  paren_.clear();
  try {
    d_ = std::make_unique<Impl>();
    const int P = N / 3;
    std::vector<std::pair<int, int>> paren;
    paren.reserve(posParen.size() + static_cast<std::size_t>(P));
    for (int p = 0; p < P; ++p) paren.emplace_back(p, p);
    for (auto [a, b] : posParen) {
      if (a < 0 || b < 0 || a >= P || b >= P) continue;
      paren.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(paren.begin(), paren.end());
    paren.erase(std::unique(paren.begin(), paren.end()), paren.end());
    // Upper-half entries (i <= j) of the pattern in equation numbers.
    std::vector<std::pair<int, int>> ij;
    ij.reserve(9 * paren.size());
    for (auto [p, q] : paren)
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
          const int i = 3 * p + a, j = 3 * q + b;
          if (p == q && i > j) continue;
          ij.emplace_back(std::min(i, j), std::max(i, j));
        }
    // Coupled equations per equation, ascending.
    {
      std::vector<int> tel(static_cast<std::size_t>(N) + 1, 0);
      for (auto [i, j] : ij)
        if (i != j) ++tel[static_cast<std::size_t>(i) + 1], ++tel[static_cast<std::size_t>(j) + 1];
      for (int e = 0; e < N; ++e) tel[static_cast<std::size_t>(e) + 1] += tel[static_cast<std::size_t>(e)];
      d_->burenStart = tel;
      d_->buren.assign(static_cast<std::size_t>(tel.back()), 0);
      for (auto [i, j] : ij)
        if (i != j) {
          d_->buren[static_cast<std::size_t>(tel[static_cast<std::size_t>(i)]++)] = j;
          d_->buren[static_cast<std::size_t>(tel[static_cast<std::size_t>(j)]++)] = i;
        }
      for (int e = 0; e < N; ++e)
        std::sort(d_->buren.begin() + d_->burenStart[static_cast<std::size_t>(e)],
                  d_->buren.begin() + d_->burenStart[static_cast<std::size_t>(e) + 1]);
    }
    // Fill-reducing order of the symmetric pattern.
    std::vector<Eigen::Triplet<double, int>> t;
    t.reserve(2 * ij.size());
    for (auto [i, j] : ij) {
      t.emplace_back(i, j, 1.0);
      if (i != j) t.emplace_back(j, i, 1.0);
    }
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> pinv;
    {
      Impl::Matrix vol(N, N);
      vol.setFromTriplets(t.begin(), t.end());
      Eigen::AMDOrdering<int> amd;
      amd(vol, pinv);
    }
    d_->nieuw.assign(static_cast<std::size_t>(N), 0);
    if (pinv.size() == N) {
      const Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> perm = pinv.inverse();
      for (int i = 0; i < N; ++i) d_->nieuw[static_cast<std::size_t>(i)] = perm.indices()[i];
    } else {
      for (int i = 0; i < N; ++i) d_->nieuw[static_cast<std::size_t>(i)] = i;
    }
    // The permuted upper half; each value marks its pattern entry (exact in a double), so that the stored
    // order maps back to the band.
    t.clear();
    for (std::size_t k = 0; k < ij.size(); ++k) {
      const int ni = d_->nieuw[static_cast<std::size_t>(ij[k].first)], nj = d_->nieuw[static_cast<std::size_t>(ij[k].second)];
      t.emplace_back(std::min(ni, nj), std::max(ni, nj), static_cast<double>(k));
    }
    d_->A.resize(N, N);
    d_->A.setFromTriplets(t.begin(), t.end());
    d_->A.makeCompressed();
    std::vector<Eigen::Triplet<double, int>>().swap(t);
    const int nnz = static_cast<int>(d_->A.nonZeros());
    d_->aantal = static_cast<std::size_t>(nnz);
    // Per stored value: the band row and entry (column - row) it is taken from.
    std::vector<int> rij(static_cast<std::size_t>(nnz)), kolom(static_cast<std::size_t>(nnz));
    double* v = d_->A.valuePtr();
    for (int k = 0; k < nnz; ++k) {
      const auto& e = ij[static_cast<std::size_t>(v[k])];
      rij[static_cast<std::size_t>(k)] = e.first;
      kolom[static_cast<std::size_t>(k)] = e.second - e.first;
      v[k] = 0.0;
    }
    std::vector<int> orde(static_cast<std::size_t>(nnz));
    for (int k = 0; k < nnz; ++k) orde[static_cast<std::size_t>(k)] = k;
    std::sort(orde.begin(), orde.end(), [&](int a, int b) {
      const std::size_t ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
      return rij[ua] != rij[ub] ? rij[ua] < rij[ub] : kolom[ua] < kolom[ub];
    });
    d_->bRij.resize(orde.size());
    d_->bKolom.resize(orde.size());
    d_->bDoel.resize(orde.size());
    for (std::size_t k = 0; k < orde.size(); ++k) {
      const std::size_t o = static_cast<std::size_t>(orde[k]);
      d_->bRij[k] = rij[o];
      d_->bKolom[k] = kolom[o];
      d_->bDoel[k] = orde[k];
    }
    d_->rijBegin.assign(static_cast<std::size_t>(N) + 1, 0);
    for (std::size_t k = 0; k < orde.size(); ++k) ++d_->rijBegin[static_cast<std::size_t>(d_->bRij[k]) + 1];
    for (int e = 0; e < N; ++e) d_->rijBegin[static_cast<std::size_t>(e) + 1] += d_->rijBegin[static_cast<std::size_t>(e)];
    d_->diagonaal.assign(static_cast<std::size_t>(N), -1);
    for (int e = 0; e < N; ++e) d_->diagonaal[static_cast<std::size_t>(e)] = d_->zoekPlaats(e, e);
    d_->burenPlaats.assign(d_->buren.size(), -1);
    for (int e = 0; e < N; ++e)
      for (int k = d_->burenStart[static_cast<std::size_t>(e)]; k < d_->burenStart[static_cast<std::size_t>(e) + 1]; ++k)
        d_->burenPlaats[static_cast<std::size_t>(k)] = d_->zoekPlaats(e, d_->buren[static_cast<std::size_t>(k)]);
    d_->vorige.assign(static_cast<std::size_t>(nnz), 0.0);
    d_->nieuwe = d_->A.valuePtr();
    d_->laatste = d_->vorige.data();
    // The work lists go before the symbolic analysis makes room for the factor.
    std::vector<std::pair<int, int>>().swap(ij);
    std::vector<std::pair<int, int>>().swap(paren);
    std::vector<int>().swap(rij);
    std::vector<int>().swap(kolom);
    std::vector<int>().swap(orde);
    d_->ldlt.analyzePattern(d_->A);
    d_->ldlt.plan(d_->A);
    d_->b.resize(N);
  } catch (const std::bad_alloc&) {
    d_.reset();
    return REK_GEHEUGEN;
  }
  N_ = N;
  try {
    paren_ = posParen;
  } catch (const std::bad_alloc&) {
    paren_.clear();
  }
  return REK_OK;
}

void RekSpaarsFactor::kopieerPatroon(RekBandMatrix& doel, const RekBandMatrix& bron) const {
  const std::size_t n = d_->bRij.size();
  for (std::size_t k = 0; k < n; ++k) {
    const int r = d_->bRij[k], c = d_->bKolom[k];
    doel.rijen[static_cast<std::size_t>(r)][c] = bron.rijen[static_cast<std::size_t>(r)][c];
  }
}

void RekSpaarsFactor::naarBand(RekBandMatrix& doel, const double* waarden) {
  const double* v = waarden ? waarden : d_->overgedragen ? d_->laatste : d_->nieuwe;
  const std::size_t n = d_->bRij.size();
  for (std::size_t k = 0; k < n; ++k)
    doel.rijen[static_cast<std::size_t>(d_->bRij[k])][d_->bKolom[k]] = v[d_->bDoel[k]];
}

double* RekSpaarsFactor::waarden() { return d_->nieuwe; }
std::size_t RekSpaarsFactor::aantalWaarden() const { return d_->aantal; }
int RekSpaarsFactor::plaats(int i, int j) const { return d_->zoekPlaats(i, j); }
int RekSpaarsFactor::diagonaal(int e) const { return d_->diagonaal[static_cast<std::size_t>(e)]; }
const int* RekSpaarsFactor::diagonalen() const { return d_->diagonaal.data(); }
const int* RekSpaarsFactor::burenPlaats() const { return d_->burenPlaats.data(); }

void RekSpaarsFactor::neem(const RekBandMatrix& band, std::vector<double>& uit) const {
  const std::size_t n = d_->aantal;
  uit.resize(n);
  for (std::size_t k = 0; k < n; ++k)
    uit[static_cast<std::size_t>(d_->bDoel[k])] = band.rijen[static_cast<std::size_t>(d_->bRij[k])][d_->bKolom[k]];
}

bool RekSpaarsFactor::verzamel(const RekBandMatrix& band) {
  double* v = d_->nieuwe;
  const std::size_t n = d_->aantal;
  for (std::size_t k = 0; k < n; ++k)
    v[d_->bDoel[k]] = band.rijen[static_cast<std::size_t>(d_->bRij[k])][d_->bKolom[k]];
  return vergelijk();
}

bool RekSpaarsFactor::vergelijk() {
  const double* v = d_->nieuwe;
  const std::size_t n = d_->aantal;
  d_->overgedragen = false;
  const bool zelfde = (geldig_ || mislukt_) && std::memcmp(v, d_->laatste, n * sizeof(double)) == 0;
  zelfdeMislukt_ = zelfde && mislukt_;
  return zelfde && geldig_;
}

bool RekSpaarsFactor::factoriseer(double grens) {
  geldig_ = false;
  mislukt_ = true;
  // Only the rows whose values can differ from the last factorisation's are computed again.
  d_->ldlt.factoriseer(d_->A, d_->laatste, d_->nieuwe);
  std::swap(d_->nieuwe, d_->laatste);
  d_->overgedragen = true;
  if (d_->ldlt.info() != Eigen::Success) return false;
  const Eigen::VectorXd& D = d_->ldlt.vectorD();
  for (Eigen::Index i = 0; i < D.size(); ++i)
    if (!(D[i] > grens) || !std::isfinite(D[i])) return false;
  geldig_ = true;
  mislukt_ = false;
  return true;
}

const int* RekSpaarsFactor::burenStart() const { return d_->burenStart.data(); }
const int* RekSpaarsFactor::buren() const { return d_->buren.data(); }

void RekSpaarsFactor::los(double* v) const {
  for (int i = 0; i < N_; ++i) d_->b[d_->nieuw[static_cast<std::size_t>(i)]] = v[i];
  d_->ldlt.los(d_->b.data());
  for (int i = 0; i < N_; ++i) v[i] = d_->b[d_->nieuw[static_cast<std::size_t>(i)]];
}

}  // namespace kprek
