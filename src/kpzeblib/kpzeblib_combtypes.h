// Load-combination and envelope types: which result sets the model offers, their ordered lists, texts, the second-model codes and the case selector of result queries.
//
// Codes: 0..10 combination types; envelopes 1..10 (all combinations of that
// type), 21 and 22 quasi-permanent variants (treated as 3), 23 the envelope of
// everything; 101..149 second-model results 1xy (x: 0 none, 1 characteristic,
// 2 frequent, 3 quasi-permanent; y: 1 w1/wbij, 2 w2/wtot, 3 wc/wmax).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kpdgr {

// What this unit asks of the rest of the program; kplmt1 installs it.
struct CombTypeDiensten {
    std::function<int()> normCode;               // the project's norm code (default 2)
    std::function<bool()> staalHistogramOpen;    // the steel unity-check histogram window is open
    std::function<bool()> staalInvoerPaginaOpen; // a steel input page is open
};
void ZetCombTypeDiensten(const CombTypeDiensten& d);

// The case selector of result queries.
struct GevalSelector {
    int32_t nummer = 0;  // number, or the selection code it was built from
    int32_t soort = -1;  // -1 nothing, 0 load case, 1 combination, 2 envelope, 3 second-model result
    int32_t index = 0;
};

bool BelComTypeAanwezig(int code);
// Rebuilds the envelope list (23 while the histogram is open; 1, 2, 8, 3, 6, 7, 9, 10 when present; else {1}).
int OmhTypesBepalen();
int OmhTypeIndex(int code);
// Code at position i: of the second-model list with lijst 3, else of the envelope list; -1 outside.
int OmhTypeOpIndex(int i, int lijst);
void OmhTypeTekst(int code, char* buffer, int size);
void OmhTypeTekstEx(int code, char* buffer, int size, int variant);
std::string OmhTypeTekst(int code, int variant = 0);
// soort 1: the combination heading, 2: the envelope heading (codes 1..10).
void GetTypeUitvoerTekstLang(int code, int soort, char* buffer, int size);
int GeldigOmhType(int code);
bool IsOmhTypeBeschikbaar(int type);
int TweedeModelTypesBepalen(bool w1, bool w2, bool zeeg, bool kar, bool quasi, bool freq);
int TweedeModelTypeIndex(int code);
int TweedeModelTypeTekstIndex(int code);
int TweedeModelTekstIndex(int i);
int TweedeModelBasisType(int code);
// The number of entries of the lists as last built.
int OmhTypeAantal();
int TweedeModelTypeAantal();
GevalSelector& UitvSelectieNaarGeval(GevalSelector& s, int selectieCode);
GevalSelector& InitGevalSelector(GevalSelector& s, int soort, int index);
// "TXT_BelastingGeneratorBetrouwbaarheidsklasse" for norm codes 2..4, null for 0 and 1 (warning for others).
const char* GetBetrouwbaarheidsklasseTekstTabel(int norm);
inline int GetMaxCombinatieTermen() { return 10; }

}  // namespace kpdgr
