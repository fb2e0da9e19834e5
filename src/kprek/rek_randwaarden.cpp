// The coefficients of a bedded beam from its boundary values, and the load polynomial of a bar.
#include "rek_randwaarden.h"

#include <cmath>

namespace kprek {

void RekBepaalBeddingCoefficienten(const double b[4], double EI, double k, const double* belasting,
                                   RekBeddingCoefficienten* uit)
{
    if (uit == nullptr || b == nullptr) return;
    RekBeddingCoefficienten c;
    const double lambda = EI != 0.0 ? RekBeddingLambda(EI, std::fabs(k)) : 0.0;
    c.a[0] = b[3];
    if (lambda != 0.0 && belasting != nullptr) {
        const double q1 = belasting[3], q2 = belasting[4], L = belasting[5];
        const double l2 = lambda * lambda;
        c.a[1] = b[2] / (2.0 * lambda);
        c.a[2] = b[1] / (2.0 * l2 * EI);
        c.a[3] = b[0] / (4.0 * l2 * lambda * EI);
        c.a[4] = q1 / (4.0 * l2 * l2 * EI);
        c.a[5] = L != 0.0 ? (q2 - q1) / (8.0 * l2 * l2 * lambda * EI * L) : 0.0;
    }
    c.EI = EI;
    c.k = -k;
    *uit = c;
}

int RekBelastingPolynoom(const double p[9], int soort, double x, double* uit, int n, double deler)
{
    const int m = n + 2;
    double som = 0.0;
    for (int i = 1; i <= m && i <= 9; ++i) {
        double e = p[i - 1];
        if (p[8] != 0.0) {
            if (soort == 1 && i == 3 && n >= 2) e = p[2] - p[8];
            if ((soort >= 1 && soort <= 3) && i == 4 && n > 2) e = p[3] - p[8];
        }
        // e_i x^j / j!
        const int j = m - i;
        double term = e;
        for (int f = 1; f <= j; ++f) term *= x / f;
        som += term;
    }
    if (uit != nullptr) *uit = std::fabs(deler) <= 1e-15 ? 0.0 : som / deler;
    return m;
}

}  // namespace kprek
