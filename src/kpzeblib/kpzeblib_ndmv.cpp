// The connection code text of a bar end.
#include "kpzeblib_ndmv.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

void FormatNDMVCode(const double* c, char* tekst, int size, int mode)
{
    if (tekst == nullptr || size <= 0) return;
    std::string t = "NDM";
    t.resize(static_cast<std::size_t>(size > 4 ? size - 1 : 3), ' ');
    if (c != nullptr) {
        if (c[0] < 1.0) t[0] = '-';
        if (c[2] < 1.0) t[1] = '-';
        std::string rest;
        const double veer = c[4];
        if (mode == 2) {
            rest = "V  .....";
        } else if (veer < 1.0) {
            rest = "-";
        } else if (veer < 1e6) {
            const int w = size >= 4 && size <= 11 ? size - 4 : 7;
            char b[64];
            std::snprintf(b, sizeof b, "V%*.0f", w, veer);
            rest = b;
        } else if (veer < 9e14) {
            // the leading digits and the power of ten left: 1234500 with 3 digits is "V123e04"
            const int w = size >= 7 && size <= 11 ? size - 7 : 4;
            char digits[64];
            std::snprintf(digits, sizeof digits, "%.0f", veer);
            const int n = static_cast<int>(std::strlen(digits));
            const int keep = w < n ? w : n;
            char b[64];
            std::snprintf(b, sizeof b, "V%*.*se%02d", keep, keep, digits, n - keep);
            rest = b;
        }
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (2 + i < t.size()) {
                t[2 + i] = rest[i];
            } else {
                t += rest[i];
            }
        }
    }
    std::snprintf(tekst, static_cast<std::size_t>(size), "%s", t.c_str());
}
