// Eigen's simplicial LDL^T with its symbolic part kept from one factorisation to the next (included only by the
// sparse factorisation and its test: it brings Eigen's sparse headers).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

namespace kprek {

using RekSpaarsMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

// Eigen's simplicial LDL^T (up-looking: row k of L by a sparse triangular solve over the rows its elimination
// tree reaches) with the symbolic part of every factorisation kept: the rows each row reaches, in the order
// Eigen visits them, and the place of each entry of L.  The numeric factorisation then does the very
// operations of Eigen's factorize, in the same order (the same numbers bit for bit), without walking the tree
// again; the solve is Eigen's own.
class RekBewaardLDLT : public Eigen::SimplicialLDLT<RekSpaarsMatrix, Eigen::Upper, Eigen::NaturalOrdering<int>> {
 public:
  // Above this many entries of L the visiting order is not kept but found again by walking the elimination
  // tree row by row in every factorisation (the same order, so the same numbers): on a 200 x 200 grid the
  // order with its places would take 80 MB, while one walk costs a fraction of the numeric work of a row.
  static constexpr std::size_t kPlanGrens = std::size_t{1} << 22;

  // After analyzePattern(A): the visiting order of every row for A's pattern with the place of each L(k, i)
  // (kept when L has at most planGrens entries; without the plan column i of L is filled row after row, so
  // the place is the column's start plus the entries set before).
  void plan(const RekSpaarsMatrix& A, std::size_t planGrens = kPlanGrens) {
    const int n = static_cast<int>(A.cols());
    const int* Lp = m_matrix.outerIndexPtr();
    int* Li = m_matrix.innerIndexPtr();
    tags_.assign(static_cast<std::size_t>(n), 0);
    patroon_.assign(static_cast<std::size_t>(n), 0);
    std::vector<int> aantal(static_cast<std::size_t>(n), 0);
    alleBoven_ = true;
    for (int k = 0; k < n && alleBoven_; ++k)
      for (RekSpaarsMatrix::InnerIterator it(A, k); it; ++it)
        if (it.index() > k) {
          alleBoven_ = false;
          break;
        }
    bewaardPlan_ = static_cast<std::size_t>(Lp[n]) <= planGrens;
    rijStart_.clear();
    volg_.clear();
    drie_.clear();
    if (bewaardPlan_) {
      // Room for every entry of L (analyzePattern counted them) and every row, so that nothing grows on the way.
      rijStart_.reserve(static_cast<std::size_t>(n) + 1);
      volg_.reserve(static_cast<std::size_t>(Lp[n]));
      rijStart_.push_back(0);
    } else {
      std::vector<int>().swap(rijStart_);
      std::vector<Stap>().swap(volg_);
    }
    for (int k = 0; k < n; ++k) {
      for (int top = rijPatroon(A, k); top < n; ++top) {
        const int i = patroon_[static_cast<std::size_t>(top)];
        const int p = Lp[i] + aantal[static_cast<std::size_t>(i)]++;
        Li[p] = k;
        if (bewaardPlan_) volg_.push_back({i, p, 1});
      }
      if (bewaardPlan_) rijStart_.push_back(static_cast<int>(volg_.size()));
    }
    if (bewaardPlan_) {
      blokken();
      rijDrietallen();
    }
    for (int k = 0; k < n; ++k) m_nonZerosPerCol[k] = aantal[static_cast<std::size_t>(k)];
    knoopBlokken(n);
    y_.assign(static_cast<std::size_t>(n), 0.0);
    w_.assign(bewaardPlan_ ? 3 * static_cast<std::size_t>(n) : 0, 0.0);
    gezet_.assign(static_cast<std::size_t>(n), 0);
    m_diag.resize(n);
    eenDoorD_.assign(static_cast<std::size_t>(n), 0.0);
    volledig_ = false;
  }
  bool heeftPlan() const { return bewaardPlan_; }
  // The steps of the kept plan taken together in blocks of n rows (1 to 8).
  std::size_t aantalBlokken(int n) const {
    std::size_t a = 0;
    for (std::size_t k = 0; k + 1 < rijStart_.size(); ++k)
      for (int t = rijStart_[k]; t < rijStart_[k + 1]; t += volg_[static_cast<std::size_t>(t)].n)
        a += volg_[static_cast<std::size_t>(t)].n == n;
    return a;
  }

