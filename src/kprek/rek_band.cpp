// Node renumbering, the blocked symmetric band matrix and its root-free LDL^T factorisation and substitution.
#include "rek_band.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numeric>

namespace kprek {

int RekBandAlloc(RekBandMatrix& b, int N, int W) {
  RekBandFree(b);
  if (N <= 0 || W <= 0) return REK_OK;
  try {
    const int R = std::max(1, std::min(N, REK_BLOK_BYTES / (8 * W)));
    const int blokken = (N - 1) / R + 1;
    b.rijen.resize(N);
    b.blokken.reserve(blokken);
    for (int k = 0; k < blokken; ++k) {
      b.blokken.emplace_back(new double[static_cast<size_t>(R) * W]());
      for (int r = 0; r < R && k * R + r < N; ++r) b.rijen[k * R + r] = b.blokken.back().get() + static_cast<size_t>(r) * W;
    }
    b.N = N;
    b.W = W;
    b.rijenPerBlok = R;
  } catch (const std::bad_alloc&) {
    RekBandFree(b);
    return REK_GEHEUGEN;
  }
  return REK_OK;
}

void RekBandFree(RekBandMatrix& b) {
  b.burenStart = b.buren = nullptr;
  b.blokken.clear();
  b.rijen.clear();
  b.N = b.W = b.rijenPerBlok = 0;
}

void RekBandZero(RekBandMatrix& b) {
  const size_t per = static_cast<size_t>(b.rijenPerBlok) * b.W;
  for (auto& blk : b.blokken) std::fill(blk.get(), blk.get() + per, 0.0);
}

void RekBandNulPatroon(RekBandMatrix& b, const std::vector<std::pair<int, int>>& posParen) {
  const int P = b.N / 3;
  for (int p = 0; p < P; ++p)
    for (int a = 0; a < 3; ++a)
      for (int c = a; c < 3; ++c) b.op(3 * p + a, 3 * p + c) = 0.0;
  for (const auto& [x, y] : posParen) {
    if (x < 0 || y < 0 || x >= P || y >= P || x == y) continue;
    const int p = std::min(x, y), q = std::max(x, y);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) b.op(3 * p + a, 3 * q + c) = 0.0;
  }
}

void RekBandCopy(RekBandMatrix& doel, const RekBandMatrix& bron) {
  const size_t per = static_cast<size_t>(bron.rijenPerBlok) * bron.W;
  for (size_t k = 0; k < bron.blokken.size() && k < doel.blokken.size(); ++k)
    std::memcpy(doel.blokken[k].get(), bron.blokken[k].get(), per * sizeof(double));
}

bool RekBandGelijk(const RekBandMatrix& a, const RekBandMatrix& b) {
  if (a.N != b.N || a.W != b.W || a.rijenPerBlok != b.rijenPerBlok || a.blokken.size() != b.blokken.size()) return false;
  const size_t per = static_cast<size_t>(a.rijenPerBlok) * a.W;
  for (size_t k = 0; k < a.blokken.size(); ++k)
    if (std::memcmp(a.blokken[k].get(), b.blokken[k].get(), per * sizeof(double)) != 0) return false;
  return true;
}

// K = L D L^T in place: U(l, m) = D_l L(l + m, l); U(i, k) -= U(l, i-l) U(l, i-l+k) / U(l, 0)
int RekBandFactor(RekBandMatrix& b, int& mislukteRij) {
  mislukteRij = 0;
  const int N = b.N, W = b.W;
  int l = 0;
  if (W == 4) {
    // Four entries a row (the bars' local systems): the rows with a full band below them with the inner loops
    // written out, the same operations in the same order; the last rows as below.
    for (; l + 3 < N; ++l) {
      const double* U = b.rijen[l];
      const double d = U[0];
      if (!(d > 1e-8)) {
        mislukteRij = l + 1;
        return REK_INSTABIEL;
      }
      if (const double f = U[1] / d; f != 0.0) {
        double* V = b.rijen[l + 1];
        V[0] -= f * U[1];
        V[1] -= f * U[2];
        V[2] -= f * U[3];
      }
      if (const double f = U[2] / d; f != 0.0) {
        double* V = b.rijen[l + 2];
        V[0] -= f * U[2];
        V[1] -= f * U[3];
      }
      if (const double f = U[3] / d; f != 0.0) b.rijen[l + 3][0] -= f * U[3];
    }
  }
  for (; l < N; ++l) {
    const double* Ul = b.rijen[l];
    const double d = Ul[0];
    // Every pivot is tested, also that of row 0: a zero there would divide by zero below.  Written as
    // "not above" so that a NaN pivot fails too.
    if (!(d > 1e-8)) {
      mislukteRij = l + 1;
      return REK_INSTABIEL;
    }
    const int mEind = std::min(W, N - l);
    for (int m = 1; m < mEind; ++m) {
      const double f = Ul[m] / d;
      if (f == 0.0) continue;
      double* Ui = b.rijen[l + m];
      const int kEind = mEind - m;  // i + k <= l + W - 1 and i + k < N
      for (int k = 0; k < kEind; ++k) Ui[k] -= f * Ul[m + k];
    }
  }
  return REK_OK;
}

