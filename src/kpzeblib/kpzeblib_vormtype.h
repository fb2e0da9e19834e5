// Which section shapes a product family's checks allow, per material and calculation type.
#pragma once

#include <cstdint>

// The status of shape type eVorm (0..29) for product family vrf_Familie and material eMat (1 steel,
// 2 concrete, 3 timber): 0 not possible, 1 possible, 2 possible with the check of that material, which
// falls back to 1 when the calculation-type bits eBerType do not select that check (steel 0x02; concrete
// any of 0x01, 0x20, 0x40, 0x80; timber 0x10). 0 for a family without a column or a shape outside 0..29.
int KPZEBLIB_BepaalVormTypeMogelijkheden(int vrf_Familie, int16_t eVorm, int16_t eMat, int eBerType);
// The column of a product family's check code (2, 1, 4, 5, 22, 23, 21, 6, 7, 19, 16, 3 in that order), -1 for
// any other code.
int VormKolom(int vrf_Familie);
// Whether calculation type berType selects the check of material kind materiaal (1 steel, 2 concrete,
// 3 timber); never for another kind.
bool IsKindToetsingActief(int materiaal, int berType);