  // Rows that the factorisation computes three at a time (see rijDrietallen).
  std::size_t aantalDrieRijen() const {
    return 3 * static_cast<std::size_t>(std::count(drie_.begin(), drie_.end(), 1));
  }

  // Columns of L that the solve takes three at a time (see knoopBlokken).
  std::size_t aantalKnoopBlokken() const {
    return static_cast<std::size_t>(std::count(knoopBlok_.begin(), knoopBlok_.end(), 1));
  }

  // The numeric part of Eigen's factorize_preordered<true>(A) on the kept plan.  With vorige, the values A
  // held at the last factorisation of this object (stored order), only the rows that can differ are computed
  // again: row k reads A(:, k) and the rows of L and D its elimination reaches, all within k's subtree of the
  // elimination tree, so a row whose subtree has the same values of A as last time comes out the same bit for
  // bit.  The rows computed again are then the columns of A that changed and every ancestor of them.
  // waarden: A's values when they are not those A holds (A's pattern, stored order).
  void factoriseer(const RekSpaarsMatrix& A, const double* vorige = nullptr, const double* waarden = nullptr) {
    const int n = static_cast<int>(A.cols());
    const int* Lp = m_matrix.outerIndexPtr();
    const int* Li = m_matrix.innerIndexPtr();
    double* Lx = m_matrix.valuePtr();
    const int* Ap = A.outerIndexPtr();
    const int* Ai = A.innerIndexPtr();
    const double* Ax = waarden ? waarden : A.valuePtr();
    double* y = y_.data();
    double* D = m_diag.data();
    double* eenDoorD = eenDoorD_.data();  // 1 / D(k) for the solve, as it computes it
    const bool deels = vorige != nullptr && volledig_;
    if (deels) {
      geraakt_.assign(static_cast<std::size_t>(n), 0);
      unsigned char* geraakt = geraakt_.data();
      const int* ouder = m_parent.data();
      for (int k = 0; k < n; ++k) {
        unsigned char g = geraakt[k];
        if (!g) {
          const std::size_t a = static_cast<std::size_t>(Ap[k]), m = static_cast<std::size_t>(Ap[k + 1] - Ap[k]);
          g = std::memcmp(Ax + a, vorige + a, m * sizeof(double)) != 0;
          geraakt[k] = g;
        }
        if (g && ouder[k] >= 0) geraakt[ouder[k]] = 1;
      }
    }
    const unsigned char* geraakt = geraakt_.data();
    volledig_ = false;
    bool ok = true;
    if (bewaardPlan_) {
      // The rows and places of the plan: no count of the entries set per column.
      const Stap* volg = volg_.data();
      const int* rijStart = rijStart_.data();
      const unsigned char* drie = drie_.data();
      for (int k = 0; k < n; ++k) {
        if (deels && !geraakt[k]) continue;  // L(k, :) and D(k) as last time
        if (drie[k]) {
          // Rows k + 1 and k + 2 are k's parent and grandparent: computed again with k.
          if (!drieRijen(A, Ax, k, volg + rijStart[k], volg + rijStart[k + 1])) {
            ok = false;  // a zero pivot
            break;
          }
          k += 2;
          continue;
        }
        const double d = rij(A, Ax, k, volg + rijStart[k], volg + rijStart[k + 1]);
        D[k] = d;
        eenDoorD[k] = 1.0 / d;
        if (d == 0.0) {
          ok = false;  // D(k, k) is zero
          break;
        }
      }
    } else {
      int* gezet = gezet_.data();  // per column of L its entries set so far
      std::fill(gezet_.begin(), gezet_.end(), 0);
      for (int k = 0; k < n; ++k) {
        // The rows row k reaches, in the order of a walk of the tree now.
        const int* rij = patroon_.data();
        const int t0 = rijPatroon(A, k), t1 = n;
        if (deels && !geraakt_[static_cast<std::size_t>(k)]) {  // L(k, :) and D(k) as last time
          for (int t = t0; t < t1; ++t) ++gezet[rij[t]];
          continue;
        }
        double d = verstrooi(Ap, Ai, Ax, k, y);
        for (int t = t0; t < t1; ++t) {
          const int i = rij[t];
          kolom(i, Lp[i] + gezet[i]++, Lp, Li, Lx, y, D, d);
        }
        D[k] = d;
        eenDoorD[k] = 1.0 / d;
        if (d == 0.0) {
          ok = false;  // D(k, k) is zero
          break;
        }
      }
    }
    volledig_ = ok;  // a stop at a zero pivot leaves the rows after it unset
    m_info = ok ? Eigen::Success : Eigen::NumericalIssue;
    m_factorizationIsOk = true;
  }

