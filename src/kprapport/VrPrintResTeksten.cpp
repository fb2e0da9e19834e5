#include "VrPrintResTeksten.h"

#include <cstdlib>
#include <vector>

#include "CVrRct.h"
#include "dazar.h"
#include "kplib_texts.h"

void VrPrintResTekstCommand(tagTHDC* ctx, const char* regel)
{
    if (!regel || regel[0] == '\0' || (regel[1] != 'V' && regel[1] != 'v')) return;
    char* eind = nullptr;
    long n = std::strtol(regel + 2, &eind, 10);
    if (eind == regel + 2 || n < 1) n = 1;
    const int32_t blok[2] = {static_cast<int32_t>(n), 1};
    kpg_PrintVrij(ctx, blok, 1, 0.0f, nullptr, nullptr, 0);
}

void VrPrintResTeksten(tagTHDC* ctx, KpModule module, const char* naam, int16_t norm)
{
    std::vector<char*> regels(1024, nullptr);
    ResTekstenHandle* handle = nullptr;
    const int n = GetResTeksten(module, naam, regels.data(), 1024, &handle);
    if (n <= 0 || !regels[0]) {
        FreeResTeksten(handle);
        return;
    }
    VervangNormTekst(regels.data(), n, norm);
    int i = 0;
    if (regels[0][0] == '#') {
        while (i < n && regels[static_cast<std::size_t>(i)] && regels[static_cast<std::size_t>(i)][0] == '#')
            VrPrintResTekstCommand(ctx, regels[static_cast<std::size_t>(i++)]);
    } else {
        const int32_t blok[2] = {n + 1, 1};
        kpg_PrintVrij(ctx, blok, 1, 0.0f, nullptr, nullptr, 0);
    }
    // The title: font 3, with the attribute string of a "^" line before it, underlined.
    kpg_PrintSkipLine(ctx, 1);
    kpg_Sel_font(ctx, 3);
    if (i < n && regels[static_cast<std::size_t>(i)] && regels[static_cast<std::size_t>(i)][0] == '^')
        kpg_SetAttrib(ctx, regels[static_cast<std::size_t>(i++)] + 1);
    if (i < n && regels[static_cast<std::size_t>(i)]) {
        kpg_Printf(ctx, "%s", regels[static_cast<std::size_t>(i++)]);
        kpg_PrintUnderLine(ctx);
    }
    kpg_Sel_font(ctx, 2);
    kpg_SetAttrib(ctx, nullptr);
    // The body.
    for (; i < n && regels[static_cast<std::size_t>(i)]; ++i) {
        const char* r = regels[static_cast<std::size_t>(i)];
        if (r[0] == '#') {
            VrPrintResTekstCommand(ctx, r);
            continue;
        }
        const int32_t een[2] = {1, 1};
        kpg_PrintVrij(ctx, een, 1, 0.0f, nullptr, nullptr, 0);
        if (r[0] == '^') {
            kpg_SetAttrib(ctx, r + 1);
        } else {
            kpg_PrintLine(ctx, r, -1);
            kpg_SetAttrib(ctx, nullptr);
        }
    }
    FreeResTeksten(handle);
}
