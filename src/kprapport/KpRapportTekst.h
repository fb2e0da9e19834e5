// KpRapportTekst.h - small text helpers shared by the report chapters: a line of a resource text table, printf
// into a string (C locale numbers), and cutting a text to a column width.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "kplib_texts.h"

namespace kprapport_tekst {

inline std::string T(int tabel, int regel) { return GetResTekst(nullptr, tabel, regel); }

inline std::string Fmt(const std::string& f, ...)
{
    char buf[512];
    va_list a;
    va_start(a, f);
    std::vsnprintf(buf, sizeof buf, f.c_str(), a);
    va_end(a);
    return buf;
}

inline void Kap(std::string& s, size_t n)
{
    if (s.size() > n)
        s.resize(n);
}

}  // namespace kprapport_tekst
