// dazar_extra.cpp - word-wrapped lines and table helpers (see dazar_extra.h).
#include "dazar_extra.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <string>
#include <vector>

namespace {

size_t Tekens(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Byte offset of character index k.
size_t Offset(const std::string& s, size_t k)
{
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == k)
                return i;
            ++n;
        }
    }
    return s.size();
}

}  // namespace

void kpg_PrintfAutoWrap(tagTHDC* ctx, const char* eerste, const char* vervolg, int inspring, int breedte,
                        const char* format, ...)
{
    va_list a;
    va_start(a, format);
    const std::string tekst = kpg_VFormat(format ? format : "", a);
    va_end(a);

    std::string prefix = eerste ? eerste : "";
    const std::string vervolgPrefix = std::string(static_cast<size_t>(std::max(0, inspring)), ' ') + (vervolg ? vervolg : "");
    breedte = std::max(breedte, static_cast<int>(Tekens(vervolgPrefix)) + 10);
    std::string rest = tekst;
    do {
        const size_t ruimte = static_cast<size_t>(breedte) - std::min<size_t>(Tekens(prefix), static_cast<size_t>(breedte) - 1);
        std::string regel;
        if (Tekens(rest) <= ruimte) {
            regel = rest;
            rest.clear();
        } else {
            const size_t grens = Offset(rest, ruimte);
            size_t knip = rest.rfind(' ', grens);
            if (knip == std::string::npos || knip == 0)
                knip = grens;  // no blank: cut the word
            regel = rest.substr(0, knip);
            rest = rest.substr(knip);
            rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
        }
        const std::string uit = prefix + regel;
        kpg_PrintLine(ctx, uit.c_str(), -1);
        prefix = vervolgPrefix;
    } while (!rest.empty());
}

int kpg_TableMaxColPrintWidth(const KpgTabel* t, int kolom)
{
    if (!t || !t->ok || kolom < 0 || kolom >= t->kolommen || t->cellen.empty())
        return 0;
    size_t m = 0;
    for (int r = 0; r < t->rijen; ++r) {
        const std::string& s = t->cellen[static_cast<size_t>(r) * static_cast<size_t>(t->kolommen) + static_cast<size_t>(kolom)].tekst;
        const size_t b = s.find_first_not_of(' ');
        if (b != std::string::npos)
            m = std::max(m, Tekens(s.substr(b, s.find_last_not_of(' ') - b + 1)));
    }
    return static_cast<int>(m);
}

void kpg_TableFillCol(KpgTabel* t, int kolom, const char* tekst)
{
    if (!t || !t->ok || kolom < 0 || kolom >= t->kolommen)
        return;
    if (t->cellen.empty())
        kpg_TableDefineCells(t);
    for (int r = 0; r < t->rijen; ++r) {
        KpgTabelCel& c = t->cellen[static_cast<size_t>(r) * static_cast<size_t>(t->kolommen) + static_cast<size_t>(kolom)];
        c.tekst = tekst ? tekst : "";
        c.attribuut.clear();
    }
}

void kpg_TableZetAantalRijen(KpgTabel* t, int rijen)
{
    if (!t || !t->ok)
        return;
    rijen = std::clamp(rijen, t->kopRijen, t->rijen);
    t->rijen = rijen;
    if (!t->cellen.empty())
        t->cellen.resize(static_cast<size_t>(rijen) * static_cast<size_t>(t->kolommen));
    if (t->onderstreept.size() > static_cast<size_t>(rijen))
        t->onderstreept.resize(static_cast<size_t>(rijen));
    t->voetRegels = std::min(t->voetRegels, rijen - t->kopRijen);
}