  // x = A^-1 x with the factor, by the very operations of Eigen's solve (natural order): L y = x column by
  // column (a zero entry passes its column over), y_i times 1 / D_i, then L^T x = y row by row from the end.
  // Each entry gets the same operations in the same order (the same numbers): the three columns of a node
  // block update the rows beyond them in one pass, and y_i is scaled where row i is solved backwards (no row
  // before it reads it); 1 / D_i is the one the factorisation kept.
  void los(double* x) const {
    const int n = static_cast<int>(m_matrix.cols());
    const int* Lp = m_matrix.outerIndexPtr();
    const int* Li = m_matrix.innerIndexPtr();
    const double* Lx = m_matrix.valuePtr();
    const double* eenDoorD = eenDoorD_.data();
    const unsigned char* blok = knoopBlok_.data();
    for (int i = 0; i < n;) {
      if (blok[i]) {
        // Column i holds rows i + 1, i + 2 and then the rows of column i + 1 after i + 2, which are those of
        // column i + 2.
        const int a = Lp[i], b = Lp[i + 1], c = Lp[i + 2], m = Lp[i + 3] - c;
        const double t0 = x[i];
        if (t0 != 0.0) {
          x[i + 1] -= t0 * Lx[a];
          x[i + 2] -= t0 * Lx[a + 1];
        }
        const double t1 = x[i + 1];
        if (t1 != 0.0) x[i + 2] -= t1 * Lx[b];
        const double t2 = x[i + 2];
        const int* r = Li + c;
        const double *x0 = Lx + a + 2, *x1 = Lx + b + 1, *x2 = Lx + c;
        // The columns whose entry is not zero, in their order.
        double t[3];
        const double* k[3];
        int q = 0;
        if (t0 != 0.0) t[q] = t0, k[q++] = x0;
        if (t1 != 0.0) t[q] = t1, k[q++] = x1;
        if (t2 != 0.0) t[q] = t2, k[q++] = x2;
        if (q == 3) {
          for (int j = 0; j < m; ++j) {
            double v = x[r[j]];
            v -= t0 * x0[j];
            v -= t1 * x1[j];
            v -= t2 * x2[j];
            x[r[j]] = v;
          }
        } else if (q == 2) {
          const double ta = t[0], tb = t[1];
          const double *ka = k[0], *kb = k[1];
          for (int j = 0; j < m; ++j) {
            double v = x[r[j]];
            v -= ta * ka[j];
            v -= tb * kb[j];
            x[r[j]] = v;
          }
        } else if (q == 1) {
          const double ta = t[0];
          const double* ka = k[0];
          for (int j = 0; j < m; ++j) x[r[j]] -= ta * ka[j];
        }
        i += 3;
        continue;
      }
      const double t = x[i];
      if (t != 0.0)
        for (int p = Lp[i]; p < Lp[i + 1]; ++p) x[Li[p]] -= t * Lx[p];
      ++i;
    }
    for (int i = n - 1; i >= 0; --i) {
      double t = eenDoorD[i] * x[i];
      for (int p = Lp[i]; p < Lp[i + 1]; ++p) t -= Lx[p] * x[Li[p]];
      x[i] = t;
    }
  }

 private:
  // The node blocks of the solve: columns i, i + 1, i + 2 where column i holds rows i + 1, i + 2 and then
  // exactly the rows of column i + 1 after i + 2, and column i + 1 row i + 2 and then exactly those of
  // column i + 2 (the three equations of a node mostly give this).  Marked at i.
  void knoopBlokken(int n) {
    const int* Lp = m_matrix.outerIndexPtr();
    const int* Li = m_matrix.innerIndexPtr();
    knoopBlok_.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i + 2 < n;) {
      const int a = Lp[i], b = Lp[i + 1], c = Lp[i + 2], m = Lp[i + 3] - c;
      const bool past = b - a == m + 2 && c - b == m + 1 && Li[a] == i + 1 && Li[a + 1] == i + 2 && Li[b] == i + 2 &&
                        std::equal(Li + c, Li + c + m, Li + a + 2) && std::equal(Li + c, Li + c + m, Li + b + 1);
      if (past) {
        knoopBlok_[static_cast<std::size_t>(i)] = 1;
        i += 3;
      } else {
        ++i;
      }
    }
  }

