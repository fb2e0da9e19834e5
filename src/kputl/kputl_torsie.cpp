// St Venant torsion constant of a section of any outline, open or with closed cells, solved on a grid.
#include "kputl_torsie.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using Veelhoek = std::vector<std::pair<double, double>>;

// Sorted crossings of the horizontal line y = c (or, with `opX`, the vertical line x = c) with the polygon
// (half-open at vertices).
void Snijpunten(const Veelhoek& p, double c, std::vector<double>* s, bool opX = false)
{
    s->clear();
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const double au = opX ? a.first : a.second, bu = opX ? b.first : b.second;
        const double av = opX ? a.second : a.first, bv = opX ? b.second : b.first;
        if ((au <= c) != (bu <= c)) s->push_back(av + (c - au) * (bv - av) / (bu - au));
    }
    std::sort(s->begin(), s->end());
}

// The section on its grid: material cells, empty cells outside (-1) and the closed cells (0, 1, ...).
struct Rooster {
    int nx = 0, ny = 0;
    double h = 0;
    std::vector<int8_t> mat;
    std::vector<int> cel;
    int aantalCellen = 0;
    std::vector<double> celOpp;
    double x0 = 0, y0 = 0;
    std::vector<std::vector<double>> rijSnij, kolomSnij;  // every polygon's crossings of each row and column
    std::size_t idx(int i, int j) const { return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i); }
};

bool Bouw(const std::vector<Veelhoek>& buiten, const std::vector<Veelhoek>& gaten, int cellen, Rooster* g)
{
    double xl = 1e300, xh = -1e300, yl = 1e300, yh = -1e300;
    for (const Veelhoek& p : buiten)
        for (const auto& [x, y] : p) {
            if (!std::isfinite(x) || !std::isfinite(y)) return false;
            xl = std::min(xl, x), xh = std::max(xh, x), yl = std::min(yl, y), yh = std::max(yh, y);
        }
    if (!(xh > xl) || !(yh > yl)) return false;
    cellen = std::clamp(cellen, 100, 4000000);
    const double h = std::sqrt((xh - xl) * (yh - yl) / cellen);
    // One ring of empty cells round the section, so that the border is outside.
    const int nx = static_cast<int>(std::ceil((xh - xl) / h)) + 2, ny = static_cast<int>(std::ceil((yh - yl) / h)) + 2;
    const double x0 = xl - h, y0 = yl - h;  // lower left corner of cell (0, 0)
    const std::size_t nn = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
    g->nx = nx, g->ny = ny, g->h = h, g->x0 = x0, g->y0 = y0;
    g->rijSnij.assign(static_cast<std::size_t>(ny), {});
    g->kolomSnij.assign(static_cast<std::size_t>(nx), {});
    auto idx = [&](int i, int j) { return g->idx(i, j); };
    // Material: cell centres inside an outer polygon and inside no hole.
    std::vector<int8_t>& mat = g->mat;
    mat.assign(nn, 0);
    std::vector<double> s;
    for (int pass = 0; pass < 2; ++pass)
        for (const Veelhoek& p : pass == 0 ? buiten : gaten) {
            if (p.size() < 3) continue;
            for (int i = 0; i < nx; ++i) {
                Snijpunten(p, x0 + (i + 0.5) * h, &s, true);
                auto& k = g->kolomSnij[static_cast<std::size_t>(i)];
                k.insert(k.end(), s.begin(), s.end());
            }
            for (int j = 0; j < ny; ++j) {
                const double y = y0 + (j + 0.5) * h;
                Snijpunten(p, y, &s);
                auto& rij = g->rijSnij[static_cast<std::size_t>(j)];
                rij.insert(rij.end(), s.begin(), s.end());
                for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
                    const int i0 = std::max(0, static_cast<int>(std::ceil((s[k] - x0) / h - 0.5)));
                    const int i1 = std::min(nx - 1, static_cast<int>(std::floor((s[k + 1] - x0) / h - 0.5)));
                    for (int i = i0; i <= i1; ++i) mat[idx(i, j)] = pass == 0 ? 1 : 0;
                }
            }
        }
    // Empty cells reached from the border are outside (-1); the other empty regions are closed cells.
    std::vector<int>& cel = g->cel;
    cel.assign(nn, -2);  // -2 not yet seen
    std::vector<std::size_t> stapel;
    auto vul = [&](std::size_t start, int waarde) {
        stapel.assign(1, start);
        cel[start] = waarde;
        while (!stapel.empty()) {
            const std::size_t c = stapel.back();
            stapel.pop_back();
            const int i = static_cast<int>(c % static_cast<std::size_t>(nx)), j = static_cast<int>(c / static_cast<std::size_t>(nx));
            const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
            for (int r = 0; r < 4; ++r) {
                const int a = i + di[r], b = j + dj[r];
                if (a < 0 || b < 0 || a >= nx || b >= ny) continue;
                const std::size_t d = idx(a, b);
                if (mat[d] || cel[d] != -2) continue;
                cel[d] = waarde;
                stapel.push_back(d);
            }
        }
    };
    vul(0, -1);
    g->aantalCellen = 0;
    g->celOpp.clear();
    for (std::size_t c = 0; c < nn; ++c)
        if (!mat[c] && cel[c] == -2) {
            vul(c, g->aantalCellen++);
            g->celOpp.push_back(0);
        }
    for (std::size_t c = 0; c < nn; ++c)
        if (!mat[c] && cel[c] >= 0) g->celOpp[static_cast<std::size_t>(cel[c])] += h * h;
    return true;
}

}  // namespace

int AantalGeslotenCellen(const std::vector<Veelhoek>& buiten, const std::vector<Veelhoek>& gaten, int cellen)
{
    Rooster g;
    return Bouw(buiten, gaten, cellen, &g) ? g.aantalCellen : 0;
}

