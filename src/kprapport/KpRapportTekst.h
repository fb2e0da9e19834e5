// KpRapportTekst.h - small text helpers shared by the report chapters: a line of a resource text table, printf
// into a string (C locale numbers, text widths in characters), cutting a text to a column width, and the block
// helpers of the steel chapter's sections.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "dazar.h"
#include "kplib_texts.h"

namespace kprapport_tekst {

inline std::string T(int tabel, int regel) { return GetResTekst(nullptr, tabel, regel); }

inline std::string Fmt(const std::string& f, ...)
{
    va_list a;
    va_start(a, f);
    std::string s = kpg_VFormat(f.c_str(), a);
    va_end(a);
    return s;
}

// Cuts a text to a column width of n characters.
inline void Kap(std::string& s, size_t n) { s = kpg_KapTekens(s, n); }

// Keeps the next lines of a block on one page.
inline void Reserveer(tagTHDC* ctx, int regels, int vlag)
{
    const int32_t blok[2] = {regels, 0};
    kpg_PrintVrij(ctx, blok, 2, 0.0f, nullptr, nullptr, vlag);
}

// The attribute line of a text table's line for the next printed line.
inline void Attribuut(tagTHDC* ctx, int tabel, int regel)
{
    const std::string a = T(tabel, regel);
    kpg_SetAttrib(ctx, a.c_str());
}

// A block heading in font 3, its body in font 2.
inline void Kop(tagTHDC* ctx, const std::string& tekst)
{
    kpg_PrintSkipLine(ctx, 1);
    kpg_SetAttrib(ctx, nullptr);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, "%s", tekst.c_str());
    kpg_Sel_font(ctx, 2);
}

}  // namespace kprapport_tekst