  // Eigen's walk of the elimination tree for row k: the rows of L(k, :) in patroon_[top, n), in the order
  // Eigen's factorize visits them; returns top.
  int rijPatroon(const RekSpaarsMatrix& A, int k) {
    const int n = static_cast<int>(A.cols());
    int* tags = tags_.data();
    int* patroon = patroon_.data();
    int top = n;
    tags[k] = k;
    for (RekSpaarsMatrix::InnerIterator it(A, k); it; ++it) {
      int i = static_cast<int>(it.index());
      if (i > k) continue;
      int len = 0;
      for (; tags[i] != k; i = m_parent[i]) {
        patroon[len++] = i;
        tags[i] = k;
      }
      while (len > 0) patroon[--top] = patroon[--len];
    }
    return top;
  }

  // Row k of L and D(k) (returned) from A(:, k) (values Ax) and the rows [van, tot) of the plan, in their order.
  // n: at the first step of a block, the number of steps taken together (1 to kMaxBlok; see blokken).
  struct Stap {
    int i, p, n;  // a row reached and the place of L(k, i)
  };
  static constexpr int kMaxBlok = 8;

  // Steps of a row that reach rows i, i + 1, ..., i + n - 1 one after the other, where the entries of each
  // column set before row k are the next row and then the very rows of the next column's, as the equations of
  // a node, and often of the nodes after it, give: column i holds rows i + 1 .. i + n - 1 and then the rows of
  // column i + n - 1.  The steps are then made with the rows of the block in registers, and their updates of
  // every further row of y in one pass, each row getting the subtractions in their order (the same numbers).
  void blokken() {
    const int* Lp = m_matrix.outerIndexPtr();
    const int* Li = m_matrix.innerIndexPtr();
    // Whether the entries of column a before place pa are row a + 1 and then those of column a + 1 before pb.
    auto volgt = [&](int a, int pa, int b, int pb) {
      if (b != a + 1 || pa - Lp[a] != pb - Lp[b] + 1 || pa == Lp[a] || Li[Lp[a]] != b) return false;
      return std::equal(Li + Lp[a] + 1, Li + pa, Li + Lp[b]);
    };
    const std::size_t n = rijStart_.size() - 1;
    for (std::size_t k = 0; k < n; ++k) {
      const int t1 = rijStart_[k + 1];
      for (int t = rijStart_[k]; t < t1;) {
        Stap* s = volg_.data() + t;
        int aantal = 1;
        while (aantal < kMaxBlok && t + aantal < t1 &&
               volgt(s[aantal - 1].i, s[aantal - 1].p, s[aantal].i, s[aantal].p))
          ++aantal;
        s->n = aantal;
        t += aantal;
      }
    }
  }

  // Rows k, k + 1, k + 2 that are computed in one walk: row k + 1 reaches the rows k reaches, in the same order,
  // and then k; row k + 2 the same and then k, k + 1 (the three equations of a node mostly give this).  Each
  // column i that row k reaches then holds rows k, k + 1, k + 2 one after the other, and row k + 1 is column
  // k's first entry (k's parent), k + 2 column k + 1's.  Marked at k; without a zero pivot the three rows come
  // out as computed one by one, each entry by the same operations in the same order.
  void rijDrietallen() {
    const int* Lp = m_matrix.outerIndexPtr();
    const Stap* volg = volg_.data();
    const int n = static_cast<int>(rijStart_.size()) - 1;
    drie_.assign(static_cast<std::size_t>(n), 0);
    for (int k = 0; k + 2 < n; ++k) {
      const int a0 = rijStart_[k], a1 = rijStart_[k + 1], a2 = rijStart_[k + 2], a3 = rijStart_[k + 3];
      const int m = a1 - a0;
      if (a2 - a1 != m + 1 || a3 - a2 != m + 2) continue;
      bool past = volg[a1 + m].i == k && volg[a1 + m].p == Lp[k] && volg[a2 + m].i == k &&
                  volg[a2 + m].p == Lp[k] + 1 && volg[a2 + m + 1].i == k + 1 && volg[a2 + m + 1].p == Lp[k + 1];
      for (int t = 0; t < m && past; ++t) {
        const Stap &s0 = volg[a0 + t], &s1 = volg[a1 + t], &s2 = volg[a2 + t];
        past = s1.i == s0.i && s2.i == s0.i && s1.p == s0.p + 1 && s2.p == s0.p + 2;
      }
      if (past) {
        drie_[static_cast<std::size_t>(k)] = 1;
        k += 2;
      }
    }
  }

