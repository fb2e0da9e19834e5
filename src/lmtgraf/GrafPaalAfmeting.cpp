// GrafPaalAfmeting.cpp - the size of a pile or support as the engineer typed it.
#include "GrafPaalAfmeting.h"

#include <algorithm>
#include <cmath>
#include <string>

double GetPaalAfmeting(const char* tekst)
{
    if (!tekst)
        return 0;
    std::string t(tekst);
    std::replace(t.begin(), t.end(), ',', '.');
    // Leading blanks, then a number in the C form.
    size_t i = t.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    // Read by hand so that the process locale plays no part.
    const char* p = t.c_str() + i;
    double geheel = 0, deel = 0, schaal = 1;
    bool cijfers = false;
    while (*p >= '0' && *p <= '9') {
        geheel = geheel * 10 + (*p++ - '0');
        cijfers = true;
    }
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9') {
            deel = deel * 10 + (*p++ - '0');
            schaal *= 10;
            cijfers = true;
        }
    }
    if (!cijfers)
        return 0;
    const double v = geheel + deel / schaal;
    if (!(v > 0) || !std::isfinite(v))
        return 0;
    return v > 10 ? v / 1000 : v;
}
