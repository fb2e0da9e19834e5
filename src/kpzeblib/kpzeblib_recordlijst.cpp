// Record lists, 16-bit lists and block arrays.
#include "kpzeblib_recordlijst.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

STR_GMEMARRAY RecordLijst_Init(int32_t maximum, int32_t recordGrootte)
{
    STR_GMEMARRAY a;
    a.maximum = maximum == 0 ? 65000 : maximum;
    a.elementSize = recordGrootte;
    return a;
}
STR_GMEMARRAY RecordLijst_Init116(int32_t maximum) { return RecordLijst_Init(maximum, 116); }
STR_GMEMARRAY RecordLijst_Init16(int32_t maximum) { return RecordLijst_Init(maximum, 16); }
STR_GMEMARRAY RecordLijst_Init40(int32_t maximum) { return RecordLijst_Init(maximum, 40); }

int16_t* ShortLijst_Reserveer(STR_GMEMARRAY* lijst, int32_t n)
{
    if (lijst == nullptr) return nullptr;
    if (lijst->capacity >= n && n != 0 && lijst->data != nullptr) return static_cast<int16_t*>(lijst->data);
    if (lijst->elementSize != 2) {
        // A list of another record size cannot be reinterpreted: it starts anew.
        VrGArrayFree(lijst);
        lijst->elementSize = 2;
    }
    if (lijst->maximum <= 0) lijst->maximum = 65000;
    const int32_t grootte = std::max(std::min(n + 10, lijst->maximum), n);
    if (VrGArrayAlloc(lijst, grootte) != VRGARRAY_OK) return nullptr;
    return static_cast<int16_t*>(lijst->data);
}

bool BlokArray_Alloc(void*** index, int32_t n, void*** blokken, int32_t* aantalBlokken, int32_t b, int32_t limiet)
{
    if (index == nullptr || blokken == nullptr || aantalBlokken == nullptr) {
        VrOutOfMemory();
        return false;
    }
    *index = nullptr;
    *blokken = nullptr;
    *aantalBlokken = 0;
    if (n <= 0 || b <= 0) return false;  // nothing to hold
    const int32_t c = std::max(1, std::min(limiet / b, n));
    const int32_t aantal = (n - 1) / c + 1;
    void** ix = static_cast<void**>(std::calloc(static_cast<std::size_t>(n), sizeof(void*)));
    void** bl = static_cast<void**>(std::calloc(static_cast<std::size_t>(aantal), sizeof(void*)));
    bool goed = ix != nullptr && bl != nullptr;
    for (int32_t k = 0; goed && k < aantal; ++k) {
        bl[k] = std::calloc(static_cast<std::size_t>(c), static_cast<std::size_t>(b));
        if (bl[k] == nullptr) {
            goed = false;
            break;
        }
        for (int32_t r = 0; r < c && k * c + r < n; ++r)
            ix[k * c + r] = static_cast<char*>(bl[k]) + static_cast<std::size_t>(r) * static_cast<std::size_t>(b);
    }
    if (!goed) {
        BlokArray_Vrij(ix, bl, bl ? aantal : 0);
        VrOutOfMemory();
        return false;
    }
    *index = ix;
    *blokken = bl;
    *aantalBlokken = aantal;
    return true;
}

void BlokArray_Vrij(void** index, void** blokken, int32_t aantalBlokken)
{
    if (blokken != nullptr)
        for (int32_t k = 0; k < aantalBlokken; ++k) std::free(blokken[k]);
    std::free(blokken);
    std::free(index);
}

double AfrondVier(double x) { return std::round(x * 10000.0) / 10000.0; }