  // A(:, k) scattered into the work row y (its upper part; entry i at y[S * i], S rows side by side); returns
  // the start of D(k), y[S * k] left zero.
  template <int S = 1>
  __attribute__((always_inline)) inline double verstrooi(const int* Ap, const int* Ai, const double* Ax, int k,
                                                         double* y) const {
    y[S * k] = 0.0;
    if (alleBoven_) {
      for (int q = Ap[k]; q < Ap[k + 1]; ++q) y[S * Ai[q]] += Ax[q];
    } else {
      for (int q = Ap[k]; q < Ap[k + 1]; ++q)
        if (Ai[q] <= k) y[S * Ai[q]] += Ax[q];
    }
    const double d = y[S * k] * m_shiftScale + m_shiftOffset;
    y[S * k] = 0.0;
    return d;
  }

  // One column i of row k's walk on its own: L(k, i) into Lx[p2] (the place of the entry), the rows of column i
  // set before row k updated in y, d.
  __attribute__((always_inline)) static inline void kolom(int i, int p2, const int* Lp, const int* Li, double* Lx,
                                                          double* y, const double* D, double& d) {
    const double yi = y[i];
    y[i] = 0.0;
    const double l_ki = yi / D[i];  // L(k, i)
    for (int p = Lp[i]; p < p2; ++p) y[Li[p]] -= Lx[p] * yi;
    d -= l_ki * yi;
    Lx[p2] = l_ki;
  }

  // The N steps of a block from s (see blokken) on the work row y, with d.
  template <int N>
  static void blok(const Stap* s, const int* Lp, const int* Li, double* Lx, double* y, const double* D, double& d) {
    const int i = s->i;
    double Y[N];
#pragma GCC unroll 8
    for (int t = 0; t < N; ++t) Y[t] = y[i + t];
#pragma GCC unroll 8
    for (int t = 0; t < N; ++t) {
      const double yt = Y[t];
      y[i + t] = 0.0;
      const double l = yt / D[i + t];  // L(k, i + t)
      const double* x = Lx + Lp[i + t];
#pragma GCC unroll 8
      for (int u = t + 1; u < N; ++u) Y[u] -= x[u - t - 1] * yt;
      d -= l * yt;
      Lx[s[t].p] = l;
    }
    // The rows after the block: those of column i + N - 1 set before row k.
    const int c = Lp[i + N - 1], m = s[N - 1].p - c;
    const int* r = Li + c;
    const double* X[N];
#pragma GCC unroll 8
    for (int t = 0; t < N; ++t) X[t] = Lx + Lp[i + t] + (N - 1 - t);
    for (int j = 0; j < m; ++j) {
      double v = y[r[j]];
#pragma GCC unroll 8
      for (int t = 0; t < N; ++t) v -= X[t][j] * Y[t];
      y[r[j]] = v;
    }
  }

  // One column i of the walk of rows k, k + 1, k + 2 (work rows w, see rijDrietallen): L(k + j, i) into
  // Lx[p + j], the rows of column i set before each row updated (for row k + 1 also row k, for k + 2 rows k and
  // k + 1, with the entries just found), d[j].
  __attribute__((always_inline)) static inline void kolom3(int i, int p, int k, const int* Lp, const int* Li,
                                                           double* Lx, double* w, const double* D, double* d) {
    double* wi = w + 3 * i;
    const double y0 = wi[0], y1 = wi[1], y2 = wi[2];
    wi[0] = 0.0;
    wi[1] = 0.0;
    wi[2] = 0.0;
    const double Di = D[i];
    const double l0 = y0 / Di, l1 = y1 / Di, l2 = y2 / Di;  // L(k, i), L(k + 1, i), L(k + 2, i)
    for (int q = Lp[i]; q < p; ++q) {
      double* v = w + 3 * Li[q];
      const double x = Lx[q];
      v[0] -= x * y0;
      v[1] -= x * y1;
      v[2] -= x * y2;
    }
    double* wk = w + 3 * k;
    wk[1] -= l0 * y1;
    wk[2] -= l0 * y2;
    wk[5] -= l1 * y2;
    d[0] -= l0 * y0;
    d[1] -= l1 * y1;
    d[2] -= l2 * y2;
    Lx[p] = l0;
    Lx[p + 1] = l1;
    Lx[p + 2] = l2;
  }

