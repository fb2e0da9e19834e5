// KpRapportTabelKop.h - the heading of a report table (title in the title font, column header from a picture
// line, both underlined) repeated on every page the table continues on, and keeping a row with it.
#pragma once

#include "CVrRct.h"
#include "dazar.h"
#include "kplib_texts.h"

#include <string>

namespace kprapport_tabel {

struct KopArg {
    int tabel;  // resource table
    int titel;  // title line
    int kop;    // header line (a picture line)
};

inline void Kop(tagTHDC* ctx, void* a)
{
    const KopArg* k = static_cast<const KopArg*>(a);
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    kpg_Printf(ctx, "%s", GetResTekst(nullptr, k->tabel, k->titel).c_str());
    kpg_PrintUnderLine(ctx);
    kpg_Sel_font(ctx, 2);
    kpg_Printf(ctx, "%s", VrConvertPictureString(GetResTekst(nullptr, k->tabel, k->kop)).c_str());
    kpg_PrintUnderLine(ctx);
}

// Keeps the first row (2 lines) or a later row (1) together with the heading.
inline void Ruimte(tagTHDC* ctx, bool eerste, KopArg* kop)
{
    const int32_t blok[2] = {eerste ? 2 + 5 : 1, 0};
    kpg_PrintVrij(ctx, blok, eerste ? 2 : 1, 0.0f, Kop, kop, eerste ? 1 : 0);
}

inline void EindeTabel(tagTHDC* ctx)
{
    ctx->doc->kop = nullptr;
    ctx->doc->kopRegelsOver = 0;
}

}  // namespace kprapport_tabel
