// The norm records of the common library as the self-test sees them: one per kind, each with a
// 32-bit self-test flag and the 16-bit current norm code.
#pragma once

#include <cstdint>

// Kinds: 1 loads, 2 concrete, 3 steel (the libraries' own records), 4 to 7 records of their own.
inline constexpr int KPLIB_NORM_KINDS = 7;

// A view of one record: where its self-test flag and its norm code live.
struct KplibNormRef {
    int32_t* isUnitTesting = nullptr;
    int kind = 0;
};
// The record of a kind (1..7), or a view with null pointers for another kind.
KplibNormRef KPLIB_GetNormFnPointer(int kind);
// The current norm code of a kind; selecting stores it in the record the library follows.
int KPLIB_GetNorm(int kind);
void KPLIB_SelectNorm(int kind, int norm);
// The current loads norm.
int KPLIB_GetNormLast();