double TorsieConstanteNumeriek(const std::vector<Veelhoek>& buiten, const std::vector<Veelhoek>& gaten, int cellen)
{
    Rooster g;
    if (!Bouw(buiten, gaten, cellen, &g)) return 0;
    const int nx = g.nx, ny = g.ny;
    const double h = g.h;
    const std::size_t nn = g.mat.size();
    const std::vector<int8_t>& mat = g.mat;
    const std::vector<int>& cel = g.cel;
    const int aantalCellen = g.aantalCellen;
    const std::vector<double>& celOpp = g.celOpp;
    auto idx = [&](int i, int j) { return g.idx(i, j); };
    // Conductance of a face from material cell (i, j) in direction r to the outline: h / d with d the distance
    // from the cell's centre to the outline along the grid line (half a cell when no crossing is found), so
    // that a wall's thickness counts as it is drawn, not as whole cells.
    auto rand = [&](int i, int j, int r) {
        const bool rij = r < 2;
        const double c = rij ? g.x0 + (i + 0.5) * h : g.y0 + (j + 0.5) * h;
        const std::vector<double>& snij = rij ? g.rijSnij[static_cast<std::size_t>(j)] : g.kolomSnij[static_cast<std::size_t>(i)];
        const bool vooruit = r == 0 || r == 2;
        double d = h / 2, beste = 2 * h;
        for (double v : snij) {
            const double a = vooruit ? v - c : c - v;
            if (a >= 0 && a <= h && a < beste) beste = a;
        }
        if (beste <= h) d = beste;
        return h / std::clamp(d, 0.1 * h, h);
    };
    // Unknowns: the material cells, then one per closed cell.
    std::vector<int> nr(nn, -1);
    int n = 0;
    for (std::size_t c = 0; c < nn; ++c)
        if (mat[c]) nr[c] = n++;
    if (n == 0) return 0;
    const int totaal = n + aantalCellen;
    // A x = b with A = conductances (faces between material cells 1, to the outline or a closed cell h / d),
    // b = 2 h^2 per material cell and 2 A_cell per closed cell.
    std::vector<double> diag(static_cast<std::size_t>(totaal), 0), b(static_cast<std::size_t>(totaal), 0);
    struct Buur {
        int a, b;
        double g;
    };
    std::vector<Buur> randen;  // off-diagonal couplings, each once
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const std::size_t c = idx(i, j);
            if (!mat[c]) continue;
            const int k = nr[c];
            b[static_cast<std::size_t>(k)] = 2 * h * h;
            const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
            for (int r = 0; r < 4; ++r) {
                const std::size_t d = idx(i + di[r], j + dj[r]);  // the ring keeps neighbours inside the grid
                if (mat[d]) {
                    diag[static_cast<std::size_t>(k)] += 1;
                    if (nr[d] > k) randen.push_back({k, nr[d], 1});
                } else if (cel[d] == -1) {
                    diag[static_cast<std::size_t>(k)] += rand(i, j, r);
                } else {
                    const int m = n + cel[d];
                    const double geleiding = rand(i, j, r);
                    diag[static_cast<std::size_t>(k)] += geleiding;
                    diag[static_cast<std::size_t>(m)] += geleiding;
                    randen.push_back({k, m, geleiding});
                }
            }
        }
    for (int m = 0; m < aantalCellen; ++m) b[static_cast<std::size_t>(n + m)] = 2 * celOpp[static_cast<std::size_t>(m)];
    // Conjugate gradients with the diagonal as preconditioner.
    const std::size_t N = static_cast<std::size_t>(totaal);
    std::vector<double> x(N, 0), r = b, z(N), p(N), q(N);
    auto maal = [&](const std::vector<double>& v, std::vector<double>* w) {
        for (std::size_t t = 0; t < N; ++t) (*w)[t] = diag[t] * v[t];
        for (const Buur& e : randen) {
            (*w)[static_cast<std::size_t>(e.a)] -= e.g * v[static_cast<std::size_t>(e.b)];
            (*w)[static_cast<std::size_t>(e.b)] -= e.g * v[static_cast<std::size_t>(e.a)];
        }
    };
    for (std::size_t t = 0; t < N; ++t) z[t] = r[t] / diag[t];
    p = z;
    double rz = 0, bb = 0;
    for (std::size_t t = 0; t < N; ++t) rz += r[t] * z[t], bb += b[t] * b[t];
    for (int it = 0; it < 20000 && rz > 0; ++it) {
        maal(p, &q);
        double pq = 0;
        for (std::size_t t = 0; t < N; ++t) pq += p[t] * q[t];
        if (!(pq > 0)) break;
        const double alfa = rz / pq;
        double rr = 0;
        for (std::size_t t = 0; t < N; ++t) {
            x[t] += alfa * p[t];
            r[t] -= alfa * q[t];
            rr += r[t] * r[t];
        }
        if (rr <= 1e-22 * bb) break;
        double rzNieuw = 0;
        for (std::size_t t = 0; t < N; ++t) {
            z[t] = r[t] / diag[t];
            rzNieuw += r[t] * z[t];
        }
        const double beta = rzNieuw / rz;
        rz = rzNieuw;
        for (std::size_t t = 0; t < N; ++t) p[t] = z[t] + beta * p[t];
    }
    double it = 0;
    for (int k = 0; k < n; ++k) it += 2 * x[static_cast<std::size_t>(k)] * h * h;
    for (int m = 0; m < aantalCellen; ++m) it += 2 * x[static_cast<std::size_t>(n + m)] * celOpp[static_cast<std::size_t>(m)];
    return it;
}
