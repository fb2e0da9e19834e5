// Record lists of a fixed record size, growing lists of 16-bit values, block arrays of large record sets and
// the small number helpers the analysis tables share.
#pragma once

#include <cstdint>

#include "VrGArray.h"

// A record-list descriptor as a static initialiser makes it: no data, count and allocated 0, the maximum
// (65000 when 0 is given), the record size, current 0 and no owned block.
STR_GMEMARRAY RecordLijst_Init(int32_t maximum, int32_t recordGrootte);
STR_GMEMARRAY RecordLijst_Init116(int32_t maximum);  // the bar list
STR_GMEMARRAY RecordLijst_Init16(int32_t maximum);
STR_GMEMARRAY RecordLijst_Init40(int32_t maximum);   // the check fields

// Room for n 16-bit values: when the list already holds at least n (n not 0) its data; otherwise the list
// becomes a list of 2-byte records (maximum 65000 when none was set) and grows to n + 10, limited to the
// maximum but at least n. Null when the list cannot grow (its old contents stay).
int16_t* ShortLijst_Reserveer(STR_GMEMARRAY* lijst, int32_t n);

// n records of b bytes in blocks of at most c = limiet / b records (at most n, at least 1), (n - 1) / c + 1
// blocks, every block as large as the others: *index gets the n record addresses, *blokken the blocks,
// *aantalBlokken their number; all zeroed. Without an output, or when any allocation fails, the lack of
// memory is reported, everything is given back and the outputs are null (count 0). No records (n or b not
// above 0): false, the outputs null, no message.
bool BlokArray_Alloc(void*** index, int32_t n, void*** blokken, int32_t* aantalBlokken, int32_t b, int32_t limiet);
// Frees what BlokArray_Alloc made (null outputs are accepted).
void BlokArray_Vrij(void** index, void** blokken, int32_t aantalBlokken);

// x rounded to 4 decimals, halves away from zero (negative values as their positive counterparts).
double AfrondVier(double x);
// The shared library's hook for an extra value, which this program leaves at 0.
inline int NulWaarde() { return 0; }
