// The coefficients of a bedded beam from its boundary values, and the load polynomial of a bar: the
// kernel's closed forms as its self-test calls them.
#pragma once

#include "rek_bedding.h"

namespace kprek {

// With lambda = (|k| / (4 EI))^0.25 and the load record's q1 = belasting[3], q2 = belasting[4] and
// length L = belasting[5]:
//   C0 = b3, C1 = b2 / (2 lambda), C2 = b1 / (2 lambda^2 EI), C3 = b0 / (4 lambda^3 EI),
//   C4 = q1 / (4 lambda^4 EI), C5 = (q2 - q1) / (8 lambda^5 EI L); the record keeps EI and -k.
// With lambda 0 only C0, EI and -k are set (the others 0).
void RekBepaalBeddingCoefficienten(const double b[4], double EI, double k, const double* belasting,
                                   RekBeddingCoefficienten* uit);

// Value of order n of the load polynomial of bar record p[0..8] at x:
//   sum over i = 1 .. n+2 of e_i x^(n+2-i) / (n+2-i)!, divided by deler (0 when |deler| <= 1e-15),
// with e_i = p[i-1], except when p[8] is not 0: for kind 1 e_3 = p[2] - p[8] (n >= 2) and
// e_4 = p[3] - p[8] (n > 2); for kinds 2 and 3 e_4 = p[3] - p[8] (n > 2). Returns n + 2.
int RekBelastingPolynoom(const double p[9], int soort, double x, double* uit, int n, double deler);

}  // namespace kprek