  // The N steps of a block of row k from s (see blokken) for rows k, k + 1, k + 2 at once: the block holds for
  // the rows after k too, their columns ending in rows k (and k + 1) after the rows of column i + N - 1.
  template <int N>
  static void blok3(const Stap* s, int k, const int* Lp, const int* Li, double* Lx, double* w, const double* D,
                    double* d) {
    const int i = s->i;
    double Y0[N], Y1[N], Y2[N], L0[N], L1[N];
#pragma GCC unroll 8
    for (int t = 0; t < N; ++t) {
      Y0[t] = w[3 * (i + t)];
      Y1[t] = w[3 * (i + t) + 1];
      Y2[t] = w[3 * (i + t) + 2];
    }
    double d0 = d[0], d1 = d[1], d2 = d[2];
#pragma GCC unroll 8
    for (int t = 0; t < N; ++t) {
      const double y0 = Y0[t], y1 = Y1[t], y2 = Y2[t];
      double* wt = w + 3 * (i + t);
      wt[0] = 0.0;
      wt[1] = 0.0;
      wt[2] = 0.0;
      const double Dt = D[i + t];
      const double l0 = y0 / Dt, l1 = y1 / Dt, l2 = y2 / Dt;
      const double* x = Lx + Lp[i + t];
#pragma GCC unroll 8
      for (int u = t + 1; u < N; ++u) {
        Y0[u] -= x[u - t - 1] * y0;
        Y1[u] -= x[u - t - 1] * y1;
        Y2[u] -= x[u - t - 1] * y2;
      }
      d0 -= l0 * y0;
      d1 -= l1 * y1;
      d2 -= l2 * y2;
      L0[t] = l0;
      L1[t] = l1;
      Lx[s[t].p] = l0;
      Lx[s[t].p + 1] = l1;
      Lx[s[t].p + 2] = l2;
    }
    d[0] = d0;
    d[1] = d1;
    d[2] = d2;
    const int c = Lp[i + N - 1], m = s[N - 1].p - c;
    const int* r = Li + c;
    const double* X[N];
#pragma GCC unroll 8
    for (int t = 0; t < N; ++t) X[t] = Lx + Lp[i + t] + (N - 1 - t);
    for (int j = 0; j < m; ++j) {
      double* v = w + 3 * r[j];
      double a = v[0], b = v[1], e = v[2];
#pragma GCC unroll 8
      for (int t = 0; t < N; ++t) {
        const double x = X[t][j];
        a -= x * Y0[t];
        b -= x * Y1[t];
        e -= x * Y2[t];
      }
      v[0] = a;
      v[1] = b;
      v[2] = e;
    }
    // Row k in the columns of rows k + 1 and k + 2, row k + 1 in those of row k + 2.
    double* wk = w + 3 * k;
    double a = wk[1], b = wk[2], e = wk[5];
#pragma GCC unroll 8
    for (int t = 0; t < N; ++t) {
      a -= L0[t] * Y1[t];
      b -= L0[t] * Y2[t];
      e -= L1[t] * Y2[t];
    }
    wk[1] = a;
    wk[2] = b;
    wk[5] = e;
  }