// Forward L D z = v, backward L^T x = z
namespace {
// RekBandSolve for a band of four entries a row (the local systems of bars): the same operations in the same
// order, the inner loops written out.
void losBand4(const RekBandMatrix& b, double* v) {
  const int N = b.N;
  int l = 0;
  for (; l + 3 < N; ++l) {
    const double* U = b.rijen[l];
    const double z = v[l] / U[0];
    v[l + 1] -= U[1] * z;
    v[l + 2] -= U[2] * z;
    v[l + 3] -= U[3] * z;
    v[l] = z;
  }
  for (; l < N; ++l) {
    const double* U = b.rijen[l];
    const double z = v[l] / U[0];
    for (int m = 1; m < N - l; ++m) v[l + m] -= U[m] * z;
    v[l] = z;
  }
  for (int i = N - 1; i >= 0; --i) {
    const double* U = b.rijen[i];
    double s = 0;
    if (i + 3 < N) {
      s += U[1] * v[i + 1];
      s += U[2] * v[i + 2];
      s += U[3] * v[i + 3];
    } else {
      for (int m = 1; m < N - i; ++m) s += U[m] * v[i + m];
    }
    v[i] -= s / U[0];
  }
}
}  // namespace

void RekBandSolve(const RekBandMatrix& b, double* v) {
  const int N = b.N, W = b.W;
  if (W == 4) {
    losBand4(b, v);
    return;
  }
  for (int l = 0; l < N; ++l) {
    const double* Ul = b.rijen[l];
    const double z = v[l] / Ul[0];
    const int mEind = std::min(W, N - l);
    for (int m = 1; m < mEind; ++m) v[l + m] -= Ul[m] * z;
    v[l] = z;
  }
  for (int i = N - 1; i >= 0; --i) {
    const double* Ui = b.rijen[i];
    const int mEind = std::min(W, N - i);
    double s = 0;
    for (int m = 1; m < mEind; ++m) s += Ui[m] * v[i + m];
    v[i] -= s / Ui[0];
  }
}

void RekBandSolveMeer(const RekBandMatrix& b, double* v, int k) {
  const int N = b.N, W = b.W;
  const std::size_t K = static_cast<std::size_t>(k);
  // Per column the operations of RekBandSolve in their order.
  for (int l = 0; l < N; ++l) {
    const double* Ul = b.rijen[l];
    double* vl = v + static_cast<std::size_t>(l) * K;
    for (std::size_t c = 0; c < K; ++c) vl[c] = vl[c] / Ul[0];
    const int mEind = std::min(W, N - l);
    for (int m = 1; m < mEind; ++m) {
      double* vm = v + static_cast<std::size_t>(l + m) * K;
      for (std::size_t c = 0; c < K; ++c) vm[c] -= Ul[m] * vl[c];
    }
  }
  std::vector<double> s(K);
  for (int i = N - 1; i >= 0; --i) {
    const double* Ui = b.rijen[i];
    const int mEind = std::min(W, N - i);
    std::fill(s.begin(), s.end(), 0.0);
    for (int m = 1; m < mEind; ++m) {
      const double* vm = v + static_cast<std::size_t>(i + m) * K;
      for (std::size_t c = 0; c < K; ++c) s[c] += Ui[m] * vm[c];
    }
    double* vi = v + static_cast<std::size_t>(i) * K;
    for (std::size_t c = 0; c < K; ++c) vi[c] -= s[c] / Ui[0];
  }
}

void RekBandVoorschrijven(RekBandMatrix& b, double* rhs, int e, double v) {
  if (b.burenStart && b.buren) {
    // Only the coupled equations hold a number; the others would move 0 x v.
    for (int k = b.burenStart[e]; k < b.burenStart[e + 1]; ++k) {
      const int j = b.buren[k];
      double& c = j < e ? b.op(j, e) : b.op(e, j);
      rhs[j] -= c * v;
      c = 0;
    }
    b.op(e, e) = 1;
    rhs[e] = v;
    return;
  }
  for (int i = std::max(0, e - b.W + 1); i < e; ++i) {
    double& k = b.op(i, e);
    rhs[i] -= k * v;
    k = 0;
  }
  for (int j = e + 1; j < std::min(b.N, e + b.W); ++j) {
    double& k = b.op(e, j);
    rhs[j] -= k * v;
    k = 0;
  }
  b.op(e, e) = 1;
  rhs[e] = v;
}

