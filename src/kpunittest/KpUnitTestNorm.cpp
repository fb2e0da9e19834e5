// The norm records of the common library: kinds 1 to 3 hand out the libraries' own records, so that
// a norm has one place; kinds 4 to 7 are kept here.
#include "KpUnitTestNorm.h"

#include "kpbel_norm.h"
#include "kpbet_norm.h"
#include "kpstl_norm.h"

namespace {
struct OwnRecord {
    int16_t norm = 2;
    int32_t isUnitTesting = 0;
};
OwnRecord g_own[4];
}  // namespace

KplibNormRef KPLIB_GetNormFnPointer(int kind)
{
    KplibNormRef r;
    r.kind = kind;
    switch (kind) {
    case 1: r.isUnitTesting = &KPBEL_GetNormRecord()->isUnitTesting; break;
    case 2: r.isUnitTesting = &KPBET_GetNormRecord()->isUnitTesting; break;
    case 3: r.isUnitTesting = &KPSTL_GetNormRecord()->isUnitTesting; break;
    case 4: case 5: case 6: case 7: r.isUnitTesting = &g_own[kind - 4].isUnitTesting; break;
    default: r.kind = 0; break;
    }
    return r;
}

int KPLIB_GetNorm(int kind)
{
    switch (kind) {
    case 1: return KPBEL_GetNormLast();
    case 2: return KPBET_GetNorm();
    case 3: return KPLIB_GetNormStaal();
    case 4: case 5: case 6: case 7: return g_own[kind - 4].norm;
    default: return 0;
    }
}

void KPLIB_SelectNorm(int kind, int norm)
{
    switch (kind) {
    case 1: KPBEL_SetNormLast(norm); break;
    case 2: KPBET_SetNorm(norm); break;
    case 3: Init_Staal_Dlls(nullptr, norm, KPSTL_GetNormRecord()); break;
    case 4: case 5: case 6: case 7: g_own[kind - 4].norm = static_cast<int16_t>(norm); break;
    default: break;
    }
}

int KPLIB_GetNormLast() { return KPBEL_GetNormLast(); }