  // Rows k, k + 1, k + 2 of L and D (see rijDrietallen) from A(:, k .. k + 2) and row k's steps [van, tot);
  // false at a zero pivot (D set up to that row, as one by one; the later rows of the three are then set too).
  bool drieRijen(const RekSpaarsMatrix& A, const double* Ax, int k, const Stap* van, const Stap* tot) {
    const int* Lp = m_matrix.outerIndexPtr();
    const int* Li = m_matrix.innerIndexPtr();
    double* Lx = m_matrix.valuePtr();
    const int* Ap = A.outerIndexPtr();
    const int* Ai = A.innerIndexPtr();
    double* w = w_.data();
    double* D = m_diag.data();
    double* eenDoorD = eenDoorD_.data();
    double d[3];
    for (int j = 0; j < 3; ++j) d[j] = verstrooi<3>(Ap, Ai, Ax, k + j, w + j);
    for (const Stap* s = van; s != tot; s += s->n) {
      switch (s->n) {
        case 2: blok3<2>(s, k, Lp, Li, Lx, w, D, d); break;
        case 3: blok3<3>(s, k, Lp, Li, Lx, w, D, d); break;
        case 4: blok3<4>(s, k, Lp, Li, Lx, w, D, d); break;
        case 5: blok3<5>(s, k, Lp, Li, Lx, w, D, d); break;
        case 6: blok3<6>(s, k, Lp, Li, Lx, w, D, d); break;
        case 7: blok3<7>(s, k, Lp, Li, Lx, w, D, d); break;
        case 8: blok3<8>(s, k, Lp, Li, Lx, w, D, d); break;
        default: kolom3(s->i, s->p, k, Lp, Li, Lx, w, D, d);
      }
    }
    double* wk = w + 3 * k;
    D[k] = d[0];
    eenDoorD[k] = 1.0 / d[0];
    // Row k + 1 in column k (nothing set before it there), row k + 2 in columns k and k + 1.
    const double y1 = wk[1], y2 = wk[2];
    wk[1] = 0.0;
    wk[2] = 0.0;
    const double l1 = y1 / D[k], l2 = y2 / D[k];
    wk[5] -= l1 * y2;
    d[1] -= l1 * y1;
    d[2] -= l2 * y2;
    Lx[Lp[k]] = l1;
    Lx[Lp[k] + 1] = l2;
    const double y21 = wk[5];
    wk[5] = 0.0;
    if (d[0] == 0.0) return false;
    D[k + 1] = d[1];
    eenDoorD[k + 1] = 1.0 / d[1];
    if (d[1] == 0.0) return false;
    const double l21 = y21 / D[k + 1];
    d[2] -= l21 * y21;
    Lx[Lp[k + 1]] = l21;
    D[k + 2] = d[2];
    eenDoorD[k + 2] = 1.0 / d[2];
    return d[2] != 0.0;
  }

  double rij(const RekSpaarsMatrix& A, const double* Ax, int k, const Stap* van, const Stap* tot) {
    const int* Lp = m_matrix.outerIndexPtr();
    const int* Li = m_matrix.innerIndexPtr();
    double* Lx = m_matrix.valuePtr();
    const int* Ap = A.outerIndexPtr();
    const int* Ai = A.innerIndexPtr();
    double* y = y_.data();
    const double* D = m_diag.data();
    double d = verstrooi(Ap, Ai, Ax, k, y);
    for (const Stap* s = van; s != tot; s += s->n) {
      switch (s->n) {
        case 2: blok<2>(s, Lp, Li, Lx, y, D, d); break;
        case 3: blok<3>(s, Lp, Li, Lx, y, D, d); break;
        case 4: blok<4>(s, Lp, Li, Lx, y, D, d); break;
        case 5: blok<5>(s, Lp, Li, Lx, y, D, d); break;
        case 6: blok<6>(s, Lp, Li, Lx, y, D, d); break;
        case 7: blok<7>(s, Lp, Li, Lx, y, D, d); break;
        case 8: blok<8>(s, Lp, Li, Lx, y, D, d); break;
        default: kolom(s->i, s->p, Lp, Li, Lx, y, D, d);
      }
    }
    return d;
  }

  std::vector<int> tags_, patroon_;    // work rows of the walk
  bool bewaardPlan_ = true;           // the visiting order is kept in rijStart_, volg_
  std::vector<int> rijStart_;          // per row its range of volg_
  std::vector<Stap> volg_;             // per row the rows reached with the places of L(k, i)
  std::vector<int> gezet_;             // per column of L: entries set so far in a factorisation
  std::vector<double> y_;                      // work row, all zero between rows
  std::vector<double> w_;                      // three work rows interleaved (row r of k + j at 3 r + j), all zero
  std::vector<unsigned char> drie_;            // per row: the first of three rows computed together
  std::vector<double> eenDoorD_;               // per row 1 / D(k), set with D(k)
  std::vector<unsigned char> knoopBlok_;       // per column: the first of a node block of the solve
  std::vector<unsigned char> geraakt_;         // per row: computed again in this factorisation
  bool volledig_ = false;                      // the last factorisation set every row
  bool alleBoven_ = true;                      // the planned pattern holds no entry below the diagonal
};

}  // namespace kprek