double RekBandWaarde(const RekBandMatrix& b, int i, int j) {
  if (i > j) std::swap(i, j);
  if (i < 0 || j >= b.N || j - i >= b.W) return 0.0;
  return b.rijen[i][j - i];
}

namespace {

int bandbreedteVan(const std::vector<int>& nr, const std::vector<std::pair<int, int>>& staven) {
  int B = 0;
  for (const auto& s : staven) B = std::max(B, std::abs(nr[s.first] - nr[s.second]));
  return B;
}

}  // namespace

int RekRenumberNodes(RekContext& ctx, int n, const double* coords, int dim,
                     const std::vector<std::pair<int, int>>& staven, std::vector<int>& nieuw, int& bandbreedte) {
  nieuw.clear();
  bandbreedte = 0;
  try {
    std::vector<int> graad(n, 0);
    std::vector<std::vector<int>> buren(n);
    for (const auto& s : staven) {
      ++graad[s.first];
      ++graad[s.second];
      buren[s.first].push_back(s.second);
      buren[s.second].push_back(s.first);
    }
    std::vector<int> best(n);
    std::iota(best.begin(), best.end(), 0);
    int bestB = bandbreedteVan(best, staven);

    // Cuthill-McKee (not reversed)
    std::vector<int> cm(n, -1);
    int volgende = 0;
    std::vector<int> rij;
    rij.reserve(n);
    std::vector<std::pair<int, int>> paren;
    while (volgende < n) {
      int start = -1;
      for (int i = 0; i < n; ++i)
        if (cm[i] < 0 && (start < 0 || graad[i] < graad[start])) start = i;
      cm[start] = volgende++;
      size_t kop = rij.size();
      rij.push_back(start);
      while (kop < rij.size()) {
        const int k = rij[kop++];
        paren.clear();
        for (int b : buren[k])
          if (cm[b] < 0) paren.emplace_back(graad[b], b);
        std::sort(paren.begin(), paren.end());
        for (const auto& p : paren)
          if (cm[p.second] < 0) {
            cm[p.second] = volgende++;
            rij.push_back(p.second);
          }
      }
    }
    const int B1 = bandbreedteVan(cm, staven);
    if (B1 < bestB) {
      best = cm;
      bestB = B1;
    }

    // Coordinate orders: keys k, k+1, ... cyclically; each sort starts from the order the previous left.
    std::vector<int> volgorde(n);
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::vector<int> kand(n);
    for (int k = 0; k < dim; ++k) {
      ctx.sleutelVolgorde = k;
      std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
        for (int j = 0; j < dim; ++j) {
          const int c = (ctx.sleutelVolgorde + j) % dim;
          const double va = coords[static_cast<size_t>(a) * dim + c], vb = coords[static_cast<size_t>(b) * dim + c];
          if (va < vb) return true;
          if (vb < va) return false;
        }
        return false;
      });
      for (int p = 0; p < n; ++p) kand[volgorde[p]] = p;
      const int Bk = bandbreedteVan(kand, staven);
      if (Bk < bestB) {
        best = kand;
        bestB = Bk;
      }
    }
    nieuw = std::move(best);
    bandbreedte = bestB;
  } catch (const std::bad_alloc&) {
    nieuw.clear();
    return REK_ONVOLDOENDE;
  }
  return REK_OK;
}

int RekMatMul(double* C, const double* A, const double* B, int m, int p, int q) {
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < q; ++j) {
      double s = 0;
      for (int k = 0; k < p; ++k) s += A[i * p + k] * B[k * q + j];
      C[i * q + j] = s;
    }
  return q;
}

void RekMatTranspose(double* T, const double* M, int n, int) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) T[j * n + i] = M[i * n + j];
}

int RekBandOplosser::analyseer(RekContext& ctx, int aantalKnopen, const std::vector<double>& xy,
                               const std::vector<std::pair<int, int>>& staven) {
  mislukt_ = 0;
  ++generatie_;
  const int rc = RekRenumberNodes(ctx, aantalKnopen, xy.data(), 2, staven, positie_, B_);
  if (rc != REK_OK) return REK_GEHEUGEN;
  knoop_.assign(aantalKnopen, 0);
  for (int i = 0; i < aantalKnopen; ++i) knoop_[positie_[i]] = i;
  posParen_.clear();
  posParen_.reserve(staven.size());
  for (const auto& s : staven)
    if (s.first >= 0 && s.second >= 0 && s.first < aantalKnopen && s.second < aantalKnopen)
      posParen_.emplace_back(positie_[s.first], positie_[s.second]);
  N_ = 3 * aantalKnopen;
  W_ = 3 * B_ + 3;
  return REK_OK;
}

int RekBandOplosser::factoriseer(RekBandMatrix& b) { return RekBandFactor(b, mislukt_); }

}  // namespace kprek
